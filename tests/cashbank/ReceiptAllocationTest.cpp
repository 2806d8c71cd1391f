#include "VoucherFixture.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/PendingInvoicePicker.h"
#include "common/controls/AmountEntryBox.h"
#include "common/reporting/ReportTotalsFrame.h"
#include "support/WidestContent.h"

#include <QPointer>
#include <QTableView>

namespace {

class ReceiptAllocation : public VoucherFixture {
protected:
    // The picker F4 opens in the allocation grid.
    PendingInvoicePicker* pressF4(CashBankVoucherForm* w, int row = 0)
    {
        w->AgingGrid->setFocus();
        w->AgingGrid->setCurrentIndex(w->AgingGrid->model()->index(row, AllocationModel::ColInvoice));
        ui::key(w->AgingGrid, Qt::Key_F4);
        return qobject_cast<PendingInvoicePicker*>(s.host->find(PendingInvoicePicker::InvoicesName));
    }
    static QString cell(CashBankVoucherForm* w, int row, int column) { return ui::cell(w->AgingGrid, row, column); }
    static QString box(QWidget* w, const char* name) { return ui::child<QLineEdit>(w, QString::fromLatin1(name))->text(); }
};

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

} // namespace

TEST_F(ReceiptAllocation, TheTotalsFollowTheRowsAndTheAdvance)
{
    saleInvoice(101, A("1500"), 3);
    CashBankVoucherForm* w = open();
    EXPECT_EQ(ui::rowCount(w->AgingGrid), 50);
    EXPECT_TRUE(w->AgingGrid->isColumnHidden(AllocationModel::ColParty));
    EXPECT_EQ(w->AgingGrid->model()->headerData(AllocationModel::ColPayment, Qt::Horizontal).toString(),
              QStringLiteral("Cheque Received for Amt."));
    for (const char* b : {"AdvTxt", "AdvTtl", "Amt", "WHTax", "AdvAdj", "Disc", "Amt2Party"})
        EXPECT_EQ(box(w, b), QStringLiteral("0.00")) << b;

    chooseAccount(w->PartyCode, Abc);
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QStringLiteral("101"));
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColTotal, QStringLiteral("1000"));
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColWHTax, QStringLiteral("50"));
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColAdvAdj, QStringLiteral("100"));
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColDiscount, QStringLiteral("25"));
    EXPECT_EQ(cell(w, 0, AllocationModel::ColPayment), QStringLiteral("825.00"));
    EXPECT_EQ(box(w, "Amt"), QStringLiteral("825.00"));

    ui::type(w, QStringLiteral("AdvTxt"), QStringLiteral("200"));
    EXPECT_EQ(box(w, "AdvTtl"), QStringLiteral("200"));
    ui::leave(w->AdvTxt);
    EXPECT_EQ(box(w, "AdvTxt"), QStringLiteral("200.00"));
    EXPECT_EQ(box(w, "Amt"), QStringLiteral("1025.00"));
    EXPECT_EQ(box(w, "WHTax"), QStringLiteral("50.00"));
    EXPECT_EQ(box(w, "AdvAdj"), QStringLiteral("100.00"));
    EXPECT_EQ(box(w, "Disc"), QStringLiteral("25.00"));
    EXPECT_EQ(box(w, "Amt2Party"), QStringLiteral("1200.00"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" one thousand, two hundred and 00/100 only."));

    // The petty mode and back keeps the rows and the advance.
    ui::tick(w, QStringLiteral("RecOpt1"));
    ui::tick(w, QStringLiteral("RecOpt0"));
    EXPECT_EQ(cell(w, 0, AllocationModel::ColInvoice), QStringLiteral("101"));
    EXPECT_EQ(box(w, "Amt2Party"), QStringLiteral("1200.00"));

    // Clearing the advance puts "0.00" back at once.
    w->AdvTxt->setFocus();
    w->AdvTxt->selectAll();
    ui::key(w->AdvTxt, Qt::Key_Backspace);
    EXPECT_EQ(box(w, "AdvTxt"), QStringLiteral("0.00"));
    EXPECT_EQ(box(w, "Amt2Party"), QStringLiteral("1000.00"));

    // Deleting the row lowers the totals.
    w->AgingGrid->selectRow(0);
    ui::key(w->AgingGrid, Qt::Key_Delete);
    EXPECT_EQ(box(w, "Amt2Party"), QStringLiteral("0.00"));
    s.messages.expectNone();
}

