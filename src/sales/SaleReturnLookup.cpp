#include "sales/SaleReturnLookup.h"

#include "data/Codes.h"
#include "data/Sql.h"

#include <QRegularExpression>

namespace SaleReturnLookup {

std::optional<QDate> returnedInvoiceDate(const QSqlDatabase& db, int fyid, const QString& number)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*([+-]?\\d+)(\\.0*)?\\s*$"));
    const QRegularExpressionMatch m = plain.match(number);
    if (!m.hasMatch()) return std::nullopt; // letters, separators or a fraction name no invoice
    bool ok = false;
    const qint64 docNo = m.captured(1).toLongLong(&ok);
    if (!ok) return std::nullopt;
    Sql q(db, QStringLiteral("SELECT TranDate FROM Transactions WHERE DocNo = :doc AND TranType IN (:sale, :invoice) "
                             "AND FYID = :fyid AND Cancel = 0 ORDER BY TranNo LIMIT 1"));
    q.bind(QStringLiteral(":doc"), docNo)
        .bind(QStringLiteral(":sale"), int(TranSalesTaxInvoice))
        .bind(QStringLiteral(":invoice"), int(TranSaleInvoice))
        .bind(QStringLiteral(":fyid"), fyid);
    q.exec();
    if (!q.next()) return std::nullopt;
    return q.date(QStringLiteral("TranDate"));
}

} // namespace SaleReturnLookup
