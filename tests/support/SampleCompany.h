#pragma once

#include <QDate>
#include <QSqlDatabase>

// One fixed company year, built through the real posting functions and the
// document store as the windows save, for tests that pin figures over a
// whole set of books (the golden figures of tests/whole). Year 1 is moved to
// 2025 first, so the figures do not depend on the day the test runs.
//
// Two customers (Harbour Stores 12001002, Quay Traders 12001003), two
// suppliers (Alpha Supplies 21001002, Delta Mills 21001003), the bank account
// City Bank 11001001, three items costed by weighted average in two
// categories (PEN01, INK02 in Writing; PAD03 in Paper) and a second location
// (Yard, 2). From January to July: purchase bills (one part paid), sale
// invoices (one with a line discount, one part received, one cancelled), a
// receipt in cash and one by bank, payments by bank and in cash (part and
// full), a sale return and a purchase return, an add and a reduce
// adjustment, a transfer to the Yard and a journal entry for rent; then the
// weighted-average cost update for the year.
namespace build {

struct SampleCompany {
    static constexpr int Fyid = 1;
    static inline const QDate YearStart{2025, 1, 1};
    static inline const QDate YearEnd{2025, 12, 31};
    static constexpr qint64 Harbour = 12001002;
    static constexpr qint64 Quay = 12001003;
    static constexpr qint64 Alpha = 21001002;
    static constexpr qint64 Delta = 21001003;
    static constexpr qint64 Bank = 11001001;
    static constexpr qint64 Rent = 60001010;
    static constexpr qint64 Yard = 2;
};

// Builds the company into a fresh company file (TempCompany, TestSession).
void sampleCompany(const QSqlDatabase& db);

} // namespace build
