#include "support/TestSession.h"

#include "common/session/CompanySettings.h"
#include "data/Passwords.h"
#include "data/Sql.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Logs the user in on the context's connection as the login window does
// (an operator is added when missing).
void logIn(LoginContext& ctx, int user)
{
    const QSqlDatabase db = ctx.ZELKconn;
    if (user > 1) {
        Sql exists(db, QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserID = :u"));
        exists.bind(QStringLiteral(":u"), user);
        if (exists.scalar().toInt() == 0) {
            Sql add(db, QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (:u, :n, :p, '')"));
            add.bind(QStringLiteral(":u"), user)
                .bind(QStringLiteral(":n"), QStringLiteral("Operator %1").arg(user))
                .bind(QStringLiteral(":p"), Passwords::hash(QString()))
                .exec();
        }
    }
    Sql name(db, QStringLiteral("SELECT UserName FROM Users WHERE UserID = :u"));
    name.bind(QStringLiteral(":u"), user);
    ctx.UName = name.scalar().toString();
    ctx.ZELKUser = user;
    CompanySettings::loadYear(ctx, 1);
    CompanySettings::loadCompany(ctx);
    ctx.ZELKWelcome = true;
    ctx.reloadAccList();
    ctx.reloadInvList();
}

// The one-shot timers of a login, each with the interval the program gives it.
QList<QTimer*> loginTimers(LoginContext& ctx) { return {&ctx.AccTimer, &ctx.InvTimer, &ctx.CostTimer, &ctx.TodayTimer}; }

// Longer than any test may run (CTest ends one after minutes): a held
// timer, armed, never reaches its timeout.
constexpr int HeldInterval = 24 * 60 * 60 * 1000;

void holdTimers(LoginContext& ctx)
{
    for (QTimer* t : loginTimers(ctx)) {
        t->setProperty("programInterval", t->interval());
        t->setInterval(HeldInterval);
    }
}

void runArmed(LoginContext& ctx)
{
    for (QTimer* t : loginTimers(ctx)) ui::fireNow(*t);
}

} // namespace

TestSession::TestSession(int user)
{
    ctx.workingFolder = company.folder();
    ctx.ZELKconn = company.db();
    ctx.setMessages(&messages);
    host = std::make_unique<WindowHost>(ctx, nullptr, nullptr);
    host->setModalRunner([this](QWidget* w) {
        modalOpened.append(w->objectName());
        w->show();
    });
    ctx.setWindows(host.get());
    logIn(ctx, user);
    holdTimers(ctx);
}

void TestSession::runArmedTimers() { runArmed(ctx); }

void TestSession::releaseTimers()
{
    for (QTimer* t : loginTimers(ctx)) t->setInterval(t->property("programInterval").toInt());
}

SecondLogin::SecondLogin(TestSession& first, int user)
{
    ctx.workingFolder = first.company.folder();
    ctx.ZELKconn = first.company.openSecondConnection();
    ctx.setMessages(&messages);
    host = std::make_unique<WindowHost>(ctx, nullptr, nullptr);
    host->setModalRunner([](QWidget* w) { w->show(); });
    ctx.setWindows(host.get());
    logIn(ctx, user);
    holdTimers(ctx);
}

void SecondLogin::runArmedTimers() { runArmed(ctx); }

SecondLogin::~SecondLogin() { ctx.setWindows(nullptr); }

TestSession::~TestSession()
{
    closeAllWindows();
    ctx.setWindows(nullptr);
}

void TestSession::closeAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) w->close();
    }
    QApplication::processEvents();
}

void TestSession::refuse(int rightId, int user)
{
    const int u = user < 0 ? ctx.ZELKUser : user;
    Sql q(db(), QStringLiteral("UPDATE userrights SET operator%1 = 1 WHERE rightid = :id").arg(u - 1));
    q.bind(QStringLiteral(":id"), rightId).exec();
}

void TestSession::moveLoginYearTo(int year) { moveLoginYear(QDate(year, 1, 1), QDate(year, 12, 31)); }

void TestSession::moveLoginYear(const QDate& first, const QDate& last)
{
    Sql(db(), QStringLiteral("UPDATE FinancialYear SET FinancialYearStart = :first, FinancialYearEnd = :last WHERE FYID = 1"))
        .bind(QStringLiteral(":first"), first)
        .bind(QStringLiteral(":last"), last)
        .exec();
    ctx.FYStart = first;
    ctx.FYEnd = last;
}

void TestSession::allow(int rightId, int user)
{
    const int u = user < 0 ? ctx.ZELKUser : user;
    Sql q(db(), QStringLiteral("UPDATE userrights SET operator%1 = 0 WHERE rightid = :id").arg(u - 1));
    q.bind(QStringLiteral(":id"), rightId).exec();
}
