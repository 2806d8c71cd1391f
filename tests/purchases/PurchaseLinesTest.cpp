/*
 * Drives the purchase bill and purchase return windows the way a user does, typing into grid cells
 * and total boxes and reading back what the window then shows. Tests of the parameterised fixture
 * run once for each kind, and kind() tells which one is under test, so expectations that differ
 * branch on kind().isBill(). The stock panel test uses the bill window alone and fills the
 * database through roadBill before the window opens. The steps inside a test build on each other:
 * one line or one set of totals is carried from state to state, so moving a step changes the
 * figures that later steps expect.
 */
#include "PurchaseFixture.h"

#include "common/controls/AmountEntryBox.h"

#include <QGroupBox>
#include <QTableView>
#include <QTest>

namespace {

// The kind comes from the test parameter, so a rule checked here has to hold for the bill and for
// the return.
class PurchaseLines : public PurchaseKindFixture {};
// Not parameterised, because the return window shows no stock panel.
class PurchaseBillPanel : public PurchaseFixture {};

// Code of a second vendor, which the history test creates itself so that it can tell one vendor's
// bills from everyone's.
constexpr qint64 Beta = 21001006;

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseLines, ::testing::Values(PurchaseKind::Which::Bill, PurchaseKind::Which::Return),
                         purchaseKindName);

// Follows row 0 through a chain of edits. It starts as 3 x 12.50 = 37.50 gross, 10 % of that is
// 3.75 discount, and 33.75 net is left. The discount may come from the percentage or be typed, but
// the percentage has to be empty before an amount can be typed.
TEST_P(PurchaseLines, TheLineArithmeticAndTheCellRules)
{
    PurchaseDocumentForm* w = open(kind());
    const ItemLineModel* m = w->Grid->lines();
    addLine(w, 0, QStringLiteral("ROD"), QStringLiteral("3"), QStringLiteral("12.50"));
    cell(w, 0, ItemLineModel::ColDiscRate, QStringLiteral("10"));
    // Compares the displayed text of row 0, so two decimals are part of the expectation.
    const auto shows = [&](const char* gross, const char* discount, const char* net) {
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColGross), QString::fromLatin1(gross));
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColDiscount), QString::fromLatin1(discount));
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColNet), QString::fromLatin1(net));
    };
    shows("37.50", "3.75", "33.75");
    EXPECT_EQ(w->TExc->text(), QStringLiteral("33.75"));
    EXPECT_EQ(m->line(0).quantity, Amount::fromUnits(3)); // the quantity of either kind, never a stock warning
    s.messages.expectNone();

    // Editing Discount while Disc % is filled is refused.
    cell(w, 0, ItemLineModel::ColDiscount, QStringLiteral("1"));
    // Disc % still holds 10 here, so the typed amount of 1 is turned down with this message.
    s.messages.expectInformation(QStringLiteral("You cannot enter discount amount, if you have already given discount rate "
                                                "in percent. If you want to give discount amount manually then clear "
                                                "discount rate."),
                                 QStringLiteral("Discount Error"));
    // Disc % up to 100; above it, refused.
    struct Case {
        const char* typed;
        const char* discount; // what the line's Discount then shows
    };
    // The order matters: 100.01 is refused and leaves the 3.75 of the earlier 10 %, 100 is the
    // highest rate taken and makes the discount the whole 37.50, and the final 10 brings back the
    // 3.75 that the steps below start from.
    for (const Case& c : {Case{"100.01", "3.75"}, Case{"100", "37.50"}, Case{"10", "3.75"}}) {
        ui::typeCell(w->Grid, 0, ItemLineModel::ColDiscRate, QString::fromLatin1(c.typed));
        // If focus has not come back to the grid, the entry is still being edited; Escape gives it
        // up so that the next case starts from the grid.
        if (QApplication::focusWidget() != w->Grid) ui::key(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColDiscount), QString::fromLatin1(c.discount)) << c.typed;
    }
    // Clearing Disc % keeps the discount; a typed one goes up to the gross amount.
    ui::typeCell(w->Grid, 0, ItemLineModel::ColDiscRate, QString());
    shows("37.50", "3.75", "33.75");
    // 37.51 is one cent above the gross 37.50, and an empty amount is no amount; both leave the
    // earlier 3.75 in place.
    for (const char* refused : {"37.51", ""}) {
        ui::typeCell(w->Grid, 0, ItemLineModel::ColDiscount, QString::fromLatin1(refused));
        if (QApplication::focusWidget() != w->Grid) ui::key(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColDiscount), QStringLiteral("3.75")) << refused;
    }
    // The limit includes the gross amount itself, which brings the line to a net of 0.00.
    ui::typeCell(w->Grid, 0, ItemLineModel::ColDiscount, QStringLiteral("37.50"));
    shows("37.50", "37.50", "0.00");
    s.messages.expectNone();

    // The item chosen again: Quantity and Discount 0.00, Disc % kept.
    cell(w, 0, ItemLineModel::ColDiscRate, QStringLiteral("5"));
    // Typed in small letters, stored as PIPE. With the quantity back at 0.00 the gross is 0.00, so
    // the 5 % that stays on the line yields no discount.
    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("pipe"));
    EXPECT_EQ(m->line(0).itemCode, QStringLiteral("PIPE"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColQuantity), QStringLiteral("0.00"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColDiscRate), QStringLiteral("5"));
    shows("0.00", "0.00", "0.00");
    s.messages.expectNone();
}

