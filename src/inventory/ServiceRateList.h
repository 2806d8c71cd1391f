// The layout "StockList4": the rate list of the services.
#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QSqlDatabase>
#include <QString>

class LoginContext;

// The rate list of the services: each service category with its active
// services in code order and their prices, as the services window's two
// "Rate List" buttons print it through the window's CSRst.
namespace ServiceRateList {

// The service categories (every column of StockLevel2) in code order, each
// with its active services (ItemCode, ItemName, SellingPrice, SubCatID) as
// children; with a code, only that category. Throws DbError.
ReportData rateListData(const QSqlDatabase& db, const QString& subCatId = QString());

// The layout as designed, before its initialisation.
ReportLayout layout();

// The currency captions; the company name and the "Printed By: " line come
// through the hand-over.
void initialize(ReportLayout& layout, const LoginContext& ctx);

// Initialises the layout (company name, currency captions, "Printed By: "
// line), previews it modally over the data in the hand-over member and
// empties the member after.
void show(LoginContext& ctx, ReportData& member);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx);

} // namespace ServiceRateList
