/*
 * Tests the credit note window and its find window by working their real widgets against a test
 * database. Documents are written straight to the tables, then the tests type, click, browse or
 * search and compare field texts, dates, balances and messages. SaleReturnsWindow holds the
 * helpers that open the window, store notes and move the focus; FindCreditNotes builds on it with
 * three stored notes that differ in what can be searched. The operator variants run the same
 * set-up as user 3 and refuse a right before acting. Answers to questions are queued before the
 * action that asks them, and expected messages are checked after it.
 */
#include "InvoiceFixture.h"

#include "common/documents/FindDocumentForm.h"
#include "common/documents/ReferenceLookup.h"
#include "common/session/CompanySettings.h"
#include "sales/FindSReturns.h"
#include "sales/SaleReturns.h"
#include "data/Codes.h"
#include "support/FindWindows.h"

namespace {

using finds::listed;
using finds::search;

class SaleReturnsWindow : public InvoiceFixture {
protected:
    explicit SaleReturnsWindow(int user = 1)
        : InvoiceFixture(user)
    {
    }

    // A failed open or cast is recorded as a test failure and null is returned, because the ASSERT
    // macros return without a value and cannot be used in a function that returns a pointer.
    SaleReturns* openReturns()
    {
        auto* w = qobject_cast<SaleReturns*>(s.host->open(SaleReturns::Name, OpenMode::Child, RightSaleReturns));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // A stored credit note as the window keeps one.
    qint64 note(qint64 docNo, bool cancelled = false, int lines = 1, qint64 party = Harbour)
    {
        build::Document d;
        d.type = 35;
        d.docNo = docNo;
        d.cancelled = cancelled;
        d.partyCode = AccSaleReturns;
        d.partyCode2 = party;
        // The total stays 105.00 whatever the number of lines. With 120 lines of 100.00 the goods
        // add up to 12000.00, so a note with more than one line serves for checking rows, not
        // sums.
        d.total = Amount::fromUnits(105);
        for (int i = 0; i < lines; ++i)
            d.stock.append({QStringLiteral("PEN01"), Amount::fromUnits(1), std::nullopt, Amount::fromUnits(100)});
        // The returns account is debited and the customer credited with the same 105.00, so the
        // entry balances. This credit is what later shows as "105.00 Cr" on the customer.
        d.postings = {{AccSaleReturns, Amount::fromUnits(105), std::nullopt}, {party, std::nullopt, Amount::fromUnits(105)}};
        d.text1 = QStringLiteral("Harbour Stores");
        return build::document(db(), d);
    }

    // The assignments go into the statement as they stand: the caller quotes texts and doubles an
    // apostrophe. They must not contain a place marker such as %1, since the second arg call would
    // fill that in instead of the number.
    void update(qint64 tran, const QString& sets)
    {
        Sql(db(), QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = %2").arg(sets).arg(tran)).exec();
    }

    static void leaveTo(QWidget* from, QWidget* to)
    {
        // The field must really hold the focus before it can lose it. Events are processed after
        // each step so that whatever the form does on leaving the field has run before the caller
        // checks it.
        from->setFocus();
        QApplication::processEvents();
        to->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

class SaleReturnsOperator : public SaleReturnsWindow {
protected:
    SaleReturnsOperator()
        : SaleReturnsWindow(3)
    {
    }
};

// Expected word for word when a note is opened by a number that is not stored, such as 99999.
const QString NotFound =
    QStringLiteral("Last saved record not found. You may have deleted it or you may not have saved any record yet.");

} // namespace

TEST_F(SaleReturnsWindow, ANewNoteIsNumberedOverTheYearsNotesAndBrowsesThem)
{
    SaleReturns* w = openReturns();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sale Returns / Credit Notes"));
    EXPECT_EQ(w->Heading->text(), QStringLiteral("SALE RETURNS / CREDIT NOTES"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(w->IncomeCode->text(), QStringLiteral("40001002"));
    EXPECT_EQ(w->PartyCodeTxt->text(), QString());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->D1Date->date(), QDate::currentDate());
    EXPECT_EQ(ui::entries(w->NoteType), (QStringList{QStringLiteral("Sale Return (Increases Inventory)"),
                                                    QStringLiteral("Rate Adjustment (No Change in Inventory)")}));
    EXPECT_EQ(w->NoteType->currentIndex(), 0);
    // An empty note starts with 100 rows. The note of 120 lines stored below is longer than that,
    // so showing it proves that the grid grows with the document.
    EXPECT_EQ(ui::rowCount(w->Grid), 100);

    note(1);
    const qint64 big = note(2, true, 120); // cancelled notes count too
    invoice(9);                            // a sale invoice is no note
    // The window was opened before these notes were stored and still shows 1. Cancelling starts
    // the entry again and works the number out anew: notes 1 and 2 give 3, and invoice 9 does not
    // push it to 10.
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));

    // Nothing lies beyond the new note, so Next just says so. Prev then goes to the last stored
    // note, number 2, although it is cancelled.
    ui::click(w, QStringLiteral("NextBttn"));
    s.messages.expectInformation(QStringLiteral("You have aleady been on the last record."), QStringLiteral("Last Record"));
    ui::click(w, QStringLiteral("PrevBttn"));
    // RecordMode is 0 while a stored note is shown and -1 while a new one is being entered.
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->CancelOption->isChecked());
    EXPECT_EQ(ui::rowCount(w->Grid), 120); // every line, no blank slot
    EXPECT_EQ(ui::cell(w->Grid, 119, ItemLineModel::ColItemCode), QStringLiteral("PEN01"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColQuantity), QStringLiteral("1.00"));

    // An unknown number leaves the note on show in place, and opening a known one reuses the
    // window that is already open instead of making a second.
    SaleReturns::open(s.ctx, 99999);
    s.messages.expectInformation(NotFound, QStringLiteral("Record Not Found"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(SaleReturns::open(s.ctx, big), w);
    s.messages.expectNone();
}

// A number typed alone leaves the date as it was, whether it fits two invoices, one, an invoice of
// another year or none, or is no number at all. Number and date together name the document.
TEST_F(SaleReturnsWindow, TheReturnedInvoiceNumberProposesItsDate)
{
    const QDate start = build::yearStart(db());
    const qint64 twelve = invoice(12);
    update(twelve, QStringLiteral("TranDate = '%1'").arg(start.addDays(3).toString(Qt::ISODate)));
    // Another invoice numbered 12: the number alone takes neither; the
    // date shown beside it tells them apart.
    build::Document later;
    // This one has type 31, whereas lastYear below has type 32. The lookup must answer for type 31
    // too, as the check for day 40 shows.
    later.type = 31;
    later.docNo = 12;
    later.date = start.addDays(40);
    const qint64 twelveLater = build::document(db(), later);
    update(invoice(13, true), QStringLiteral("TranDate = '%1'").arg(start.addDays(5).toString(Qt::ISODate)));
    build::Document lastYear;
    lastYear.type = 32;
    lastYear.docNo = 14;
    lastYear.fyid = 2;
    lastYear.date = start.addDays(-30);
    build::document(db(), lastYear);

    SaleReturns* w = openReturns();
    struct Case {
        const char* typed;
        QDate expected;
    };
    const QDate today = QDate::currentDate();
    const QList<Case> cases = {
        {"12", today}, {"13", today}, {"14", today}, {"99", today}, {"1,2", today}, {"12x", today}, {"", today},
    };
    for (const Case& c : cases) {
        // The date goes back to today before each number, so a date changed by one case cannot be
        // mistaken for the result of the next.
        w->D1Date->setDate(today);
        w->D1->setText(QString::fromLatin1(c.typed));
        leaveTo(w->D1, w->Desc);
        EXPECT_EQ(w->D1Date->date(), c.expected) << c.typed;
    }
    EXPECT_EQ(ReferenceLookup::named(w->D1), std::nullopt);
    // The date is set before the number is typed, so both are in place when the field is left. Day
    // 3 has to give the first invoice 12 and day 40 the second.
    for (const auto& [day, named] : {std::pair{3, twelve}, std::pair{40, twelveLater}}) {
        w->D1Date->setDate(start.addDays(day));
        ui::type(w, QStringLiteral("D1"), QStringLiteral("12"));
        leaveTo(w->D1, w->Desc);
        EXPECT_EQ(w->D1Date->date(), start.addDays(day));
        ASSERT_TRUE(ReferenceLookup::named(w->D1).has_value()) << day;
        EXPECT_EQ(ReferenceLookup::named(w->D1)->document, named);
    }
    s.messages.expectNone();
}

TEST_F(SaleReturnsWindow, TheCustomerFillsItsDetailsAndBalance)
{
    const qint64 settled = 12001008;
    build::customer(db(), {settled, QStringLiteral("Even Traders"), Amount(), QString(), QString(), QString(), QString(), 0});
    build::Document both;
    both.type = 41;
    // Equal debit and credit bring the balance to zero while leaving entries on the account. The
    // window shows that as "0.00 Cr", but plain "0.00" for a customer without entries or an
    // unknown code.
    both.postings = {{settled, Amount::fromUnits(50), std::nullopt}, {settled, std::nullopt, Amount::fromUnits(50)}};
    build::document(db(), both);
    s.ctx.reloadAccList();

    SaleReturns* w = openReturns();
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12001001"));
    EXPECT_FALSE(w->PartyNameTxt->isReadOnly()); // the walk-in customer's name is typed
    ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(Harbour));
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("12 Quay Road"));
    EXPECT_EQ(w->PartyTel->text(), QStringLiteral("555-0101"));
    EXPECT_EQ(w->Terms->text(), QStringLiteral("30 days"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("General"));
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
    ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(settled));
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00 Cr"));
    // No account has this code. The details of the customer chosen before must be cleared, not
    // left beside a code they do not belong to.
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12009999"));
    EXPECT_EQ(w->PartyNameTxt->text(), QString());
    EXPECT_EQ(w->Terms->text(), QString());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));

