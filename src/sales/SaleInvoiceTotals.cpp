#include "sales/SaleInvoiceTotals.h"

#include "data/Codes.h"

namespace SaleInvoiceTotals {

DocumentTotals::Rule rule(DocumentTotals::VatBasis basis)
{
    DocumentTotals::Rule r;
    r.basis = basis;
    r.walkInCode = AccWalkInCustomer;
    return r;
}

} // namespace SaleInvoiceTotals
