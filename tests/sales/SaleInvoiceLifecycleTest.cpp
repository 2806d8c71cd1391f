#include "InvoiceFixture.h"

#include "common/documents/OpenDocumentWindow.h"
#include "data/Codes.h"

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QTableView>

namespace {

class SaleInvoiceLifecycle : public InvoiceFixture {};

class SaleInvoiceOperator : public InvoiceFixture {
protected:
    SaleInvoiceOperator()
        : InvoiceFixture(3)
    {
    }
};

} // namespace

TEST_F(SaleInvoiceLifecycle, ANewInvoiceIsNumberedOneAboveTheYearsHighestCountingCancelledOnes)
{
    SaleInvoicesSimple* w = open();
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(w->RecordMode, -1);
    invoice(1);
    invoice(4, true);
    build::Document other;
    other.type = 32;
    other.docNo = 9;
    other.fyid = 2;
    build::document(db(), other);
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("5"));
}

TEST_F(SaleInvoiceLifecycle, ANewInvoiceStartsWithTheWalkInCustomerAndTheDefaults)
{
    SaleInvoicesSimple* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sale Invoices"));
    EXPECT_EQ(w->TrDate->date(), QDate::currentDate());
    EXPECT_EQ(w->InvTypeList->currentText(), QStringLiteral("Sale Invoice"));
    EXPECT_EQ(w->IncomeCode->text(), QStringLiteral("40001001"));
    EXPECT_EQ(w->IncomeAcc->text(), QStringLiteral("Sales"));
    EXPECT_EQ(w->PartyCodeTxt->text(), QStringLiteral("12001001"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Walk-in Customer"));
    EXPECT_FALSE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->LocationList->currentText(), QStringLiteral("Main Store"));
    EXPECT_EQ(w->EmpList->currentText(), QString());
    EXPECT_FALSE(w->CancelOption->isChecked());
    EXPECT_FALSE(w->ConvLbl->isVisible());
    for (const char* box : {"Discount", "Carriage", "Received", "GTotal", "NetTotal", "Balance", "Qtotal", "TExc"})
        EXPECT_EQ(text(w, box), QStringLiteral("0.00")) << box;
    for (const char* b : {"CA", "CI", "AddBttn", "SaveBttn", "CancelBttn", "DelBttn", "ConvertBttn2", "ConvertBttn3", "EditBttn",
                          "RetBttn", "SetBttn", "PrintBill0", "PrintBill1"})
        EXPECT_TRUE(get<QPushButton>(w, b)->isEnabled()) << b;
    EXPECT_EQ(w->Grid->lines()->rowCount(), 200);
}

TEST_F(SaleInvoiceLifecycle, PreviousAndNextWalkTheYearsInvoices)
{
    const qint64 first = invoice(1);
    const qint64 second = invoice(2);
    const qint64 third = invoice(3);
    SaleInvoicesSimple* w = open();

    ui::click(w, QStringLiteral("NextBttn"));
    s.messages.expectInformation(QStringLiteral("You have aleady been on the last record."), QStringLiteral("Last Record"));
    EXPECT_EQ(w->RecordMode, -1);

    const auto step = [&](const char* button, qint64 expected, const char* docNo) {
        ui::click(w, QString::fromLatin1(button));
        EXPECT_EQ(w->RecordMode, 0) << button;
        EXPECT_EQ(w->openDocument()->tranNo(), expected) << button;
        EXPECT_EQ(w->DocNo->text(), QString::fromLatin1(docNo)) << button;
    };
    step("PrevBttn", third, "3"); // from a new invoice: the highest number
    step("PrevBttn", second, "2");
    step("PrevBttn", first, "1");
    step("PrevBttn", first, "1"); // the first reloads itself
    step("NextBttn", second, "2");
    step("NextBttn", third, "3");
    step("NextBttn", third, "3"); // the last reloads itself
}

TEST_F(SaleInvoiceOperator, BrowsingNeedsTheViewRight)
{
    invoice(1);
    s.refuse(RightViewSaleInvoices);
    SaleInvoicesSimple* w = open();
    ui::click(w, QStringLiteral("PrevBttn"));
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewSaleInvoices),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(w->RecordMode, -1);
}