// The lines' total less the additional discount is rounded to a whole unit, VAT is 5 % of that
// rounded figure, and net is the sum of both. The document date decides whether VAT is computed or
// typed, so the test sets the date before it looks at any figure.
TEST_P(PurchaseLines, TotalsRoundTheGrossTotalAddVatAndSpellTheNetTotal)
{
    PurchaseDocumentForm* w = open(kind());
    // A date from 2018 on, so that the window computes the VAT itself.
    w->TrDate->setDate(QDate(2019, 3, 1));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" zero and 00/100 only."));
    struct Case {
        const char* rate;
        const char* gross;
        const char* vat;
        const char* net;
        const char* words;
    };
    // Halves go to the even unit: 1001.50 becomes 1002 while 1000.50 becomes 1000. VAT follows the
    // rounded figure, 1002.00 x 5 % = 50.10, and the net is 1052.10.
    for (const Case& c : {Case{"1001.50", "1002.00", "50.10", "1052.10", "one thousand, fifty-two and 10/100"},
                          Case{"1000.50", "1000.00", "50.00", "1050.00", "one thousand, fifty and 00/100"}}) {
        // Row 0 is filled again in each round, so the second case replaces the first line and does
        // not add to it.
        addLine(w, 0, QStringLiteral("ROD"), QStringLiteral("1"), QString::fromLatin1(c.rate));
        EXPECT_EQ(w->GTotal->text(), QString::fromLatin1(c.gross)) << c.rate;
        EXPECT_EQ(w->Carriage->text(), QString::fromLatin1(c.vat)) << c.rate;
        EXPECT_EQ(w->NetTotal->text(), QString::fromLatin1(c.net)) << c.rate;
        // Nothing has been paid yet, so the balance equals the net total.
        EXPECT_EQ(w->Balance->text(), QString::fromLatin1(c.net)) << c.rate;
        EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + u' ' + QString::fromLatin1(c.words) + QStringLiteral(" only."));
    }
    // A typed VAT is replaced at once from 2018 on.
    ui::type(w, QStringLiteral("Carriage"), QStringLiteral("7"));
    // 5 % of the gross total of 1000.00 still on the form from the last case.
    EXPECT_EQ(w->Carriage->text(), QStringLiteral("50.00"));

    // The amount paid is the user's; emptied, it reads 0.00.
    ui::type(w, QStringLiteral("Received"), QStringLiteral("50"));
    // Net 1050.00 less 50 paid.
    EXPECT_EQ(w->Balance->text(), QStringLiteral("1000.00"));
    // Two key presses, one for each digit of the 50; the emptied box then shows 0.00.
    ui::key(w->Received, Qt::Key_Backspace);
    ui::key(w->Received, Qt::Key_Backspace);
    EXPECT_EQ(w->Received->text(), QStringLiteral("0.00"));

    // A discount larger than the lines: negative totals in parentheses and
    // words of their size.
    ui::type(w, QStringLiteral("Discount"), QStringLiteral("1010"));
    // 1000.50 - 1010 = -9.50, which goes to the even -10. VAT is then -0.50 and the net -10.50.
    // The leading space is part of the displayed text.
    EXPECT_EQ(w->GTotal->text(), QStringLiteral(" (10.00)"));
    EXPECT_EQ(w->Carriage->text(), QStringLiteral(" (0.50)"));
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral(" (10.50)"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" ten and 50/100 only."));

    // Before 2018 the VAT is what the user types.
    ui::type(w, QStringLiteral("Discount"), QStringLiteral("0"));
    // The discount is back at 0 first, so the gross total is 1000.00 again and the net below is
    // simply 1000.00 + 12.50.
    w->TrDate->setDate(QDate(2017, 12, 31));
    ui::type(w, QStringLiteral("Carriage"), QStringLiteral("12.5"));
    ui::leave(w->Carriage);
    EXPECT_EQ(w->Carriage->text(), QStringLiteral("12.50"));
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral("1012.50"));
    s.messages.expectNone();
}

