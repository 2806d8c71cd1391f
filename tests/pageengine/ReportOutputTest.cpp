#include "pageengine/ReportOutput.h"
#include "pageengine/ReportPaginator.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Two pages: a company heading, 60 numbered rows and page numbers.
ReportDocument twoPages()
{
    ReportLayout l(QStringLiteral("Listing"), QStringLiteral("Listing"));
    ReportBand& h = l.pageHeader.set(QStringLiteral("PH"), 500);
    h.label(QStringLiteral("CoName"), QStringLiteral("Alpha Traders"), 0, 0, 9000, 435).center().size(14.25).bold();
    h.shade(QStringLiteral("Band"), 0, 450, 9000, 45, QColor(0xE0, 0xE0, 0xE0));
    l.detail.set(QStringLiteral("D"), 300).field(QStringLiteral("N"), QStringLiteral("n"), 0, 0, 3000, 255);
    l.detail.line(QStringLiteral("Rule"), 0, 290, 9000, 0).outline(Qt::gray);
    l.pageFooter.set(QStringLiteral("PF"), 300).label(QStringLiteral("P"), QStringLiteral("Page  %p  of  %P"), 6000, 0, 3000, 255).right();
    ReportData rows;
    for (int i = 1; i <= 60; ++i) rows.append(ReportRow().set(QStringLiteral("n"), QStringLiteral("Row %1").arg(i)));
    ReportDocument doc = ReportPaginator::paginate(l, rows);
    EXPECT_EQ(doc.pageCount(), 2);
    return doc;
}

TEST(ReportOutput, WritesAPdfThatOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listing.pdf"));
    EXPECT_EQ(ReportOutput::writePdf(twoPages(), path), QString());
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Alpha Traders"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Row 60")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of 2")));
    EXPECT_EQ(text.count(u'\f'), 2); // one form feed per page
}

TEST(ReportOutput, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no such folder/listing.pdf"));
    const QString error = ReportOutput::writePdf(twoPages(), path);
    EXPECT_TRUE(error.startsWith(QStringLiteral("The file \"listing.pdf\" could not be written"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_FALSE(ReportOutput::print(twoPages(), printer).isEmpty());
}

TEST(ReportOutput, PrintsTheSameReportTwiceInARow)
{
    QTemporaryDir dir;
    const ReportDocument doc = twoPages();
    for (const QString& name : {QStringLiteral("first.pdf"), QStringLiteral("second.pdf")}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        EXPECT_EQ(ReportOutput::print(doc, printer), QString());
        EXPECT_TRUE(pdfText(dir.filePath(name)).contains(QStringLiteral("Page 1 of 2"))) << name.toStdString();
    }

    // Only the pages asked for.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page2.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    EXPECT_EQ(ReportOutput::print(doc, printer), QString());
    const QString text = pdfText(dir.filePath(QStringLiteral("page2.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1 of 2")));
}

TEST(ReportOutput, PaperFollowsTheLayout)
{
    ReportLayout wide(QStringLiteral("Wide"));
    wide.orientation = PageOrientation::Landscape;
    const QPageLayout pl = ReportOutput::pageLayout(ReportPaginator::paginate(wide, {}));
    EXPECT_EQ(pl.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(pl.orientation(), QPageLayout::Landscape);
    EXPECT_GT(pl.fullRect(QPageLayout::Millimeter).width(), pl.fullRect(QPageLayout::Millimeter).height());

    ReportLayout roll(QStringLiteral("Receipt"));
    roll.paper = PaperSize::Roll80mm;
    roll.setMargins(10, 10, 200, 200);
    roll.detail.set(QStringLiteral("D"), 10000);
    const QPageLayout rl = ReportOutput::pageLayout(ReportPaginator::paginate(roll, {ReportRow()}));
    EXPECT_NEAR(rl.fullRect(QPageLayout::Millimeter).width(), 80.0, 0.1);
    EXPECT_NEAR(rl.fullRect(QPageLayout::Point).height(), (200 + 10000 + 200) / 20.0, 0.5);
}

} // namespace