TEST_F(SaleInvoiceLifecycle, AYearWithoutInvoicesBrowsesAndOpensNothingSilently)
{
    SaleInvoicesSimple* w = open();
    for (const char* b : {"PrevBttn", "NextBttn", "RetBttn"}) ui::click(w, QString::fromLatin1(b));
    SaleInvoicesSimple::open(s.ctx, 12345);
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    s.messages.expectNone();
}

TEST_F(SaleInvoiceLifecycle, AnUnknownDocumentIsNotFoundAndChangesNothing)
{
    invoice(1);
    build::Document journal;
    journal.type = 41;
    const qint64 notAnInvoice = build::document(db(), journal);
    SaleInvoicesSimple* w = open();
    ui::type(w, QStringLiteral("D1"), QStringLiteral("PO-5"));
    const QString notFound =
        QStringLiteral("Last saved record not found. You may have deleted it or you may not have saved any record yet.");
    for (const qint64 tran : {qint64(99999), notAnInvoice}) {
        EXPECT_EQ(SaleInvoicesSimple::open(s.ctx, tran), w);
        s.messages.expectInformation(notFound, QStringLiteral("Record Not Found"));
        EXPECT_EQ(w->RecordMode, -1);
        EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
        EXPECT_EQ(w->D1->text(), QStringLiteral("PO-5"));
    }
    // "Retrieve Last Saved" in a window that saved nothing.
    ui::click(w, QStringLiteral("RetBttn"));
    s.messages.expectInformation(notFound, QStringLiteral("Record Not Found"));
}

TEST_F(SaleInvoiceLifecycle, AnOpenRequestLoadsTheInvoiceOnceWhenTheWindowStarts)
{
    const qint64 tran = invoice(7);
    auto* w = qobject_cast<SaleInvoicesSimple*>(SaleInvoicesSimple::open(s.ctx, tran));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("7"));
    EXPECT_EQ(w->LastSavedTranNo, tran);
    // "Retrieve Last Saved" reopens the document the window was opened on.
    ui::showActive(w);
    ui::click(w, QStringLiteral("AddBttn"));
    ui::click(w, QStringLiteral("RetBttn"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("7"));
}

TEST_F(SaleInvoiceOperator, AnOpenRequestNeedsTheViewRight)
{
    const qint64 tran = invoice(7);
    s.refuse(RightViewSaleInvoices);
    EXPECT_EQ(SaleInvoicesSimple::open(s.ctx, tran), nullptr);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewSaleInvoices),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(SaleInvoicesSimple::Name), nullptr);
}

