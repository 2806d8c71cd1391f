#pragma once

// A company with one customer and one vendor, the reports' windows
// registered (document windows as stubs), and documents written with their
// amounts and stock lines, for the tests of the trade report windows.

#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "pageengine/ReportViewer.h"
#include "reports/ReportsWindows.h"
#include "support/Builders.h"
#include "support/DocumentWindowStub.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QFile>

class TradeReports : public ::testing::Test {
protected:
    static constexpr qint64 Customer = 12001002;
    static constexpr qint64 Vendor = 21001002;

    explicit TradeReports(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerReportsWindows(*s.host);
        for (const QString& name : {WindowNames::SaleInvoicesSimple, WindowNames::SaleReturns, WindowNames::PurchaseBillsSimple,
                                    WindowNames::PurchaseReturns})
            s.host->registerWindow(name, [name](LoginContext& ctx, QWidget* parent) { return new DocumentWindowStub(ctx, name, parent); });
        build::customer(s.db(), Customer, QStringLiteral("Harbour Stores"));
        build::account(s.db(), Vendor, QStringLiteral("Mill Supplies"));
        s.ctx.reloadAccList();
        start = s.ctx.FYStart;
        ExcelExport::setOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }

    void TearDown() override
    {
        s.closeAllWindows();
        for (const QString& p : std::as_const(opened)) QFile::remove(p);
        ExcelExport::setOpener([](const QString&) { return true; });
    }

    struct Doc {
        int type = TranSaleInvoice;
        QDate date;
        qint64 party = Customer;
        QString name; // Text1; the party's own name when empty
        Amount total, vat, discount;
        QString d1;
        bool cancelled = false;
        int fyid = 1;
        QList<build::StockLine> lines;
    };

    qint64 document(const Doc& x)
    {
        build::Document d;
        d.type = x.type;
        d.date = x.date.isValid() ? x.date : start.addDays(10);
        d.partyCode2 = x.party;
        d.total = x.total;
        d.cancelled = x.cancelled;
        d.fyid = x.fyid;
        d.stock = x.lines;
        d.text1 = !x.name.isEmpty() ? x.name
                  : x.party == Customer ? QStringLiteral("Harbour Stores")
                  : x.party == Vendor   ? QStringLiteral("Mill Supplies")
                                        : QStringLiteral("Quay Traders");
        const qint64 t = build::document(s.db(), d);
        Sql q(s.db(), QStringLiteral("UPDATE Transactions SET Carriage = :c, Discount = :d, D1 = :d1 WHERE TranNo = :t"));
        q.bind(QStringLiteral(":c"), x.vat).bind(QStringLiteral(":d"), x.discount).bind(QStringLiteral(":d1"), x.d1).bind(QStringLiteral(":t"), t).exec();
        return t;
    }

    // A stock line: quantity moved (out on a sale, in on a bill, back on a
    // return), rate, gross amount and discount (the value is their difference).
    static build::StockLine line(const QString& item, bool outward, double qty, Amount rate, Amount gross, Amount discount = Amount())
    {
        build::StockLine l;
        l.item = item;
        const Amount q = Amount::fromRaw(qint64(qty * 10000));
        if (outward) l.out = q;
        else l.in = q;
        l.rate = rate;
        l.value = gross - discount;
        l.discount = discount;
        l.unit = QStringLiteral("Pcs");
        return l;
    }

    template <typename W>
    W* open(const QString& name, int right)
    {
        auto* w = qobject_cast<W*>(s.host->open(name, OpenMode::Child, right));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    template <typename W>
    static QString box(W* w, const char* name)
    {
        return w->DetailTotals->box(QString::fromLatin1(name))->text();
    }

    ReportViewer* viewer() const { return qobject_cast<ReportViewer*>(s.host->find(ReportHandOver::ViewerWindow)); }

    // The texts of every printed item of that name, page by page.
    QStringList printed(const QString& item) const
    {
        QStringList out;
        if (!viewer()) return out;
        for (const ReportPage& page : viewer()->document().pages)
            for (const auto* i : page.named(item)) out << i->text;
        return out;
    }

    TestSession s;
    QDate start;
    QStringList opened;
};
