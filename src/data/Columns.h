#pragma once

#include <QString>

// The generic columns of Transactions, named for what each holds. Every
// document kind keeps its header in the same columns, each meaning something
// else per kind; src/README.md ("What the generic columns hold") has the
// table. A constant converts to QString where a column name is passed, and
// goes into SQL text with .arg():
//
//     h.amount(Columns::Trade::Vat)
//     QStringLiteral("SELECT %1 FROM Transactions").arg(Columns::Trade::Vat)
namespace Columns {

using Name = QLatin1StringView;

// What every kind writes alike (DocumentRows::header).
inline constexpr Name SecondNumber{"DocNo2"}; // the document's number again
inline constexpr Name Employee{"EmpID"};
inline constexpr Name JobFrom{"JobIDFrom"}; // the job; on a transfer, the job the goods leave
inline constexpr Name JobTo{"JobIDTo"};     // the job again; on a transfer, the job the goods reach
inline constexpr Name LocationFrom{"LocationFrom"};
inline constexpr Name LocationTo{"LocationTo"};
inline constexpr Name Remarks{"Desc"};
inline constexpr Name TotalInWords{"WordsAmt"}; // TrAmount in words, "... only."

// The columns by their stored names, for code that treats them all alike
// (a new header blanks them all; a conversion copies them).
namespace Generic {
inline constexpr Name Nature{"Nature"};
inline constexpr Name PartyCode{"PartyCode"};
inline constexpr Name PartyCode2{"PartyCode2"};
inline constexpr Name D1{"D1"};
inline constexpr Name D1Date{"D1Date"};
inline constexpr Name D2{"D2"};
inline constexpr Name D2Date{"D2Date"};
inline constexpr Name Text1{"Text1"};
inline constexpr Name Text2{"Text2"};
inline constexpr Name Text3{"Text3"};
inline constexpr Name Text4{"Text4"};
inline constexpr Name Text5{"Text5"};
inline constexpr Name Text6{"Text6"};
inline constexpr Name Text7{"Text7"};
inline constexpr Name Text8{"Text8"};
inline constexpr Name Text9{"Text9"};
inline constexpr Name Text10{"Text10"};
inline constexpr Name Text11{"Text11"};
inline constexpr Name Text12{"Text12"};
inline constexpr Name Numeric1{"Numeric1"};
inline constexpr Name Numeric2{"Numeric2"};
inline constexpr Name Discount{"Discount"};
inline constexpr Name Tax1{"Tax1"};
inline constexpr Name Tax2{"Tax2"};
inline constexpr Name AdditionalTax{"AdditionalTax"};
inline constexpr Name Carriage{"Carriage"};
inline constexpr Name Received{"Received"};
inline constexpr Name Balance{"Balance"};

inline constexpr Name References[] = {D1, D1Date, D2, D2Date};
inline constexpr Name Texts[] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12};
// The amounts a header keeps beside TrAmount, Received and Balance.
inline constexpr Name Amounts[] = {Numeric1, Numeric2, Discount, Tax1, Tax2, AdditionalTax, Carriage};
} // namespace Generic

// The documents of trade: sale invoices (till sales among them), sale
// returns, purchase bills and returns, quotations, orders, delivery challans
// and gate passes.
namespace Trade {
inline constexpr Name Terms{"Nature"};          // terms of payment
inline constexpr Name Account{"PartyCode"};     // income or expense account; the party again on orders, challans, gate passes
inline constexpr Name Party{"PartyCode2"};
inline constexpr Name PartyName{"Text1"};
inline constexpr Name PartyAddress{"Text2"};
inline constexpr Name PartyTel{"Text3"};
inline constexpr Name Discount{"Discount"};
inline constexpr Name Vat{"Carriage"};
inline constexpr Name Received{"Received"};
inline constexpr Name Balance{"Balance"};       // the bill's balance; on an order, challan or gate pass made by a conversion, its total
// The marks the documents made from this one leave ("Invoice No. 4"); a
// sale invoice keeps only the second (its Text11 is the pay mode).
inline constexpr Name FirstMark{"Text9"};
inline constexpr Name SecondMark{"Text10"};
inline constexpr Name ThirdMark{"Text11"};
inline constexpr Name Marks[] = {FirstMark, SecondMark, ThirdMark};
} // namespace Trade

