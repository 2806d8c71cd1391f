#pragma once

#include "cashbank/CashBankPosting.h"
#include "cashbank/CashBankVoucherForm.h"
#include "cashbank/CashBankWindows.h"
#include "common/controls/CodeLookupBox.h"
#include "common/documents/DocumentStore.h"
#include "common/documents/PettyLineGrid.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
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
#include <QRadioButton>
#include <QTest>

// A logged-in session with the voucher windows registered, a customer with
// a salesman, a bank account and an expense account.
class VoucherFixture : public ::testing::Test {
protected:
    static constexpr qint64 Abc = 12001010;      // ABC Traders, salesman Sam Seller
    static constexpr qint64 Other = 12001011;    // Other Mart, no salesman
    static constexpr qint64 CityBank = 11001001;
    static constexpr qint64 Rent = 60001010;

    explicit VoucherFixture(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerCashBankWindows(*s.host);
        salesman = build::employee(db(), QStringLiteral("Sam Seller"));
        build::customer(db(), {Abc, QStringLiteral("ABC Traders"), Amount(), {}, {}, {}, {}, salesman});
        build::customer(db(), {Other, QStringLiteral("Other Mart"), Amount(), {}, {}, {}, {}, 0});
        build::account(db(), CityBank, QStringLiteral("City Bank"));
        build::account(db(), Rent, QStringLiteral("Office Rent"));
        s.ctx.reloadAccList();
    }

    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QVariant scalar(const QString& sql) const { return Sql(db(), sql).scalar(); }

    CashBankVoucherForm* open(const QString& name = WindowNames::BankReceipts)
    {
        const int right = name == WindowNames::BankReceipts ? RightBankReceipts : RightCashReceipts;
        auto* w = qobject_cast<CashBankVoucherForm*>(s.host->open(name, OpenMode::Child, right));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // Types a code into an account box and leaves it, as a user does.
    static void chooseAccount(QLineEdit* box, qint64 code)
    {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::number(code));
        ui::leave(box);
    }

    // A day of the company's first year.
    QDate day(int n) const { return build::yearStart(db()).addDays(n); }

    // A sale invoice of a customer with its own open-item row.
    qint64 saleInvoice(qint64 docNo, Amount amount, int dayOfYear, qint64 party = Abc, bool cancelled = false, int fyid = 1)
    {
        build::Document d;
        d.type = TranSaleInvoice;
        d.docNo = docNo;
        d.date = day(dayOfYear);
        d.fyid = fyid;
        d.cancelled = cancelled;
        d.partyCode = AccSales;
        d.partyCode2 = party;
        d.total = amount;
        d.postings = {{party, amount, std::nullopt}, {AccSales, std::nullopt, amount}};
        const qint64 tran = build::document(db(), d);
        build::openItemRow(db(), {tran, docNo, {}, d.date, party, TranSaleInvoice, amount, {}, {}, {}, {}, {}, fyid});
        return tran;
    }

    // A receipt settling an invoice: its total, of which tax, advance and
    // discount, the rest as money.
    qint64 settle(qint64 invoiceDocNo, int invoiceDay, Amount total, bool cancelled = false, Amount whTax = {},
                  Amount advAdj = {}, Amount discount = {}, qint64 party = Abc)
    {
        build::Document d;
        d.type = TranBankReceipt;
        d.cancelled = cancelled;
        d.partyCode = party;
        d.partyCode2 = CityBank;
        const qint64 tran = build::document(db(), d);
        build::openItemRow(db(), {tran, invoiceDocNo, {}, day(invoiceDay), party, TranBankReceipt, {},
                                  total - whTax - advAdj - discount, whTax, advAdj, discount, total});
        return tran;
    }

    // A receipt of ABC Traders into City Bank as its window would save it,
    // written through the receipt's posting and the store; its TranNo.
    // Allocated rows settle their invoices in full as money; the totals
    // follow the rows and the advance.
    qint64 storeReceipt(const CashBankKind& kind, qint64 docNo, const QList<std::pair<qint64, Amount>>& invoices,
                        Amount advance = {}, std::function<void(CashBankVoucher&)> change = {})
    {
        CashBankVoucher v;
        v.docNo = QString::number(docNo);
        v.date = day(40);
        v.partyCode = QString::number(Abc);
        v.partyName = QStringLiteral("ABC Traders");
        v.cashBankCode = QString::number(CityBank);
        v.cashBankName = QStringLiteral("City Bank");
        Amount total = advance;
        for (const auto& [invoice, amount] : invoices) {
            AllocationRow r;
            r.invoice = QString::number(invoice);
            r.date = day(3);
            r.partyCode = Abc;
            r.payment = r.totPayment = amount;
            v.allocations.append(r);
            total += amount;
        }
        const auto box = [](Amount a) { return a.format(u"0.00; (0.00)"); };
        v.advance = box(advance);
        v.payment = v.totalToParty = box(total);
        v.whTax = v.advAdj = v.discount = box(Amount());
        if (change) change(v);
        PostingContext pc;
        pc.fyid = 1;
        pc.user = 1;
        pc.now = QDateTime::currentDateTime();
        return DocumentStore(db(), kind.document, 1).save(0, CashBankPosting::post(kind, v, pc)).tranNo;
    }

    qint64 salesman = 0;
    TestSession s;
};
