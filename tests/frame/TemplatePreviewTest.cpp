/*
 * Checks printing through a chosen template, from its row in tblPrint to the text in the preview
 * window. Helpers store a quotation and register a template; the tests then let TemplateReports
 * fill a combo box, print by its current entry and read back the strings the ReportViewer holds.
 * The order matters: the template row and CustomPrint must be set before offerTemplates is called,
 * as that call fills the box. Two tests work on a TestSession's window host, the last on a whole
 * MainWindow.
 */
#include "app/Registrations.h"
#include "common/printing/TemplateReports.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "frame/FrameWindows.h"
#include "frame/LoginService.h"
#include "frame/MainWindow.h"
#include "frame/TemplatePreviewWindow.h"
#include "pageengine/ReportViewer.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// A quotation template: the document it is given, checked for its type and
// year.
const char* const QuoteTemplate = R"({
  "format": "brisco-report-template", "version": 1, "name": "QuoteA", "caption": "Quotation",
  "parameters": [{"name": "TranNo", "type": "integer"}, {"name": "TranType", "type": "integer"}, {"name": "FYID", "type": "integer"}],
  "queries": [{"name": "q", "sql": "SELECT DocNo, Text1 AS Customer FROM Transactions WHERE TranNo = :TranNo AND TranType = :TranType AND FYID = :FYID"}],
  "detail": {"name": "D", "height": 300, "items": [
    {"kind": "field", "name": "No", "field": "DocNo", "left": 0, "top": 0, "width": 2000, "height": 285},
    {"kind": "field", "name": "Who", "field": "Customer", "left": 2000, "top": 0, "width": 4000, "height": 285}]}
})";

// The template reads the customer from Text1, so the name goes there in a second statement, once
// build::document has given the transaction number. That number, not docNo, is what
// printWithTemplate takes.
qint64 quotation(const QSqlDatabase& db, qint64 docNo, const QString& customer)
{
    build::Document d;
    d.type = TranQuotation;
    d.docNo = docNo;
    const qint64 tranNo = build::document(db, d);
    Sql q(db, QStringLiteral("UPDATE Transactions SET Text1 = :c WHERE TranNo = :t"));
    q.bind(QStringLiteral(":c"), customer).bind(QStringLiteral(":t"), tranNo).exec();
    return tranNo;
}

