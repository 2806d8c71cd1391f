#include "ProductionFixture.h"

#include "common/controls/AmountEntryBox.h"
#include "common/controls/CodeLookupBox.h"
#include "core/documents/DocumentTotals.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "production/BillOfMaterialPosting.h"
#include "production/BillofMaterial.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

class BillOfMaterialWindow : public ProductionFixture {
protected:
    BillofMaterial* openBill() { return open<BillofMaterial>(WindowNames::BillofMaterial, RightBillOfMaterials); }

    qint64 lastBill() const
    {
        return count(QStringLiteral("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = 95"));
    }
    QString lines(qint64 tran) const
    {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(x, ',') FROM (SELECT Serial || ':' || ItemCode || ':' || "
                                     "COALESCE(StockIn, '-') || ':' || StockOut || ':' || GrossAmt || ':' || LocationID || ':' "
                                     "|| COALESCE(JobID, '-') AS x FROM StockFlow WHERE TranNo = %1 ORDER BY Serial)")
                          .arg(tran))
            .toString();
    }
    // A bill of an earlier year, written as the window writes one.
    qint64 earlierBill(qint64 docNo, const QString& product, Amount quantity = Amount::fromUnits(1))
    {
        build::Document d;
        d.type = TranBillOfMaterial;
        d.docNo = docNo;
        d.fyid = 0;
        d.date = QDate(2001, 5, 6);
        d.cancelled = true;
        d.invLedger = true;
        d.text1 = product;
        d.text2 = QStringLiteral("Old name");
        d.text3 = QStringLiteral("Set");
        d.stock = {{QStringLiteral("PEN01"), std::nullopt, Amount::fromUnits(4), Amount::fromUnits(40), 1, {}}};
        const qint64 tran = build::document(db(), d);
        Sql::run(db(), QStringLiteral("UPDATE Transactions SET AdditionalTax = %1, Tax1 = 50000, UserAdded = 7, "
                                      "TimeAdded = '2001-05-06T08:00:00' WHERE TranNo = %2")
                           .arg(quantity.toVariant().toLongLong())
                           .arg(tran));
        return tran;
    }
};

} // namespace

TEST(BillOfMaterialCosts, TheTotalAddsLabourAndOverheadToTheMaterials)
{
    struct Case {
        qint64 materialCents;
        const char* labour;
        const char* overhead;
        const char* labourOut;
        const char* total;
        const char* words;
    };
    const Case cases[] = {
        {25000, "100", "50", "100", "400.00", "Dollars four hundred and 00/100 only."},
        {25000, "", "50", "0.00", "300.00", "Dollars three hundred and 00/100 only."},
        {25000, "-10", "0.00", "-10", "240.00", "Dollars two hundred forty and 00/100 only."},
        {0, "-", "0", "0.00", "0.00", "Dollars zero and 00/100 only."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labour);
        const BillOfMaterialCosts::Boxes b = BillOfMaterialCosts::compute(
            Amount::fromCents(c.materialCents), QString::fromLatin1(c.labour), QString::fromLatin1(c.overhead),
            QStringLiteral("Dollars"));
        EXPECT_EQ(b.TExc, DocumentTotals::shown(Amount::fromCents(c.materialCents)));
        EXPECT_EQ(b.Labour, QString::fromLatin1(c.labourOut));
        EXPECT_EQ(b.TotalCost, QString::fromLatin1(c.total));
        EXPECT_EQ(b.AmtWords, QString::fromLatin1(c.words));
        // The figures posted are the amounts the boxes show.
        EXPECT_EQ(b.figures.material, Amount::fromCents(c.materialCents));
        EXPECT_EQ(b.figures.labour, Amount::parse(b.Labour));
        EXPECT_EQ(b.figures.totalCost, Amount::parse(b.TotalCost));
    }
}