TEST_F(SaleInvoiceLifecycle, AStoredInvoiceShowsItsFieldsOverWhatTheLookupsFill)
{
    const qint64 tran = invoice(3);
    build::job(db(), 15, QStringLiteral("Refit"));
    Sql(db(), QStringLiteral("UPDATE Transactions SET Text1 = 'Harbour Stores Ltd', Text2 = 'Dock 4', Text3 = '555-0199', "
                             "Nature = 'Cash on delivery', D1 = 'PO-11', D1Date = '02/03/2024', D2 = 'DC-3', D2Date = '03/03/2024', "
                             "Text10 = 'O.G.P. 12', \"Desc\" = 'Rush order', Text12 = '2', EmpID = 0, LocationTo = 1, "
                             "JobIDFrom = (SELECT JobID FROM Jobs), Discount = 50000, Received = 0 WHERE TranNo = %1")
                  .arg(tran))
        .exec();
    SaleInvoicesSimple* w = qobject_cast<SaleInvoicesSimple*>(SaleInvoicesSimple::open(s.ctx, tran));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PartyCodeTxt->text(), QStringLiteral("12001005"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Harbour Stores Ltd"));
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("Dock 4"));
    EXPECT_EQ(w->PartyTel->text(), QStringLiteral("555-0199"));
    EXPECT_EQ(w->Terms->text(), QStringLiteral("Cash on delivery"));
    EXPECT_EQ(w->lblTRN->text(), QStringLiteral("TRN-77"));
    EXPECT_EQ(w->EmpList->currentText(), QString()); // the stored employee, none
    EXPECT_EQ(w->JobList->currentText(), QStringLiteral("15 (Refit)"));
    EXPECT_EQ(w->D1Dt->text(), QStringLiteral("02/03/2024"));
    EXPECT_EQ(w->D2->text(), QStringLiteral("DC-3"));
    EXPECT_EQ(w->InvTypeList->currentText(), QStringLiteral("Service Invoice"));
    EXPECT_TRUE(w->ConvLbl->isVisibleTo(w));
    EXPECT_EQ(w->ConvLbl2->text(), QStringLiteral("O.G.P. 12"));
    EXPECT_EQ(w->Desc->toPlainText(), QStringLiteral("Rush order"));
    EXPECT_EQ(w->Discount->text(), QStringLiteral("5.00"));
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("100.00 Dr"));
    EXPECT_EQ(w->PartyBalanceValue, Amount::fromUnits(100));
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("PEN01"));
    EXPECT_TRUE(w->Grid->lines()->line(1).isBlank());
    EXPECT_EQ(w->Grid->lines()->rowCount(), 200);

    for (const auto& [stored, shown] : {std::pair{"0", "P.O.S. Invoice"}, {"1", "Sale Invoice"}, {"7", "Sale Invoice"}}) {
        Sql(db(), QStringLiteral("UPDATE Transactions SET Text12 = '%1' WHERE TranNo = %2").arg(QString::fromLatin1(stored)).arg(tran))
            .exec();
        ui::click(w, QStringLiteral("CancelBttn"));
        EXPECT_EQ(w->InvTypeList->currentText(), QString::fromLatin1(shown)) << stored;
    }
}

TEST_F(SaleInvoiceLifecycle, AnInvoiceOfMoreLinesThanSlotsShowsThemAllWithoutBlanks)
{
    build::Document d;
    d.type = 32;
    for (int i = 0; i < 205; ++i) d.stock.append({QStringLiteral("PEN01"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(1)});
    const qint64 tran = build::document(db(), d);
    auto* w = qobject_cast<SaleInvoicesSimple*>(SaleInvoicesSimple::open(s.ctx, tran));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Grid->lines()->rowCount(), 205);
    EXPECT_FALSE(w->Grid->lines()->line(204).isBlank());
}

TEST_F(SaleInvoiceLifecycle, DeleteAsksAndRemovesTheInvoiceWithAllItsRows)
{
    const qint64 tran = invoice(6);
    SaleInvoicesSimple* w = open();
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectInformation(QStringLiteral("Select a record to be deleted."), QStringLiteral("No Record Found"));

    SaleInvoicesSimple::open(s.ctx, tran);
    const QString question = QStringLiteral("Are you sure, you want to delete this transaction, Serial No. 6? Deleting this "
                                            "transaction will remove all the ledger entries in accounts relating to this "
                                            "transaction.");
    s.messages.answerNo();
    ui::click(w, QStringLiteral("DelBttn"));
    EXPECT_EQ(s.messages.take().text, question);
    EXPECT_EQ(rows(QStringLiteral("Transactions"), tran), 1);
    EXPECT_EQ(w->RecordMode, 0);

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn"));
    const auto box = s.messages.take();
    EXPECT_EQ(box.text, question);
    EXPECT_EQ(box.title, QStringLiteral("Delete Confirmation"));
    for (const char* table : {"Transactions", "StockFlow", "SubTransactions", "AgingDr"})
        EXPECT_EQ(rows(QString::fromLatin1(table), tran), 0) << table;
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
}