    // An opened note shows what it stored, not what the master says now.
    const qint64 tran = note(1);
    // The date text is day first, so 03/02/2026 is 3 February. Text7 = '1' selects the second
    // entry of the note type list, the rate adjustment.
    update(tran, QStringLiteral("Text2 = 'Old Quay', Nature = '15 days', Text7 = '1', D1 = '12', D1Date = '03/02/2026'"));
    Sql(db(), QStringLiteral("UPDATE AccLevel3 SET AccName = 'Harbour Stores Ltd' WHERE AccCode = %1").arg(Harbour)).exec();
    // With the list reloaded the new name is known to the program, so the old name seen below can
    // come from nowhere but the note.
    s.ctx.reloadAccList();
    // The question names the note that is given up, so its text is built while that note is still
    // in the window.
    const QString question = DocumentEntryForm::unsavedChangesQuestion(w->windowTitle(), w->DocNo->text());
    s.messages.answerYes(); // the typed note gives way
    SaleReturns::open(s.ctx, tran);
    s.messages.expectQuestion(question);
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Harbour Stores"));
    EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("Old Quay"));
    EXPECT_EQ(w->Terms->text(), QStringLiteral("15 days"));
    EXPECT_EQ(w->NoteType->currentIndex(), int(SaleReturns::NoteKindRateAdjustment));
    EXPECT_EQ(w->D1->text(), QStringLiteral("12"));
    EXPECT_EQ(w->D1Date->date(), QDate(2026, 2, 3));
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("105.00 Cr"));
    s.messages.expectNone();
}