// Sale invoices and till sales.
namespace SaleInvoice {
inline constexpr Name CustomerOrder{"D1"}; // "Purchase Order No."
inline constexpr Name CustomerOrderDate{"D1Date"};
inline constexpr Name Challan{"D2"};        // "Delivery Challan No."
inline constexpr Name ChallanDate{"D2Date"};
inline constexpr Name DebitAccount{"Text4"}; // the account a paid invoice debits
inline constexpr Name PayMode{"Text11"};     // SaleInvoice::PayMode as a number
inline constexpr Name Kind{"Text12"};        // SaleInvoice kind: 0 point of sale, 1 sale, 2 service
} // namespace SaleInvoice

// Sale returns and purchase returns.
namespace Return {
inline constexpr Name NoteKind{"Text7"}; // 0 goods returned, 1 rate adjustment
} // namespace Return

namespace SaleReturn {
inline constexpr Name ReturnedInvoice{"D1"};
inline constexpr Name ReturnedInvoiceDate{"D1Date"};
} // namespace SaleReturn

// Purchase bills and returns.
namespace Purchase {
inline constexpr Name VendorInvoice{"D1"}; // of the bill; on a return, of the returned bill
inline constexpr Name VendorInvoiceDate{"D1Date"};
inline constexpr Name Source{"D2"};        // the purchase order's number; on a return, the returned bill's
inline constexpr Name SourceDate{"D2Date"};
inline constexpr Name VendorTaxNumber{"Text3"}; // on a bill made from an order or gate pass
} // namespace Purchase

// Quotations, sale and purchase orders, delivery challans, gate passes.
namespace Order {
inline constexpr Name Reference{"D1"};     // subject line, customer's order ref., purchase order no. or challan no.
inline constexpr Name ReferenceDate{"D1Date"}; // valid till, delivery date or dated
inline constexpr Name Contact{"Text6"};
inline constexpr Name Conditions{"Text8"};
} // namespace Order

// Delivery challans and gate passes.
namespace Dispatch {
inline constexpr Name Source{"D2"};        // the document it follows: challan, order or purchase order
inline constexpr Name SourceDate{"D2Date"};
inline constexpr Name SupplyTime{"Text6"};
inline constexpr Name Vehicle{"Text7"};
inline constexpr Name Driver{"Text8"};
} // namespace Dispatch

// Cash and bank receipts and payments, to a party or petty.
namespace CashBank {
inline constexpr Name Nature{"Nature"}; // "Customer Receipt", "Vendor Payment", "Petty Receipt", "Petty Payment"
inline constexpr Name PartyAccount{"PartyCode"};
inline constexpr Name PartyName{"Text1"};
inline constexpr Name Account{"PartyCode2"}; // the cash or bank account
inline constexpr Name AccountName{"Text2"};
inline constexpr Name MoneyMode{"Text3"}; // "Cheque" or "Cash"
inline constexpr Name ChequeBank{"Text4"};
inline constexpr Name Invoices{"Text8"}; // the invoices the voucher settles, listed
inline constexpr Name ChequeNo{"D1"};
inline constexpr Name ChequeDate{"D1Date"};
inline constexpr Name Discount{"Discount"};
inline constexpr Name AdvanceAdjusted{"AdditionalTax"};
inline constexpr Name WithholdingTax{"Carriage"};
inline constexpr Name Payment{"Received"}; // the money; TrAmount is the party's total
inline constexpr Name Advance{"Balance"};
} // namespace CashBank

namespace Production {
inline constexpr Name InputAccount{"PartyCode"};
inline constexpr Name OutputAccount{"PartyCode2"};
inline constexpr Name InputAccountName{"Text1"};
inline constexpr Name OutputAccountName{"Text2"};
inline constexpr Name Party{"Text3"}; // the outsourcing party's code as text, "0" for none
inline constexpr Name PartyName{"Text4"};
inline constexpr Name Material{"Discount"};
inline constexpr Name Labour{"Carriage"};
inline constexpr Name Overhead{"Received"};
inline constexpr Name Outsourcing{"Balance"};
} // namespace Production

namespace BillOfMaterial {
inline constexpr Name ProductCode{"Text1"};
inline constexpr Name ProductName{"Text2"};
inline constexpr Name Unit{"Text3"};
inline constexpr Name Material{"Discount"};
inline constexpr Name Labour{"Tax1"};
inline constexpr Name Overhead{"Tax2"};
inline constexpr Name Quantity{"AdditionalTax"};
} // namespace BillOfMaterial

} // namespace Columns
