#include "sales/SaleReturnLookup.h"

#include "core/rows/RowValues.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Sql.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace SaleReturnLookup {

std::optional<ReturnedInvoice> returnedInvoice(const QSqlDatabase& db, int fyid, const QString& number,
                                               DocumentTotals::VatBasis fallback, std::optional<qint64> named)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*([+-]?\\d+)(\\.0*)?\\s*$"));
    const QRegularExpressionMatch m = plain.match(number);
    if (!m.hasMatch()) return std::nullopt; // letters, separators or a fraction name no invoice
    bool ok = false;
    const qint64 docNo = m.captured(1).toLongLong(&ok);
    if (!ok) return std::nullopt;
    Sql q(db, QStringLiteral("SELECT TranNo, TranDate, %1, %2, TrAmount FROM Transactions WHERE %3 "
                             "AND TranType IN (:sale, :invoice) AND FYID = :fyid AND Cancel = 0 ORDER BY TranNo LIMIT 1")
                  .arg(Columns::Trade::Discount, Columns::Trade::Vat,
                       named ? QStringLiteral("TranNo = :named") : QStringLiteral("DocNo = :doc")));
    if (named) q.bind(QStringLiteral(":named"), *named);
    else q.bind(QStringLiteral(":doc"), docNo);
    q.bind(QStringLiteral(":sale"), int(TranSalesTaxInvoice))
        .bind(QStringLiteral(":invoice"), int(TranSaleInvoice))
        .bind(QStringLiteral(":fyid"), fyid);
    q.exec();
    if (!q.next()) return std::nullopt;
    ReturnedInvoice found;
    found.tranNo = q.value(0).toLongLong();
    found.date = q.date(QStringLiteral("TranDate"));
    const RowValues header = RowValues::fromRecord(q.query().record());

    Sql l(db, QStringLiteral("SELECT GrossAmt, DiscAmt, ItemValue FROM StockFlow WHERE TranNo = :t"));
    l.bind(QStringLiteral(":t"), header.integer(QStringLiteral("TranNo"))).exec();
    QList<RowValues> lines;
    while (l.next()) lines << RowValues::fromRecord(l.query().record());
    found.basis = DocumentTotals::storedBasis(header, lines, fallback);
    return found;
}

} // namespace SaleReturnLookup
