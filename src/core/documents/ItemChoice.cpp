/*
 * Puts the open items a typed reference matches into words and fills in their figures. readAmounts
 * has to run on the list first, because described, and listed through it, print the amount and the
 * open balance as they stand in each Candidate. The payable flag chooses between bills and
 * invoices.
 */
#include "core/documents/ItemChoice.h"

#include "data/Codes.h"
#include "data/Dates.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"

#include <QStringList>

namespace ItemChoice {

QString kindOf(bool payable, int type)
{
    switch (type) {
    case TranOpeningBalance: return payable ? QStringLiteral("Opening bill") : QStringLiteral("Opening invoice");
    case TranSalesTaxInvoice: return QStringLiteral("Sales tax invoice");
    case TranSaleInvoice: return QStringLiteral("Sale invoice");
    case TranSalesTaxPurchase: return QStringLiteral("Sales tax purchase");
    case TranPurchaseBill: return QStringLiteral("Bill");
    case TranProduction: return QStringLiteral("Production run");
    default: return tranTypeName(type);
    }
}

QString described(bool payable, const Candidate& item)
{
    QString name;
    if (item.type == TranOpeningBalance) {
        // Only an opening bill goes by its vendor text; an opening invoice and the other types go
        // by docNo.
        name = payable ? QStringLiteral("Opening bill ") + item.vendor : QStringLiteral("Opening invoice No. ") + QString::number(item.docNo);
    } else {
        name = tranTypeName(item.type) + QStringLiteral(" No. ") + QString::number(item.docNo);
    }
    return name + QStringLiteral(" dated ") + Dates::documentFormat(item.date) + QStringLiteral(" (")
        + item.amount.format(u"0.00") + QStringLiteral(", ") + item.open.format(u"0.00") + QStringLiteral(" open)");
}

QString listed(bool payable, const QList<Candidate>& items)
{
    QStringList names;
    for (const Candidate& c : items) names << described(payable, c);
    // None gives empty text and one gives itself; last() below needs a filled list.
    if (names.size() <= 1) return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

void readAmounts(const QSqlDatabase& db, bool payable, QList<Candidate>& items)
{
    // One statement serves the whole list, with :item bound anew for each candidate.
    Sql own(db, QStringLiteral("SELECT COALESCE(TrAmount, 0) FROM %1 WHERE Serial = :item").arg(NamedDocuments::openItemTable(payable)));
    for (Candidate& c : items) {
        // A candidate without an item row keeps the figures it came with.
        if (c.named.item <= 0) continue;
        own.bind(QStringLiteral(":item"), c.named.item);
        c.amount = Amount::fromVariant(own.scalar());
        c.open = DocumentRules::openItemBalance(db, payable, c.named.item);
    }
}

} // namespace ItemChoice
