/*
 * Checks the rules for customers, suppliers and banks without opening a window: how a bank account
 * gets its name, which keys the credit limit box lets through, what counts as a number and how a
 * stored amount is shown. The last test takes one row through PartyStore::entry for each kind and
 * then through AccountChartStore::withPartyDefaults, and reads the link columns from that result.
 */
#include "accounts/PartyRules.h"
#include "accounts/PartyStore.h"
#include "data/Amount.h"

#include <gtest/gtest.h>

TEST(PartyRules, BankAccountNameIsTheBankNameWithTheAccountNumberWhenThereIsOne)
{
    EXPECT_EQ(PartyRules::bankAccountName(QStringLiteral("North Bank"), QStringLiteral("1234")), QStringLiteral("North Bank (Acc No. 1234)"));
    EXPECT_EQ(PartyRules::bankAccountName(QStringLiteral("North Bank"), QString()), QStringLiteral("North Bank"));
    // The blank before the bracket belongs to the number part, so without a bank name the result
    // starts with it.
    EXPECT_EQ(PartyRules::bankAccountName(QString(), QStringLiteral("1234")), QStringLiteral(" (Acc No. 1234)"));
    EXPECT_EQ(PartyRules::bankAccountName(QString(), QString()), QString());
}

TEST(PartyRules, CreditLimitKeysAreDigitsOnePointAndBackspaceWithinFourteenCharacters)
{
    const struct {
        const char* box;
        const char* key;
        bool passes;
    } cases[] = {
        {"", "7", true},
        {"12", ".", true},
        {"12.5", ".", false},      // a second point
        {"12", "-", false},        // no sign
        {"12", "a", false},
        {"12", " ", false},
        {"12", "\x16", false},     // Ctrl+V types a control character
        {"12.5", "\b", true},      // Backspace
        {"12", "", true},          // keys that type nothing (arrows, Delete)
        {"12345678901234", "5", true}, // the box's own limit stops the fifteenth
        {"123456789012345", "5", false},
        {"123456789012345", "\b", true},
    };
    for (const auto& c : cases) {
        // The box text is what stands there before the key. With 14 characters a digit still
        // passes the rule, with 15 it no longer does, while Backspace passes at any of these
        // lengths.
        EXPECT_EQ(PartyRules::creditLimitKeyPasses(QString::fromLatin1(c.box), QString::fromLatin1(c.key)), c.passes)
            << "box '" << c.box << "' key '" << c.key << "'";
    }
}

TEST(PartyRules, CreditLimitIsANumberAndIsShownFromTheStoredAmount)
{
    for (const char* yes : {"0", "1250.50", "1,250", "-5", " 7 "}) EXPECT_TRUE(PartyRules::isNumber(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", "  ", "12a", "1.2.3", "-"}) EXPECT_FALSE(PartyRules::isNumber(QString::fromLatin1(no))) << no;

    // The stored amount counts ten-thousandths: 12505000 / 10000 = 1250.5, shown without a closing
    // zero. A null gives an empty text, and a text that is no number comes back unchanged.
    EXPECT_EQ(PartyRules::creditLimitText(QVariant::fromValue<qlonglong>(12505000)), QStringLiteral("1250.5"));
    EXPECT_EQ(PartyRules::creditLimitText(QVariant::fromValue<qlonglong>(0)), QStringLiteral("0"));
    EXPECT_EQ(PartyRules::creditLimitText(QVariant()), QString());
    EXPECT_EQ(PartyRules::creditLimitText(QStringLiteral("lots")), QStringLiteral("lots"));
}

TEST(PartyStore, SuppliersAndBanksAreWrittenWithoutLinksWhateverTheRowHeld)
{
    const MasterRow row{{QStringLiteral("AccName"), QStringLiteral("Harbour Traders")}, {QStringLiteral("EmpID"), 4},
                        {QStringLiteral("SectorID"), 5},   {QStringLiteral("Region1ID"), 6},
                        {QStringLiteral("Region2ID"), 7},  {QStringLiteral("Contact"), QStringLiteral("Ali")}};
    const struct {
        const PartyKind* kind;
        qint64 type;
        QList<qint64> links; // EmpID, SectorID, Region1ID, Region2ID
    } cases[] = {
        {&PartyKind::customers(), 120, {4, 5, 6, 7}},
        {&PartyKind::suppliers(), 210, {0, 1, 1, 1}},
        {&PartyKind::banks(), 110, {0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // The sub-type is the type times 100 plus 1, so type 120 gives 12001.
        const auto e = PartyStore::entry(*c.kind, row, c.type * 100 + 1);
        const MasterRow party = AccountChartStore::withPartyDefaults(e.party);
        EXPECT_EQ(e.name, QStringLiteral("Harbour Traders"));
        EXPECT_EQ(e.typeId, c.type);
        EXPECT_EQ(e.level2Id, c.type * 100 + 1);
        EXPECT_EQ(party.value(QStringLiteral("Contact")).toString(), QStringLiteral("Ali"));
        // The row holds 4, 5, 6 and 7 in these columns for each kind. Only customers keep them;
        // suppliers and banks must come out with 0, 1, 1, 1.
        const QList<qint64> links{party.value(QStringLiteral("EmpID")).toLongLong(), party.value(QStringLiteral("SectorID")).toLongLong(),
                                  party.value(QStringLiteral("Region1ID")).toLongLong(), party.value(QStringLiteral("Region2ID")).toLongLong()};
        EXPECT_EQ(links, c.links) << c.type;
    }
}
