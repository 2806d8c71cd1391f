#include "common/session/RightsCheck.h"

#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "data/Sql.h"

namespace {

enum class Outcome { Allowed, Refused, NoRow, Failed };

struct Lookup {
    Outcome outcome = Outcome::Failed;
    QString rightName;
    QString error;
};

Lookup lookUp(const LoginContext& ctx, int rightId)
{
    Lookup r;
    if (ctx.ZELKUser == 1) {
        r.outcome = Outcome::Allowed;
        return r;
    }
    if (ctx.ZELKUser < 1 || ctx.ZELKUser > 10) {
        r.outcome = Outcome::NoRow;
        return r;
    }
    try {
        // The column is chosen from the user number (2..10), never from input.
        const QString column = QStringLiteral("operator%1").arg(ctx.ZELKUser - 1);
        Sql q(ctx.ZELKconn, QStringLiteral("SELECT RightType, %1 FROM userrights WHERE rightid = :id").arg(column));
        q.bind(QStringLiteral(":id"), rightId).exec();
        if (!q.next()) {
            r.outcome = Outcome::NoRow;
            return r;
        }
        r.rightName = q.value(0).toString();
        const QVariant cell = q.value(1);
        r.outcome = (!cell.isNull() && cell.toLongLong() != 0) ? Outcome::Refused : Outcome::Allowed;
    } catch (const DbError& e) {
        r.outcome = Outcome::Failed;
        r.error = e.description();
    }
    return r;
}

} // namespace

bool RightsCheck(LoginContext& ctx, int rightId)
{
    const Lookup r = lookUp(ctx, rightId);
    const QString title = QStringLiteral("Not Allowed");
    // Without the right's row, or when it cannot be read, the refusal names
    // the right by its id (and says why the lookup failed).
    const QString byId = QStringLiteral("You do not have access to right %1").arg(rightId);
    switch (r.outcome) {
    case Outcome::Allowed:
        return true;
    case Outcome::Refused:
        ctx.messages().information(QStringLiteral("You do not have access to ") + r.rightName, title);
        return false;
    case Outcome::NoRow:
        ctx.messages().information(byId, title);
        return false;
    case Outcome::Failed:
        ctx.messages().information(byId + QStringLiteral("\n\n") + r.error, title);
        return false;
    }
    return false;
}

bool RightsCheckSilent(LoginContext& ctx, int rightId)
{
    return lookUp(ctx, rightId).outcome == Outcome::Allowed;
}
