// Output never goes over the books: a PDF, a print to a file or a spreadsheet
// aimed at the company database, its -wal or -shm file or anything in its
// folder, by whatever path (a link, a hard link, a second mount of the
// folder), is refused and leaves them byte for byte; every output is written
// beside its target and takes its place only when complete.

#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "data/OutputFiles.h"
#include "data/Sql.h"
#include "pageengine/OutputFileDialog.h"
#include "pageengine/OutputPrintDialog.h"
#include "pageengine/ReportOutput.h"
#include "pageengine/ReportPaginator.h"
#include "pageengine/ReportViewer.h"
#include "support/TempCompany.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <iostream>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

ReportDocument onePage()
{
    ReportLayout l(QStringLiteral("Listing"), QStringLiteral("Listing"));
    l.detail.set(QStringLiteral("D"), 300).field(QStringLiteral("N"), QStringLiteral("n"), 0, 0, 3000, 255);
    ReportData rows;
    rows.append(ReportRow().set(QStringLiteral("n"), QStringLiteral("Row 1")));
    return ReportPaginator::paginate(l, rows);
}

ExcelExport::Sheet sheetWithTitle(const QString& title)
{
    ExcelExport::Sheet s;
    s.title = title;
    s.columns = {{10, QStringLiteral("Name"), QStringLiteral("n")}};
    s.rows.append(ReportRow().set(QStringLiteral("n"), QStringLiteral("Row 1")));
    return s;
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// The files of a folder, the hidden ones included.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Every refusal says why: the target is the company database or lies in
// its folder.
const QString refusedMark = QStringLiteral("the company database");

// Aims a PDF, a print to a file and a spreadsheet at each target: each is
// refused, and the target and every folder given keep their files byte for
// byte (no temporary file is left either).
void expectEveryOutputRefused(const QStringList& targets, const QStringList& folders)
{
    QMap<QString, QStringList> listed;
    for (const QString& folder : folders) listed.insert(folder, filesIn(folder));
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        const QByteArray before = bytes(target);

        EXPECT_EQ(OutputFiles::refusal(target).contains(refusedMark), true) << OutputFiles::refusal(target).toStdString();
        EXPECT_TRUE(ReportOutput::writePdf(onePage(), target).contains(refusedMark));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        EXPECT_TRUE(ReportOutput::print(onePage(), printer).contains(refusedMark));
        const std::optional<QString> sheet = ExcelExport::write(sheetWithTitle(QStringLiteral("Ledger")), target);
        EXPECT_TRUE(sheet.value_or(QString()).contains(refusedMark));

        EXPECT_EQ(bytes(target), before);
    }
    for (const QString& folder : folders) EXPECT_EQ(filesIn(folder), listed.value(folder)) << folder.toStdString();
}

// A second mount of the folder at the mount point, made in a mount
// namespace of this test's own thread, so that nothing of it reaches the
// machine or outlives the test. False where the test may not mount.
bool bindMount(const QString& folder, const QString& mountPoint)
{
#ifdef __linux__
    if (::unshare(CLONE_NEWNS) != 0) return false;
    // Nothing mounted here may spread to the machine's own mounts.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount(QFile::encodeName(folder).constData(), QFile::encodeName(mountPoint).constData(), nullptr, MS_BIND,
                   nullptr) == 0;
#else
    Q_UNUSED(folder);
    Q_UNUSED(mountPoint);
    return false;
#endif
}

// A question box ("... already exists. Do you want to replace it?") would be
// a dialog's own, not the program's: answered No and recorded.
struct QuestionsAnsweredNo {
    QStringList asked;
    QTimer watch;
    QuestionsAnsweredNo()
    {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked << box->text();
                box->reject();
            }
        });
        watch.start(20);
    }
};

} // namespace

