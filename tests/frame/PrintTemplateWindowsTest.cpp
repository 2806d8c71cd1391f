/*
 * Tests the list of print templates and the editor it opens, from the grid and buttons down to the
 * rows of tblPrint. Tests insert templates with add(), open the list, reach the editor through a
 * double click or a button, and compare what the editor shows or what rows() reads back after a
 * save. The fixture's session is shared by both windows and by the direct SQL, so each sees the
 * other's changes. The report files in the company folder decide which files the editor can offer.
 */
#include "common/printing/TemplateReports.h"
#include "data/Sql.h"
#include "frame/FrameWindows.h"
#include "frame/PrintTemplateEditor.h"
#include "frame/PrintTemplateListWindow.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace {

// One stored template with every column read as text, so active is compared as "1" or "0".
struct Row {
    QString type;
    QString name;
    QString file;
    QString active;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Row. A failed
// comparison then prints rows such as {Quotation, Quote A, quote.rpt, 1}.
void PrintTo(const Row& r, std::ostream* os)
{
    *os << '{' << r.type.toStdString() << ", " << r.name.toStdString() << ", " << r.file.toStdString() << ", "
        << r.active.toStdString() << '}';
}

class PrintTemplateWindowsTest : public ::testing::Test {
protected:
    TestSession s;

    // Creates empty files, since the tests need their names and not their content. The mix is
    // deliberate: notes.txt must not be offered, and Order.RPT must be in spite of its capitals.
    void SetUp() override
    {
        registerFrameWindows(*s.host);
        const QDir reports(QDir(s.company.folder()).filePath(QStringLiteral("Reports")));
        QDir().mkpath(reports.path());
        for (const char* f : {"quote.rpt", "Order.RPT", "notes.txt", "challan.rpt"}) {
            QFile file(reports.filePath(QString::fromLatin1(f)));
            file.open(QIODevice::WriteOnly);
        }
    }

    // The caller gives the id, so a test can leave gaps and tell a template's id from its position
    // in the list.
    void add(qint64 id, const QString& type, const QString& name, const QString& file, const char* active)
    {
        Sql q(s.db(), QStringLiteral("INSERT INTO tblPrint (id, type, templateName, template, active) VALUES (:i, :t, :n, :f, :a)"));
        q.bind(QStringLiteral(":i"), id).bind(QStringLiteral(":t"), type).bind(QStringLiteral(":n"), name)
            .bind(QStringLiteral(":f"), file).bind(QStringLiteral(":a"), QString::fromLatin1(active)).exec();
    }

    // Ordering by id gives the whole-list comparisons a fixed order.
    QList<Row> rows()
    {
        Sql q(s.db(), QStringLiteral("SELECT type, templateName, template, active FROM tblPrint ORDER BY id"));
        q.exec();
        QList<Row> list;
        while (q.next())
            list.append({q.text(QStringLiteral("type")), q.text(QStringLiteral("templateName")), q.text(QStringLiteral("template")),
                         q.text(QStringLiteral("active"))});
        return list;
    }

    PrintTemplateListWindow* openList()
    {
        auto* w = qobject_cast<PrintTemplateListWindow*>(s.host->open(QStringLiteral("frmTemplate"), OpenMode::Child));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // Null when no editor is open, which the tests use to see whether a save closed it.
    PrintTemplateEditor* editor() const { return qobject_cast<PrintTemplateEditor*>(s.host->find(QStringLiteral("frmPrint"))); }

    // Takes in hidden columns too, so the first cell is the template's id although the user does
    // not see it.
    static QStringList gridRow(QTableWidget* grid, int r)
    {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c) cells.append(ui::cell(grid, r, c));
        return cells;
    }

    // The ASSERT leaves this helper alone, not the calling test, which goes on with no file
    // picked. A missing name therefore shows up as this failure first and possibly others after
    // it.
    static void chooseFile(PrintTemplateEditor* e, const QString& file)
    {
        const QList<QListWidgetItem*> found = e->rptName->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << file.toStdString();
        ui::pickRow(e, QStringLiteral("rptName"), e->rptName->row(found.first()));
    }

    // Lets pending events run after the click, so that an editor closed by the save is gone before
    // editor() looks for it.
    void save(PrintTemplateEditor* e)
    {
        ui::click(e, QStringLiteral("Command1"));
        ui::settle();
    }
};

} // namespace

