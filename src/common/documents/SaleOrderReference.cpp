#include "common/documents/SaleOrderReference.h"

#include "common/documents/ReferenceLookup.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/Sql.h"

#include <QLineEdit>

namespace SaleOrderReference {

QString orderDate(const QSqlDatabase& db, const QString& reference, int fyid)
{
    if (reference.isEmpty()) return {};
    // The typed reference is a LIKE pattern (letter case ignored, its % and
    // _ acting as wildcards); of several orders that fit, the first saved
    // gives the date, so the same text always gives the same date.
    Sql q(db, QStringLiteral("SELECT TranDate FROM Transactions WHERE %1 LIKE :d1 "
                             "AND TranType = :type AND FYID = :fyid AND Cancel = 0 ORDER BY TranNo LIMIT 1")
                  .arg(Columns::Order::Reference));
    q.bind(QStringLiteral(":d1"), reference).bind(QStringLiteral(":type"), int(TranSaleOrder)).bind(QStringLiteral(":fyid"), fyid);
    const QVariant v = q.scalar();
    if (!v.isValid()) return {};
    return Dates::format(Dates::fromSql(v), QStringLiteral("dd/MM/yyyy"));
}

void follow(LoginContext& ctx, QLineEdit* reference, QLineEdit* date)
{
    ReferenceLookup::onLeaving(ctx, reference, [&ctx, reference, date] {
        const QString found = orderDate(ctx.ZELKconn, reference->text(), ctx.FYID);
        if (!found.isEmpty()) date->setText(found);
    });
}

void follow(LoginContext& ctx, QLineEdit* reference, QLineEdit* date, DocumentLookup lookup)
{
    ReferenceLookup::namingOnLeaving(ctx, reference, [&ctx, reference, date, lookup = std::move(lookup)](
                                                         std::optional<NamedDocuments::Target> named) -> ReferenceLookup::Answer {
        const std::optional<qint64> chosen = named ? std::optional<qint64>(named->document) : std::nullopt;
        const std::optional<Found> found = lookup(ctx.ZELKconn, reference->text(), ctx.FYID, chosen);
        if (!found) return {};
        if (!found->date.isEmpty()) date->setText(found->date);
        return {NamedDocuments::Target{found->tranNo, 0}, {}, {}, false};
    });
}

} // namespace SaleOrderReference