TEST(OutputTargets, TheCompanyFilesAndTheirFolderAreRefusedAndLeftByteForByte)
{
    TempCompany company;
    // A save, so that the WAL holds pages.
    Sql::run(company.db(), QStringLiteral("UPDATE businessinfo SET name = 'Alpha Traders'"));
    const QString database = company.db().databaseName();
    const QString folder = QFileInfo(database).absolutePath();
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("books.pdf"));
    ASSERT_TRUE(QFile::link(database, link));
    QDir(folder).mkdir(QStringLiteral("Backups"));

    const QStringList targets{database, database + QStringLiteral("-wal"), database + QStringLiteral("-shm"),
                              QDir(folder).filePath(QStringLiteral("report.pdf")),
                              QDir(folder).filePath(QStringLiteral("Backups/report.pdf")), link};
    ASSERT_TRUE(QFileInfo::exists(targets[1]));
    ASSERT_TRUE(QFileInfo::exists(targets[2]));
    expectEveryOutputRefused(targets, {folder, QDir(folder).filePath(QStringLiteral("Backups")), elsewhere.path()});
    // The books still answer.
    EXPECT_EQ(Sql(company.db(), QStringLiteral("SELECT name FROM businessinfo")).scalar().toString(),
              QStringLiteral("Alpha Traders"));

    // Anywhere else the same outputs are written.
    EXPECT_EQ(OutputFiles::refusal(elsewhere.filePath(QStringLiteral("report.pdf"))), QString());
    EXPECT_EQ(ReportOutput::writePdf(onePage(), elsewhere.filePath(QStringLiteral("report.pdf"))), QString());
    EXPECT_TRUE(bytes(elsewhere.filePath(QStringLiteral("report.pdf"))).startsWith("%PDF"));
}

TEST(OutputTargets, TheCompanyFolderReachedByASecondPathIsRefused)
{
    TempCompany company;
    Sql::run(company.db(), QStringLiteral("UPDATE businessinfo SET name = 'Alpha Traders'"));
    const QString database = company.db().databaseName();
    const QString folder = QFileInfo(database).absolutePath();
    const QString name = QFileInfo(database).fileName();
    QTemporaryDir elsewhere;
    const QDir other(elsewhere.path());

    // The folder through a link to it, and through a link to its parent
    // followed by "..": the paths name no folder of the company.
    ASSERT_TRUE(QFile::link(folder, other.filePath(QStringLiteral("books"))));
    ASSERT_TRUE(QFile::link(QDir(folder).filePath(QStringLiteral("..")), other.filePath(QStringLiteral("up"))));
    ASSERT_TRUE(other.mkdir(QStringLiteral("sub")));
    // The database by a second name in another folder: a hard link.
    const QString hardLink = other.filePath(QStringLiteral("ledger.pdf"));
    ASSERT_EQ(::link(QFile::encodeName(database).constData(), QFile::encodeName(hardLink).constData()), 0);
    QStringList targets{other.filePath(QStringLiteral("books/report.pdf")),
                        other.filePath(QStringLiteral("books/") + name),
                        other.filePath(QStringLiteral("books/") + name + QStringLiteral("-wal")),
                        other.filePath(QStringLiteral("up/Uninstall/report.pdf")),
                        other.filePath(QStringLiteral("sub/../books/report.pdf")),
                        hardLink};
    QStringList folders{folder, other.path()};

    // A second mount of the folder, where the test may make one.
    ASSERT_TRUE(other.mkdir(QStringLiteral("mounted")));
    const QString mountPoint = other.filePath(QStringLiteral("mounted"));
    const bool mounted = bindMount(folder, mountPoint);
    if (mounted) {
        ASSERT_TRUE(QFileInfo::exists(QDir(mountPoint).filePath(name)));
        targets << QDir(mountPoint).filePath(QStringLiteral("report.pdf")) << QDir(mountPoint).filePath(name);
        folders << mountPoint;
    }
    expectEveryOutputRefused(targets, folders);
#ifdef __linux__
    if (mounted) ::umount(QFile::encodeName(mountPoint).constData());
#endif
    if (!mounted) std::cout << "[ NOTE ] no second mount could be made here; links and a hard link were tried\n";

    EXPECT_EQ(Sql(company.db(), QStringLiteral("SELECT name FROM businessinfo")).scalar().toString(),
              QStringLiteral("Alpha Traders"));
    // A folder beside the company's is no second path to it.
    EXPECT_EQ(OutputFiles::refusal(other.filePath(QStringLiteral("sub/report.pdf"))), QString());
}

