#pragma once

#include "core/documents/DocumentStore.h"
#include "common/documents/ItemLineGrid.h"
#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "data/RightIds.h"
#include "data/Shares.h"
#include "data/Sql.h"
#include "stock/StockWindows.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A logged-in session with the stock windows registered: two items with a
// unit cost, a second location "Yard", an open job and an employee.
class StockFixture : public ::testing::Test {
protected:
    explicit StockFixture(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerStockWindows(*s.host);
        build::item(db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"), QStringLiteral("GEN"), QStringLiteral("GEN01"),
                    true, Amount::fromUnits(10));
        build::item(db(), QStringLiteral("INK02"), QStringLiteral("Black Ink"), QStringLiteral("GEN"), QStringLiteral("GEN01"),
                    true, *Amount::parse(QStringLiteral("5.5")));
        yard = build::location(db(), QStringLiteral("Yard"));
        job = build::job(db(), 7, QStringLiteral("Shop fit"));
        employee = build::employee(db(), QStringLiteral("Nadia"));
        s.ctx.reloadInvList();
    }

    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QVariant scalar(const QString& sql) const { return Sql(db(), sql).scalar(); }
    qint64 count(const QString& sql) const { return scalar(sql).toLongLong(); }
    qint64 rows(const QString& table, qint64 tranNo) const
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = %2").arg(table).arg(tranNo));
    }
    // Rows of every table a document writes, to show that nothing changed.
    QString snapshot() const
    {
        QStringList parts;
        for (const char* t : {"Transactions", "StockFlow", "SubTransactions"})
            parts << scalar(QStringLiteral("SELECT COUNT(*) || ':' || COALESCE(MAX(rowid), 0) FROM %1").arg(QString::fromLatin1(t)))
                         .toString();
        parts << scalar(QStringLiteral("SELECT GROUP_CONCAT(TranNo || '/' || DocNo || '/' || COALESCE(TimeEdited, '')) FROM Transactions"))
                     .toString();
        return parts.join(u' ');
    }
    Amount stock(const QString& item, int location = 0) const
    {
        return DocumentRules::itemBalance(db(), item, 1, location);
    }

    template <class W>
    W* open(const QString& name, int right)
    {
        auto* w = qobject_cast<W*>(s.host->open(name, OpenMode::Child, right));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // An item line typed as a user types it: the code, then the quantity,
    // then (when given) the rate.
    static void line(ItemLineGrid* grid, int row, const QString& item, const QString& quantity,
                     const QString& rate = QString())
    {
        ui::typeCell(grid, row, ItemLineModel::ColItemCode, item);
        ui::typeCell(grid, row, ItemLineModel::ColQuantity, quantity);
        if (!rate.isEmpty()) ui::typeCell(grid, row, ItemLineModel::ColRate, rate);
    }

    TestSession s;
    qint64 yard = 0;
    qint64 job = 0;
    qint64 employee = 0;
};

// An item line as the grid leaves it: quantity × rate to the cent.
inline ItemLine itemLine(const QString& code, const char* quantity, const char* rate, qint64 flowId = 0)
{
    ItemLine l;
    l.flowId = flowId;
    l.itemCode = code;
    l.itemName = code + QStringLiteral(" name");
    l.unit = QStringLiteral("Pcs");
    l.quantity = Amount::parse(QString::fromLatin1(quantity));
    l.rate = Amount::parse(QString::fromLatin1(rate));
    l.gross = Shares::atPrice(*l.quantity, *l.rate);
    l.discount = Amount();
    l.net = l.gross;
    return l;
}
