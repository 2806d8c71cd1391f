#include "data/NamedDocuments.h"

#include "data/Amount.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/Shares.h"
#include "data/Sql.h"

#include <QStringList>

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
// kept identities: the item of those keys (a document that is not
// cancelled first, an opening item last), else a sale invoice (bill) of the
// keys that is cancelled.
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
    return QStringLiteral("COALESCE((SELECT o.TranNo FROM %1 o INNER JOIN Transactions t ON t.TranNo = o.TranNo "
                          "WHERE o.TranType IN (%2) AND o.DocNo = %3DocNo AND o.TranDate = %3TranDate "
                          "AND o.PartyCode = %3PartyCode AND o.FYID = %3FYID%4 "
                          "ORDER BY t.Cancel, o.TranType = %5, o.Serial LIMIT 1), "
                          "(SELECT h.TranNo FROM Transactions h WHERE h.TranType IN (%6) AND h.DocNo = %3DocNo "
                          "AND h.TranDate = %3TranDate AND h.%7 = %3PartyCode AND h.FYID = %3FYID%8 "
                          "ORDER BY h.Cancel, h.TranNo LIMIT 1))")
        .arg(table, typeList(invoiceSide(payable)), k, rowVendor)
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
// invoice or bill its keys name today, unless that was made after the row's
// own document (its number was freed and taken again).
void fillOpenItems(const QSqlDatabase& db, bool payable)
{
    const QString table = openItemTable(payable);
    Sql::run(db, QStringLiteral("UPDATE %1 SET %2 = TranNo WHERE %2 IS NULL AND TranType IN (%3)")
                     .arg(table, Named, typeList(invoiceSide(payable))));
    const QString named = openItemNamedSql(payable, QStringLiteral("r."));
    Sql::run(db, QStringLiteral("UPDATE %1 AS r SET %2 = CASE WHEN %3 < r.TranNo THEN %3 END WHERE r.%2 IS NULL")
                     .arg(table, Named, named));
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
            // A return takes back from a document made before it.
            if (named && r.isReturn() && *named > tranNo) named.reset();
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

// One row settling an item of a group of alike items, as the upgrade shares
// it out.
struct Settling {
    qint64 serial = 0;
    int type = 0;
    bool cancelled = false;
    // The parts a voucher's row may be cut into; a return stays whole (its
    // header names the one item it takes back from).
    bool divisible = false;
    Amount total; // TotPayment
    // The deductions beside the money (NULL: none written).
    std::optional<Amount> whTax, advAdj, discount, payment;
};

// What a part of a row takes of one of its amounts: its share of the part
// in the whole, to the cent.
std::optional<Amount> shareOf(const std::optional<Amount>& amount, Amount part, Amount whole)
{
    if (!amount) return std::nullopt;
    return Shares::of(*amount, part, whole);
}

// Writes a part of a row's total against an item: the row itself takes the
// first part, a copy of it each further part. Of a part, the withholding
// tax, advance and discount are their shares of the row's; the money is
// what is left of the part, so that each part adds up as the row did. The
// last part takes whatever the earlier parts left of each amount.
class RowParts {
public:
    RowParts(const QSqlDatabase& db, const QString& table, const Settling& row)
        : m_db(db)
        , m_table(table)
        , m_row(row)
        , m_left(row)
    {
    }

    void add(qint64 item, Amount part, bool last)
    {
        Settling p;
        if (last) {
            p = m_left;
            p.total = part;
        } else {
            p.total = part;
            p.whTax = shareOf(m_row.whTax, part, m_row.total);
            p.advAdj = shareOf(m_row.advAdj, part, m_row.total);
            p.discount = shareOf(m_row.discount, part, m_row.total);
            if (m_row.payment) p.payment = part - p.whTax.value_or(Amount()) - p.advAdj.value_or(Amount()) - p.discount.value_or(Amount());
            const auto less = [](std::optional<Amount>& left, const std::optional<Amount>& taken) {
                if (left && taken) *left -= *taken;
            };
            less(m_left.whTax, p.whTax);
            less(m_left.advAdj, p.advAdj);
            less(m_left.discount, p.discount);
            less(m_left.payment, p.payment);
            m_left.total -= part;
        }
        qint64 serial = m_row.serial;
        if (m_parts++ > 0) {
            // A copy of the row, its own amounts and what it settles aside.
            const QString columns = copiedColumns(m_db, m_table).join(u", ");
            Sql copy(m_db, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE Serial = :serial").arg(m_table, columns));
            copy.bind(QStringLiteral(":serial"), m_row.serial).exec();
            serial = copy.lastInsertId();
            Sql bare(m_db, QStringLiteral("UPDATE %1 SET TrAmount = 0, \"Return\" = 0 WHERE Serial = :serial").arg(m_table));
            bare.bind(QStringLiteral(":serial"), serial).exec();
        }
        Sql set(m_db, QStringLiteral("UPDATE %1 SET %2 = :item, TotPayment = :total, Payment = :payment, WHTax = :tax, "
                                     "AdvAdj = :advance, Discount = :discount WHERE Serial = :serial")
                          .arg(m_table, QString(Item)));
        set.bind(QStringLiteral(":item"), item)
            .bind(QStringLiteral(":total"), p.total)
            .bind(QStringLiteral(":payment"), p.payment)
            .bind(QStringLiteral(":tax"), p.whTax)
            .bind(QStringLiteral(":advance"), p.advAdj)
            .bind(QStringLiteral(":discount"), p.discount)
            .bind(QStringLiteral(":serial"), serial)
            .exec();
    }

private:
    QSqlDatabase m_db;
    QString m_table;
    Settling m_row;
    Settling m_left;
    int m_parts = 0;
};

// The older program kept what settles an item by its number, date and party
// alone: of two items alike (opening items of one party, number and date),
// everything settling that number went on them together. fillSettledItems
// hands it all to the first of them; here it is shared out among them in
// the order it was written (the settling document's date, then the row),
// each item taking up to what it holds and the last of them any rest, so
// that none is driven below zero while they hold enough between them. A
// voucher's row that is more than an item holds is cut into parts, one per
// item; a return goes whole to the first item that holds it (else to the
// one with the most room), as its header names one item. A row of a
// cancelled document settles nothing now: it stays with the item the walk
// stands at.
void shareAlikeItems(const QSqlDatabase& db, bool payable)
{
    const QString table = openItemTable(payable);
    const QString types = typeList(invoiceSide(payable));
    const QString vendor = payable ? QStringLiteral(" AND COALESCE(x.VendorInvNo, '') = COALESCE(o.VendorInvNo, '') COLLATE NOCASE") : QString();
    // The items that have a twin, each group in order: the first of a group
    // is the one every settlement names so far.
    Sql q(db, QStringLiteral("SELECT o.Serial, COALESCE(o.TrAmount, 0) - COALESCE(o.TotPayment, 0), "
                             "(SELECT MIN(x.Serial) FROM %1 x WHERE x.TranNo = o.TranNo AND x.TranType IN (%2) AND x.DocNo = o.DocNo "
                             "AND x.TranDate = o.TranDate AND x.PartyCode = o.PartyCode AND x.FYID = o.FYID%3) AS First "
                             "FROM %1 o WHERE o.TranType IN (%2) ORDER BY First, o.Serial")
                  .arg(table, types, vendor));
    q.exec();
    QList<QList<std::pair<qint64, Amount>>> groups;
    qint64 first = 0;
    while (q.next()) {
        const qint64 f = q.value(2).toLongLong();
        if (groups.isEmpty() || f != first) groups.append(QList<std::pair<qint64, Amount>>());
        first = f;
        groups.last().append({q.value(0).toLongLong(), Amount::fromVariant(q.value(1))});
    }
    const QList<int> vouchers{TranCashReceipt, TranBankReceipt, TranCashPayment, TranBankPayment};
    Sql rows(db, QStringLiteral("SELECT r.Serial, r.TranType, t.Cancel, r.TotPayment, r.Payment, r.WHTax, r.AdvAdj, r.Discount "
                                "FROM %1 r INNER JOIN Transactions t ON t.TranNo = r.TranNo WHERE r.%2 = :first "
                                "AND r.TranType NOT IN (%3) ORDER BY t.TranDate, r.Serial")
                     .arg(table, QString(Item), types));
    Sql assign(db, QStringLiteral("UPDATE %1 SET %2 = :item WHERE Serial = :serial").arg(table, QString(Item)));
    for (const auto& group : std::as_const(groups)) {
        if (group.size() < 2) continue;
        rows.bind(QStringLiteral(":first"), group.first().first).exec();
        QList<Settling> settling;
        while (rows.next()) {
            const auto amount = [&rows](int c) -> std::optional<Amount> {
                if (rows.value(c).isNull()) return std::nullopt;
                return Amount::fromVariant(rows.value(c));
            };
            Settling s;
            s.serial = rows.value(0).toLongLong();
            s.type = rows.value(1).toInt();
            s.cancelled = rows.value(2).toInt() != 0;
            s.divisible = vouchers.contains(s.type);
            s.total = amount(3).value_or(Amount());
            s.payment = amount(4);
            s.whTax = amount(5);
            s.advAdj = amount(6);
            s.discount = amount(7);
            settling << s;
        }
        QList<Amount> room;
        for (const auto& item : group) room << item.second;
        const qsizetype last = group.size() - 1;
        qsizetype at = 0;
        const auto place = [&](const Settling& s, qsizetype i) {
            assign.bind(QStringLiteral(":item"), group[i].first).bind(QStringLiteral(":serial"), s.serial).exec();
            if (!s.cancelled) room[i] -= s.total;
        };
        for (const Settling& s : std::as_const(settling)) {
            if (s.cancelled || s.total <= Amount()) {
                place(s, at);
                continue;
            }
            if (!s.divisible) {
                qsizetype to = -1;
                for (qsizetype i = at; i <= last && to < 0; ++i)
                    if (room[i] >= s.total) to = i;
                if (to < 0) {
                    to = at;
                    for (qsizetype i = at; i <= last; ++i)
                        if (room[i] > room[to]) to = i;
                }
                place(s, to);
                continue;
            }
            while (at < last && room[at] <= Amount()) ++at;
            RowParts parts(db, table, s);
            Amount rest = s.total;
            while (at < last && rest > room[at]) {
                const Amount part = room[at];
                parts.add(group[at].first, part, false);
                rest -= part;
                room[at] = Amount();
                while (at < last && room[at] <= Amount()) ++at;
            }
            parts.add(group[at].first, rest, true);
            room[at] -= rest;
        }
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
    shareAlikeItems(db, false);
    shareAlikeItems(db, true);
    fillReturnedItems(db);
}

} // namespace NamedDocuments
