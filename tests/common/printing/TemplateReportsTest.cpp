#include "common/printing/TemplateReports.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/PdfText.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>

namespace {

qint64 addTemplate(const QSqlDatabase& db, const QString& type, const QString& name, const QString& file, bool active = true)
{
    Sql q(db, QStringLiteral("INSERT INTO tblPrint (type, templateName, template, active) VALUES (:t, :n, :f, :a)"));
    q.bind(QStringLiteral(":t"), type).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":f"), file)
        .bind(QStringLiteral(":a"), active ? QStringLiteral("1") : QStringLiteral("0"))
        .exec();
    return q.lastInsertId();
}

void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QString failure(const std::function<void()>& work)
{
    try {
        work();
    } catch (const DbError& e) {
        return e.description();
    }
    return QString();
}

QStringList entries(const QComboBox& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i) names.append(list.itemText(i));
    return names;
}

// A sale invoice with its number, customer and lines (item, quantity, rate).
qint64 saleInvoice(const QSqlDatabase& db, qint64 docNo, const QString& customer,
                   std::initializer_list<std::tuple<const char*, int, int>> lines)
{
    build::Document d;
    d.type = TranSaleInvoice;
    d.docNo = docNo;
    Amount total;
    for (const auto& [item, qty, rate] : lines) {
        const Amount value = Amount::fromUnits(qty * rate);
        d.stock.append({QString::fromLatin1(item), std::nullopt, Amount::fromUnits(qty), value});
        total += value;
    }
    d.total = total;
    const qint64 tranNo = build::document(db, d);
    Sql name(db, QStringLiteral("UPDATE Transactions SET Text1 = :c WHERE TranNo = :t"));
    name.bind(QStringLiteral(":c"), customer).bind(QStringLiteral(":t"), tranNo).exec();
    return tranNo;
}

} // namespace

