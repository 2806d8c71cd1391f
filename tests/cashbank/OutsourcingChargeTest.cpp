#include "OpenItemsFixture.h"

#include "production/Production.h"
#include "production/ProductionWindows.h"
#include "reports/ActivityReportInvoice.h"
#include "reports/ActivityReportParty.h"
#include "reports/ReportsWindows.h"
#include "statements/AgingQuery.h"
#include "support/OlderCompany.h"

#include <QLineEdit>

namespace {

// A production run outsourced to a supplier, typed in its window, and the
// payments that settle its charge.
class OutsourcingCharge : public OpenItemsLedger {
protected:
    void SetUp() override
    {
        OpenItemsLedger::SetUp();
        registerProductionWindows(*s.host);
        build::item(db(), QStringLiteral("KIT"), QStringLiteral("Kit"));
        s.ctx.reloadInvList();
    }

    Production* openRun()
    {
        auto* w = qobject_cast<Production*>(s.host->open(WindowNames::Production, OpenMode::Child, RightProduction));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // The charge and the product's rate (one rod at 16.00 goes in, so the
    // kit is worth 16.00 and the charge).
    static void charge(Production* w, const char* amount, const char* productRate)
    {
        ui::type(w, QStringLiteral("TotOS"), QString::fromLatin1(amount));
        ui::leave(w->TotOS);
        ui::typeCell(w->GridOut, 0, ItemLineModel::ColRate, QString::fromLatin1(productRate));
    }

    // One rod into one kit, outsourced to the supplier at 10.00, saved;
    // the run is left on screen.
    qint64 typeRun(Production* w)
    {
        ui::typeCell(w->GridIn, 0, ItemLineModel::ColItemCode, QStringLiteral("ROD"));
        ui::typeCell(w->GridIn, 0, ItemLineModel::ColQuantity, QStringLiteral("1"));
        ui::typeCell(w->GridIn, 0, ItemLineModel::ColRate, QStringLiteral("16"));
        ui::typeCell(w->GridOut, 0, ItemLineModel::ColItemCode, QStringLiteral("KIT"));
        ui::typeCell(w->GridOut, 0, ItemLineModel::ColQuantity, QStringLiteral("1"));
        ui::pick(w, QStringLiteral("PartyList"), QStringLiteral("XYZ Supplies"));
        charge(w, "10", "26");
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        ui::click(w, QStringLiteral("RetBttn"));
        EXPECT_EQ(w->RecordMode, 0);
        return w->LastSavedTranNo;
    }

    // The supplier's open bills as the payables aging lists them:
    // "number|amount|balance".
    QStringList aging(qint64 party) const
    {
        QStringList out;
        AgingQuery::Filter f;
        f.party = party;
        for (const AgingQuery::Line& l : AgingQuery::read(db(), OpenItemTable::Payable, 1, QDate::currentDate(), f).lines)
            out << l.VendorInvNo + u'|' + l.TrAmounts.toString2() + u'|' + l.BalAmt.toString2();
        return out;
    }

    QString runHeader(qint64 tran) const
    {
        return scalar(QStringLiteral("SELECT DocNo || '|' || Text3 || '|' || Balance || '|' || Cancel FROM Transactions "
                                     "WHERE TranNo = %1").arg(tran))
            .toString();
    }
};

} // namespace

TEST_F(OutsourcingCharge, ThePickerOffersTheChargeAndAPaymentPickedFromItSettlesIt)
{
    Production* w = openRun();
    const qint64 run = typeRun(w);
    EXPECT_EQ(aging(Xyz), QStringList{QStringLiteral("PRD 1|10.00|10.00")});
    expectRuleHolds("run saved");
    s.closeAllWindows();

    CashBankVoucherForm* pay = open(WindowNames::CashPayments);
    chooseAccount(pay->BankCode, AccCashInHand);
    chooseAccount(pay->PartyCode, Xyz);
    PendingInvoicePicker* picker = pressF4(pay, 0);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(ui::rowCount(picker->InvoicesGrid), 1);
    EXPECT_EQ(ui::cell(picker->InvoicesGrid, 0, 0), QStringLiteral("PRD 1"));
    EXPECT_EQ(ui::cell(picker->InvoicesGrid, 0, 1), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(ui::cell(picker->InvoicesGrid, 0, 2), QStringLiteral("Production run"));
    EXPECT_EQ(ui::cell(picker->InvoicesGrid, 0, 3), QStringLiteral("10.00"));
    EXPECT_EQ(ui::cell(picker->InvoicesGrid, 0, 10), QStringLiteral("10.00"));
    ui::doubleClickCell(picker->InvoicesGrid, 0, 0);
    ui::settle();
    EXPECT_EQ(ui::cell(pay->AgingGrid, 0, AllocationModel::ColInvoice), QStringLiteral("PRD 1"));
    ui::click(pay, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    const qint64 payment = pay->LastSavedTranNo;
    ASSERT_NE(payment, 0);

    // The payment names the run; the charge is paid, and the supplier's
    // ledger and open items agree.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DocNo || '|' || VendorInvNo || '|' || TotPayment || '|' || RefTranNo FROM AgingCr "
                                    "WHERE TranNo = %1").arg(payment))
                  .toString(),
              QStringLiteral("1|PRD 1|100000|%1").arg(run));
    EXPECT_EQ(aging(Xyz), QStringList());
    expectRuleHolds("charge paid");
    EXPECT_TRUE(OpenItems::read(db(), OpenItemTable::Payable, Xyz, 1).isEmpty());
}

