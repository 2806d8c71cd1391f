#include "data/NamedDocuments.h"

#include "data/Amount.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/Shares.h"
#include "data/Sql.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace NamedDocuments {

namespace {

// A supplier's number as the open items keep it: trimmed of blanks, tabs and
// line breaks.
const QString Trimmed = QStringLiteral("trim(COALESCE(%1, ''), ' ' || char(9) || char(10) || char(13))");

const QString DateForm = QStringLiteral("dd/MM/yyyy");

// A supplier's number as bound: empty text, never NULL.
QString bound(const QString& vendor) { return vendor.isNull() ? QStringLiteral("") : vendor.trimmed(); }

// Binds a key as :doc, :date, :party and :fy, and the supplier's number as
// :vendor where it is compared.
void bindKey(Sql& q, const Key& key, bool vendor)
{
    q.bind(QStringLiteral(":doc"), key.docNo)
        .bind(QStringLiteral(":date"), key.date)
        .bind(QStringLiteral(":party"), key.party)
        .bind(QStringLiteral(":fy"), key.fyid);
    if (vendor) q.bind(QStringLiteral(":vendor"), bound(key.vendor));
}

} // namespace

Columns::Name markNamed(const QString& markColumn)
{
    if (markColumn == Columns::Trade::FirstMark) return Columns::Name("Text9TranNo");
    if (markColumn == Columns::Trade::SecondMark) return Columns::Name("Text10TranNo");
    if (markColumn == Columns::Trade::ThirdMark) return Columns::Name("Text11TranNo");
    return {};
}

bool Reference::isReturn() const { return naming == TranSaleReturn || naming == TranPurchaseReturn; }
bool Reference::payable() const { return naming == TranPurchaseReturn; }

const QList<Reference>& references()
{
    using namespace Columns;
    static const QList<Reference> all = {
        // A credit note names the sale invoice or till sale it takes back.
        {TranSaleReturn, SaleReturn::ReturnedInvoice, SaleReturn::ReturnedInvoiceDate, {}, {TranSalesTaxInvoice, TranSaleInvoice}},
        // A debit note names the bill it sends back, by the bill's number,
        // date and supplier's invoice number.
        {TranPurchaseReturn, Purchase::Source, Purchase::SourceDate, Purchase::VendorInvoice,
         {TranSalesTaxPurchase, TranPurchaseBill}},
        // Inward gate passes and bills made from a purchase order (a bill
        // made from a gate pass takes the gate pass's order along).
        {TranInwardGatePass, Purchase::Source, Purchase::SourceDate, {}, {TranPurchaseOrder}},
        {TranSalesTaxPurchase, Purchase::Source, Purchase::SourceDate, {}, {TranPurchaseOrder}},
        {TranPurchaseBill, Purchase::Source, Purchase::SourceDate, {}, {TranPurchaseOrder}},
        // Challans made from a sale order.
        {TranDeliveryChallan, Dispatch::Source, Dispatch::SourceDate, {}, {TranSaleOrder}},
        // Gate passes made from a challan, or from an invoice naming one.
        {TranOutwardGatePass, Dispatch::Source, Dispatch::SourceDate, {}, {TranDeliveryChallan}},
        // Invoices made from a challan or from its gate pass, and the
        // invoice a challan was made from.
        {TranSalesTaxInvoice, SaleInvoice::Challan, SaleInvoice::ChallanDate, {}, {TranDeliveryChallan}},
        {TranSaleInvoice, SaleInvoice::Challan, SaleInvoice::ChallanDate, {}, {TranDeliveryChallan}},
    };
    return all;
}

const Reference* referenceOf(int namingType)
{
    for (const Reference& r : references()) {
        if (r.naming == namingType) return &r;
    }
    return nullptr;
}

const QList<Mark>& marks()
{
    static const QList<Mark> all = {
        {TranInwardGatePass, QStringLiteral("I.G.P. No. "), {TranPurchaseOrder}},
        {TranPurchaseBill, QStringLiteral("Purchase No. "), {TranPurchaseOrder, TranInwardGatePass}},
        {TranSaleOrder, QStringLiteral("Order No. "), {TranQuotation}},
        {TranDeliveryChallan, QStringLiteral("D.C. No. "), {TranQuotation, TranSaleOrder}},
        {TranOutwardGatePass, QStringLiteral("O.G.P. No. "), {TranDeliveryChallan, TranSaleInvoice}},
        {TranSaleInvoice, QStringLiteral("Invoice No. "), {TranQuotation, TranSaleOrder, TranDeliveryChallan, TranOutwardGatePass}},
    };
    return all;
}

const Mark* markOf(int targetType)
{
    for (const Mark& m : marks()) {
        if (m.target == targetType) return &m;
    }
    return nullptr;
}

