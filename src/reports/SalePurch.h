#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"
#include "reports/SummaryQuery.h"

class LoginContext;

// The printed trade summary, for both sides: one group per document type
// (invoices or bills, then returns) with its lines and unsigned sums, and a
// signed net total at the end; landscape.
namespace SalePurch {

inline const QString Name = QStringLiteral("SalePurch");

// What the caller gives the layout: the side's wording and title, and the
// period line of its own window.
struct Wording {
    bool sale = true;
    QString title;      // "Sale Report" / "Purchase Report"
    QString periodLine; // "For The Period From  …  To  …" or "For The Period Ended On  …"
};

ReportLayout layout();
void initialize(ReportLayout& layout, const LoginContext& ctx, const Wording& wording);

// What every trade layout fills alike: the company, the by-line, the
// preview's caption (the title), the heading (the title and titleSuffix)
// and the period line.
void fillHeading(ReportLayout& layout, const LoginContext& ctx, const Wording& wording, const QString& titleSuffix);
// The caption of the group total (`groupTotal`: groupCaption and the
// currency symbol) and the net total "Net Total  " and the symbol.
void fillTotalCaptions(ReportLayout& layout, const LoginContext& ctx, const QString& groupTotal,
                       const QString& groupCaption);
// The number column of the side: the document number on a sale, the
// vendor's invoice number on a purchase (two items at one place).
void showNumberColumn(ReportLayout& layout, const Wording& wording, const QString& saleNumber,
                      const QString& purchaseNumber);
// The side's two type rows (TranType, TypeName), invoices (bills) first,
// without children: the groups of every trade layout.
ReportData typeRows(const ReportSide& side);
// The two type rows of the side (always both), each with its documents.
ReportData data(const ReportSide& side, const QList<SummaryQuery::Row>& rows);
// The period line of a report window.
QString periodLine(bool periodTicked, const QDate& from, const QDate& to, const QDate& today);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const Wording& w);

// The wording of a trade report window: "Sale Report" or "Purchase Report"
// and the window's period line.
Wording wording(bool sale, const QString& periodLine);

} // namespace SalePurch
