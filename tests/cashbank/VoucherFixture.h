#pragma once

#include "cashbank/CashBankNote.h"
#include "cashbank/CashBankPosting.h"
#include "cashbank/CashBankVoucherForm.h"
#include "cashbank/CashBankWindows.h"
#include "cashbank/ReceiptPaymentNote.h"
#include "cashbank/PettyNote.h"
#include "common/controls/CodeLookupBox.h"
#include "core/documents/AmountInWords.h"
#include "core/documents/DocumentStore.h"
#include "support/KeyedPostings.h"
#include "common/documents/FindDocumentForm.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/documents/PettyLineGrid.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "pageengine/ReportOutput.h"
#include "support/Builders.h"
#include "support/FindWindows.h"
#include "support/PdfText.h"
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
#include <QTemporaryDir>
#include <QTest>

// A logged-in session with the voucher windows registered, customers (one
// with a salesman), suppliers, a bank account and an expense account.
class VoucherFixture : public ::testing::Test {
protected:
    static constexpr qint64 Abc = 12001010;      // ABC Traders, salesman Sam Seller
    static constexpr qint64 Other = 12001011;    // Other Mart, no salesman
    static constexpr qint64 CityBank = 11001001;
    static constexpr qint64 Rent = 60001010;
    static constexpr qint64 Xyz = 21001010;      // XYZ Supplies
    static constexpr qint64 Acme = 21001011;     // Acme Parts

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
        build::supplier(db(), {Xyz, QStringLiteral("XYZ Supplies"), Amount(), {}, {}, {}, {}, salesman});
        build::supplier(db(), {Acme, QStringLiteral("Acme Parts"), Amount(), {}, {}, {}, {}, 0});
        s.ctx.reloadAccList();
    }

    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QVariant scalar(const QString& sql) const { return Sql(db(), sql).scalar(); }

    qint64 count(const QString& sql) const { return scalar(sql).toLongLong(); }

    static CashBankKind kindOf(const QString& window)
    {
        for (const CashBankKind& k : CashBankKind::all())
            if (k.name == window) return k;
        ADD_FAILURE() << "no voucher window " << window.toStdString();
        return {};
    }

    CashBankVoucherForm* open(const QString& name = WindowNames::BankReceipts)
    {
        auto* w = qobject_cast<CashBankVoucherForm*>(s.host->open(name, OpenMode::Child, kindOf(name).menuRight));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // Opens a stored voucher as a ledger's drill-down does.
    CashBankVoucherForm* reopen(qint64 tran, const QString& window)
    {
        auto* w = qobject_cast<CashBankVoucherForm*>(
            OpenDocumentWindow(s.ctx, window, kindOf(window).document.viewRight, tran));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // The words label of an amount.
    QString words(const char* amount) const
    {
        return s.ctx.CurrencyName + u' ' + AmountInWords(*Amount::parse(QString::fromLatin1(amount)))
             + QStringLiteral(" only.");
    }

    // The find window of a voucher window, opened by its Find button.
    FindDocumentForm* openFind(const QString& window)
    {
        return finds::byFindButton(*s.host, open(window), kindOf(window).document.findWindow);
    }
    static QStringList listed(FindDocumentForm* f) { return finds::listed(f); }
    static void search(FindDocumentForm* f, const QString& entry, const QString& value) { finds::search(f, entry, value); }

    // A search of a find window: the entry and the value typed, and the
    // serials it lists, or (with a message) the refusal.
    struct Criterion {
        const char* entry;
        const char* value;
        QStringList found; // empty with a message: refused
        const char* message;
    };
    // Runs each search after a refresh: a refused one shows its message and
    // leaves every serial (all) listed; the others list what they find.
    void expectCriteria(FindDocumentForm* f, std::initializer_list<Criterion> cases, const QStringList& all)
    {
        for (const Criterion& c : cases) {
            SCOPED_TRACE(std::string(c.entry) + " = " + c.value);
            ui::click(f, QStringLiteral("RefBttn"));
            search(f, QString::fromLatin1(c.entry), QString::fromLatin1(c.value));
            if (c.message) {
                s.messages.expectInformation(QString::fromLatin1(c.message), QStringLiteral("Cannot Find"));
                EXPECT_EQ(listed(f), all);
            } else {
                s.messages.expectNone();
                EXPECT_EQ(listed(f), c.found);
            }
        }
    }

    // A user refused the view right of a voucher window still finds its
    // serial 1 in the find window, but opening the row only shows the
    // refusal: the find window stays and the voucher window loads nothing.
    void expectSearchedButNotOpened(const QString& window, int viewRight)
    {
        s.refuse(viewRight);
        FindDocumentForm* f = openFind(window);
        ASSERT_NE(f, nullptr);
        search(f, QStringLiteral("Serial No."), QStringLiteral("1"));
        EXPECT_EQ(listed(f), QStringList{"1"});
        ui::doubleClickCell(f->TranGrid, 0, 0);
        s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(viewRight),
                                     QStringLiteral("Not Allowed"));
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(qobject_cast<CashBankVoucherForm*>(s.host->find(window))->RecordMode, -1);
    }

    // The note of a stored voucher composed as the print composes it.
    ReportDocument note(qint64 tran, int docType)
    {
        ReportData data = CashBankNote::noteData(db(), tran, docType, s.ctx.CurrencyName);
        EXPECT_EQ(data.size(), 1);
        if (data.isEmpty()) return {};
        const std::optional<CashBankKind> kind = CashBankKind::forType(docType);
        if (kind && data.first().value(QStringLiteral("Nature")).toString() == kind->pettyNature) {
            ReportLayout l = PettyNote::layout();
            PettyNote::initialize(l, s.ctx, docType);
            return ReportHandOver::compose(l, s.ctx, data, ReportHandOver::ByLine::UserName);
        }
        ReportLayout l = ReceiptPaymentNote::layout();
        ReceiptPaymentNote::initialize(l, s.ctx, docType, data.first());
        return ReportHandOver::compose(l, s.ctx, {data.first().withoutChildren()}, ReportHandOver::ByLine::UserName);
    }
    // The text of a document printed to a PDF file.
    QString pdf(const ReportDocument& doc)
    {
        const QString path = m_dir.filePath(QStringLiteral("note.pdf"));
        EXPECT_TRUE(ReportOutput::writePdf(doc, path).isEmpty());
        return pdfText(path);
    }
    // The texts an item of a layout printed on a page.
    static QStringList texts(const ReportPage& page, const char* item)
    {
        QStringList l;
        for (const PageText* t : page.named(QString::fromLatin1(item))) l << t->text;
        return l;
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

    // A purchase bill of a supplier (type 22, or 21, or an opening row 11)
    // with its own open-item row.
    qint64 purchaseBill(qint64 docNo, const QString& vendorInvNo, Amount amount, int dayOfYear, qint64 party = Xyz,
                        bool cancelled = false, int fyid = 1, int type = TranPurchaseBill)
    {
        build::Document d;
        d.type = type;
        d.docNo = docNo;
        d.date = day(dayOfYear);
        d.fyid = fyid;
        d.cancelled = cancelled;
        d.partyCode = party;
        d.partyCode2 = AccPurchases;
        d.total = amount;
        d.postings = {{AccPurchases, amount, std::nullopt}, {party, std::nullopt, amount}};
        const qint64 tran = build::document(db(), d);
        build::openItemRow(db(), {tran, docNo, vendorInvNo, d.date, party, type, amount, {}, {}, {}, {}, {}, fyid}, true);
        return tran;
    }

    // A payment settling a bill: its total, of which tax, advance and
    // discount, the rest as money.
    qint64 payBill(qint64 billDocNo, const QString& vendorInvNo, int billDay, Amount total, bool cancelled = false,
                   Amount whTax = {}, Amount advAdj = {}, Amount discount = {}, qint64 party = Xyz)
    {
        build::Document d;
        d.type = TranBankPayment;
        d.cancelled = cancelled;
        d.partyCode = party;
        d.partyCode2 = CityBank;
        const qint64 tran = build::document(db(), d);
        build::openItemRow(db(), {tran, billDocNo, vendorInvNo, day(billDay), party, TranBankPayment, {},
                                  total - whTax - advAdj - discount, whTax, advAdj, discount, total},
                           true);
        return tran;
    }

    // A receipt of ABC Traders into City Bank as its window would save it,
    // written through the receipt's posting and the store; its TranNo.
    // Allocated rows settle their invoices in full as money; the totals
    // follow the rows and the advance.
    qint64 storeReceipt(const CashBankKind& kind, qint64 docNo, const QList<std::pair<qint64, Amount>>& invoices,
                        Amount advance = {}, std::function<void(CashBankVoucher&)> change = {})
    {
        QList<AllocationRow> rows;
        for (const auto& [invoice, amount] : invoices) {
            AllocationRow r;
            r.invoice = QString::number(invoice);
            r.partyCode = Abc;
            r.payment = r.totPayment = amount;
            rows.append(r);
        }
        return storeVoucher(kind, docNo, Abc, QStringLiteral("ABC Traders"), rows, advance, std::move(change));
    }

    // A payment of XYZ Supplies out of City Bank, as storeReceipt: bills
    // (supplier's number, own number, amount) settled in full as money.
    struct PaidBill {
        QString vendorInvNo;
        qint64 docNo;
        Amount amount;
    };
    qint64 storePayment(const CashBankKind& kind, qint64 docNo, const QList<PaidBill>& bills, Amount advance = {},
                        std::function<void(CashBankVoucher&)> change = {})
    {
        QList<AllocationRow> rows;
        for (const PaidBill& b : bills) {
            AllocationRow r;
            r.invoice = b.vendorInvNo;
            r.billDocNo = b.docNo;
            r.partyCode = Xyz;
            r.payment = r.totPayment = b.amount;
            rows.append(r);
        }
        return storeVoucher(kind, docNo, Xyz, QStringLiteral("XYZ Supplies"), rows, advance, std::move(change));
    }

    // A party's voucher with City Bank (a cash voucher: Cash in Hand) dated
    // day 40: the rows (of day 3) and the advance give its totals; change
    // adjusts it before it is posted and saved. Its TranNo.
    qint64 storeVoucher(const CashBankKind& kind, qint64 docNo, qint64 party, const QString& partyName,
                        QList<AllocationRow> rows, Amount advance, const std::function<void(CashBankVoucher&)>& change)
    {
        CashBankVoucher v;
        v.docNo = QString::number(docNo);
        v.date = day(40);
        v.partyCode = QString::number(party);
        v.partyName = partyName;
        v.cashBankCode = QString::number(kind.isBank() ? CityBank : qint64(AccCashInHand));
        v.cashBankName = kind.isBank() ? QStringLiteral("City Bank") : QStringLiteral("Cash in Hand");
        Amount total = advance;
        for (AllocationRow& r : rows) {
            r.date = day(3);
            total += *r.totPayment;
        }
        v.allocations = rows;
        v.totals.advance = advance;
        v.totals.payment = v.totals.toParty = total;
        if (change) change(v);
        PostingContext pc;
        pc.fyid = 1;
        pc.user = 1;
        pc.now = QDateTime::currentDateTime();
        return DocumentStore(db(), kind.document, 1).save(0, build::withChosenItems(db(), CashBankPosting::post(kind, v, pc))).tranNo;
    }

    qint64 salesman = 0;
    TestSession s;
    QTemporaryDir m_dir;
};

// A fixture whose tests run as the operator (user 3), not the administrator.
template <class Fixture>
class AsOperator : public Fixture {
protected:
    AsOperator()
        : Fixture(3)
    {
    }
};
