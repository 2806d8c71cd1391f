/*
 * Takes JSON report templates from text to printed strings: parse yields a layout with its
 * queries, fetch runs those queries on a temporary company database with the passed values, and
 * the paginator lays the rows out. The shared Listing template nests stock lines under their
 * transaction through parentKey and childKey, and serves both the successful run and the refusals
 * of unsuitable values. Faults in a template itself are tested on short JSON texts that need no
 * database. Refusals arrive as a DbError, whose description is compared with the expected wording.
 */
#include "data/DbError.h"
#include "data/Sql.h"
#include "pageengine/ReportPaginator.h"
#include "pageengine/ReportTemplate.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

// A document with its lines: one level of nested rows, a text parameter
// printed in the heading, and a number parameter no query uses.
const char* const Listing = R"({
  "format": "brisco-report-template", "version": 1,
  "name": "Listing", "caption": "Stock Listing", "paper": "A5", "orientation": "landscape",
  "margins": {"left": 500, "right": 500, "top": 400, "bottom": 400},
  "parameters": [{"name": "TranNo", "type": "integer"}, {"name": "Heading", "type": "text"}],
  "queries": [
    {"name": "doc", "sql": "SELECT TranNo, DocNo, TrAmount, ':TranNo' AS Quoted FROM Transactions WHERE TranNo = :TranNo OR TranNo = -:TranNo",
     "amounts": ["TrAmount"]},
    {"name": "lines", "parent": "doc", "parentKey": "TranNo", "childKey": "TranNo",
     "sql": "SELECT TranNo, ItemCode, ItemValue FROM StockFlow WHERE TranNo = :TranNo ORDER BY Serial", "amounts": ["ItemValue"]}
  ],
  "reportHeader": {"name": "Head", "height": 600, "items": [
    {"kind": "field", "name": "HeadingTxt", "field": "Heading", "left": 0, "top": 0, "width": 4000, "height": 285, "bold": true},
    {"kind": "field", "name": "No", "field": "DocNo", "left": 4000, "top": 0, "width": 2000, "height": 285, "align": "right"}]},
  "groups": [{"header": {"name": "G", "height": 0},
              "footer": {"name": "GF", "height": 300, "items": [
                {"kind": "sum", "name": "Total", "field": "ItemValue", "left": 4000, "top": 0, "width": 2000, "height": 285,
                 "align": "right", "format": {"number": "#,##0.00"}}]}}],
  "detail": {"name": "Line", "height": 300, "items": [
    {"kind": "field", "name": "Code", "field": "ItemCode", "left": 0, "top": 0, "width": 3000, "height": 285},
    {"kind": "field", "name": "Value", "field": "ItemValue", "left": 4000, "top": 0, "width": 2000, "height": 285,
     "align": "right", "format": {"number": "#,##0.00"}}]}
})";

// Stores a document with one stock line per pair, in the order given. The result is the key the
// listing takes as TranNo; docNo is a separate number, the one printed in the heading.
qint64 document(const QSqlDatabase& db, qint64 docNo, std::initializer_list<std::pair<const char*, int>> lines)
{
    build::Document d;
    d.docNo = docNo;
    for (const auto& [item, value] : lines) d.stock.append({QString::fromLatin1(item), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(value)});
    return build::document(db, d);
}

} // namespace

TEST(ReportTemplate, ReadsTheLayoutAndFillsItFromItsQueriesWithThePassedValues)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    build::item(db, QStringLiteral("BOLT"), QStringLiteral("Bolt"));
    build::item(db, QStringLiteral("NUT"), QStringLiteral("Nut"));
    const qint64 first = document(db, 7, {{"BOLT", 12}, {"NUT", 30}});
    // A second document with a value of its own, so that a query ignoring TranNo would show up as
    // an extra row or as a 99 in the output.
    document(db, 8, {{"NUT", 99}});

    const ReportTemplate t = ReportTemplate::parse(Listing, QStringLiteral("Listing.rpt"));
    EXPECT_EQ(t.layout.caption, QStringLiteral("Stock Listing"));
    EXPECT_EQ(t.layout.paper, PaperSize::A5);
    EXPECT_EQ(t.layout.orientation, PageOrientation::Landscape);
    EXPECT_EQ(t.layout.leftMargin, 500);
    // The single group has an empty header of height 0; its footer carries the sum checked at the
    // end.
    EXPECT_EQ(t.layout.groupCount(), 1);
    EXPECT_TRUE(t.layout.item(QStringLiteral("HeadingTxt")).font.bold);

    // Values by position, as text or number; a value beyond the parameters
    // is not used.
    const ReportData rows = t.fetch(db, {QString::number(first), QStringLiteral("O'Brien & Sons"), 99});
    // The query uses :TranNo twice outside quotes, so the one passed value has to serve both
    // places. The negated key matches no stored document, which leaves one row.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("Quoted")).toString(), QStringLiteral(":TranNo")); // quoted text is no placeholder
    EXPECT_EQ(rows[0].value(QStringLiteral("TrAmount")).value<Amount>(), Amount());
    ASSERT_EQ(rows[0].children.size(), 2);
    // Index 1 is NUT because the child query sorts by Serial. ItemValue is listed under the
    // query's amounts; a cell that could not convert to Amount would give a default one here, not
    // 30.
    EXPECT_EQ(rows[0].children[1].value(QStringLiteral("ItemValue")).value<Amount>(), Amount::fromUnits(30));

    const ReportDocument doc = ReportPaginator::paginate(t.layout, rows);
    // Strings come in print order: the heading parameter and DocNo from the outer row, then code
    // and value of each child row, then the group footer's sum, 12 + 30 = 42.00.
    EXPECT_EQ(doc.strings(), (QStringList{QStringLiteral("O'Brien & Sons"), QStringLiteral("7"), QStringLiteral("BOLT"),
                                          QStringLiteral("12.00"), QStringLiteral("NUT"), QStringLiteral("30.00"),
                                          QStringLiteral("42.00")}));
}

