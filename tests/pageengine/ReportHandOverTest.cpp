#include "common/printing/ReportHandOver.h"
#include "pageengine/ReportViewer.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

ReportLayout headed(const QString& name)
{
    ReportLayout l(name, name);
    ReportBand& h = l.reportHeader.set(QStringLiteral("RH"), 800);
    h.label(QStringLiteral("CoName"), QString(), 0, 0, 9000, 435);
    h.label(QStringLiteral("PrintByLbl"), QString(), 0, 450, 9000, 285);
    return l;
}

TEST(ReportHandOver, InitialisesTheCompanyNameByLineAndOrientation)
{
    TestSession s;
    s.ctx.BizName = QStringLiteral("Harbour Traders");
    struct Case {
        const char* layout;
        ReportHandOver::ByLine by;
        QString line;
        bool landscape;
    };
    const Case cases[] = {
        {"AccList", ReportHandOver::ByLine::PrintedBy, QStringLiteral("Printed By: ") + s.ctx.UName, false},
        {"SalePurch", ReportHandOver::ByLine::PrintedBy, QStringLiteral("Printed By: ") + s.ctx.UName, true},
        {"SOTrack", ReportHandOver::ByLine::PrintedBy, QStringLiteral("Printed By: ") + s.ctx.UName, true},
        {"Invoice", ReportHandOver::ByLine::PreparedBy, QStringLiteral("Prepared By: ") + s.ctx.UName, false},
        {"Voucher1", ReportHandOver::ByLine::UserName, s.ctx.UName, false},
    };
    for (const Case& c : cases) {
        const ReportDocument doc = ReportHandOver::compose(headed(QString::fromLatin1(c.layout)), s.ctx, {}, c.by);
        const ReportPage& p = doc.pages[0];
        EXPECT_TRUE(p.contains(QStringLiteral("Harbour Traders"))) << c.layout;
        EXPECT_TRUE(p.contains(c.line)) << c.layout;
        EXPECT_EQ(p.width > p.height, c.landscape) << c.layout;
    }
}

TEST(ReportHandOver, ShowsThePreviewModallyAndEmptiesTheMember)
{
    TestSession s;
    ReportLayout l = headed(QStringLiteral("Listing"));
    l.detail.set(QStringLiteral("D"), 300).field(QStringLiteral("N"), QStringLiteral("name"), 0, 0, 3000, 255);
    s.ctx.DetailRepRst = {ReportRow().set(QStringLiteral("Name"), QStringLiteral("Pens"))};
    ReportHandOver::show(s.ctx, l, s.ctx.DetailRepRst);
    EXPECT_EQ(s.modalOpened, QStringList{"Listing"});
    EXPECT_TRUE(s.ctx.DetailRepRst.isEmpty());
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->document().pages[0].contains(QStringLiteral("Pens")));
}

} // namespace