TEST_F(SaleReturnsWindow, TheTotalsCreditWhatTheLinesChargeToTheCent)
{
    build::item(db(), QStringLiteral("MUG04"), QStringLiteral("Mug"));
    build::sellingPrice(db(), QStringLiteral("MUG04"), Amount::fromCents(5250));
    s.ctx.reloadInvList();
    struct Case {
        bool pricesIncludeVat;
        const char* quantity;
        const char* rate;
        const char* lineNet;
        const char* texc;
        const char* gross;
        const char* vat;
        const char* net;
    };
    // VAT is 5 %. Prices that include it: 2 x 52.50 = 105.00, which is 100.00 net and 5.00 VAT.
    // Prices without it: 105.00 net plus 5.25 makes 110.25. In the last case 100.00 / 1.05 =
    // 95.238, rounded to 95.24, and the VAT is the remaining 4.76, so the parts still add up to
    // 100.00.
    const QList<Case> cases = {
        {true, "2", "52.50", "100.00", "100.00", "100.00", "5.00", "105.00"},
        {false, "2", "52.50", "105.00", "105.00", "105.00", "5.25", "110.25"},
        // No rounding to a whole amount: the note credits what the line charges.
        {true, "1", "100", "95.24", "95.24", "95.24", "4.76", "100.00"},
    };
    for (const Case& c : cases) {
        UserSettings::setPriceIncludesVat(c.pricesIncludeVat);
        SaleReturns* w = openReturns();
        cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("MUG04"));
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColQuantity), QStringLiteral("0.00")); // a chosen item comes with none
        cell(w, 0, ItemLineModel::ColQuantity, QString::fromLatin1(c.quantity));
        // Typed after the item, so it takes the place of the item's own price: the last case
        // charges 100 for a mug that sells at 52.50.
        cell(w, 0, ItemLineModel::ColRate, QString::fromLatin1(c.rate));
        EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColNet), QString::fromLatin1(c.lineNet));
        EXPECT_EQ(w->TExc->text(), QString::fromLatin1(c.texc));
        EXPECT_EQ(w->GTotal->text(), QString::fromLatin1(c.gross));
        EXPECT_EQ(w->Carriage->text(), QString::fromLatin1(c.vat));
        EXPECT_EQ(w->NetTotal->text(), QString::fromLatin1(c.net));
        // Nothing refunded: the whole note is left to the customer's credit.
        EXPECT_EQ(w->Balance->text(), QString::fromLatin1(c.net));

        // The walk-in customer is refunded the whole note at the next recompute.
        ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("12001001"));
        EXPECT_EQ(w->Received->text(), QStringLiteral("0.00"));
        w->Received->setFocus();
        w->Received->selectAll();
        // Choosing the customer alone leaves the refund at 0.00. The key press sets off the
        // recompute, which replaces the typed 5 with the whole net total, 105.00 in the first
        // case, and brings the balance to zero.
        ui::keys(w->Received, QStringLiteral("5"));
        EXPECT_EQ(w->Received->text(), QString::fromLatin1(c.net));
        EXPECT_EQ(w->Balance->text(), QStringLiteral("0.00"));
        s.closeAllWindows();
    }
    s.messages.expectNone();
}

