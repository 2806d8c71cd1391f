#include "pageengine/ReportFormat.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

ValueFormat number(const char* p) { return {ValueFormat::Kind::Number, QString::fromLatin1(p)}; }
ValueFormat date(const char* p) { return {ValueFormat::Kind::Date, QString::fromLatin1(p)}; }
QVariant amount(const char* s) { return QVariant::fromValue(*Amount::parse(QString::fromLatin1(s))); }

TEST(ReportFormat, FormatsValuesOfEveryKind)
{
    struct Case {
        QVariant value;
        ValueFormat format;
        const char* expected;
    };
    const Case cases[] = {
        {amount("1234.5"), number("#,##0.00;(#,##0.00)"), "1,234.50"},
        {amount("-1234.5"), number("#,##0.00;(#,##0.00)"), "(1,234.50)"},
        {amount("-10"), number("#,##0.00; (#,##0.00)"), " (10.00)"},
        {amount("12.5"), number("(#,##0.00); #,##0.00"), "(12.50)"},   // a deduction shown in parentheses
        {amount("2.4"), number("0;(0)"), "2"},                           // quantities rounded to whole units
        {QVariant(qlonglong(7)), number("0.00"), "7.00"},                // whole numbers are units
        {QVariant(2.5), number("0.00"), "2.50"},
        {QVariant(QStringLiteral("1,234.5")), number("#,##0.00"), "1,234.50"}, // text holding a number
        {QVariant(QStringLiteral("n/a")), number("#,##0.00"), "n/a"},    // text that is not a number prints as it is
        {QVariant(), number("#,##0.00"), ""},
        {QVariant(QStringLiteral("")), number("#,##0.00"), ""},
        {amount("12.5"), ValueFormat{}, "12.5"},
        {QVariant(QDate(2019, 3, 5)), date("dd-mm-yyyy"), "05-03-2019"},
        {QVariant(QStringLiteral("2019-03-05")), date("dd-MM-yy"), "05-03-19"}, // dates as the database holds them
        {QVariant(QStringLiteral("2019-03-05")), date("mmmm dd, yyyy"), "March 05, 2019"},
        {QVariant(QStringLiteral("soon")), date("dd-mm-yyyy"), "soon"},
        {QVariant(QDate(2019, 3, 5)), ValueFormat{}, "05-03-2019"},
        {QVariant(QStringLiteral("Cash")), ValueFormat{}, "Cash"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportFormat::format(c.value, c.format), QString::fromUtf8(c.expected))
            << c.value.toString().toStdString() << " with " << c.format.pattern.toStdString();
    }
}

TEST(ReportFormat, ReadsNumbersForSums)
{
    EXPECT_EQ(ReportFormat::toAmount(amount("1.25")), Amount::parse(u"1.25"));
    EXPECT_EQ(ReportFormat::toAmount(QVariant(3)), Amount::fromUnits(3));
    EXPECT_EQ(ReportFormat::toAmount(QVariant(QStringLiteral("(12.00)"))), Amount::parse(u"-12"));
    EXPECT_FALSE(ReportFormat::toAmount(QVariant(QStringLiteral("abc"))).has_value());
    EXPECT_FALSE(ReportFormat::toAmount(QVariant()).has_value());
}

} // namespace
