#pragma once

#include "common/controls/CodeLookupBox.h"
#include "common/documents/ItemLineGrid.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "purchases/PurchaseBillsSimple.h"
#include "purchases/PurchaseReturns.h"
#include "purchases/PurchasesWindows.h"
#include "support/Builders.h"
#include "support/StoredRows.h"
#include "support/TestSession.h"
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

// A logged-in session with the purchase windows registered, a vendor with
// its details, two items, and helpers that store purchase documents the way
// the windows do.
class PurchaseFixture : public ::testing::Test {
protected:
    static constexpr qint64 Alpha = 21001005; // a vendor with details

    explicit PurchaseFixture(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerPurchasesWindows(*s.host);
        build::supplier(db(), {Alpha, QStringLiteral("Alpha Traders"), Amount(), QStringLiteral("7 Mill Lane"),
                               QStringLiteral("555-0200"), QStringLiteral("30 days"), QStringLiteral("VAT-204"), 0});
        build::item(db(), QStringLiteral("ROD"), QStringLiteral("Steel Rod"));
        build::item(db(), QStringLiteral("PIPE"), QStringLiteral("Steel Pipe"));
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }

    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QVariant scalar(const QString& sql) const { return Sql(db(), sql).scalar(); }
    qint64 rows(const QString& table, qint64 tranNo) const
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = %2").arg(table).arg(tranNo)).toLongLong();
    }
    // A day inside year 1.
    QDate inYear(int day = 10) const { return build::yearStart(db()).addDays(day); }

    // A stored purchase document of the type (bill 22, return 25) from the
    // vendor: `lines` lines of ROD, balanced entries and its AgingCr row.
    qint64 purchase(int type, qint64 docNo, int lines = 1, int fyid = 1)
    {
        build::Document d;
        d.type = type;
        d.docNo = docNo;
        d.fyid = fyid;
        d.date = inYear();
        d.partyCode = type == TranPurchaseBill ? AccPurchases : AccPurchaseReturns;
        d.partyCode2 = Alpha;
        d.total = Amount::fromUnits(100);
        d.text1 = QStringLiteral("Alpha Traders");
        for (int i = 0; i < lines; ++i) {
            if (type == TranPurchaseBill) d.stock.append({QStringLiteral("ROD"), Amount::fromUnits(i + 1), std::nullopt, Amount::fromUnits(10)});
            else d.stock.append({QStringLiteral("ROD"), std::nullopt, Amount::fromUnits(i + 1), Amount::fromUnits(10)});
        }
        if (type == TranPurchaseBill)
            d.postings = {{AccPurchases, Amount::fromUnits(100), std::nullopt}, {Alpha, std::nullopt, Amount::fromUnits(100)}};
        else
            d.postings = {{Alpha, Amount::fromUnits(100), std::nullopt}, {AccPurchaseReturns, std::nullopt, Amount::fromUnits(100)}};
        const qint64 tran = build::document(db(), d);
        Sql a(db(), QStringLiteral("INSERT INTO AgingCr (TranNo, DocNo, PartyCode, TranType, TrAmount, FYID) "
                                   "VALUES (:t, :d, :p, :type, 1000000, :fy)"));
        a.bind(QStringLiteral(":t"), tran).bind(QStringLiteral(":d"), docNo).bind(QStringLiteral(":p"), Alpha)
            .bind(QStringLiteral(":type"), type).bind(QStringLiteral(":fy"), fyid).exec();
        return tran;
    }
    // The bill a debit note that fillHeader types returns, stored once:
    // Alpha Traders' sales-tax purchase 17 (vendor invoice INV-204) of 40 ROD
    // at 25, open for 1,050.00, so that the note's settlement has a bill to
    // settle; or, given, another vendor's purchase of another number.
    void billToReturn(qint64 docNo = 17, qint64 vendor = Alpha, const QString& vendorName = QStringLiteral("Alpha Traders"))
    {
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 21 AND DocNo = %1").arg(docNo)).toLongLong() > 0)
            return;
        build::Document d;
        d.type = TranSalesTaxPurchase;
        d.docNo = docNo;
        d.date = inYear(2);
        d.partyCode = AccPurchases;
        d.partyCode2 = vendor;
        d.d1 = QStringLiteral("INV-204");
        d.total = Amount::fromUnits(1050);
        d.text1 = vendorName;
        d.stock = {{QStringLiteral("ROD"), Amount::fromUnits(40), std::nullopt, Amount::fromUnits(1000)}};
        d.postings = {{AccPurchases, Amount::fromUnits(1050), std::nullopt}, {vendor, std::nullopt, Amount::fromUnits(1050)}};
        const qint64 tran = build::document(db(), d);
        build::openItemRow(db(), {tran, docNo, QStringLiteral("INV-204"), d.date, vendor, TranSalesTaxPurchase, Amount::fromUnits(1050)},
                           true);
    }
    // A stored document's header and its lines in serial order.
    RowValues header(qint64 tranNo) const { return stored::row(db(), QStringLiteral("Transactions"), tranNo); }
    QList<RowValues> lines(qint64 tranNo) const { return stored::rows(db(), QStringLiteral("StockFlow"), tranNo); }
    // The key of the type's document stored last (0: none).
    qint64 lastOf(int type) const
    {
        return scalar(QStringLiteral("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = %1").arg(type)).toLongLong();
    }
    // Sets columns of a stored document's header.
    void update(qint64 tranNo, const QString& assignments)
    {
        Sql(db(), QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = %2").arg(assignments).arg(tranNo)).exec();
    }

    PurchaseDocumentForm* open(const PurchaseKind& kind)
    {
        auto* w = qobject_cast<PurchaseDocumentForm*>(s.host->open(kind.windowName, OpenMode::Child, kind.menuRight));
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
    QString text(QWidget* w, const char* name) { return get<QLineEdit>(w, name)->text(); }

    // Types into a cell of the item grid as a user does.
    template <class W>
    static void cell(W* w, int row, int column, const QString& typed, bool enter = true)
    {
        ui::typeInGrid(w->Grid, row, column, typed, enter);
    }
    // An item line: its code, its quantity and its rate.
    static void addLine(PurchaseDocumentForm* w, int row, const QString& item, const QString& quantity,
                        const QString& rate)
    {
        cell(w, row, ItemLineModel::ColItemCode, item);
        cell(w, row, ItemLineModel::ColQuantity, quantity);
        cell(w, row, ItemLineModel::ColRate, rate);
    }
    // A header every check accepts: the vendor, its invoice number and, on
    // a return, the returned bill's number.
    static void fillHeader(PurchaseDocumentForm* w)
    {
        chooseVendor(w, QString::number(Alpha));
        ui::type(w, QStringLiteral("D1"), QStringLiteral("INV-204"));
        if (!w->purchaseKind().isBill()) ui::type(w, QStringLiteral("D2"), QStringLiteral("17"));
    }

    // Types a vendor code and leaves the box, as a user does.
    template <class W>
    static void chooseVendor(W* w, const QString& code)
    {
        ui::type(w, QStringLiteral("PartyCodeTxt"), code);
        if (code.isEmpty()) ui::key(w->PartyCodeTxt, Qt::Key_Backspace); // the selected code goes
        ui::leave(w->PartyCodeTxt);
    }

    TestSession s;
};

// The same tests over the bill window and the return window.
class PurchaseKindFixture : public PurchaseFixture, public ::testing::WithParamInterface<PurchaseKind::Which> {
protected:
    explicit PurchaseKindFixture(int user = 1)
        : PurchaseFixture(user)
    {
    }

    const PurchaseKind& kind() const
    {
        return GetParam() == PurchaseKind::Which::Bill ? PurchaseKind::bill() : PurchaseKind::purchaseReturn();
    }
    int type() const { return kind().tranType; }
};

inline std::string purchaseKindName(const ::testing::TestParamInfo<PurchaseKind::Which>& info)
{
    return info.param == PurchaseKind::Which::Bill ? "Bill" : "Return";
}