std::optional<qint64> markNumber(const QString& text, const QString& prefix)
{
    if (!text.startsWith(prefix)) return std::nullopt;
    const QString rest = text.mid(prefix.size());
    bool ok = false;
    const qint64 n = rest.toLongLong(&ok);
    if (!ok || QString::number(n) != rest) return std::nullopt;
    return n;
}

QString renumberedMark(const QString& text, qint64 docNo)
{
    // The prefix is everything before the number the mark ends with.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isDigit()) --end;
    return text.left(end) + QString::number(docNo);
}

QList<int> invoiceSide(bool payable)
{
    // A production run's outsourcing charge is owed to its party as a bill is.
    return payable ? QList<int>{TranOpeningBalance, TranSalesTaxPurchase, TranPurchaseBill, TranProduction}
                   : QList<int>{TranOpeningBalance, TranSalesTaxInvoice, TranSaleInvoice};
}

QString typeList(const QList<int>& types)
{
    QStringList t;
    for (const int type : types) t << QString::number(type);
    return t.join(u", ");
}

bool isItem(bool payable, int type) { return invoiceSide(payable).contains(type); }

QString itemOf(const QString& alias, bool payable)
{
    return QStringLiteral("CASE WHEN %1.TranType IN (%2) THEN %1.Serial ELSE %1.%3 END")
        .arg(alias, typeList(invoiceSide(payable)), QString(Item));
}

QString rowsOfItem(const QString& alias, bool payable)
{
    return QStringLiteral("((%1.Serial = :item AND %1.TranType IN (%2)) OR (%1.%3 = :item AND %1.TranType NOT IN (%2)))")
        .arg(alias, typeList(invoiceSide(payable)), QString(Item));
}

QString openItemTable(bool payable) { return payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"); }

std::optional<qint64> itemWithin(const QSqlDatabase& db, bool payable, qint64 document, const Key& key)
{
    if (document <= 0 || !key.date.isValid()) return std::nullopt;
    QString text = QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = :tran AND TranType IN (%2) AND DocNo = :doc "
                                  "AND TranDate = :date AND PartyCode = :party AND FYID = :fy")
                       .arg(openItemTable(payable), typeList(invoiceSide(payable)));
    if (payable) text += QStringLiteral(" AND COALESCE(VendorInvNo, '') = :vendor COLLATE NOCASE");
    text += QStringLiteral(" ORDER BY Serial LIMIT 1");
    Sql q(db, text);
    q.bind(QStringLiteral(":tran"), document);
    bindKey(q, key, payable);
    const QVariant v = q.scalar();
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toLongLong();
}

std::optional<Shown> shown(const Reference& r, const QString& number, const QString& date, const QString& vendor,
                           qint64 party, qint64 fyid)
{
    Shown k;
    if (r.isReturn()) {
        // Read as the note's posting reads it for its open item.
        const std::optional<Amount> n = Amount::parse(number);
        if (!n || number.trimmed().isEmpty()) return std::nullopt;
        k.docNo = n->truncatedUnits();
    } else {
        // A conversion writes the plain number.
        bool ok = false;
        k.docNo = number.trimmed().toLongLong(&ok);
        if (!ok) return std::nullopt;
    }
    k.date = QDate::fromString(date.trimmed(), DateForm);
    if (!k.date.isValid()) k.date = Dates::fromSql(date.trimmed());
    if (!r.vendor.isEmpty()) k.vendor = vendor.trimmed();
    k.party = party;
    k.fyid = fyid;
    return k;
}

QString numberText(qint64 docNo) { return QString::number(docNo); }
QString dateText(const QDate& date) { return Dates::format(date, DateForm); }

std::optional<Target> resolve(const QSqlDatabase& db, const Reference& r, const Shown& key)
{
    if (!key.date.isValid()) return std::nullopt;
    QString text = QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType IN (%1) AND FYID = :fy AND DocNo = :doc "
                                  "AND TranDate = :date AND %2 = :party")
                       .arg(typeList(r.named), Columns::Trade::Party);
    if (!r.vendor.isEmpty()) text += QStringLiteral(" AND %1 = :vendor COLLATE NOCASE").arg(Trimmed.arg(r.vendor));
    text += QStringLiteral(" ORDER BY Cancel, TranNo LIMIT 1");
    Sql q(db, text);
    bindKey(q, key, !r.vendor.isEmpty());
    const QVariant found = q.scalar();
    if (found.isValid() && !found.isNull()) {
        Target t{found.toLongLong(), 0};
        // A return takes back from its invoice's (bill's) own item.
        if (r.isReturn()) t.item = itemWithin(db, r.payable(), t.document, key).value_or(0);
        return t;
    }
    if (!r.isReturn()) return std::nullopt;
    return openingItemOf(db, r, key);
}

