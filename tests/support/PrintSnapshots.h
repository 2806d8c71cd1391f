#pragma once

#include "core/documents/DocumentPosting.h"
#include "production/ProductionNote.h"
#include "sales/InvoiceSnapshot.h"
#include "stock/StockNote.h"

class LoginContext;

// Saved documents as their print layouts read them, with the values of the
// print tests: what a print is filled from without a window or a database.
namespace build {

// Sale invoice 1042 of 5 March 2024 to Harbour Stores: two lines (Blue Pen
// 2 x 105 with serial numbers and a line discount of 10, Black Ink 2.4 x
// 1000), an additional discount of 20, VAT 129.00, 1000.00 received and
// 1709.00 open.
InvoiceSnapshot invoiceSnapshot();

// A purchase bill (else a debit note against bill 12) number 17 from Alpha
// Traders, 7 Mill Lane, as the purchase posting stores it: two lines
// (Steel Rod 1 x 1234.50, Steel Pipe 3 x 4.50), 5% VAT, 500.00 paid.
StoredDocument purchaseDocument(bool bill);

// Credit note 9 of 6 March 2024 to Harbour Stores against invoice 1042, as
// the sale return posting stores it: one line (Blue Pen 1 x 105), 5% VAT,
// 50.00 paid back.
StoredDocument saleReturnDocument();

// A stock note of the kind: number 17 of 5 March 2024 at the Main Store
// (a transfer to the Yard), two lines (1234.50 and a returned -3.00).
StockNote::Snapshot stockNote(const StockNote::Kind& kind);

// The heading of production run 4 of 5 March 2024 at the Main Store:
// labour 1234.50, overhead 16.00 and outsourcing 50.00 to Weld Works (no
// lines).
ProductionNote::Snapshot productionRun();

} // namespace build