TEST_F(SaleInvoiceLifecycle, AddIsRefusedWhileANewInvoiceIsEntered)
{
    const qint64 tran = invoice(2);
    SaleInvoicesSimple* w = open();
    ui::click(w, QStringLiteral("AddBttn"));
    s.messages.expectInformation(
        QStringLiteral("You have already been adding a new record. To clear the changes, click on CANCEL button."),
        QStringLiteral("Cannot Add"));
    SaleInvoicesSimple::open(s.ctx, tran);
    ui::click(w, QStringLiteral("AddBttn"));
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));
}

TEST_F(SaleInvoiceLifecycle, CancelReloadsTheWindowsOwnInvoice)
{
    const qint64 mine = invoice(1);
    invoice(2);
    Sql(db(), QStringLiteral("UPDATE Transactions SET D1 = 'PO-1' WHERE TranNo = %1").arg(mine)).exec();
    SaleInvoicesSimple* w = qobject_cast<SaleInvoicesSimple*>(SaleInvoicesSimple::open(s.ctx, mine));
    ui::showActive(w);
    ui::type(w, QStringLiteral("D1"), QStringLiteral("changed"));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->openDocument()->tranNo(), mine);
    EXPECT_EQ(w->D1->text(), QStringLiteral("PO-1"));

    // On a new invoice Cancel starts afresh with a fresh number.
    ui::click(w, QStringLiteral("AddBttn"));
    ui::type(w, QStringLiteral("D1"), QStringLiteral("typed"));
    invoice(3);
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->D1->text(), QString());
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("4"));
}

TEST_F(SaleInvoiceLifecycle, TheCancelTickShowsRedWhenTickedAndDarkGreyWhenNot)
{
    const qint64 cancelled = invoice(1, true);
    SaleInvoicesSimple* w = open();
    const auto colour = [w] { return w->CancelOption->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), QColor(64, 64, 64));
    EXPECT_FALSE(w->CancelOption->font().bold());
    SaleInvoicesSimple::open(s.ctx, cancelled);
    EXPECT_TRUE(w->CancelOption->isChecked());
    EXPECT_EQ(colour(), QColor(255, 0, 0));
    EXPECT_TRUE(w->CancelOption->font().bold());
    ui::click(w, QStringLiteral("CancelOption"));
    EXPECT_FALSE(w->CancelOption->isChecked());
    EXPECT_EQ(colour(), QColor(64, 64, 64));
    EXPECT_FALSE(w->CancelOption->font().bold());
}

TEST_F(SaleInvoiceLifecycle, ALoadThatFailsLeavesTheWindowAsItWasAndSaysSo)
{
    const qint64 first = invoice(1);
    invoice(2);
    SaleInvoicesSimple* w = qobject_cast<SaleInvoicesSimple*>(SaleInvoicesSimple::open(s.ctx, first));
    ui::showActive(w);
    Sql::run(db(), QStringLiteral("ALTER TABLE SubTransactions RENAME TO SubTransactionsAway"));
    ui::click(w, QStringLiteral("NextBttn"));
    Sql::run(db(), QStringLiteral("ALTER TABLE SubTransactionsAway RENAME TO SubTransactions"));
    const auto box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    EXPECT_EQ(w->openDocument()->tranNo(), first);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
}

TEST_F(SaleInvoiceLifecycle, ClosingTheWindowRefreshesTheDashboard)
{
    const qint64 tran = invoice(1);
    SaleInvoicesSimple::open(s.ctx, tran);
    QPointer<QWidget> w = s.host->find(SaleInvoicesSimple::Name);
    ASSERT_TRUE(w);
    w->close();
    EXPECT_TRUE(s.ctx.TodayTimer.isActive());
}

