#pragma once

#include "common/reporting/ReportColumns.h"
#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QDate>

class LoginContext;

// The printed balances of customers, vendors or cash and bank accounts: one
// portrait design, each kind with its title, name heading and footer
// heights; a line per account and the window's totals at the end.
namespace BalancesLayout {

struct Design {
    QString name;          // AccBalRptCus, AccBalRptSup, AccBalRptCash
    QString title;         // "Customers' Balances", ...
    QString nameCaption;   // "Customer Name", ...
    int pageFooterHeight;
    int reportFooterHeight;
};

// What the layout takes from the window when it starts.
struct Snapshot {
    QDate from;
    QDate to;
    QString OpenBalance;
    QString CloseBalance;
};

// The columns of the balances, stated once for the window's grid and the
// print: the trial balance's six columns at this design's places, the names
// headed by the kind's caption.
QList<ReportColumn> columns(const QString& nameCaption);

ReportLayout layout(const Design& design, const QList<ReportColumn>& columns);
inline ReportLayout layout(const Design& design) { return layout(design, columns(design.nameCaption)); }
void initialize(ReportLayout& layout, const LoginContext& ctx, const Snapshot& shown);

} // namespace BalancesLayout
