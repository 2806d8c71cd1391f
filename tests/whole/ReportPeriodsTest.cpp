// Every report window with a period refuses one whose first day lies after
// its last, in the words the income statement uses, on each of its buttons
// (display, print, export), before it reads or prints anything.

#include "common/reporting/ReportPeriod.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "support/Builders.h"
#include "support/MainSession.h"
#include "whole/TwoProgramsFixture.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QPushButton>

#include <functional>

namespace {

class ReportPeriods : public TwoProgramsOnOneCompany {
protected:
    void SetUp() override
    {
        stockedItems({{"W3", "Widget Three"}});
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
};

} // namespace

TEST_F(ReportPeriods, EveryReportWithAPeriodRefusesOneThatRunsBackwards)
{
    namespace W = WindowNames;
    // The window, the box that puts its period in use (none: always in
    // use), its two dates, and what it needs chosen before its period is
    // looked at.
    struct Report {
        QString window;
        QString periodBox;
        QString from;
        QString to;
        std::function<void(QWidget*)> choose = {};
    };
    const auto account = [](QWidget* w) {
        ui::type(w, QStringLiteral("ACodeTxt"), QString::number(AccCashInHand));
        ui::leave(ui::child<QLineEdit>(w, QStringLiteral("ACodeTxt")));
    };
    const auto item = [](QWidget* w) {
        ui::type(w, QStringLiteral("ICode"), QStringLiteral("W3"));
        ui::leave(ui::child<QLineEdit>(w, QStringLiteral("ICode")));
    };
    const QString from = QStringLiteral("DateFrom");
    const QString to = QStringLiteral("DateTo");
    const QString filter = QStringLiteral("SelectionOpt3");
    QList<Report> reports = {
        {W::DailyJournal, {}, QStringLiteral("LedgerDt0"), QStringLiteral("LedgerDt1")},
        {W::AccLedgers, QStringLiteral("DateOpt"), QStringLiteral("LedgerDt0"), QStringLiteral("LedgerDt1"), account},
        {W::frmAccLedgers, QStringLiteral("DateOpt"), QStringLiteral("LedgerDt0"), QStringLiteral("LedgerDt1"), account},
        {W::PrintLedgers, QStringLiteral("PeriodOpt"), QStringLiteral("LedgerDt0"), QStringLiteral("LedgerDt1")},
        {W::PrintBins, QStringLiteral("PeriodOpt"), QStringLiteral("LedgerDt0"), QStringLiteral("LedgerDt1")},
        {W::PrintVouchers, QStringLiteral("Selection1"), from, to},
        {W::IncomeStatement, QStringLiteral("Period2"), from, to},
        {W::AccBalances, {}, QStringLiteral("BalDt0"), QStringLiteral("BalDt1")},
        {W::CashBalances, {}, QStringLiteral("BalDt0"), QStringLiteral("BalDt1")},
        {W::CustomerBalances, {}, QStringLiteral("BalDt0"), QStringLiteral("BalDt1")},
        {W::VendorBalances, {}, QStringLiteral("BalDt0"), QStringLiteral("BalDt1")},
        {W::InventoryBalances, {}, QStringLiteral("BalDt0"), QStringLiteral("BalDt1")},
        {W::InventoryLedgers, QStringLiteral("DateOpt"), QStringLiteral("LedgerDt0"), QStringLiteral("LedgerDt1"), item},
        {W::ItemSaleProfit, filter, from, to},
        {W::InventorySaleAnalysis, filter, from, to, item},
        {W::InventoryPurchAnalysis, filter, from, to, item},
    };
    for (const QString& name : {W::SaleReport, W::SaleReportRegister, W::SaleReportParty, W::SaleReportItem, W::ReceiptReport,
                                W::SaleActivityReportInvoice, W::SaleActivityReportParty, W::PurchaseReport,
                                W::PurchaseReportRegister, W::PurchaseReportParty, W::PurchaseReportItem, W::PaymentReport,
                                W::PurchaseActivityReportInvoice, W::PurchaseActivityReportParty})
        reports.append({name, filter, from, to});

    const QDate first = s.ctx.FYStart.addDays(20);
    const QDate last = s.ctx.FYStart.addDays(10);
    for (const Report& r : reports) {
        SCOPED_TRACE(r.window.toStdString());
        QWidget* w = open(r.window);
        ASSERT_NE(w, nullptr);
        if (r.choose) r.choose(w);
        if (!r.periodBox.isEmpty()) {
            auto* box = ui::child<QAbstractButton>(w, r.periodBox);
            ASSERT_NE(box, nullptr);
            // A panel shows its boxes once it has read what it lists.
            EXPECT_TRUE(ui::waitFor([box] { return box->isVisible(); }));
            if (!box->isChecked()) ui::tick(w, r.periodBox);
        }
        auto* fromBox = ui::child<QDateEdit>(w, r.from);
        auto* toBox = ui::child<QDateEdit>(w, r.to);
        ASSERT_NE(fromBox, nullptr);
        ASSERT_NE(toBox, nullptr);
        EXPECT_TRUE(fromBox->isEnabled());
        fromBox->setDate(first);
        toBox->setDate(last);
        s.messages.clear();
        s.modalOpened.clear();
        int pressed = 0;
        for (const char* button : {"ViewBttn", "PrintBttn", "PreviewBttn", "ExcelBttn"}) {
            auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            SCOPED_TRACE(button);
            ++pressed;
            ui::clickWidget(b);
            ui::settle();
            s.messages.expectOnly(ScriptedMessages::Kind::Information, ReportPeriod::ReversedTitle, ReportPeriod::ReversedMessage);
            EXPECT_EQ(s.modalOpened, QStringList());
        }
        EXPECT_GT(pressed, 0);
        s.closeAllWindows();
    }
}
