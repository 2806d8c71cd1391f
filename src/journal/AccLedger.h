#pragma once

#include "journal/LedgerQuery.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

class LoginContext;

// The printed account ledger: the company, the account and the period at
// the top; on every page the column headings and the brought-forward line;
// a line per ledger row with its running balance; the totals and the
// closing balance at the end.
namespace AccLedger {

inline const QString Name = QStringLiteral("AccLedger");

// What the layout takes from the ledger window when it starts.
struct Snapshot {
    QString code;       // the account code box
    QString name;       // the account name box
    bool period = false;
    QDate from;
    QDate to;
    QString OBLbl1;     // the brought-forward line as the window shows it
    QString OBLbl2;
    QString OBLbl3;
    QString Balance;    // the closing balance box, "0.00;(0.00)"
    QString Status;
};

// The layout as designed.
ReportLayout layout();
// Its captions for the ledger on screen (today: the date of the period line
// in year mode).
void initialize(ReportLayout& layout, const LoginContext& ctx, const Snapshot& shown, const QDate& today);
// The period line: "Ledger For The Period Ended On  " and today, or "Ledger
// For The Period From  " from "  To  " to; separator is the blank run
// around the dates (two on paper, one in the spreadsheet).
QString periodLine(const Snapshot& shown, const QDate& today, const QString& separator);
// The ledger's rows as the layout reads them.
ReportData data(const Ledger& ledger);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const Snapshot& shown, const QDate& today);

} // namespace AccLedger