TEST(BillOfMaterialPosting, ABillIsStoredCancelledAndOutOfTheStockWithItsLinesNumbered)
{
    MaterialBill b;
    b.docNo = QStringLiteral("3");
    b.productCode = QStringLiteral("CHAIR");
    b.productName = QStringLiteral("Oak Chair");
    b.unit = QStringLiteral("Pcs");
    b.quantity = QStringLiteral("1");
    b.material = Amount::fromUnits(250);
    b.labour = Amount::fromUnits(100);
    b.overhead = Amount::fromUnits(50);
    b.totalCost = Amount::fromUnits(400);
    ItemLine blank;
    b.lines = {itemLine(QStringLiteral("A"), "2", "100"), blank, blank, itemLine(QStringLiteral("B"), "1", "50")};
    PostingContext pc;
    pc.fyid = 4;
    pc.user = 2;
    pc.now = QDateTime(QDate(2026, 7, 8), QTime(9, 0));
    const DocumentPosting p = BillOfMaterialPosting::post(b, 6, pc);
    const RowValues& h = p.header;
    EXPECT_EQ(h.integer(QStringLiteral("TranType")), TranBillOfMaterial);
    EXPECT_EQ(h.date(QStringLiteral("TranDate")), QDate(2026, 7, 8));
    EXPECT_EQ(h.integer(QStringLiteral("FYID")), 4);
    EXPECT_EQ(h.text(QStringLiteral("Text1")) + u'/' + h.text(QStringLiteral("Text2")) + u'/' + h.text(QStringLiteral("Text3")),
              QStringLiteral("CHAIR/Oak Chair/Pcs"));
    for (auto [column, value] : {std::pair<const char*, qint64>{"Discount", 250}, {"Tax1", 100}, {"Tax2", 50},
                                 {"AdditionalTax", 1}, {"TrAmount", 400}, {"Carriage", 0}}) {
        EXPECT_EQ(h.amount(QString::fromLatin1(column)), Amount::fromUnits(value)) << column;
    }
    EXPECT_EQ(h.integer(QStringLiteral("LocationFrom")), 0);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), 0);
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("four hundred and 00/100 only."));
    EXPECT_TRUE(h.yes(QStringLiteral("Cancel")));
    EXPECT_TRUE(h.yes(QStringLiteral("InvLedger")));
    EXPECT_TRUE(p.ledger.isEmpty());
    EXPECT_TRUE(p.settlements.isEmpty());
    ASSERT_EQ(p.lines.size(), 2);
    EXPECT_EQ(p.lines[1].integer(QStringLiteral("Serial")), 2);
    EXPECT_EQ(p.lines[1].text(QStringLiteral("ItemCode")), QStringLiteral("B"));
    EXPECT_EQ(p.lines[1].integer(QStringLiteral("LocationID")), 6);
    EXPECT_TRUE(p.lines[1].isNull(QStringLiteral("JobID")));
    EXPECT_TRUE(p.lines[1].isNull(QStringLiteral("StockIn")));
}