TEST_F(SaleInvoiceLifecycle, LeavingTheOrderNumberTakesTheDateOfTheYearsSaleOrder)
{
    build::Document order;
    order.type = 93;
    order.date = QDate(QDate::currentDate().year(), 2, 14);
    const qint64 so = build::document(db(), order);
    Sql(db(), QStringLiteral("UPDATE Transactions SET D1 = 'PO-88' WHERE TranNo = %1").arg(so)).exec();
    SaleInvoicesSimple* w = open();
    ui::type(w, QStringLiteral("D1Dt"), QStringLiteral("kept"));
    ui::type(w, QStringLiteral("D1"), QStringLiteral("PO-99"));
    ui::leave(w->D1);
    EXPECT_EQ(w->D1Dt->text(), QStringLiteral("kept"));
    ui::type(w, QStringLiteral("D1"), QStringLiteral("po-88"));
    ui::leave(w->D1);
    EXPECT_EQ(w->D1Dt->text(), order.date.toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(SaleInvoiceOperator, NewCustomerAndNewItemOpenTheirWindowsAfterTheirRights)
{
    for (const char* name : {"ModifyCustomers", "ModifyInventory"})
        s.host->registerWindow(QString::fromLatin1(name), [name](LoginContext&, QWidget*) {
            auto* w = new QWidget;
            w->setObjectName(QString::fromLatin1(name));
            return w;
        });
    SaleInvoicesSimple* w = open();
    s.refuse(RightChartOfInventory);
    ui::click(w, QStringLiteral("CA"));
    ui::click(w, QStringLiteral("CI"));
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightChartOfInventory),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.modalOpened, QStringList{QStringLiteral("ModifyCustomers")});
}

TEST_F(SaleInvoiceLifecycle, DeletingASettledInvoiceIsRefusedNamingTheReceiptAndChangesNothing)
{
    // Invoice 6 of 100.00, settled in full by cash receipt 2.
    const qint64 tran = invoice(6);
    Sql(db(), QStringLiteral("UPDATE AgingDr SET TranType = 32, TranDate = (SELECT TranDate FROM Transactions WHERE "
                             "TranNo = %1) WHERE TranNo = %1")
                  .arg(tran))
        .exec();
    build::Document r;
    r.type = TranCashReceipt;
    r.docNo = 2;
    r.partyCode = Harbour;
    r.partyCode2 = AccCashInHand;
    r.postings = {{AccCashInHand, Amount::fromUnits(100), std::nullopt}, {Harbour, std::nullopt, Amount::fromUnits(100)}};
    const qint64 receipt = build::document(db(), r);
    build::openItemRow(db(), {.tranNo = receipt, .docNo = 6, .date = r.date, .party = Harbour, .type = TranCashReceipt,
                              .payment = Amount::fromUnits(100), .totPayment = Amount::fromUnits(100), .docNo2 = 2});
    const auto counts = [this] {
        QList<qint64> n;
        for (const char* t : {"Transactions", "StockFlow", "SubTransactions", "AgingDr"})
            n << Sql(db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))).scalar().toLongLong();
        return n;
    };
    const QList<qint64> before = counts();

    SaleInvoicesSimple* w = open();
    SaleInvoicesSimple::open(s.ctx, tran);
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectInformation(QStringLiteral("Sale Invoice No. 6 is settled by Cash Receipt No. 2 and cannot be deleted. "
                                                "Take it off that document, or delete or cancel that document, first."),
                                 QStringLiteral("Cannot Delete"));
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("6"));

    // Once the receipt is cancelled, the invoice may go.
    Sql(db(), QStringLiteral("UPDATE Transactions SET Cancel = 1 WHERE TranNo = %1").arg(receipt)).exec();
    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn"));
    EXPECT_EQ(s.messages.take().title, QStringLiteral("Delete Confirmation"));
    EXPECT_EQ(rows(QStringLiteral("Transactions"), tran), 0);
}

