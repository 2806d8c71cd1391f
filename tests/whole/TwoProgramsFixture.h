#pragma once

// Two programs on one company with every window registered: the first
// types documents in its windows, the second (other) changes the masters
// meanwhile. The company holds W3 "Widget Three" with 60 in stock (a bill
// of 60 at 12.00) and the items the test names, each sold at 20.00 and
// bought at 12.00.

#include "app/Registrations.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/MainSession.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <initializer_list>
#include <utility>

class TwoProgramsOnOneCompany : public ::testing::Test {
protected:
    // Registers the windows and adds the items (code, name); W3 among them
    // is given its stock. The parties and accounts are each test's own.
    void stockedItems(std::initializer_list<std::pair<const char*, const char*>> items)
    {
        registerAllWindows(*s.host);
        for (const auto& [code, name] : items) {
            build::item(db(), QString::fromLatin1(code), QString::fromLatin1(name));
            build::sellingPrice(db(), QString::fromLatin1(code), Amount::fromUnits(20));
            build::purchasePrice(db(), QString::fromLatin1(code), Amount::fromUnits(12));
        }
        build::Document stock;
        stock.type = TranPurchaseBill;
        stock.stock = {{QStringLiteral("W3"), Amount::fromUnits(60), std::nullopt, Amount::fromUnits(720)}};
        build::document(db(), stock);
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    qint64 count(const QString& sql) const { return Sql(db(), sql).scalar().toLongLong(); }

    // Every row the books hold, to show that a refused save added none.
    QString allRows() const
    {
        QStringList out;
        for (const char* t : {"Transactions", "SubTransactions", "StockFlow", "AgingDr", "AgingCr"})
            out << QString::number(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))));
        return out.join(u' ');
    }

    // A window of the first program, opened as its menu opens it, shown and
    // active.
    QWidget* open(const QString& window)
    {
        QWidget* w = s.host->open(window, OpenMode::Child, MainSession::menuRight(window));
        EXPECT_NE(w, nullptr) << window.toStdString();
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // The first line of an item grid: its item code, then its quantity.
    static void line(QWidget* w, const QString& grid, const QString& code, const QString& quantity)
    {
        auto* g = ui::child<ItemLineGrid>(w, grid);
        ui::typeInGrid(g, 0, ItemLineModel::ColItemCode, code);
        ui::typeInGrid(g, 0, ItemLineModel::ColQuantity, quantity);
    }

    // Save, and the till's tender handed over in full.
    static void save(QWidget* w, const QString& window)
    {
        ui::click(w, QStringLiteral("SaveBttn"));
        if (window == WindowNames::SaleInvoicesPOS) {
            auto* tender = ui::child<QLineEdit>(w, QStringLiteral("Received"));
            ASSERT_TRUE(ui::waitFor([tender] { return tender->hasFocus(); }));
            tender->selectAll();
            ui::keys(tender, ui::child<QLineEdit>(w, QStringLiteral("NetTotal"))->text());
            ui::key(tender, Qt::Key_Return);
        }
    }

    TestSession s;
    SecondLogin other{s};
};
