// Output never goes over the books: a PDF, a print to a file or a spreadsheet
// aimed at the company database, its -wal or -shm file or anything in its
// folder is refused and leaves them byte for byte; every output is written
// beside its target and takes its place only when complete.

#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "data/OutputFiles.h"
#include "data/Sql.h"
#include "pageengine/ReportOutput.h"
#include "pageengine/ReportPaginator.h"
#include "pageengine/ReportViewer.h"
#include "support/TempCompany.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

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

const QString refusedMark = QStringLiteral("holds the company database");

} // namespace

TEST(OutputTargets, TheCompanyFilesAndTheirFolderAreRefusedAndLeftByteForByte)
{
    TempCompany company;
    // A save, so that the WAL holds pages.
    Sql::run(company.db(), QStringLiteral("UPDATE businessinfo SET name = 'Alpha Traders'"));
    const QString database = company.db().databaseName();
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("books.pdf"));
    ASSERT_TRUE(QFile::link(database, link));

    const QStringList targets{database, database + QStringLiteral("-wal"), database + QStringLiteral("-shm"),
                              QFileInfo(database).absoluteDir().filePath(QStringLiteral("report.pdf")), link};
    ASSERT_TRUE(QFileInfo::exists(targets[1]));
    ASSERT_TRUE(QFileInfo::exists(targets[2]));
    const QStringList folderBefore = filesIn(QFileInfo(database).absolutePath());
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        const QByteArray before = bytes(target);

        EXPECT_TRUE(ReportOutput::writePdf(onePage(), target).contains(refusedMark));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        EXPECT_TRUE(ReportOutput::print(onePage(), printer).contains(refusedMark));
        const std::optional<QString> sheet = ExcelExport::write(sheetWithTitle(QStringLiteral("Ledger")), target);
        ASSERT_TRUE(sheet.has_value());
        EXPECT_TRUE(sheet->contains(refusedMark));

        EXPECT_EQ(bytes(target), before);
    }
    EXPECT_EQ(filesIn(QFileInfo(database).absolutePath()), folderBefore);
    // The books still answer.
    EXPECT_EQ(Sql(company.db(), QStringLiteral("SELECT name FROM businessinfo")).scalar().toString(),
              QStringLiteral("Alpha Traders"));

    // Anywhere else the same outputs are written.
    EXPECT_EQ(OutputFiles::refusal(elsewhere.filePath(QStringLiteral("report.pdf"))), QString());
    EXPECT_EQ(ReportOutput::writePdf(onePage(), elsewhere.filePath(QStringLiteral("report.pdf"))), QString());
    EXPECT_TRUE(bytes(elsewhere.filePath(QStringLiteral("report.pdf"))).startsWith("%PDF"));
}

TEST(OutputTargets, ThePreviewsSaveAsPdfRefusesTheCompanyFile)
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
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Plain);
    EXPECT_TRUE(box.text.contains(refusedMark)) << box.text.toStdString();
    EXPECT_EQ(bytes(database), before);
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