namespace {

// Where a control stands in the window: its rectangle in the window's
// coordinates.
QRect placeOf(const QWidget* c, const QWidget* window) { return QRect(c->mapTo(window, QPoint(0, 0)), c->size()); }

// The control a focused part belongs to (the edit of a date or list box,
// the editor of a grid cell).
QWidget* controlOf(QWidget* w, const QWidget* window)
{
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QTableView*>(p)) return p;
    return w;
}

} // namespace

// Tab runs through the window in the order its boxes stand: the header row
// by row (the invoice type beside the serial's row, where it stands), the
// customer's frame beside it, the lines, then under them the remarks and
// the cancel tick, the totals beside those, and the commands row by row.
TEST_F(SaleInvoiceLifecycle, TabRunsThroughTheBoxesInTheOrderTheyStand)
{
    SaleInvoicesSimple* w = open();
    w->resize(1000, 700);
    ui::settle();
    const QRect customer = placeOf(w->findChild<QWidget*>(QStringLiteral("CustomerFrame")), w);
    const QRect lines = placeOf(w->Grid, w);
    const QRect totals = placeOf(w->TtlFrame, w);
    // The block a control stands in, in the order of the blocks on the window.
    const auto block = [&](const QWidget* c) {
        const QRect r = placeOf(c, w);
        if (c == w->Grid) return 2;
        if (r.bottom() < lines.top()) return customer.contains(r.center()) ? 1 : 0;
        if (totals.contains(r.center())) return 4;
        if (r.top() > totals.bottom()) return 5; // the commands
        return 3;
    };
    // Within a block, b stands after a as text reads: on a later line, or
    // further right on the same line.
    const auto standsAfter = [&](const QWidget* a, const QWidget* b) {
        const QRect ra = placeOf(a, w);
        const QRect rb = placeOf(b, w);
        if (rb.top() >= ra.bottom() - 4) return true;
        return std::abs(rb.center().y() - ra.center().y()) <= 6 && rb.left() > ra.left();
    };

    w->DocNo->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops{w->DocNo};
    for (int i = 0; i < 120; ++i) {
        // The lines are walked cell by cell: from the last cell Tab leaves them.
        if (QApplication::focusWidget() == w->Grid)
            w->Grid->setCurrentIndex(w->Grid->model()->index(w->Grid->model()->rowCount() - 1, ItemLineModel::ColNet));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = controlOf(QApplication::focusWidget(), w);
        if (now == stops.first()) break;
        if (now != stops.last()) stops << now; // a date box's sections
    }
    QStringList names;
    for (const QWidget* c : std::as_const(stops)) names << c->objectName();
    const std::string walked = names.join(u' ').toStdString();
    for (int i = 1; i < stops.size(); ++i) {
        const QWidget* a = stops.at(i - 1);
        const QWidget* b = stops.at(i);
        if (block(a) == block(b)) {
            EXPECT_TRUE(standsAfter(a, b)) << b->objectName().toStdString() << " after " << a->objectName().toStdString() << ": "
                                           << walked;
        } else {
            EXPECT_EQ(block(b), block(a) + 1) << b->objectName().toStdString() << " after " << a->objectName().toStdString()
                                              << ": " << walked;
        }
    }
    // Every box, list, tick and command a user can reach is reached once.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus) || controlOf(c, w) != c) continue;
        if (qobject_cast<QAbstractScrollArea*>(c->parentWidget())) continue; // a viewport's own
        EXPECT_EQ(stops.count(c), 1) << c->objectName().toStdString() << ": " << walked;
    }
    EXPECT_EQ(names.mid(0, 4), (QStringList{"DocNo", "TrDate", "InvTypeList", "Terms"}));
    EXPECT_LT(names.indexOf(QStringLiteral("Grid")), names.indexOf(QStringLiteral("Desc")));
}