TEST_F(BillOfMaterialWindow, ANewBillCostsItsInputsAndSavesAsARecipeOnly)
{
    BillofMaterial* w = openBill();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bill of Materials"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("BILL OF MATERIALS"));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_EQ(w->QtyBox->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Grid->lines()->rowCount(), 500);
    EXPECT_EQ(w->TotalCost->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" zero and 00/100 only."));
    for (QWidget* hidden : {static_cast<QWidget*>(w->TrDate), static_cast<QWidget*>(w->CancelOption),
                            static_cast<QWidget*>(w->PrintBill[0]), static_cast<QWidget*>(w->PrintBill[1])})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();

    ui::type(w, QStringLiteral("ICode"), QStringLiteral("CHAIR"));
    EXPECT_EQ(w->IName->text(), QStringLiteral("Oak Chair"));
    EXPECT_EQ(w->UnitBox->text(), QStringLiteral("Pcs"));
    line(w->Grid, 0, QStringLiteral("INK02"), QStringLiteral("2"), QStringLiteral("12.50"));
    EXPECT_EQ(ui::cell(w->Grid, 0, ItemLineModel::ColGross), QStringLiteral("25.00"));
    line(w->Grid, 3, QStringLiteral("PEN01"), QStringLiteral("20"), QStringLiteral("10"));
    line(w->Grid, 8, QStringLiteral("INK02"), QStringLiteral("1"), QStringLiteral("25"));
    EXPECT_EQ(w->TExc->text(), QStringLiteral("250.00"));
    ui::type(w, QStringLiteral("Labour"), QStringLiteral("100"));
    ui::type(w, QStringLiteral("FOH"), QStringLiteral("50"));
    EXPECT_EQ(w->TotalCost->text(), QStringLiteral("400.00"));
    EXPECT_EQ(w->AmtWords->text(), s.ctx.CurrencyName + QStringLiteral(" four hundred and 00/100 only."));
    // Leaving keeps the typed form; a cleared box reads 0.00 at once; a minus
    // lowers the total.
    EXPECT_EQ(w->Labour->text(), QStringLiteral("100"));
    w->Labour->selectAll();
    ui::key(w->Labour, Qt::Key_Backspace);
    EXPECT_EQ(w->Labour->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->TotalCost->text(), QStringLiteral("300.00"));
    // A lone minus is no number (put back to 0.00): the sign goes before
    // the figures.
    ui::type(w, QStringLiteral("Labour"), QStringLiteral("10"));
    ui::key(w->Labour, Qt::Key_Home);
    ui::key(w->Labour, Qt::Key_Minus);
    EXPECT_EQ(w->Labour->text(), QStringLiteral("-10"));
    EXPECT_EQ(w->TotalCost->text(), QStringLiteral("290.00"));
    ui::type(w, QStringLiteral("Labour"), QStringLiteral("100"));

    // Saved: nothing of the books moves.
    WeightedAverageCostUpdate(s.ctx);
    const auto books = [this] {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(ItemCode || ':' || ValuationCost2) FROM StockLevel3")).toString()
               + stock(QStringLiteral("PEN01")).toString2() + stock(QStringLiteral("INK02")).toString2()
               + QString::number(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions")))
               + QString::number(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr") + QString()));
    };
    const QString before = books();
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 tran = lastBill();
    WeightedAverageCostUpdate(s.ctx);
    EXPECT_EQ(books(), before);
    EXPECT_EQ(lines(tran), QStringLiteral("1:INK02:-:20000:250000:1:-,2:PEN01:-:200000:2000000:1:-,3:INK02:-:10000:250000:1:-"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DocNo || '/' || Text1 || '/' || Text2 || '/' || Text3 || '/' || Discount || '/' || Tax1 "
                                    "|| '/' || Tax2 || '/' || AdditionalTax || '/' || TrAmount || '/' || WordsAmt || '/' || Cancel "
                                    "|| '/' || InvLedger || '/' || TranDate || '/' || FYID FROM Transactions WHERE TranNo = %1")
                         .arg(tran))
                  .toString(),
              QStringLiteral("1/CHAIR/Oak Chair/Pcs/2500000/1000000/500000/10000/4000000/four hundred and 00/100 only./1/1/%1/1")
                  .arg(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(tran)), 0);
    // A new bill follows every save.
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->ICode->text(), QString());
}

