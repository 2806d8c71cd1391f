#include "frame/CardAccounts.h"

#include "data/Codes.h"
#include "data/Sql.h"

namespace CardAccounts {

QList<Entry> matching(const QSqlDatabase& db, const QString& typed)
{
    QString text = QStringLiteral("SELECT AccCode, AccName, CAST(AccCode AS TEXT) || '  ' || COALESCE(AccName, '') AS Account "
                                  "FROM AccLevel3 WHERE (Level1ID = :cash OR Level1ID = :banks)");
    if (!typed.isEmpty())
        text += QStringLiteral(" AND (CAST(AccCode AS TEXT) || '  ' || COALESCE(AccName, '')) LIKE :typed ESCAPE '\\'");
    text += QStringLiteral(" ORDER BY AccCode");

    Sql q(db, text);
    q.bind(QStringLiteral(":cash"), int(AccTypeCash)).bind(QStringLiteral(":banks"), int(AccTypeBanks));
    if (!typed.isEmpty()) q.bind(QStringLiteral(":typed"), QLatin1Char('%') + SqlText::escapeLike(typed) + QLatin1Char('%'));
    q.exec();
    QList<Entry> rows;
    while (q.next())
        rows.append({q.integer(QStringLiteral("AccCode")), q.text(QStringLiteral("AccName")), q.text(QStringLiteral("Account"))});
    return rows;
}

} // namespace CardAccounts
