/*
 * Checks the code rules, save refusals, price boxes and find list of the inventory by calling
 * their functions directly, with no window opened. The tests that need stored rows make a
 * TempCompany of their own and hand its database to the functions, so they do not depend on rows
 * another test left. The others pass plain values and compare what comes back. Several cases guard
 * one rule: codes match without regard to case, while % and _ in them stand for themselves.
 */
#include "data/Sql.h"
#include "inventory/InventoryCodes.h"
#include "inventory/InventoryFindList.h"
#include "inventory/InventoryRefusals.h"
#include "inventory/ItemPrices.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

TEST(InventoryCodes, NextSubCategoryFollowsTheHighestCodeOfTheCategory)
{
    struct Case {
        const char* what;
        QString category;
        QStringList existing;
        QString next;
    };
    // The number is the two digits after the category code: 01 and 03 give 04, not the free 02.
    // After 99 two digits are used up, so the answer is empty. The prefix comes back as the caller
    // wrote it, so hw with a stored HW04 gives hw05.
    const Case cases[] = {
        {"first of the category", "105", {}, "10501"},
        {"highest plus one, gaps not filled", "105", {"10501", "10503"}, "10504"},
        {"unordered rows", "HW", {"HW07", "HW02"}, "HW08"},
        {"past nine", "HW", {"HW09"}, "HW10"},
        {"full after 99", "HW", {"HW01", "HW99"}, ""},
        {"letters in another case", "hw", {"HW04"}, "hw05"},
        {"codes not made by the window are passed over", "HW", {"HWAB", "HW1", "HW123", "HW05"}, "HW06"},
        {"only odd codes", "HW", {"HWxy"}, "HW01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InventoryCodes::nextSubCategory(c.category, c.existing), c.next) << c.what;
    }
}

TEST(InventoryCodes, LookUpsIgnoreCaseAndTakePatternCharactersLiterally)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    // Codes with % and _ tell a literal comparison from a pattern match, and the quote in the next
    // item would end an SQL string put together without binding.
    build::item(db, QStringLiteral("A_1"), QStringLiteral("Anchor"), QStringLiteral("H%"), QStringLiteral("H%01"));
    build::item(db, QStringLiteral("o'ring"), QStringLiteral("O-Ring"), QStringLiteral("H%"), QStringLiteral("H%01"));

    EXPECT_TRUE(InventoryCodes::itemExists(db, QStringLiteral("a_1")));
    // AB1 would be found if the stored A_1 served as a pattern, and A% if the text looked up did.
    EXPECT_FALSE(InventoryCodes::itemExists(db, QStringLiteral("AB1")));
    EXPECT_FALSE(InventoryCodes::itemExists(db, QStringLiteral("A%")));
    EXPECT_TRUE(InventoryCodes::itemExists(db, QStringLiteral("O'RING")));
    EXPECT_TRUE(InventoryCodes::categoryExists(db, QStringLiteral("h%")));
    EXPECT_FALSE(InventoryCodes::categoryExists(db, QStringLiteral("HX")));
    // This test does not add the category: a new company already has Service.
    EXPECT_TRUE(InventoryCodes::categoryExists(db, QStringLiteral("SERVICE")));
    EXPECT_TRUE(InventoryCodes::subCategoryExists(db, QStringLiteral("h%01")));
    EXPECT_FALSE(InventoryCodes::subCategoryExists(db, QStringLiteral("HX01")));
    EXPECT_EQ(InventoryCodes::itemCount(db, QStringLiteral("h%01")), 2);
    EXPECT_EQ(InventoryCodes::nextSubCategory(db, QStringLiteral("H%")), QStringLiteral("H%02"));

    // Stock lines of any year and any document count, cancelled ones too.
    EXPECT_FALSE(InventoryCodes::hasStockLines(db, QStringLiteral("A_1")));
    build::Document d;
    // The line is cancelled and spells the code in small letters, yet it must still count as a
    // stock line of A_1.
    d.cancelled = true;
    d.invLedger = true;
    d.stock = {{QStringLiteral("a_1"), Amount::fromUnits(1), std::nullopt, Amount()}};
    build::document(db, d);
    EXPECT_TRUE(InventoryCodes::hasStockLines(db, QStringLiteral("A_1")));
    EXPECT_FALSE(InventoryCodes::hasStockLines(db, QStringLiteral("AX1")));
}