TEST_F(BillOfMaterialWindow, TheChecksRefuseInOrderAndStoreNothing)
{
    earlierBill(5, QStringLiteral("CHAIR"));
    const qint64 zero = earlierBill(6, QStringLiteral("CHAIR"), Amount());
    BillofMaterial* w = openBill();
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("7"));
    struct Case {
        const char* text;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"Serial number must be a numeric figure.", [&] { w->DocNo->clear(); }},
        {"This Serial No. already exists. Saving this would create duplicate values.",
         [&] { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("5")); }},
        {"Select a correct product name from inventory.", [&] { ui::type(w, QStringLiteral("ICode"), QStringLiteral("NOPE")); }},
        {"Give a positive value for quantity.", [&] {
             w->EditingRecord(zero);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        w->NewDocument();
        ui::type(w, QStringLiteral("ICode"), QStringLiteral("CHAIR"));
        line(w->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("1"));
        c.arrange();
        const QString before = snapshot();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"), QString::fromLatin1(c.text));
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(w->SaveBttn->isEnabled());
    }
    // The unknown code was emptied on leaving its box.
    w->NewDocument();
    ui::type(w, QStringLiteral("ICode"), QStringLiteral("NOPE"));
    ui::leave(w->ICode);
    EXPECT_EQ(w->ICode->text(), QString());
    EXPECT_EQ(w->IName->text(), QString());
    EXPECT_EQ(w->UnitBox->text(), QString());
    // A bill without lines saves, its material 0.00.
    ui::type(w, QStringLiteral("ICode"), QStringLiteral("PEN01"));
    ui::type(w, QStringLiteral("FOH"), QStringLiteral("3"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(QStringLiteral("SELECT DocNo || '/' || Discount || '/' || TrAmount FROM Transactions WHERE TranNo = %1")
                         .arg(lastBill()))
                  .toString(),
              QStringLiteral("7/0/30000"));
}

TEST_F(BillOfMaterialWindow, BillsOfEveryYearAreNumberedBrowsedAndMovedToTheYearInUse)
{
    // The first bill ever is 1.
    BillofMaterial* w = openBill();
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    ui::click(w, QStringLiteral("NextBttn"));
    s.messages.expectNone(); // no bill at all: nothing happens
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const qint64 old = earlierBill(7, QStringLiteral("chair"));
    w = openBill();
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("8"));
    ui::click(w, QStringLiteral("NextBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Last Record"),
                          QStringLiteral("You have aleady been on the last record."));
    // "<<" on a new bill opens the highest: the name is the catalogue's, the
    // unit the one stored.
    ui::click(w, QStringLiteral("PrevBttn"));
    ASSERT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("7"));
    EXPECT_EQ(w->IName->text(), QStringLiteral("Oak Chair"));
    EXPECT_EQ(w->UnitBox->text(), QStringLiteral("Set"));
    EXPECT_EQ(w->Labour->text(), QStringLiteral("5.00"));
    EXPECT_EQ(w->QtyBox->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Grid->lines()->line(0).itemCode, QStringLiteral("PEN01"));

    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(QStringLiteral("SELECT DocNo || '/' || UserAdded || '/' || TimeAdded || '/' || TranDate || '/' || FYID || '/' "
                                    "|| Text3 FROM Transactions WHERE TranNo = %1").arg(old))
                  .toString(),
              QStringLiteral("7/7/2001-05-06T08:00:00/%1/1/Set").arg(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("8"));
}

TEST_F(BillOfMaterialWindow, ANumberTakenMeanwhileByAnotherProgramIsRefusedAndTheInputKept)
{
    BillofMaterial* w = openBill();
    ui::type(w, QStringLiteral("ICode"), QStringLiteral("CHAIR"));
    line(w->Grid, 0, QStringLiteral("PEN01"), QStringLiteral("3"));
    earlierBill(1, QStringLiteral("INK02"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                          QStringLiteral("This Serial No. already exists. Saving this would create duplicate values."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 95")), 1);
    EXPECT_EQ(w->IName->text(), QStringLiteral("Oak Chair"));
    EXPECT_EQ(w->Grid->lines()->line(0).quantity, Amount::fromUnits(3));
}

namespace {

class BillOfMaterialOperator : public ProductionFixture {
protected:
    BillOfMaterialOperator()
        : ProductionFixture(2)
    {
    }
};

} // namespace

TEST_F(BillOfMaterialOperator, AnOperatorAllowedTheMenuBrowsesWithoutAnyViewRight)
{
    s.allow(RightBillOfMaterials);
    for (int right : {RightViewProduction, RightViewAdjustments, RightViewTransfers}) s.refuse(right);
    build::Document d;
    d.type = TranBillOfMaterial;
    d.docNo = 3;
    d.text1 = QStringLiteral("CHAIR");
    build::document(db(), d);
    auto* w = open<BillofMaterial>(WindowNames::BillofMaterial, RightBillOfMaterials);
    ui::click(w, QStringLiteral("PrevBttn"));
    s.messages.expectNone();
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));
}
