#include "PurchaseFixture.h"

#include "common/session/WindowNames.h"
#include "inventory/InventoryWindows.h"
#include "inventory/ProductSerial.h"

#include <QTableView>
#include <QTest>

namespace {

class PurchaseWindow : public PurchaseKindFixture {};

const QString NotFound =
    QStringLiteral("Last saved record not found. You may have deleted it or you may not have saved any record yet.");

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseWindow, ::testing::Values(PurchaseKind::Which::Bill, PurchaseKind::Which::Return),
                         purchaseKindName);

TEST_P(PurchaseWindow, ANewDocumentIsNumberedOneAboveTheYearsHighestOfItsOwnKind)
{
    PurchaseDocumentForm* w = open(kind());
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    for (int n = 1; n <= 12; ++n) purchase(type(), n);
    purchase(type(), 57);
    // Another kind, another year: numbered apart.
    purchase(type() == TranPurchaseBill ? TranPurchaseReturn : TranPurchaseBill, 80);
    purchase(type(), 90, 1, 2);
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("58"));
}

TEST_P(PurchaseWindow, ANewDocumentShowsTheKindsCaptionsAndDefaults)
{
    PurchaseDocumentForm* w = open(kind());
    const bool bill = kind().isBill();
    EXPECT_EQ(w->windowTitle(), bill ? QStringLiteral("Purchases") : QStringLiteral("Purchase Returns / Debit Notes"));
    EXPECT_EQ(w->Heading->text(), bill ? QStringLiteral("PURCHASES") : QStringLiteral("PURCHASE RETURNS / DEBIT NOTES"));
    EXPECT_EQ(w->TrDate->date(), QDate::currentDate());
    EXPECT_EQ(w->IncomeCode->text(), bill ? QStringLiteral("50001002") : QStringLiteral("50001003"));
    EXPECT_EQ(w->IncomeAcc->text(), bill ? QStringLiteral("Purchases") : QStringLiteral("Purchase Returns"));
    for (QLineEdit* box : {w->D1, w->D1Dt, w->D2, w->PartyCodeTxt, w->PartyNameTxt, w->PartyTel, w->Terms})
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    EXPECT_EQ(w->PartyBal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->LocationList->currentText(), QStringLiteral("Main Store"));
    EXPECT_EQ(w->EmpList->currentText(), QString());
    EXPECT_EQ(w->JobList->currentText(), QString());
    EXPECT_FALSE(w->CancelOption->isChecked());
    EXPECT_EQ(w->Grid->lines()->rowCount(), bill ? 200 : 100);
    EXPECT_EQ(get<QPushButton>(w, "CA")->text(), QStringLiteral("New Vendor"));
    EXPECT_EQ(get<QPushButton>(w, "CI")->text(), QStringLiteral("New Item"));

    // What only one of the twins has.
    const QList<QLabel*> labels = w->findChildren<QLabel*>();
    const auto shows = [&labels](const QString& caption) {
        return std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == caption; });
    };
    EXPECT_TRUE(shows(bill ? QStringLiteral("VAT REG No:") : QStringLiteral("Telephone")));
    EXPECT_TRUE(shows(bill ? QStringLiteral("Purchase Order No.") : QStringLiteral("Purchase No.")));
    if (bill) {
        ASSERT_NE(w->D2Dt, nullptr);
        EXPECT_EQ(w->D2Dt->text(), QString());
        EXPECT_EQ(w->D2DtDate, nullptr);
        EXPECT_EQ(w->NoteType, nullptr);
        EXPECT_EQ(w->cmbPrint, nullptr);
    } else {
        ASSERT_NE(w->D2DtDate, nullptr);
        EXPECT_EQ(w->D2DtDate->date(), QDate::currentDate());
        EXPECT_EQ(w->D2Dt, nullptr);
        ASSERT_NE(w->NoteType, nullptr);
        EXPECT_EQ(w->NoteType->currentText(), QStringLiteral("Purchase Return (Reduces Inventory)"));
        EXPECT_EQ(ui::entries(w->NoteType), (QStringList{QStringLiteral("Purchase Return (Reduces Inventory)"),
                                                         QStringLiteral("Rate Adjustment (No Change in Inventory)")}));
        EXPECT_TRUE(shows(QStringLiteral("Nature of Debit Note")));
        EXPECT_TRUE(shows(QStringLiteral("Print Template")));
    }
}