TEST_F(ReceiptAllocation, CellsRefuseBeforeAnInvoiceAndNumbersOfOtherCustomers)
{
    saleInvoice(101, A("1500"), 3);
    saleInvoice(57, A("300"), 4, Other);
    CashBankVoucherForm* w = open();
    // No customer yet: the number is refused silently and the cell stays in edit.
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QStringLiteral("101"));
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    ui::key(QApplication::focusWidget(), Qt::Key_Escape);

    w->AgingGrid->setCurrentIndex(w->AgingGrid->model()->index(0, AllocationModel::ColDiscount));
    ui::key(w->AgingGrid, Qt::Key_F2);
    s.messages.expectInformation(QStringLiteral("Select invoice no. before entering discount."), QStringLiteral("Select Invoice"));

    chooseAccount(w->PartyCode, Abc);
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QStringLiteral("57"));
    ui::key(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(cell(w, 0, AllocationModel::ColInvoice), QString());
    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QStringLiteral("101"));
    EXPECT_EQ(cell(w, 0, AllocationModel::ColTotal), QStringLiteral("1500.00"));
    // Enter moved on to the next cell that takes typing, past the date the
    // number filled.
    EXPECT_EQ(w->AgingGrid->currentIndex().column(), AllocationModel::ColPayment);

    w->AgingGrid->setCurrentIndex(w->AgingGrid->model()->index(0, AllocationModel::ColPayment));
    ui::key(w->AgingGrid, Qt::Key_F2);
    s.messages.expectInformation(
        QStringLiteral("You can give amount in last column 'Amount Credited to Party'. This column is calculated "
                       "automatically after adjusting taxes and other deductions."),
        QStringLiteral("Cannot Modify"));

    // The open invoices stay when the customer box is emptied.
    chooseAccount(w->PartyCode, 99999999);
    EXPECT_EQ(w->PartyCode->text(), QString());
    EXPECT_EQ(w->partyInvoices().size(), 1);
}

// A customer's name as long as its box takes (255 letters), in wide
// letters: the list of pending invoices keeps its width inside the screen,
// the name cut short at its edge and shown whole on hover.
TEST_F(ReceiptAllocation, ALongCustomerNameLeavesThePendingInvoicesTheirWidth)
{
    constexpr qint64 Long = 12001012;
    const QString name = widest::words(255);
    build::customer(db(), {Long, name, Amount(), {}, {}, {}, {}, 0});
    s.ctx.reloadAccList();
    saleInvoice(104, A("400"), 9, Long);
    CashBankVoucherForm* w = open(WindowNames::CashReceipts);
    chooseAccount(w->PartyCode, Long);
    PendingInvoicePicker* p = pressF4(w);
    ASSERT_NE(p, nullptr);
    ui::settle();
    EXPECT_EQ(p->PartyNameLbl->text(), name);
    EXPECT_LE(p->minimumSizeHint().width(), 1024);
    EXPECT_LE(p->width(), 1024);
    EXPECT_TRUE(p->PartyNameLbl->isCut());
    EXPECT_EQ(ui::tipAt(p->PartyNameLbl, p->PartyNameLbl->rect().center()), name);
}

