// Every list a user picks one entry from closes on Esc with nothing picked,
// whether it lists entries or not and wherever the focus is in it: the
// pending invoices and bills F4 lists in a voucher's allocation grid, every
// find window, the welcome window's item search, and the account and item
// find lists of the master windows.

#include "app/Registrations.h"
#include "cashbank/PendingInvoicePicker.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 Customer = 12001002;
constexpr qint64 Supplier = 21001002;

class PickerKeys : public ::testing::Test {
protected:
    TestSession s;

    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::customer(s.db(), Customer, QStringLiteral("Harbour Stores"));
        build::supplier(s.db(), build::Customer{Supplier, QStringLiteral("Northern Mills"), Amount(), {}, {}, {}, {}, 0});
        s.ctx.reloadAccList();
    }

    // An item, and an open sale invoice and purchase bill of the two
    // parties: the lists then have entries.
    void fill()
    {
        const QSqlDatabase db = s.db();
        build::item(db, QStringLiteral("ITEM01"), QStringLiteral("Steel Fasteners"));
        const QDate day = build::yearStart(db).addDays(10);
        const Amount amount = Amount::fromUnits(500);
        for (const bool payable : {false, true}) {
            build::Document d;
            d.type = payable ? TranPurchaseBill : TranSaleInvoice;
            d.docNo = 101;
            d.date = day;
            d.partyCode2 = payable ? Supplier : Customer;
            d.total = amount;
            d.d1 = payable ? QStringLiteral("NM/101") : QString();
            d.postings = payable ? QList<build::Posting>{{AccPurchases, amount, std::nullopt}, {Supplier, std::nullopt, amount}}
                                 : QList<build::Posting>{{Customer, amount, std::nullopt}, {AccSales, std::nullopt, amount}};
            const qint64 t = build::document(db, d);
            build::openItemRow(db,
                               build::OpenItemRow{t, d.docNo, d.d1, day, d.partyCode2, d.type, amount, Amount(), Amount(), Amount(),
                                                  Amount(), Amount(), 1, d.docNo, day, Amount()},
                               payable);
        }
        s.ctx.ItemSearchText = QStringLiteral("Steel");
        s.ctx.reloadInvList();
    }

    // The pending list of the voucher window, shown as F4 in its
    // allocation grid shows it, for the party.
    QWidget* pressF4(const QString& voucher, qint64 party, const QString& list)
    {
        QWidget* w = s.host->open(voucher, OpenMode::Child);
        if (!w || !ui::showActive(w)) return nullptr;
        auto* code = ui::child<QLineEdit>(w, QStringLiteral("PartyCode"));
        code->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(code, QString::number(party));
        ui::leave(code);
        auto* grid = ui::child<QTableView>(w, QStringLiteral("AgingGrid"));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        ui::key(grid, Qt::Key_F4);
        ui::settle();
        return s.host->find(list);
    }

    QWidget* open(const QString& name)
    {
        if (name == PendingInvoicePicker::InvoicesName) return pressF4(WindowNames::CashReceipts, Customer, name);
        if (name == PendingInvoicePicker::BillsName) return pressF4(WindowNames::CashPayments, Supplier, name);
        return s.host->open(name, OpenMode::Modal);
    }

    // The pickers: the two pending lists, the item search, the account and
    // item find lists, and every find window.
    QStringList pickers() const
    {
        QStringList names = {PendingInvoicePicker::InvoicesName, PendingInvoicePicker::BillsName, QStringLiteral("SearchItem"),
                             QStringLiteral("ChartofAccounts"), QStringLiteral("ChartofInventory")};
        for (const QString& name : s.host->names())
            if (name.startsWith(QStringLiteral("Find"))) names << name;
        return names;
    }

    // The picker's list, when it shows entries.
    static QTableView* filledList(QWidget* w)
    {
        for (QTableView* v : w->findChildren<QTableView*>())
            if (v->isVisibleTo(w) && v->model() && v->model()->rowCount() > 0) return v;
        return nullptr;
    }

    // Esc pressed where the focus is (in the window itself when no control
    // has it), or in the control given.
    void pressEsc(QWidget* w, QWidget* in = nullptr)
    {
        if (!in) {
            QWidget* focus = QApplication::focusWidget();
            in = focus && focus->window() == w ? focus : w;
        }
        ui::key(in, Qt::Key_Escape);
        ui::settle();
    }
};

TEST_F(PickerKeys, EscClosesEveryPickerWithNothingPickedWhetherItListsEntriesOrNot)
{
    for (const bool full : {false, true}) {
        if (full) fill();
        for (const QString& name : pickers()) {
            SCOPED_TRACE(name.toStdString() + (full ? " with entries" : " empty"));
            QPointer<QWidget> w = open(name);
            ASSERT_FALSE(w.isNull()) << "did not open";
            ASSERT_TRUE(ui::showActive(w));
            QTableView* list = filledList(w);
            // The lists that the company's rows fill.
            if (full && (name.startsWith(QStringLiteral("Pending")) || name == QStringLiteral("SearchItem")
                         || name == QStringLiteral("ChartofInventory") || name == QStringLiteral("FindSalesSimple") || name == QStringLiteral("FindPurchasesSimple")))
                EXPECT_NE(list, nullptr) << "lists nothing";
            pressEsc(w);
            EXPECT_TRUE(w.isNull()) << "still open after Esc where the focus was";

            // Esc in the list itself.
            if (list) {
                w = open(name);
                ASSERT_FALSE(w.isNull());
                ASSERT_TRUE(ui::showActive(w));
                list = filledList(w);
                list->setFocus();
                list->setCurrentIndex(list->model()->index(0, 0));
                pressEsc(w, list);
                EXPECT_TRUE(w.isNull()) << "still open after Esc in its list";
            }
            // Nothing was picked into the voucher that asked.
            if (name.startsWith(QStringLiteral("Pending"))) {
                QWidget* voucher = s.host->find(name == PendingInvoicePicker::InvoicesName ? WindowNames::CashReceipts
                                                                                              : WindowNames::CashPayments);
                ASSERT_NE(voucher, nullptr);
                EXPECT_EQ(ui::cell(ui::child<QTableView>(voucher, QStringLiteral("AgingGrid")), 0, 0), QString());
            }
            s.messages.clear();
            s.closeAllWindows();
            ui::settle();
        }
    }
}

} // namespace
