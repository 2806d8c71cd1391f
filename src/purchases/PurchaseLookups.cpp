#include "purchases/PurchaseLookups.h"

#include "data/Amount.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

namespace PurchaseLookups {

namespace {

// The document number a reference box names: a whole number; a text that
// reads as a fraction names no document.
std::optional<qint64> documentNumber(const QString& text)
{
    if (!isNumericText(text)) return std::nullopt;
    const Amount a = *Amount::parse(text);
    if (a.raw() % Amount::Scale != 0) return std::nullopt;
    return a.truncatedUnits();
}

} // namespace

bool isNumericText(const QString& text)
{
    return !text.trimmed().isEmpty() && Amount::parse(text).has_value();
}

std::optional<QDate> orderDate(const QSqlDatabase& db, int fyid, const QString& number)
{
    const std::optional<Order> found = order(db, fyid, number);
    if (!found) return std::nullopt;
    return found->date;
}

std::optional<Order> order(const QSqlDatabase& db, int fyid, const QString& number, std::optional<qint64> named)
{
    const std::optional<qint64> docNo = documentNumber(number);
    if (!docNo) return std::nullopt;
    Sql q(db, QStringLiteral("SELECT TranNo, TranDate FROM Transactions WHERE %1 AND TranType = :type AND FYID = :fyid "
                             "AND Cancel = 0 ORDER BY TranNo LIMIT 1")
                  .arg(named ? QStringLiteral("TranNo = :named") : QStringLiteral("DocNo = :doc")));
    if (named) q.bind(QStringLiteral(":named"), *named);
    else q.bind(QStringLiteral(":doc"), *docNo);
    q.bind(QStringLiteral(":type"), int(TranPurchaseOrder)).bind(QStringLiteral(":fyid"), fyid);
    q.exec();
    if (!q.next()) return std::nullopt;
    return Order{q.value(0).toLongLong(), q.date(QStringLiteral("TranDate"))};
}

ReturnedBillAnswer returnedBill(const QSqlDatabase& db, int fyid, const QString& number, const ReturnedItems::Shown& shown,
                                std::optional<NamedDocuments::Target> named)
{
    const std::optional<qint64> docNo = documentNumber(number);
    if (!docNo) return {};
    std::optional<ReturnedItems::Item> item;
    if (named) {
        item = ReturnedItems::chosen(db, true, fyid, *named);
    } else {
        const ReturnedItems::Found found = ReturnedItems::lookUp(db, true, fyid, *docNo, shown);
        if (!found.item) return {std::nullopt, found.undecided, found.choices};
        item = found.item;
    }
    if (!item) return {};
    // An opening bill is open under its supplier's number; a bill copies its
    // own boxes.
    if (item->opening()) return {ReturnedBill{item->named, item->vendor, std::nullopt, item->date}, {}, {}};
    Sql q(db, QStringLiteral("SELECT %1, %2 FROM Transactions WHERE TranNo = :tran")
                  .arg(Columns::Purchase::VendorInvoice, Columns::Purchase::VendorInvoiceDate));
    q.bind(QStringLiteral(":tran"), item->named.document).exec();
    if (!q.next()) return {};
    return {ReturnedBill{item->named, q.text(Columns::Purchase::VendorInvoice), q.text(Columns::Purchase::VendorInvoiceDate), item->date},
            {},
            {}};
}

QStringList returnedBillNumbers(const QSqlDatabase& db, std::optional<NamedDocuments::Target> bill, const QString& shownNumber)
{
    if (!bill) return {};
    const std::optional<qint64> shown = documentNumber(shownNumber);
    if (!shown) return {};
    Sql q(db, QStringLiteral("SELECT DISTINCT COALESCE(a.VendorInvNo, '') FROM AgingCr a WHERE a.TranNo = :bill AND a.TranType IN (%1) "
                             "AND a.DocNo = :shown%2")
                  .arg(NamedDocuments::typeList(NamedDocuments::invoiceSide(true)),
                       bill->item > 0 ? QStringLiteral(" AND a.Serial = :item") : QString()));
    q.bind(QStringLiteral(":bill"), bill->document).bind(QStringLiteral(":shown"), *shown);
    if (bill->item > 0) q.bind(QStringLiteral(":item"), bill->item);
    q.exec();
    QStringList numbers;
    while (q.next()) numbers << q.value(0).toString();
    return numbers;
}

} // namespace PurchaseLookups