// A null text registers the template without writing its file, which sets up the missing-file
// case. If the file cannot be opened, the ASSERT leaves only this helper: the row is not inserted
// and the calling test carries on.
void setUpTemplate(const QSqlDatabase& db, const QString& folder, const QString& file, const char* text)
{
    if (text) {
        // QFile creates a file but not its folder, so Reports must exist before the open.
        QDir().mkpath(QDir(folder).filePath(QStringLiteral("Reports")));
        QFile f(QDir(folder).filePath(QStringLiteral("Reports/")) + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    Sql q(db, QStringLiteral("INSERT INTO tblPrint (type, templateName, template, active) VALUES ('Quotation', 'Standard', :f, '1')"));
    q.bind(QStringLiteral(":f"), file).exec();
}

// A missing window or viewer gives the text "no viewer", so it cannot be mistaken for the empty
// list of a document that printed no rows.
QStringList shown(QWidget* preview)
{
    auto* viewer = preview ? preview->findChild<ReportViewer*>(QStringLiteral("CViewer")) : nullptr;
    return viewer ? viewer->document().strings() : QStringList{QStringLiteral("no viewer")};
}

} // namespace

TEST(TemplatePreview, AChosenTemplateShowsTheDocumentInTheOnePreviewWindow)
{
    TestSession s;
    registerFrameWindows(*s.host);
    setUpTemplate(s.db(), s.company.folder(), QStringLiteral("quote.rpt"), QuoteTemplate);
    const qint64 first = quotation(s.db(), 50000, QStringLiteral("Ann Lee"));
    const qint64 second = quotation(s.db(), 50001, QStringLiteral("Bo Chan"));

    // Custom printing off: no list, no template route.
    QComboBox off;
    TemplateReports::offerTemplates(s.ctx, &off, TemplateReports::Quotation);
    EXPECT_EQ(TemplateReports::printWithTemplate(s.ctx, &off, TemplateReports::Quotation, first, TranQuotation),
              TemplateReports::PrintResult::NotUsed);

    s.ctx.CustomPrint = true;
    QComboBox cmbPrint;
    TemplateReports::offerTemplates(s.ctx, &cmbPrint, TemplateReports::Quotation);
    // Printing goes by the entry chosen in the box, so the test stops here if the registered
    // template was not offered.
    ASSERT_EQ(cmbPrint.currentText(), QStringLiteral("Standard"));
    EXPECT_EQ(TemplateReports::printWithTemplate(s.ctx, &cmbPrint, TemplateReports::Quotation, first, TranQuotation),
              TemplateReports::PrintResult::Done);
    // The QPointer turns null when the window is destroyed, so the last check of this test proves
    // deletion and not mere hiding.
    QPointer<QWidget> preview = s.host->find(QStringLiteral("frmReport"));
    ASSERT_FALSE(preview.isNull());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Print Preview"));
    // The strings come in the order of the template's items: DocNo first, then Customer.
    EXPECT_EQ(shown(preview), (QStringList{QStringLiteral("50000"), QStringLiteral("Ann Lee")}));
    EXPECT_TRUE(s.modalOpened.isEmpty()); // not modal

    // A second print shows the other document in the same window.
    EXPECT_EQ(TemplateReports::printWithTemplate(s.ctx, &cmbPrint, TemplateReports::Quotation, second, TranQuotation),
              TemplateReports::PrintResult::Done);
    EXPECT_EQ(s.host->find(QStringLiteral("frmReport")), preview.data());
    EXPECT_EQ(shown(preview), (QStringList{QStringLiteral("50001"), QStringLiteral("Bo Chan")}));
    // The document is checked for the window's type: another kind prints nothing.
    TemplateReports::printWithTemplate(s.ctx, &cmbPrint, TemplateReports::Quotation, second, TranSaleOrder);
    // The number belongs to a quotation, so the query with TranType set to TranSaleOrder finds no
    // row. An empty list, and not "no viewer", shows that the window and its viewer are still
    // there.
    EXPECT_EQ(shown(preview), QStringList{});

    // The viewer fills the window, and its Close closes the window.
    preview->resize(640, 420);
    ui::settle();
    auto* viewer = preview->findChild<ReportViewer*>(QStringLiteral("CViewer"));
    EXPECT_EQ(viewer->geometry(), QRect(0, 0, 640, 420));
    ui::click(preview, QStringLiteral("CloseBttn"));
    ui::settle();
    EXPECT_TRUE(preview.isNull());
}

TEST(TemplatePreview, ATemplateThatCannotBeOpenedIsShownAndNothingOpens)
{
    TestSession s;
    registerFrameWindows(*s.host);
    s.ctx.CustomPrint = true;
    // The null text leaves a row that names gone.rpt with no such file in Reports.
    setUpTemplate(s.db(), s.company.folder(), QStringLiteral("gone.rpt"), nullptr);
    const qint64 doc = quotation(s.db(), 1, QStringLiteral("Ann Lee"));
    QComboBox cmbPrint;
    TemplateReports::offerTemplates(s.ctx, &cmbPrint, TemplateReports::Quotation);

    EXPECT_EQ(TemplateReports::printWithTemplate(s.ctx, &cmbPrint, TemplateReports::Quotation, doc, TranQuotation),
              TemplateReports::PrintResult::Failed);
    s.messages.expectPlain(QStringLiteral("The report file \"gone.rpt\" was not found in the folder %1.")
                               .arg(QDir::toNativeSeparators(QDir(s.company.folder()).filePath(QStringLiteral("Reports")))));
    // A failed print must not leave an empty preview window behind.
    EXPECT_EQ(s.host->find(QStringLiteral("frmReport")), nullptr);

    // Withdrawn after the window filled its list.
    Sql::run(s.db(), QStringLiteral("UPDATE tblPrint SET active = '0'"));
    // The box still holds "Standard" because it is not filled again, so the print has to look at
    // tblPrint anew. The file is still missing too; that the message speaks of the template shows
    // the active check comes before the search for the file.
    EXPECT_EQ(TemplateReports::printWithTemplate(s.ctx, &cmbPrint, TemplateReports::Quotation, doc, TranQuotation),
              TemplateReports::PrintResult::Failed);
    s.messages.expectPlain(QStringLiteral("The print template \"Standard\" is no longer an active template of the type \"Quotation\"."));
}

TEST(TemplatePreview, TheMainWindowsCancelButtonClosesThePreview)
{
    TempCompany company;
    ScriptedMessages messages;
    MainWindow main(messages, company.folder());
    // Replaced by an empty function, so that closing the main window cannot end the test program.
    // The fixed screen width below keeps the run independent of the real screen.
    main.endProgram = [] {};
    main.screenWidthTwips = [] { return 15360; };
    registerAllWindows(main.host());
    LoginService::fillContext(main.context(), company.db(), 1, QStringLiteral("User"), 1);
    main.load();
    main.show();
    setUpTemplate(company.db(), company.folder(), QStringLiteral("quote.rpt"), QuoteTemplate);
    const qint64 doc = quotation(company.db(), 7, QStringLiteral("Ann Lee"));

    // A reference, so switching CustomPrint on changes the main window's own context and not a
    // copy.
    LoginContext& ctx = main.context();
    ctx.CustomPrint = true;
    QComboBox cmbPrint;
    TemplateReports::offerTemplates(ctx, &cmbPrint, TemplateReports::Quotation);
    EXPECT_EQ(TemplateReports::printWithTemplate(ctx, &cmbPrint, TemplateReports::Quotation, doc, TranQuotation),
              TemplateReports::PrintResult::Done);
    QWidget* preview = main.host().find(QStringLiteral("frmReport"));
    ASSERT_NE(preview, nullptr);
    // QMdiArea wraps a window in a QMdiSubWindow, which becomes its parent. For a parent of
    // another class the cast gives null, which the list does not contain, so the check fails
    // without a crash.
    EXPECT_TRUE(main.mdiArea()->subWindowList().contains(qobject_cast<QMdiSubWindow*>(preview->parentWidget())));

    // The main window's own Command1 (the welcome window has one too).
    QTest::mouseClick(main.Command1, Qt::LeftButton);
    ui::settle();
    EXPECT_EQ(main.host().find(QStringLiteral("frmReport")), nullptr);
    main.context().ExitOpt = true;
}
