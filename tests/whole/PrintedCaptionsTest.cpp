// Every print layout prints its fixed captions (titles, headings, labels)
// whole inside their boxes: a caption on one line that is wider than its box
// prints in a smaller size of its font, and that size stays readable.

#include "common/printing/ReportHandOver.h"
#include "pageengine/ReportTextMetrics.h"
#include "support/LayoutDump.h"

#include <gtest/gtest.h>

// The layouts are those of the golden files, each filled as its window
// prints it: a caption a window sets when it prints is checked as printed.
TEST(PrintedCaptions, EveryFixedCaptionOfEveryLayoutPrintsWholeInItsBox)
{
    ReportTextMetrics metrics;
    layoutdump::Company company;
    QStringList findings;
    for (const layoutdump::Entry& e : layoutdump::entries()) {
        const LoginContext& ctx = company.context(e);
        ReportLayout l = e.build(ctx);
        if (e.byLine) ReportHandOver::initialize(l, ctx, *e.byLine);
        for (const ReportBand* band : l.bands()) {
            for (const ReportItem& item : band->items) {
                if (item.kind != ItemKind::Label || !item.visible || item.canGrow) continue;
                const QString text = item.text.trimmed();
                if (text.isEmpty() || text.contains(u'%') || text.contains(u'\n')) continue;
                ReportFont f = item.font;
                if (f.family.isEmpty()) f.family = l.font.family;
                if (f.size <= 0) f.size = l.font.size;
                if (item.height / std::max(1, metrics.lineHeight(f)) > 1) continue; // wraps inside its box
                const ReportFont used = metrics.fitted(f, item.text, item.width);
                const double need = metrics.width(used, item.text);
                if (need > item.width + 0.5 || used.size < 7.0)
                    findings << QStringLiteral("%1 | %2 | \"%3\" | needs %4 twips at %5 pt, box %6")
                                    .arg(e.name, item.name, item.text)
                                    .arg(int(metrics.width(f, item.text)))
                                    .arg(f.size)
                                    .arg(item.width);
            }
        }
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}
