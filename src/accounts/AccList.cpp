/*
 * Prints the chart of accounts as a three-level report: main types, their sub-types and the
 * accounts below them. printChart reads the rows for the chosen scope into ctx.CARst, and show
 * hands that data over together with the layout. CARst is the only link between the two steps, so
 * it must be filled before show is called. The layout's fields name columns of the rows chartData
 * selects, so the two have to change together.
 */
#include "accounts/AccList.h"

#include "common/printing/ReportLayoutParts.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/printing/ReportHandOver.h"
#include "data/DbError.h"
#include "data/Sql.h"

namespace AccList {

namespace {

// Binds only the placeholders that occur in the text, so one call serves all scopes. The test is a
// plain substring search: a new placeholder that merely begins with :t or :s, such as :to, would
// also trigger the binding of :t.
ReportData read(const QSqlDatabase& db, const QString& text, qint64 typeId, qint64 level2Id, const QStringList& amounts = {})
{
    Sql q(db, text);
    if (text.contains(QStringLiteral(":t"))) q.bind(QStringLiteral(":t"), typeId);
    if (text.contains(QStringLiteral(":s"))) q.bind(QStringLiteral(":s"), level2Id);
    q.exec();
    return ReportRows::read(q, amounts);
}

} // namespace

// Builds one query per level for the scope and relates the results by their keys. Scope::All
// ignores both ids, Type uses typeId alone, and SubType needs both: the type row is found by
// typeId and the rest by level2Id, so the sub-type passed must belong to that type.
ReportData chartData(const QSqlDatabase& db, Scope scope, qint64 typeId, qint64 level2Id)
{
    QString types = QStringLiteral("SELECT * FROM AccLevel1 ORDER BY TypeID");
    QString subTypes = QStringLiteral("SELECT * FROM AccLevel2 ORDER BY Level2ID");
    QString accounts = QStringLiteral("SELECT * FROM AccLevel3 ORDER BY AccCode");
    switch (scope) {
    case Scope::All:
        break;
    case Scope::Type:
        types = QStringLiteral("SELECT * FROM AccLevel1 WHERE TypeID = :t ORDER BY TypeID");
        subTypes = QStringLiteral("SELECT * FROM AccLevel2 WHERE TypeID = :t ORDER BY Level2ID");
        // Accounts are selected by Level2ID, so the type's accounts are found through its
        // sub-types.
        accounts = QStringLiteral("SELECT * FROM AccLevel3 WHERE Level2ID IN (SELECT Level2ID FROM AccLevel2 WHERE TypeID = :t) "
                                  "ORDER BY AccCode");
        break;
    case Scope::SubType:
        types = QStringLiteral("SELECT * FROM AccLevel1 WHERE TypeID = :t ORDER BY TypeID");
        subTypes = QStringLiteral("SELECT * FROM AccLevel2 WHERE Level2ID = :s ORDER BY Level2ID");
        accounts = QStringLiteral("SELECT * FROM AccLevel3 WHERE Level2ID = :s ORDER BY AccCode");
        break;
    }
    ReportData level1 = read(db, types, typeId, level2Id);
    ReportData level2 = read(db, subTypes, typeId, level2Id);
    const ReportData level3 = read(db, accounts, typeId, level2Id, {QStringLiteral("CreditLimit")});
    // Accounts are related to the sub-types before the sub-types are related to the main types.
    // Only level1 is returned, so both lower levels have to be reached through it.
    ReportRows::relate(level2, level3, QStringLiteral("Level2ID"), QStringLiteral("Level2ID"));
    ReportRows::relate(level1, level2, QStringLiteral("TypeID"), QStringLiteral("TypeID"));
    return level1;
}

// Describes the page from the outside in. The main type group is added first and the sub-type
// group second, matching the nesting chartData builds, with the accounts as detail. Codes start at
// 100 and names at 1500 on all three levels, so a column moved on one level must be moved on the
// others; names end at 10000, inside the width of 10080.
ReportLayout layout()
{
    ReportLayout l = ReportLayoutParts::page(QStringLiteral("AccList"), QStringLiteral("Chart of Accounts"),
                                             {PageOrientation::Portrait, 1000, 800, 700, 700, 10080});

    ReportLayoutParts::chartHeading(l, 10080, QStringLiteral("Chart of Accounts"));
    l.item(QStringLiteral("RptLbl")).size(12).italic();

    // Main type: a light grey band with its code and name.
    ReportGroup& types = l.addGroup();
    ReportBand& th = types.header.set(QStringLiteral("Section6"), 430);
    th.shade(QStringLiteral("Shape1"), 0, 60, 10080, 315, QColor(0xE0, 0xE0, 0xE0));
    th.field(QStringLiteral("Text1"), QStringLiteral("typeid"), 100, 90, 1300, 255).size(9.75).bold();
    th.field(QStringLiteral("Text2"), QStringLiteral("type"), 1500, 90, 8500, 255).size(9.75).bold();
    types.footer.set(QStringLiteral("Section7"), 0);

    // Sub-type: its code and name in the same columns.
    ReportGroup& subTypes = l.addGroup();
    ReportBand& sh = subTypes.header.set(QStringLiteral("Section8"), 330);
    sh.field(QStringLiteral("Text3"), QStringLiteral("level2id"), 100, 50, 1300, 255).bold().italic();
    sh.field(QStringLiteral("Text4"), QStringLiteral("l2accname"), 1500, 50, 8500, 255).bold().italic().grows();
    subTypes.footer.set(QStringLiteral("Section9"), 0);

    // Account.
    ReportBand& d = l.detail.set(QStringLiteral("Section1"), 285);
    d.field(QStringLiteral("Text5"), QStringLiteral("acccode"), 100, 15, 1300, 255);
    d.field(QStringLiteral("Text6"), QStringLiteral("accname"), 1500, 15, 8500, 255).grows();

    ReportBand& pf = l.pageFooter.set(QStringLiteral("Section3"), 480);
    pf.line(QStringLiteral("Line1"), 0, 60, 10080, 0);
    pf.label(QStringLiteral("PrintByLbl"), QString(), 0, 150, 4000, 285).size(8.25).italic();
    pf.label(QStringLiteral("Label2"), QStringLiteral("Date %d"), 4000, 150, 2500, 285).size(8.25).italic().center();
    // Starts at 6580 so that its 3500 width ends exactly at the right edge, 10080.
    pf.label(QStringLiteral("Label1"), QStringLiteral("Page  %p  of  %P"), 6580, 150, 3500, 285).size(8.25).italic().right();

    l.reportFooter.set(QStringLiteral("Section5"), 0);
    return l;
}

void show(LoginContext& ctx)
{
    // Initialize: CoName, the "Printed By: " line and the data source come
    // from the hand-over; the orientation stays portrait.
    ReportHandOver::show(ctx, layout(), ctx.CARst, ReportHandOver::ByLine::PrintedBy);
}

// Returns false only when reading fails with a DbError, which is shown to the user; other
// exceptions pass to the caller. A scope that matches no rows is still shown and returns true.
bool printChart(LoginContext& ctx, Scope scope, qint64 typeId, qint64 level2Id)
{
    ctx.CARst.clear();
    try {
        ctx.CARst = chartData(ctx.ZELKconn, scope, typeId, level2Id);
    } catch (const DbError& e) {
        // Leaves no rows behind for a later show(), which would display whatever CARst holds.
        ctx.CARst.clear();
        ctx.messages().error(e);
        return false;
    }
    // Outside the try block, so an error raised while showing the report is not handled here.
    show(ctx);
    return true;
}

} // namespace AccList