TEST(OutputTargets, ThePreviewsSaveAsPdfRefusesTheCompanyFileInATitledBox)
{
    TestSession s;
    const QString database = s.db().databaseName();
    const QByteArray before = bytes(database);
    ReportHandOver::preview(s.ctx, onePage());
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    viewer->setPdfChooser([&database](const QString&) { return database; });

    ui::click(viewer, QStringLiteral("PdfBttn"));
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Information);
    EXPECT_EQ(box.title, QStringLiteral("Cannot Save"));
    EXPECT_TRUE(box.text.contains(refusedMark)) << box.text.toStdString();
    EXPECT_EQ(bytes(database), before);
}

TEST(OutputTargets, TheSaveAsPdfDialogRefusesTheCompanyFileBeforeAskingToReplaceIt)
{
    TestSession s;
    const QString database = s.db().databaseName();
    const QByteArray before = bytes(database);
    QTemporaryDir elsewhere;
    // The company's folder by a second path: a link to it.
    const QString books = QDir(elsewhere.path()).filePath(QStringLiteral("books"));
    ASSERT_TRUE(QFile::link(QFileInfo(database).absolutePath(), books));
    ReportHandOver::preview(s.ctx, onePage());
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(ui::showActive(viewer));

    QuestionsAnsweredNo questions;

    struct Step {
        QString typed;
        bool stays; // the dialog stays open after Enter
    };
    const QList<Step> steps{{QDir(books).filePath(QFileInfo(database).fileName()), true},
                            {QDir(books).filePath(QStringLiteral("Listing")), true},
                            {QDir(elsewhere.path()).filePath(QStringLiteral("Listing")), false}};
    QList<bool> stayed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<OutputFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        ASSERT_TRUE(ui::showActive(dialog));
        for (const Step& step : steps) {
            // Typed where the user types it: a choice typed there replaces
            // the one made before.
            name->setFocus();
            ASSERT_TRUE(name->hasFocus());
            name->setText(step.typed);
            ui::settle();
            ui::clickWidget(buttons->button(QDialogButtonBox::Save));
            ui::settle();
            stayed << dialog->isVisible();
            if (!dialog->isVisible()) break;
        }
        if (dialog->isVisible()) dialog->reject();
    });
    ui::click(viewer, QStringLiteral("PdfBttn"));

    EXPECT_EQ(stayed, (QList<bool>{true, true, false}));
    EXPECT_EQ(questions.asked, QStringList());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ScriptedMessages::Box box = s.messages.take();
        EXPECT_EQ(box.kind, ScriptedMessages::Kind::Information);
        EXPECT_EQ(box.title, QStringLiteral("Cannot Save"));
        EXPECT_TRUE(box.text.contains(refusedMark)) << box.text.toStdString();
    }
    EXPECT_EQ(bytes(database), before);
    EXPECT_FALSE(QFileInfo::exists(QDir(books).filePath(QStringLiteral("Listing.pdf"))));
    // Anywhere else the PDF is written, with its suffix.
    EXPECT_TRUE(bytes(QDir(elsewhere.path()).filePath(QStringLiteral("Listing.pdf"))).startsWith("%PDF"));
}

TEST(OutputTargets, ThePrintDialogRefusesToPrintOverTheCompanyFileBeforeAskingToReplaceIt)
{
    TestSession s;
    const QString database = s.db().databaseName();
    const QByteArray before = bytes(database);
    QTemporaryDir elsewhere;
    // The database by a second name: a hard link.
    const QString hardLink = QDir(elsewhere.path()).filePath(QStringLiteral("ledger.pdf"));
    ASSERT_EQ(::link(QFile::encodeName(database).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString wanted = QDir(elsewhere.path()).filePath(QStringLiteral("Listing.pdf"));
    ReportHandOver::preview(s.ctx, onePage());
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(ui::showActive(viewer));

    QuestionsAnsweredNo questions;
    QList<bool> stayed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<OutputPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(ui::showActive(dialog));
        // Print to a file: the printer list's file entry.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        int file = -1;
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains(QStringLiteral("File"))) file = i;
        ASSERT_GE(file, 0);
        printers->setCurrentIndex(file);
        ui::settle();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(name->isEnabled());
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QAbstractButton* print = nullptr;
        for (QAbstractButton* b : buttons->buttons())
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) print = b;
        ASSERT_NE(print, nullptr);
        for (const QString& typed : {hardLink, wanted}) {
            name->setFocus();
            name->setText(typed);
            ui::settle();
            ui::clickWidget(print);
            ui::settle();
            stayed << dialog->isVisible();
            if (!dialog->isVisible()) break;
        }
        if (dialog->isVisible()) dialog->reject();
    });
    ui::click(viewer, QStringLiteral("PrintBttn"));

    EXPECT_EQ(stayed, (QList<bool>{true, false}));
    EXPECT_EQ(questions.asked, QStringList());
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Information);
    EXPECT_EQ(box.title, QStringLiteral("Cannot Print"));
    EXPECT_TRUE(box.text.contains(refusedMark)) << box.text.toStdString();
    s.messages.expectNone();
    EXPECT_EQ(bytes(database), before);
    // Anywhere else the print goes to the file.
    EXPECT_TRUE(bytes(wanted).startsWith("%PDF"));
}

