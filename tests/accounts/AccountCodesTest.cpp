#include "accounts/AccountChartStore.h"
#include "accounts/AccountCodes.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

using Code = std::optional<qint64>;
using AccountCodes::DeleteBlock;

std::string str(Code c) { return c ? std::to_string(*c) : std::string("full"); }

} // namespace

TEST(AccountCodes, SubTypeAndAccountCodesFollowTheHighestCodeOfTheParent)
{
    const struct {
        const char* what;
        Code got;
        Code want;
    } cases[] = {
        {"first sub-type under 100", AccountCodes::nextSubTypeCode(100, std::nullopt), 10001},
        {"after 10005", AccountCodes::nextSubTypeCode(100, 10005), 10006},
        {"after 10098", AccountCodes::nextSubTypeCode(100, 10098), 10099},
        {"highest ends in 99", AccountCodes::nextSubTypeCode(100, 10099), std::nullopt},
        {"first account under 10001", AccountCodes::nextAccountCode(10001, std::nullopt), 10001001},
        {"after 12001041", AccountCodes::nextAccountCode(12001, 12001041), 12001042},
        {"highest ends in 998", AccountCodes::nextAccountCode(12001, 12001998), 12001999},
        {"highest ends in 999", AccountCodes::nextAccountCode(12001, 12001999), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(str(c.got), str(c.want)) << c.what;
}

TEST(AccountCodes, OnlyTheHighestStoredCodeCountsNotTheGaps)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    for (qint64 code = 10002; code <= 10005; ++code) build::subType(db, code, QStringLiteral("Till %1").arg(code));
    Sql::run(db, QStringLiteral("DELETE FROM AccLevel2 WHERE Level2ID = 10003"));
    EXPECT_EQ(str(AccountCodes::nextSubType(db, AccTypeCash)), "10006");
    EXPECT_EQ(str(AccountCodes::nextSubType(db, AccTypeBanks)), "11001"); // none yet

    // 12001 and 12099 present: full, although the codes between are free.
    build::subType(db, 12099, QStringLiteral("Last"));
    EXPECT_EQ(str(AccountCodes::nextSubType(db, AccTypeCustomers)), "full");
    // A deleted highest code is handed out again.
    Sql::run(db, QStringLiteral("DELETE FROM AccLevel2 WHERE Level2ID = 12099"));
    EXPECT_EQ(str(AccountCodes::nextSubType(db, AccTypeCustomers)), "12002");

    EXPECT_EQ(str(AccountCodes::nextAccount(db, 10002)), "10002001");
    build::account(db, 10001999, QStringLiteral("Last Till"));
    EXPECT_EQ(str(AccountCodes::nextAccount(db, 10001)), "full");
}

TEST(AccountCodes, MainTypesAreNumberedWithinTheGroupOfTheirNature)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    // The chart as delivered: 100-140 (nature 10), 210 220 241 (20), 320
    // (30), 400 (40), 500 (50), 600 (60); nothing in 11, 21 or 61/62/65.
    const struct {
        int nature;
        const char* want;
    } delivered[] = {
        {10, "141"}, {11, "141"}, {20, "242"}, {21, "242"}, {30, "321"}, {40, "401"},
        {50, "501"}, {60, "601"}, {61, "610"}, {62, "620"}, {65, "650"},
        {70, "601"}, // outside the groups: after the highest main type of all
    };
    for (const auto& c : delivered) EXPECT_EQ(str(AccountCodes::nextMainType(db, c.nature)), c.want) << c.nature;

    // Groups that meet: a code another group holds is passed over.
    build::mainType(db, 610, QStringLiteral("Marketing"), 60);
    build::mainType(db, 611, QStringLiteral("Research"), 60);
    EXPECT_EQ(str(AccountCodes::nextMainType(db, 62)), "620");
    EXPECT_EQ(str(AccountCodes::nextMainType(db, 61)), "612");
    EXPECT_EQ(str(AccountCodes::nextMainType(db, 60)), "612");

    // A group whose highest code ends in 99 is full.
    build::mainType(db, 199, QStringLiteral("Other Assets"), 11);
    EXPECT_EQ(str(AccountCodes::nextMainType(db, 10)), "full");
    // So is a group whose next codes up to 99 are all held by another group.
    for (qint64 code = 321; code <= 399; ++code) build::mainType(db, code, QStringLiteral("Filler"), 40);
    EXPECT_EQ(str(AccountCodes::nextMainType(db, 30)), "full");
}

