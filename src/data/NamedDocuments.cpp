#include "data/NamedDocuments.h"

#include "data/Amount.h"
#include "data/Codes.h"
#include "data/Dates.h"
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

std::optional<qint64> resolve(const QSqlDatabase& db, const Reference& r, const Shown& key)
{
    if (!key.date.isValid()) return std::nullopt;
    QString text = QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType IN (%1) AND FYID = :fy AND DocNo = :doc "
                                  "AND TranDate = :date AND %2 = :party")
                       .arg(typeList(r.named), Columns::Trade::Party);
    if (!r.vendor.isEmpty()) text += QStringLiteral(" AND %1 = :vendor COLLATE NOCASE").arg(Trimmed.arg(r.vendor));
    text += QStringLiteral(" ORDER BY Cancel, TranNo LIMIT 1");
    Sql q(db, text);
    q.bind(QStringLiteral(":fy"), key.fyid)
        .bind(QStringLiteral(":doc"), key.docNo)
        .bind(QStringLiteral(":date"), key.date)
        .bind(QStringLiteral(":party"), key.party);
    if (!r.vendor.isEmpty()) q.bind(QStringLiteral(":vendor"), bound(key.vendor));
    const QVariant found = q.scalar();
    if (found.isValid() && !found.isNull()) return found.toLongLong();
    if (!r.isReturn()) return std::nullopt;
    // A return of an opening item names the opening balances that hold it.
    QString opening = QStringLiteral("SELECT TranNo FROM %1 WHERE TranType = :type AND FYID = :fy AND DocNo = :doc "
                                     "AND TranDate = :date AND PartyCode = :party")
                          .arg(r.payable() ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"));
    if (r.payable()) opening += QStringLiteral(" AND COALESCE(VendorInvNo, '') = :vendor COLLATE NOCASE");
    opening += QStringLiteral(" ORDER BY Serial LIMIT 1");
    Sql o(db, opening);
    o.bind(QStringLiteral(":type"), int(TranOpeningBalance))
        .bind(QStringLiteral(":fy"), key.fyid)
        .bind(QStringLiteral(":doc"), key.docNo)
        .bind(QStringLiteral(":date"), key.date)
        .bind(QStringLiteral(":party"), key.party);
    if (r.payable()) o.bind(QStringLiteral(":vendor"), bound(key.vendor));
    const QVariant item = o.scalar();
    if (item.isValid() && !item.isNull()) return item.toLongLong();
    return std::nullopt;
}

namespace {

// The identity of the open-item row whose keys the prefix gives ("NEW." in a
// trigger, "r." for a row of the table aliased r, ":" for bound values):
// see resolveOpenItem().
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

std::optional<qint64> resolveOpenItem(const QSqlDatabase& db, bool payable, qint64 docNo, const QDate& date, qint64 party,
                                      qint64 fyid, const QString& vendor)
{
    Sql q(db, QStringLiteral("SELECT ") + openItemNamedSql(payable, QStringLiteral(":")));
    q.bind(QStringLiteral(":DocNo"), docNo)
        .bind(QStringLiteral(":TranDate"), date)
        .bind(QStringLiteral(":PartyCode"), party)
        .bind(QStringLiteral(":FYID"), fyid);
    if (payable) q.bind(QStringLiteral(":VendorInvNo"), bound(vendor));
    const QVariant v = q.scalar();
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toLongLong();
}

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

// The trigger that gives an open-item row added without its identity the
// document it names: its own on an invoice-side row, else the invoice or
// bill its keys name.
void createOpenItemTrigger(const QSqlDatabase& db, bool payable)
{
    const QString table = payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
    Sql::run(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1Named AFTER INSERT ON %1 WHEN NEW.%2 IS NULL BEGIN "
                                "UPDATE %1 SET %2 = CASE WHEN NEW.TranType IN (%3) THEN NEW.TranNo ELSE %4 END "
                                "WHERE Serial = NEW.Serial; END")
                     .arg(table, Named, typeList(invoiceSide(payable)), openItemNamedSql(payable, QStringLiteral("NEW."))));
}

// The open items' own rows name their own document; every other row the
// invoice or bill its keys name today.
void fillOpenItems(const QSqlDatabase& db, bool payable)
{
    const QString table = payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
    Sql::run(db, QStringLiteral("UPDATE %1 SET %2 = TranNo WHERE %2 IS NULL AND TranType IN (%3)")
                     .arg(table, Named, typeList(invoiceSide(payable))));
    Sql::run(db, QStringLiteral("UPDATE %1 AS r SET %2 = %3 WHERE r.%2 IS NULL")
                     .arg(table, Named, openItemNamedSql(payable, QStringLiteral("r."))));
    // Whoever adds a row without its identity, it takes it the same way.
    createOpenItemTrigger(db, payable);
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
                                                         q.value(4).toLongLong(), q.value(5).toLongLong()))
                    named = resolve(db, r, *k);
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

void renewOpenItemTriggers(const QSqlDatabase& db)
{
    for (const bool payable : {false, true}) {
        Sql::run(db, QStringLiteral("DROP TRIGGER IF EXISTS %1Named").arg(payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr")));
        createOpenItemTrigger(db, payable);
    }
}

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

} // namespace NamedDocuments
