#include "common/printing/ReportHandOver.h"
#include "common/printing/VoucherPrint.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "support/Builders.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

class VoucherPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.ctx.BizName = QStringLiteral("Acme Traders");
        s.ctx.BizAdd = QStringLiteral("1 Market Street");
        s.ctx.BizTel = QStringLiteral("Tel: 555-0100");
        s.ctx.CurrencyName = QStringLiteral("US Dollar");
        s.ctx.CurrencySymbol = QStringLiteral("USD");
    }

    // A document of the type with the lines (account, debit, credit; an
    // absent amount is empty), its remarks and its stored words.
    qint64 document(int type, qint64 docNo, const QList<build::Posting>& lines, bool cancelled = false)
    {
        build::Document d;
        d.type = type;
        d.docNo = docNo;
        d.date = QDate(2019, 3, 5);
        d.cancelled = cancelled;
        d.postings = lines;
        const qint64 tran = build::document(s.db(), d);
        Sql q(s.db(), QStringLiteral("UPDATE Transactions SET \"Desc\" = 'Counter sale', WordsAmt = 'one thousand only.' "
                                     "WHERE TranNo = :t"));
        q.bind(QStringLiteral(":t"), tran).exec();
        Sql names(s.db(), QStringLiteral("UPDATE SubTransactions SET AccName = 'Account ' || AccCode, \"Desc\" = 'Remark ' || AccCode "
                                         "WHERE TranNo = :t"));
        names.bind(QStringLiteral(":t"), tran).exec();
        return tran;
    }

    // A sale: cash and customer debits, sales and VAT credits, and a line of
    // no amount.
    qint64 sale(qint64 docNo, bool cancelled = false)
    {
        return document(TranSaleInvoice, docNo,
                        {{12001001, Amount::fromCents(50000), std::nullopt},
                         {40001001, std::nullopt, Amount::fromCents(160000)},
                         {10001001, Amount::fromCents(123450), std::nullopt},
                         {24101002, std::nullopt, Amount::fromCents(13450)},
                         {50001001, Amount(), std::nullopt}},
                        cancelled);
    }

    ReportDocument compose(const ReportData& data, int docType)
    {
        return ReportHandOver::compose(VoucherPrint::prepared(s.ctx, docType), s.ctx, data, ReportHandOver::ByLine::UserName);
    }

    static QStringList column(const ReportPage& page, const char* item)
    {
        QStringList texts;
        for (const PageText* t : page.named(QString::fromLatin1(item))) texts << t->text;
        return texts;
    }

    TestSession s;
};

TEST_F(VoucherPrintTest, TheVoucherHoldsTheNonZeroLinesDebitsFirstLargestFirst)
{
    const qint64 tran = sale(1042);
    const ReportData data = VoucherPrint::voucherData(s.db(), tran, s.ctx.CurrencyName);
    ASSERT_EQ(data.size(), 1);
    const ReportRow& v = data[0];
    EXPECT_EQ(v.value(QStringLiteral("docno")).toLongLong(), 1042);
    EXPECT_EQ(v.value(QStringLiteral("WordsAmt")).toString(), QStringLiteral("US Dollar one thousand only."));
    EXPECT_EQ(v.value(QStringLiteral("CStatus")).toString(), QString());
    QStringList order;
    for (const ReportRow& l : v.children) order << l.value(QStringLiteral("AccCode")).toString();
    EXPECT_EQ(order, (QStringList{"10001001", "12001001", "40001001", "24101002"}));
    EXPECT_TRUE(v.children[0].value(QStringLiteral("Credit")).isNull()); // an empty amount stays empty

    EXPECT_EQ(VoucherPrint::voucherData(s.db(), sale(1043, true), s.ctx.CurrencyName)[0].value(QStringLiteral("CStatus")).toString(),
              QStringLiteral("CANCELLED"));
    EXPECT_TRUE(VoucherPrint::voucherData(s.db(), 9999, s.ctx.CurrencyName).isEmpty());
}

