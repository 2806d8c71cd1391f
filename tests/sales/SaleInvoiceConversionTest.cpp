#include "InvoiceFixture.h"

#include "core/documents/AmountInWords.h"
#include "common/session/WindowNames.h"
#include "data/Dates.h"
#include "data/DocumentRules.h"
#include "sales/DeliveryChallans.h"
#include "support/DbFaults.h"

namespace {

// Stands in for the delivery challan and gate pass windows: it takes the
// document asked for, as a document window does.
class TargetWindow : public QWidget, public RequestedWindow {
    Q_OBJECT
public:
    void showRequest(const WindowRequest& request, bool opening) override
    {
        Q_UNUSED(opening);
        shown = request.tranNo;
    }
    qint64 shown = 0;
};

class InvoiceConversion : public InvoiceFixture {
protected:
    explicit InvoiceConversion(int user = 1)
        : InvoiceFixture(user)
    {
    }

    void SetUp() override
    {
        InvoiceFixture::SetUp();
        for (const QString& name : {WindowNames::DeliveryChallans, WindowNames::GatePassesOut})
            s.host->registerWindow(name, [](LoginContext&, QWidget*) { return new TargetWindow; });
        Sql(db(), QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Back Store')")).exec();
        jobId = build::job(db(), 3, QStringLiteral("Refit"));
    }

    // A credit invoice of 2 pens and 1 ink (line total 220.00) less 20.00
    // discount plus VAT: net total 210.00, from the back store, for a job.
    SaleInvoicesSimple* typedInvoice()
    {
        SaleInvoicesSimple* w = open();
        chooseCustomer(w, Harbour);
        addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
        addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("1"));
        ui::type(w, QStringLiteral("Discount"), QStringLiteral("20"));
        ui::type(w, QStringLiteral("D1"), QStringLiteral("PO-7"));
        ui::type(w, QStringLiteral("D1Dt"), QStringLiteral("01/02/2025"));
        ui::type(w, QStringLiteral("D2"), QStringLiteral("DC-OLD"));
        ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
        ui::pick(w, QStringLiteral("JobList"), QStringLiteral("3 (Refit)"));
        w->Desc->setPlainText(QStringLiteral("Handle with care"));
        EXPECT_EQ(w->TExc->text(), QStringLiteral("220.00"));
        EXPECT_EQ(w->NetTotal->text(), QStringLiteral("210.00"));
        return w;
    }

    // Clicks a conversion button and lets its timer run.
    void convert(SaleInvoicesSimple* w, const char* button)
    {
        ui::click(w, QString::fromLatin1(button));
        EXPECT_TRUE(ui::waitFor([w] { return !w->ConvertTimerDC.isActive() && !w->ConvertTimerOGP.isActive(); }));
        ui::settle();
    }

    RowValues header(int type, qint64 docNo) const
    {
        Sql q(db(), QStringLiteral("SELECT * FROM Transactions WHERE TranType = :t AND DocNo = :n"));
        q.bind(QStringLiteral(":t"), type).bind(QStringLiteral(":n"), docNo).exec();
        return q.next() ? RowValues::fromRecord(q.query().record()) : RowValues();
    }

    // The lines of a document as "serial|item|name|serials|packs|pcs|out|unit|rate|gross|disc%|disc|value".
    QStringList lines(qint64 tran) const
    {
        QStringList out;
        Sql q(db(), QStringLiteral("SELECT Serial, ItemCode, ItemName, ProductSerials, Packs, PackPcs, StockOut, Unit, Rate, "
                                   "GrossAmt, DiscRate, DiscAmt, ItemValue FROM StockFlow WHERE TranNo = :t ORDER BY Serial"));
        q.bind(QStringLiteral(":t"), tran).exec();
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 13; ++i) cells << q.value(i).toString();
            out << cells.join(u'|');
        }
        return out;
    }

    QString lineColumn(qint64 tran, const QString& column) const
    {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(%1) FROM StockFlow WHERE TranNo = %2").arg(column).arg(tran)).toString();
    }

    qint64 count(int type) const
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(type)).toLongLong();
    }

    TargetWindow* target(const QString& name) const { return qobject_cast<TargetWindow*>(s.host->find(name)); }

    qint64 jobId = 0;
};

class InvoiceConversionOperator : public InvoiceConversion {
protected:
    InvoiceConversionOperator()
        : InvoiceConversion(3)
    {
    }
};

} // namespace

