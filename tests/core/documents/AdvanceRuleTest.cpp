#include "core/documents/DocumentStore.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr qint64 Beta = 12001002;     // a customer
constexpr qint64 BetaSupply = 21001003; // a supplier
constexpr qint64 CityBank = 11001001;

Amount A(const char* text) { return *Amount::parse(QString::fromLatin1(text)); }

// One side's books: the party, its invoice (bill) No. 8 of 134.99 in each
// year asked for, and its receipts (payments) saved through the document
// store as the voucher windows save them: the advance in the header, the
// advance adjusted on the settlement row of invoice 8, the ledger lines
// balanced. A second connection on the same file stands for another login.
class Books {
public:
    explicit Books(bool payable)
        : m_payable(payable)
    {
        build::customer(db(), {party(), QStringLiteral("Beta")});
        build::account(db(), CityBank, QStringLiteral("City Bank"));
        Sql year(db(), QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd) VALUES (2, :start, :end)"));
        year.bind(QStringLiteral(":start"), build::yearStart(db()).addYears(1))
            .bind(QStringLiteral(":end"), build::yearStart(db()).addYears(2).addDays(-1))
            .exec();
        m_other = m_company.openSecondConnection();
        invoice(1);
    }

    QSqlDatabase db() const { return m_company.db(); }
    QSqlDatabase other() const { return m_other; }
    bool payable() const { return m_payable; }
    qint64 party() const { return m_payable ? BetaSupply : Beta; }
    int cashType() const { return m_payable ? TranCashPayment : TranCashReceipt; }
    int bankType() const { return m_payable ? TranBankPayment : TranBankReceipt; }

    // Invoice (bill) No. 8 of a year, with its open item.
    void invoice(int fyid)
    {
        build::Document d;
        d.type = m_payable ? TranPurchaseBill : TranSaleInvoice;
        d.docNo = 8;
        d.date = day(fyid, 3);
        d.fyid = fyid;
        d.partyCode = m_payable ? party() : qint64(AccSales);
        d.partyCode2 = m_payable ? qint64(AccPurchases) : party();
        d.total = A("134.99");
        const qint64 tran = build::document(db(), d);
        build::openItemRow(db(), {tran, 8, vendorInvNo(), d.date, party(), d.type, d.total, {}, {}, {}, {}, {}, fyid}, m_payable);
        m_invoices[fyid] = tran;
    }

    struct Voucher {
        int type = 0;
        qint64 docNo = 0;
        const char* advance = "0";
        const char* adjusted = "0"; // against invoice 8 of its year
        bool cancelled = false;
        int fyid = 1;
    };

    // Saves a voucher new (tranNo 0) or over a stored one, on a connection.
    qint64 save(const Voucher& v, qint64 tranNo = 0, std::optional<QSqlDatabase> on = std::nullopt,
                const std::optional<DocumentRead>& asRead = std::nullopt)
    {
        return store(v.type, v.fyid, on).save(tranNo, posting(v), asRead).tranNo;
    }

    DocumentStore store(int type, int fyid = 1, std::optional<QSqlDatabase> on = std::nullopt) const
    {
        DocumentKind k;
        k.tranType = type;
        k.openItems = m_payable ? OpenItemTable::Payable : OpenItemTable::Receivable;
        return DocumentStore(on.value_or(db()), k, fyid);
    }

    // What stands of the party's vouchers: number, cancelled, advance and
    // advance adjusted (the rows of what stands), in the order saved.
    QStringList vouchers() const
    {
        Sql q(db(), QStringLiteral("SELECT t.DocNo, t.Cancel, t.%1, (SELECT COALESCE(SUM(a.AdvAdj), 0) FROM %2 a WHERE a.TranNo = t.TranNo) "
                                   "FROM Transactions t WHERE t.TranType IN (%3, %4) ORDER BY t.TranNo")
                          .arg(Columns::CashBank::Advance, NamedDocuments::openItemTable(m_payable))
                          .arg(cashType())
                          .arg(bankType()));
        q.exec();
        QStringList rows;
        while (q.next()) {
            rows << QStringLiteral("%1%2 %3/%4")
                        .arg(q.value(0).toLongLong())
                        .arg(q.value(1).toInt() ? QStringLiteral(" cancelled") : QString())
                        .arg(Amount::fromVariant(q.value(2)).format(u"0.00"), Amount::fromVariant(q.value(3)).format(u"0.00"));
        }
        return rows;
    }

