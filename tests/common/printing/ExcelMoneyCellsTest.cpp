#include "common/printing/ExcelDecimals.h"
#include "common/printing/ExcelExport.h"
#include "data/Amount.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cmath>
#include <limits>
#include <tuple>

namespace {

QVariant money(std::int64_t raw) { return QVariant::fromValue(Amount::fromRaw(raw)); }
Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// The digits of a number cell as the sheet's XML holds them.
std::string written(const QMap<QString, xlsx::Cell>& cells, const QString& at)
{
    if (!cells.contains(at)) return "(none)";
    const xlsx::Cell& c = cells[at];
    return c.number ? c.written.toStdString() : "text " + c.written.toStdString();
}

QByteArray unzip(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), args);
    p.waitForFinished(10000);
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray("(unzip failed)");
}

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
    const QList<QStringList> expected = {
        {"13001001", "2159.32", "(none)", "9.56"},
        {"10001001", "12298.8", "(none)", "-2.35"},
        {"50001006", "(none)", "2159.32", "(none)"},
        {"32001001", "(none)", "12298.8", "-2.34"},
    };
    double debitSum = 0;
    double creditSum = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const int row = i + 5;
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(written(cells, QStringLiteral("%1%2").arg(QChar(u'A' + c)).arg(row)), expected[i][c].toStdString()) << row;
        debitSum += cells.value(QStringLiteral("B%1").arg(row)).value.toDouble();
        creditSum += cells.value(QStringLiteral("C%1").arg(row)).value.toDouble();
    }
    EXPECT_EQ(written(cells, QStringLiteral("B10")), "14458.12");
    EXPECT_EQ(written(cells, QStringLiteral("C10")), "14458.12");
    EXPECT_NEAR(debitSum, 14458.12, 1e-9);
    EXPECT_NEAR(creditSum, 14458.12, 1e-9);
}

// libxlsxwriter prints a number with "%.16G": the doubles nearest 8400.61,
// 716.32 and 9.45 come out as 8400.610000000001, 716.3200000000001 and
// 9.449999999999999. Every number cell of the export holds the exact
// decimal instead, money to the cent and quantities, rates and unit costs
// with the decimals the program holds, in the rows and in the totals; a
// reader parsing it gets the double nearest that decimal.
TEST(ExcelMoneyCells, EveryNumberHoldsTheExactDecimalNeverBinaryDigits)
{
    // What the fault looks like, so that the table below exercises it.
    ASSERT_EQ(ExcelDecimals::writtenDigits(8400.61), QStringLiteral("8400.610000000001"));
    ASSERT_EQ(ExcelDecimals::writtenDigits(9.45), QStringLiteral("9.449999999999999"));

    const Amount maxAmount = Amount::fromRaw(std::numeric_limits<std::int64_t>::max());
    struct Case {
        const char* what;
        QVariant value;
        const char* cents; // written in a money column
        const char* held;  // written in a column of quantities, rates, costs
    };
    const Case cases[] = {
        {"8400.61", QVariant::fromValue(A("8400.61")), "8400.61", "8400.61"},
        {"716.32", QVariant::fromValue(A("716.32")), "716.32", "716.32"},
        {"9.45", QVariant::fromValue(A("9.45")), "9.45", "9.45"},
        {"0.1 + 0.2 summed as amounts", QVariant::fromValue(A("0.1") + A("0.2")), "0.3", "0.3"},
        {"a unit cost of four decimals", QVariant::fromValue(A("3360.2445")), "3360.24", "3360.2445"},
        {"a rate that rounds up to the cent", QVariant::fromValue(A("2.345")), "2.35", "2.345"},
        {"the smallest quantity", QVariant::fromValue(A("0.0001")), "0", "0.0001"},
        {"the largest document total", QVariant::fromValue(Amount::totalLimit()), "999999999999.99", "999999999999.99"},
        {"the largest amount held", QVariant::fromValue(maxAmount), "922337203685477.58", "922337203685477.5807"},
        {"a negative amount", QVariant::fromValue(A("-8400.61")), "-8400.61", "-8400.61"},
        {"a negative cent", QVariant::fromValue(A("-0.01")), "-0.01", "-0.01"},
        {"a negative four-decimal cost", QVariant::fromValue(A("-9.4449")), "-9.44", "-9.4449"},
        {"zero", QVariant::fromValue(Amount()), "0", "0"},
        {"an account code", QVariant::fromValue<qlonglong>(13001001), "13001001", "13001001"},
        {"a count", QVariant(7), "7", "7"},
        {"a double 0.1 + 0.2: its own shortest digits", QVariant(0.1 + 0.2), "0.30000000000000004", "0.30000000000000004"},
    };
    ExcelExport::Sheet sheet;
    sheet.title = QStringLiteral("Figures");
    sheet.columns = {{12, QStringLiteral("Amount"), QStringLiteral("amount")},
                     {12, QStringLiteral("Cost"), QStringLiteral("cost"), ExcelExport::Decimals::Held}};
    for (const Case& c : cases) {
        ReportRow row;
        row.set(QStringLiteral("amount"), c.value).set(QStringLiteral("cost"), c.value);
        sheet.rows.append(row);
    }
    // The totals boxes' texts, the negative one in parentheses.
    sheet.totals = {{QStringLiteral("amount"), QStringLiteral("(8,400.61)")}, {QStringLiteral("cost"), QStringLiteral("1,716.3245")}};

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("figures.xlsx"));
    ASSERT_EQ(ExcelExport::write(sheet, path), std::nullopt);
    const QMap<QString, xlsx::Cell> cells = xlsx::cells(path);
    int row = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool amount = c.value.metaType() == QMetaType::fromType<Amount>();
        for (const auto& [column, text, format] : {std::tuple{u'A', c.cents, "0.00"}, std::tuple{u'B', c.held, "0.00##"}}) {
            const QString at = QStringLiteral("%1%2").arg(QChar(column)).arg(row);
            EXPECT_EQ(written(cells, at), text) << at.toStdString();
            // The value a reader gets: the double nearest the decimal.
            EXPECT_EQ(cells.value(at).value.toDouble(), *ExcelDecimals::nearest(QString::fromLatin1(text))) << at.toStdString();
            EXPECT_EQ(cells.value(at).format, amount ? QString::fromLatin1(format) : QString()) << at.toStdString();
            EXPECT_FALSE(cells.value(at).bold);
        }
        ++row;
    }
    const QString totalRow = QString::number(row + 1);
    EXPECT_EQ(written(cells, u'A' + totalRow), "-8400.61");
    EXPECT_EQ(cells.value(u'A' + totalRow).format, QStringLiteral("0.00"));
    EXPECT_EQ(written(cells, u'B' + totalRow), "1716.3245");
    EXPECT_EQ(cells.value(u'B' + totalRow).format, QStringLiteral("0.00##"));
    EXPECT_TRUE(cells.value(u'A' + totalRow).bold);
    EXPECT_TRUE(cells.value(u'B' + totalRow).bold);
}

