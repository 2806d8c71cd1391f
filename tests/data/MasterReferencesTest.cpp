#include "accounts/AccountChartStore.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "inventory/InventoryStore.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using MasterReferences::Master;

namespace {

// Two keys of each kind of master: the one a row names, and the one a code
// change moves it to. Items are named in another case than their code.
struct Keys {
    QVariant first;
    QVariant second;
    QVariant named; // as the row writes the first key
};

Keys keysOf(Master m)
{
    switch (m) {
    case Master::Account: return {qint64(40001201), qint64(40001202), qint64(40001201)};
    case Master::Item: return {QStringLiteral("K-1"), QStringLiteral("K-2"), QStringLiteral("k-1")};
    case Master::Location: return {qint64(21), qint64(22), qint64(21)};
    case Master::Job: return {qint64(31), qint64(32), qint64(31)};
    case Master::Employee: return {qint64(41), qint64(42), qint64(41)};
    case Master::AccountType: return {qint64(150), qint64(160), qint64(150)};
    case Master::SubType: return {qint64(15001), qint64(15002), qint64(15001)};
    case Master::Region: return {qint64(51), qint64(52), qint64(51)};
    case Master::SubRegion: return {qint64(61), qint64(62), qint64(61)};
    case Master::Sector: return {qint64(71), qint64(72), qint64(71)};
    case Master::Category: return {QStringLiteral("C-1"), QStringLiteral("C-2"), QStringLiteral("c-1")};
    case Master::SubCategory: return {QStringLiteral("S-1"), QStringLiteral("S-2"), QStringLiteral("s-1")};
    case Master::Brand: return {qint64(81), qint64(82), qint64(81)};
    }
    return {};
}

void makeMaster(const QSqlDatabase& db, Master m, const QVariant& key)
{
    if (m == Master::Account) return build::account(db, key.toLongLong(), QStringLiteral("Kept Account"));
    if (m == Master::Item) return build::item(db, key.toString(), QStringLiteral("Kept Item"));
    // The other masters' columns have defaults.
    const MasterReferences::MasterTable t = MasterReferences::tableOf(m);
    Sql q(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (:k)").arg(t.table, t.key));
    q.bind(QStringLiteral(":k"), key).exec();
}

void dropMaster(const QSqlDatabase& db, Master m, const QVariant& key)
{
    const MasterReferences::MasterTable t = MasterReferences::tableOf(m);
    Sql q(db, QStringLiteral("DELETE FROM %1 WHERE %2 = :k").arg(t.table, t.key));
    q.bind(QStringLiteral(":k"), key).exec();
}

// A row of the reference's table naming the key; returns the key of the row
// (TranNo for a document's rows) and how a refusal names it.
struct Row {
    QString keyColumn;
    qint64 key = 0;
    QString name;
};

// The column and value a reference's condition asks of the row
// ("r.TranType = 42", "r.CatID = 'Service'"); none for other conditions,
// which the rows below meet as they are made.
std::optional<std::pair<QString, QString>> conditionValue(const MasterReferences::Reference& r)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^r\\.(\\w+) = '?([^']*)'?$")).match(r.condition);
    if (!m.hasMatch()) return std::nullopt;
    return std::make_pair(m.captured(1), m.captured(2));
}