TEST_F(SaleReturnsOperator, WithoutTheViewRightBrowsingIsRefused)
{
    // A stored note is there to be browsed to, so it is the refused right that stops Prev and not
    // an empty year.
    note(1);
    s.refuse(RightViewSaleReturns);
    SaleReturns* w = openReturns();
    ui::click(w, QStringLiteral("PrevBttn"));
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewSaleReturns),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(w->RecordMode, -1);
}

namespace {

// The three notes nearly match one another on purpose: "30 Days" beside "30 days net", and invoice
// 120 beside 12. A search that took part of a text or number for the whole would list too many.
class FindCreditNotes : public SaleReturnsWindow {
protected:
    explicit FindCreditNotes(int user = 1)
        : SaleReturnsWindow(user)
    {
    }

    void SetUp() override
    {
        SaleReturnsWindow::SetUp();
        first = note(1);
        update(first, QStringLiteral("Nature = '30 Days', D1 = '120', D1Date = '03/02/2026', Text1 = 'Harbour Stores'"));
        second = note(2, true);
        // The doubled apostrophe is stored as a single one. Amounts are stored in ten-thousandths,
        // so 1000000 is listed as 100.00, while the other two notes keep their 105.00.
        update(second, QStringLiteral("Nature = 'Cash', D1 = '12', D1Date = '05/02/2026', Text1 = 'O''Brien Traders', "
                                      "TrAmount = 1000000"));
        third = note(3);
        update(third, QStringLiteral("Nature = '30 days net', D1 = '120', D1Date = '', Text1 = 'Hill Traders'"));
        invoice(4); // a sale invoice is never listed
    }

    // Goes through the find button of an open returns window, so that window is there to receive
    // the note picked from the list.
    FindSReturns* openFind()
    {
        SaleReturns* w = openReturns();
        return finds::byFindButton<FindSReturns>(*s.host, w, FindSReturns::Name);
    }

