#pragma once

#include <QSqlDatabase>

namespace build {

// A year of sale invoices saved through the sale invoice's posting and the
// document store, at prices without VAT (5% VAT added on the document),
// line values in whole cents, some with a line discount; and returns of one
// line each, written as the return window stores them (net total with VAT,
// the VAT as Carriage). Customers 12002000 + n and items ITEM0000 + n are
// added first. The same seed gives the same year.
struct SaleYear {
    int invoices = 100;
    int linesPerInvoice = 3;
    int returns = 0;
    int customers = 20;
    int items = 50;
    quint32 seed = 1;
};
void saleYear(const QSqlDatabase& db, const SaleYear& spec);

} // namespace build