TEST_F(PrintTemplateWindowsTest, TheListShowsEveryTemplateNumberedInTableOrder)
{
    // The ids 5, 9 and 20 must appear as numbers 1, 2 and 3, which shows that SN counts rows. The
    // third template has a type of its own and a file that is not in the folder, and is listed all
    // the same.
    add(5, QStringLiteral("Quotation"), QStringLiteral("Quote A"), QStringLiteral("quote.rpt"), "1");
    add(9, QStringLiteral("Sales Order"), QStringLiteral("Order"), QStringLiteral("Order.RPT"), "0");
    add(20, QStringLiteral("My Own Kind"), QStringLiteral("Odd"), QStringLiteral("odd.rpt"), "1");
    PrintTemplateListWindow* w = openList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Print Template List"));

    QTableWidget* grid = ui::child<QTableWidget>(w, QStringLiteral("FG"));
    QStringList headings;
    for (int c = 0; c < grid->columnCount(); ++c) headings.append(grid->horizontalHeaderItem(c)->text());
    EXPECT_EQ(headings, (QStringList{"", "SN", "Type", "Name", "File", "Active", ""}));
    EXPECT_TRUE(grid->isColumnHidden(PrintTemplateListWindow::ColId));
    ASSERT_EQ(ui::rowCount(grid), 3);
    EXPECT_EQ(gridRow(grid, 0), (QStringList{"5", "1", "Quotation", "Quote A", "quote.rpt", "Yes", ""}));
    EXPECT_EQ(gridRow(grid, 1), (QStringList{"9", "2", "Sales Order", "Order", "Order.RPT", "No", ""}));
    EXPECT_EQ(gridRow(grid, 2), (QStringList{"20", "3", "My Own Kind", "Odd", "odd.rpt", "Yes", ""}));
}

TEST_F(PrintTemplateWindowsTest, ADoubleClickOrDeleteOpensTheTemplateInTheEditorAndRemovesNothing)
{
    add(5, QStringLiteral("Quotation"), QStringLiteral("Quote A"), QStringLiteral("quote.rpt"), "1");
    add(9, QStringLiteral("Own Kind"), QStringLiteral("Gone"), QStringLiteral("missing.rpt"), "0");
    PrintTemplateListWindow* w = openList();
    ASSERT_NE(w, nullptr);
    QTableWidget* grid = w->FG;

    ui::doubleClickCell(grid, 0, PrintTemplateListWindow::ColName);
    PrintTemplateEditor* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Print Settings"));
    EXPECT_EQ(e->lblRef->text(), QStringLiteral("5"));
    EXPECT_EQ(e->cmbType->currentText(), QStringLiteral("Quotation"));
    EXPECT_EQ(e->txtName->text(), QStringLiteral("Quote A"));
    EXPECT_EQ(e->selectedFile(), QStringLiteral("quote.rpt"));
    EXPECT_TRUE(e->chkActive->isChecked());
    // Only the report files of the folder are offered, in any case of letters.
    QStringList files;
    for (int i = 0; i < e->rptName->count(); ++i) files.append(e->rptName->item(i)->text());
    // The order ignores case as well: a case-sensitive sort would put Order.RPT before
    // challan.rpt.
    EXPECT_EQ(files, (QStringList{"challan.rpt", "Order.RPT", "quote.rpt"}));

    // "Delete" loads the selected template into the same editor. Its file is
    // no longer in the folder: no file is chosen, the rest loads.
    ui::pickRow(w, QStringLiteral("FG"), 1);
    ui::click(w, QStringLiteral("Command3"));
    // The same pointer shows that the open editor was reloaded and no second one was opened.
    EXPECT_EQ(editor(), e);
    EXPECT_EQ(e->lblRef->text(), QStringLiteral("9"));
    EXPECT_EQ(e->cmbType->currentText(), QStringLiteral("Own Kind"));
    EXPECT_EQ(e->txtName->text(), QStringLiteral("Gone"));
    EXPECT_EQ(e->selectedFile(), QString());
    EXPECT_FALSE(e->chkActive->isChecked());
    // Both the table and the grid still hold two templates after the click on the delete button.
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(ui::rowCount(grid), 2);
}