TEST_P(PurchaseLines, TheQuantityTotalAndTheCaptionsOfTheKind)
{
    PurchaseDocumentForm* w = open(kind());
    // Labels are gathered from the totals frame and their texts compared character by character,
    // so trailing spaces count.
    const QList<QLabel*> labels = w->TtlFrame->findChildren<QLabel*>();
    QStringList captions;
    for (QLabel* l : labels) captions << l->text();
    EXPECT_TRUE(captions.contains(kind().isBill() ? QStringLiteral("Purchse VAT 5%") : QStringLiteral("VAT 5%")));
    for (const char* c : {"Additonal Discount ", "Gross Total ", "Net Total ", "Amount Paid ", "Balance "})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(c))) << c;
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Totals "));

    addLine(w, 0, QStringLiteral("ROD"), QStringLiteral("1"), QStringLiteral("2"));
    addLine(w, 1, QStringLiteral("ROD"), QStringLiteral("2"), QStringLiteral("2"));
    addLine(w, 2, QStringLiteral("PIPE"), QStringLiteral("2.5"), QStringLiteral("2"));
    // 1 x 2 + 2 x 2 + 2.5 x 2 = 11.00, with a quantity total of 1 + 2 + 2.5 = 5.50.
    EXPECT_EQ(w->GrTot->text(), QStringLiteral("11.00"));
    if (kind().isBill()) {
        ASSERT_NE(w->Qtotal, nullptr);
        EXPECT_EQ(w->Qtotal->text(), QStringLiteral("5.50"));
    } else {
        // On a return the member stays null and no box of that name exists, so code shared by both
        // kinds has to test Qtotal before using it.
        EXPECT_EQ(w->Qtotal, nullptr);
        EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Qtotal")), nullptr);
    }
    // No stock panel on a return; no short-stock warning on either.
    cell(w, 3, ItemLineModel::ColItemCode, QStringLiteral("RO"), false);
    // The code is still being typed at this point, which is when a bill shows the panel.
    EXPECT_EQ(w->Grid->stockPanel()->isVisible(), kind().isBill());
    s.messages.expectNone();
}

TEST_P(PurchaseLines, AStoredDocumentShowsItsTypedAmountsAndRecomputedTotals)
{
    const qint64 tran = purchase(type(), 4);
    // Amounts are stored as whole numbers of ten-thousandths, so 20000 is 2.00 and 33000 is 3.30.
    // The 2016 date keeps the stored VAT; 5 % of 8.00 would have been 0.40.
    update(tran, QStringLiteral("TranDate = '2016-05-05', Discount = 20000, Carriage = 33000, Received = 100000"));
    PurchaseDocumentForm* w = open(kind());
    // Loads the stored document into the window already open, which is why the checks below still
    // read w.
    PurchaseDocumentForm::open(s.ctx, kind(), tran);
    EXPECT_EQ(w->Discount->text(), QStringLiteral("2.00"));
    EXPECT_EQ(w->Carriage->text(), QStringLiteral("3.30")); // before 2018: as stored
    EXPECT_EQ(w->Received->text(), QStringLiteral("10.00"));
    EXPECT_EQ(w->TExc->text(), QStringLiteral("10.00"));
    EXPECT_EQ(w->GTotal->text(), QStringLiteral("8.00"));
    EXPECT_EQ(w->NetTotal->text(), QStringLiteral("11.30"));
    EXPECT_EQ(w->Balance->text(), QStringLiteral("1.30"));
}

namespace {

// A bill of one ROD line from a vendor on a day of the year.
qint64 roadBill(const QSqlDatabase& db, qint64 docNo, qint64 vendor, const QString& name, const QDate& date,
                Amount quantity, bool cancelled = false, int type = TranPurchaseBill)
{
    build::Document d;
    d.type = type;
    d.docNo = docNo;
    d.date = date;
    d.cancelled = cancelled;
    d.partyCode = AccPurchases;
    d.partyCode2 = vendor;
    d.text1 = name;
    // Each piece costs 10, so a quantity of 3 totals 30.
    d.total = quantity * Amount::fromUnits(10);
    // A bill brings the quantity in and any other type takes it out; the unused side stays empty,
    // not zero. The stock balance of the history test depends on this.
    if (type == TranPurchaseBill) d.stock.append({QStringLiteral("ROD"), quantity, std::nullopt, d.total});
    else d.stock.append({QStringLiteral("ROD"), std::nullopt, quantity, d.total});
    return build::document(db, d);
}

} // namespace

