#include "data/Codes.h"
#include "data/DbError.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

TEST(Numbering, StartsAtOneAndFollowsTheHighestNumberOfTheYear)
{
    TempCompany c;
    const auto db = c.db();
    EXPECT_EQ(DocumentRules::nextDocNo(db, TranSaleInvoice, 1), 1);
    build::document(db, {.type = TranSaleInvoice, .docNo = 4});
    build::document(db, {.type = TranSaleInvoice, .docNo = 9, .cancelled = true}); // cancelled ones count
    build::document(db, {.type = TranPurchaseBill, .docNo = 50});
    build::document(db, {.type = TranSaleInvoice, .docNo = 70, .fyid = 2});
    EXPECT_EQ(DocumentRules::nextDocNo(db, TranSaleInvoice, 1), 10);
    EXPECT_EQ(DocumentRules::nextDocNo(db, TranSaleInvoice, 2), 71);
    EXPECT_EQ(DocumentRules::nextDocNo(db, TranSaleInvoice, 3), 1); // a new year starts at 1

    // Bills of materials continue across years.
    build::document(db, {.type = TranBillOfMaterial, .docNo = 3, .fyid = 1, .cancelled = true});
    EXPECT_EQ(DocumentRules::nextDocNo(db, TranBillOfMaterial, 2), 4);

    EXPECT_TRUE(DocumentRules::docNoTaken(db, TranSaleInvoice, 1, 4));
    EXPECT_FALSE(DocumentRules::docNoTaken(db, TranSaleInvoice, 2, 4));
    EXPECT_TRUE(DocumentRules::docNoTaken(db, TranBillOfMaterial, 5, 3));
}

TEST(Numbering, DocumentKeepsItsOwnNumberWhenResaved)
{
    TempCompany c;
    const qint64 tranNo = build::document(c.db(), {.type = TranSaleInvoice, .docNo = 4});
    EXPECT_FALSE(DocumentRules::docNoTaken(c.db(), TranSaleInvoice, 1, 4, tranNo));
}

