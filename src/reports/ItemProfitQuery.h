#pragma once

#include "core/rows/ReportData.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The profit or loss of every item sold in the current year: the net
// quantity and value of its lines on sales-tax invoices and sale invoices
// less sale returns (not cancelled; whatever the document's stock flag and
// the item's category; a rate adjustment takes off its value and no
// quantity, ReturnNature), costed at the item's unit cost as of the period's
// last day, or of the year's last day without a period (WeightedAverageCost;
// nothing is stored).
//
// A row has ItemCode, ItemName, QtySold, Unit, SaleValue, ValuationCost2,
// CatID, SubCatID, TtlCost (the quantity at the cost, to the cent as every
// stock value is, Shares::atPrice) and Profit (value − cost);
// the amounts are Amount values, an item without a cost counts 0.
// Listed, by code: the items whose net quantity is not 0, and those whose
// counted lines hold a rate adjustment (a price allowed in the period on
// goods sold before it is a loss of the period, though no quantity nets).
// The document filters (party, employee, period, job) decide which lines
// count; the scope and brand decide which items are listed. Every value is bound; category
// and sub-category codes are compared whole.
namespace ItemProfitQuery {

struct Selection {
    enum class Scope { All, Category, SubCategory };
    int fyid = 0;
    Scope scope = Scope::All;
    QString catId;    // Category
    QString subCatId; // SubCategory
    std::optional<qint64> brandId;
    std::optional<qint64> party; // the document's PartyCode2
    std::optional<qint64> empId;
    std::optional<qint64> jobId; // the document's JobIDFrom
    std::optional<QDate> from;   // both or neither
    std::optional<QDate> to;
    QDate yearEnd; // the year's last day
};

// Throws DbError.
ReportData read(const QSqlDatabase& db, const Selection& s);

// The print data: one row per sub-category in scope (SubCatID, CatID and
// SCat, "category - sub-category", in SCat order), each holding the given
// profit rows of that sub-category. A sub-category without rows keeps its
// row; a profit row whose sub-category is not in scope is not printed.
// Throws DbError.
ReportData printData(const QSqlDatabase& db, const Selection& s, const ReportData& rows);

} // namespace ItemProfitQuery
