#pragma once

#include "InvoiceFixture.h"
#include "sales/SaleInvoicesPOS.h"

#include <QGroupBox>
#include <QPrinter>

// The sale invoice fixture (a customer with a salesman, two items with 100
// of each in stock) with the till window and point-of-sale sales stored as
// the till stores them.
class POSFixture : public InvoiceFixture {
protected:
    explicit POSFixture(int user = 1)
        : InvoiceFixture(user)
    {
    }

    SaleInvoicesPOS* openTill()
    {
        auto* w = qobject_cast<SaleInvoicesPOS*>(s.host->open(SaleInvoicesPOS::Name, OpenMode::Child, RightPOSInvoices));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
            // No receipt printer here: a receipt is counted, not printed.
            w->choosePrinter = [this](QPrinter&, int) { return ++receipts, false; };
        }
        return w;
    }
    int receipts = 0;

    // A stored point-of-sale sale of one pen for 105.00, paid in cash.
    qint64 tillSale(qint64 docNo, bool cancelled = false)
    {
        build::Document d;
        d.type = 32;
        d.docNo = docNo;
        d.cancelled = cancelled;
        d.partyCode = 40001001;
        d.partyCode2 = 12001001;
        d.total = Amount::fromUnits(105);
        d.stock = {{QStringLiteral("PEN01"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(105)}};
        d.postings = {{10001001, Amount::fromUnits(105), std::nullopt}, {40001001, std::nullopt, Amount::fromUnits(105)}};
        d.text1 = QStringLiteral("Walk-in Customer");
        const qint64 tran = build::document(db(), d);
        Sql(db(), QStringLiteral("UPDATE Transactions SET Text12 = '0', Text4 = '10001001' WHERE TranNo = %1").arg(tran)).exec();
        return tran;
    }

    // Types keys into the focused control and presses Enter, as a barcode
    // scanner does.
    static void scan(const QString& code)
    {
        for (const QChar c : code) {
            QTest::keyPress(QApplication::focusWidget(), c.toLatin1());
            QTest::keyRelease(QApplication::focusWidget(), c.toLatin1());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    static QModelIndex current(SaleInvoicesPOS* w) { return w->Grid->currentIndex(); }

    // The whole net total handed over into the open tender panel (a sale
    // saves only when its tender covers it).
    static void tenderInFull(SaleInvoicesPOS* w)
    {
        w->Received->selectAll();
        ui::keys(w->Received, w->NetTotal->text());
    }
};
