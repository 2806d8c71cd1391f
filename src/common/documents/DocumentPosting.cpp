#include "common/documents/DocumentPosting.h"

Amount DocumentPosting::debits() const
{
    Amount sum;
    for (const LedgerLine& l : ledger) sum += l.debit.value_or(Amount());
    return sum;
}

Amount DocumentPosting::credits() const
{
    Amount sum;
    for (const LedgerLine& l : ledger) sum += l.credit.value_or(Amount());
    return sum;
}

namespace {

void setAmount(RowValues& row, const QString& column, const std::optional<Amount>& a)
{
    if (a) row.set(column, *a);
    else row.setNull(column);
}

} // namespace

RowValues itemLineRow(const ItemLine& l, int serial, const QString& quantityField)
{
    RowValues r;
    r.set(QStringLiteral("Serial"), serial).set(QStringLiteral("ItemCode"), l.itemCode).set(QStringLiteral("ItemName"), l.itemName);
    setAmount(r, quantityField, l.quantity);
    r.set(QStringLiteral("Unit"), l.unit);
    setAmount(r, QStringLiteral("Rate"), l.rate);
    setAmount(r, QStringLiteral("GrossAmt"), l.gross);
    setAmount(r, QStringLiteral("DiscRate"), l.discountRate);
    setAmount(r, QStringLiteral("DiscAmt"), l.discount);
    setAmount(r, QStringLiteral("ItemValue"), l.net);
    return r;
}