    qint64 first = 0;
    qint64 second = 0;
    qint64 third = 0;
};

class FindCreditNotesOperator : public FindCreditNotes {
protected:
    FindCreditNotesOperator()
        : FindCreditNotes(3)
    {
    }
};

} // namespace

TEST_F(FindCreditNotes, ListsTheYearsNotesAndFindsByEachCriterion)
{
    FindSReturns* f = openFind();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Sale Returns"));
    QStringList headers;
    for (int c = 0; c < f->TranGrid->model()->columnCount(); ++c)
        headers << f->TranGrid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("Invoice No."),
                                    QStringLiteral("Invoice Date"), QStringLiteral("Customer"),
                                    QStringLiteral("Terms of Payment"), QStringLiteral("Amount"), QStringLiteral("Status")}));
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QStringList row;
    // Row 1 is note 2, the one with a cancelled status, an apostrophe and an amount of its own.
    // The first two columns, serial number and date, are left out.
    for (int c = 2; c < 8; ++c) row << ui::cell(f->TranGrid, 1, c);
    EXPECT_EQ(row, (QStringList{QStringLiteral("12"), QStringLiteral("05/02/2026"), QStringLiteral("O'Brien Traders"),
                                QStringLiteral("Cash"), QStringLiteral("100.00"), QStringLiteral("Cancelled")}));

    struct Case {
        const char* entry;
        QString value;
        QStringList found;
    };
    // A search looks through the year's notes again, not through the rows left by the one before:
    // after note 3 alone is listed, the next case still finds note 1.
    const QList<Case> cases = {
        {"Serial No.", QStringLiteral("3"), {QStringLiteral("3")}},
        {"Terms of Payment", QStringLiteral("30 DAYS"), {QStringLiteral("1")}}, // the whole text, any case
        {"Invoice No.", QStringLiteral("120"), {QStringLiteral("1"), QStringLiteral("3")}},
        {"Invoice No.", QStringLiteral("12"), {QStringLiteral("2")}},           // a part of a number finds nothing else
        {"Invoice Date", QStringLiteral("03/02/2026"), {QStringLiteral("1")}},
        {"Customer Name", QStringLiteral("TRADERS"), {QStringLiteral("2"), QStringLiteral("3")}},
        {"Amount", QStringLiteral("100"), {QStringLiteral("2")}},
    };
    for (const Case& c : cases) {
        search(f, QString::fromLatin1(c.entry), c.value);
        EXPECT_EQ(listed(f), c.found) << c.entry << " " << c.value.toStdString();
    }

    // A refused search leaves the list as it was. The last search above, for the amount 100, left
    // note 2 alone, so that case has to stay last.
    const QList<std::tuple<const char*, QString, const char*>> refused = {
        {"Serial No.", QStringLiteral("x"), "Give serial no. to find."},
        {"Terms of Payment", QString(), "Give terms of payment to find."},
        {"Invoice No.", QString(), "Give invoice no. to find."},
        {"Invoice Date", QString(), "Give invoice date to find."},
        {"Customer Name", QString(), "Give customer name to find."},
        {"Amount", QString(), "Give amount to find."},
    };
    for (const auto& [entry, value, message] : refused) {
        search(f, QString::fromLatin1(entry), value);
        s.messages.expectInformation(QString::fromLatin1(message), QStringLiteral("Cannot Find"));
        EXPECT_EQ(listed(f), QStringList{QStringLiteral("2")}) << entry;
    }

    // A note opens in the window and the find window closes.
    auto* w = qobject_cast<SaleReturns*>(s.host->find(SaleReturns::Name));
    // Row 0 is note 2 here, because the list still holds the result of the amount search.
    ui::doubleClickCell(f->TranGrid, 0, 0);
    ui::settle();
    EXPECT_EQ(s.host->find(FindSReturns::Name), nullptr);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
}

TEST_F(FindCreditNotesOperator, WithoutTheViewRightTheFindWindowStaysOpen)
{
    s.refuse(RightViewSaleReturns);
    FindSReturns* f = openFind();
    ASSERT_NE(f, nullptr);
    // The right is checked when a note is picked, not when the list opens: the find window opens
    // without it and must survive the refusal.
    ui::doubleClickCell(f->TranGrid, 0, 0);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewSaleReturns),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(FindSReturns::Name), f);
}