TEST_F(InvoiceConversion, ADeliveryChallanTakesTheSavedInvoiceAndMarksIt)
{
    s.ctx.InvDC = 0; // challans move stock, unlike the company's default
    SaleInvoicesSimple* w = typedInvoice();
    convert(w, "ConvertBttn2");
    ASSERT_EQ(invoiceCount(), 1);
    const RowValues inv = header(32, 1);
    const RowValues dc = header(94, 1);
    ASSERT_FALSE(dc.isEmpty());
    const QDate today = QDate::currentDate();

    const QList<std::pair<const char*, QVariant>> expected = {
        {"DocNo2", 1},
        {"TranDate", Dates::toSql(today)},
        {"Nature", QStringLiteral("30 days")},
        {"EmpID", 0}, // the invoice names employee 1; the challan none
        {"JobIDFrom", jobId},
        {"JobIDTo", jobId},
        {"Desc", QStringLiteral("Handle with care")},
        {"D1", QStringLiteral("PO-7")},
        {"D1Date", QStringLiteral("01/02/2025")},
        {"D2", QString()},
        {"D2Date", QString()},
        {"PartyCode", Harbour},
        {"PartyCode2", Harbour},
        {"Text1", QStringLiteral("Harbour Stores")},
        {"Text2", QStringLiteral("12 Quay Road")},
        {"Text3", QStringLiteral("555-0101")},
        {"Text4", QString()},
        {"Text10", QString()},
        {"Carriage", 0},
        {"Discount", 0},
        // The challan's own total of its lines, as its window works it out
        // (their gross, 231.00), not the invoice's net total; the invoice's
        // line total stays its balance.
        {"TrAmount", 2310000},
        {"Received", 0},
        {"Balance", 2200000},
        {"WordsAmt", AmountInWords(Amount::fromUnits(231)) + QStringLiteral(" only.")},
        {"LocationFrom", 2},
        {"LocationTo", 2},
        {"FYID", 1},
        {"UserAdded", 1},
        {"UserEdited", 1},
        {"Cancel", 0},
        {"InvLedger", 0},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(dc.text(QString::fromLatin1(column)), value.toString()) << column;
    EXPECT_EQ(inv.integer(QStringLiteral("EmpID")), 1);
    EXPECT_FALSE(dc.text(QStringLiteral("Text6")).isEmpty()); // the time of supply
    EXPECT_EQ(Dates::timestampFromSql(dc.value(QStringLiteral("TimeAdded"))).date(), today);

    // The lines are the invoice's, for the job, from the location the
    // header names (the default location is another).
    const qint64 invTran = inv.integer(QStringLiteral("TranNo"));
    const qint64 dcTran = dc.integer(QStringLiteral("TranNo"));
    EXPECT_EQ(lines(dcTran).size(), 2);
    EXPECT_EQ(lines(dcTran), lines(invTran));
    EXPECT_EQ(s.ctx.SLocation, 1);
    EXPECT_EQ(lineColumn(invTran, QStringLiteral("LocationID")), QStringLiteral("2,2"));
    EXPECT_EQ(lineColumn(dcTran, QStringLiteral("LocationID")), QStringLiteral("2,2"));
    EXPECT_EQ(lineColumn(dcTran, QStringLiteral("JobID")), QStringLiteral("%1,%1").arg(jobId));
    EXPECT_EQ(lineColumn(dcTran, QStringLiteral("StockIn")), QString());

    // The invoice is marked with the challan; the window starts a new
    // invoice and the challan's window shows the challan.
    EXPECT_EQ(inv.text(QStringLiteral("D2")), QStringLiteral("1"));
    EXPECT_EQ(inv.text(QStringLiteral("D2Date")), today.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    for (const char* b : {"CA", "CI", "AddBttn", "SaveBttn", "CancelBttn", "DelBttn", "ConvertBttn2", "ConvertBttn3", "EditBttn",
                          "RetBttn", "SetBttn", "PrintBill0", "PrintBill1"})
        EXPECT_TRUE(get<QPushButton>(w, b)->isEnabled()) << b;
    ASSERT_NE(target(WindowNames::DeliveryChallans), nullptr);
    EXPECT_EQ(target(WindowNames::DeliveryChallans)->shown, dcTran);
}

TEST_F(InvoiceConversion, AGatePassCarriesTheChallanAndEachConversionMarksTheInvoiceAnew)
{
    s.ctx.InvDC = 0;
    s.ctx.InvOGP = 1;
    SaleInvoicesSimple* w = typedInvoice();
    convert(w, "ConvertBttn2");
    const qint64 invTran = w->LastSavedTranNo;

    // Opened again, the invoice shows its challan and converts to a gate pass.
    ui::click(w, QStringLiteral("RetBttn"));
    EXPECT_EQ(w->D2->text(), QStringLiteral("1"));
    convert(w, "ConvertBttn3");
    EXPECT_EQ(invoiceCount(), 1); // saved again, not added
    const RowValues ogp = header(30, 1);
    ASSERT_FALSE(ogp.isEmpty());
    EXPECT_EQ(ogp.text(QStringLiteral("D2")), QStringLiteral("1"));
    EXPECT_EQ(ogp.text(QStringLiteral("D2Date")), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(ogp.amount(QStringLiteral("TrAmount")), Amount::fromUnits(231)); // its own total of the lines
    EXPECT_EQ(ogp.amount(QStringLiteral("Balance")), Amount::fromUnits(220));  // the invoice's line total
    EXPECT_EQ(ogp.text(QStringLiteral("WordsAmt")), AmountInWords(Amount::fromUnits(231)) + QStringLiteral(" only."));
    EXPECT_EQ(ogp.integer(QStringLiteral("InvLedger")), 1);
    EXPECT_EQ(lines(ogp.integer(QStringLiteral("TranNo"))), lines(invTran));
    EXPECT_EQ(target(WindowNames::GatePassesOut)->shown, ogp.integer(QStringLiteral("TranNo")));

    ui::click(w, QStringLiteral("RetBttn"));
    EXPECT_TRUE(w->ConvLbl->isVisibleTo(w));
    EXPECT_EQ(w->ConvLbl2->text(), QStringLiteral("O.G.P. No. 1"));

    // Converting again adds the next gate pass and challan and overwrites
    // the marks.
    convert(w, "ConvertBttn3");
    ui::click(w, QStringLiteral("RetBttn"));
    convert(w, "ConvertBttn2");
    EXPECT_EQ(count(30), 2);
    EXPECT_EQ(count(94), 2);
    EXPECT_EQ(target(WindowNames::DeliveryChallans)->shown, header(94, 2).integer(QStringLiteral("TranNo")));
    const RowValues inv = header(32, 1);
    EXPECT_EQ(inv.text(QStringLiteral("Text10")), QStringLiteral("O.G.P. No. 2"));
    EXPECT_EQ(inv.text(QStringLiteral("D2")), QStringLiteral("2"));
}

TEST_F(InvoiceConversion, ACancelledOrFailingInvoiceIsRefusedBeforeAnythingIsSaved)
{
    SaleInvoicesSimple* w = typedInvoice();
    ui::click(w, QStringLiteral("SaveBttn"));
    ui::click(w, QStringLiteral("RetBttn"));

    // Ticked but not saved: refused, and the invoice stays as stored.
    ui::tick(w, QStringLiteral("CancelOption"));
    for (const char* button : {"ConvertBttn2", "ConvertBttn3"}) {
        ui::click(w, QString::fromLatin1(button));
        s.messages.expectInformation(
            QStringLiteral("This sale invoice is cancelled. A cancelled sale invoice cannot be converted."),
            QStringLiteral("Cannot Save"));
        EXPECT_FALSE(w->ConvertTimerDC.isActive());
        EXPECT_FALSE(w->ConvertTimerOGP.isActive());
    }
    EXPECT_EQ(header(32, 1).integer(QStringLiteral("Cancel")), 0);

    // A failed check stops the conversion with its own message. Add over
    // the unsaved tick asks first.
    s.messages.answerYes();
    ui::click(w, QStringLiteral("AddBttn"));
    s.messages.expectQuestion(QStringLiteral(
        "The changes made in Sale Invoices, Serial No. 1, have not been saved. Are you sure, you want to discard them?"));
    ui::type(w, QStringLiteral("IncomeCode"), QStringLiteral("4"));
    ui::click(w, QStringLiteral("ConvertBttn2"));
    s.messages.expectInformation(QStringLiteral("Select a correct income account."));
    EXPECT_FALSE(w->ConvertTimerDC.isActive());
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(count(94) + count(30), 0);
}

TEST_F(InvoiceConversionOperator, TheTargetsRightIsTestedFirst)
{
    s.refuse(RightOutwardGatePasses);
    SaleInvoicesSimple* w = typedInvoice();
    ui::click(w, QStringLiteral("ConvertBttn3"));
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightOutwardGatePasses),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(invoiceCount(), 0);
    EXPECT_FALSE(w->ConvertTimerOGP.isActive());
    // The challan's right is its own.
    convert(w, "ConvertBttn2");
    EXPECT_EQ(count(94), 1);
}

TEST_F(InvoiceConversion, AFailureHalfWayStoresNothingOfTheConversion)
{
    const qint64 flowsBefore = scalar(QStringLiteral("SELECT COUNT(*) FROM StockFlow")).toLongLong();
    SaleInvoicesSimple* w = typedInvoice();
    // The invoice is added; the mark, the conversion's last step, fails.
    faults::refuseUpdates(db(), QStringLiteral("Transactions"));
    convert(w, "ConvertBttn2");
    const ScriptedMessages::Box box = s.messages.take();
    EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("The sale invoice was saved but could not be converted"))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("disk I/O error"))) << box.text.toStdString();

    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(count(94), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM StockFlow")).toLongLong(), flowsBefore + 2);
    EXPECT_EQ(header(32, 1).text(QStringLiteral("D2")), QStringLiteral("DC-OLD"));
    EXPECT_EQ(target(WindowNames::DeliveryChallans), nullptr);
    // The saved invoice stays on screen with its buttons, ready to try again.
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->ConvertBttn2->isEnabled());
    EXPECT_TRUE(w->SaveBttn->isEnabled());

    faults::restoreUpdates(db(), QStringLiteral("Transactions"));
    convert(w, "ConvertBttn2");
    EXPECT_EQ(count(94), 1);
    EXPECT_EQ(header(32, 1).text(QStringLiteral("D2")), QStringLiteral("1"));
}

