// A document window opened on the view right alone (a drill-down, a find
// window) shows the document read-only: whatever route brought it up, only
// the kind's entry right (the menu's right) adds, saves, cancels, deletes and
// converts.

#include "app/Registrations.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/OpenDocumentByTranType.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "frame/MainMenus.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The right the window's menu entry tests: the right to enter documents.
int menuRight(const QString& window)
{
    for (const MainMenus::Group& g : MainMenus::groups()) {
        for (const MainMenus::Entry& e : g.entries) {
            if (e.window == window && e.test == MainMenus::Test::Right) return e.rightId;
        }
    }
    return 0;
}

// How a route brings a stored document up.
struct Route {
    int tranType = 0;
    int viewRight = 0;
    QString window;
    // The drill-down table that opens it; none: the find window's road.
    const QList<DrillTarget>* drill = nullptr;
};

// Every document window of the drill-down tables, once, through its table;
// then the kinds only their find windows open.
QList<Route> routes()
{
    QList<Route> all;
    const auto add = [&all](const QList<DrillTarget>& table) {
        for (const DrillTarget& t : table) {
            if (!t.opensDocument) continue;
            bool known = false;
            for (const Route& r : all) known = known || r.window == t.window;
            if (!known) all.append({t.tranType, t.right, t.window, &table});
        }
    };
    add(DrillTargets::ledger());
    add(DrillTargets::jobLedger());
    add(DrillTargets::stockLedger());
    namespace W = WindowNames;
    all.append({TranQuotation, RightViewQuotations, W::Quotations});
    all.append({TranSaleOrder, RightViewSaleOrders, W::SaleOrders});
    all.append({TranPurchaseOrder, RightViewPurchaseOrders, W::PurchaseOrders});
    all.append({TranSaleInvoice, RightViewPOSInvoices, W::SaleInvoicesPOS});
    return all;
}

QStringList writeCommands(const DocumentEntryForm* w)
{
    QStringList names{QStringLiteral("AddBttn"), QStringLiteral("SaveBttn"), QStringLiteral("DelBttn"),
                      QStringLiteral("PrintBill0"), QStringLiteral("PrintBill1")};
    for (const QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->objectName().startsWith(QStringLiteral("ConvertBttn"))) names << b->objectName();
    }
    return names;
}

class EntryRight : public ::testing::Test {
protected:
    EntryRight()
        : s(3)
    {
    }
    void SetUp() override { registerAllWindows(*s.host); }
    void TearDown() override { s.closeAllWindows(); }

    DocumentEntryForm* open(const Route& r, qint64 tranNo)
    {
        if (r.drill) OpenDocumentByTranType(s.ctx, *r.drill, QString::number(tranNo), QString::number(r.tranType));
        else OpenDocumentWindow(s.ctx, r.window, r.viewRight, tranNo);
        return qobject_cast<DocumentEntryForm*>(s.host->find(r.window));
    }

    qint64 stored(qint64 tranNo)
    {
        return master::scalar(s.db(), QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranNo = %1").arg(tranNo)).toLongLong();
    }

    TestSession s;
};

} // namespace

TEST_F(EntryRight, EveryRouteOnTheViewRightAloneShowsTheDocumentReadOnly)
{
    for (const Route& r : routes()) {
        SCOPED_TRACE(r.window.toStdString());
        const int entry = menuRight(r.window);
        ASSERT_NE(entry, 0);
        const qint64 tranNo = build::document(s.db(), {.type = r.tranType});
        // The till lists only its own sales.
        if (r.window == WindowNames::SaleInvoicesPOS)
            master::scalar(s.db(), QStringLiteral("UPDATE Transactions SET Text12 = '0' WHERE TranNo = %1").arg(tranNo));
        const QString before = master::tableRows(s.db(), {QStringLiteral("Transactions ORDER BY TranNo")});

        s.refuse(entry);
        DocumentEntryForm* w = open(r, tranNo);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        EXPECT_EQ(w->TranNo->text(), QString::number(tranNo));
        EXPECT_FALSE(w->entryAllowed());
        for (const QString& name : writeCommands(w)) EXPECT_FALSE(ui::child<QPushButton>(w, name)->isEnabled()) << name.toStdString();
        EXPECT_FALSE(w->CancelOption->isEnabled());
        // Browsing and finding stay with the view right.
        EXPECT_TRUE(w->PrevBttn->isEnabled());
        EXPECT_TRUE(w->EditBttn->isEnabled());

        // Ctrl+S does nothing; a save asked for by any other road is refused
        // with the rights message.
        ui::key(w->DocNo, Qt::Key_S, Qt::ControlModifier);
        s.messages.expectNone();
        w->ValidateDocument();
        s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(entry),
                                     QStringLiteral("Not Allowed"));
        EXPECT_EQ(master::tableRows(s.db(), {QStringLiteral("Transactions ORDER BY TranNo")}), before);

        // With the entry right the same window offers every command again, and
        // its Delete deletes.
        s.allow(entry);
        ASSERT_EQ(open(r, tranNo), w);
        EXPECT_TRUE(w->entryAllowed());
        for (const QString& name : writeCommands(w)) EXPECT_TRUE(ui::child<QPushButton>(w, name)->isEnabled()) << name.toStdString();
        EXPECT_TRUE(w->CancelOption->isEnabled());
        s.messages.answerYes();
        ui::click(w, QStringLiteral("DelBttn"));
        s.messages.take();
        EXPECT_EQ(stored(tranNo), 0);
        s.messages.expectNone();
        s.closeAllWindows();
    }
}

TEST_F(EntryRight, ARightTakenAwayWhileTheWindowIsOpenRefusesTheNextWrite)
{
    // Opened from the menu with the right; the administrator then refuses it.
    const qint64 tranNo = build::document(s.db(), {.type = TranSaleInvoice});
    auto* w = qobject_cast<DocumentEntryForm*>(s.host->open(WindowNames::SaleInvoicesSimple, OpenMode::Child, RightSaleInvoices));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui::showActive(w));
    EXPECT_TRUE(w->AddBttn->isEnabled());
    s.refuse(RightSaleInvoices);

    ui::click(w, QStringLiteral("AddBttn"));
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightSaleInvoices),
                                 QStringLiteral("Not Allowed"));
    // The window turns read-only at once.
    EXPECT_FALSE(w->SaveBttn->isEnabled());
    EXPECT_FALSE(w->CancelOption->isEnabled());
    EXPECT_EQ(stored(tranNo), 1);
}