// The rules every bill keeps hold for a run its charge is owed by: what a
// payment settles (here saved by another login while the run is open) may
// not be cut below it, moved to another party, cancelled or deleted; a new
// number or a higher charge takes the payment along.
TEST_F(OutsourcingCharge, APaidRunKeepsItsChargeWithItsParty)
{
    Production* w = openRun();
    const qint64 run = typeRun(w);
    const QDate runDate = w->TrDate->date();

    AllocationRow row;
    row.invoice = QStringLiteral("PRD 1");
    row.billDocNo = 1;
    row.date = runDate;
    row.payment = row.totPayment = A("6");
    row.partyCode = Xyz;
    row.named = run;
    CashBankVoucher v;
    v.docNo = QStringLiteral("1");
    v.date = runDate;
    v.partyCode = QString::number(Xyz);
    v.partyName = QStringLiteral("XYZ Supplies");
    v.cashBankCode = QString::number(AccCashInHand);
    v.cashBankName = QStringLiteral("Cash in Hand");
    v.allocations = {row};
    v.totals.payment = v.totals.toParty = A("6");
    LoginContext& other = secondLogin();
    const qint64 payment = DocumentStore(other.ZELKconn, CashBankKind::cashPayments().document, 1)
                               .save(0, CashBankPosting::post(CashBankKind::cashPayments(), v, context()))
                               .tranNo;
    ASSERT_NE(payment, 0);
    EXPECT_EQ(aging(Xyz), QStringList{QStringLiteral("PRD 1|10.00|4.00")});

    const QList<qint64> counts = rowCounts();
    const QString stored = runHeader(run);
    const QString settled = QStringLiteral("Production No. 1 is settled by Cash Payment No. 1");
    struct Refused {
        const char* change;
        std::function<void()> make;
        QString refusal;
    };
    const QList<Refused> refused = {
        {"charge cut below what is paid", [&] { charge(w, "5", "21"); },
         settled + QStringLiteral(" for more than its new amount; the amount cannot be less than what is settled. Nothing was saved.")},
        {"another party", [&] { ui::pick(w, QStringLiteral("PartyList"), QStringLiteral("Acme Parts")); },
         settled + QStringLiteral(" and cannot move to another party. Nothing was saved.")},
        {"charge taken off", [&] { charge(w, "0", "16"); }, settled + QStringLiteral(" and must stay open to it. Nothing was saved.")},
        {"cancelled", [&] { w->CancelOption->setChecked(true); },
         settled + QStringLiteral(" and cannot be cancelled. Nothing was saved.")},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.change);
        r.make();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(r.refusal, DbError::RefusedTitle);
        EXPECT_EQ(rowCounts(), counts);
        EXPECT_EQ(runHeader(run), stored);
        ui::click(w, QStringLiteral("CancelBttn"));
        ASSERT_EQ(w->RecordMode, 0);
    }
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectInformation(settled + QStringLiteral(" and cannot be deleted. Take it off that document, or delete or cancel "
                                                          "that document, first."),
                                 QStringLiteral("Cannot Delete"));
    EXPECT_EQ(runHeader(run), stored);
    expectRuleHolds("refusals");

    // A new number and a higher charge: the payment follows the run.
    ui::type(w, QStringLiteral("DocNo"), QStringLiteral("5"));
    charge(w, "12", "28");
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(scalar(QStringLiteral("SELECT DocNo || '|' || VendorInvNo FROM AgingCr WHERE TranNo = %1").arg(payment)).toString(),
              QStringLiteral("5|PRD 5"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Text8 FROM Transactions WHERE TranNo = %1").arg(payment)).toString(),
              QStringLiteral("PRD 5, "));
    EXPECT_EQ(aging(Xyz), QStringList{QStringLiteral("PRD 5|12.00|6.00")});
    expectRuleHolds("renumbered and raised");

    // Once the payment is gone the run may go.
    DocumentStore(other.ZELKconn, CashBankKind::cashPayments().document, 1).remove(payment);
    DocumentStore(db(), Production::documentKind(), 1).remove(run);
    EXPECT_EQ(aging(Xyz), QStringList());
    expectRuleHolds("payment cancelled, run deleted");
}

