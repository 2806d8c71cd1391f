#include "frame/LoginService.h"

#include "common/session/CompanySettings.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/Passwords.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace LoginService {

Lists readLists(const QSqlDatabase& db)
{
    Lists lists;
    Sql settings(db, QStringLiteral("SELECT userid, FYID FROM businessinfo LIMIT 1"));
    settings.exec();
    if (settings.next()) {
        lists.defaultUser = int(settings.integer(QStringLiteral("userid")));
        lists.defaultYear = int(settings.integer(QStringLiteral("FYID")));
    }
    Sql years(db, QStringLiteral("SELECT FYID, Abbreviation FROM FinancialYear ORDER BY Abbreviation, FYID"));
    years.exec();
    while (years.next()) lists.years.append({int(years.integer(QStringLiteral("FYID"))), years.text(QStringLiteral("Abbreviation"))});
    Sql users(db, QStringLiteral("SELECT UserID, UserName FROM Users ORDER BY UserID"));
    users.exec();
    while (users.next()) lists.users.append({int(users.integer(QStringLiteral("UserID"))), users.text(QStringLiteral("UserName"))});
    return lists;
}

bool passwordMatches(const QSqlDatabase& db, int userId, const QString& typed)
{
    Sql q(db, QStringLiteral("SELECT Password FROM Users WHERE UserID = :id"));
    q.bind(QStringLiteral(":id"), userId).exec();
    if (!q.next()) return false;
    return Passwords::verify(q.text(QStringLiteral("Password")), typed);
}

Filled fillContext(LoginContext& ctx, const QSqlDatabase& db, int userId, const QString& userName, int fyid)
{
    Filled result;
    // Check the year first so that a vanished year leaves the context empty.
    Sql year(db, QStringLiteral("SELECT COUNT(*) FROM FinancialYear WHERE FYID = :id"));
    year.bind(QStringLiteral(":id"), fyid);
    if (year.scalar().toInt() == 0) return result;

    ctx.UName = userName;
    ctx.ZELKUser = userId;
    result.yearFound = CompanySettings::loadYear(ctx, db, fyid);
    const int movement = CompanySettings::loadCompany(ctx, db);
    result.stockMovementValid = StockFlags::fromCode(movement).has_value();
    return result;
}

void saveDefaults(const QSqlDatabase& db, int userId, int fyid)
{
    WriteTransaction tx(db);
    Sql q(db, QStringLiteral("UPDATE businessinfo SET userid = :u, FYID = :y"));
    q.bind(QStringLiteral(":u"), userId).bind(QStringLiteral(":y"), fyid).exec();
    tx.commit();
}

QString yearStatusText(const QDate& start, const QDate& end)
{
    return QStringLiteral("Financial Year Starting From  ") + Dates::shortMonthFormat(start) + QStringLiteral("  To  ")
        + Dates::shortMonthFormat(end);
}

} // namespace LoginService
