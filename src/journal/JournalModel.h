#pragma once

#include "common/controls/RowsTableModel.h"
#include "journal/JournalQuery.h"

// The journal's rows as its grid shows them: reference, date, account code
// and name, description, debit, credit and "Cancelled". No widgets.
class JournalModel : public RowsTableModel<JournalQuery::Journal> {
    Q_OBJECT
public:
    enum Column { ColRef = 0, ColDate, ColAccCode, ColAccName, ColDesc, ColDebit, ColCredit, ColCancel, ColumnCount };

    explicit JournalModel(QObject* parent = nullptr)
        : RowsTableModel(ColumnCount, parent)
    {
    }

    void setJournal(JournalQuery::Journal journal) { resetContent(std::move(journal)); }
    const JournalQuery::Journal& journal() const { return content(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
