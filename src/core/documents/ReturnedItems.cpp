#include "core/documents/ReturnedItems.h"

#include "core/documents/DocumentReferences.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/Sql.h"

#include <QStringList>

#include <functional>

namespace ReturnedItems {

namespace {

// The standing invoices (bills) a return takes back from.
QList<int> soldTypes(bool payable)
{
    QList<int> types = NamedDocuments::invoiceSide(payable);
    types.removeAll(TranOpeningBalance);
    types.removeAll(TranProduction);
    return types;
}

bool sameVendor(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The items the condition picks, as "h" the document's header and "o" the
// item's own row (bound as :id, :fy and :doc where named), in the order given.
QList<Item> itemsWhere(const QSqlDatabase& db, bool payable, const QString& from, const std::function<void(Sql&)>& bind)
{
    // Table and column names come from this file, never from input.
    const QString vendor = payable ? QStringLiteral("COALESCE(o.VendorInvNo, '')") : QStringLiteral("''");
    Sql q(db, QStringLiteral("SELECT h.TranNo, COALESCE(o.Serial, 0), h.TranType, COALESCE(o.DocNo, h.DocNo), COALESCE(o.TranDate, h.TranDate), "
                             "COALESCE(o.PartyCode, h.%1), %2 %3")
                  .arg(Columns::Trade::Party, vendor, from));
    bind(q);
    q.exec();
    QList<Item> found;
    while (q.next()) {
        Item i;
        i.named = NamedDocuments::Target{q.value(0).toLongLong(), q.value(1).toLongLong()};
        i.type = q.value(2).toInt();
        i.docNo = q.value(3).toLongLong();
        i.date = Dates::fromSql(q.value(4));
        i.party = q.value(5).toLongLong();
        i.vendor = q.value(6).toString().trimmed();
        found << i;
    }
    return found;
}

// An invoice's (bill's) own item row, joined to its header "h".
QString ownItemJoin(bool payable)
{
    return QStringLiteral("LEFT JOIN %1 o ON o.Serial = (SELECT a.Serial FROM %1 a WHERE a.TranNo = h.TranNo AND a.TranType IN (%2) "
                          "ORDER BY a.Serial LIMIT 1)")
        .arg(NamedDocuments::openItemTable(payable), NamedDocuments::typeList(NamedDocuments::invoiceSide(payable)));
}

// The year's standing invoices (bills) of the number, the first stored first;
// then its opening items of the number, in the order they were entered.
QList<Item> candidates(const QSqlDatabase& db, bool payable, int fyid, qint64 docNo)
{
    const auto bind = [&](Sql& q) { q.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":doc"), docNo); };
    QList<Item> found = itemsWhere(db, payable,
                                   QStringLiteral("FROM Transactions h %1 WHERE h.TranType IN (%2) AND h.FYID = :fy AND h.DocNo = :doc "
                                                  "AND h.Cancel = 0 ORDER BY h.TranNo")
                                       .arg(ownItemJoin(payable), NamedDocuments::typeList(soldTypes(payable))),
                                   bind);
    found += itemsWhere(db, payable,
                        QStringLiteral("FROM %1 o INNER JOIN Transactions h ON h.TranNo = o.TranNo WHERE o.TranType = %2 "
                                       "AND o.FYID = :fy AND o.DocNo = :doc AND h.Cancel = 0 ORDER BY o.Serial")
                            .arg(NamedDocuments::openItemTable(payable))
                            .arg(int(TranOpeningBalance)),
                        bind);
    return found;
}

// Those of the list that pass the test; all of them when none does.
template <class Test>
QList<Item> narrowed(const QList<Item>& items, Test test)
{
    QList<Item> kept;
    for (const Item& i : items) {
        if (test(i)) kept << i;
    }
    return kept.isEmpty() ? items : kept;
}

// "A dated d", as a refusal lists an item.
QString described(const QSqlDatabase& db, bool payable, const Item& i)
{
    const QString name = i.opening() ? DocumentReferences::itemName(db, payable, i.named.item).value_or(QString())
                                     : tranTypeName(i.type) + QStringLiteral(" No. ") + QString::number(i.docNo);
    return name + QStringLiteral(" dated ") + Dates::documentFormat(i.date);
}

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    if (names.size() <= 1) return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

// The items as the list of them shows them.
QList<ItemChoice::Candidate> choicesOf(const QSqlDatabase& db, bool payable, const QList<Item>& items)
{
    QList<ItemChoice::Candidate> choices;
    for (const Item& i : items) choices << ItemChoice::Candidate{i.named, i.type, i.docNo, i.vendor, i.date, i.party, {}, {}};
    ItemChoice::readAmounts(db, payable, choices);
    return choices;
}

// Why several items of the note's party are left that it cannot tell apart:
// items that show the same keys are told apart only by choosing one from
// their list; others by the keys the note shows.
QString severalOfOneParty(const QSqlDatabase& db, bool payable, const QList<Item>& items, const QList<ItemChoice::Candidate>& choices)
{
    QStringList names;
    bool alike = true;
    for (const Item& i : items) {
        names << described(db, payable, i);
        alike = alike && i.date == items.first().date && (!payable || sameVendor(i.vendor, items.first().vendor));
    }
    if (alike) {
        return ItemChoice::listed(payable, choices)
            + QStringLiteral(" fit this note and show the same %1. Nothing was saved; choose the one it returns from their list, which "
                             "opens when you leave the \"%2\" box.")
                  .arg(payable ? QStringLiteral("number, vendor invoice number and date") : QStringLiteral("number and date"),
                       payable ? QStringLiteral("Purchase No.") : QStringLiteral("Sale Invoice No."));
    }
    const QString both = listed(names) + QStringLiteral(" fit this note");
    return both + (payable ? QStringLiteral(": type the vendor invoice number and the date of the bill it returns.")
                           : QStringLiteral(": set the date beside the invoice number to the date of the invoice it returns."));
}

} // namespace

