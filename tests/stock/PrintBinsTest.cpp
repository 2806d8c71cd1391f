/*
 * Tests the window that prints inventory ledgers, from opening it to reading the texts on the
 * report pages. Opening starts a rebuild that writes a running balance into each counted StockFlow
 * row of the year, and the print options appear once it has finished. SetUp first overwrites all
 * stored balances with one marker value, so a test can tell rows the rebuild wrote from rows it
 * left alone. The printed cards and the stored balances are both checked against ItemLedgerQuery,
 * which works out its balances separately.
 */
#include "InventoryBalancesFixture.h"

#include "common/controls/CodeLookupBox.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "data/Dates.h"
#include "pageengine/ReportViewer.h"
#include "stock/ItemLedgerQuery.h"
#include "stock/MultiBinQuery.h"
#include "stock/PrintBins.h"
#include "stock/StockBalanceRebuild.h"
#include "support/DbFaults.h"

#include <QRadioButton>

namespace {

class PrintBinsWindow : public InventoryBalancesFixture {
protected:
    void SetUp() override
    {
        InventoryBalancesFixture::SetUp();
        // Lines that never count keep what they hold: a cancelled and a
        // not-moving document (the fixture's), and one of another year.
        build::Document other;
        other.type = TranPurchaseBill;
        other.date = jan(3);
        // The date lies within the tested year, so it is the year number alone that keeps this
        // document out of the rebuild.
        other.fyid = 2;
        other.stock = {line("PEN01", "40")};
        build::document(db(), other);
        // The marker stands for 777, which no balance in these tests reaches. It has to be written
        // after the last document, or that document's row would go without it.
        Sql::run(db(), QStringLiteral("UPDATE StockFlow SET Balance = 7770000"));
    }

    // Pass false to get the window back while it may still be rebuilding, or when the rebuild is
    // meant to fail. Otherwise this waits for LFrame, which stays hidden until the balances are
    // written.
    PrintBins* openBins(bool waitForRebuild = true)
    {
        auto* w = qobject_cast<PrintBins*>(s.host->open(WindowNames::PrintBins, OpenMode::Modal, RightInventoryLedgers));
        EXPECT_NE(w, nullptr);
        if (w && waitForRebuild) {
            EXPECT_TRUE(ui::waitFor([w] { return w->LFrame->isVisible(); }));
        }
        return w;
    }

    // Each counted line's stored balance beside its ledger's running balance.
    void expectStoredBalancesFollowTheLedgers()
    {
        for (const char* item : {"PEN01", "INK02", "ZERO1", "A1", "A15"}) {
            // The ledger lists counted lines alone, so cancelled and not-moving rows are not
            // compared here. An item without lines passes with nothing to compare.
            const ItemLedger l = ItemLedgerQuery::read(db(), 1, QString::fromLatin1(item));
            for (const ItemLedgerRow& r : l.rows) {
                const Amount stored = Amount::fromVariant(
                    scalar(QStringLiteral("SELECT Balance FROM StockFlow WHERE FlowId = %1").arg(r.flowId)));
                EXPECT_EQ(stored, r.balance) << item << ' ' << r.flowId;
            }
        }
    }

