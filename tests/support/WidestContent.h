#pragma once

#include "core/documents/PartyDocumentSnapshot.h"
#include "core/rows/ReportData.h"
#include "data/Amount.h"
#include "pageengine/ReportLayout.h"
#include "production/ProductionNote.h"
#include "sales/InvoiceSnapshot.h"
#include "stock/StockNote.h"

#include <QString>

class LoginContext;

// The widest content the program accepts, for the check that printed pages
// hold it: names and texts at the length their boxes take, written in wide
// letters, amounts at the largest the boxes accept and totals of twelve
// digits. Sample documents and headings are widened by the functions below;
// rows for a layout come from rows().
namespace widest {

// The largest figures: a price or quantity a box takes (with the four
// decimals it holds), an amount of a row (a line, a balance), and a total.
inline const Amount Price = Amount::fromRaw(99999999999);             // 9,999,999.9999
inline const Amount RowAmount = Amount::fromCents(1666666666666);     // 16,666,666,666.66
inline const Amount Total = Amount::fromCents(99999999999999);        // 999,999,999,999.99

// Words in wide letters, as long as length (a box of the program takes
// 100 or 250 characters).
QString words(int length = 100);
// A code or number as long as length, digits and capitals.
QString code(int length = 20);
// An amount as a window shows it in a box ("(999,999,999,999.99)").
QString shown(const Amount& a);

// The widest of the company texts a print reads from the login.
void company(LoginContext& ctx);

// A sample document or heading with every text and figure at its widest.
InvoiceSnapshot widened(InvoiceSnapshot s);
PartyDocumentSnapshot widened(PartyDocumentSnapshot s);
StoredDocument widened(StoredDocument d);
StockNote::Snapshot widened(StockNote::Snapshot s);
ProductionNote::Snapshot widened(ProductionNote::Snapshot s);
RowValues widened(const RowValues& row);
ReportRow widened(const ReportRow& row);

// Rows carrying every field the layout names at its widest, enough of them
// that the rows run over several pages: for each group level two groups,
// the detail rows of each innermost group together some sixty. With
// innermost, that many detail rows in each innermost group (in all, where
// the layout has no groups).
ReportData rows(const ReportLayout& layout, int innermost = 0);

// Rows that bring groups of one row to every place at the foot of a page:
// as rows() makes them, but the first innermost group holds that many rows
// whose fields each print on one line (a date or the figure 1: each row as
// short as the layout prints one), and every innermost group after it one
// row.
ReportData oneRowGroupsAfter(const ReportLayout& layout, int shortRows);

} // namespace widest
