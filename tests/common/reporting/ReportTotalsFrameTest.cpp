#include "common/reporting/ReportTotalsFrame.h"
#include "data/Amount.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// A list of two amount columns: the first holds Amounts, the second text.
class ReportTotalsFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setColumnCount(3);
        grid.setModel(&model);
        window.resize(600, 300);
    }

    void row(const QString& name, std::optional<Amount> a, const QString& b)
    {
        auto* amount = new QStandardItem;
        if (a) amount->setData(QVariant::fromValue(*a), Qt::EditRole);
        model.appendRow({new QStandardItem(name), amount, new QStandardItem(b)});
    }

    QWidget window;
    QStandardItemModel model;
    QTableView grid{&window};
};

} // namespace

TEST_F(ReportTotalsFrameTest, SumsEachColumnInOnePassAndReplacesTheLastTotals)
{
    ReportTotalsFrame totals(&grid, {{QStringLiteral("ATxt"), 1}, {QStringLiteral("BTxt"), 2, QStringLiteral("#,##0.00; (#,##0.00)")}},
                             &window, QStringLiteral(" Invoices"));
    totals.FillDetailTotals();
    EXPECT_EQ(totals.box(QStringLiteral("ATxt"))->text(), QStringLiteral("0.00"));
    EXPECT_EQ(totals.box(QStringLiteral("BTxt"))->text(), QStringLiteral("0.00"));
    EXPECT_EQ(totals.caption()->objectName(), QStringLiteral("NoLbl"));
    EXPECT_EQ(totals.caption()->text(), QStringLiteral("0 Invoices"));
    EXPECT_TRUE(totals.box(QStringLiteral("ATxt"))->isReadOnly());

    row(QStringLiteral("a"), Amount::fromCents(-2500), QStringLiteral("1,000.50"));
    row(QStringLiteral("b"), std::nullopt, QString());
    row(QStringLiteral("c"), Amount::fromCents(1250), QStringLiteral("(0.50)"));
    grid.setCurrentIndex(model.index(1, 0));
    totals.FillDetailTotals();
    EXPECT_EQ(totals.box(QStringLiteral("ATxt"))->text(), QStringLiteral(" (12.50)"));
    EXPECT_EQ(totals.box(QStringLiteral("BTxt"))->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(totals.caption()->text(), QStringLiteral("3 Invoices"));
    EXPECT_EQ(grid.currentIndex(), model.index(1, 0));

    // A second run starts from zero.
    model.removeRow(0);
    totals.FillDetailTotals();
    EXPECT_EQ(totals.box(QStringLiteral("ATxt"))->text(), QStringLiteral("12.50"));
    EXPECT_EQ(totals.caption()->text(), QStringLiteral("2 Invoices"));
}

TEST_F(ReportTotalsFrameTest, EachBoxSitsUnderItsColumn)
{
    ReportTotalsFrame totals(&grid, {{QStringLiteral("ATxt"), 1}}, &window);
    totals.setGeometry(0, 200, 600, totals.height());
    grid.setGeometry(0, 0, 600, 200);
    grid.setColumnWidth(0, 100);
    grid.setColumnWidth(1, 150);
    window.show();
    ui::settle();
    QLineEdit* a = totals.box(QStringLiteral("ATxt"));
    const int columnLeft = grid.viewport()->mapTo(&window, QPoint(grid.columnViewportPosition(1), 0)).x();
    EXPECT_EQ(a->mapTo(&window, QPoint(0, 0)).x(), columnLeft);
    EXPECT_EQ(a->width(), 150);
    EXPECT_EQ(totals.caption()->text(), QStringLiteral("Totals"));
}
