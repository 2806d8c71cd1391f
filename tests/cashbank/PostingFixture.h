#pragma once

#include "cashbank/CashBankPosting.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// What the posting tests of receipts and payments share: amounts from text,
// allocation rows, the totals of their worked examples, the posting context
// and the expected ledger lines.
namespace PostingFixture {

inline Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }

// A row of the allocation grid dated 1 Feb 2026: of its total, the money
// and the deductions (tax, advance adjusted, discount).
inline AllocationRow allocation(const char* invoice, const char* payment, const char* total, const char* whTax,
                                const char* advAdj, const char* discount, qint64 party)
{
    AllocationRow r;
    r.invoice = QString::fromLatin1(invoice);
    r.date = QDate(2026, 2, 1);
    r.payment = A(payment);
    r.whTax = A(whTax);
    r.advAdj = A(advAdj);
    r.discount = A(discount);
    r.totPayment = A(total);
    r.partyCode = party;
    return r;
}

// The totals of a voucher: the advance, the money, the deductions (tax,
// advance adjusted, discount) and the total to the party.
inline void setTotals(CashBankVoucher& v, const char* advance, const char* payment, const char* whTax, const char* advAdj,
                      const char* discount, const char* totalToParty)
{
    v.totals.advance = A(advance);
    v.totals.payment = A(payment);
    v.totals.whTax = A(whTax);
    v.totals.advAdj = A(advAdj);
    v.totals.discount = A(discount);
    v.totals.toParty = A(totalToParty);
}

// The totals of the worked examples: 1000.00 settled of which tax 50.00,
// 500.00 of which advance adjusted 100.00 and discount 20.00, and an
// advance of 200.00.
inline void setExampleTotals(CashBankVoucher& v) { setTotals(v, "200.00", "1530.00", "50.00", "100.00", "20.00", "1700.00"); }

// The totals of one row of 100.00 less tax -5.00, advance -10.00 and
// discount -12.50: money of 127.50 and no advance.
inline void setNegativeTotals(CashBankVoucher& v) { setTotals(v, "0.00", "127.50", " (5.00)", " (10.00)", " (12.50)", "100.00"); }

// The first year's context of a user's save at the given time.
inline PostingContext context(int user, const QDateTime& now)
{
    PostingContext c;
    c.fyid = 1;
    c.user = user;
    c.now = now;
    c.currencySymbol = QStringLiteral("GBP");
    return c;
}

inline LedgerLine dr(qint64 acc, const char* name, const QString& desc, const char* amount)
{
    return {acc, QString::fromLatin1(name), desc, A(amount), std::nullopt};
}
inline LedgerLine cr(qint64 acc, const char* name, const QString& desc, const char* amount)
{
    return {acc, QString::fromLatin1(name), desc, std::nullopt, A(amount)};
}

} // namespace PostingFixture
