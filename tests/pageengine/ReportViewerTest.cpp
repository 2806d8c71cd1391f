#include "pageengine/ReportPaginator.h"
#include "pageengine/ReportViewer.h"
#include "pageengine/ReportPageView.h"
#include "support/PdfText.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

ReportDocument pages(int count)
{
    ReportLayout l(QStringLiteral("Listing"), QStringLiteral("Stock Listing"));
    l.setMargins(1000, 1000, 1419, 1419);
    l.detail.set(QStringLiteral("D"), 13000).field(QStringLiteral("N"), QStringLiteral("n"), 0, 0, 3000, 255);
    l.detail.keepTogether = true; // one sheet a page
    ReportData rows;
    for (int i = 1; i <= count; ++i) rows.append(ReportRow().set(QStringLiteral("n"), QStringLiteral("Sheet %1").arg(i)));
    return ReportPaginator::paginate(l, rows);
}

struct Viewer {
    ReportViewer window;
    QStringList errors;
    QStringList titles; // the title each error is to be shown under
    Viewer(int pageCount)
    {
        window.setDocument(pages(pageCount));
        window.setErrorSink([this](const QString& e, const QString& title) {
            errors.append(e);
            titles.append(title);
        });
        window.show();
        ui::settle();
    }
};

TEST(ReportViewer, PagesThroughTheReport)
{
    Viewer v(3);
    ReportViewer* w = &v.window;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stock Listing"));
    const auto state = [&] {
        return std::make_tuple(w->PageLbl->text(), w->FirstBttn->isEnabled(), w->PrevBttn->isEnabled(), w->NextBttn->isEnabled(),
                               w->LastBttn->isEnabled());
    };
    EXPECT_EQ(state(), std::make_tuple(QStringLiteral("Page 1 of 3"), false, false, true, true));
    ui::click(w, QStringLiteral("NextBttn"));
    EXPECT_EQ(state(), std::make_tuple(QStringLiteral("Page 2 of 3"), true, true, true, true));
    ui::click(w, QStringLiteral("LastBttn"));
    EXPECT_EQ(state(), std::make_tuple(QStringLiteral("Page 3 of 3"), true, true, false, false));
    ui::click(w, QStringLiteral("PrevBttn"));
    EXPECT_EQ(w->currentPage(), 1);
    ui::click(w, QStringLiteral("FirstBttn"));
    EXPECT_EQ(w->currentPage(), 0);

    // Zooming changes the size of the sheet on the screen.
    auto* view = w->findChild<ReportPageView*>(QStringLiteral("PageView"));
    ASSERT_NE(view, nullptr);
    ui::pick(w, QStringLiteral("ZoomCombo"), QStringLiteral("100%"));
    const int full = view->width();
    ui::pick(w, QStringLiteral("ZoomCombo"), QStringLiteral("50%"));
    EXPECT_NEAR(view->width(), (full - 24) / 2 + 24, 2);
    ui::pick(w, QStringLiteral("ZoomCombo"), QStringLiteral("Whole Page"));
    EXPECT_LE(view->height(), w->findChild<QWidget*>(QStringLiteral("PageArea"))->height());
}

TEST(ReportViewer, PageWidthFillsTheRoomFromTheFirstShowAndOnEveryResize)
{
    ReportViewer w;
    w.setDocument(pages(1));
    w.resize(700, 600);
    w.show();
    ui::settle();
    auto* view = w.findChild<ReportPageView*>(QStringLiteral("PageView"));
    auto* area = w.findChild<QScrollArea*>(QStringLiteral("PageArea"));
    ASSERT_EQ(w.ZoomCombo->currentText(), QStringLiteral("Page Width"));
    // The sheet takes the viewport's width but for a small border.
    const auto fills = [&] {
        const int room = area->viewport()->width();
        EXPECT_GT(view->width(), room - 60) << room;
        EXPECT_LE(view->width(), room);
    };
    fills();
    w.resize(950, 600);
    ui::settle();
    fills();
    w.resize(500, 400);
    ui::settle();
    fills();
}

TEST(ReportViewer, SavesAsPdfAndReportsAFailure)
{
    QTemporaryDir dir;
    Viewer v(2);
    QString offered;
    QString answer = dir.filePath(QStringLiteral("listing.pdf"));
    v.window.setPdfChooser([&](const QString& suggested) {
        offered = suggested;
        return answer;
    });
    ui::click(&v.window, QStringLiteral("PdfBttn"));
    EXPECT_TRUE(offered.endsWith(QStringLiteral("Stock Listing.pdf"))) << offered.toStdString();
    EXPECT_TRUE(pdfText(answer).contains(QStringLiteral("Sheet 2")));
    EXPECT_TRUE(v.errors.isEmpty());

    answer = dir.filePath(QStringLiteral("missing/listing.pdf"));
    ui::click(&v.window, QStringLiteral("PdfBttn"));
    ASSERT_EQ(v.errors.size(), 1);
    EXPECT_TRUE(v.errors[0].contains(QStringLiteral("could not be written")));
    EXPECT_EQ(v.titles[0], QStringLiteral("Cannot Save"));

    answer.clear(); // cancelled: nothing written, nothing reported
    ui::click(&v.window, QStringLiteral("PdfBttn"));
    EXPECT_EQ(v.errors.size(), 1);
}

TEST(ReportViewer, PrintsTwiceAndReportsAPrinterFailure)
{
    QTemporaryDir dir;
    Viewer v(2);
    QStringList targets{dir.filePath(QStringLiteral("one.pdf")), dir.filePath(QStringLiteral("two.pdf")),
                        dir.filePath(QStringLiteral("missing/three.pdf"))};
    int offeredPages = 0;
    v.window.setPrinterChooser([&](QPrinter& printer, int pageCount) {
        offeredPages = pageCount;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(targets.takeFirst());
        return true;
    });
    ui::click(&v.window, QStringLiteral("PrintBttn"));
    ui::click(&v.window, QStringLiteral("PrintBttn"));
    EXPECT_EQ(offeredPages, 2);
    EXPECT_TRUE(pdfText(dir.filePath(QStringLiteral("one.pdf"))).contains(QStringLiteral("Sheet 1")));
    EXPECT_TRUE(pdfText(dir.filePath(QStringLiteral("two.pdf"))).contains(QStringLiteral("Sheet 2")));
    EXPECT_TRUE(v.errors.isEmpty());

    ui::click(&v.window, QStringLiteral("PrintBttn"));
    ASSERT_EQ(v.errors.size(), 1);
    EXPECT_TRUE(v.errors[0].startsWith(QStringLiteral("The report could not be printed"))) << v.errors[0].toStdString();
    EXPECT_EQ(v.titles[0], QStringLiteral("Cannot Print"));
    EXPECT_TRUE(v.window.isVisible()); // the preview stays open for another try
}

} // namespace