TEST_F(InvoiceConversion, OutsideTheYearTheTargetAndTheMarkTakeTheYearsNearestDay)
{
    const QDate today = QDate::currentDate();
    s.ctx.FYStart = QDate(today.year() - 1, 1, 1);
    s.ctx.FYEnd = QDate(today.year() - 1, 12, 31);
    SaleInvoicesSimple* w = typedInvoice();
    w->TrDate->setDate(s.ctx.FYEnd.addDays(-3));
    convert(w, "ConvertBttn2");
    EXPECT_EQ(header(94, 1).date(QStringLiteral("TranDate")), s.ctx.FYEnd);
    EXPECT_EQ(header(32, 1).text(QStringLiteral("D2Date")), s.ctx.FYEnd.toString(QStringLiteral("dd/MM/yyyy")));
}

// The challan's own window, not a stand-in: what the conversion wrote is
// what that window saves again.
class InvoiceIntoChallanWindow : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        Sql(db(), QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Back Store')")).exec();
        build::Document bill;
        bill.type = 22;
        bill.stock = {{QStringLiteral("PEN01"), Amount::fromUnits(50), std::nullopt, Amount(), 2},
                      {QStringLiteral("INK02"), Amount::fromUnits(50), std::nullopt, Amount(), 2}};
        build::document(db(), bill);
    }

    // Every stock figure of both items at both locations.
    QList<Amount> stock() const
    {
        QList<Amount> figures;
        for (const char* item : {"PEN01", "INK02"})
            for (int location : {1, 2})
                figures << DocumentRules::itemBalance(db(), QString::fromLatin1(item), 1, location);
        return figures;
    }
};