TEST(OutputTargets, AWriteThatFailsHalfwayLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Ledger.xlsx"));
    put(target, "the spreadsheet of last week");

    // A title longer than a cell holds fails the workbook once rows are
    // being written.
    const std::optional<QString> failed = ExcelExport::write(sheetWithTitle(QString(40000, u'x')), target);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(bytes(target), QByteArray("the spreadsheet of last week"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Ledger.xlsx")});

    // Any output whose writing stops after part of the file.
    const QString pdf = dir.filePath(QStringLiteral("Report.pdf"));
    put(pdf, "the old report");
    QString half;
    const QString error = OutputFiles::write(pdf, [&half](const QString& temporary) {
        half = temporary;
        QFile f(temporary);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4 half a");
        return QStringLiteral("The disk is full.");
    });
    EXPECT_EQ(error, QStringLiteral("The disk is full."));
    EXPECT_EQ(QFileInfo(half).absolutePath(), QFileInfo(pdf).absolutePath()); // beside the target
    EXPECT_EQ(bytes(pdf), QByteArray("the old report"));
    EXPECT_EQ(filesIn(dir.path()), (QStringList{QStringLiteral("Ledger.xlsx"), QStringLiteral("Report.pdf")}));

    // A complete write replaces the file.
    EXPECT_EQ(ExcelExport::write(sheetWithTitle(QStringLiteral("Ledger")), target), std::nullopt);
    EXPECT_EQ(xlsx::cells(target).value(QStringLiteral("A1")).value.toString(), QStringLiteral("Ledger"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    EXPECT_EQ(ReportOutput::print(onePage(), printer), QString());
    EXPECT_EQ(printer.outputFileName(), pdf);
    EXPECT_TRUE(bytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(filesIn(dir.path()), (QStringList{QStringLiteral("Ledger.xlsx"), QStringLiteral("Report.pdf")}));
}

// Every output is written under exactly the name it is given, or refused
// with a message that says why; never under another name. On this system
// only "/" (which separates folders) and NUL are refused by the file system,
// so double quotes are kept as typed.
TEST(OutputTargets, EveryOutputIsWrittenUnderTheNameGivenOrRefusedSayingWhy)
{
    TempCompany company;
    const QString database = company.db().databaseName();
    const QString companyFolder = QFileInfo(database).absolutePath();
    QTemporaryDir dir;
    struct Name {
        QString path;
        QString refusal; // a part of the refusal; empty: written
    };
    const QList<Name> names{
        {dir.filePath(QStringLiteral("my \"hi\" report.pdf")), {}},
        {dir.filePath(QStringLiteral("\"hi\".pdf")), {}},
        {dir.filePath(QStringLiteral("   .pdf")), QStringLiteral("has nothing but blanks before its suffix")},
        {dir.filePath(QStringLiteral("Sales 1/2.pdf")), QStringLiteral("the folder %1 does not exist. (A \"/\" typed in a file name")
                                                             .arg(dir.filePath(QStringLiteral("Sales 1")))},
        {dir.filePath(QStringLiteral("a") + QChar(0) + QStringLiteral("b.pdf")), QStringLiteral("the character NUL")},
        {QDir(companyFolder).filePath(QStringLiteral("report.pdf")), refusedMark},
    };
    struct Target {
        const char* name;
        std::function<QString(const QString& path)> write;
    };
    const QList<Target> targets{
        {"PDF", [](const QString& path) { return ReportOutput::writePdf(onePage(), path); }},
        {"print to a file",
         [](const QString& path) {
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(path);
             return ReportOutput::print(onePage(), printer);
         }},
        {"spreadsheet",
         [](const QString& path) { return ExcelExport::write(sheetWithTitle(QStringLiteral("Ledger")), path).value_or(QString()); }},
    };
    for (const Target& t : targets) {
        for (const Name& n : names) {
            SCOPED_TRACE(std::string(t.name) + ": " + n.path.toStdString());
            const QStringList before = filesIn(dir.path());
            const QStringList companyBefore = filesIn(companyFolder);
            const QString result = t.write(n.path);
            if (n.refusal.isEmpty()) {
                EXPECT_EQ(result, QString());
                EXPECT_TRUE(QFileInfo(n.path).isFile());
                QFile::remove(n.path);
            } else {
                EXPECT_TRUE(result.contains(n.refusal)) << result.toStdString();
                // The writer's words, in whatever sentence its target puts them.
                EXPECT_TRUE(result.endsWith(OutputFiles::refusal(n.path))) << result.toStdString();
            }
            // Nothing else was written, nor left behind.
            EXPECT_EQ(filesIn(dir.path()), before);
            EXPECT_EQ(filesIn(companyFolder), companyBefore);
        }
    }
}

// The Save as PDF dialog writes the name typed in its name box as it stands
// there: a name with double quotes is not read as a list of files (which
// kept only the quoted word), a name of blanks is refused and the dialog
// stays, and an existing file is replaced only when the user says so, in
// the program's own question box.
TEST(OutputTargets, TheSaveAsPdfDialogWritesTheNameAsTyped)
{
    TestSession s;
    QTemporaryDir elsewhere;
    const QDir folder(elsewhere.path());
    put(folder.filePath(QStringLiteral("Listing.pdf")), "last week's listing");
    ReportHandOver::preview(s.ctx, onePage());
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(ui::showActive(viewer));

    struct Step {
        QString typed;
        std::optional<bool> replace; // the answer when asked whether to replace a file
    };
    const QList<Step> runs{{QStringLiteral("   "), {}}, {QStringLiteral("Listing"), false}, {QStringLiteral("my \"hi\" report"), {}}};
    const auto saveAs = [&](const QList<Step>& steps) {
        QList<bool> stayed;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<OutputFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(folder.path());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(name, nullptr);
            ASSERT_NE(buttons, nullptr);
            ASSERT_TRUE(ui::showActive(dialog));
            for (const Step& step : steps) {
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, step.typed);
                ui::settle();
                if (step.replace == true) s.messages.answerYes();
                if (step.replace == false) s.messages.answerNo();
                ui::clickWidget(buttons->button(QDialogButtonBox::Save));
                ui::settle();
                stayed << dialog->isVisible();
                if (!dialog->isVisible()) break;
            }
            if (dialog->isVisible()) dialog->reject();
        });
        ui::click(viewer, QStringLiteral("PdfBttn"));
        return stayed;
    };

    EXPECT_EQ(saveAs(runs), (QList<bool>{true, true, false}));
    s.messages.expectInformation(QStringLiteral("The file was not written: its name \"   .pdf\" has nothing but blanks before its "
                                                "suffix. Type a name for the file."),
                                 QStringLiteral("Cannot Save"));
    s.messages.expectQuestion(QStringLiteral("Listing.pdf already exists.\nDo you want to replace it?"));
    s.messages.expectNone();
    EXPECT_EQ(bytes(folder.filePath(QStringLiteral("Listing.pdf"))), QByteArray("last week's listing"));
    EXPECT_TRUE(bytes(folder.filePath(QStringLiteral("my \"hi\" report.pdf"))).startsWith("%PDF"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("hi.pdf"))));

    // Told to replace it, the dialog writes over the file.
    EXPECT_EQ(saveAs({{QStringLiteral("Listing"), true}}), QList<bool>{false});
    s.messages.expectQuestion(QStringLiteral("Listing.pdf already exists.\nDo you want to replace it?"));
    EXPECT_TRUE(bytes(folder.filePath(QStringLiteral("Listing.pdf"))).startsWith("%PDF"));
}