Row makeRow(const QSqlDatabase& db, const MasterReferences::Reference& r, const QVariant& named)
{
    const auto condition = conditionValue(r);
    const bool typed = condition && condition->first == QLatin1String("TranType");
    const int tranType = typed ? condition->second.toInt() : int(TranSaleInvoice);
    const auto set = [&](const QString& where) {
        if (condition && !typed) {
            Sql c(db, QStringLiteral("UPDATE %1 SET %2 = :v WHERE %3").arg(r.table, condition->first, where));
            c.bind(QStringLiteral(":v"), condition->second).exec();
        }
        Sql q(db, QStringLiteral("UPDATE %1 SET %2 = :v WHERE %3").arg(r.table, r.column, where));
        q.bind(QStringLiteral(":v"), named).exec();
    };
    // Rows of masters' own tables, named as a refusal names them.
    struct Own {
        const char* table;
        const char* insert;
        const char* where;
        const char* keyColumn;
        qint64 key;
        const char* name;
    };
    const Own owns[] = {
        {"Jobs", "INSERT INTO Jobs (JobID, JobNo) VALUES (900, 77)", "JobID = 900", "JobID", 900, "job 77"},
        {"AccLevel2", "INSERT INTO AccLevel2 (Level2ID, L2AccName) VALUES (90001, 'Naming Row')", "Level2ID = 90001", "Level2ID", 90001,
         "the account type Naming Row"},
        {"Regions2", "INSERT INTO Regions2 (Region2ID, Region2Name) VALUES (900, 'Naming Row')", "Region2ID = 900", "Region2ID", 900,
         "the sub-region Naming Row"},
        {"StockLevel2", "INSERT INTO StockLevel2 (SubCatID, SubCatName) VALUES ('N-1', 'Naming Row')", "SubCatID = 'N-1'", "rowid", 0,
         "the sub category Naming Row"},
    };
    for (const Own& o : owns) {
        if (r.table != QLatin1String(o.table)) continue;
        Sql(db, QString::fromLatin1(o.insert)).exec();
        set(QString::fromLatin1(o.where));
        const qint64 key = o.key ? o.key
                                 : Sql(db, QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(r.table, QString::fromLatin1(o.where)))
                                       .scalar()
                                       .toLongLong();
        return {QString::fromLatin1(o.keyColumn), key, QString::fromLatin1(o.name)};
    }
    if (r.table == QLatin1String("AccLevel3")) {
        build::account(db, 40001299, QStringLiteral("Naming Row"));
        set(QStringLiteral("AccCode = 40001299"));
        return {QStringLiteral("AccCode"), 40001299, QStringLiteral("the account Naming Row")};
    }
    if (r.table == QLatin1String("StockLevel3")) {
        build::item(db, QStringLiteral("N-1"), QStringLiteral("Naming Row"));
        set(QStringLiteral("ItemCode = 'N-1'"));
        const qint64 rowid = Sql(db, QStringLiteral("SELECT rowid FROM StockLevel3 WHERE ItemCode = 'N-1'")).scalar().toLongLong();
        return {QStringLiteral("rowid"), rowid, QStringLiteral("the item Naming Row")};
    }
    if (r.table == QLatin1String("businessinfo")) {
        const qint64 rowid = Sql(db, QStringLiteral("SELECT rowid FROM businessinfo")).scalar().toLongLong();
        set(QStringLiteral("rowid = %1").arg(rowid));
        return {QStringLiteral("rowid"), rowid, QStringLiteral("the company's settings")};
    }
    Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID) VALUES (7, :t, 1)"));
    h.bind(QStringLiteral(":t"), tranType).exec();
    const qint64 tranNo = h.lastInsertId();
    if (r.table == QLatin1String("Transactions")) {
        set(QStringLiteral("TranNo = %1").arg(tranNo));
    } else {
        Sql q(db, QStringLiteral("INSERT INTO %1 (TranNo, %2) VALUES (:t, :v)").arg(r.table, r.column));
        q.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":v"), named).exec();
    }
    return {QStringLiteral("TranNo"), tranNo, tranTypeName(tranType) + QStringLiteral(" No. 7")};
}

std::optional<MasterReferences::Missing> missing(const QSqlDatabase& db, const MasterReferences::Reference& r, const Row& row)
{
    if (row.keyColumn == QLatin1String("TranNo")) return MasterReferences::missingInDocument(db, row.key);
    return MasterReferences::missingInRow(db, r.table, row.keyColumn, row.key);
}

QVariant named(const QSqlDatabase& db, const MasterReferences::Reference& r, const Row& row)
{
    return Sql(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(r.column, r.table, row.keyColumn).arg(row.key)).scalar();
}

} // namespace

