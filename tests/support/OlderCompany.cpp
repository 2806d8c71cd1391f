#include "support/OlderCompany.h"

#include "data/Schema.h"
#include "data/Sql.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

namespace {

QStringList dropTriggers(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names) out << QStringLiteral("DROP TRIGGER %1").arg(QString::fromLatin1(n));
    return out;
}

// What each step of the schema added, as the statements that take it away
// again, by the version the step reaches (see Schema::createOrUpgrade).
const QMap<int, QStringList>& takeBackSteps()
{
    static const QMap<int, QStringList> steps = {
        // The per-year running totals.
        {2, dropTriggers({"SubTransactionsTotalsInsert", "SubTransactionsTotalsDelete", "SubTransactionsTotalsUpdate",
                          "StockFlowTotalsInsert", "StockFlowTotalsDelete", "StockFlowTotalsUpdate", "TransactionsTotalsDelete",
                          "TransactionsTotalsUpdate"})
                + QStringList{QStringLiteral("DROP TABLE AccountYearTotals"), QStringLiteral("DROP TABLE ItemYearStock")}},
        // The per-day running totals.
        {3, dropTriggers({"SubTransactionsDayInsert", "SubTransactionsDayDelete", "SubTransactionsDayUpdate", "StockFlowDayInsert",
                          "StockFlowDayDelete", "StockFlowDayUpdate", "TransactionsDayUpdate"})
                + QStringList{QStringLiteral("DROP TABLE AccountDayTotals"), QStringLiteral("DROP TABLE ItemDayStock")}},
        // The covering index of account ledgers, back to the narrow one.
        {4, {QStringLiteral("DROP INDEX SubTransactionsAccountLines"),
             QStringLiteral("CREATE INDEX SubTransactionsAccCode ON SubTransactions (AccCode, TranNo)")}},
        // The covering index of an item's quantities, back to the narrow one.
        {5, {QStringLiteral("DROP INDEX StockFlowItemLines"), QStringLiteral("CREATE INDEX StockFlowItem ON StockFlow (ItemCode, TranNo)")}},
        // The running totals' guards.
        {6, dropTriggers({"AccountYearTotalsWholeInsert", "AccountYearTotalsWholeUpdate", "AccountDayTotalsWholeInsert",
                          "AccountDayTotalsWholeUpdate", "ItemYearStockWholeInsert", "ItemYearStockWholeUpdate",
                          "ItemDayStockWholeInsert", "ItemDayStockWholeUpdate"})},
        // Suppliers' invoice numbers kept trimmed.
        {7, dropTriggers({"AgingCrVendorInvNoTrimmedInsert", "AgingCrVendorInvNoTrimmedUpdate"})},
        // Documents' versions.
        {8, dropTriggers({"TransactionsVersion"}) << QStringLiteral("ALTER TABLE Transactions DROP COLUMN Version")},
        {9, {QStringLiteral("ALTER TABLE Transactions DROP COLUMN OuterChanges")}},
        // The covering index of an item's lines with their values, back to
        // the one without them.
        {10, {QStringLiteral("DROP INDEX StockFlowItemValues"),
              QStringLiteral("CREATE INDEX StockFlowItemLines ON StockFlow (ItemCode, TranNo, StockIn, StockOut, LocationID)")}},
        // Items' and accounts' own keys.
        {11, dropTriggers({"StockLevel3ItemKey"}) << QStringLiteral("DROP INDEX StockLevel3Key") << QStringLiteral("DROP TABLE ItemKeys")
                                                  << QStringLiteral("ALTER TABLE StockLevel3 DROP COLUMN ItemKey")},
        {12, dropTriggers({"AccLevel3AccKey"}) << QStringLiteral("DROP INDEX AccLevel3Key") << QStringLiteral("DROP TABLE AccKeys")
                                               << QStringLiteral("ALTER TABLE AccLevel3 DROP COLUMN AccKey")},
        // The identity of the document a reference, a mark or an open item
        // names.
        {13, QStringList{QStringLiteral("DROP INDEX AgingDrNamed"), QStringLiteral("DROP INDEX AgingCrNamed"),
                               QStringLiteral("DROP INDEX TransactionsNamed"), QStringLiteral("DROP INDEX TransactionsText9TranNo"),
                               QStringLiteral("DROP INDEX TransactionsText10TranNo"), QStringLiteral("DROP INDEX TransactionsText11TranNo"),
                               QStringLiteral("ALTER TABLE AgingDr DROP COLUMN RefTranNo"),
                               QStringLiteral("ALTER TABLE AgingCr DROP COLUMN RefTranNo"),
                               QStringLiteral("ALTER TABLE Transactions DROP COLUMN RefTranNo"),
                               QStringLiteral("ALTER TABLE Transactions DROP COLUMN Text9TranNo"),
                               QStringLiteral("ALTER TABLE Transactions DROP COLUMN Text10TranNo"),
                               QStringLiteral("ALTER TABLE Transactions DROP COLUMN Text11TranNo")}},
        // The open item a settlement or a return names.
        {14, {QStringLiteral("DROP INDEX AgingDrSettles"), QStringLiteral("DROP INDEX AgingCrSettles"),
              QStringLiteral("DROP INDEX TransactionsItem"), QStringLiteral("ALTER TABLE AgingDr DROP COLUMN RefSerial"),
              QStringLiteral("ALTER TABLE AgingCr DROP COLUMN RefSerial"),
              QStringLiteral("ALTER TABLE Transactions DROP COLUMN RefSerial")}},
        // The open items of production runs' outsourcing charges.
        {15, {QStringLiteral("DELETE FROM AgingCr WHERE TranType = 42")}},
    };
    return steps;
}

} // namespace

OlderCompany::OlderCompany(int version) { takeBack(m_company.db(), version); }

void OlderCompany::moveForward() { moveForward(m_company.db()); }

void OlderCompany::takeBack(const QSqlDatabase& db, int version)
{
    ASSERT_GE(version, 1);
    ASSERT_LT(version, Schema::CurrentVersion) << "a file of the current version is no older file";
    for (int step = Schema::CurrentVersion; step > version; --step) {
        ASSERT_TRUE(takeBackSteps().contains(step)) << "no statements take back step " << step << " of the schema";
        for (const QString& statement : takeBackSteps().value(step)) Sql::run(db, statement);
    }
    Sql::run(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
}

void OlderCompany::moveForward(const QSqlDatabase& db)
{
    Schema::createOrUpgrade(db);
    EXPECT_EQ(Schema::version(db), Schema::CurrentVersion);
}