// Five standing bills, one cancelled bill and one return test three things together: which
// documents the history admits, its cut at four rows with the latest first, and its narrowing to
// the chosen vendor.
TEST_F(PurchaseBillPanel, TheHistoryListsTheFourLatestBillsOfTheVendorOrOfAll)
{
    build::supplier(db(), {Beta, QStringLiteral("Beta Supplies"), Amount(), QString(), QString(), QString(), QString(), 0});
    // The session holds its own account list, so it is loaded again after a vendor is added
    // straight to the database.
    s.ctx.reloadAccList();
    roadBill(db(), 1, Alpha, QStringLiteral("Alpha Traders"), inYear(1), Amount::fromUnits(1));
    roadBill(db(), 2, Beta, QStringLiteral("Beta Supplies"), inYear(2), Amount::fromUnits(2));
    roadBill(db(), 3, Alpha, QStringLiteral("Alpha Traders"), inYear(3), Amount::fromUnits(3));
    roadBill(db(), 4, Beta, QStringLiteral("Beta Supplies"), inYear(4), Amount::fromUnits(4));
    roadBill(db(), 5, Alpha, QStringLiteral("Alpha Traders"), inYear(5), Amount::fromUnits(5));
    // Dated after the standing bills and far larger, so that it would head the list and spoil the
    // balance if it were counted.
    roadBill(db(), 6, Alpha, QStringLiteral("Alpha Traders"), inYear(9), Amount::fromUnits(50), true); // cancelled
    // The return is just as late; it must stay out of the list of bills yet lower the stock by 2.
    roadBill(db(), 7, Alpha, QStringLiteral("Alpha Traders"), inYear(9), Amount::fromUnits(2), false, TranPurchaseReturn);

    PurchaseDocumentForm* w = open(PurchaseKind::bill());
    EXPECT_EQ(get<QLabel>(w, "PriceCaption")->text(), QStringLiteral("Purchase Price ") + s.ctx.CurrencySymbol + u':');
    auto* history = get<QTableView>(w, "DetailGrid");
    // Reads a whole column as displayed, so a comparison checks the number of rows and their order
    // as well as the texts.
    const auto column = [&](int c) {
        QStringList out;
        for (int r = 0; r < ui::rowCount(history); ++r) out << ui::cell(history, r, c);
        return out;
    };
    QStringList headings;
    for (int c = 0; c < 6; ++c) headings << history->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("  Bill No."), QStringLiteral("     Date"), QStringLiteral("Vendor"),
                                     QStringLiteral(" Quantity"), QStringLiteral("     Rate"), QStringLiteral("    Amount")}));

    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("ROD"), false);
    EXPECT_EQ(get<QLabel>(w, "HisParty")->text(), QStringLiteral("All Parties"));
    // No vendor is chosen yet, so bills of both vendors appear; bill 1, the oldest of the five,
    // falls off.
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(column(3), (QStringList{QStringLiteral("5.00"), QStringLiteral("4.00"), QStringLiteral("3.00"),
                                      QStringLiteral("2.00")}));
    EXPECT_EQ(column(1).first(), inYear(5).toString(QStringLiteral("dd/MM/yyyy")));
    // Every bill and return that moves stock counts in the balance; the cancelled one does not.
    EXPECT_EQ(get<QLabel>(w, "StockBalance")->text(), QStringLiteral("13 Pcs"));
    // Ends the unfinished cell entry before the test moves to the vendor box.
    ui::key(QApplication::focusWidget(), Qt::Key_Escape);

    chooseVendor(w, QString::number(Alpha));
    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("RO"), false);
    EXPECT_EQ(get<QLabel>(w, "HisParty")->text(), QStringLiteral("Alpha Traders"));
    // Bills 2 and 4 belong to Beta. Alpha's three are fewer than four, so bill 1 is shown again.
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(column(2), (QStringList(3, QStringLiteral("Alpha Traders"))));
    ui::key(QApplication::focusWidget(), Qt::Key_Escape);

    // An item without movement: "0 " and its unit, no history.
    cell(w, 1, ItemLineModel::ColItemCode, QStringLiteral("PIP"), false);
    EXPECT_EQ(get<QLabel>(w, "StockBalance")->text(), QStringLiteral("0 Pcs"));
    EXPECT_EQ(ui::rowCount(history), 0);
    s.messages.expectNone();
}
