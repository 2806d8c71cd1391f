#pragma once

#include "data/Amount.h"
#include "reports/FilterClauses.h"

#include <QDate>
#include <QSqlDatabase>

#include <memory>
#include <optional>

class Sql;

// The trade register: one row per stock line of the year's invoices (bills)
// and returns that are not cancelled and pass the filters; a return line's
// amounts and the quantity it takes back (none on a rate adjustment)
// negated, so that every column sums to net trade.
// Neither the item's category nor whether the document moved stock matters.
namespace RegisterQuery {

struct Row {
    qint64 TranNo = 0;
    int TranType = 0;
    qint64 DocNo = 0;
    QString D1; // the vendor's invoice number (purchase); the customer's reference (sale)
    QDate TranDate;
    qint64 EmpID = 0;
    qint64 PartyCode2 = 0;
    QString Text1, Text2;
    QString DebitAccount; // of a paid sale invoice; empty on the other kinds
    int Serial = 0;
    QString ItemCode;
    QString ItemName;
    std::optional<Amount> Qty; // the stored quantity of the document's own direction (empty on return lines)
    QString Unit;
    Amount Rate;
    Amount GrossAmt, DiscAmt, ItemValue; // as stored, unsigned (empty counts 0)
    Amount LineQty;                      // the line's quantity without sign: out on a sale, in on a bill, back on a return (none on a rate adjustment)
    // Signed (negated on a return line).
    Amount TotQty, TotExAmt, TotDiscount, TotInAmt;
};

struct Totals {
    Amount TEx, TDisc, TIn; // sums of TotExAmt, TotDiscount, TotInAmt
};

// An open register: its totals, and its rows read a batch at a time as the
// grid needs them. The totals and the rows come from one read transaction
// on a connection of the cursor's own, so they agree however long the user
// takes to scroll, and other programs (and this one) save meanwhile as
// usual. Every failure throws DbError.
class Cursor {
public:
    Cursor(const QSqlDatabase& db, int fyid, const ReportSide& side, const FilterValues& filters);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    const Totals& totals() const { return m_totals; }
    // Up to count further rows (fewer at the end).
    QList<Row> fetch(int count);
    bool atEnd() const { return m_atEnd; }

private:
    static constexpr int BatchKeys = 256;
    static constexpr int FirstDocuments = 256;

    void finish();
    QList<Row> details(const QList<qint64>& keys);

    ReportSide m_side;
    QString m_connection;
    std::unique_ptr<Sql> m_first; // the first page's keys
    std::unique_ptr<Sql> m_keys;  // the lines' keys in the register's order, run past the first page
    int m_served = 0;
    bool m_bounded = false; // the first page stops at a bound; the rest needs the whole order
    std::unique_ptr<Sql> m_rows; // the details of a batch of keys
    bool m_keysDone = false;
    Totals m_totals;
    bool m_atEnd = false;
    bool m_inTransaction = false;
};

// Every row at once (tests, print and export read the cursor to its end).
QList<Row> readAll(Cursor& cursor);

} // namespace RegisterQuery