    // Rows that still hold the marker from SetUp, which means the rebuild has not written to them.
    qint64 sentinels() const { return count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE Balance = 7770000")); }

    // Null as long as no report has been opened, which the tests use to show that a refused print
    // produced nothing.
    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    // Gives the texts of all fields with this name on one page. The list is empty if there are
    // none, so callers take a single text with value(0), which then yields an empty string instead
    // of failing.
    static QStringList texts(const ReportPage& page, const char* name)
    {
        QStringList out;
        for (const PageText* t : page.named(QString::fromLatin1(name))) out << t->text;
        return out;
    }
};

} // namespace

TEST_F(PrintBinsWindow, OpeningRebuildsTheStoredRunningBalancesOfTheYear)
{
    const qint64 lines = count(QStringLiteral("SELECT COUNT(*) FROM StockFlow"));
    PrintBins* w = openBins(false);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Print Inventory Ledgers"));
    // isVisibleTo asks whether the label would show along with its window, so the answer does not
    // depend on the window already being on screen.
    EXPECT_TRUE(w->WaitLbl->isVisibleTo(w));
    EXPECT_FALSE(w->LFrame->isVisibleTo(w));
    EXPECT_TRUE(ui::waitFor([w] { return w->LFrame->isVisible(); }));
    EXPECT_FALSE(w->WaitLbl->isVisible());
    EXPECT_TRUE(w->LedgerOpt[0]->isChecked());
    EXPECT_FALSE(w->SubTypeOpt->isEnabled());
    EXPECT_FALSE(w->CodeFrom->isEnabled());
    w->close();

    expectStoredBalancesFollowTheLedgers();
    // The year's first line (the opening document) holds its own quantity.
    EXPECT_EQ(Amount::fromVariant(scalar(QStringLiteral("SELECT MIN(Balance) FROM StockFlow WHERE TranNo = %1").arg(openingTran))),
              Amount::fromUnits(10));
    // The cancelled, the not-moving and the other year's lines kept theirs.
    EXPECT_EQ(sentinels(), 3);
    // Guards the check above: the year has more than those three rows, so the rebuild did write to
    // some.
    EXPECT_LT(sentinels(), lines);
    // A second rebuild changes nothing.
    EXPECT_EQ(StockBalanceRebuild::run(db(), 1), 0);
}

TEST_F(PrintBinsWindow, AFailedRebuildIsShownAndStoresNothing)
{
    // Set after SetUp, whose own UPDATE of the balances has to succeed.
    faults::refuseUpdates(db(), QStringLiteral("StockFlow"));
    PrintBins* w = openBins(false);
    // The rebuild runs after the window has been opened, so its message has to be waited for.
    EXPECT_TRUE(ui::waitFor([this] { return !s.messages.pending().isEmpty(); }));
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    EXPECT_TRUE(box.text.contains(QStringLiteral("disk I/O error"))) << box.text.toStdString();
    EXPECT_FALSE(w->isVisible());
    faults::restoreUpdates(db(), QStringLiteral("StockFlow"));
    // Each row still holds the marker, so no part of the rebuild was kept.
    EXPECT_EQ(sentinels(), count(QStringLiteral("SELECT COUNT(*) FROM StockFlow")));
}

TEST_F(PrintBinsWindow, ThePrintChecksComeInOrder)
{
    PrintBins* w = openBins();
    const QString category = QStringLiteral("Select Category");
    // With the sub category option ticked, that check answers first. Ticking it a second time
    // takes the mark off, and the main category is asked for instead.
    ui::tick(w, QStringLiteral("LedgerOpt1"));
    ui::tick(w, QStringLiteral("SubTypeOpt"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select correct sub inventory category to print ledgers."), category);
    ui::tick(w, QStringLiteral("SubTypeOpt"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select correct main inventory category to print ledgers."), category);
    ui::tick(w, QStringLiteral("LedgerOpt2"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select item code to start from."), QStringLiteral("Select Item Code"));
    // The message is followed by a move to the field that needs filling in.
    EXPECT_EQ(ui::focusedName(), QStringLiteral("CodeFrom"));
    // A start code alone passes the first check of the range, so the next click reaches the check
    // of the end code.
    ui::type(w, QStringLiteral("CodeFrom"), QStringLiteral("A1"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectInformation(QStringLiteral("Select item code to end at."), QStringLiteral("Select Item Code"));
    EXPECT_EQ(ui::focusedName(), QStringLiteral("CodeTo"));
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(PrintBinsWindow, TheCardsOfTheYearAndOfAPeriod)
{
    PrintBins* w = openBins();
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    ASSERT_NE(viewer(), nullptr);
    {
        // The document belongs to the viewer, and the windows are closed after this block. The
        // block keeps the reference from being used beyond that point.
        const ReportDocument& doc = viewer()->document();
        QStringList cards;
        QStringList closing;
        // Several cards can share a page here, so the texts are gathered over all pages before
        // they are compared.
        for (const ReportPage& page : doc.pages) {
            cards << texts(page, "Text8");
            closing << texts(page, "Text12");
        }
        // Every stock item, none of the services, with or without lines.
        EXPECT_EQ(cards, (QStringList{"A1   Range A1", "A10   Range A10", "A2   Range A2", "A3   Range A3", "INK02   Black Ink",
                                      "PEN01   Blue Pen", "ZERO1   Zero"}));
        // In the order of the cards above. PEN01 closes at 10 + 5 - 12 - 8 = -5, shown in
        // brackets.
        EXPECT_EQ(closing, (QStringList{"1.00", "1.00", "1.00", "1.00", "4.00", "(5.00)", "0.00"}));
        const ReportPage& first = doc.pages.first();
        EXPECT_EQ(texts(first, "DateLbl").value(0),
                  QStringLiteral("Ledger For The Period Ended On  ") + Dates::headingFormat(QDate::currentDate()));
        // A print of the whole year starts from its opening document and has no brought-forward
        // line.
        EXPECT_TRUE(texts(first, "BBF1").isEmpty());
    }
    s.closeAllWindows();

    // From the 11th: brought forward, then the stored balances; an item that
    // moved only before closes at what it brought forward.
    build::item(db(), QStringLiteral("IDLE1"), QStringLiteral("Idle"));
    w = openBins();
    ui::tick(w, QStringLiteral("PeriodOpt"));
    w->LedgerDt[0]->setDate(jan(11));
    w->LedgerDt[1]->setDate(jan(31));
    ui::tick(w, QStringLiteral("NewPageOpt"));
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    ASSERT_NE(viewer(), nullptr);
    const ReportDocument& doc = viewer()->document();
    // Every card after the first starts a page.
    ASSERT_EQ(doc.pageCount(), 8);
    QStringList brought;
    QStringList closing;
    for (const ReportPage& page : doc.pages) {
        // With one card to a page, the position of a page is also the position of its item in code
        // order.
        EXPECT_EQ(texts(page, "Text8").size(), 1);
        brought << texts(page, "BBF2");
        closing << texts(page, "Text12");
    }
    // Codes run A1, A10, A2, A3, IDLE1, INK02, PEN01, ZERO1. PEN01 brings forward 10 + 5 = 15,
    // while INK02 starts at 0 and reaches 4 within the period.
    EXPECT_EQ(brought, (QStringList{"1.00", "1.00", "1.00", "1.00", "0.00", "0.00", "15.00", "3.00"}));
    EXPECT_EQ(closing, (QStringList{"1.00", "1.00", "1.00", "1.00", "0.00", "4.00", "(5.00)", "0.00"}));
    // PEN01 is the seventh card, since IDLE1 now comes before it. From 15 its balance runs 15 - 12
    // = 3 and 3 - 8 = -5. The purchase of the 10th lies before the period, which leaves 0.00 in
    // and 12 + 8 = 20.00 out.
    const ReportPage& pen = doc.pages[6];
    EXPECT_EQ(texts(pen, "Text4"), (QStringList{"3.00", "(5.00)"}));
    EXPECT_EQ(texts(pen, "Function1"), QStringList{"0.00"});
    EXPECT_EQ(texts(pen, "Function2"), QStringList{"20.00"});
    EXPECT_EQ(texts(pen, "BBF1"), QStringList{"Balance Brought Forward ..."});
    EXPECT_EQ(texts(pen, "DateLbl").value(0), QStringLiteral("Ledger For The Period From  ") + Dates::headingFormat(jan(11))
                                                   + QStringLiteral("  To  ") + Dates::headingFormat(jan(31)));
    // Each card closes where the item's ledger of the period closes.
    const QList<MultiBinQuery::Card> cards =
        MultiBinQuery::read(db(), 1, {}, jan(11), std::make_pair(jan(11), jan(31)));
    // Runs over all cards, so the items without lines in the period are compared as well.
    for (const MultiBinQuery::Card& c : cards) {
        EXPECT_EQ(c.clBalance, ItemLedgerQuery::read(db(), 1, c.itemCode, std::make_pair(jan(11), jan(31))).closing)
            << c.itemCode.toStdString();
    }
}

TEST_F(PrintBinsWindow, ARangeNeverPrintsServices)
{
    PrintBins* w = openBins();
    ui::tick(w, QStringLiteral("LedgerOpt2"));
    ui::type(w, QStringLiteral("CodeFrom"), QStringLiteral("A1"));
    // Each code is typed and then left, as a user would do it, before the print is asked for.
    ui::leave(w->CodeFrom);
    ui::type(w, QStringLiteral("CodeTo"), QStringLiteral("A2"));
    ui::leave(w->CodeTo);
    ui::click(w, QStringLiteral("PrintBttn"));
    s.messages.expectNone();
    ASSERT_NE(viewer(), nullptr);
    QStringList cards;
    for (const ReportPage& page : viewer()->document().pages) cards << texts(page, "Text8");
    // Codes compare as text, so A10 falls between A1 and A2 while A3 does not. A15 sorts inside
    // the range too and is not among the cards expected.
    EXPECT_EQ(cards, (QStringList{"A1   Range A1", "A10   Range A10", "A2   Range A2"}));
}