// Two programs start a new invoice at the same time, both shown number 1.
// The first save stores it; the second finds the number taken inside its
// own write transaction and stores nothing.
TEST(Numbering, SecondOfTwoProgramsSavingOneNumberIsRefused)
{
    TempCompany c;
    QSqlDatabase first = c.db();
    QSqlDatabase second = c.openSecondConnection();
    const qint64 shownToBoth = DocumentRules::nextDocNo(first, TranSaleInvoice, 1);
    ASSERT_EQ(DocumentRules::nextDocNo(second, TranSaleInvoice, 1), shownToBoth);

    const auto save = [](const QSqlDatabase& db, qint64 number, const char* party) {
        WriteTransaction tx(db);
        if (DocumentRules::docNoTaken(db, TranSaleInvoice, 1, number)) return false;
        Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, Text1) VALUES (:n, 32, 1, :p)"));
        h.bind(QStringLiteral(":n"), number).bind(QStringLiteral(":p"), party).exec();
        Sql l(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (:t, 12001001, 10)"));
        l.bind(QStringLiteral(":t"), h.lastInsertId()).exec();
        tx.commit();
        return true;
    };
    EXPECT_TRUE(save(first, shownToBoth, "first"));
    EXPECT_FALSE(save(second, shownToBoth, "second"));

    EXPECT_EQ(Sql(first, QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 32")).scalar().toInt(), 1);
    EXPECT_EQ(Sql(first, QStringLiteral("SELECT Text1 FROM Transactions WHERE TranType = 32")).scalar().toString(),
              QStringLiteral("first"));
    EXPECT_EQ(Sql(first, QStringLiteral("SELECT COUNT(*) FROM SubTransactions s JOIN Transactions t "
                                        "ON t.TranNo = s.TranNo WHERE t.TranType = 32")).scalar().toInt(), 1);
}

// Even a save that skipped the check cannot store the second number: the
// unique index refuses it and the guard rolls back everything written before.
TEST(Numbering, UniqueIndexBacksTheCheckAndNothingOfTheRefusedSaveRemains)
{
    TempCompany c;
    QSqlDatabase second = c.openSecondConnection();
    build::document(c.db(), {.type = TranSaleInvoice, .docNo = 1});
    try {
        WriteTransaction tx(second);
        Sql::run(second, QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (77, 'written first')"));
        Sql::run(second, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID) VALUES (1, 32, 1)"));
        tx.commit();
        ADD_FAILURE() << "the duplicate was stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Constraint);
    }
    EXPECT_EQ(Sql(c.db(), QStringLiteral("SELECT COUNT(*) FROM StockLocation WHERE LocationID = 77")).scalar().toInt(), 0);
}

TEST(WriteTransaction, NestedGuardRollsBackOnlyItsOwnPart)
{
    TempCompany c;
    const auto db = c.db();
    {
        WriteTransaction outer(db);
        Sql::run(db, QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (10, 'kept')"));
        {
            WriteTransaction inner(db);
            Sql::run(db, QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (11, 'dropped')"));
        }
        outer.commit();
    }
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM StockLocation WHERE LocationID IN (10, 11)")).scalar().toInt(), 1);
    EXPECT_FALSE(WriteTransaction::active(db));
}

TEST(WriteTransaction, AWriterWaitingTooLongIsToldTheDatabaseIsBusy)
{
    TempCompany c;
    QSqlDatabase second = c.openSecondConnection();
    Sql::run(second, QStringLiteral("PRAGMA busy_timeout = 50"));
    WriteTransaction holding(c.db());
    try {
        WriteTransaction blocked(second);
        ADD_FAILURE() << "the lock was taken twice";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Busy);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Nothing was saved")));
    }
}

// An invoice of 1000 with receipts of 300 and 200, one of them cancelled,
// and a receipt of 100 of the same number for another customer.
TEST(ReadingRules, OpenBalanceLeavesOutCancelledSettlements)
{
    for (const bool cancelFirst : {true, false}) {
        TempCompany c;
        const auto db = c.db();
        const QDate date(build::yearStart(db).addDays(10));
        const qint64 inv = build::document(db, {.type = TranSaleInvoice, .docNo = 1, .date = date});
        const qint64 r1 = build::document(db, {.type = TranCashReceipt, .docNo = 1, .date = date, .cancelled = cancelFirst});
        const qint64 r2 = build::document(db, {.type = TranCashReceipt, .docNo = 2, .date = date, .cancelled = !cancelFirst});
        const qint64 r3 = build::document(db, {.type = TranCashReceipt, .docNo = 3, .date = date});
        build::openItemRow(db, {.tranNo = inv, .docNo = 1, .date = date, .party = 12001002, .type = TranSaleInvoice, .trAmount = A("1000")});
        build::openItemRow(db, {.tranNo = r1, .docNo = 1, .date = date, .party = 12001002, .type = TranCashReceipt, .totPayment = A("300")});
        build::openItemRow(db, {.tranNo = r2, .docNo = 1, .date = date, .party = 12001002, .type = TranCashReceipt, .totPayment = A("200")});
        build::openItemRow(db, {.tranNo = r3, .docNo = 1, .date = date, .party = 12001003, .type = TranCashReceipt, .totPayment = A("100")});
        EXPECT_EQ(DocumentRules::openBalance(db, false, inv), cancelFirst ? A("800") : A("700"));
    }
}

TEST(ReadingRules, StockCountsOnlyDocumentsThatMoveStockAndNeverServices)
{
    TempCompany c;
    const auto db = c.db();
    build::item(db, QStringLiteral("ITEM1"), QStringLiteral("Widget"));
    build::item(db, QStringLiteral("SRV1"), QStringLiteral("Fitting"), QStringLiteral("Service"), QStringLiteral("Service01"));
    const QDate d = build::yearStart(db).addDays(5);
    build::document(db, {.type = TranPurchaseBill, .date = d, .stock = {{"ITEM1", A("10"), {}, A("100")}, {"SRV1", A("5"), {}, A("5")}}});
    build::document(db, {.type = TranSaleInvoice, .date = d.addDays(1), .stock = {{"item1", {}, A("3"), A("45")}}});
    build::document(db, {.type = TranSaleInvoice, .date = d, .cancelled = true, .stock = {{"ITEM1", {}, A("4"), A("1")}}});
    build::document(db, {.type = TranDeliveryChallan, .date = d, .invLedger = true, .stock = {{"ITEM1", {}, A("2"), A("1")}}});
    build::document(db, {.type = TranPurchaseBill, .date = d, .fyid = 2, .stock = {{"ITEM1", A("50"), {}, A("1")}}});
    EXPECT_EQ(DocumentRules::itemBalance(db, QStringLiteral("ITEM1"), 1), A("7"));
    EXPECT_EQ(DocumentRules::itemBalance(db, QStringLiteral("ITEM1"), 1, 0, d), A("10"));
    EXPECT_EQ(DocumentRules::itemBalance(db, QStringLiteral("ITEM1"), 1, 2), Amount());
    EXPECT_EQ(DocumentRules::itemBalance(db, QStringLiteral("SRV1"), 1), Amount());

    // The line grid's stock panel counts the lines alone: services, and
    // codes no longer in the catalogue, in any letter case.
    build::document(db, {.type = TranPurchaseBill, .date = d, .stock = {{"GONE1", A("4"), {}, A("4")}}});
    EXPECT_EQ(DocumentRules::lineStockBalance(db, QStringLiteral("item1"), 1), A("7"));
    EXPECT_EQ(DocumentRules::lineStockBalance(db, QStringLiteral("SRV1"), 1), A("5"));
    EXPECT_EQ(DocumentRules::lineStockBalance(db, QStringLiteral("gone1"), 1), A("4"));
    EXPECT_EQ(DocumentRules::lineStockBalance(db, QStringLiteral("NONE"), 1), Amount());
}

} // namespace