// Every kind of row that can name every kind of master (the parents that
// masters are filed under among them): while the row names it, the master
// is in use (a delete is refused naming the row); a code change moves the
// row, and a document whose row moved counts as changed (its version is
// raised, so a window that read it before is refused); once the master is
// gone, the row is found naming a master that is not on record (a save of
// it is refused).
TEST(MasterReferences, EveryRowThatNamesAMasterKeepsItAndFollowsItsCode)
{
    for (const MasterReferences::Reference& r : MasterReferences::all()) {
        SCOPED_TRACE((r.table + u'.' + r.column).toStdString());
        TempCompany c;
        const QSqlDatabase db = c.db();
        const Keys k = keysOf(r.master);
        makeMaster(db, r.master, k.first);
        const Row row = makeRow(db, r, k.named);

        EXPECT_EQ(MasterReferences::firstUse(db, r.master, k.first), row.name);
        EXPECT_EQ(missing(db, r, row), std::nullopt);

        makeMaster(db, r.master, k.second);
        const QString versionOf = QStringLiteral("SELECT Version FROM Transactions WHERE TranNo = %1").arg(row.key);
        const qint64 version = Sql(db, versionOf).scalar().toLongLong();
        MasterReferences::moveKey(db, r.master, k.first, k.second);
        EXPECT_EQ(named(db, r, row).toString(), k.second.toString());
        if (row.keyColumn == QLatin1String("TranNo")) EXPECT_GT(Sql(db, versionOf).scalar().toLongLong(), version);
        EXPECT_EQ(MasterReferences::firstUse(db, r.master, k.first), std::nullopt);
        EXPECT_EQ(MasterReferences::firstUse(db, r.master, k.second), row.name);

        dropMaster(db, r.master, k.second);
        const auto gone = missing(db, r, row);
        ASSERT_TRUE(gone.has_value());
        EXPECT_EQ(gone->master, r.master);
        EXPECT_EQ(gone->key, k.second.toString());
    }
}

// Rows that name nothing (0, an empty code) and rows of other kinds than a
// reference's condition names are not taken for uses.
TEST(MasterReferences, ZeroEmptyAndOtherKindsNameNothing)
{
    TempCompany c;
    const QSqlDatabase db = c.db();
    build::item(db, QStringLiteral("K-1"), QStringLiteral("Kept Item"));
    // A sale invoice keeps the party's name in Text1: no item.
    Sql(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, Text1, Text3, PartyCode, EmpID, LocationFrom) "
                           "VALUES (1, 32, 1, 'K-1', '12345678', 0, 0, 0)")).exec();
    const qint64 tranNo = Sql(db, QStringLiteral("SELECT MAX(TranNo) FROM Transactions")).scalar().toLongLong();
    Sql(db, QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, LocationID, JobID) VALUES (%1, '', 0, 0)").arg(tranNo)).exec();
    EXPECT_EQ(MasterReferences::firstUse(db, Master::Item, QStringLiteral("K-1")), std::nullopt);
    EXPECT_EQ(MasterReferences::missingInDocument(db, tranNo), std::nullopt);
}

