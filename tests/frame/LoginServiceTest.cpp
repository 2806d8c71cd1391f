/*
 * Tests the login's logic without any window, directly against a temporary company. The helpers
 * write users, years and the settings row; the tests then call LoginService and check what it read
 * back. The largest one runs a table of settings through fillContext() and compares the
 * LoginContext field by field. The others cover a missing year, password matching, the lists with
 * their saved defaults and the status text.
 */
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Passwords.h"
#include "data/Sql.h"
#include "frame/LoginService.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace {

// Stores the value exactly as given, so the caller does the hashing. addUser() differs in that it
// takes the plain password and hashes it itself.
void setPassword(const QSqlDatabase& db, int user, const QString& stored)
{
    Sql q(db, QStringLiteral("UPDATE Users SET Password = :p WHERE UserID = :u"));
    q.bind(QStringLiteral(":p"), stored).bind(QStringLiteral(":u"), user).exec();
}

void addUser(const QSqlDatabase& db, int user, const QString& name, const QString& password)
{
    Sql q(db, QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (:u, :n, :p, '')"));
    q.bind(QStringLiteral(":u"), user).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":p"), Passwords::hash(password)).exec();
}

// The id is given by the caller and must be free: year 1 comes with the company, so the tests add
// year 2.
void addYear(const QSqlDatabase& db, int fyid, const QDate& start, const QDate& end, const QString& abbreviation)
{
    Sql q(db, QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                             "VALUES (:id, :s, :e, :a)"));
    q.bind(QStringLiteral(":id"), fyid).bind(QStringLiteral(":s"), start).bind(QStringLiteral(":e"), end)
        .bind(QStringLiteral(":a"), abbreviation).exec();
}

// The settings that differ from case to case; writeSettings() fixes the rest. The variants allow a
// database null, which a QString or an int could not express clearly.
struct SettingsRow {
    QVariant fax;
    QVariant stockMovement;
    int custPrint = 0;
};

// Updates without a WHERE, as the settings are a single row. Every column under test is written
// each time, so nothing is left over from the case before. The form settings all have different
// numbers (2 and 100, 3 and 200 and so on), so two columns read the wrong way round would show.
void writeSettings(const QSqlDatabase& db, const SettingsRow& row)
{
    Sql q(db, QStringLiteral(
                  "UPDATE businessinfo SET name = 'Acme Traders', address = '1 Mill Lane', telephones = '555-0100', "
                  "fax = :fax, email = 'office@acme.example', salestaxreg = 'TRN-77', description = 'Thank you', "
                  "custPrint = :cp, ODBC = 'AcmeDsn', StockMovement = :sm, stocklocationid = 3, currencyname = 'Euro', "
                  "ccode = 'EUR', QF = 2, QTM = 100, POF = 3, POTM = 200, DCF = 4, DCTM = 300, SIF = 5, SITM = 400"));
    q.bind(QStringLiteral(":fax"), row.fax).bind(QStringLiteral(":cp"), row.custPrint)
        .bind(QStringLiteral(":sm"), row.stockMovement).exec();
}

} // namespace

