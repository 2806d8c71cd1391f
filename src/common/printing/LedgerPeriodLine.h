#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class ReportLayout;

// The period line of a printed or exported ledger: "Ledger For The Period
// Ended On" and today when the ledger covers the whole year, otherwise
// "Ledger For The Period From" from "To" to; dates as report headings show
// them ("MMMM dd, yyyy"), separator the blank run around each date (two on
// paper, one in a spreadsheet).
QString ledgerPeriodLine(bool period, const QDate& from, const QDate& to, const QDate& today, const QString& separator);

// What a print of many ledgers (of accounts or of items) takes from its
// window: the period or the whole year, and whether every ledger starts a
// page.
struct ManyLedgersOptions {
    bool period = false;
    QDate from;
    QDate to;
    bool newPage = false;
};

// Fills what such prints share: the period line (two blanks around each
// date) in periodItem, the brought-forward items (printed under every
// ledger's first heading for a period, and without one only where a ledger
// continues on another page), and the page break after each ledger's footer
// (group 1).
void fillManyLedgers(ReportLayout& layout, const ManyLedgersOptions& options, const QDate& today,
                     const QString& periodItem, const QStringList& broughtForward);