TEST_P(PurchaseWindow, TheSerialNumberTakesNineDigitsAndNothingElse)
{
    PurchaseDocumentForm* w = open(kind());
    w->DocNo->clear();
    w->DocNo->setFocus();
    QTest::keyClicks(w->DocNo, QStringLiteral("12a-3.456 78901"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("123456789"));
    QTest::keyClick(w->DocNo, Qt::Key_Backspace);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("12345678"));
}

TEST_P(PurchaseWindow, PreviousAndNextWalkTheYearsDocumentsOfTheKind)
{
    const qint64 first = purchase(type(), 1);
    const qint64 second = purchase(type(), 2, 1, 1);
    purchase(type() == TranPurchaseBill ? TranPurchaseReturn : TranPurchaseBill, 3);
    PurchaseDocumentForm* w = open(kind());

    ui::click(w, QStringLiteral("NextBttn"));
    s.messages.expectInformation(QStringLiteral("You have aleady been on the last record."), QStringLiteral("Last Record"));
    EXPECT_EQ(w->RecordMode, -1);

    const auto step = [&](const char* button, qint64 expected) {
        ui::click(w, QString::fromLatin1(button));
        EXPECT_EQ(w->RecordMode, 0) << button;
        ASSERT_TRUE(w->openDocument()) << button;
        EXPECT_EQ(w->openDocument()->tranNo(), expected) << button;
    };
    step("PrevBttn", second); // from a new document: the highest number
    step("PrevBttn", first);
    step("PrevBttn", first);  // the first reloads itself
    step("NextBttn", second);
    step("NextBttn", second); // the last reloads itself
    s.messages.expectNone();
}

TEST_P(PurchaseWindow, AStoredDocumentShowsItsLinesThenBlankSlots)
{
    const qint64 tran = purchase(type(), 4, 3);
    auto* w = qobject_cast<PurchaseDocumentForm*>(PurchaseDocumentForm::open(s.ctx, kind(), tran));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("4"));
    const ItemLineModel* lines = w->Grid->lines();
    EXPECT_EQ(lines->rowCount(), kind().lineSlots);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(lines->line(row).itemCode, QStringLiteral("ROD"));
        // The quantity is the kind's own column: received on a bill, sent back on a return.
        EXPECT_EQ(lines->line(row).quantity, Amount::fromUnits(row + 1));
    }
    for (int row = 3; row < lines->rowCount(); ++row) EXPECT_TRUE(lines->line(row).isBlank()) << row;
    EXPECT_EQ(lines->rowCount() - 3, kind().isBill() ? 197 : 97);
}

TEST_P(PurchaseWindow, DeleteAsksAndYesRemovesTheWholeDocument)
{
    const qint64 tran = purchase(type(), 6, 2);
    PurchaseDocumentForm* w = open(kind());

    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectInformation(QStringLiteral("Select a record to be deleted."), QStringLiteral("No Record Found"));

    ui::click(w, QStringLiteral("PrevBttn"));
    const QString question = QStringLiteral("Are you sure, you want to delete this transaction, Serial No. 6? Deleting this "
                                            "transaction will remove all the ledger entries in accounts relating to this "
                                            "transaction.");
    s.messages.answerNo();
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectQuestion(question);
    EXPECT_EQ(rows(QStringLiteral("Transactions"), tran), 1);
    EXPECT_EQ(w->RecordMode, 0);

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectQuestion(question);
    for (const char* table : {"Transactions", "StockFlow", "SubTransactions", "AgingCr"})
        EXPECT_EQ(rows(QString::fromLatin1(table), tran), 0) << table;
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
}

TEST_P(PurchaseWindow, AnUnknownDocumentIsNotFoundAndTheEntriesStay)
{
    purchase(type(), 1);
    // The twin's document is not the window's.
    const qint64 twin = purchase(type() == TranPurchaseBill ? TranPurchaseReturn : TranPurchaseBill, 2);
    PurchaseDocumentForm* w = open(kind());
    ui::type(w, QStringLiteral("D1"), QStringLiteral("INV-9"));
    EXPECT_EQ(PurchaseDocumentForm::open(s.ctx, kind(), twin), w);
    s.messages.expectInformation(NotFound, QStringLiteral("Record Not Found"));
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->D1->text(), QStringLiteral("INV-9"));
}

