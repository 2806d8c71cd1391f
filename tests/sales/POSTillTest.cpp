#include "POSFixture.h"

#include "common/documents/OpenDocumentWindow.h"
#include "common/session/CompanySettings.h"

namespace {

class POSTill : public POSFixture {
protected:
    // An item with the quantity in stock this year.
    void stocked(const QString& code, const QString& name, qint64 quantity, qint64 price = 10)
    {
        build::item(db(), code, name);
        build::sellingPrice(db(), code, Amount::fromUnits(price));
        build::Document bill;
        bill.type = 22;
        bill.stock = {{code, Amount::fromUnits(quantity), std::nullopt, Amount()}};
        build::document(db(), bill);
        s.ctx.reloadInvList();
    }

    static void focusCell(SaleInvoicesPOS* w, int row, int column)
    {
        w->Grid->setFocus();
        w->Grid->setCurrentIndex(w->Grid->lines()->index(row, column));
        QApplication::processEvents();
    }

    qint64 tillSales() const
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 32 AND Text12 = '0'")).toLongLong();
    }
};

class POSTillOperator : public POSFixture {
protected:
    POSTillOperator()
        : POSFixture(3)
    {
    }
};

} // namespace

TEST_F(POSTill, ANewSaleIsNumberedOverEverySaleInvoiceButBrowsesTheTillsOwnSales)
{
    for (int n = 1; n <= 57; ++n) invoice(n);
    SaleInvoicesPOS* w = openTill();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Point of Sale Invoices"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("58"));

    const qint64 first = tillSale(58);
    const qint64 second = tillSale(59);
    const qint64 full = invoice(60); // a kind-1 invoice numbered above them
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("61"));

    // "<<" on a new sale opens the highest till sale, never the kind-1 invoice.
    ui::click(w, QStringLiteral("PrevBttn"));
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->TranNo->text().toLongLong(), second);
    ui::click(w, QStringLiteral("PrevBttn"));
    EXPECT_EQ(w->TranNo->text().toLongLong(), first);
    ui::click(w, QStringLiteral("PrevBttn")); // the first stays
    EXPECT_EQ(w->TranNo->text().toLongLong(), first);
    ui::click(w, QStringLiteral("NextBttn"));
    ui::click(w, QStringLiteral("NextBttn")); // the last stays
    EXPECT_EQ(w->TranNo->text().toLongLong(), second);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("59"));

    ui::click(w, QStringLiteral("AddBttn"));
    ui::click(w, QStringLiteral("NextBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Last Record"),
                          QStringLiteral("You have aleady been on the last record."));

    // A full sale invoice asked for by number is not the till's to open.
    w->EditingRecord(full);
    s.messages.expectInformation(QStringLiteral("Last saved record not found. You may have deleted it or you may not have "
                                                "saved any record yet."),
                                 QStringLiteral("Record Not Found"));
    EXPECT_EQ(w->RecordMode, -1);
}

