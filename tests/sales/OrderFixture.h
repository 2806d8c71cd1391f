/*
 * Gives tests of order-like windows a database with known customers and items, and helpers that
 * type, click and read back. SetUp writes the rows and then has the session reload its lists. A
 * test opens a window with open, fills it through chooseCustomer and addLine, and compares what
 * was stored through header, lines and last. The helpers that query or expect messages work
 * through the one session s.
 */
#pragma once

#include "common/documents/ItemLineGrid.h"
#include "common/documents/OrderDocumentForm.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "sales/SalesWindows.h"
#include "support/Builders.h"
#include "support/StoredRows.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// A logged-in session with the sales windows registered, a customer with
// his details, a second customer and two items (6.50 and 6.00), and the
// steps a user takes in an order-like document window.
class OrderFixture : public ::testing::Test {
protected:
    static constexpr qint64 Harbour = 12001005;
    static constexpr qint64 Quayside = 12001006;

    explicit OrderFixture(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerSalesWindows(*s.host);
        build::customer(db(), {Harbour, QStringLiteral("Harbour Stores"), Amount(), QStringLiteral("12 Quay Road"),
                               QStringLiteral("555-0101"), QStringLiteral("30 days"), QStringLiteral("TRN-77"), 1});
        Sql(db(), QStringLiteral("UPDATE AccLevel3 SET Contact = 'Ann Lee' WHERE AccCode = %1").arg(Harbour)).exec();
        build::customer(db(), {Quayside, QStringLiteral("Quayside Ltd")});
        build::item(db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
        build::sellingPrice(db(), QStringLiteral("PEN01"), Amount::fromCents(650));
        build::item(db(), QStringLiteral("INK02"), QStringLiteral("Black Ink"));
        build::sellingPrice(db(), QStringLiteral("INK02"), Amount::fromCents(600));
        // The rows above went straight into the database, so the session's lists are read again
        // before a test opens a window.
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }

    // GoogleTest runs this before the fixture's members are destroyed, so the windows close while
    // the session still exists.
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QVariant scalar(const QString& sql) const { return Sql(db(), sql).scalar(); }
    qint64 count(const QString& sql) const { return scalar(sql).toLongLong(); }

    template <class W>
    W* open(const QString& name, int right)
    {
        // The cast gives null both when no window opened and when it is of another class. The
        // failure is recorded without ending the test, so a caller can still receive null.
        auto* w = qobject_cast<W*>(s.host->open(name, OpenMode::Child, right));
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

    static void cell(PartyDocumentForm* w, int row, int column, const QString& typed, bool enter = true)
    {
        ui::typeInGrid(w->Grid, row, column, typed, enter);
    }
    // An item line: its code, then its quantity.
    static void addLine(PartyDocumentForm* w, int row, const QString& item, const QString& quantity)
    {
        cell(w, row, ItemLineModel::ColItemCode, item);
        cell(w, row, ItemLineModel::ColQuantity, quantity);
    }
    static void chooseCustomer(PartyDocumentForm* w, qint64 code)
    {
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(code));
        ui::leave(w->PartyCodeTxt);
    }

    // Saves after each mend in turn and expects the refusals in that order,
    // each titled "Cannot Save", with the documents of the type unchanged.
    struct Mend {
        std::function<void()> mend;
        const char* refusal;
    };
    // The mends add up: each works on the window as the steps before left it, so a new refusal
    // shows that the earlier cause is gone and which check comes next.
    void expectRefusalsInOrder(DocumentEntryForm* w, const QList<Mend>& steps)
    {
        const QString documents =
            QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = %1").arg(w->kind().tranType);
        // Counted once before the steps, so a document stored by a refused save shows up in that
        // step's comparison.
        const qint64 before = count(documents);
        for (const Mend& step : steps) {
            step.mend();
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectOnly(ScriptedMessages::Kind::Information, QStringLiteral("Cannot Save"),
                                  QString::fromLatin1(step.refusal));
            EXPECT_EQ(count(documents), before) << step.refusal;
            EXPECT_TRUE(w->SaveBttn->isEnabled()) << step.refusal;
        }
    }

    // The stored header and lines of a document.
    RowValues header(qint64 tranNo) const { return stored::row(db(), QStringLiteral("Transactions"), tranNo); }
    QList<RowValues> lines(qint64 tranNo) const { return stored::rows(db(), QStringLiteral("StockFlow"), tranNo); }
    // The TranNo of the last document of a type.
    qint64 last(int type) const
    {
        // With no document of the type MAX gives NULL, which COALESCE turns into 0.
        return count(QStringLiteral("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = %1").arg(type));
    }

    // Declared before s, so it is constructed first and destroyed last: the sandbox is in place
    // for the whole life of the session.
    UserSettingsSandbox settings;
    TestSession s;
};
