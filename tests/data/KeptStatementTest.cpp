#include "data/KeptStatement.h"
#include "data/Sql.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

void addBrands(const QSqlDatabase& db, const QStringList& names)
{
    for (const QString& n : names) Sql(db, QStringLiteral("INSERT INTO Brands (BrandName) VALUES (:n)")).bind(QStringLiteral(":n"), n).exec();
}

int brands(const QSqlDatabase& db, const QString& text = QStringLiteral("SELECT COUNT(*) FROM Brands WHERE BrandName LIKE 'T_'"))
{
    KeptStatement q(db, text);
    return q->scalar().toInt();
}

// The same statement run again while its rows are still being read (as a
// check run inside a loop over the rows of the same query) reads its own rows
// and leaves the outer reading where it was.
TEST(KeptStatement, TheSameTextRunWhileBeingReadGetsAStatementOfItsOwn)
{
    TempCompany c;
    addBrands(c.db(), {QStringLiteral("TA"), QStringLiteral("TB"), QStringLiteral("TC")});
    const QString text = QStringLiteral("SELECT BrandName FROM Brands WHERE BrandName LIKE 'T_' ORDER BY BrandName");
    QStringList outer;
    KeptStatement q(c.db(), text);
    q->exec();
    while (q->next()) {
        outer << q->value(0).toString();
        KeptStatement inner(c.db(), text);
        inner->exec();
        QStringList rows;
        while (inner->next()) rows << inner->value(0).toString();
        EXPECT_EQ(rows, (QStringList{"TA", "TB", "TC"}));
    }
    EXPECT_EQ(outer, (QStringList{"TA", "TB", "TC"}));
}

// A statement kept for the connection after its Sql went, its rows half
// read, holds no read of its own: the connection sees what another login
// wrote since.
TEST(KeptStatement, AKeptStatementDoesNotHoldAnOldSnapshot)
{
    TempCompany c;
    addBrands(c.db(), {QStringLiteral("TA"), QStringLiteral("TB")});
    {
        KeptStatement q(c.db(), QStringLiteral("SELECT BrandName FROM Brands WHERE BrandName LIKE 'T_' ORDER BY BrandName"));
        q->exec();
        ASSERT_TRUE(q->next());
    }
    const QSqlDatabase other = c.openSecondConnection();
    addBrands(other, {QStringLiteral("TC")});
    EXPECT_EQ(brands(c.db()), 3);
    // And the kept statement itself reads afresh.
    KeptStatement again(c.db(), QStringLiteral("SELECT BrandName FROM Brands WHERE BrandName LIKE 'T_' ORDER BY BrandName"));
    again->exec();
    int rows = 0;
    while (again->next()) ++rows;
    EXPECT_EQ(rows, 3);
}

// Closing a connection ends every statement prepared on it; the statements
// kept for it are prepared again once it is open again.
TEST(KeptStatement, KeptStatementsOutliveACloseAndReopenOfTheConnection)
{
    TempCompany c;
    addBrands(c.db(), {QStringLiteral("TA")});
    EXPECT_EQ(brands(c.db()), 1);
    QSqlDatabase db = c.db();
    db.close();
    ASSERT_TRUE(db.open());
    addBrands(db, {QStringLiteral("TB")});
    EXPECT_EQ(brands(db), 2);
}

} // namespace