TEST_F(ReceiptAllocation, F4ListsTheCustomersOpenInvoicesAndAPickFillsTheRow)
{
    saleInvoice(104, A("400"), 9);                  // open
    saleInvoice(103, A("1000"), 5);                 // part settled
    settle(103, 5, A("600"), false, A("20"), A("30"), A("50"));
    saleInvoice(105, A("250"), 5);                  // settled only by a receipt since cancelled
    settle(105, 5, A("250"), true);
    saleInvoice(106, A("300"), 2);                  // fully settled
    settle(106, 2, A("300"));
    saleInvoice(107, A("900"), 1, Abc, true);       // cancelled
    saleInvoice(108, A("800"), 1, Abc, false, 2);   // another year
    saleInvoice(109, A("700"), 1, Other);           // another customer

    CashBankVoucherForm* w = open(WindowNames::CashReceipts);
    // F4 without a customer.
    ui::key(w->AgingGrid, Qt::Key_F4);
    s.messages.expectInformation(QStringLiteral("Select correct customer to view pending invoices."),
                                 QStringLiteral("Select Customer"));
    EXPECT_TRUE(s.modalOpened.isEmpty());

    chooseAccount(w->PartyCode, Abc);
    ui::typeCell(w->AgingGrid, 1, AllocationModel::ColInvoice, QStringLiteral("104"));
    ui::typeCell(w->AgingGrid, 1, AllocationModel::ColRate, QStringLiteral("10"));
    PendingInvoicePicker* p = pressF4(w, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Pending Sale Invoices"));
    EXPECT_EQ(p->Label2->text(), QStringLiteral("PENDING SALE INVOICES"));
    EXPECT_EQ(p->PartyCodeLbl->text(), QString::number(Abc));
    EXPECT_EQ(p->PartyNameLbl->text(), QStringLiteral("ABC Traders"));
    EXPECT_EQ(ui::texts(p, QStringLiteral("InvoicesGrid")),
              (QStringList{QStringLiteral("103"), QStringLiteral("105"), QStringLiteral("104")}));
    EXPECT_EQ(ui::cell(p->InvoicesGrid, 0, 2), QStringLiteral("Sale invoice"));
    EXPECT_EQ(ui::cell(p->InvoicesGrid, 0, 10), QStringLiteral("400.00"));
    EXPECT_EQ(ui::cell(p->InvoicesGrid, 0, 5), QStringLiteral("500.00"));
    EXPECT_EQ(ui::cell(p->InvoicesGrid, 1, 10), QStringLiteral("250.00"));
    EXPECT_EQ(ui::cell(p->InvoicesGrid, 2, 10), QStringLiteral("400.00"));
    const struct {
        const char* box;
        const char* total;
    } totals[] = {{"InvTxt", "1650.00"}, {"RetTxt", "0.00"},   {"RecTxt", "500.00"},  {"WHTxt", "20.00"},
                  {"AdvTxt", "30.00"},   {"DisTxt", "50.00"}, {"TotTxt", "600.00"}, {"BalTxt", "1050.00"}};
    for (const auto& t : totals) EXPECT_EQ(box(p, t.box), QString::fromLatin1(t.total)) << t.box;
    EXPECT_EQ(ui::child<QLabel>(p, QStringLiteral("NoLbl"))->text(), QStringLiteral("3 Invoices"));

    // Enter on the first invoice fills the current row, keeping its rate.
    // The picker closes (and may be gone once the events ran).
    QPointer<PendingInvoicePicker> picker(p);
    p->InvoicesGrid->setFocus();
    ui::key(p->InvoicesGrid, Qt::Key_Return);
    ui::settle();
    EXPECT_TRUE(picker.isNull() || !picker->isVisible());
    EXPECT_EQ(cell(w, 1, AllocationModel::ColInvoice), QStringLiteral("103"));
    EXPECT_EQ(cell(w, 1, AllocationModel::ColDate), day(5).toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(cell(w, 1, AllocationModel::ColPayment), QStringLiteral("400.00"));
    EXPECT_EQ(cell(w, 1, AllocationModel::ColRate), QStringLiteral("10.00"));
    EXPECT_EQ(cell(w, 1, AllocationModel::ColWHTax), QStringLiteral("0.00"));
    EXPECT_EQ(cell(w, 1, AllocationModel::ColTotal), QStringLiteral("400.00"));
    EXPECT_EQ(box(w, "Amt2Party"), QStringLiteral("400.00"));
}

TEST_F(ReceiptAllocation, APickerWithoutInvoicesShowsZerosAndIgnoresPicks)
{
    CashBankVoucherForm* w = open();
    chooseAccount(w->PartyCode, Other);
    PendingInvoicePicker* p = pressF4(w);
    ASSERT_NE(p, nullptr);
    for (const char* b : {"InvTxt", "RetTxt", "RecTxt", "WHTxt", "AdvTxt", "DisTxt", "TotTxt", "BalTxt"})
        EXPECT_EQ(box(p, b), QStringLiteral("0.00")) << b;
    EXPECT_EQ(ui::child<QLabel>(p, QStringLiteral("NoLbl"))->text(), QStringLiteral("0 Invoices"));
    p->InvoicesGrid->setFocus();
    ui::key(p->InvoicesGrid, Qt::Key_Return);
    ui::doubleClickCell(p->InvoicesGrid, 0, 0);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(cell(w, 0, AllocationModel::ColInvoice), QString());
    p->close();
}

TEST_F(ReceiptAllocation, TheF4HintShowsOnlyWhileTheGridHasTheFocus)
{
    CashBankVoucherForm* w = open();
    EXPECT_FALSE(w->F4Lbl->isVisible());
    w->AgingGrid->setFocus();
    ui::settle();
    EXPECT_TRUE(w->F4Lbl->isVisible());
    EXPECT_EQ(w->F4Lbl->text(), QStringLiteral("Press F4 to view pending invoices."));
    w->Desc->setFocus();
    ui::settle();
    EXPECT_FALSE(w->F4Lbl->isVisible());
}
