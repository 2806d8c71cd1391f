#pragma once

#include "cashbank/AllocationModel.h"
#include "common/documents/PettyLineModel.h"

#include <QDate>
#include <QList>
#include <QString>

// A cash or bank voucher as the window shows it when it is saved, as a plain
// value: the header boxes, the mode, the allocation rows (with the Serial of
// their stored settlement rows), the totals as their boxes show them
// ("1,234.50", "(20.00)") and the petty lines. Blank rows and lines may be
// included; they are never stored.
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
    QString advance;          // AdvTxt
    QString payment;          // Amt: the money received (paid)
    QString whTax;            // WHTax
    QString advAdj;           // AdvAdj
    QString discount;         // Disc
    QString totalToParty;     // Amt2Party
    // The petty mode.
    QList<PettyLine> pettyLines;
    QString pettyTotal;       // TAmt
};
