#include "years/OpeningHeader.h"

#include "data/Codes.h"
#include "data/Sql.h"

namespace OpeningHeader {

DocumentKind kind()
{
    DocumentKind k;
    k.tranType = TranOpeningBalance;
    k.checksDates = false;
    k.mayPostUnbalanced = true;
    k.hasVoucher = false;
    return k;
}

std::optional<qint64> find(const QSqlDatabase& db, int fyid)
{
    Sql q(db, QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = :type AND FYID = :fy "
                             "ORDER BY DocNo, TranNo LIMIT 1"));
    q.bind(QStringLiteral(":type"), int(TranOpeningBalance)).bind(QStringLiteral(":fy"), fyid);
    const QVariant v = q.scalar();
    if (!v.isValid()) return std::nullopt;
    return v.toLongLong();
}

} // namespace OpeningHeader
