#include "core/export/ExcelWorkbook.h"
#include "data/Amount.h"
#include "data/ProgramStart.h"
#include "support/GermanDesktop.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <limits>
#include <tuple>

namespace {

QVariant money(std::int64_t raw) { return QVariant::fromValue(Amount::fromRaw(raw)); }
Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// Whether the cell is a number written as the figure ("2159.32": the
// shortest decimal that reads back as the double nearest the figure), and
// reads back, as a spreadsheet program reads it, as that double; "(none)":
// no cell at all.
::testing::AssertionResult reads(const QMap<QString, xlsx::Cell>& cells, const QString& at, const QString& figure)
{
    if (figure == u"(none)") {
        if (!cells.contains(at)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << at.toStdString() << " holds " << cells[at].value.toString().toStdString();
    }
    if (!cells.contains(at)) return ::testing::AssertionFailure() << at.toStdString() << " is empty, not " << figure.toStdString();
    const xlsx::Cell& c = cells[at];
    if (!c.number || c.value.typeId() != QMetaType::Double)
        return ::testing::AssertionFailure() << at.toStdString() << " is no number that reads: " << c.text.toStdString();
    if (c.text != figure)
        return ::testing::AssertionFailure() << at.toStdString() << " holds " << c.text.toStdString() << ", not " << figure.toStdString();
    const double read = c.value.toDouble();
    if (read == figure.toDouble()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << at.toStdString() << " reads " << QString::number(read, 'g', 17).toStdString() << ", not "
                                         << figure.toStdString();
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
        for (int c = 0; c < 4; ++c) EXPECT_TRUE(reads(cells, QStringLiteral("%1%2").arg(QChar(u'A' + c)).arg(row), expected[i][c]));
        debitSum += cells.value(QStringLiteral("B%1").arg(row)).value.toDouble();
        creditSum += cells.value(QStringLiteral("C%1").arg(row)).value.toDouble();
    }
    EXPECT_TRUE(reads(cells, QStringLiteral("B10"), QStringLiteral("14458.12")));
    EXPECT_TRUE(reads(cells, QStringLiteral("C10"), QStringLiteral("14458.12")));
    EXPECT_NEAR(debitSum, 14458.12, 1e-9);
    EXPECT_NEAR(creditSum, 14458.12, 1e-9);
}

// Every number cell holds, and reads back as, the very figure the program
// holds: money to the cent and quantities, rates and unit costs with the
// decimals the program holds, in the rows and in the totals. The cell holds
// the figure's own digits, not the sixteen significant digits of the double
// nearest it (98.40000000000001, 9.449999999999999, 99999999999.99001).
TEST(ExcelMoneyCells, EveryNumberReadsBackAsTheFigureItStandsFor)
{
    const Amount maxAmount = Amount::fromRaw(std::numeric_limits<std::int64_t>::max());
    struct Case {
        const char* what;
        QVariant value;
        const char* cents; // read back from a money column
        const char* held;  // read back from a column of quantities, rates, costs
    };
    const Case cases[] = {
        {"8400.61", QVariant::fromValue(A("8400.61")), "8400.61", "8400.61"},
        {"716.32", QVariant::fromValue(A("716.32")), "716.32", "716.32"},
        {"9.45", QVariant::fromValue(A("9.45")), "9.45", "9.45"},
        // A closing stock as the inventory balances reach it.
        {"100 less 1.6", QVariant::fromValue(A("100") - A("1.6")), "98.4", "98.4"},
        {"70.4", QVariant::fromValue(A("70.4")), "70.4", "70.4"},
        {"a negative 70.4", QVariant::fromValue(A("-70.4")), "-70.4", "-70.4"},
        {"a four-decimal quantity", QVariant::fromValue(A("98.4001")), "98.4", "98.4001"},
        {"a large figure", QVariant::fromValue(A("98765432.1")), "98765432.1", "98765432.1"},
        {"the largest line", QVariant::fromValue(Amount::lineLimit()), "99999999999.99", "99999999999.99"},
        {"0.1 + 0.2 summed as amounts", QVariant::fromValue(A("0.1") + A("0.2")), "0.3", "0.3"},
        {"a unit cost of four decimals", QVariant::fromValue(A("3360.2445")), "3360.24", "3360.2445"},
        {"a rate that rounds up to the cent", QVariant::fromValue(A("2.345")), "2.35", "2.345"},
        {"the smallest quantity", QVariant::fromValue(A("0.0001")), "0", "0.0001"},
        {"the largest document total", QVariant::fromValue(Amount::totalLimit()), "999999999999.99", "999999999999.99"},
        // Beyond the fifteen digits a double holds: the shortest digits of
        // the double nearest both figures.
        {"the largest amount held", QVariant::fromValue(maxAmount), "922337203685477.6", "922337203685477.6"},
        {"a negative amount", QVariant::fromValue(A("-8400.61")), "-8400.61", "-8400.61"},
        {"a negative cent", QVariant::fromValue(A("-0.01")), "-0.01", "-0.01"},
        {"a negative four-decimal cost", QVariant::fromValue(A("-9.4449")), "-9.44", "-9.4449"},
        {"zero", QVariant::fromValue(Amount()), "0", "0"},
        {"an account code", QVariant::fromValue<qlonglong>(13001001), "13001001", "13001001"},
        {"a count", QVariant(7), "7", "7"},
        // A double of arithmetic outside the program's amounts is written
        // in the fifteen significant digits a spreadsheet shows of it.
        {"a double 0.1 + 0.2", QVariant(0.1 + 0.2), "0.3", "0.3"},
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
    sheet.totals = {{QStringLiteral("amount"), QStringLiteral("(8,400.61)")}, {QStringLiteral("cost"), QStringLiteral("98.4001")}};

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("figures.xlsx"));
    ASSERT_EQ(ExcelExport::write(sheet, path), std::nullopt);
    EXPECT_TRUE(unzip({QStringLiteral("-tq"), path}).contains("No errors detected"));
    const QMap<QString, xlsx::Cell> cells = xlsx::cells(path);
    int row = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool amount = c.value.metaType() == QMetaType::fromType<Amount>();
        for (const auto& [column, figure, format] : {std::tuple{u'A', c.cents, "0.00"}, std::tuple{u'B', c.held, "0.00##"}}) {
            const QString at = QStringLiteral("%1%2").arg(QChar(column)).arg(row);
            EXPECT_TRUE(reads(cells, at, QString::fromLatin1(figure)));
            EXPECT_EQ(cells.value(at).format, amount ? QString::fromLatin1(format) : QString()) << at.toStdString();
            EXPECT_FALSE(cells.value(at).bold);
        }
        ++row;
    }
    const QString totalRow = QString::number(row + 1);
    EXPECT_TRUE(reads(cells, u'A' + totalRow, QStringLiteral("-8400.61")));
    EXPECT_EQ(cells.value(u'A' + totalRow).format, QStringLiteral("0.00"));
    EXPECT_TRUE(reads(cells, u'B' + totalRow, QStringLiteral("98.4001")));
    EXPECT_EQ(cells.value(u'B' + totalRow).format, QStringLiteral("0.00##"));
    EXPECT_TRUE(cells.value(u'A' + totalRow).bold);
    EXPECT_TRUE(cells.value(u'B' + totalRow).bold);
}

// A user whose desktop writes a decimal comma gets a workbook a spreadsheet
// program reads: the numbers keep their decimal point and their own digits,
// and the column widths their decimal point because the program sets the C
// library's numbers to C as it starts, whatever the desktop's language.
TEST(ExcelMoneyCells, AnExportUnderACommaDecimalLanguageReadsBackAsTheFiguresShown)
{
    const GermanDesktop german;
    ASSERT_TRUE(german.installed) << "the locale de_DE.UTF-8 is not installed: scripts/setup generates it";
    // The desktop's comma is in force: printf writes it until the program
    // starts as it does.
    ASSERT_EQ(printfNumber(8400.61), "8400,61");
    ProgramStart::start();
    EXPECT_EQ(printfNumber(8400.61), "8400.61");
    EXPECT_EQ(QLocale().toString(8400.61, 'f', 2), QStringLiteral("8.400,61")); // Qt's own formatting stays German

    ExcelExport::Sheet sheet;
    sheet.title = QStringLiteral("Trial Balance");
    sheet.columns = {{12.57, QStringLiteral("Debit"), QStringLiteral("debit")},
                     {9.5, QStringLiteral("Rate"), QStringLiteral("rate"), ExcelExport::Decimals::Held}};
    const QList<std::pair<const char*, const char*>> figures = {{"8400.61", "3360.2445"}, {"-716.32", "0.5"}, {"9.45", "2.345"}};
    for (const auto& [debit, rate] : figures)
        sheet.rows.append(ReportRow().set(QStringLiteral("debit"), QVariant::fromValue(A(debit))).set(QStringLiteral("rate"), QVariant::fromValue(A(rate))));
    sheet.totals = {{QStringLiteral("debit"), QStringLiteral("7,693.74")}};

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("german.xlsx"));
    ASSERT_EQ(ExcelExport::write(sheet, path), std::nullopt);
    EXPECT_TRUE(unzip({QStringLiteral("-tq"), path}).contains("No errors detected"));
    const QMap<QString, xlsx::Cell> cells = xlsx::cells(path);
    for (int i = 0; i < figures.size(); ++i) {
        EXPECT_TRUE(reads(cells, QStringLiteral("A%1").arg(i + 5), QString::fromLatin1(figures[i].first)));
        EXPECT_TRUE(reads(cells, QStringLiteral("B%1").arg(i + 5), QString::fromLatin1(figures[i].second)));
    }
    EXPECT_TRUE(reads(cells, QStringLiteral("A9"), QStringLiteral("7693.74")));
    // The widths as written read as numbers near those asked for (the file
    // keeps them with the padding of the standard font).
    const QStringList widths = xlsx::columnWidths(path);
    ASSERT_EQ(widths.size(), 2);
    for (int c = 0; c < widths.size(); ++c) {
        bool ok = false;
        const double width = widths[c].toDouble(&ok);
        EXPECT_TRUE(ok) << widths[c].toStdString();
        EXPECT_NEAR(width, sheet.columns[c].width, 1.0) << widths[c].toStdString();
    }
}