    // The sides' words in the refusals.
    QString name(int type, qint64 docNo) const { return tranTypeName(type) + QStringLiteral(" No. ") + QString::number(docNo); }
    QString invoices() const { return m_payable ? QStringLiteral("bills") : QStringLiteral("invoices"); }
    QString fromOrTo() const { return m_payable ? QStringLiteral("to") : QStringLiteral("from"); }

private:
    QDate day(int fyid, int n) const { return build::yearStart(db()).addYears(fyid - 1).addDays(n); }
    QString vendorInvNo() const { return m_payable ? QStringLiteral("V-8") : QString(); }

    DocumentPosting posting(const Voucher& v) const
    {
        const Amount advance = A(v.advance);
        const Amount adjusted = A(v.adjusted);
        const Amount toParty = advance + adjusted;
        const bool bank = v.type == bankType();
        const qint64 account = bank ? CityBank : qint64(AccCashInHand);
        DocumentPosting p;
        p.header.set(QStringLiteral("DocNo"), v.docNo)
            .set(QStringLiteral("TranType"), v.type)
            .set(QStringLiteral("FYID"), v.fyid)
            .set(QStringLiteral("TranDate"), day(v.fyid, 40))
            .set(QStringLiteral("Cancel"), v.cancelled)
            .set(Columns::CashBank::PartyAccount, party())
            .set(Columns::CashBank::Account, account)
            .set(Columns::CashBank::Advance, advance)
            .set(Columns::CashBank::AdvanceAdjusted, adjusted)
            .set(Columns::CashBank::Payment, advance)
            .set(QStringLiteral("TrAmount"), toParty);
        // The party takes the whole total and gives back the advance
        // adjusted; the money is the advance.
        const LedgerLine money{account, bank ? QStringLiteral("City Bank") : QStringLiteral("Cash in Hand"), QString(), m_payable ? std::nullopt : std::optional(advance),
                               m_payable ? std::optional(advance) : std::nullopt};
        const LedgerLine whole{party(), QStringLiteral("Beta"), QString(), m_payable ? std::optional(toParty) : std::nullopt,
                               m_payable ? std::nullopt : std::optional(toParty)};
        const LedgerLine back{party(), QStringLiteral("Beta"), QString(), m_payable ? std::nullopt : std::optional(adjusted),
                              m_payable ? std::optional(adjusted) : std::nullopt};
        p.ledger = {money, whole, back};
        if (!adjusted.isZero()) {
            const qint64 invoice = m_invoices.value(v.fyid);
            RowValues r;
            r.set(QStringLiteral("DocNo"), 8)
                .set(QStringLiteral("TranDate"), day(v.fyid, 3))
                .set(QStringLiteral("DocNo2"), v.docNo)
                .set(QStringLiteral("TranDate2"), day(v.fyid, 40))
                .set(QStringLiteral("PartyCode"), party())
                .set(QStringLiteral("TranType"), v.type)
                .set(QStringLiteral("TrAmount"), 0)
                .set(QStringLiteral("Payment"), 0)
                .set(QStringLiteral("AdvAdj"), adjusted)
                .set(QStringLiteral("TotPayment"), adjusted)
                .set(QStringLiteral("FYID"), v.fyid)
                .set(NamedDocuments::Named, invoice)
                .set(NamedDocuments::Item, Sql(db(), QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2")
                                                         .arg(NamedDocuments::openItemTable(m_payable))
                                                         .arg(invoice))
                                               .scalar()
                                               .toLongLong());
            if (m_payable) r.set(QStringLiteral("VendorInvNo"), vendorInvNo());
            p.settlements = {r};
        }
        return p;
    }

    bool m_payable;
    TempCompany m_company;
    QSqlDatabase m_other;
    QHash<int, qint64> m_invoices;
};

