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

std::optional<ReturnedBill> returnedBill(const QSqlDatabase& db, int fyid, const QString& number, std::optional<qint64> named)
{
    const std::optional<qint64> docNo = documentNumber(number);
    if (!docNo) return std::nullopt;
    Sql q(db, QStringLiteral("SELECT TranDate, %1, %2, TranNo FROM Transactions WHERE %3 "
                             "AND TranType IN (:bill, :taxBill) AND FYID = :fyid AND Cancel = 0 ORDER BY TranNo LIMIT 1")
                  .arg(Columns::Purchase::VendorInvoice, Columns::Purchase::VendorInvoiceDate,
                       named ? QStringLiteral("TranNo = :named") : QStringLiteral("DocNo = :doc")));
    if (named) q.bind(QStringLiteral(":named"), *named);
    else q.bind(QStringLiteral(":doc"), *docNo);
    q.bind(QStringLiteral(":bill"), int(TranPurchaseBill))
        .bind(QStringLiteral(":taxBill"), int(TranSalesTaxPurchase))
        .bind(QStringLiteral(":fyid"), fyid);
    q.exec();
    if (!q.next()) return std::nullopt;
    return ReturnedBill{q.value(3).toLongLong(), q.text(Columns::Purchase::VendorInvoice),
                        q.text(Columns::Purchase::VendorInvoiceDate), q.date(QStringLiteral("TranDate"))};
}

QStringList returnedBillNumbers(const QSqlDatabase& db, std::optional<qint64> bill, const QString& shownNumber)
{
    if (!bill) return {};
    const std::optional<qint64> shown = documentNumber(shownNumber);
    if (!shown) return {};
    Sql q(db, QStringLiteral("SELECT DISTINCT COALESCE(a.VendorInvNo, '') FROM AgingCr a INNER JOIN Transactions t "
                             "ON t.TranNo = a.TranNo WHERE a.TranNo = :bill AND a.TranType IN (%1) AND t.DocNo = :shown")
                  .arg(NamedDocuments::typeList(NamedDocuments::invoiceSide(true))));
    q.bind(QStringLiteral(":bill"), *bill).bind(QStringLiteral(":shown"), *shown).exec();
    QStringList numbers;
    while (q.next()) numbers << q.value(0).toString();
    return numbers;
}

} // namespace PurchaseLookups