std::optional<Target> openingItemOf(const QSqlDatabase& db, const Reference& r, const Shown& key)
{
    if (!r.isReturn() || !key.date.isValid()) return std::nullopt;
    // A return of an opening item names the opening balances that hold it,
    // and the item itself.
    QString opening = QStringLiteral("SELECT TranNo, Serial FROM %1 WHERE TranType = :type AND FYID = :fy AND DocNo = :doc "
                                     "AND TranDate = :date AND PartyCode = :party")
                          .arg(openItemTable(r.payable()));
    if (r.payable()) opening += QStringLiteral(" AND COALESCE(VendorInvNo, '') = :vendor COLLATE NOCASE");
    opening += QStringLiteral(" ORDER BY Serial LIMIT 1");
    Sql o(db, opening);
    o.bind(QStringLiteral(":type"), int(TranOpeningBalance));
    bindKey(o, key, r.payable());
    o.exec();
    if (o.next()) return Target{o.value(0).toLongLong(), o.value(1).toLongLong()};
    return std::nullopt;
}

namespace {

// The identity of the open-item row whose keys the prefix gives ("r." for a
// row of the table aliased r), as the open items were matched before they
// kept identities: of the documents made before the row's own (the older
// program never settled a document that did not yet exist, and a number
// freed by a deletion went to the next document), the item of those keys (a
// document that is not cancelled first, an opening item last), else a sale
// invoice (bill) of the keys that is cancelled; else an opening item of the
// keys, whenever the opening balances were entered.
QString openItemNamedSql(bool payable, const QString& k)
{
    const QString table = payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
    const QString vendor = Trimmed.arg(k + QStringLiteral("VendorInvNo"));
    const QString rowVendor = payable ? QStringLiteral(" AND COALESCE(o.VendorInvNo, '') = %1 COLLATE NOCASE").arg(vendor) : QString();
    const QString headerVendor =
        payable ? QStringLiteral(" AND %1 = %2 COLLATE NOCASE").arg(Trimmed.arg(QStringLiteral("h.") + Columns::Purchase::VendorInvoice), vendor)
                : QString();
    QList<int> documents = invoiceSide(payable);
    documents.removeAll(TranOpeningBalance);
    const QString keys = QStringLiteral("o.DocNo = %1DocNo AND o.TranDate = %1TranDate AND o.PartyCode = %1PartyCode AND o.FYID = %1FYID%2")
                             .arg(k, rowVendor);
    return QStringLiteral("COALESCE((SELECT o.TranNo FROM %1 o INNER JOIN Transactions t ON t.TranNo = o.TranNo "
                          "WHERE o.TranType IN (%2) AND %3 AND o.TranNo < %4TranNo "
                          "ORDER BY t.Cancel, o.TranType = %5, o.Serial LIMIT 1), "
                          "(SELECT h.TranNo FROM Transactions h WHERE h.TranType IN (%6) AND h.DocNo = %4DocNo "
                          "AND h.TranDate = %4TranDate AND h.%7 = %4PartyCode AND h.FYID = %4FYID%8 AND h.TranNo < %4TranNo "
                          "ORDER BY h.Cancel, h.TranNo LIMIT 1), "
                          "(SELECT o.TranNo FROM %1 o INNER JOIN Transactions t ON t.TranNo = o.TranNo "
                          "WHERE o.TranType = %5 AND %3 ORDER BY t.Cancel, o.Serial LIMIT 1))")
        .arg(table, typeList(invoiceSide(payable)), keys, k)
        .arg(int(TranOpeningBalance))
        .arg(typeList(documents), Columns::Trade::Party, headerVendor);
}

} // namespace