TEST_F(InvoiceIntoChallanWindow, AChallanFromAnInvoiceAtAnotherLocationIsSavedAgainUnchangedWithoutMovingStock)
{
    s.ctx.InvDC = 0; // challans move stock
    s.ctx.InvSI = 1; // invoices do not
    SaleInvoicesSimple* w = open();
    chooseCustomer(w, Harbour);
    addLine(w, 0, QStringLiteral("PEN01"), QStringLiteral("2"));
    addLine(w, 1, QStringLiteral("INK02"), QStringLiteral("1"));
    ui::pick(w, QStringLiteral("LocationList"), QStringLiteral("Back Store"));
    ui::click(w, QStringLiteral("ConvertBttn2"));
    ASSERT_TRUE(ui::waitFor([w] { return !w->ConvertTimerDC.isActive(); }));
    ui::settle();
    s.messages.expectNone();

    auto* dc = qobject_cast<DeliveryChallans*>(s.host->find(DeliveryChallans::Name));
    ASSERT_NE(dc, nullptr);
    const qint64 challan = dc->LastSavedTranNo;
    ASSERT_NE(challan, 0);
    EXPECT_EQ(dc->LocationList->currentText(), QStringLiteral("Back Store"));
    const QList<Amount> converted = stock();
    EXPECT_EQ(converted, (QList<Amount>{Amount::fromUnits(100), Amount::fromUnits(48), Amount::fromUnits(100),
                                        Amount::fromUnits(49)}));

    ui::click(dc, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 94")).toLongLong(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT GROUP_CONCAT(LocationID) FROM StockFlow WHERE TranNo = %1").arg(challan)).toString(),
              QStringLiteral("2,2"));
    EXPECT_EQ(stock(), converted);
}

#include "SaleInvoiceConversionTest.moc"