// A company file of the version before: its runs' charges stood on their
// suppliers' ledgers with no open item. Moved forward, each run that stands
// owes its charge, and from then on runs name
// their own open items and payments settle them.
TEST_F(OutsourcingCharge, AnOlderFileGivesEveryStandingRunItsChargesOpenItem)
{
    const auto save = [&](qint64 docNo, const char* charge, qint64 party, bool cancelled) {
        return outsourcedRun(docNo, party, party ? "XYZ Supplies" : "", charge, 0, cancelled);
    };
    const qint64 owed = save(1, "10", Xyz, false);
    save(2, "5", Xyz, true);
    save(3, "0", 0, false);
    const auto items = [this] {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(x, ',') FROM (SELECT TranNo || ':' || TranType || ':' || DocNo || ':' || "
                                     "VendorInvNo || ':' || PartyCode || ':' || TrAmount || ':' || COALESCE(RefTranNo, '-') AS x "
                                     "FROM AgingCr ORDER BY Serial)"))
            .toString();
    };

    OlderCompany::takeBack(db(), 14); // the version before runs owed their charges
    EXPECT_EQ(items(), QString());
    EXPECT_EQ(aging(Xyz), QStringList());

    OlderCompany::moveForward(db());
    EXPECT_EQ(items(), QStringLiteral("%1:42:1:PRD 1:%2:100000:%1").arg(owed).arg(Xyz));
    EXPECT_EQ(aging(Xyz), QStringList{QStringLiteral("PRD 1|10.00|10.00")});
    expectRuleHolds("moved forward");

    // A run saved now names its own open item; a payment typed against the
    // stored run's charge settles it.
    const qint64 later = save(4, "4", Xyz, false);
    EXPECT_EQ(count(QStringLiteral("SELECT RefTranNo FROM AgingCr WHERE TranNo = %1").arg(later)), later);
    ASSERT_NE(voucher(WindowNames::CashPayments, Xyz, {{"PRD 1"}}), 0);
    s.messages.expectNone();
    EXPECT_EQ(aging(Xyz), QStringList{QStringLiteral("PRD 4|4.00|4.00")});
    expectRuleHolds("paid");
}

