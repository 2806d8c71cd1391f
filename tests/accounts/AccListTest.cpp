#include "accounts/AccList.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "support/Builders.h"
#include "support/PdfText.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

ReportViewer* openViewer(TestSession& s) { return qobject_cast<ReportViewer*>(s.host->find(QStringLiteral("ReportViewer"))); }

// The codes of the left column (main types, sub-types and accounts), page
// after page.
QStringList codeColumn(const ReportDocument& doc)
{
    QStringList out;
    for (const ReportPage& p : doc.pages) {
        QList<const PageText*> codes;
        for (const QString& item : {QStringLiteral("Text1"), QStringLiteral("Text3"), QStringLiteral("Text5")}) codes += p.named(item);
        std::stable_sort(codes.begin(), codes.end(), [](const PageText* a, const PageText* b) { return a->rect.top() < b->rect.top(); });
        for (const PageText* t : codes) out.append(t->text);
    }
    return out;
}

class AccListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        build::account(s.db(), 12001002, QStringLiteral("Harbour Stores"));
        build::account(s.db(), 12002001, QStringLiteral("Staff Loans"));
    }
    TestSession s;
};

TEST_F(AccListTest, EachScopePrintsItsPartOfTheChartInCodeOrder)
{
    struct Case {
        AccList::Scope scope;
        qint64 type;
        qint64 subType;
        QStringList codes;
    };
    const Case cases[] = {
        // The whole chart; Banks (110) has no sub-types and still prints.
        {AccList::Scope::All, 0, 0, {"100", "10001", "10001001", "110", "120", "12001", "12001001", "12001002", "12002", "12002001", "130"}},
        // The customers' main type alone, with all its sub-types.
        {AccList::Scope::Type, AccTypeCustomers, 0, {"120", "12001", "12001001", "12001002", "12002", "12002001"}},
        // One main type with one sub-type.
        {AccList::Scope::SubType, AccTypeCustomers, 12002, {"120", "12002", "12002001"}},
        {AccList::Scope::SubType, AccTypeCustomers, 12001, {"120", "12001", "12001001", "12001002"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(AccList::printChart(s.ctx, c.scope, c.type, c.subType));
        const ReportDocument& doc = openViewer(s)->document();
        const QStringList codes = codeColumn(doc);
        EXPECT_EQ(codes.mid(0, c.codes.size()), c.codes) << int(c.scope);
        if (c.scope != AccList::Scope::All) {
            EXPECT_EQ(codes, c.codes);
        } else {
            // Each type heading once, and again at the top of a page its
            // type continues on.
            QStringList types;
            for (int page = 0; page < doc.pageCount(); ++page) {
                const QList<const PageText*> headings = doc.pages[page].named(QStringLiteral("Text1"));
                if (page > 0 && !headings.isEmpty() && doc.isRepeat(*headings.first()))
                    EXPECT_EQ(headings.first()->text, types.last()) << "page " << page + 1;
                for (const PageText* t : headings) {
                    if (!doc.isRepeat(*t)) types.append(t->text);
                }
            }
            EXPECT_EQ(types, (QStringList{"100", "110", "120", "130", "140", "210", "220", "241", "320", "400", "500", "600"}));
        }
        EXPECT_TRUE(doc.missingFields.isEmpty()) << doc.missingFields.join(u',').toStdString();
    }
}

TEST_F(AccListTest, ShowsTheChartModallyWithHeadingAndFooterAndReleasesTheHandOver)
{
    s.ctx.BizName = QStringLiteral("Harbour Traders"); // as the company settings last left it
    ASSERT_TRUE(AccList::printChart(s.ctx, AccList::Scope::All));
    EXPECT_EQ(s.modalOpened, QStringList{"AccList"});
    EXPECT_TRUE(s.ctx.CARst.isEmpty());

    ReportViewer* viewer = openViewer(s);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Chart of Accounts"));
    const ReportDocument first = viewer->document();
    ASSERT_GE(first.pageCount(), 1);
    EXPECT_TRUE(first.pages[0].contains(QStringLiteral("Harbour Traders")));
    EXPECT_TRUE(first.pages[0].contains(QStringLiteral("Chart of Accounts")));
    EXPECT_TRUE(first.pages[0].hasBox(QStringLiteral("Shape1"))); // the grey band of a main type
    const QString by = QStringLiteral("Printed By: ") + s.ctx.UName;
    const QString date = QStringLiteral("Date ") + Dates::documentFormat(QDate::currentDate());
    for (int p = 0; p < first.pageCount(); ++p) {
        const ReportPage& page = first.pages[p];
        EXPECT_LT(page.width, page.height); // portrait
        EXPECT_TRUE(page.contains(by));
        EXPECT_TRUE(page.contains(date));
        EXPECT_TRUE(page.contains(QStringLiteral("Page  %1  of  %2").arg(p + 1).arg(first.pageCount())));
    }

    // The second print in a row finds the hand-over released and prints the same.
    viewer->close();
    ASSERT_TRUE(AccList::printChart(s.ctx, AccList::Scope::All));
    EXPECT_EQ(s.modalOpened, (QStringList{"AccList", "AccList"}));
    EXPECT_TRUE(s.ctx.CARst.isEmpty());
    EXPECT_EQ(openViewer(s)->document().strings(), first.strings());
}

TEST_F(AccListTest, AFailureWhileReadingTheChartIsShownAndNothingPrints)
{
    s.ctx.CARst = {ReportRow().set(QStringLiteral("TypeID"), 999)}; // left over from elsewhere
    Sql::run(s.db(), QStringLiteral("ALTER TABLE AccLevel2 RENAME TO AccLevel2Gone"));
    EXPECT_FALSE(AccList::printChart(s.ctx, AccList::Scope::Type, AccTypeCustomers));
    const auto box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    EXPECT_TRUE(box.text.contains(QStringLiteral("AccLevel2"), Qt::CaseInsensitive)) << box.text.toStdString();
    EXPECT_TRUE(s.modalOpened.isEmpty());
    EXPECT_TRUE(s.ctx.CARst.isEmpty());
}

TEST_F(AccListTest, ThePreviewWritesAPdfAndShowsAFailureToWriteOne)
{
    QTemporaryDir dir;
    s.ctx.BizName = QStringLiteral("Harbour Traders");
    ASSERT_TRUE(AccList::printChart(s.ctx, AccList::Scope::Type, AccTypeCustomers));
    ReportViewer* viewer = openViewer(s);
    ASSERT_NE(viewer, nullptr);
    QString path = dir.filePath(QStringLiteral("chart.pdf"));
    viewer->setPdfChooser([&](const QString&) { return path; });
    ui::click(viewer, QStringLiteral("PdfBttn"));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Harbour Traders"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Chart of Accounts")));
    EXPECT_TRUE(text.contains(QStringLiteral("Harbour Stores")));
    EXPECT_TRUE(text.contains(QStringLiteral("Printed By: ") + s.ctx.UName));

    path = dir.filePath(QStringLiteral("gone/chart.pdf"));
    ui::click(viewer, QStringLiteral("PdfBttn"));
    const auto box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Information);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("The file \"chart.pdf\" could not be written"))) << box.text.toStdString();
}

} // namespace