TEST(TemplateReports, TheListOffersTheActiveTemplatesOfTheWindowsTypeWhenCustomPrintingIsOn)
{
    TestSession s;
    addTemplate(s.db(), TemplateReports::Quotation, QStringLiteral("A"), QStringLiteral("a.rpt"));
    addTemplate(s.db(), TemplateReports::DeliveryOrder, QStringLiteral("Challan"), QStringLiteral("dc.rpt"));
    addTemplate(s.db(), TemplateReports::Quotation, QStringLiteral("B"), QStringLiteral("b.rpt"));
    addTemplate(s.db(), TemplateReports::Quotation, QStringLiteral("C"), QStringLiteral("c.rpt"), false);
    addTemplate(s.db(), QStringLiteral("Delivery Note"), QStringLiteral("Note"), QStringLiteral("n.rpt"));

    s.ctx.CustomPrint = true;
    QComboBox quotes;
    TemplateReports::offerTemplates(s.ctx, &quotes, TemplateReports::Quotation);
    EXPECT_EQ(entries(quotes), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(quotes.currentText(), QStringLiteral("A"));
    QComboBox challans;
    TemplateReports::offerTemplates(s.ctx, &challans, TemplateReports::DeliveryOrder);
    EXPECT_EQ(entries(challans), QStringList{QStringLiteral("Challan")});
    QComboBox gatePasses;
    TemplateReports::offerTemplates(s.ctx, &gatePasses, TemplateReports::GatePassIn);
    EXPECT_EQ(gatePasses.count(), 0);
    EXPECT_EQ(gatePasses.currentIndex(), -1);
    EXPECT_EQ(TemplateReports::chosenTemplate(&gatePasses), 0);

    s.ctx.CustomPrint = false;
    QComboBox off;
    TemplateReports::offerTemplates(s.ctx, &off, TemplateReports::Quotation);
    EXPECT_EQ(off.count(), 0);
}

TEST(TemplateReports, ATemplateIsFoundByItsIdOnlyWhenActiveAndOfTheType)
{
    TestSession s;
    const qint64 quote = addTemplate(s.db(), TemplateReports::Quotation, QStringLiteral("Standard"), QStringLiteral("q.rpt"));
    const qint64 order = addTemplate(s.db(), TemplateReports::SalesOrder, QStringLiteral("Standard"), QStringLiteral("so.rpt"));
    const qint64 withdrawn = addTemplate(s.db(), TemplateReports::Quotation, QStringLiteral("Old"), QStringLiteral("old.rpt"), false);

    EXPECT_EQ(GetTemplateFile(s.ctx, int(quote), TemplateReports::Quotation), QStringLiteral("q.rpt"));
    EXPECT_EQ(GetTemplateFile(s.ctx, int(order), TemplateReports::SalesOrder), QStringLiteral("so.rpt"));
    EXPECT_EQ(GetTemplateFile(s.ctx, int(order), TemplateReports::Quotation), QString());
    EXPECT_EQ(GetTemplateFile(s.ctx, int(withdrawn), TemplateReports::Quotation), QString());
    EXPECT_EQ(GetTemplateFile(s.ctx, 999, TemplateReports::Quotation), QString());

    // A list filled for the window carries the id of each name.
    s.ctx.CustomPrint = true;
    QComboBox list;
    TemplateReports::offerTemplates(s.ctx, &list, TemplateReports::SalesOrder);
    EXPECT_EQ(TemplateReports::chosenTemplate(&list), order);
}

TEST(TemplateReports, OnlyAPlainFileNameInsideReportsIsOpened)
{
    TestSession s;
    const QString folder = QDir(s.company.folder()).filePath(QStringLiteral("Reports"));
    EXPECT_EQ(TemplateReports::templatePath(s.ctx, QStringLiteral("Quote 1.rpt")), folder + QStringLiteral("/Quote 1.rpt"));
    for (const char* name : {"", "  ", "../Uninstall/Uninstall.MDB", "sub/x.rpt", "/etc/passwd", "..\\x.rpt", "C:x.rpt", "..", "."}) {
        const QString problem = failure([&] { TemplateReports::templatePath(s.ctx, QString::fromLatin1(name)); });
        EXPECT_FALSE(problem.isEmpty()) << name;
    }
    EXPECT_EQ(failure([&] { OpenCrystalReport(s.ctx, QStringLiteral("../x.rpt"), {}); }).toStdString(),
              "\"../x.rpt\" is not the name of a file in the Reports folder.");
    EXPECT_EQ(failure([&] { OpenCrystalReport(s.ctx, QStringLiteral("gone.rpt"), {}); }).toStdString(),
              "The report file \"gone.rpt\" was not found in the folder " + QDir::toNativeSeparators(folder).toStdString() + ".");
}

TEST(TemplateReports, TemplateQueriesCannotWriteToTheCompanyDatabase)
{
    TestSession s;
    addTemplate(s.db(), TemplateReports::Quotation, QStringLiteral("Keep"), QStringLiteral("keep.rpt"));
    writeFile(TemplateReports::templatePath(s.ctx, QStringLiteral("wipe.rpt")),
              R"({"format": "brisco-report-template", "version": 1, "queries": [{"name": "q", "sql": "DELETE FROM tblPrint"}]})");

    const QString problem = failure([&] { OpenCrystalReport(s.ctx, QStringLiteral("wipe.rpt"), {}); });
    EXPECT_TRUE(problem.contains(QStringLiteral("readonly"), Qt::CaseInsensitive)) << problem.toStdString();
    EXPECT_EQ(Sql(s.db(), QStringLiteral("SELECT COUNT(*) FROM tblPrint")).scalar().toInt(), 1);
}

TEST(TemplateReports, TheFixedInvoicePrintsOnlyTheDocumentItWasGiven)
{
    TestSession s;
    const QSqlDatabase db = s.db();
    Sql::run(db, QStringLiteral("UPDATE businessinfo SET name = 'Acme Traders', salestaxreg = 'T-100'"));
    // Numbers beyond a 16-bit integer, for both the key and the invoice number.
    Sql::run(db, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT 'Transactions', 70000 "
                                "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'Transactions')"));
    Sql::run(db, QStringLiteral("UPDATE sqlite_sequence SET seq = 70000 WHERE name = 'Transactions'"));
    build::item(db, QStringLiteral("BOLT"), QStringLiteral("Bolt"));
    build::item(db, QStringLiteral("NUT"), QStringLiteral("Nut"));
    build::item(db, QStringLiteral("GEAR"), QStringLiteral("Gear"));
    const qint64 wanted = saleInvoice(db, 40001, QStringLiteral("Brightway Stores"), {{"BOLT", 3, 10}, {"NUT", 2, 5}});
    saleInvoice(db, 40002, QStringLiteral("Other Customer"), {{"GEAR", 1, 99}});
    ASSERT_GT(wanted, 32767);

    const QString file = QDir(s.company.folder()).filePath(QStringLiteral("Reports/rptInvoice7.rpt"));
    ASSERT_FALSE(QFile::exists(file));
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("invoice.pdf"));
    int asked = 0;
    const auto toPdf = [&](QPrinter& printer, int pages) {
        ++asked;
        EXPECT_EQ(pages, 1);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    EXPECT_EQ(TemplateReports::printFixedInvoice(s.ctx, wanted, QStringLiteral("TRN-77"), toPdf), TemplateReports::PrintResult::Done);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(file)); // the program's copy, written where it was missing

    const QString text = pdfText(pdf);
    for (const char* shown : {"Acme Traders", "TAX INVOICE", "40001", "Brightway Stores", "TRN-77", "BOLT", "NUT", "40.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << " in " << text.toStdString();
    for (const char* other : {"40002", "Other Customer", "GEAR", "99.00"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(other))) << other;

    // The company's own copy is used from then on, and cancelling the print
    // dialog prints nothing.
    QFile copy(file);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    QByteArray changed = copy.readAll().replace("TAX INVOICE", "OUR INVOICE");
    copy.close();
    writeFile(file, changed);
    const ReportDocument doc = OpenCrystalReport(s.ctx, TemplateReports::FixedInvoiceFile, {wanted, QString()});
    EXPECT_GE(doc.pageOf(QStringLiteral("OUR INVOICE")), 0);
    QFile::remove(pdf);
    EXPECT_EQ(TemplateReports::printFixedInvoice(s.ctx, wanted, QString(), [](QPrinter&, int) { return false; }),
              TemplateReports::PrintResult::Done);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(TemplateReports, AFixedInvoiceThatCannotBeOpenedIsShownAsAPlainMessage)
{
    TestSession s;
    writeFile(TemplateReports::templatePath(s.ctx, TemplateReports::FixedInvoiceFile), "not a template");
    bool asked = false;
    EXPECT_EQ(TemplateReports::printFixedInvoice(s.ctx, 1, QString(), [&](QPrinter&, int) { return asked = true; }),
              TemplateReports::PrintResult::Failed);
    EXPECT_FALSE(asked);
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Plain);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("The report template rptInvoice7.rpt cannot be used: "))) << box.text.toStdString();
}
