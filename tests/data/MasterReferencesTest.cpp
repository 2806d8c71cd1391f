#include "data/Codes.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"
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
    }
    return {};
}

void makeMaster(const QSqlDatabase& db, Master m, const QVariant& key)
{
    switch (m) {
    case Master::Account: build::account(db, key.toLongLong(), QStringLiteral("Kept Account")); return;
    case Master::Item: build::item(db, key.toString(), QStringLiteral("Kept Item")); return;
    case Master::Location:
        Sql(db, QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (%1, 'Yard')").arg(key.toLongLong())).exec();
        return;
    case Master::Job:
        Sql(db, QStringLiteral("INSERT INTO Jobs (JobID, JobNo) VALUES (%1, %1)").arg(key.toLongLong())).exec();
        return;
    case Master::Employee:
        Sql(db, QStringLiteral("INSERT INTO Employees (EmpID, EmpName) VALUES (%1, 'Kept')").arg(key.toLongLong())).exec();
        return;
    }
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

Row makeRow(const QSqlDatabase& db, const MasterReferences::Reference& r, const QVariant& named)
{
    const QRegularExpressionMatch type = QRegularExpression(QStringLiteral("TranType = (\\d+)")).match(r.condition);
    const int tranType = type.hasMatch() ? type.captured(1).toInt() : int(TranSaleInvoice);
    const auto set = [&](const QString& table, const QString& where) {
        Sql q(db, QStringLiteral("UPDATE %1 SET %2 = :v WHERE %3").arg(table, r.column, where));
        q.bind(QStringLiteral(":v"), named).exec();
    };
    if (r.table == QLatin1String("Jobs")) {
        Sql(db, QStringLiteral("INSERT INTO Jobs (JobID, JobNo) VALUES (900, 77)")).exec();
        set(r.table, QStringLiteral("JobID = 900"));
        return {QStringLiteral("JobID"), 900, QStringLiteral("job 77")};
    }
    if (r.table == QLatin1String("AccLevel3")) {
        build::account(db, 40001299, QStringLiteral("Naming Row"));
        set(r.table, QStringLiteral("AccCode = 40001299"));
        return {QStringLiteral("AccCode"), 40001299, QStringLiteral("the account Naming Row")};
    }
    if (r.table == QLatin1String("businessinfo")) {
        const qint64 rowid = Sql(db, QStringLiteral("SELECT rowid FROM businessinfo")).scalar().toLongLong();
        set(r.table, QStringLiteral("rowid = %1").arg(rowid));
        return {QStringLiteral("rowid"), rowid, QStringLiteral("the company's settings")};
    }
    Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID) VALUES (7, :t, 1)"));
    h.bind(QStringLiteral(":t"), tranType).exec();
    const qint64 tranNo = h.lastInsertId();
    if (r.table == QLatin1String("Transactions")) {
        set(r.table, QStringLiteral("TranNo = %1").arg(tranNo));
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

// Every kind of row that can name every kind of master: while the row names
// it, the master is in use (a delete is refused naming the row); a code
// change moves the row; once the master is gone, the row is found naming a
// master that is not on record (a save of it is refused).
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
        MasterReferences::moveKey(db, r.master, k.first, k.second);
        EXPECT_EQ(named(db, r, row).toString(), k.second.toString());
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