namespace {

bool hasColumn(const QSqlDatabase& db, const QString& table, const QString& column)
{
    // The table name comes from this file, never from input.
    Sql q(db, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1') WHERE name = :c").arg(table));
    q.bind(QStringLiteral(":c"), column);
    return q.scalar().toInt() > 0;
}

void addColumn(const QSqlDatabase& db, const QString& table, const QString& column)
{
    if (!hasColumn(db, table, column)) Sql::run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER").arg(table, column));
}

// The open items' own rows name their own document; every other row the
// invoice or bill of its keys made before the row's own document, else the
// opening item of its keys, else nothing it can be sure of (NULL: the
// invoice of its number was deleted and the number taken again).
void fillOpenItems(const QSqlDatabase& db, bool payable)
{
    const QString table = openItemTable(payable);
    Sql::run(db, QStringLiteral("UPDATE %1 SET %2 = TranNo WHERE %2 IS NULL AND TranType IN (%3)")
                     .arg(table, Named, typeList(invoiceSide(payable))));
    const QString named = openItemNamedSql(payable, QStringLiteral("r."));
    Sql::run(db, QStringLiteral("UPDATE %1 AS r SET %2 = %3 WHERE r.%2 IS NULL").arg(table, Named, named));
    Sql::run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1Named ON %1 (%2)").arg(table, Named));
}

// Each header's reference names the document its open item settles today
// (a return's), else the one its number, date and party name.
void fillReferences(const QSqlDatabase& db)
{
    for (const Reference& r : references()) {
        Sql q(db, QStringLiteral("SELECT TranNo, %1, %2, %3, %4, FYID FROM Transactions WHERE TranType = :type AND %5 IS NULL "
                                 "AND COALESCE(%1, '') <> ''")
                      .arg(r.number, r.date, r.vendor.isEmpty() ? QStringLiteral("''") : QString(r.vendor), Columns::Trade::Party,
                           Named));
        q.bind(QStringLiteral(":type"), r.naming).exec();
        QList<std::pair<qint64, qint64>> found;
        while (q.next()) {
            const qint64 tranNo = q.value(0).toLongLong();
            std::optional<qint64> named;
            if (r.isReturn()) {
                Sql a(db, QStringLiteral("SELECT %1 FROM %2 WHERE TranNo = :tran AND %1 IS NOT NULL ORDER BY Serial LIMIT 1")
                              .arg(Named, r.payable() ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr")));
                a.bind(QStringLiteral(":tran"), tranNo);
                const QVariant v = a.scalar();
                if (v.isValid() && !v.isNull()) named = v.toLongLong();
            }
            if (!named) {
                if (const std::optional<Shown> k = shown(r, q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                                         q.value(4).toLongLong(), q.value(5).toLongLong())) {
                    if (const std::optional<Target> t = resolve(db, r, *k)) named = t->document;
                }
            }
            // A return takes back from a document made before it, else from
            // the opening item of its keys.
            if (named && r.isReturn() && *named > tranNo) {
                named.reset();
                if (const std::optional<Shown> k = shown(r, q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                                         q.value(4).toLongLong(), q.value(5).toLongLong())) {
                    if (const std::optional<Target> t = openingItemOf(db, r, *k)) named = t->document;
                }
            }
            if (named && *named != tranNo) found.append({tranNo, *named});
        }
        Sql set(db, QStringLiteral("UPDATE Transactions SET %1 = :named WHERE TranNo = :tran").arg(Named));
        for (const auto& [tranNo, named] : found) set.bind(QStringLiteral(":named"), named).bind(QStringLiteral(":tran"), tranNo).exec();
    }
}

// Each mark names the document of its type, number and year.
void fillMarks(const QSqlDatabase& db)
{
    for (const Mark& m : marks()) {
        for (const Columns::Name column : Columns::Trade::Marks) {
            Sql q(db, QStringLiteral("UPDATE Transactions AS s SET %1 = (SELECT t.TranNo FROM Transactions t WHERE t.TranType = :target "
                                     "AND t.FYID = s.FYID AND :prefix || t.DocNo = s.%2 ORDER BY t.TranNo LIMIT 1) "
                                     "WHERE s.TranType IN (%3) AND s.%1 IS NULL AND substr(s.%2, 1, :length) = :prefix")
                          .arg(markNamed(column), column, typeList(m.sources)));
            q.bind(QStringLiteral(":target"), m.target)
                .bind(QStringLiteral(":prefix"), m.prefix)
                .bind(QStringLiteral(":length"), int(m.prefix.size()))
                .exec();
        }
    }
}

} // namespace

void install(const QSqlDatabase& db)
{
    addColumn(db, QStringLiteral("Transactions"), Named);
    for (const Columns::Name column : Columns::Trade::Marks) addColumn(db, QStringLiteral("Transactions"), markNamed(column));
    addColumn(db, QStringLiteral("AgingDr"), Named);
    addColumn(db, QStringLiteral("AgingCr"), Named);
    // Who names a document is found by these.
    Sql::run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS TransactionsNamed ON Transactions (%1) WHERE %1 IS NOT NULL").arg(Named));
    for (const Columns::Name column : Columns::Trade::Marks) {
        Sql::run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS Transactions%1 ON Transactions (%1) WHERE %1 IS NOT NULL")
                         .arg(markNamed(column)));
    }
    fillOpenItems(db, false);
    fillOpenItems(db, true);
    fillReferences(db);
    fillMarks(db);
}

namespace {

// Each settlement names the item of its document that shows its keys; a
// row of a cancelled document, or of one that shows other keys, names the
// document alone.
void fillSettledItems(const QSqlDatabase& db, bool payable)
{
    const QString table = openItemTable(payable);
    const QString vendor = payable ? QStringLiteral(" AND COALESCE(o.VendorInvNo, '') = COALESCE(r.VendorInvNo, '') COLLATE NOCASE")
                                   : QString();
    Sql::run(db, QStringLiteral("UPDATE %1 AS r SET %2 = (SELECT o.Serial FROM %1 o WHERE o.TranNo = r.%3 AND o.TranType IN (%4) "
                                "AND o.DocNo = r.DocNo AND o.TranDate = r.TranDate AND o.PartyCode = r.PartyCode "
                                "AND o.FYID = r.FYID%5 ORDER BY o.Serial LIMIT 1) "
                                "WHERE r.%2 IS NULL AND r.%3 IS NOT NULL AND r.TranType NOT IN (%4)")
                     .arg(table, Item, Named, typeList(invoiceSide(payable)), vendor));
    Sql::run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1Settles ON %1 (%2) WHERE %2 IS NOT NULL").arg(table, Item));
}

// The columns of an open-item table but its Serial, as a copy of a row
// names them.
QStringList copiedColumns(const QSqlDatabase& db, const QString& table)
{
    // The table name comes from this file, never from input.
    Sql q(db, QStringLiteral("SELECT name FROM pragma_table_info('%1') WHERE name <> 'Serial' ORDER BY cid").arg(table));
    q.exec();
    QStringList columns;
    while (q.next()) columns << QStringLiteral("\"%1\"").arg(q.value(0).toString());
    return columns;
}

// What a part of a row takes of one of its amounts: its share of the part
// in the whole, to the cent.
std::optional<Amount> shareOf(const std::optional<Amount>& amount, Amount part, Amount whole)
{
    if (!amount) return std::nullopt;
    return Shares::of(*amount, part, whole);
}

// Where a part's share of an amount may lie: on the side of zero the row's
// amount is on, and no further from zero than what is left of it.
struct Bounds {
    Amount low;
    Amount high;
    Amount held(Amount a) const { return std::clamp(a, low, high); }
};
Bounds boundsOf(Amount whole, Amount left)
{
    if (whole >= Amount()) return {Amount(), std::max(left, Amount())};
    return {std::min(left, Amount()), Amount()};
}

// The amounts of a row beside its money, in the order their shares give way
// from the last and grow from the first.
using Beside = std::optional<Amount> Settled::*;
constexpr Beside besideMoney[] = {&Settled::returned, &Settled::whTax, &Settled::advAdj, &Settled::discount};

} // namespace

QList<std::pair<qsizetype, Amount>> fillItems(const QList<Amount>& room, Amount total)
{
    QList<std::pair<qsizetype, Amount>> parts;
    if (room.isEmpty()) return parts;
    const qsizetype last = room.size() - 1;
    Amount rest = total;
    for (qsizetype i = 0; i < last; ++i) {
        if (room[i] <= Amount()) continue;
        if (rest <= room[i]) {
            parts.append({i, rest});
            return parts;
        }
        parts.append({i, room[i]});
        rest -= room[i];
    }
    parts.append({last, rest});
    return parts;
}

QList<Settled> cutSettled(const Settled& row, const QList<Amount>& totals)
{
    QList<Settled> parts;
    Settled left = row;
    for (qsizetype k = 0; k < totals.size(); ++k) {
        if (k == totals.size() - 1) {
            Settled p = left;
            p.total = totals[k];
            parts << p;
            break;
        }
        Settled p;
        p.total = totals[k];
        Amount beside;
        for (const Beside m : besideMoney) {
            if (!(row.*m)) continue;
            p.*m = boundsOf(*(row.*m), *(left.*m)).held(*shareOf(row.*m, p.total, row.total));
            beside += *(p.*m);
        }
        if (row.payment) {
            // The money is the rest of the part: where the shares would leave
            // it outside its bounds, they give way or grow within theirs.
            const Bounds money = boundsOf(*row.payment, *left.payment);
            Amount over = p.total - beside - money.high;
            for (const Beside m : besideMoney) {
                if (over <= Amount()) break;
                if (!(p.*m)) continue;
                const Amount more = std::min(over, boundsOf(*(row.*m), *(left.*m)).high - *(p.*m));
                if (more <= Amount()) continue;
                *(p.*m) += more;
                beside += more;
                over -= more;
            }
            Amount under = money.low - (p.total - beside);
            for (auto it = std::rbegin(besideMoney); it != std::rend(besideMoney) && under > Amount(); ++it) {
                const Beside m = *it;
                if (!(p.*m)) continue;
                const Amount less = std::min(under, *(p.*m) - boundsOf(*(row.*m), *(left.*m)).low);
                if (less <= Amount()) continue;
                *(p.*m) -= less;
                beside -= less;
                under -= less;
            }
            p.payment = p.total - beside;
            *left.payment -= *p.payment;
        }
        for (const Beside m : besideMoney) {
            if (left.*m && p.*m) *(left.*m) -= *(p.*m);
        }
        left.total -= p.total;
        parts << p;
    }
    return parts;
}

namespace {

// An item of a group of items alike: its own row, its document and what is
// open of it as the sharing goes.
struct AlikeItem {
    qint64 serial = 0;
    qint64 document = 0;
    Amount room;
};

// A row settling an item of a group, as the sharing reads it.
struct Settling {
    qint64 serial = 0;
    qint64 document = 0; // the document that wrote it
    bool cancelled = false;
    bool isReturn = false;
    qint64 item = 0;  // the item it names as read
    qint64 named = 0; // the document it names as read
    Settled amounts;
    // The document a row names wherever its settlement goes: a return keeps
    // naming the invoice or bill its goods came from (what its limits count
    // it against), whichever items alike hold what it settles; a receipt's
    // or payment's row names the document of the item it settles.
    qint64 namedFor(const AlikeItem& to) const { return isReturn ? named : to.document; }
};

// Writes where the rows of a group go: a row placed whole names its item and
// the document it names for it (Settling::namedFor); a row cut into parts
// keeps the first part, and a copy of it takes each further part.
class Placing {
public:
    Placing(const QSqlDatabase& db, bool payable)
        : m_table(openItemTable(payable))
        , m_columns(copiedColumns(db, m_table).join(u", "))
        , m_assign(db, QStringLiteral("UPDATE %1 SET %2 = :item, %3 = :document WHERE Serial = :serial").arg(m_table, Item, Named))
        // A copy settles its part and nothing more.
        , m_copy(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE Serial = :serial").arg(m_table, m_columns))
        , m_bare(db, QStringLiteral("UPDATE %1 SET TrAmount = 0 WHERE Serial = :serial").arg(m_table))
        , m_set(db, QStringLiteral("UPDATE %1 SET %2 = :item, %3 = :document, TotPayment = :total, Payment = :payment, "
                                   "\"Return\" = :returned, WHTax = :tax, AdvAdj = :advance, Discount = :discount WHERE Serial = :serial")
                            .arg(m_table, Item, Named))
    {
    }

    void whole(const Settling& s, const AlikeItem& to)
    {
        if (s.item == to.serial) return;
        m_assign.bind(QStringLiteral(":item"), to.serial)
            .bind(QStringLiteral(":document"), s.namedFor(to))
            .bind(QStringLiteral(":serial"), s.serial)
            .exec();
    }

    void parts(const Settling& s, const QList<const AlikeItem*>& to, const QList<Amount>& totals)
    {
        if (to.size() == 1) {
            whole(s, *to.first());
            return;
        }
        const QList<Settled> amounts = cutSettled(s.amounts, totals);
        for (qsizetype k = 0; k < to.size(); ++k) {
            qint64 serial = s.serial;
            if (k > 0) {
                m_copy.bind(QStringLiteral(":serial"), s.serial).exec();
                serial = m_copy.lastInsertId();
                m_bare.bind(QStringLiteral(":serial"), serial).exec();
            }
            const Settled& a = amounts[k];
            m_set.bind(QStringLiteral(":item"), to[k]->serial)
                .bind(QStringLiteral(":document"), s.namedFor(*to[k]))
                .bind(QStringLiteral(":total"), a.total)
                .bind(QStringLiteral(":payment"), a.payment)
                .bind(QStringLiteral(":returned"), a.returned)
                .bind(QStringLiteral(":tax"), a.whTax)
                .bind(QStringLiteral(":advance"), a.advAdj)
                .bind(QStringLiteral(":discount"), a.discount)
                .bind(QStringLiteral(":serial"), serial)
                .exec();
        }
    }

private:
    QString m_table;
    QString m_columns;
    Sql m_assign;
    Sql m_copy;
    Sql m_bare;
    Sql m_set;
};

// The items alike of one table, each group in the order its rows were
// written; an item alone is no group.
QList<QList<AlikeItem>> alikeGroups(const QSqlDatabase& db, bool payable)
{
    const QString table = openItemTable(payable);
    const QString types = typeList(invoiceSide(payable));
    const QString vendor = payable ? QStringLiteral(" AND COALESCE(x.VendorInvNo, '') = COALESCE(o.VendorInvNo, '') COLLATE NOCASE") : QString();
    // Items of documents that stand; each group keyed by its first row.
    Sql q(db, QStringLiteral("SELECT o.Serial, o.TranNo, COALESCE(o.TrAmount, 0) - COALESCE(o.TotPayment, 0), "
                             "(SELECT MIN(x.Serial) FROM %1 x INNER JOIN Transactions tx ON tx.TranNo = x.TranNo WHERE tx.Cancel = 0 "
                             "AND x.TranType IN (%2) AND x.DocNo = o.DocNo AND x.TranDate = o.TranDate AND x.PartyCode = o.PartyCode "
                             "AND x.FYID = o.FYID%3) AS First "
                             "FROM %1 o INNER JOIN Transactions t ON t.TranNo = o.TranNo WHERE t.Cancel = 0 AND o.TranType IN (%2) "
                             "ORDER BY First, o.Serial")
                  .arg(table, types, vendor));
    q.exec();
    QList<QList<AlikeItem>> groups;
    qint64 first = 0;
    while (q.next()) {
        // An item without the keys (no number or date) is alike to none.
        const qint64 f = q.value(3).isNull() ? -q.value(0).toLongLong() : q.value(3).toLongLong();
        if (groups.isEmpty() || f != first) groups.append(QList<AlikeItem>());
        first = f;
        groups.last().append({q.value(0).toLongLong(), q.value(1).toLongLong(), Amount::fromVariant(q.value(2))});
    }
    groups.removeIf([](const QList<AlikeItem>& g) { return g.size() < 2; });
    return groups;
}

void shareAlikeIn(const QSqlDatabase& db, bool payable)
{
    const QString table = openItemTable(payable);
    const QString types = typeList(invoiceSide(payable));
    QList<QList<AlikeItem>> groups = alikeGroups(db, payable);
    if (groups.isEmpty()) return;
    QHash<qint64, qsizetype> groupOf;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        for (const AlikeItem& i : std::as_const(groups[g])) groupOf.insert(i.serial, g);
    }

    // The rows settling each group, in the order they were written.
    QList<QList<Settling>> settling(groups.size());
    Sql rows(db, QStringLiteral("SELECT r.Serial, r.TranNo, r.TranType, t.Cancel, r.%1, r.TotPayment, r.Payment, r.\"Return\", r.WHTax, "
                                "r.AdvAdj, r.Discount, r.%4 FROM %2 r INNER JOIN Transactions t ON t.TranNo = r.TranNo "
                                "WHERE r.%1 IS NOT NULL AND r.TranType NOT IN (%3) ORDER BY t.TranDate, r.Serial")
                     .arg(QString(Item), table, types, QString(Named)));
    rows.exec();
    while (rows.next()) {
        const auto g = groupOf.constFind(rows.value(4).toLongLong());
        if (g == groupOf.cend()) continue;
        const auto amount = [&rows](int c) -> std::optional<Amount> {
            if (rows.value(c).isNull()) return std::nullopt;
            return Amount::fromVariant(rows.value(c));
        };
        Settling s;
        s.serial = rows.value(0).toLongLong();
        s.document = rows.value(1).toLongLong();
        const int type = rows.value(2).toInt();
        s.isReturn = type == TranSaleReturn || type == TranPurchaseReturn;
        s.cancelled = rows.value(3).toInt() != 0;
        s.item = rows.value(4).toLongLong();
        s.amounts = Settled{amount(5).value_or(Amount()), amount(6), amount(7), amount(8), amount(9), amount(10)};
        s.named = rows.value(11).toLongLong();
        settling[*g].append(s);
    }

    Placing placing(db, payable);
    // The returns whose first part went to another item of the document
    // their header names (twin opening items): the item each header names.
    QHash<qint64, std::pair<qint64, qint64>> returnsMoved;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        QList<AlikeItem>& items = groups[g];
        const auto indexOf = [&items](qint64 serial) {
            for (qsizetype i = 0; i < items.size(); ++i)
                if (items[i].serial == serial) return i;
            return qsizetype(-1);
        };
        // The items a row may settle: those of documents made before its own,
        // and the one it names as read.
        const auto open = [&](const Settling& s) {
            QList<qsizetype> at;
            for (qsizetype i = 0; i < items.size(); ++i)
                if (items[i].document < s.document || items[i].serial == s.item) at << i;
            return at;
        };
        const auto place = [&](const Settling& s, const QList<qsizetype>& order, const QList<std::pair<qsizetype, Amount>>& parts) {
            QList<const AlikeItem*> to;
            QList<Amount> totals;
            for (const auto& [k, part] : parts) {
                AlikeItem& item = items[order[k]];
                item.room -= part;
                to << &item;
                totals << part;
            }
            placing.parts(s, to, totals);
            if (s.isReturn && to.first()->serial != s.item && to.first()->document == s.named)
                returnsMoved.insert(s.document, {s.named, to.first()->serial});
        };

        // What settles nothing (a cancelled document's row) or gives back
        // (a row of no more than zero) stays where it is.
        QList<const Settling*> returns;
        QList<const Settling*> vouchers;
        for (const Settling& s : std::as_const(settling[g])) {
            if (s.cancelled || s.amounts.total <= Amount()) {
                if (!s.cancelled) items[indexOf(s.item)].room -= s.amounts.total;
            } else {
                (s.isReturn ? returns : vouchers) << &s;
            }
        }
        // A return, whole where an item holds it: the one its header names
        // first, then the others in order; else cut over them in that order.
        for (const Settling* s : std::as_const(returns)) {
            QList<qsizetype> order{indexOf(s->item)};
            for (const qsizetype i : open(*s))
                if (i != order.first()) order << i;
            qsizetype holds = -1;
            for (qsizetype k = 0; k < order.size() && holds < 0; ++k)
                if (items[order[k]].room >= s->amounts.total) holds = k;
            if (holds >= 0) {
                place(*s, order, {{holds, s->amounts.total}});
                continue;
            }
            QList<Amount> room;
            for (const qsizetype i : order) room << items[i].room;
            place(*s, order, fillItems(room, s->amounts.total));
        }
        // A receipt's or payment's row fills the items in order.
        for (const Settling* s : std::as_const(vouchers)) {
            const QList<qsizetype> order = open(*s);
            QList<Amount> room;
            for (const qsizetype i : order) room << items[i].room;
            place(*s, order, fillItems(room, s->amounts.total));
        }
    }

    // A return whose first part went to a twin of the item its header names
    // names that twin; its header names its document still.
    Sql header(db, QStringLiteral("UPDATE Transactions SET %1 = :item WHERE TranNo = :tran AND %2 = :document").arg(QString(Item), QString(Named)));
    for (auto it = returnsMoved.cbegin(); it != returnsMoved.cend(); ++it) {
        header.bind(QStringLiteral(":item"), it.value().second)
            .bind(QStringLiteral(":document"), it.value().first)
            .bind(QStringLiteral(":tran"), it.key())
            .exec();
    }
}

// Each return names the item its open item settles, else (cancelled, it
// has none) the item of its document that shows the texts of its header.
void fillReturnedItems(const QSqlDatabase& db)
{
    for (const Reference& r : references()) {
        if (!r.isReturn()) continue;
        Sql q(db, QStringLiteral("SELECT h.TranNo, h.%1, h.%2, %3, h.%4, h.FYID, h.%5, (SELECT a.%6 FROM %7 a WHERE a.TranNo = h.TranNo "
                                 "AND a.%6 IS NOT NULL ORDER BY a.Serial LIMIT 1) FROM Transactions h WHERE h.TranType = :type "
                                 "AND h.%5 IS NOT NULL AND h.%6 IS NULL")
                      .arg(r.number, r.date, r.vendor.isEmpty() ? QStringLiteral("''") : QStringLiteral("h.") + r.vendor, Columns::Trade::Party)
                      .arg(Named, Item, openItemTable(r.payable())));
        q.bind(QStringLiteral(":type"), r.naming).exec();
        QList<std::pair<qint64, qint64>> found;
        while (q.next()) {
            std::optional<qint64> item;
            if (!q.value(7).isNull()) item = q.value(7).toLongLong();
            else if (const std::optional<Shown> k = shown(r, q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                                          q.value(4).toLongLong(), q.value(5).toLongLong()))
                item = itemWithin(db, r.payable(), q.value(6).toLongLong(), *k);
            if (item) found.append({q.value(0).toLongLong(), *item});
        }
        Sql set(db, QStringLiteral("UPDATE Transactions SET %1 = :item WHERE TranNo = :tran").arg(Item));
        for (const auto& [tranNo, item] : found) set.bind(QStringLiteral(":item"), item).bind(QStringLiteral(":tran"), tranNo).exec();
    }
    Sql::run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS TransactionsItem ON Transactions (%1) WHERE %1 IS NOT NULL").arg(Item));
}

} // namespace

void installItems(const QSqlDatabase& db)
{
    // A company of the version before has triggers that name a row added
    // without an identity by its number; every writer names what it
    // settles, so they go.
    Sql::run(db, QStringLiteral("DROP TRIGGER IF EXISTS AgingDrNamed"));
    Sql::run(db, QStringLiteral("DROP TRIGGER IF EXISTS AgingCrNamed"));
    for (const QString& table : {QStringLiteral("AgingDr"), QStringLiteral("AgingCr"), QStringLiteral("Transactions")})
        addColumn(db, table, Item);
    fillSettledItems(db, false);
    fillSettledItems(db, true);
    fillReturnedItems(db);
}

void shareAlikeItems(const QSqlDatabase& db)
{
    shareAlikeIn(db, false);
    shareAlikeIn(db, true);
}

} // namespace NamedDocuments
