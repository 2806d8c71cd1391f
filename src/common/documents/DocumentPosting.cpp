#include "common/documents/DocumentPosting.h"

Amount DocumentPosting::debits() const
{
    Amount sum;
    for (const LedgerLine& l : ledger) sum += l.debit.value_or(Amount());
    return sum;
}

Amount DocumentPosting::credits() const
{
    Amount sum;
    for (const LedgerLine& l : ledger) sum += l.credit.value_or(Amount());
    return sum;
}
