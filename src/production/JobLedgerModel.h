#pragma once

#include "production/JobLedgerQuery.h"

#include <QAbstractTableModel>

// The rows of a job's ledger as its grid shows them: date, short reference,
// account code and name, description, debit, credit and the running profit
// or loss. No widgets.
class JobLedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColDate = 0, ColRef, ColCode, ColName, ColDesc, ColDebit, ColCredit, ColBalance, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setLedger(JobLedger ledger);
    const JobLedger& ledger() const { return m_ledger; }
    const JobLedgerRow* row(int r) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    JobLedger m_ledger;
};
