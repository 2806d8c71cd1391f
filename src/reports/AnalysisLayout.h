#pragma once

#include "pageengine/ReportLayout.h"

#include <QDate>
#include <QString>

class LoginContext;

// The one print layout of the analysis windows ("PurchSaleAnalysis"):
// landscape, 13680 twips wide, one line per analysis row under a heading
// naming the item and the period, and the column sums at the end.
namespace AnalysisLayout {

// What the printing window hands over with its rows; SaleOrPurchase picks
// the wording: 1 purchase, 3 sale, 5 services.
struct Heading {
    int saleOrPurchase = 3;
    QString itemName;  // the window's IName
    bool period = false; // the window's "Period From" box
    QDate from;
    QDate to;
    QDate today = QDate::currentDate();
};

ReportLayout layout();
// Initialisation: the company, the totals caption, the wording of the
// printing window and the period line.
void initialize(ReportLayout& layout, const LoginContext& ctx, const Heading& heading);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const Heading& heading);

} // namespace AnalysisLayout