TEST_F(PrintTemplateWindowsTest, AddNewStartsEmptyAndItsSaveAddsATemplateOfferedAtOnce)
{
    add(5, QStringLiteral("Quotation"), QStringLiteral("Quote A"), QStringLiteral("quote.rpt"), "1");
    PrintTemplateListWindow* w = openList();
    ASSERT_NE(w, nullptr);
    ui::doubleClickCell(w->FG, 0, PrintTemplateListWindow::ColName);
    ASSERT_NE(editor(), nullptr);

    // With a template loaded, "Add New" empties the editor, so its Save adds.
    ui::click(w, QStringLiteral("Command2"));
    PrintTemplateEditor* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->lblRef->text(), QString());
    EXPECT_EQ(e->cmbType->currentText(), QString());
    EXPECT_EQ(e->txtName->text(), QString());
    EXPECT_EQ(e->selectedFile(), QString());
    EXPECT_FALSE(e->chkActive->isChecked());

    ui::pick(e, QStringLiteral("cmbType"), QStringLiteral("Quotation"));
    ui::type(e, QStringLiteral("txtName"), QStringLiteral("Quote B"));
    chooseFile(e, QStringLiteral("challan.rpt"));
    ui::tick(e, QStringLiteral("chkActive"));
    save(e);
    s.messages.expectNone();
    EXPECT_EQ(editor(), nullptr);
    // The old template must be unchanged beside the new one, which shows that the save did not
    // overwrite template 5 loaded earlier.
    EXPECT_EQ(rows(), (QList<Row>{{"Quotation", "Quote A", "quote.rpt", "1"}, {"Quotation", "Quote B", "challan.rpt", "1"}}));

    s.ctx.CustomPrint = true;
    QComboBox quotes;
    // Fills a combo box the way a document window would get its choices. Both quotations are
    // active, so both are offered, the new one second.
    TemplateReports::offerTemplates(s.ctx, &quotes, TemplateReports::Quotation);
    EXPECT_EQ(quotes.count(), 2);
    EXPECT_EQ(quotes.itemText(1), QStringLiteral("Quote B"));

    // The list shows it when it is opened again.
    w->close();
    ui::settle();
    PrintTemplateListWindow* again = openList();
    ASSERT_NE(again, nullptr);
    // Cells 1 to 5 run from SN to Active. The hidden id is left out because the test does not set
    // it for the new template, and so is the blank last cell.
    EXPECT_EQ(gridRow(again->FG, 1).mid(1, 5), (QStringList{"2", "Quotation", "Quote B", "challan.rpt", "Yes"}));
}

TEST_F(PrintTemplateWindowsTest, SaveAsksForANameThenAFileAndUpdatesTheTemplateBeingEdited)
{
    add(5, QStringLiteral("Quotation"), QStringLiteral("Quote A"), QStringLiteral("quote.rpt"), "1");
    PrintTemplateListWindow* w = openList();
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("Command2"));
    PrintTemplateEditor* e = editor();
    ASSERT_NE(e, nullptr);

    // With a file but no name, the name is asked for. The next save has a name but no file, so
    // each message is provoked by a single missing entry.
    chooseFile(e, QStringLiteral("quote.rpt"));
    save(e);
    s.messages.expectPlain(QStringLiteral("Please enter a name"));
    e->rptName->clearSelection();
    ui::type(e, QStringLiteral("txtName"), QStringLiteral("Nameless"));
    save(e);
    s.messages.expectPlain(QStringLiteral("Selct a valid template file"));
    EXPECT_EQ(editor(), e);
    EXPECT_EQ(rows().size(), 1);

    // Editing: a type of the user's own is stored as typed; clearing
    // "Active" withdraws the template from the document windows.
    ui::doubleClickCell(w->FG, 0, PrintTemplateListWindow::ColName);
    ui::type(e, QStringLiteral("cmbType"), QStringLiteral("Proforma"));
    ui::type(e, QStringLiteral("txtName"), QStringLiteral("Quote A2"));
    chooseFile(e, QStringLiteral("Order.RPT"));
    // The template was loaded as active, so this tick clears the box and "0" is stored.
    ui::tick(e, QStringLiteral("chkActive"));
    save(e);
    s.messages.expectNone();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(rows(), (QList<Row>{{"Proforma", "Quote A2", "Order.RPT", "0"}}));
    s.ctx.CustomPrint = true;
    QComboBox list;
    TemplateReports::offerTemplates(s.ctx, &list, QStringLiteral("Proforma"));
    EXPECT_EQ(list.count(), 0);

    // A template removed meanwhile: Save writes nothing and the editor stays.
    ui::doubleClickCell(w->FG, 0, PrintTemplateListWindow::ColName);
    // The earlier editor closed on its save, so the pointer has to be fetched again before use.
    e = editor();
    ASSERT_NE(e, nullptr);
    Sql::run(s.db(), QStringLiteral("DELETE FROM tblPrint"));
    save(e);
    EXPECT_EQ(editor(), e);
    // An empty table shows that the save did not insert the deleted template again as a new one.
    EXPECT_TRUE(rows().isEmpty());
}
