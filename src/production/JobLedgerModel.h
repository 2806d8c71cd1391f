#pragma once

#include "common/controls/RowsTableModel.h"
#include "production/JobLedgerQuery.h"

// The rows of a job's ledger as its grid shows them: date, short reference,
// account code and name, description, debit, credit and the running profit
// or loss. No widgets.
class JobLedgerModel : public RowsTableModel<JobLedger> {
    Q_OBJECT
public:
    enum Column { ColDate = 0, ColRef, ColCode, ColName, ColDesc, ColDebit, ColCredit, ColBalance, ColumnCount };

    explicit JobLedgerModel(QObject* parent = nullptr)
        : RowsTableModel(ColumnCount, parent)
    {
    }

    void setLedger(JobLedger ledger) { resetContent(std::move(ledger)); }
    const JobLedger& ledger() const { return content(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