TEST_P(PurchaseWindow, AStoredDocumentShowsWhatWasStoredWithIt)
{
    const qint64 tran = purchase(type(), 3);
    const qint64 job = build::job(db(), 15, QStringLiteral("Refit"));
    const qint64 clerk = build::employee(db(), QStringLiteral("Nadia"));
    update(tran, QStringLiteral("Text1 = 'Alpha Traders (old name)', Text2 = 'Old Yard', Text3 = 'stored-3', "
                                "Nature = 'Cash', D1 = 'INV-204', D1Date = 'May 2nd', D2 = '15', D2Date = '03/02/%1', "
                                "Text7 = '1', \"Desc\" = 'Dented', JobIDFrom = %2, EmpID = %3")
                     .arg(inYear().year())
                     .arg(job)
                     .arg(clerk));
    Sql(db(), QStringLiteral("UPDATE AccLevel3 SET AccName = 'Alpha Traders Ltd' WHERE AccCode = %1").arg(Alpha)).exec();
    s.ctx.reloadAccList();

    auto* w = qobject_cast<PurchaseDocumentForm*>(PurchaseDocumentForm::open(s.ctx, kind(), tran));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PartyCodeTxt->text(), QString::number(Alpha));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Alpha Traders (old name)"));
    EXPECT_TRUE(w->PartyNameTxt->isReadOnly());
    EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("Old Yard"));
    EXPECT_EQ(w->PartyTel->text(), QStringLiteral("stored-3"));
    EXPECT_EQ(w->Terms->text(), QStringLiteral("Cash"));
    EXPECT_EQ(w->D1->text(), QStringLiteral("INV-204"));
    EXPECT_EQ(w->D1Dt->text(), QStringLiteral("May 2nd"));
    EXPECT_EQ(w->D2->text(), QStringLiteral("15"));
    EXPECT_EQ(w->Desc->toPlainText(), QStringLiteral("Dented"));
    EXPECT_EQ(w->JobList->currentText(), QStringLiteral("15 (Refit)"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("Nadia"));
    EXPECT_EQ(w->IncomeAcc->text(), kind().isBill() ? QStringLiteral("Purchases") : QStringLiteral("Purchase Returns"));
    // The vendor owes nothing: the year's stored entries credit it 100.
    EXPECT_EQ(w->PartyBal->text(), kind().isBill() ? QStringLiteral("100.00 Cr") : QStringLiteral("100.00 Dr"));
    if (kind().isBill()) {
        EXPECT_EQ(w->D2Dt->text(), QStringLiteral("03/02/%1").arg(inYear().year()));
    } else {
        EXPECT_EQ(w->D2DtDate->date(), QDate(inYear().year(), 2, 3));
        EXPECT_EQ(w->NoteType->currentIndex(), int(PurchaseDocumentForm::RateAdjustment));
    }
}

TEST_P(PurchaseWindow, TabWalksTheHeaderInTheKindsOrder)
{
    PurchaseDocumentForm* w = open(kind());
    w->PartyCodeTxt->setFocus();
    QStringList walked{ui::focusedName()};
    while (walked.size() < (kind().isBill() ? 11 : 12)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab steps through the sections of a date picker before leaving it.
        QString name = ui::focusedName();
        if (name == u"qt_spinbox_lineedit") name = QApplication::focusWidget()->parentWidget()->objectName();
        if (name != walked.last()) walked << name;
    }
    const QStringList bill{"PartyCodeTxt", "PartyNameTxt", "PartyAddress", "PartyTel", "D1", "D1Dt",
                           "D2", "D2Dt", "Terms", "IncomeCode", "IncomeAcc"};
    const QStringList ret{"PartyCodeTxt", "PartyNameTxt", "PartyAddress", "PartyTel", "D2", "D2Dt",
                          "D1", "D1Dt", "NoteType", "Terms", "IncomeCode", "IncomeAcc"};
    EXPECT_EQ(walked, kind().isBill() ? bill : ret);
}

TEST(PurchaseWindows, AnOperatorRefusedTheBrowseRightIsToldOnPrevious)
{
    for (const PurchaseKind* k : {&PurchaseKind::bill(), &PurchaseKind::purchaseReturn()}) {
        TestSession op(3);
        registerPurchasesWindows(*op.host);
        build::Document d;
        d.type = k->tranType;
        d.docNo = 1;
        build::document(op.db(), d);
        op.refuse(k->browseRight);
        auto* w = qobject_cast<PurchaseDocumentForm*>(op.host->open(k->windowName, OpenMode::Child, k->menuRight));
        ASSERT_NE(w, nullptr);
        ui::click(w, QStringLiteral("PrevBttn"));
        op.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(k->browseRight),
                                      QStringLiteral("Not Allowed"));
        EXPECT_EQ(w->RecordMode, -1);
        // Opening a stored document from elsewhere needs the view right.
        op.refuse(k->openRight);
        EXPECT_EQ(PurchaseDocumentForm::open(op.ctx, *k, 1), nullptr);
        op.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(k->openRight),
                                      QStringLiteral("Not Allowed"));
    }
}

