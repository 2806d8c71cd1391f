#include "sales/SaleReturnLookup.h"

#include "core/rows/RowValues.h"
#include "data/Columns.h"
#include "data/Sql.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace SaleReturnLookup {

namespace {

// The basis the invoice was saved under, read from its header and lines.
DocumentTotals::VatBasis basisOf(const QSqlDatabase& db, qint64 tranNo, DocumentTotals::VatBasis fallback)
{
    Sql q(db, QStringLiteral("SELECT TranNo, %1, %2, TrAmount FROM Transactions WHERE TranNo = :t").arg(Columns::Trade::Discount, Columns::Trade::Vat));
    q.bind(QStringLiteral(":t"), tranNo).exec();
    if (!q.next()) return fallback;
    const RowValues header = RowValues::fromRecord(q.query().record());
    Sql l(db, QStringLiteral("SELECT GrossAmt, DiscAmt, ItemValue FROM StockFlow WHERE TranNo = :t"));
    l.bind(QStringLiteral(":t"), tranNo).exec();
    QList<RowValues> lines;
    while (l.next()) lines << RowValues::fromRecord(l.query().record());
    return DocumentTotals::storedBasis(header, lines, fallback);
}

} // namespace

Answer returnedInvoice(const QSqlDatabase& db, int fyid, const QString& number, const ReturnedItems::Shown& shown,
                       DocumentTotals::VatBasis fallback, std::optional<NamedDocuments::Target> named)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*([+-]?\\d+)(\\.0*)?\\s*$"));
    const QRegularExpressionMatch m = plain.match(number);
    if (!m.hasMatch()) return {}; // letters, separators or a fraction name no invoice
    bool ok = false;
    const qint64 docNo = m.captured(1).toLongLong(&ok);
    if (!ok) return {};
    std::optional<ReturnedItems::Item> item;
    if (named) {
        item = ReturnedItems::chosen(db, false, fyid, *named);
    } else {
        const ReturnedItems::Found found = ReturnedItems::lookUp(db, false, fyid, docNo, shown);
        if (!found.item) return {std::nullopt, found.undecided, found.choices};
        item = found.item;
    }
    if (!item) return {};
    ReturnedInvoice invoice{item->named, item->date, fallback};
    if (!item->opening()) invoice.basis = basisOf(db, item->named.document, fallback);
    return {invoice, {}, {}};
}

} // namespace SaleReturnLookup
