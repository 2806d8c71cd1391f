#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "purchases/PurchasesWindows.h"
#include "sales/SalesWindows.h"
#include "stock/StockWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace {

// The name a control is known by: its own, or the named control it is part
// of (the edit inside a date box, the viewport of a grid).
QString controlName(QWidget* w, QWidget* window)
{
    for (; w && w != window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) return name;
    }
    return QString();
}

// The controls Tab visits from the focused one round to it again, as the
// toolkit chooses them: able to take the focus by Tab, enabled and shown.
QStringList tabChain(QWidget* window)
{
    QWidget* start = QApplication::focusWidget();
    QStringList names;
    if (!start || !window->isAncestorOf(start)) return names;
    names << controlName(start, window);
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w->isEnabled() || !w->isVisibleTo(window)
            || w->focusProxy() || !window->isAncestorOf(w))
            continue;
        const QString name = controlName(w, window);
        if (name != names.last()) names << name;
    }
    return names;
}

QStringList words(const char* list) { return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts); }

class DocumentTabOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerSalesWindows(*s.host);
        registerPurchasesWindows(*s.host);
        registerStockWindows(*s.host);
    }
    void TearDown() override { s.closeAllWindows(); }

    TestSession s;
};

} // namespace

TEST_F(DocumentTabOrder, EachWindowOpensOnItsFirstBoxAndTabFollowsItsOrder)
{
    struct Case {
        QString window;
        int right;
        const char* chain; // the whole round of Tab; only the first box where the window sets no order
    };
    const QList<Case> cases{
        {WindowNames::Quotations, RightQuotations,
         "DocNo TrDate PartyCodeTxt PartyNameTxt PartyContact PartyAddress PartyTel D1Dt Terms EmpList Subject Grid "
         "Conditions TermsDef Desc CancelOption PrevBttn NextBttn CA CI AddBttn SaveBttn CancelBttn DelBttn ConvertBttn "
         "ConvertBttn2 ConvertBttn4 EditBttn RetBttn SetBttn PrintBill0"},
        {WindowNames::SaleOrders, RightSaleOrders,
         "DocNo TrDate PartyCodeTxt PartyNameTxt PartyAddress PartyTel D1 D1Dt Terms JobList EmpList Grid Desc "
         "CancelOption PrevBttn NextBttn CA CI AddBttn SaveBttn CancelBttn DelBttn ConvertBttn2 ConvertBttn4 EditBttn "
         "RetBttn PrintBill0 cmbPrint"},
        {WindowNames::DeliveryChallans, RightDeliveryChallans,
         "DocNo TrDate PartyCodeTxt PartyNameTxt PartyAddress PartyTel D1 D1Dt JobList Grid LocationList SupplyTime "
         "Vehicle Driver Desc CancelOption PrevBttn NextBttn CA CI AddBttn SaveBttn CancelBttn DelBttn ConvertBttn5 "
         "ConvertBttn4 EditBttn RetBttn SetBttn PrintBill0 cmbPrint"},
        {WindowNames::GatePassesOut, RightOutwardGatePasses,
         "DocNo TrDate PartyCodeTxt PartyNameTxt PartyAddress PartyTel D1 D1Dt D2 D2Dt JobList Grid LocationList "
         "SupplyTime Vehicle Driver Desc CancelOption PrevBttn NextBttn CA CI AddBttn SaveBttn CancelBttn DelBttn "
         "ConvertBttn4 EditBttn RetBttn PrintBill0 cmbPrint"},
        {WindowNames::PurchaseOrders, RightPurchaseOrders,
         "DocNo TrDate PartyCodeTxt PartyNameTxt PartyAddress PartyTel D1Dt Terms JobList EmpList Grid Conditions "
         "TermsDef Desc CancelOption PrevBttn NextBttn CA CI AddBttn SaveBttn CancelBttn DelBttn ConvertBttn2 "
         "ConvertBttn3 EditBttn RetBttn SetBttn PrintBill0 cmbPrint"},
        {WindowNames::GatePassesIn, RightInwardGatePasses,
         "DocNo TrDate PartyCodeTxt PartyNameTxt PartyAddress PartyTel D2 D2Dt D1 D1Dt JobList Grid LocationList "
         "SupplyTime Vehicle Driver Desc CancelOption PrevBttn NextBttn CA CI AddBttn SaveBttn CancelBttn DelBttn "
         "ConvertBttn4 EditBttn RetBttn PrintBill0 cmbPrint"},
        {WindowNames::SaleInvoicesSimple, RightSaleInvoices,
         "DocNo TrDate InvTypeList Terms D1 D1Dt D2 D2Dt IncomeCode IncomeAcc LocationList EmpList JobList PartyCodeTxt "
         "PartyNameTxt PartyAddress PartyTel Grid Desc CancelOption Discount Carriage Received CA CI AddBttn SaveBttn "
         "CancelBttn DelBttn ConvertBttn2 ConvertBttn3 EditBttn RetBttn SetBttn PrintBill0 PrintBill1 PrevBttn NextBttn"},
        {WindowNames::AddInventory, RightAdjustments, "DocNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        QWidget* w = s.host->open(c.window, OpenMode::Child, c.right);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        const QStringList expected = words(c.chain);
        const QStringList chain = tabChain(w);
        ASSERT_FALSE(chain.isEmpty()) << "nothing has the focus";
        if (expected.size() == 1) EXPECT_EQ(chain.first(), expected.first());
        else EXPECT_EQ(chain.join(u' '), expected.join(u' '));
        w->close();
        ui::settle();
    }
}

// A window that orders none of its controls itself (the sale invoice and
// the sale return order their own, as their layouts show them): Tab goes
// from the date
// through the window's own boxes, and only then to the cancel tick and the
// buttons, which close the round.
TEST_F(DocumentTabOrder, WindowsWithoutAnOrderReachTheirOwnBoxesBeforeTheTickAndButtons)
{
    const QStringList engine = words("CancelOption PrevBttn NextBttn CA CI AddBttn SaveBttn CancelBttn DelBttn EditBttn "
                                     "RetBttn SetBttn PrintBill0 PrintBill1 cmbPrint");
    const QList<QPair<QString, int>> windows{
        {WindowNames::PurchaseBillsSimple, RightPurchases},   {WindowNames::PurchaseReturns, RightPurchaseReturns},
        {WindowNames::AddInventory, RightAdjustments},        {WindowNames::ReduceInventory, RightAdjustments},
        {WindowNames::InventoryTransfers, RightTransfers},
    };
    for (const auto& [name, right] : windows) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = s.host->open(name, OpenMode::Child, right);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        const QStringList chain = tabChain(w);
        ASSERT_GE(chain.size(), 3);
        EXPECT_EQ(chain.first(), QStringLiteral("DocNo"));
        const qsizetype tick = chain.indexOf(QStringLiteral("CancelOption"));
        ASSERT_GT(tick, 2) << chain.join(u' ').toStdString();
        EXPECT_FALSE(engine.contains(chain.at(2))) << chain.join(u' ').toStdString();
        for (qsizetype i = tick; i < chain.size(); ++i)
            EXPECT_TRUE(engine.contains(chain.at(i)) || chain.at(i).startsWith(QLatin1String("Convert")))
                << chain.at(i).toStdString() << " in " << chain.join(u' ').toStdString();
        w->close();
        ui::settle();
    }
}
