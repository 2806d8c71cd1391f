#pragma once

#include <QDate>
#include <QString>

// The period line of a printed or exported ledger: "Ledger For The Period
// Ended On" and today when the ledger covers the whole year, otherwise
// "Ledger For The Period From" from "To" to; dates as report headings show
// them ("MMMM dd, yyyy"), separator the blank run around each date (two on
// paper, one in a spreadsheet).
QString ledgerPeriodLine(bool period, const QDate& from, const QDate& to, const QDate& today, const QString& separator);
