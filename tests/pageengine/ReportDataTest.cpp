#include "data/Sql.h"
#include "core/rows/ReportData.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

namespace {

TEST(ReportRows, ReadsQueryRowsWithAmountsAndNamesWithoutCase)
{
    TempCompany c;
    Sql::run(c.db(), QStringLiteral("CREATE TABLE T (Code INTEGER, Name TEXT, Debit INTEGER)"));
    Sql::run(c.db(), QStringLiteral("INSERT INTO T VALUES (1, 'One', 12345000), (2, 'Two', NULL)"));
    Sql q(c.db(), QStringLiteral("SELECT Code, Name, Debit FROM T ORDER BY Code"));
    q.exec();
    const ReportData rows = ReportRows::read(q, {QStringLiteral("debit")});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(QStringLiteral("NAME")).toString(), QStringLiteral("One"));
    EXPECT_EQ(rows[0].value(QStringLiteral("debit")).value<Amount>(), Amount::fromCents(123450));
    EXPECT_EQ(rows[1].value(QStringLiteral("Debit")).value<Amount>(), Amount());
    EXPECT_EQ(rows[0].names(), (QStringList{QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Debit")}));
}

TEST(ReportRows, RelatesChildrenToTheirParentsInOrder)
{
    ReportData parents;
    for (const int id : {1, 2, 3}) parents.append(ReportRow().set(QStringLiteral("TypeID"), id));
    ReportData children;
    for (const auto& [type, name] : QList<std::pair<QVariant, QString>>{
             {1, QStringLiteral("a")}, {3, QStringLiteral("b")}, {QStringLiteral("1"), QStringLiteral("c")}, {QVariant(), QStringLiteral("d")}}) {
        children.append(ReportRow().set(QStringLiteral("typeid"), type).set(QStringLiteral("n"), name));
    }
    ReportRows::relate(parents, children, QStringLiteral("TypeID"), QStringLiteral("TYPEID"));
    const auto names = [](const ReportRow& r) {
        QStringList out;
        for (const ReportRow& c : r.children) out.append(c.value(QStringLiteral("n")).toString());
        return out;
    };
    EXPECT_EQ(names(parents[0]), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_TRUE(parents[1].children.isEmpty()); // a parent without children stays
    EXPECT_EQ(names(parents[2]), QStringList{QStringLiteral("b")});
}

TEST(ReportRows, CopiesAWindowsRowsUnderTheirColumnNames)
{
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Item Name"), QStringLiteral("Qty")});
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("ItemName"), Qt::UserRole); // the field behind a caption
    model.setData(model.index(0, 0), QStringLiteral("Pen"));
    model.setData(model.index(0, 1), QStringLiteral("2.00"));
    model.setData(model.index(1, 0), QStringLiteral("Ink"));
    const ReportData rows = ReportRows::copy(model);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(QStringLiteral("itemname")).toString(), QStringLiteral("Pen"));
    EXPECT_EQ(rows[0].value(QStringLiteral("qty")).toString(), QStringLiteral("2.00"));
    EXPECT_EQ(rows[1].value(QStringLiteral("ItemName")).toString(), QStringLiteral("Ink"));
}

} // namespace
