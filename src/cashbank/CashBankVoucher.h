#pragma once

#include "cashbank/AllocationModel.h"
#include "core/documents/PettyLineModel.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The totals under the allocation grid of the party mode, as figures: the
// advance typed beyond the invoices, the money received (paid), the three
// deductions and the total credited (debited) to the party. The advance
// counts in the money and in the party's total.
struct CashBankTotals {
    Amount advance;   // AdvTxt (0 for a box that holds no number)
    Amount payment;   // Amt
    Amount whTax;     // WHTax
    Amount advAdj;    // AdvAdj
    Amount discount;  // Disc
    Amount toParty;   // Amt2Party

    static CashBankTotals of(const AllocationModel::Sums& sums, Amount advance);
    // A total as its box shows it: "1234.50", " (20.00)".
    static QString shown(Amount figure);
};

// A cash or bank voucher as the window saves it, as a plain value: the
// header boxes, the mode, the allocation rows (with the Serial of their
// stored settlement rows), the totals as the figures the window computed
// for its boxes, and the petty lines. Blank rows and lines may be included;
// they are never stored.
struct CashBankVoucher {
    QString docNo;            // the serial box
    QDate date;
    bool petty = false;       // the petty mode (else the party mode)
    qint64 employee = 0;      // 0: none
    qint64 job = 0;
    QString remarks;
    bool cancelled = false;
    // The cheque boxes of a bank window (empty in a cash window).
    QString chequeNo;
    QString chequeDate;
    QString chequeBank;
    // The party and the cash or bank account: code box and name box.
    QString partyCode;
    QString partyName;
    QString cashBankCode;
    QString cashBankName;
    // The party mode.
    QList<AllocationRow> allocations;
    CashBankTotals totals;
    // The petty mode.
    QList<PettyLine> pettyLines;
    // TAmt: the sum of the lines; none when it is beyond what the program
    // holds (the box shows so).
    std::optional<Amount> pettyTotal;
};