// A master saved under a parent another login deleted meanwhile is refused
// (inside its write transaction), naming the parent as the master's window
// calls it.
TEST(MasterReferences, AMasterUnderADeletedParentIsRefusedNamingTheParent)
{
    const struct {
        const char* make;   // beyond the master the row is
        const char* drop;   // the other login's delete
        const char* table;  // the master's row
        const char* key;    // its key column = value
        const char* named;  // what the refusal names
    } cases[] = {
        {"", "DELETE FROM AccLevel2 WHERE Level2ID = 12002", "AccLevel3", "AccCode = 12002001", "customer type 12002"},
        {"", "DELETE FROM AccLevel2 WHERE Level2ID = 21002", "AccLevel3", "AccCode = 21002001", "supplier type 21002"},
        {"", "DELETE FROM AccLevel2 WHERE Level2ID = 11002", "AccLevel3", "AccCode = 11002001", "bank account type 11002"},
        {"", "DELETE FROM AccLevel2 WHERE Level2ID = 60002", "AccLevel3", "AccCode = 60002001", "sub account type 60002"},
        {"", "DELETE FROM AccLevel1 WHERE TypeID = 600", "AccLevel3", "AccCode = 60002001", "main account type 600"},
        {"INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'North');"
         "UPDATE AccLevel3 SET Region1ID = 5 WHERE AccCode = 12002001",
         "DELETE FROM Regions1 WHERE Region1ID = 5", "AccLevel3", "AccCode = 12002001", "region 5"},
        {"INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (6, 'Hills', 1);"
         "UPDATE AccLevel3 SET Region2ID = 6 WHERE AccCode = 12002001",
         "DELETE FROM Regions2 WHERE Region2ID = 6", "AccLevel3", "AccCode = 12002001", "sub-region 6"},
        {"INSERT INTO bizsectors (SectorID, SectorName) VALUES (7, 'Retail');"
         "UPDATE AccLevel3 SET SectorID = 7 WHERE AccCode = 12002001",
         "DELETE FROM bizsectors WHERE SectorID = 7", "AccLevel3", "AccCode = 12002001", "business sector 7"},
        {"INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (5, 'North');"
         "INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (6, 'Hills', 5)",
         "DELETE FROM Regions1 WHERE Region1ID = 5", "Regions2", "Region2ID = 6", "region 5"},
        {"", "DELETE FROM StockLevel2 WHERE SubCatID = 'GEN01'", "StockLevel3", "ItemCode = 'K-1'", "sub category GEN01"},
        {"", "DELETE FROM StockLevel2 WHERE SubCatID = 'SVC'", "StockLevel3", "ItemCode = 'SV-1'", "service category SVC"},
        {"", "DELETE FROM StockLevel1 WHERE CatID = 'GEN'", "StockLevel2", "SubCatID = 'GEN01'", "category GEN"},
        {"INSERT INTO Brands (BrandID, BrandName) VALUES (8, 'Acme'); UPDATE StockLevel3 SET BrandID = 8 WHERE ItemCode = 'K-1'",
         "DELETE FROM Brands WHERE BrandID = 8", "StockLevel3", "ItemCode = 'K-1'", "brand 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        TempCompany company;
        const QSqlDatabase db = company.db();
        for (const qint64 code : {12002001, 21002001, 11002001, 60002001}) build::account(db, code, QStringLiteral("Orphan"));
        build::item(db, QStringLiteral("K-1"), QStringLiteral("Orphan"));
        build::item(db, QStringLiteral("SV-1"), QStringLiteral("Orphan"), QStringLiteral("Service"), QStringLiteral("SVC"));
        for (const QString& statement : QString::fromLatin1(c.make).split(u';', Qt::SkipEmptyParts)) Sql(db, statement).exec();
        const QString key = QString::fromLatin1(c.key);
        const QString keyColumn = key.section(QStringLiteral(" = "), 0, 0);
        const QString value = key.section(QStringLiteral(" = "), 1).remove(u'\'');
        EXPECT_EQ(MasterReferences::missingInRow(db, QString::fromLatin1(c.table), keyColumn, value), std::nullopt);

        Sql(db, QString::fromLatin1(c.drop)).exec();
        try {
            MasterReferences::requireInRow(db, QString::fromLatin1(c.table), keyColumn, value, QStringLiteral("Orphan"));
            ADD_FAILURE() << "not refused";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Refused);
            EXPECT_EQ(e.message(), QStringLiteral("Orphan names %1, which is no longer on record; another user may have deleted it. "
                                                  "Nothing was saved.")
                                       .arg(QString::fromLatin1(c.named)));
        }
    }
}

