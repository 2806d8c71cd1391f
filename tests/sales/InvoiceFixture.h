/*
 * Base for window tests: SetUp fills the session's database with parties, items, prices and stock
 * through the builders, then reloads the lists that the login context holds. A test then takes one
 * of two ways: it stores an invoice straight into the tables, or it opens the window and types
 * into it like a user, and afterwards it reads the result back with plain SQL. A derived fixture
 * that overrides SetUp has to call this one first, since the helpers rely on those rows.
 */
#pragma once

#include "common/controls/AmountEntryBox.h"
#include "common/controls/CodeLookupBox.h"
#include "common/documents/ItemLineGrid.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SalesWindows.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QApplication>
#include <QTest>

// A logged-in session with the sale invoice window registered, a customer
// and two items, and helpers that store invoices the way the window would.
class InvoiceFixture : public ::testing::Test {
protected:
    static constexpr qint64 Harbour = 12001005; // a customer with details
    // Stored as a plain account with a name, without the address, phone and terms that the
    // customer has.
    static constexpr qint64 Supplier = 21001005;

    // Derived fixtures can pass another user to run the same tests under a different login.
    explicit InvoiceFixture(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerSalesWindows(*s.host);
        build::customer(db(), {Harbour, QStringLiteral("Harbour Stores"), Amount::fromUnits(1000),
                               QStringLiteral("12 Quay Road"), QStringLiteral("555-0101"), QStringLiteral("30 days"),
                               QStringLiteral("TRN-77"), 1});
        build::account(db(), Supplier, QStringLiteral("Delta Supplies"));
        build::item(db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
        build::sellingPrice(db(), QStringLiteral("PEN01"), Amount::fromUnits(105));
        build::item(db(), QStringLiteral("INK02"), QStringLiteral("Black Ink"));
        build::sellingPrice(db(), QStringLiteral("INK02"), Amount::fromUnits(21));
        // 100 of each item in stock.
        build::Document bill;
        // A stock row carries the incoming quantity in its second place and the outgoing one in
        // its third; the sale built in invoice() fills the third instead.
        bill.type = 22;
        bill.stock = {{QStringLiteral("PEN01"), Amount::fromUnits(100), std::nullopt, Amount()},
                      {QStringLiteral("INK02"), Amount::fromUnits(100), std::nullopt, Amount()}};
        build::document(db(), bill);
        // Comes after the rows are stored, because lists loaded earlier would not hold the new
        // accounts and items.
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }

    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QVariant scalar(const QString& sql) const { return Sql(db(), sql).scalar(); }
    qint64 rows(const QString& table, qint64 tranNo) const
    {
        // The table name is pasted into the SQL text, so pass a fixed name of a table that has a
        // TranNo column.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = %2").arg(table).arg(tranNo)).toLongLong();
    }

    // A stored invoice with one line, balanced entries and its open item.
    qint64 invoice(qint64 docNo, bool cancelled = false, qint64 party = Harbour)
    {
        build::Document d;
        d.type = 32;
        d.docNo = docNo;
        d.cancelled = cancelled;
        d.partyCode = 40001001;
        d.partyCode2 = party;
        d.total = Amount::fromUnits(100);
        d.stock = {{QStringLiteral("PEN01"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(100)}};
        // The party is debited with 100 and the sales side credited with 100, matching the total
        // and the stock line above.
        d.postings = {{party, Amount::fromUnits(100), std::nullopt}, {40001001, std::nullopt, Amount::fromUnits(100)}};
        const qint64 tran = build::document(db(), d);
        Sql(db(), QStringLiteral("UPDATE Transactions SET Text1 = (SELECT AccName FROM AccLevel3 WHERE AccCode = %1), "
                                 "Text12 = '1' WHERE TranNo = %2").arg(party).arg(tran))
            .exec();
        // The open item's amount is a raw number in the SQL, so it does not follow if d.total
        // changes. A cancelled invoice gets this row too.
        Sql(db(), QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, PartyCode, TrAmount, FYID) VALUES (%1, %2, %3, 1000000, 1)")
                      .arg(tran).arg(docNo).arg(party))
            .exec();
        return tran;
    }

    // Uses EXPECT because googletest's ASSERT macros need a function returning void; after a
    // failure the caller gets null.
    SaleInvoicesSimple* open()
    {
        auto* w = qobject_cast<SaleInvoicesSimple*>(s.host->open(SaleInvoicesSimple::Name, OpenMode::Child, RightSaleInvoices));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    template <class T = QWidget>
    T* get(QWidget* w, const char* name)
    {
        return ui::child<T>(w, QString::fromLatin1(name));
    }
    // Dereferences the found box at once, so the name must belong to a line edit of the window.
    QString text(QWidget* w, const char* name) { return get<QLineEdit>(w, name)->text(); }

    // Types into a cell of the line grid as a user does: the first key opens
    // the cell, the others go to its editor, Enter takes the value.
    template <class Window>
    static void cell(Window* w, int row, int column, const QString& typed, bool enter = true)
    {
        ui::typeInGrid(w->Grid, row, column, typed, enter);
    }
    // An item line: its code, then its quantity.
    template <class Window>
    static void addLine(Window* w, int row, const QString& item, const QString& quantity)
    {
        cell(w, row, ItemLineModel::ColItemCode, item);
        cell(w, row, ItemLineModel::ColQuantity, quantity);
    }
    template <class Window>
    static void chooseCustomer(Window* w, qint64 code)
    {
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(code));
        ui::leave(w->PartyCodeTxt);
    }
    qint64 invoiceCount() const
    {
        // Filters on the type alone, so cancelled invoices are counted as well.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 32")).toLongLong();
    }

    UserSettingsSandbox settings; // prices include VAT unless a test says otherwise
    // Declared after the settings sandbox, so it is built inside the sandbox and destroyed before
    // it.
    TestSession s;
};
