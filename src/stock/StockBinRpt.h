#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"
#include "stock/ItemLedgerQuery.h"

class LoginContext;

// The printed stock ledger of one item (its bin card): the company, the
// item, the period and the location at the top; on every page the column
// headings and the quantity brought forward; a line per ledger row with its
// running quantity; the sums of in and out and the closing balance at the
// end.
namespace StockBinRpt {

inline const QString Name = QStringLiteral("StockBinRpt");

// What the layout takes from the ledger window when it starts.
struct Snapshot {
    QString code;         // the item code box
    QString name;         // the item name box
    bool period = false;
    QDate from;
    QDate to;
    bool location = false;
    QString locationName; // the location list's text
    QString OBLbl1;       // the brought-forward line as the window shows it
    QString OBLbl2;       // its quantity as the ledger holds it (empty: none)
    QString Balance;      // the closing balance as the ledger holds it
};

ReportLayout layout();
// Its captions for the ledger on screen (today: the date of the period line
// without a period).
void initialize(ReportLayout& layout, const LoginContext& ctx, const Snapshot& shown, const QDate& today);
// A quantity text as the heading and the closing balance print it, with
// the decimals it has (PrintedQuantity::Spaced); empty stays empty, text
// that is no number prints as it is.
QString headingQuantity(const QString& text);
// The ledger's rows as the layout reads them.
ReportData data(const ItemLedger& ledger);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const Snapshot& shown, const QDate& today);

} // namespace StockBinRpt
