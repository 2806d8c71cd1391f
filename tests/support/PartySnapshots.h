#pragma once

#include "core/documents/PartyDocumentSnapshot.h"
#include "pageengine/ReportPage.h"

#include <QStringList>

class LoginContext;

namespace build {

// A saved party document of the type as its print reads it: number 15 of
// 5 March 2024 for Harbour Stores (12 Quay Road, 555-0101, TRN-77), the
// order reference "PO-9" of "01/03/2024" (D1), the delivery challan "12" of
// "02/03/2024" (D2), supply time, vehicle and driver (dispatch types) or
// contact and conditions (order types), remarks, and `lines` item lines
// numbered from 1 whose amounts sum to 1234.40 when there are two (Blue Pen
// 2 x 105.20, Black Ink 2 x 512.00) and grow by 10.00 a line after that.
// Purchase types (inward passes, purchase orders) hold the quantity in
// StockIn, the others in StockOut.
PartyDocumentSnapshot partySnapshot(int tranType, int lines = 2);

// An active print template of a document type in tblPrint; with text, its
// file written into the templates folder of the company.
void printTemplate(const LoginContext& ctx, const QString& type, const QString& name, const QString& file,
                   const QByteArray& text);

} // namespace build

// Texts of a page by the item that printed them, top to bottom.
QStringList printedBy(const ReportPage& page, const char* item);

// Sets the company heading texts a print reads from the login.
void companyHeading(LoginContext& ctx);
