#include "common/printing/ExcelExport.h"
#include "data/Amount.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

namespace {

QVariant money(std::int64_t raw) { return QVariant::fromValue(Amount::fromRaw(raw)); }

} // namespace

// Every report writes its amounts through the export: a cell holds the
// figure the report shows, to the cent (half away from zero, as shown), so
// that a column sums to the total written under it; numbers stay numbers.
TEST(ExcelMoneyCells, AmountsAreWrittenToTheCentAsShownSoColumnsFootToTheirTotals)
{
    ExcelExport::Sheet sheet;
    sheet.title = QStringLiteral("Trial Balance");
    sheet.columns = {{10, QStringLiteral("Acc Code"), QStringLiteral("code")},
                     {12, QStringLiteral("Debit"), QStringLiteral("debits")},
                     {12, QStringLiteral("Credit"), QStringLiteral("credits")},
                     {12, QStringLiteral("Cost"), QStringLiteral("cost")}};
    struct Row {
        qint64 code;
        std::int64_t debit; // ten-thousandths; 0: empty
        std::int64_t credit;
        std::int64_t cost;
    };
    // The closing stock valued at a unit cost of four decimals (2,159.315)
    // on both sides of a trial balance of 14,458.12.
    const Row rows[] = {
        {13001001, 21593150, 0, 95625},   // cost 9.5625
        {10001001, 122988000, 0, -23450}, // cost (2.345)
        {50001006, 0, 21593150, 0},
        {32001001, 0, 122988000, -23449},
    };
    for (const Row& r : rows) {
        ReportRow row;
        row.set(QStringLiteral("code"), r.code);
        if (r.debit) row.set(QStringLiteral("debits"), money(r.debit));
        if (r.credit) row.set(QStringLiteral("credits"), money(r.credit));
        if (r.cost) row.set(QStringLiteral("cost"), money(r.cost));
        sheet.rows.append(row);
    }
    // The totals as the window shows them.
    sheet.totals = {{QStringLiteral("debits"), QStringLiteral("14,458.12")}, {QStringLiteral("credits"), QStringLiteral("14,458.12")}};

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tb.xlsx"));
    ASSERT_EQ(ExcelExport::write(sheet, path), std::nullopt);
    const QMap<QString, xlsx::Cell> cells = xlsx::cells(path);
    const auto text = [&](const QString& a) {
        if (!cells.contains(a)) return std::string();
        const QVariant v = cells.value(a).value;
        return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15).toStdString() : "text " + v.toString().toStdString();
    };
    const QList<QStringList> expected = {
        {"2159.32", "", "9.56"},
        {"12298.8", "", "-2.35"},
        {"", "2159.32", ""},
        {"", "12298.8", "-2.34"},
    };
    double debitSum = 0;
    double creditSum = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const int row = i + 5;
        EXPECT_EQ(text(QStringLiteral("B%1").arg(row)), expected[i][0].toStdString()) << row;
        EXPECT_EQ(text(QStringLiteral("C%1").arg(row)), expected[i][1].toStdString()) << row;
        EXPECT_EQ(text(QStringLiteral("D%1").arg(row)), expected[i][2].toStdString()) << row;
        debitSum += cells.value(QStringLiteral("B%1").arg(row)).value.toDouble();
        creditSum += cells.value(QStringLiteral("C%1").arg(row)).value.toDouble();
    }
    EXPECT_EQ(text(QStringLiteral("B10")), "14458.12");
    EXPECT_EQ(text(QStringLiteral("C10")), "14458.12");
    EXPECT_NEAR(debitSum, 14458.12, 1e-9);
    EXPECT_NEAR(creditSum, 14458.12, 1e-9);
}
