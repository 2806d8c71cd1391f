#include "cashbank/CashBankVoucher.h"

CashBankTotals CashBankTotals::of(const AllocationModel::Sums& sums, Amount advance)
{
    CashBankTotals t;
    t.advance = advance;
    t.payment = advance + sums.payment;
    t.whTax = sums.whTax;
    t.advAdj = sums.advAdj;
    t.discount = sums.discount;
    t.toParty = advance + sums.totPayment;
    return t;
}

QString CashBankTotals::shown(Amount figure) { return figure.format(u"0.00; (0.00)"); }