// A refusal of a code that no longer names the master chosen under it tells
// who moved the master as far as the login can know: another login's change
// is another user's; one made on this login's own connection (in another of
// its windows) may be that, or another user's after it. A change this login
// rolled back leaves no note.
TEST(MasterReferences, OnlyAnotherLoginsChangeIsToldAsAnotherUsers)
{
    enum class Change { ItemGivenNewCode, ItemDeleted, AccountDeleted };
    const struct {
        Change change;
        bool here;
        bool rolledBackHereFirst;
        const char* refusal;
    } cases[] = {
        {Change::ItemGivenNewCode, true, false,
         "the item of line 2, K-1 (Kept Item), was given the new code K-9 in another window or by another user after the line "
         "was filled. Nothing was saved; choose the item of that line again."},
        {Change::ItemGivenNewCode, false, false,
         "the item of line 2, K-1 (Kept Item), was given the new code K-9 by another user after the line was filled. Nothing "
         "was saved; choose the item of that line again."},
        {Change::ItemGivenNewCode, false, true,
         "the item of line 2, K-1 (Kept Item), was given the new code K-9 by another user after the line was filled. Nothing "
         "was saved; choose the item of that line again."},
        {Change::ItemDeleted, true, false,
         "the item of line 2, K-1 (Kept Item), was deleted in another window or by another user after the line was filled. "
         "Nothing was saved; choose the item of that line again."},
        {Change::ItemDeleted, false, false,
         "the item of line 2, K-1 (Kept Item), was deleted by another user after the line was filled. Nothing was saved; "
         "choose the item of that line again."},
        {Change::AccountDeleted, true, false,
         "the customer 40001201 (Kept Account) was deleted in another window or by another user after it was chosen. Nothing "
         "was saved; choose the customer again."},
        {Change::AccountDeleted, false, false,
         "the customer 40001201 (Kept Account) was deleted by another user after it was chosen. Nothing was saved; choose the "
         "customer again."},
        {Change::AccountDeleted, false, true,
         "the customer 40001201 (Kept Account) was deleted by another user after it was chosen. Nothing was saved; choose the "
         "customer again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        TempCompany company;
        const QSqlDatabase mine = company.db();
        const QSqlDatabase theirs = company.openSecondConnection();
        const bool item = c.change != Change::AccountDeleted;
        const Master master = item ? Master::Item : Master::Account;
        const QString code = item ? QStringLiteral("K-1") : QStringLiteral("40001201");
        makeMaster(mine, master, keysOf(master).first);
        const QString keyOf = item ? QStringLiteral("SELECT ItemKey FROM StockLevel3 WHERE ItemCode = 'K-1'")
                                   : QStringLiteral("SELECT AccKey FROM AccLevel3 WHERE AccCode = 40001201");
        const qint64 key = Sql(mine, keyOf).scalar().toLongLong();
        const MasterReferences::Chosen chosen{master, code, key, item ? QStringLiteral("Kept Item") : QStringLiteral("Kept Account"),
                                              item ? QStringLiteral("item") : QStringLiteral("customer"), item ? 2 : 0};

        // Through the writers the windows use.
        const auto change = [&](const QSqlDatabase& db) {
            switch (c.change) {
            case Change::ItemGivenNewCode: {
                InventoryStore::ItemEntry moved;
                moved.code = QStringLiteral("K-9");
                moved.name = QStringLiteral("Kept Item");
                moved.unit = QStringLiteral("Pcs");
                moved.catId = QStringLiteral("GEN");
                moved.subCatId = QStringLiteral("GEN01");
                InventoryStore::saveItem(db, QStringLiteral("K-1"), moved);
                break;
            }
            case Change::ItemDeleted: InventoryStore::deleteItem(db, QStringLiteral("K-1")); break;
            case Change::AccountDeleted: AccountChartStore::deleteAccount(db, 40001201); break;
            }
        };
        if (c.rolledBackHereFirst) {
            WriteTransaction tx(mine);
            change(mine);
            tx.rollback();
        }
        EXPECT_FALSE(MasterReferences::moved(mine, master, code, key).has_value());
        change(c.here ? mine : theirs);
        const std::optional<MasterReferences::MovedItem> moved = MasterReferences::moved(mine, master, code, key);
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(MasterReferences::movedText(chosen, *moved), QString::fromUtf8(c.refusal));
    }
}
