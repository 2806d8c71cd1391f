// A document window opened on the view right alone (a drill-down, a find
// window) shows the document read-only: whatever route brought it up, only
// the kind's entry right (the menu's right) adds, saves, cancels, deletes and
// converts.

#include "app/Registrations.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/EditableLineGrid.h"
#include "common/documents/ItemLineGrid.h"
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

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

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

// The window's own controls (not the parts of a date box or a list, nor
// the cell editors and corner button of a grid).
QList<QWidget*> ownControls(DocumentEntryForm* w)
{
    QList<QWidget*> out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        bool part = c->isWindow();
        for (QWidget* p = c->parentWidget(); p && p != w && !part; p = p->parentWidget())
            part = p->isWindow() || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p)
                   || qobject_cast<QAbstractItemView*>(p);
        if (!part) out << c;
    }
    return out;
}

QList<QTableView*> lineGrids(DocumentEntryForm* w)
{
    QList<QTableView*> grids;
    for (QTableView* g : w->findChildren<QTableView*>()) {
        if (qobject_cast<ItemLineGrid*>(g) || qobject_cast<EditableLineGrid*>(g)) grids << g;
    }
    return grids;
}

// Everything the window shows in its boxes, lists, ticks and grids.
QStringList shown(DocumentEntryForm* w)
{
    QStringList out;
    for (QWidget* c : ownControls(w)) {
        const QString n = c->objectName() + QLatin1Char('=');
        if (auto* e = qobject_cast<QLineEdit*>(c)) out << n + e->text();
        else if (auto* sp = qobject_cast<QAbstractSpinBox*>(c)) out << n + sp->text();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(c)) out << n + p->toPlainText();
        else if (auto* cb = qobject_cast<QComboBox*>(c)) out << n + cb->currentText();
        else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable()) out << n + QString::number(b->isChecked());
    }
    for (QTableView* g : lineGrids(w)) {
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            for (int c = 0; c < g->model()->columnCount(); ++c) out << g->objectName() + QLatin1Char('=') + ui::cell(g, r, c);
        }
    }
    return out;
}

// What the window lets a user change, each as "control: why": a box that
// is not read-only, a list, tick, option or button that is on (but
// browsing, finding and Cancel), a grid that opens a cell.
QStringList changeable(DocumentEntryForm* w)
{
    const QList<QWidget*> browse{w->PrevBttn, w->NextBttn, w->EditBttn, w->RetBttn, w->CancelBttn};
    QStringList out;
    for (QWidget* c : ownControls(w)) {
        const QString n = c->objectName() + QStringLiteral(": ");
        if (auto* e = qobject_cast<QLineEdit*>(c); e && !e->isReadOnly()) out << n + QStringLiteral("takes typing");
        if (auto* sp = qobject_cast<QAbstractSpinBox*>(c); sp && !sp->isReadOnly()) out << n + QStringLiteral("takes typing");
        if (auto* p = qobject_cast<QPlainTextEdit*>(c); p && !p->isReadOnly()) out << n + QStringLiteral("takes typing");
        if ((qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractButton*>(c)) && c->isEnabled() && !browse.contains(c))
            out << n + QStringLiteral("is on");
    }
    return out;
}

// Types into every box and cell of the window as a user would: digits,
// Backspace, Delete, Up, Esc; in a grid also the keys that add or remove
// lines.
void typeEverywhere(DocumentEntryForm* w)
{
    for (QWidget* c : ownControls(w)) {
        if (!c->isVisibleTo(w) || !(qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractSpinBox*>(c)
                                    || qobject_cast<QPlainTextEdit*>(c)))
            continue;
        c->setFocus(Qt::TabFocusReason);
        ui::keys(c, QStringLiteral("97"));
        for (const Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Escape}) ui::key(c, k);
    }
    for (QTableView* g : lineGrids(w)) {
        if (!g->isVisibleTo(w)) continue;
        for (int col = 0; col < g->model()->columnCount(); ++col) {
            if (g->isColumnHidden(col)) continue;
            g->setFocus(Qt::TabFocusReason);
            g->setCurrentIndex(g->model()->index(0, col));
            ui::keys(g, QStringLiteral("9"));
            ui::key(g, Qt::Key_F2);
            ui::doubleClickCell(g, 0, col);
            for (const QLineEdit* editor : g->viewport()->findChildren<QLineEdit*>())
                EXPECT_FALSE(editor->isVisible()) << g->objectName().toStdString() << " column " << col;
        }
        for (const Qt::Key k : {Qt::Key_Delete, Qt::Key_F4, Qt::Key_Down, Qt::Key_Down}) ui::key(g, k);
    }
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
    build::item(s.db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
    for (const Route& r : routes()) {
        SCOPED_TRACE(r.window.toStdString());
        const int entry = menuRight(r.window);
        ASSERT_NE(entry, 0);
        // A line for the grids to show.
        const qint64 tranNo = build::document(
            s.db(), {.type = r.tranType,
                     .stock = {{.item = QStringLiteral("PEN01"), .out = Amount::fromUnits(2), .value = Amount::fromUnits(13)}}});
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

        // Every box and cell is read-only, every list and tick off: typing
        // anywhere changes nothing the window shows, totals included.
        EXPECT_EQ(changeable(w), QStringList());
        const QString looked = shown(w).join(u'\n');
        typeEverywhere(w);
        EXPECT_EQ(shown(w).join(u'\n').toStdString(), looked.toStdString());
        EXPECT_FALSE(w->hasUnsavedChanges());

        // Ctrl+S (and the window's every other key that saves) says why it
        // does nothing, as the menu does; so does a save asked for by any
        // other road.
        const QString refusal = QStringLiteral("You do not have access to ") + defaultRightName(entry);
        for (const QShortcut* key : w->findChildren<QShortcut*>()) {
            SCOPED_TRACE(key->key().toString().toStdString());
            ui::key(w->DocNo, key->key()[0].key(), key->key()[0].keyboardModifiers());
            s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Not Allowed"), refusal);
        }
        w->ValidateDocument();
        s.messages.expectInformation(refusal, QStringLiteral("Not Allowed"));
        EXPECT_EQ(master::tableRows(s.db(), {QStringLiteral("Transactions ORDER BY TranNo")}), before);

        // With the entry right the same window offers every command again, and
        // its Delete deletes.
        s.allow(entry);
        ASSERT_EQ(open(r, tranNo), w);
        EXPECT_TRUE(w->entryAllowed());
        for (const QString& name : writeCommands(w)) EXPECT_TRUE(ui::child<QPushButton>(w, name)->isEnabled()) << name.toStdString();
        EXPECT_TRUE(w->CancelOption->isEnabled());
        // Its boxes and grids take typing again.
        EXPECT_FALSE(w->DocNo->isReadOnly());
        EXPECT_FALSE(w->TrDate->isReadOnly());
        for (QTableView* g : lineGrids(w)) {
            const auto* items = qobject_cast<ItemLineGrid*>(g);
            const auto* lines = qobject_cast<EditableLineGrid*>(g);
            EXPECT_FALSE(items ? items->isReadOnly() : lines->isReadOnly()) << g->objectName().toStdString();
        }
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
