#include "statements/TrialBalanceQuery.h"

namespace TrialBalanceQuery {

namespace {

const char16_t* const TotalFormat = u"0.00; (0.00)";

} // namespace

QString balanceText(Amount sum)
{
    if (sum.isNegative()) return sum.abs().format(TotalFormat) + QStringLiteral(" Credit ");
    return sum.format(TotalFormat) + QStringLiteral("  Debit ");
}

SixColumnRow sixColumnRow(const AccountBalancesQuery::AccountBalance& b)
{
    using AccountBalancesQuery::side;
    SixColumnRow r;
    r.AccCode = b.code;
    r.AccName = b.name;
    r.ODiff = b.ODiff();
    r.OBalance = r.ODiff.abs();
    r.OStatus = side(r.ODiff);
    r.Debits = b.debits();
    r.Credits = b.credits();
    r.CDiff = b.CDiff();
    r.CBalance = r.CDiff.abs();
    r.CStatus = side(r.CDiff);
    r.Level1ID = b.level1;
    r.Level2ID = b.level2;
    return r;
}

TrialBalance read(const QSqlDatabase& db, int fyid, const QDate& from, const QDate& to,
                  const AccountBalancesQuery::Selection& selection, const std::optional<ClosingStockPosting::Pair>& closing)
{
    return fromBalances(AccountBalancesQuery::read(db, fyid, from, to, selection, AccountBalancesQuery::RowRule::Every, closing));
}

TrialBalance fromBalances(const QList<AccountBalancesQuery::AccountBalance>& balances)
{
    TrialBalance tb;
    Amount open, dr, cr, close, tdr, tcr;
    for (const AccountBalancesQuery::AccountBalance& b : balances) {
        const SixColumnRow r = sixColumnRow(b);
        // An account settled within the period stays listed, so the totals
        // keep its opening and movements and still agree.
        if (!(r.ODiff.isZero() && r.Debits.isZero() && r.Credits.isZero() && r.CDiff.isZero())) {
            open += r.ODiff;
            dr += r.Debits;
            cr += r.Credits;
            close += r.CDiff;
            tb.six.append(r);
        }

        TwoColumnRow t;
        t.AccCode = b.code;
        t.AccName = b.name;
        t.Debit1 = b.closingDebit;
        t.Credit1 = b.closingCredit;
        t.Diff = t.Debit1 - t.Credit1;
        t.Level1ID = b.level1;
        t.Level2ID = b.level2;
        if (t.Diff.isZero()) continue;
        if (t.Diff.isNegative()) {
            t.Credits = t.Diff.abs();
            tcr += *t.Credits;
        } else {
            t.Debits = t.Diff;
            tdr += *t.Debits;
        }
        tb.two.append(t);
    }
    tb.OpenBalance = balanceText(open);
    tb.TotalDr = dr.format(TotalFormat);
    tb.TotalCr = cr.format(TotalFormat);
    tb.CloseBalance = balanceText(close);
    tb.TDr = tdr.format(TotalFormat);
    tb.TCr = tcr.format(TotalFormat);
    return tb;
}

} // namespace TrialBalanceQuery