TEST(LoginService, FillsTheContextFromTheSettingsRow)
{
    // One settings row with the outcome expected of it. The flags stand in the order InvIGP,
    // InvPB, InvOGP, InvDC, InvSI.
    struct Case {
        SettingsRow row;
        const char* tel;
        bool customPrint;
        bool valid;
        StockFlags flags;
    };
    // In the valid codes the first digit picks one of the first two flags: 1 sets InvPB, 2 sets
    // InvIGP. The second digit names the one left out of the other three: 1 InvOGP, 2 InvDC, 3
    // InvSI. So 12 gives 0, 1, 1, 0, 1. Only a custPrint of 1 turns custom printing on; 2 does
    // not. An empty fax and a null one both drop the fax part of the telephone line.
    const Case cases[] = {
        {{QStringLiteral("555-0199"), 11, 1}, "Tel: 555-0100   Fax: 555-0199", true, true, {0, 1, 0, 1, 1}},
        {{QString(), 12, 0}, "Tel: 555-0100", false, true, {0, 1, 1, 0, 1}},
        {{QVariant(), 13, 0}, "Tel: 555-0100", false, true, {0, 1, 1, 1, 0}},
        {{QVariant(), 21, 2}, "Tel: 555-0100", false, true, {1, 0, 0, 1, 1}},
        {{QVariant(), 22, 0}, "Tel: 555-0100", false, true, {1, 0, 1, 0, 1}},
        {{QVariant(), 23, 0}, "Tel: 555-0100", false, true, {1, 0, 1, 1, 0}},
        // Any other code sets no flag.
        {{QVariant(), 14, 0}, "Tel: 555-0100", false, false, {0, 0, 0, 0, 0}},
        {{QVariant(), QVariant(), 0}, "Tel: 555-0100", false, false, {0, 0, 0, 0, 0}},
    };
    TempCompany company;
    addYear(company.db(), 2, QDate(2019, 1, 1), QDate(2019, 12, 31), QStringLiteral("2019"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.stockMovement.toString().toStdString() + " " + c.tel);
        writeSettings(company.db(), c.row);
        // A new context for each case, so that a flag set by one code cannot be mistaken for the
        // result of the next.
        LoginContext ctx;
        // The user is 1 and the year is 2, so swapping them would be noticed. The return value
        // tells about the year and the stock code separately.
        const auto filled = LoginService::fillContext(ctx, company.db(), 1, QStringLiteral("Administrator"), 2);
        EXPECT_TRUE(filled.yearFound);
        // An invalid code is only reported. The checks below are the same for valid and invalid
        // cases, so the rest of the context must be filled either way.
        EXPECT_EQ(filled.stockMovementValid, c.valid);

        EXPECT_EQ(ctx.UName, QStringLiteral("Administrator"));
        EXPECT_EQ(ctx.ZELKUser, 1);
        EXPECT_EQ(ctx.FYID, 2);
        EXPECT_EQ(ctx.FYStart, QDate(2019, 1, 1));
        EXPECT_EQ(ctx.FYEnd, QDate(2019, 12, 31));
        EXPECT_EQ(ctx.BizName, QStringLiteral("Acme Traders"));
        EXPECT_EQ(ctx.BizAdd, QStringLiteral("1 Mill Lane"));
        EXPECT_EQ(ctx.trn, QStringLiteral("TRN-77"));
        EXPECT_EQ(ctx.eMail, QStringLiteral("office@acme.example"));
        EXPECT_EQ(ctx.thanks, QStringLiteral("Thank you"));
        EXPECT_EQ(ctx.OdbcName, QStringLiteral("AcmeDsn"));
        EXPECT_EQ(ctx.CustomPrint, c.customPrint);
        EXPECT_EQ(ctx.BizTel, QString::fromLatin1(c.tel));
        // The address is kept twice: bare in eMail and with its label in BizEMail.
        EXPECT_EQ(ctx.BizEMail, QStringLiteral("E-Mail: office@acme.example"));
        EXPECT_EQ(ctx.QuoteType, 2);
        EXPECT_EQ(ctx.QuoteTM, 100);
        EXPECT_EQ(ctx.POType, 3);
        EXPECT_EQ(ctx.POTM, 200);
        EXPECT_EQ(ctx.DCType, 4);
        EXPECT_EQ(ctx.DCTM, 300);
        EXPECT_EQ(ctx.InvoiceType, 5);
        EXPECT_EQ(ctx.InvoiceTM, 400);
        EXPECT_EQ(ctx.CurrencyName, QStringLiteral("Euro"));
        EXPECT_EQ(ctx.CurrencySymbol, QStringLiteral("EUR"));
        EXPECT_EQ(ctx.SLocation, 3);
        EXPECT_EQ((StockFlags{ctx.InvIGP, ctx.InvPB, ctx.InvOGP, ctx.InvDC, ctx.InvSI}), c.flags);
    }
}

// The user exists but year 9 does not. The context must keep its initial values, so that a failed
// login cannot leave it half filled.
TEST(LoginService, AYearThatNoLongerExistsFillsNothing)
{
    TempCompany company;
    LoginContext ctx;
    EXPECT_FALSE(LoginService::fillContext(ctx, company.db(), 1, QStringLiteral("Administrator"), 9).yearFound);
    EXPECT_EQ(ctx.ZELKUser, 0);
    EXPECT_TRUE(ctx.BizName.isEmpty());
}

TEST(LoginService, MatchesOnlyTheSamePasswordExactly)
{
    TempCompany company;
    setPassword(company.db(), 1, Passwords::hash(QStringLiteral("Secret1")));
    // A user with an empty password, stored as the hash of an empty text.
    addUser(company.db(), 2, QStringLiteral("Clerk"), QString());
    struct Case {
        int user;
        const char* typed;
        bool matches;
    };
    // Differences in case and blanks at either end must be refused. An empty entry matches only
    // the user whose password is empty; it matches neither user 1 nor the user 7 who does not
    // exist, so a missing row must not be taken for an empty password.
    const Case cases[] = {
        {1, "Secret1", true},  {1, "secret1", false}, {1, "SECRET1", false}, {1, "Secret1 ", false},
        {1, " Secret1", false}, {1, "", false},       {2, "", true},         {2, " ", false},
        {7, "", false}, // no such user
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoginService::passwordMatches(company.db(), c.user, QString::fromLatin1(c.typed)), c.matches)
            << c.user << " [" << c.typed << "]";
}

TEST(LoginService, ListsUsersAndYearsWithTheSavedDefaults)
{
    TempCompany company;
    addUser(company.db(), 2, QStringLiteral("Clerk"), QString());
    addYear(company.db(), 2, QDate(2019, 1, 1), QDate(2019, 12, 31), QStringLiteral("2019"));
    LoginService::saveDefaults(company.db(), 2, 2);

    const LoginService::Lists lists = LoginService::readLists(company.db());
    // ASSERT, because the entries are accessed by index below. The two are the company's own user
    // 1 and the added one.
    ASSERT_EQ(lists.users.size(), 2);
    EXPECT_EQ(lists.users[1].text, QStringLiteral("Clerk"));
    ASSERT_EQ(lists.years.size(), 2);
    EXPECT_EQ(lists.years[0].id, 2); // "2019" sorts before the current year's abbreviation
    EXPECT_EQ(lists.defaultUser, 2);
    EXPECT_EQ(lists.defaultYear, 2);
}

// Needs no database. The month is abbreviated in English and the day has no leading zero.
TEST(LoginService, StatusTextShowsTheYearsDates)
{
    EXPECT_EQ(LoginService::yearStatusText(QDate(2019, 1, 1), QDate(2019, 12, 31)),
              QStringLiteral("Financial Year Starting From  Jan 1, 2019  To  Dec 31, 2019"));
}
