#include "core/documents/AmountInWords.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/ItemLineGrid.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/CompanySettings.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "purchases/PurchaseOrders.h"
#include "purchases/PurchasesWindows.h"
#include "pageengine/ReportOutput.h"
#include "pageengine/ReportViewer.h"
#include "sales/Quotations.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleOrders.h"
#include "sales/SaleReturns.h"
#include "sales/SalesWindows.h"
#include "support/Builders.h"
#include "support/PartySnapshots.h"
#include "support/PdfText.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

namespace {

constexpr qint64 Harbour = 12001005;
constexpr qint64 Alpha = 21001005;

// Every printed document that words an amount: printed through its window,
// the words say the figure printed beside them, and the document's own
// total prints as it is stored.
class PrintedWords : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerSalesWindows(*s.host);
        registerPurchasesWindows(*s.host);
        companyHeading(s.ctx);
        s.ctx.QuoteType = 1;
        s.ctx.POType = 1;
        s.ctx.InvoiceType = 1;
        build::customer(db(), {Harbour, QStringLiteral("Harbour Stores"), Amount::fromUnits(1000000), QStringLiteral("12 Quay Road")});
        build::supplier(db(), {Alpha, QStringLiteral("Alpha Traders"), Amount(), QStringLiteral("7 Mill Lane")});
        const QList<std::pair<const char*, qint64>> items = {{"BOX20", 2000}, {"CAP15", 1500}, {"LAMP", 45025}};
        build::Document bill;
        bill.type = TranPurchaseBill;
        for (const auto& [code, cents] : items) {
            build::item(db(), QString::fromLatin1(code), QString::fromLatin1(code) + QStringLiteral(" item"));
            build::sellingPrice(db(), QString::fromLatin1(code), Amount::fromCents(cents));
            build::purchasePrice(db(), QString::fromLatin1(code), Amount::fromCents(cents));
            bill.stock.append({QString::fromLatin1(code), Amount::fromUnits(100), std::nullopt, Amount()});
        }
        build::document(db(), bill);
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    UserSettingsSandbox settings;
    TestSession s;
};

QString spaced(const QString& text) { return text.simplified(); }

} // namespace

TEST_F(PrintedWords, TheWordsOfEveryPrintedDocumentSayThePrintedTotalAndItsOwnTotalPrintsAsStored)
{
    struct Line {
        const char* item;
        const char* quantity;
    };
    struct Case {
        const char* window;
        int right;
        int tranType;
        bool pricesIncludeVat;
        QList<Line> lines;
        const char* worded;   // the layout item whose figure the words say
        const char* expected; // that figure
        const char* stored;   // the layout item printing the stored total (TrAmount)
    };
    const QList<Line> boxesAndCaps = {{"BOX20", "5"}, {"CAP15", "2"}}; // 130.00
    const QList<Line> lamps = {{"LAMP", "2"}};                         // 900.50
    const QList<Case> cases = {
        // A quotation prints its total as the customer will pay it, with the
        // VAT inside the prices or on top of them, in whole units, and words
        // that figure.
        {"Quotations", RightQuotations, TranQuotation, true, boxesAndCaps, "lblGross", "130.00", "Function1"},
        {"Quotations", RightQuotations, TranQuotation, false, boxesAndCaps, "lblGross", "136.50", "Function1"},
        {"Quotations", RightQuotations, TranQuotation, true, lamps, "lblGross", "900.00", "Function1"},
        {"SaleOrders", RightSaleOrders, TranSaleOrder, true, lamps, "Function1", "900.50", "Function1"},
        {"PurchaseOrders", RightPurchaseOrders, TranPurchaseOrder, true, lamps, "Function1", "900.00", "Function1"},
        {"SaleInvoicesSimple", RightSaleInvoices, TranSaleInvoice, true, lamps, "T4", "900.50", "T4"},
        {"SaleInvoicesSimple", RightSaleInvoices, TranSaleInvoice, false, lamps, "T4", "945.53", "T4"},
        {"SaleReturns", RightSaleReturns, TranSaleReturn, true, lamps, "T4", "900.50", "T4"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int printed = 0;
    for (const Case& c : cases) {
        const std::string label = std::string(c.window) + (c.pricesIncludeVat ? ", prices with VAT" : ", prices without VAT")
                                  + ", " + c.expected;
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        auto* w = qobject_cast<DocumentEntryForm*>(s.host->open(QString::fromLatin1(c.window), OpenMode::Child, c.right));
        ASSERT_NE(w, nullptr) << label;
        ASSERT_TRUE(ui::showActive(w));
        // The note returns the lamps of the first invoice printed above.
        if (c.tranType == TranSaleReturn) ui::type(w, QStringLiteral("D1"), QStringLiteral("1"));
        if (c.tranType == TranSaleOrder) ui::type(w, QStringLiteral("D1"), QStringLiteral("CO-5"));
        const qint64 party = c.tranType == TranPurchaseOrder ? Alpha : Harbour;
        auto* partyCode = ui::child<QLineEdit>(w, QStringLiteral("PartyCodeTxt"));
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(party));
        ui::leave(partyCode);
        auto* grid = ui::child<ItemLineGrid>(w, QStringLiteral("Grid"));
        for (int row = 0; row < c.lines.size(); ++row) {
            ui::typeInGrid(grid, row, ItemLineModel::ColItemCode, QString::fromLatin1(c.lines[row].item));
            ui::typeInGrid(grid, row, ItemLineModel::ColQuantity, QString::fromLatin1(c.lines[row].quantity));
        }
        ui::click(w, QStringLiteral("PrintBill0"));
        s.messages.expectNone();
        ASSERT_NE(viewer(), nullptr) << label;
        const ReportDocument document = viewer()->document();
        ASSERT_EQ(document.pageCount(), 1) << label;
        const ReportPage& page = document.pages[0];

        const QStringList figure = printedBy(page, c.worded);
        ASSERT_EQ(figure.size(), 1) << label;
        EXPECT_EQ(figure[0], QString::fromLatin1(c.expected)) << label;
        const QString words = s.ctx.CurrencyName + u' ' + AmountInWords(*Amount::parse(figure[0])) + QStringLiteral(" only.");
        EXPECT_EQ(printedBy(page, "WrdsLbl"), QStringList{words}) << label;

        const Amount stored = Amount::fromRaw(
            Sql(db(), QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranType = %1 ORDER BY TranNo DESC LIMIT 1").arg(c.tranType))
                .scalar()
                .toLongLong());
        const QStringList storedFigure = printedBy(page, c.stored);
        ASSERT_EQ(storedFigure.size(), 1) << label;
        EXPECT_EQ(*Amount::parse(storedFigure[0]), stored) << label;

        // The PDF reads the same.
        const QString path = dir.filePath(QStringLiteral("printed%1.pdf").arg(++printed));
        ASSERT_EQ(ReportOutput::writePdf(document, path), QString()) << label;
        const QString pdf = spaced(pdfText(path));
        EXPECT_TRUE(pdf.contains(spaced(words))) << label << "\n" << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(figure[0])) << label;
        s.closeAllWindows();
    }
}
