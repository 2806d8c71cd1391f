/*
 * Sums the two sides of a posting's ledger lines and compares two postings by content.
 */
#include "common/documents/DocumentPosting.h"

Amount DocumentPosting::debits() const
{
    Amount sum;
    // A line without a debit counts as zero.
    for (const LedgerLine& l : ledger) sum += l.debit.value_or(Amount());
    return sum;
}

Amount DocumentPosting::credits() const
{
    Amount sum;
    for (const LedgerLine& l : ledger) sum += l.credit.value_or(Amount());
    return sum;
}

bool DocumentPosting::writesAsThe(const DocumentPosting& other) const
{
    // The header comes in by value, so the stamps are removed from a copy and neither posting
    // changes.
    const auto unstamped = [](RowValues header) {
        for (const char* c : {"UserAdded", "TimeAdded", "UserEdited", "TimeEdited"}) header.remove(QString::fromLatin1(c));
        return header;
    };
    return unstamped(header) == unstamped(other.header) && lines == other.lines && ledger == other.ledger
           && settlements == other.settlements;
}