TEST_F(POSTill, ANewSaleShowsTheTillsHeaderAndHidesWhatTheTillDoesNotUse)
{
    SaleInvoicesPOS* w = openTill();
    EXPECT_EQ(get<QLabel>(w, "Heading")->text(), QStringLiteral("POINT OF SALE INVOICES"));
    EXPECT_EQ(w->PartyCodeTxt->text(), QStringLiteral("12001001"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Walk-in Customer"));
    EXPECT_EQ(w->IncomeCode->text(), QStringLiteral("40001001"));
    EXPECT_EQ(w->IncomeAcc->text(), QStringLiteral("Sales"));
    EXPECT_EQ(w->ACodeTxt->text(), QStringLiteral("10001001"));
    EXPECT_EQ(w->Acc->text(), QStringLiteral("Cash in Hand"));
    EXPECT_EQ(w->PayMode->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(w->InvTypeList->currentIndex(), 0);
    EXPECT_EQ(w->LocationList->currentText(), QStringLiteral("Main Store"));
    EXPECT_EQ(w->EmpList->currentText(), QString());
    EXPECT_EQ(w->Grid->lines()->rowCount(), 300);
    EXPECT_EQ(w->Grid->lines()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("            Item Code"));
    for (const char* shown : {"PartyCodeTxt", "PartyNameTxt", "EmpList", "LocationList", "Desc", "PayMode", "ACodeTxt", "Acc",
                              "Discount", "Carriage", "GTotal", "NetTotal", "CI", "AddBttn", "SaveBttn", "CancelBttn",
                              "DelBttn", "EditBttn", "RetBttn", "PrintBill0", "PrevBttn", "NextBttn"})
        EXPECT_TRUE(get<QWidget>(w, shown)->isVisible()) << shown;
    for (const char* hidden : {"PartyAddress", "PartyTel", "Terms", "IncomeCode", "IncomeAcc", "JobList", "InvTypeList", "D1",
                               "D1Dt", "D2", "D2Dt", "CancelOption", "PrintBill1"})
        EXPECT_FALSE(get<QWidget>(w, hidden)->isVisible()) << hidden;
    EXPECT_EQ(get<QPushButton>(w, "CI")->text(), QStringLiteral("New Item"));

    // Every control shows at 1024 x 768 (less the main window's frame).
    EXPECT_LE(w->minimumSizeHint().width(), 1000);
    EXPECT_LE(w->minimumSizeHint().height(), 660);
}

TEST_F(POSTill, ScanningACodeGivesALineOfOneAtTheSellingPriceEachTime)
{
    SaleInvoicesPOS* w = openTill();
    focusCell(w, 0, ItemLineModel::ColItemCode);
    for (int i = 0; i < 3; ++i) scan(QStringLiteral("pen01"));
    for (int row = 0; row < 3; ++row) {
        const ItemLine& l = w->Grid->lines()->line(row);
        EXPECT_EQ(l.itemCode, QStringLiteral("PEN01")) << row; // as the cache stores it
        EXPECT_EQ(l.quantity, Amount::fromUnits(1)) << row;
        EXPECT_EQ(l.rate, Amount::fromUnits(105)) << row;
        EXPECT_EQ(ui::cell(w->Grid, row, ItemLineModel::ColQuantity), QStringLiteral("1.00"));
    }
    EXPECT_EQ(current(w).row(), 3);
    EXPECT_EQ(current(w).column(), int(ItemLineModel::ColItemCode));
    EXPECT_EQ(w->Qtotal->text(), QStringLiteral("3.00"));
    EXPECT_FALSE(w->Grid->itemList()->isVisible());

    // An unknown code stays in its cell, without a message.
    scan(QStringLiteral("NOPE7"));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("GridEditor"));
    EXPECT_TRUE(w->Grid->lines()->line(3).isBlank());
    s.messages.expectNone();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // An inactive item is taken when typed, though the list leaves it out.
    build::item(db(), QStringLiteral("OLD09"), QStringLiteral("Old Stock"));
    Sql(db(), QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'OLD09'")).exec();
    s.ctx.reloadInvList();
    focusCell(w, 3, ItemLineModel::ColItemCode);
    cell(w, 3, ItemLineModel::ColItemCode, QStringLiteral("OLD"), false);
    EXPECT_EQ(w->Grid->itemList()->count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    focusCell(w, 3, ItemLineModel::ColItemCode);
    scan(QStringLiteral("OLD09"));
    EXPECT_EQ(w->Grid->lines()->line(3).itemCode, QStringLiteral("OLD09"));
    EXPECT_EQ(current(w).row(), 4);
    // The same item again is a further line, never merged.
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(1));
}

TEST_F(POSTill, AListPickEndsTheLineByTheScannerSetting)
{
    struct Case {
        bool scanner;
        int rowAfterEnter;
        int columnAfterEnter;
    };
    for (const Case c : {Case{false, 0, int(ItemLineModel::ColItemName)}, Case{true, 1, int(ItemLineModel::ColItemCode)}}) {
        SCOPED_TRACE(c.scanner);
        UserSettings::setUseBarcodeScanner(c.scanner);
        SaleInvoicesPOS* w = openTill();
        cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("ink"), false);
        FloatingCodeList* list = w->Grid->itemList();
        ASSERT_TRUE(list->isVisible());
        EXPECT_TRUE(w->Grid->stockPanel()->isVisible());
        EXPECT_FALSE(get<QWidget>(w, "DetailGrid")->isVisible()); // the till's panel has no history
        EXPECT_EQ(get<QLabel>(w, "StockBalance")->text(), QStringLiteral("100 Pcs"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_TRUE(list->hasFocus());
        ui::key(list, Qt::Key_Return);
        EXPECT_TRUE(w->Grid->hasFocus());
        EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("INK02"));
        EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(1));
        ui::key(w->Grid, Qt::Key_Return);
        EXPECT_EQ(current(w).row(), c.rowAfterEnter);
        EXPECT_EQ(current(w).column(), c.columnAfterEnter);
        s.closeAllWindows();
    }
    s.messages.expectNone();
}

TEST_F(POSTill, ADoubleClickInTheListEndsTheLine)
{
    SaleInvoicesPOS* w = openTill();
    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("pen"), false);
    FloatingCodeList* list = w->Grid->itemList();
    ASSERT_EQ(list->count(), 1);
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    // A double-click: the first click takes the focus from the cell.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_TRUE(w->Grid->hasFocus());
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("PEN01"));
    ui::key(w->Grid, Qt::Key_Return);
    EXPECT_EQ(current(w).row(), 1);
    EXPECT_EQ(current(w).column(), int(ItemLineModel::ColItemCode));
}