// A write that leaves a party's advances adjusted above its advances
// standing is refused saying so, and writes nothing; one that keeps them
// within stays allowed. Cash and bank vouchers of a side pool their
// advances; an advance of one year stands in the later years only.
TEST(AdvanceRule, AdjustedNeverExceedsStandingOnEitherSide)
{
    using Voucher = Books::Voucher;
    struct Case {
        const char* what;
        // The vouchers stored first, and the write tried then.
        std::function<void(Books&, QHash<int, qint64>&)> before;
        std::function<void(Books&, const QHash<int, qint64>&)> write;
        std::function<QString(const Books&)> refusal; // none: allowed
        QStringList after; // what stands once the write is refused or done
    };
    // 1: an advance of 10.00 (cash); 2: 5.00 of it adjusted (bank).
    const auto advanceAndAdjustment = [](Books& b, QHash<int, qint64>& t) {
        t[1] = b.save({b.cashType(), 1, "10"});
        t[2] = b.save({b.bankType(), 2, "0", "5"});
    };
    const QStringList both = {"1 10.00/0.00", "2 0.00/5.00"};
    // The refusal naming voucher 2 as what adjusts the advance of voucher
    // 1 (with its advance, where given), then the rest, where %1 is voucher 1.
    const auto adjustedBy2 = [](const char* advance, const char* rest) {
        return [advance, rest](const Books& b) {
            QString text = QStringLiteral("The advance of %1 %2 Beta").arg(b.name(b.cashType(), 1), b.fromOrTo());
            if (advance) text += QStringLiteral(" (%1)").arg(QString::fromLatin1(advance));
            QString then = QString::fromLatin1(rest);
            if (then.contains(u"%1")) then = then.arg(b.name(b.cashType(), 1));
            return text + QStringLiteral(" is adjusted against %1 by %2").arg(b.invoices(), b.name(b.bankType(), 2)) + then
                 + QStringLiteral(" Nothing was saved.");
        };
    };
    const char* const cancelled =
        "; %1 cannot be cancelled. Take the advance adjusted off that document, or cancel that document, first.";
    const Case cases[] = {
        {"a voucher adjusting more than stands",
         [](Books& b, QHash<int, qint64>& t) { t[1] = b.save({b.cashType(), 1, "10"}); },
         [](Books& b, const QHash<int, qint64>&) { b.save({b.bankType(), 2, "0", "15"}); },
         [](const Books& b) {
             return QStringLiteral("Beta has 10.00 of advance standing; %1 would adjust 15.00 of advance against %2, more than that. "
                                   "Nothing was saved.")
                 .arg(b.name(b.bankType(), 2), b.invoices());
         },
         {"1 10.00/0.00"}},
        {"a voucher adjusting all that stands", [](Books& b, QHash<int, qint64>& t) { t[1] = b.save({b.cashType(), 1, "10"}); },
         [](Books& b, const QHash<int, qint64>&) { b.save({b.bankType(), 2, "0", "10"}); }, {}, {"1 10.00/0.00", "2 0.00/10.00"}},
        {"a voucher adjusting its own advance beside it", {},
         [](Books& b, const QHash<int, qint64>&) { b.save({b.cashType(), 1, "10", "4"}); }, {}, {"1 10.00/4.00"}},
        {"the advance cancelled by its Cancel tick", advanceAndAdjustment,
         [](Books& b, const QHash<int, qint64>& t) { b.save({b.cashType(), 1, "10", "0", true}, t[1]); },
         adjustedBy2("10.00", cancelled), both},
        {"the advance cancelled", advanceAndAdjustment,
         [](Books& b, const QHash<int, qint64>& t) { b.store(b.cashType()).cancel(t[1]); },
         adjustedBy2("10.00", cancelled), both},
        {"the advance deleted", advanceAndAdjustment,
         [](Books& b, const QHash<int, qint64>& t) { b.store(b.cashType()).remove(t[1]); },
         adjustedBy2("10.00", "; %1 cannot be deleted. Take the advance adjusted off that document, or cancel that document, first."), both},
        {"the advance lowered below what is adjusted", advanceAndAdjustment,
         [](Books& b, const QHash<int, qint64>& t) { b.save({b.cashType(), 1, "3"}, t[1]); }, adjustedBy2(nullptr, " and cannot be less than 5.00."),
         both},
        {"the advance lowered to what is adjusted", advanceAndAdjustment,
         [](Books& b, const QHash<int, qint64>& t) { b.save({b.cashType(), 1, "5"}, t[1]); }, {}, {"1 5.00/0.00", "2 0.00/5.00"}},
        {"a voucher giving back more advance than stands", [](Books& b, QHash<int, qint64>& t) { t[1] = b.save({b.cashType(), 1, "10"}); },
         [](Books& b, const QHash<int, qint64>&) { b.save({b.bankType(), 2, "-15"}); },
         [](const Books& b) {
             return QStringLiteral("The advance of %1 %2 Beta cannot be less than -10.00, or the advances of Beta would stand below what "
                                   "is adjusted of them against %3. Nothing was saved.")
                 .arg(b.name(b.bankType(), 2), b.fromOrTo(), b.invoices());
         },
         {"1 10.00/0.00"}},
        {"the advance cancelled once its adjustment is", advanceAndAdjustment,
         [](Books& b, const QHash<int, qint64>& t) {
             b.store(b.bankType()).cancel(t[2]);
             b.store(b.cashType()).cancel(t[1]);
         },
         {}, {"1 cancelled 10.00/0.00", "2 cancelled 0.00/0.00"}},
        {"an adjustment un-cancelled once its advance is gone", advanceAndAdjustment,
         [](Books& b, const QHash<int, qint64>& t) {
             b.store(b.bankType()).cancel(t[2]);
             b.store(b.cashType()).cancel(t[1]);
             b.save({b.bankType(), 2, "0", "5"}, t[2]);
         },
         [](const Books& b) {
             return QStringLiteral("Beta has 0.00 of advance standing; %1 would adjust 5.00 of advance against %2, more than that. "
                                   "Nothing was saved.")
                 .arg(b.name(b.bankType(), 2), b.invoices());
         },
         {"1 cancelled 10.00/0.00", "2 cancelled 0.00/0.00"}},
        {"an advance of one year adjusted in the next",
         [](Books& b, QHash<int, qint64>& t) {
             b.invoice(2);
             t[1] = b.save({b.cashType(), 1, "10"});
         },
         [](Books& b, const QHash<int, qint64>&) { b.save({b.bankType(), 1, "0", "10", false, 2}); }, {},
         {"1 10.00/0.00", "1 0.00/10.00"}},
        {"an advance of the next year adjusted in the year before",
         [](Books& b, QHash<int, qint64>& t) {
             b.invoice(2);
             t[1] = b.save({b.cashType(), 1, "10", "0", false, 2});
         },
         [](Books& b, const QHash<int, qint64>&) { b.save({b.bankType(), 1, "0", "10"}); },
         [](const Books& b) {
             return QStringLiteral("Beta has 0.00 of advance standing; %1 would adjust 10.00 of advance against %2, more than that. "
                                   "Nothing was saved.")
                 .arg(b.name(b.bankType(), 1), b.invoices());
         },
         {"1 10.00/0.00"}},
    };
    for (const bool payable : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(payable ? "payments: " : "receipts: ") + c.what);
            Books b(payable);
            QHash<int, qint64> trans;
            if (c.before) c.before(b, trans);
            std::optional<QString> refused;
            try {
                c.write(b, trans);
            } catch (const DbError& e) {
                EXPECT_EQ(e.kind(), DbError::Kind::Refused);
                refused = e.message();
            }
            if (c.refusal) {
                EXPECT_EQ(refused.value_or(QStringLiteral("(saved)")), c.refusal(b));
            } else {
                EXPECT_FALSE(refused.has_value()) << refused.value_or(QString()).toStdString();
            }
            EXPECT_EQ(b.vouchers(), c.after);
        }
    }
}