// The decimals go into the workbook libxlsxwriter finished without touching
// anything else: every other part of the package is the same to the byte,
// the sheet differs only in the digits, and the package tests whole.
TEST(ExcelMoneyCells, PuttingTheDecimalsChangesOnlyTheDigitsOfTheNotedCells)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = dir.filePath(QStringLiteral("before.xlsx"));
    const QString after = dir.filePath(QStringLiteral("after.xlsx"));
    lxw_workbook* wb = workbook_new(QFile::encodeName(before).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 0, 0, "8400.610000000001", nullptr);
    worksheet_write_number(ws, 4, 1, 8400.61, nullptr);
    worksheet_write_number(ws, 5, 1, 716.32, nullptr);
    worksheet_write_number(ws, 6, 1, 9.45, nullptr); // not noted: left as written
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    ASSERT_TRUE(QFile::copy(before, after));

    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml");
    ASSERT_EQ(ExcelDecimals::put(after, sheet, {{QStringLiteral("B5"), {QStringLiteral("8400.61"), 8400.61}},
                                                {QStringLiteral("B6"), {QStringLiteral("716.32"), 716.32}}}),
              std::nullopt);

    EXPECT_TRUE(unzip({QStringLiteral("-tq"), after}).contains("No errors detected"));
    const QByteArray names = unzip({QStringLiteral("-Z1"), before});
    EXPECT_EQ(unzip({QStringLiteral("-Z1"), after}), names);
    for (const QByteArray& name : names.split('\n')) {
        if (name.isEmpty() || name == sheet.toUtf8()) continue;
        EXPECT_EQ(unzip({QStringLiteral("-p"), after, QString::fromUtf8(name)}), unzip({QStringLiteral("-p"), before, QString::fromUtf8(name)}))
            << name.constData();
    }
    QByteArray xml = unzip({QStringLiteral("-p"), before, sheet});
    ASSERT_TRUE(xml.contains("<v>8400.610000000001</v>"));
    xml.replace("<v>8400.610000000001</v>", "<v>8400.61</v>").replace("<v>716.3200000000001</v>", "<v>716.32</v>");
    EXPECT_EQ(unzip({QStringLiteral("-p"), after, sheet}), xml);
}

// The notes belong to the workbook they were made for: a noted cell that is
// not a number there, one the sheet lacks, or digits another double gives
// fail the write and leave the file as it was; so does a file that is no
// workbook.
TEST(ExcelMoneyCells, DecimalsNotedForAnotherWorkbookFailTheWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 0, 0, "Title", nullptr);
    worksheet_write_number(ws, 4, 1, 8400.61, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    f.close();

    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml");
    using Numbers = QHash<QString, ExcelDecimals::Number>;
    const std::pair<const char*, Numbers> cases[] = {
        {"a text cell", {{QStringLiteral("A1"), {QStringLiteral("1"), 1.0}}}},
        {"a cell the sheet lacks", {{QStringLiteral("C9"), {QStringLiteral("1"), 1.0}}}},
        {"another double's digits", {{QStringLiteral("B5"), {QStringLiteral("8400.62"), 8400.62}}}},
    };
    for (const auto& [what, numbers] : cases) {
        SCOPED_TRACE(what);
        EXPECT_NE(ExcelDecimals::put(path, sheet, numbers), std::nullopt);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), original);
        f.close();
    }
    const QString notBook = dir.filePath(QStringLiteral("plain.xlsx"));
    QFile plain(notBook);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a workbook");
    plain.close();
    EXPECT_NE(ExcelDecimals::put(notBook, sheet, {{QStringLiteral("B5"), {QStringLiteral("1"), 1.0}}}), std::nullopt);
}