// A run's outsourcing charge and a payment of part of it stand in the
// purchase settlement reports as a bill and its payment do: the invoice-wise
// report lists the charge under its number with the run and the payment
// beneath it (the run's row opens the run), the party-wise report counts
// both, and each shows what the payables aging leaves open.
TEST_F(OutsourcingCharge, TheSettlementReportsListTheChargeAndItsPaymentAsTheAgingDoes)
{
    registerReportsWindows(*s.host);
    const qint64 run = outsourcedRun(1, Xyz, "XYZ Supplies", "10");
    const qint64 payment = voucher(WindowNames::CashPayments, Xyz, {{"PRD 1", "4"}});
    ASSERT_NE(payment, 0);
    s.messages.expectNone();
    s.closeAllWindows();
    ASSERT_EQ(aging(Xyz), QStringList{QStringLiteral("PRD 1|10.00|6.00")});
    expectRuleHolds("run and payment");

    const ReportSide side = ReportSide::purchase();
    const auto cells = [](QTableView* grid, int row, int from, int to) {
        QStringList out;
        for (int c = from; c <= to; ++c) out << ui::cell(grid, row, c);
        return out;
    };
    auto* byInvoice = qobject_cast<ActivityReportInvoice*>(
        s.host->open(ActivityReportInvoice::description(side).name, OpenMode::Child, RightPurchaseActivityInvoice));
    ASSERT_NE(byInvoice, nullptr);
    ASSERT_TRUE(ui::showActive(byInvoice));
    ASSERT_EQ(ui::rowCount(byInvoice->DetailGrid), 1);
    EXPECT_EQ(cells(byInvoice->DetailGrid, 0, 0, 2),
              (QStringList{QStringLiteral("PRD 1"), day(25).toString(QStringLiteral("dd-MM-yyyy")), QStringLiteral("XYZ Supplies")}));
    EXPECT_EQ(cells(byInvoice->DetailGrid, 0, 3, 9),
              (QStringList{"10.00", "4.00", "0.00", "0.00", "0.00", "0.00", "6.00"}));
    ASSERT_EQ(ui::rowCount(byInvoice->DetailGrid2), 2);
    EXPECT_EQ(cells(byInvoice->DetailGrid2, 0, 0, 1), (QStringList{tranTypeName(TranProduction), QStringLiteral("1")}));
    EXPECT_EQ(cells(byInvoice->DetailGrid2, 0, 3, 4), (QStringList{"10.00", "0.00"}));
    EXPECT_EQ(cells(byInvoice->DetailGrid2, 1, 0, 1), (QStringList{tranTypeName(TranCashPayment), QStringLiteral("1")}));
    EXPECT_EQ(cells(byInvoice->DetailGrid2, 1, 3, 4), (QStringList{"0.00", "4.00"}));
    ui::pickRow(byInvoice, QStringLiteral("DetailGrid2"), 0);
    ui::doubleClickCell(byInvoice->DetailGrid2, 0, 0);
    auto* opened = qobject_cast<Production*>(s.host->find(WindowNames::Production));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->TranNo->text(), QString::number(run));
    s.messages.expectNone();

    auto* byParty = s.host->open(ActivityReportParty::description(side).name, OpenMode::Child, RightPurchaseActivityParty);
    ASSERT_NE(byParty, nullptr);
    ASSERT_TRUE(ui::showActive(byParty));
    auto* parties = ui::child<QTableView>(byParty, QStringLiteral("DetailGrid"));
    ASSERT_EQ(ui::rowCount(parties), 1);
    EXPECT_EQ(ui::cell(parties, 0, 0), QStringLiteral("XYZ Supplies"));
    EXPECT_EQ(cells(parties, 0, 2, 9), (QStringList{"10.00", "4.00", "0.00", "0.00", "0.00", "0.00", "4.00", "6.00"}));
    s.messages.expectNone();
}