TEST(InventoryRefusals, ANewCategoryMayNotTakeTheServicesCodeInAnyCase)
{
    TempCompany company;
    // A new row is described by true in the second flag and no code; the edited row further down
    // has false there and its present code.
    const InventoryRefusals::FrameState adding{true, true, QString()};
    const auto refusal = InventoryRefusals::categorySave(company.db(), adding, QStringLiteral("sERVICE"), QStringLiteral("Servicing"));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, QStringLiteral("A category is already present with the same code. Give a different code."));
    EXPECT_FALSE(InventoryRefusals::categorySave(company.db(), adding, QStringLiteral("SRV"), QStringLiteral("Servicing")));
    // Editing a row keeps its own code without refusal.
    const InventoryRefusals::FrameState editing{true, false, QStringLiteral("Service")};
    EXPECT_FALSE(InventoryRefusals::categorySave(company.db(), editing, QStringLiteral("SERVICE"), QStringLiteral("Services")));
}

TEST(ItemPrices, BoxesShowTwoDecimalsAndReadOnlyNumbers)
{
    EXPECT_EQ(ItemPrices::shown(Amount()), QStringLiteral("0.00"));
    // Raw amounts count ten-thousandths: 125000 / 10000 is 12.50. Two decimals are the least
    // shown, and further digits stay when they are not zero, as in 0.3333.
    EXPECT_EQ(ItemPrices::shown(Amount::fromRaw(125000)), QStringLiteral("12.50"));
    EXPECT_EQ(ItemPrices::shown(Amount::fromRaw(3333)), QStringLiteral("0.3333"));
    EXPECT_EQ(ItemPrices::shown(QVariant(qlonglong(1050000))), QStringLiteral("105.00"));

    EXPECT_EQ(ItemPrices::read(QStringLiteral("12.5")), Amount::fromRaw(125000));
    EXPECT_EQ(ItemPrices::read(QStringLiteral("1,250.00")), Amount::fromUnits(1250));
    // A text that is not a number as a whole gives no value, rather than zero or the 12 at the
    // start of 12a.
    for (const char* bad : {"", "  ", ".", "12a", "1.2.3"}) EXPECT_FALSE(ItemPrices::read(QString::fromLatin1(bad))) << bad;
}

TEST(ItemPrices, IncludedVatIsTakenOutOnceAndRoundedToCents)
{
    // The price holds 5% VAT: 105 / 1.05 = 100. For 10 the result 9.5238 becomes 9.52, although an
    // Amount could hold four decimals.
    EXPECT_EQ(ItemPrices::withoutIncludedVat(Amount::fromUnits(105)), Amount::fromUnits(100));
    EXPECT_EQ(ItemPrices::withoutIncludedVat(Amount::fromUnits(10)), Amount::fromCents(952)); // 9.5238...
    EXPECT_EQ(ItemPrices::withoutIncludedVat(Amount()), Amount());
}

TEST(InventoryFindList, MatchesAnyNamedFieldWithoutRegardToCase)
{
    InventoryFindList::Row r;
    r.ItemCode = QStringLiteral("B-10");
    r.ItemName = QStringLiteral("Bolt 10mm");
    r.CatName = QStringLiteral("Hardware");
    r.SubCatName = QStringLiteral("Fasteners");
    r.BrandName = QStringLiteral("Acme 5%");
    r.Rack = QStringLiteral("R7");
    // A part of a field is enough: ASTEN lies inside Fasteners. The empty text matches too, so an
    // empty search hides no row.
    for (const char* hit : {"", "b-1", "BOLT", "hardw", "ASTEN", "acme", "5%"}) EXPECT_TRUE(InventoryFindList::matches(r, QString::fromLatin1(hit))) << hit;
    // The rack and the pattern characters of a typed text mean nothing more.
    for (const char* miss : {"R7", "B_10", "Bolt%", "Nut"}) EXPECT_FALSE(InventoryFindList::matches(r, QString::fromLatin1(miss))) << miss;
}