TEST_F(POSTill, EnterTwiceOnABlankLinePressesPrintAndOnAnItemLineOnlyMoves)
{
    SaleInvoicesPOS* w = openTill();
    focusCell(w, 0, ItemLineModel::ColItemCode);
    scan(QStringLiteral("PEN01"));

    // On the line that holds the pen, Enter only moves on.
    focusCell(w, 0, ItemLineModel::ColItemCode);
    ui::key(w->Grid, Qt::Key_Return);
    ui::key(w->Grid, Qt::Key_Return);
    EXPECT_EQ(current(w).column(), int(ItemLineModel::ColQuantity));
    EXPECT_EQ(tillSales(), 0);

    focusCell(w, 1, ItemLineModel::ColItemCode);
    ui::key(w->Grid, Qt::Key_Return);
    EXPECT_EQ(current(w).column(), int(ItemLineModel::ColItemName));
    EXPECT_EQ(tillSales(), 0);
    ui::key(w->Grid, Qt::Key_Return);
    // Print asks for the tender first; Enter there saves.
    EXPECT_TRUE(w->BalPic->isVisible());
    EXPECT_EQ(tillSales(), 0);
    tenderInFull(w);
    ui::key(w->Received, Qt::Key_Return);
    EXPECT_EQ(tillSales(), 1);
    EXPECT_EQ(w->AfterSaveAction, int(DocumentEntryForm::AfterSavePrint));
    EXPECT_EQ(w->RecordMode, -1); // a new sale follows
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
}