TEST(ReportTemplate, RefusesTooFewValuesAndValuesThatDoNotSuitTheirParameter)
{
    TempCompany company;
    const ReportTemplate t = ReportTemplate::parse(Listing, QStringLiteral("Listing.rpt"));
    // The first case gives one value for two parameters. The other two give enough values, so they
    // get past the count and fail on the type of TranNo: text with a letter in it, and a number
    // with a fraction.
    const struct {
        QVariantList values;
        const char* message;
    } cases[] = {
        {{1}, "The report Listing needs 2 values; 1 were given."},
        {{QStringLiteral("12a"), QStringLiteral("x")}, "The value \"12a\" given to the report parameter TranNo is not a whole number."},
        {{1.5, QStringLiteral("x")}, "The value \"1.5\" given to the report parameter TranNo is not a whole number."},
    };
    for (const auto& c : cases) {
        try {
            t.fetch(company.db(), c.values);
            // Reached only when fetch accepts the values; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const DbError& e) {
            EXPECT_EQ(e.description(), QString::fromLatin1(c.message));
        }
    }
    // A template without parameters opens whatever it is given.
    const ReportTemplate bare = ReportTemplate::parse(R"({"format": "brisco-report-template", "version": 1,
        "queries": [{"name": "q", "sql": "SELECT name FROM businessinfo"}]})", QStringLiteral("Bare.rpt"));
    // The one row is the company's businessinfo record. The template also shows that name,
    // parameters and bands may all be left out.
    EXPECT_EQ(bare.fetch(company.db(), {40000}).size(), 1);
}

TEST(ReportTemplate, AFaultyFileIsRefusedWithWhereTheFaultIs)
{
    // Gives the refusal's description, or an empty string when the template is accepted. No
    // expected message is empty, so a wrongly accepted template fails its case.
    const auto problem = [](const QByteArray& text) {
        try {
            ReportTemplate::parse(text, QStringLiteral("Mine.rpt"));
        } catch (const DbError& e) {
            return e.description();
        }
        // Spelled out as QString because both returns of the lambda must deduce the same type.
        return QString();
    };
    const QString head = QStringLiteral("The report template Mine.rpt cannot be used: ");
    // The two entries every usable template needs, without braces, so that a case can wrap them
    // and append the single fault it is about.
    const QByteArray ok = R"("format": "brisco-report-template", "version": 1)";
    // The first three cases fail on the format or version; the others pass that check, and their
    // messages name the place of the fault. Unnamed places are counted from one: the first entry
    // of parameters is reported as parameter 1.
    const struct {
        QByteArray text;
        QString message;
    } cases[] = {
        {R"({"format": "something else", "version": 1})", QStringLiteral("it is not a report template.")},
        {"[1, 2]", QStringLiteral("it is not a report template.")},
        {R"({"format": "brisco-report-template", "version": 2})", QStringLiteral("it was written for another version of the program.")},
        {"{" + ok + R"(, "heigth": 3})", QStringLiteral("unknown entry \"heigth\"")},
        {"{" + ok + R"(, "detail": {"height": 300, "items": [{"kind": "circle", "name": "C"}]}})",
         QStringLiteral("item C: unknown kind \"circle\"")},
        {"{" + ok + R"(, "detail": {"items": [{"kind": "field", "name": "F"}]}})", QStringLiteral("item F: \"field\" is missing")},
        {"{" + ok + R"(, "detail": {"height": "tall"}})", QStringLiteral("detail: \"height\" must be a number")},
        {"{" + ok + R"(, "queries": [{"name": "q", "sql": "SELECT * FROM tblPrint WHERE id = :id"}]})",
         QStringLiteral("query q: :id is not a parameter of the template")},
        {"{" + ok + R"(, "queries": [{"name": "a", "sql": "SELECT 1"}, {"name": "b", "parent": "c", "parentKey": "x", "childKey": "x", "sql": "SELECT 1"}]})",
         QStringLiteral("query b: \"parent\" must name a query listed above it")},
        {"{" + ok + R"(, "parameters": [{"name": "n", "type": "money"}]})",
         QStringLiteral("parameter 1: \"type\" must be integer, text, amount or date")},
    };
    // Compared as std::string so that a mismatch is printed as readable text.
    for (const auto& c : cases) EXPECT_EQ(problem(c.text).toStdString(), (head + c.message).toStdString());
    // Text that is not JSON: the parser's own words and the line.
    const QString broken = problem("{\n" + ok + ",\n \"name\": }");
    EXPECT_TRUE(broken.startsWith(head) && broken.endsWith(QStringLiteral(" at line 3."))) << broken.toStdString();
}