// Two logins on one file: each window read what stood when it opened; the
// rule reads what stands inside the write's transaction.
TEST(AdvanceRule, AnotherLoginsAdjustmentHoldsTheAdvance)
{
    for (const bool payable : {false, true}) {
        SCOPED_TRACE(payable ? "payments" : "receipts");
        Books b(payable);
        const qint64 advance = b.save({b.cashType(), 1, "10"});
        // The first login opens the advance; the second adjusts 5.00 of it.
        const std::optional<StoredDocument> opened = b.store(b.cashType()).load(advance);
        ASSERT_TRUE(opened.has_value());
        const qint64 adjusting = b.save({b.bankType(), 1, "0", "5"}, 0, b.other());
        // The first login's cancel is refused, naming the adjustment.
        try {
            b.save({b.cashType(), 1, "10", "0", true}, advance, b.db(), DocumentRead::of(*opened));
            ADD_FAILURE() << "the advance was cancelled";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Refused);
            EXPECT_TRUE(e.message().contains(QStringLiteral("is adjusted against %1 by %2").arg(b.invoices(), b.name(b.bankType(), 1))))
                << e.message().toStdString();
        }
        // And the second login, adjusting the other 5.00 and 1.00 more,
        // is told what stands.
        try {
            b.save({b.bankType(), 1, "0", "11"}, adjusting, b.other());
            ADD_FAILURE() << "11.00 adjusted of 10.00";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Beta has 10.00 of advance standing;"))) << e.message().toStdString();
        }
        EXPECT_EQ(b.vouchers(), (QStringList{"1 10.00/0.00", "1 0.00/5.00"}));
    }
}

} // namespace