TEST_F(POSTill, CtrlSAndCtrlPSaveFromAnyControlOncePerKeyPress)
{
    SaleInvoicesPOS* w = openTill();
    focusCell(w, 0, ItemLineModel::ColItemCode);
    scan(QStringLiteral("PEN01"));
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(tillSales(), 0);
    tenderInFull(w);
    ui::key(w->Received, Qt::Key_Return);
    EXPECT_EQ(tillSales(), 1);
    EXPECT_EQ(w->AfterSaveAction, int(DocumentEntryForm::AfterSaveNew));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Text12 || '/' || Text11 || '/' || Text4 FROM Transactions WHERE TranType = 32")).toString(),
              QStringLiteral("0/0/10001001"));
    // Paid in full: the amount received is the net total, nothing is left.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Received = TrAmount AND Balance = 0 FROM Transactions WHERE TranType = 32")).toInt(), 1);

    focusCell(w, 0, ItemLineModel::ColItemCode);
    scan(QStringLiteral("INK02"));
    w->Desc->setFocus();
    // Held down, the key repeats: the print still runs once.
    QTest::keyPress(w->Desc, Qt::Key_P, Qt::ControlModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(w->Desc, &repeat);
    QTest::keyRelease(w->Desc, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(tillSales(), 1);
    tenderInFull(w);
    ui::key(w->Received, Qt::Key_Return);
    EXPECT_EQ(tillSales(), 2);
    EXPECT_EQ(w->AfterSaveAction, int(DocumentEntryForm::AfterSavePrint));
    s.messages.expectNone();
}

TEST_F(POSTill, AQuantityAboveWhatTheLineMayTakeWarnsButServicesNever)
{
    stocked(QStringLiteral("CUP03"), QStringLiteral("Cup"), 3);
    build::item(db(), QStringLiteral("Service"), QStringLiteral("Fitting"));
    s.ctx.reloadInvList();
    SaleInvoicesPOS* w = openTill();
    focusCell(w, 0, ItemLineModel::ColItemCode);
    scan(QStringLiteral("CUP03"));
    s.messages.expectNone(); // the preset quantity draws no warning
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("5"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Short Item Balance"),
                          QStringLiteral("You do not have required balance of this item in hand."));
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(5));

    focusCell(w, 1, ItemLineModel::ColItemCode);
    scan(QStringLiteral("SERVICE"));
    cell(w, 1, ItemLineModel::ColQuantity, QStringLiteral("500"));
    s.messages.expectNone();

    // A stored sale of 4, all there was: its own 4 may stay, 5 may not.
    stocked(QStringLiteral("MUG04"), QStringLiteral("Mug"), 4);
    build::Document sale;
    sale.type = 32;
    sale.docNo = 7;
    sale.partyCode2 = 12001001;
    sale.stock = {{QStringLiteral("MUG04"), std::nullopt, Amount::fromUnits(4), Amount::fromUnits(40)}};
    const qint64 tran = build::document(db(), sale);
    Sql(db(), QStringLiteral("UPDATE Transactions SET Text12 = '0' WHERE TranNo = %1").arg(tran)).exec();
    // The sale typed above gives way to the stored one, as the user agrees.
    const QString question = DocumentEntryForm::unsavedChangesQuestion(w->windowTitle(), w->DocNo->text());
    s.messages.answerYes();
    OpenDocumentWindow(s.ctx, SaleInvoicesPOS::Name, RightViewPOSInvoices, tran);
    s.messages.expectQuestion(question);
    ASSERT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("MUG04"));
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("4"));
    s.messages.expectNone();
    cell(w, 0, ItemLineModel::ColQuantity, QStringLiteral("5"));
    s.messages.expectInformation(QStringLiteral("You do not have required balance of this item in hand."),
                                 QStringLiteral("Short Item Balance"));
}

TEST_F(POSTill, TheCustomerBoxFallsBackToTheWalkInCustomer)
{
    SaleInvoicesPOS* w = openTill();
    EXPECT_FALSE(w->PartyNameTxt->isReadOnly()); // the walk-in customer's name may be typed
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("99999999"));
    EXPECT_EQ(w->PartyNameTxt->text(), QString());
    EXPECT_EQ(w->PartyAddress->toPlainText(), QString());
    EXPECT_EQ(w->PartyTel->text(), QString());
    EXPECT_EQ(w->Terms->text(), QStringLiteral("CASH"));
    ui::leave(w->PartyCodeTxt);
    EXPECT_EQ(w->PartyCodeTxt->text(), QStringLiteral("12001001"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Walk-in Customer"));

    chooseCustomer(w, Harbour);
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Harbour Stores"));
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("12 Quay Road"));
    EXPECT_EQ(w->Terms->text(), QStringLiteral("30 days"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("General"));

    // Letters are no code either; the list never shows for this box.
    ui::type(w, QStringLiteral("PartyCodeTxt"), QStringLiteral("abc"));
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());
    ui::leave(w->PartyCodeTxt);
    EXPECT_EQ(w->PartyCodeTxt->text(), QStringLiteral("12001001"));
    EXPECT_FALSE(w->PartyNameTxt->isReadOnly());
    s.messages.expectNone();
}