TEST_F(VoucherPrintTest, SaleVoucherPrintsItsHeaderLinesAndEqualTotals)
{
    const ReportDocument doc = compose(VoucherPrint::voucherData(s.db(), sale(1042), s.ctx.CurrencyName), TranSaleInvoice);
    EXPECT_EQ(doc.name, QStringLiteral("Voucher2"));
    EXPECT_EQ(doc.title, QStringLiteral("Voucher"));
    ASSERT_EQ(doc.pageCount(), 1);
    const ReportPage& p = doc.pages[0];
    for (const char* shown : {"Acme Traders", "1 Market Street", "Tel: 555-0100", "SALE VOUCHER", "Debit (USD)", "Credit (USD)",
                              "1042", "05-03-2019", "Counter sale", "US Dollar one thousand only."})
        EXPECT_TRUE(p.contains(QString::fromLatin1(shown))) << shown;
    EXPECT_EQ(column(p, "Text7"), (QStringList{"1,234.50", "500.00"}));
    EXPECT_EQ(column(p, "Text8"), (QStringList{"1,600.00", "134.50"}));
    EXPECT_EQ(column(p, "Function1"), QStringList{"1,734.50"});
    EXPECT_EQ(column(p, "Function2"), QStringList{"1,734.50"});
    EXPECT_EQ(column(p, "PrintByLbl"), QStringList{s.ctx.UName}); // the name alone under "Prepared By"
    EXPECT_TRUE(column(p, "Text9").isEmpty());                      // no line remarks on this layout
    EXPECT_FALSE(p.contains(QStringLiteral("CANCELLED")));

    const ReportDocument cancelled = compose(VoucherPrint::voucherData(s.db(), sale(1043, true), s.ctx.CurrencyName), TranSaleInvoice);
    EXPECT_TRUE(cancelled.pages[0].contains(QStringLiteral("CANCELLED")));
    EXPECT_EQ(column(cancelled.pages[0], "Function1"), QStringList{"1,734.50"});
}

TEST_F(VoucherPrintTest, EachTypeHasItsLayoutAndTitle)
{
    const struct {
        int type;
        const char* layout;
        const char* title;
    } cases[] = {{TranBankPayment, "Voucher1", "BANK PAYMENT VOUCHER"},
                 {TranCashReceipt, "Voucher1", "CASH RECEIPT VOUCHER"},
                 {TranGeneralJournal, "Voucher1", "GENERAL JOURNAL VOUCHER"},
                 {TranPurchaseReturn, "Voucher2", "PURCHASE RETURN VOUCHER"},
                 {TranReduceAdjustment, "Voucher2", "REDUCE INVENTORY ADJUSTMENT VOUCHER"},
                 {TranQuotation, "Voucher2", ""}};
    for (const auto& c : cases) {
        const ReportLayout l = VoucherPrint::prepared(s.ctx, c.type);
        EXPECT_EQ(l.name, QString::fromLatin1(c.layout)) << c.type;
        EXPECT_EQ(l.item(QStringLiteral("VLabel")).text, QString::fromLatin1(c.title)) << c.type;
    }
}

TEST_F(VoucherPrintTest, JournalVouchersPrintLineRemarksAndEachVoucherStartsAPage)
{
    ReportData data = VoucherPrint::voucherData(
        s.db(), document(TranGeneralJournal, 7, {{60001002, Amount::fromUnits(75), std::nullopt}, {10001001, std::nullopt, Amount::fromUnits(75)}}),
        s.ctx.CurrencyName);
    data += VoucherPrint::voucherData(
        s.db(), document(TranGeneralJournal, 8, {{60001002, Amount::fromUnits(40), std::nullopt}, {10001001, std::nullopt, Amount::fromUnits(40)}}),
        s.ctx.CurrencyName);
    const ReportDocument doc = compose(data, TranGeneralJournal);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(column(doc.pages[0], "Text9"), (QStringList{"Remark 60001002", "Remark 10001001"}));
    EXPECT_EQ(column(doc.pages[0], "Function1"), QStringList{"75.00"});
    EXPECT_EQ(column(doc.pages[1], "Text1"), QStringList{"8"});
    EXPECT_EQ(column(doc.pages[1], "Function2"), QStringList{"40.00"});
    EXPECT_TRUE(doc.pages[1].contains(QStringLiteral("GENERAL JOURNAL VOUCHER")));
}

TEST_F(VoucherPrintTest, PrintShowsTheDocumentsVoucherInTheLayoutOfItsType)
{
    const qint64 tran = sale(1042);
    EXPECT_TRUE(VoucherPrint::print(s.ctx, tran, TranSaleInvoice));
    EXPECT_EQ(s.modalOpened, QStringList{"Voucher2"});
    auto* viewer = qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->document().pages[0].contains(QStringLiteral("SALE VOUCHER")));
    EXPECT_TRUE(viewer->document().pages[0].contains(QStringLiteral("1,734.50")));

    // A failure while reading is shown and nothing is printed.
    Sql::run(s.db(), QStringLiteral("ALTER TABLE SubTransactions RENAME TO SubTransactionsAway"));
    EXPECT_FALSE(VoucherPrint::print(s.ctx, tran, TranSaleInvoice));
    Sql::run(s.db(), QStringLiteral("ALTER TABLE SubTransactionsAway RENAME TO SubTransactions"));
    EXPECT_EQ(s.messages.take().kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(s.modalOpened.size(), 1);
}

} // namespace
