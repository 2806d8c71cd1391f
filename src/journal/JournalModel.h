#pragma once

#include "journal/JournalQuery.h"

#include <QAbstractTableModel>

// The journal's rows as its grid shows them: reference, date, account code
// and name, description, debit, credit and "Cancelled". No widgets.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColRef = 0, ColDate, ColAccCode, ColAccName, ColDesc, ColDebit, ColCredit, ColCancel, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setJournal(JournalQuery::Journal journal);
    const JournalQuery::Journal& journal() const { return m_journal; }
    const JournalQuery::Row* row(int r) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    JournalQuery::Journal m_journal;
};