TEST(AccountCodes, DeleteRulesApplyInTheirOrder)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    build::mainType(db, 150, QStringLiteral("Deposits"), 10);
    build::mainType(db, 160, QStringLiteral("Loans"), 10);
    build::subType(db, 16001, QStringLiteral("Staff Loans"));
    build::subType(db, 16002, QStringLiteral("Empty"));
    build::account(db, 16001001, QStringLiteral("Loan A"));
    build::account(db, 16001002, QStringLiteral("Loan B"));
    build::account(db, 16001003, QStringLiteral("Loan C"));
    // Ledger lines of a cancelled document in another year still count.
    build::Document d;
    d.type = TranGeneralJournal;
    d.cancelled = true;
    d.fyid = 2;
    d.postings = {{16001002, Amount::fromUnits(1), std::nullopt}, {AccCashInHand, std::nullopt, Amount::fromUnits(1)}};
    build::document(db, d);
    // A document that names the account without posting to it (a gate
    // pass) holds it back too.
    build::Document s;
    s.type = TranInwardGatePass;
    s.partyCode = 16001003;
    build::document(db, s);

    const struct {
        const char* what;
        DeleteBlock got;
        DeleteBlock want;
    } cases[] = {
        {"fixed type without sub-types", AccountCodes::mainTypeDeleteBlock(db, AccTypeBanks), DeleteBlock::FixedType},
        {"fixed type with sub-types", AccountCodes::mainTypeDeleteBlock(db, AccTypeCash), DeleteBlock::FixedType},
        {"main type with sub-types", AccountCodes::mainTypeDeleteBlock(db, 160), DeleteBlock::HasSubTypes},
        {"empty main type", AccountCodes::mainTypeDeleteBlock(db, 150), DeleteBlock::None},
        {"sub-type with accounts", AccountCodes::subTypeDeleteBlock(db, 16001), DeleteBlock::HasAccounts},
        {"empty sub-type", AccountCodes::subTypeDeleteBlock(db, 16002), DeleteBlock::None},
        {"default account with lines", AccountCodes::accountDeleteBlock(db, AccCashInHand), DeleteBlock::DefaultAccount},
        {"account on ledger lines", AccountCodes::accountDeleteBlock(db, 16001002), DeleteBlock::LedgerLines},
        {"account named only on a document", AccountCodes::accountDeleteBlock(db, 16001003), DeleteBlock::NamedElsewhere},
        {"unused account", AccountCodes::accountDeleteBlock(db, 16001001), DeleteBlock::None},
    };
    for (const auto& c : cases) EXPECT_EQ(int(c.got), int(c.want)) << c.what;

    // The store tests the rules again inside its transaction.
    EXPECT_EQ(int(AccountChartStore::deleteSubType(db, 16001)), int(DeleteBlock::HasAccounts));
    EXPECT_EQ(int(AccountChartStore::deleteAccount(db, 16001001)), int(DeleteBlock::None));
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 16001001")).scalar().toInt(), 0);
    EXPECT_EQ(int(AccountChartStore::deleteAccount(db, 16001003)), int(DeleteBlock::NamedElsewhere));
    EXPECT_EQ(AccountCodes::accountUse(db, 16001003), QStringLiteral("Inward Gate Pass No. 1"));
}

TEST(AccountChartStore, PartyColumnsAreWrittenAsTheyStandWithNumbersDefaulted)
{
    const MasterRow typed{{QStringLiteral("Contact"), QStringLiteral("Ali")},
                          {QStringLiteral("CreditLimit"), QStringLiteral("1250.50")},
                          {QStringLiteral("EmpID"), QStringLiteral("3")},
                          {QStringLiteral("Region1ID"), QString()},
                          {QStringLiteral("Region2ID"), QStringLiteral("x")},
                          {QStringLiteral("SectorID"), QVariant()}};
    const MasterRow out = AccountChartStore::withPartyDefaults(typed);
    EXPECT_EQ(out.value(QStringLiteral("Contact")).toString(), QStringLiteral("Ali"));
    EXPECT_EQ(out.value(QStringLiteral("Address")).toString(), QString()); // missing: empty text
    EXPECT_EQ(out.value(QStringLiteral("CreditLimit")).toLongLong(), 12505000);
    EXPECT_EQ(out.value(QStringLiteral("EmpID")).toLongLong(), 3);
    EXPECT_EQ(out.value(QStringLiteral("Region1ID")).toLongLong(), 1);
    EXPECT_EQ(out.value(QStringLiteral("Region2ID")).toLongLong(), 1);
    EXPECT_EQ(out.value(QStringLiteral("SectorID")).toLongLong(), 1);

    const MasterRow stored{{QStringLiteral("CreditLimit"), qint64(7500000)}, {QStringLiteral("EmpID"), QVariant()}};
    EXPECT_EQ(AccountChartStore::withPartyDefaults(stored).value(QStringLiteral("CreditLimit")).toLongLong(), 7500000);
    EXPECT_EQ(AccountChartStore::withPartyDefaults(stored).value(QStringLiteral("EmpID")).toLongLong(), 0);
    for (const char* notANumber : {"abc", "", "1.2.3"}) {
        const MasterRow bad{{QStringLiteral("CreditLimit"), QString::fromLatin1(notANumber)}};
        EXPECT_EQ(AccountChartStore::withPartyDefaults(bad).value(QStringLiteral("CreditLimit")).toLongLong(), 0) << notANumber;
    }
}

TEST(AccountChartStore, ADefaultAccountIsNeverRewritten)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    AccountChartStore::AccountEntry e{QStringLiteral("Cash Box"), AccTypeCash, 10001, {}};
    EXPECT_FALSE(AccountChartStore::updateAccount(db, AccCashInHand, e));
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 10001001")).scalar().toString(), QStringLiteral("Cash in Hand"));
    EXPECT_EQ(str(AccountChartStore::addAccount(db, e)), "10001002");
}