TEST(PurchaseWindows, ProductSerialTrackingOpensTheBillAfterItsViewRight)
{
    TestSession s(3);
    registerInventoryWindows(*s.host);
    registerPurchasesWindows(*s.host);
    build::item(s.db(), QStringLiteral("B-10"), QStringLiteral("Bolt 10mm"));
    build::Document d;
    d.type = TranPurchaseBill;
    d.docNo = 8;
    d.stock = {{QStringLiteral("B-10"), Amount::fromUnits(1), std::nullopt, Amount(), 1, QStringLiteral("SN-77")}};
    const qint64 bill = build::document(s.db(), d);
    const auto track = [&] {
        auto* w = qobject_cast<ProductSerial*>(s.host->open(WindowNames::ProductSerial, OpenMode::Modeless));
        EXPECT_NE(w, nullptr);
        ui::type(w, QStringLiteral("SerialTxt"), QStringLiteral("SN-77"));
        ui::click(w, QStringLiteral("TrackBttn"));
        ui::doubleClickCell(w->DetailGrid, 0, 0);
    };
    s.refuse(RightViewPurchases);
    track();
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewPurchases),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(WindowNames::PurchaseBillsSimple), nullptr);

    s.allow(RightViewPurchases);
    track();
    auto* w = qobject_cast<PurchaseDocumentForm*>(s.host->find(WindowNames::PurchaseBillsSimple));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->openDocument()->tranNo(), bill);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("8"));
}

// Credit left on the retail vendor is refused beside the vendor's code. The
// Enter that closes the message is released in that box: no list opens over
// the lines, and Esc in a list opened there closes the list and keeps the
// vendor with everything shown of it.
TEST_P(PurchaseWindow, ARefusalAtTheVendorOpensNoListAndEscKeepsTheVendor)
{
    PurchaseDocumentForm* w = open(kind());
    ui::type(w, QStringLiteral("D1"), QStringLiteral("INV-9"));
    if (!kind().isBill()) ui::type(w, QStringLiteral("D2"), QStringLiteral("17"));
    chooseVendor(w, QString::number(AccRetailPurchase));
    addLine(w, 0, QStringLiteral("ROD"), QStringLiteral("2"), QStringLiteral("25"));
    w->PartyAddress->setPlainText(QStringLiteral("Market Road"));
    ui::type(w, QStringLiteral("Terms"), QStringLiteral("Cash"));
    ASSERT_NE(w->Balance->text(), QStringLiteral("0.00"));

    s.messages.takeFocusWhileShown(true);
    ui::click(w, QStringLiteral("SaveBttn"));
    ASSERT_EQ(s.messages.take().title, QStringLiteral("Cannot Save"));
    ui::settle();
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    ui::settle();
    EXPECT_EQ(ui::focusedName(), QStringLiteral("PartyCodeTxt"));
    EXPECT_FALSE(w->PartyBox->list()->isVisible());

    const auto vendorKept = [w] {
        EXPECT_EQ(w->PartyCodeTxt->text(), QString::number(AccRetailPurchase));
        EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("Retail Purchase Vendor"));
        EXPECT_EQ(w->PartyAddress->toPlainText(), QStringLiteral("Market Road"));
        EXPECT_EQ(w->Terms->text(), QStringLiteral("Cash"));
        EXPECT_FALSE(w->PartyBox->list()->isVisible());
    };
    // Esc in the box closes the list opened by a key typed there.
    QTest::keyClick(w->PartyCodeTxt, Qt::Key_End);
    ASSERT_TRUE(w->PartyBox->list()->isVisible());
    QTest::keyClick(w->PartyCodeTxt, Qt::Key_Escape);
    vendorKept();
    EXPECT_EQ(ui::focusedName(), QStringLiteral("PartyCodeTxt"));
    // And Esc in the list itself.
    QTest::keyClick(w->PartyCodeTxt, Qt::Key_End);
    QTest::keyClick(w->PartyCodeTxt, Qt::Key_Down);
    ASSERT_TRUE(w->PartyBox->list()->hasFocus());
    QTest::keyClick(w->PartyBox->list(), Qt::Key_Escape);
    vendorKept();
    EXPECT_EQ(ui::focusedName(), QStringLiteral("PartyCodeTxt"));
}
