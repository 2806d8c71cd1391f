#pragma once

#include "common/controls/RowsTableModel.h"
#include "journal/LedgerQuery.h"

// The rows of an account's ledger as its grid shows them: date, short
// reference, first reference, description, debit, credit, running balance
// and side. No widgets.
class LedgerModel : public RowsTableModel<Ledger> {
    Q_OBJECT
public:
    enum Column { ColDate = 0, ColRef, ColD1, ColDesc, ColDebit, ColCredit, ColBalance, ColStatus, ColumnCount };

    explicit LedgerModel(QObject* parent = nullptr)
        : RowsTableModel(ColumnCount, parent)
    {
    }

    // Reads an account's ledger (as LedgerQuery::read) and shows it. The
    // lines are read over the ones shown before, so a Display after the
    // first reuses their memory. A failed read throws DbError and leaves the
    // model empty.
    void read(const QSqlDatabase& db, int fyid, qint64 accCode, std::optional<std::pair<QDate, QDate>> period = std::nullopt);
    const Ledger& ledger() const { return content(); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