TEST_F(POSTill, F4ShowsTheListNarrowedByTheCellAndItsHintFollowsTheGridsFocus)
{
    SaleInvoicesPOS* w = openTill();
    QLabel* hint = w->Grid->f4Label();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("Press F4 to view items' list."));
    focusCell(w, 0, ItemLineModel::ColItemCode);
    EXPECT_TRUE(hint->isVisible());
    w->Desc->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(hint->isVisible());

    // F4 on an empty cell lists every active item; in a typed cell, those
    // its text names.
    focusCell(w, 0, ItemLineModel::ColItemCode);
    ui::key(w->Grid, Qt::Key_F4);
    EXPECT_TRUE(w->Grid->itemList()->isVisible());
    EXPECT_EQ(w->Grid->itemList()->count(), 2);
    cell(w, 0, ItemLineModel::ColItemCode, QStringLiteral("ink"), false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    EXPECT_EQ(w->Grid->itemList()->count(), 1);
    EXPECT_EQ(w->Grid->itemList()->currentCode(), QStringLiteral("INK02"));
    EXPECT_TRUE(hint->isVisible()); // the cell's editor is the grid's
}

TEST_F(POSTillOperator, AnOperatorRefusedTheViewRightMayStillRetrieve)
{
    s.refuse(RightViewPOSInvoices);
    tillSale(1);
    SaleInvoicesPOS* w = openTill();
    const QString refused = QStringLiteral("You do not have access to View Point of Sale Invoices");
    ui::click(w, QStringLiteral("PrevBttn"));
    s.messages.expectInformation(refused, QStringLiteral("Not Allowed"));
    ui::click(w, QStringLiteral("NextBttn"));
    s.messages.expectInformation(refused, QStringLiteral("Not Allowed"));
    EXPECT_EQ(w->RecordMode, -1);
    ui::click(w, QStringLiteral("RetBttn"));
    s.messages.expectInformation(QStringLiteral("Last saved record not found. You may have deleted it or you may not have "
                                                "saved any record yet."),
                                 QStringLiteral("Record Not Found"));
}

TEST_F(POSTill, AnF4PickGoesOnAFurtherLineUnlessTheCursorsLineIsEmpty)
{
    UserSettings::setUseBarcodeScanner(false);
    SaleInvoicesPOS* w = openTill();
    FloatingCodeList* list = w->Grid->itemList();
    focusCell(w, 0, ItemLineModel::ColItemCode);
    ui::key(w->Grid, Qt::Key_F4);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentCode(), QStringLiteral("INK02"));
    // The list opens on its first entry: the first Down moves on from it.
    ui::key(w->Grid, Qt::Key_Down);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentCode(), QStringLiteral("PEN01"));
    ui::key(list, Qt::Key_Return);
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("PEN01"));
    EXPECT_EQ(current(w).row(), 0);

    // The cursor waits on that line: the next F4 pick makes a further line.
    ui::key(w->Grid, Qt::Key_F4);
    ASSERT_TRUE(list->isVisible());
    ui::key(w->Grid, Qt::Key_Up);
    ASSERT_TRUE(list->hasFocus());
    const QString picked = list->currentCode();
    ui::key(list, Qt::Key_Return);
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("PEN01"));
    EXPECT_EQ(w->Grid->lines()->line(1).itemCode, picked);
    EXPECT_EQ(current(w).row(), 1);
    EXPECT_EQ(w->Grid->lines()->filledLines(), 2);
    s.messages.expectNone();
}
