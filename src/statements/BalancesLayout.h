#pragma once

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

ReportLayout layout(const Design& design);
void initialize(ReportLayout& layout, const LoginContext& ctx, const Snapshot& shown);

} // namespace BalancesLayout