bool Item::opening() const { return type == TranOpeningBalance; }

Found lookUp(const QSqlDatabase& db, bool payable, int fyid, qint64 docNo, const Shown& shown)
{
    const QList<Item> all = candidates(db, payable, fyid, docNo);
    if (all.isEmpty()) return {};
    QList<Item> left = all;
    if (shown.party != 0) {
        QList<Item> own;
        for (const Item& i : all) {
            if (i.party == shown.party) own << i;
        }
        // None of the note's party: the first is taken, and the save says
        // whose it is.
        if (own.isEmpty()) return {all.first(), {}, {}};
        left = own;
    }
    if (left.size() > 1 && payable && !shown.vendor.trimmed().isEmpty())
        left = narrowed(left, [&](const Item& i) { return sameVendor(i.vendor, shown.vendor); });
    // An opening bill shows its supplier's number alone: the number it
    // stands under (1) is none of its own. While the note shows no
    // supplier's number, a bill of the number typed is what it names.
    if (left.size() > 1 && payable && shown.vendor.trimmed().isEmpty())
        left = narrowed(left, [](const Item& i) { return !i.opening(); });
    if (left.size() > 1 && shown.date.isValid()) left = narrowed(left, [&](const Item& i) { return i.date == shown.date; });
    if (left.size() == 1) return {left.first(), {}, {}};
    bool parties = false;
    for (const Item& i : left) parties = parties || i.party != left.first().party;
    if (parties) {
        return {std::nullopt, payable ? QStringLiteral("Purchase No. %1 is open for more than one vendor this year: choose the vendor first.")
                                            .arg(docNo)
                                      : QStringLiteral("Sale invoice No. %1 is open for more than one customer this year: choose the "
                                                       "customer first.")
                                            .arg(docNo)};
    }
    // None is taken: the window lists them to choose from.
    const QList<ItemChoice::Candidate> choices = choicesOf(db, payable, left);
    return {std::nullopt, severalOfOneParty(db, payable, left, choices), choices};
}

std::optional<Item> chosen(const QSqlDatabase& db, bool payable, int fyid, const NamedDocuments::Target& named)
{
    if (named.document <= 0) return std::nullopt;
    const auto bind = [&](Sql& q) {
        q.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":tran"), named.document);
        if (named.item > 0) q.bind(QStringLiteral(":item"), named.item);
    };
    // An item chosen: its own row while it stands on its document; a
    // document named alone: its own item.
    const QList<Item> found =
        named.item > 0
            ? itemsWhere(db, payable,
                         QStringLiteral("FROM %1 o INNER JOIN Transactions h ON h.TranNo = o.TranNo WHERE o.Serial = :item "
                                        "AND o.TranNo = :tran AND o.TranType IN (%2) AND h.FYID = :fy AND h.Cancel = 0")
                             .arg(NamedDocuments::openItemTable(payable), NamedDocuments::typeList(NamedDocuments::invoiceSide(payable))),
                         bind)
            : itemsWhere(db, payable,
                         QStringLiteral("FROM Transactions h %1 WHERE h.TranNo = :tran AND h.TranType IN (%2) AND h.FYID = :fy "
                                        "AND h.Cancel = 0")
                             .arg(ownItemJoin(payable), NamedDocuments::typeList(soldTypes(payable))),
                         bind);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

} // namespace ReturnedItems
