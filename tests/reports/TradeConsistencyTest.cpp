#include "TradeReportFixture.h"

#include "common/controls/CodeLookupBox.h"
#include "reports/PartyModel.h"
#include "reports/PartyReport.h"
#include "reports/RegisterModel.h"
#include "reports/RegisterReport.h"
#include "reports/SummaryModel.h"
#include "reports/SummaryReport.h"
#include "support/SaleYear.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

namespace {

using TradeConsistency = TradeReports;

// Every totals box of a window equals the sum of its grid column.
void expectBoxesSumTheirColumns(ReportWindowFrame* w)
{
    const QAbstractItemModel* m = w->DetailGrid->model();
    for (const ReportTotalsFrame::Box& b : w->description().totals) {
        Amount sum;
        for (int r = 0; r < m->rowCount(); ++r) sum += m->index(r, b.column).data(Qt::EditRole).value<Amount>();
        EXPECT_EQ(w->DetailTotals->box(b.name)->text(), sum.format(b.format)) << b.name.toStdString();
    }
}

TEST_F(TradeConsistency, SummaryRegisterAndPartyAgreeForEqualFilters)
{
    build::saleYear(s.db(), {150, 3, 12, 8, 30, 65});
    s.ctx.reloadAccList();
    auto* summary = open<SummaryReport>(WindowNames::SaleReport, RightSaleSummaries);
    auto* reg = open<RegisterReport>(WindowNames::SaleReportRegister, RightSaleSummaries);
    auto* party = open<PartyReport>(WindowNames::SaleReportParty, RightSaleSummaries);
    ASSERT_TRUE(summary && reg && party);

    const auto compare = [&] {
        reg->model()->fetchAll();
        for (ReportWindowFrame* w : std::initializer_list<ReportWindowFrame*>{summary, reg, party}) expectBoxesSumTheirColumns(w);
        EXPECT_EQ(box(summary, "TGr"), box(reg, "TIn"));
        EXPECT_EQ(box(party, "TotInc"), box(summary, "TIn"));
        EXPECT_EQ(box(party, "TotInv"), QString::number(summary->model()->rowCount()));
        EXPECT_NE(box(summary, "TIn"), QStringLiteral("0.00"));
    };
    SCOPED_TRACE("whole year");
    compare();

    // The same period and customer in all three.
    for (ReportWindowFrame* w : std::initializer_list<ReportWindowFrame*>{summary, reg, party}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ui::tick(w, QStringLiteral("SelectionOpt3"));
        w->Filters->dateFrom(3)->setDate(start.addDays(60));
        w->Filters->dateTo(3)->setDate(start.addDays(200));
        ui::tick(w, QStringLiteral("SelectionOpt0"));
        ui::type(w, QStringLiteral("ACodeTxt"), QStringLiteral("12002003"));
        ui::leave(w->Filters->lookup(0)->codeBox());
        ui::click(w, QStringLiteral("ViewBttn"));
    }
    SCOPED_TRACE("one customer, one period");
    compare();
    s.messages.expectNone();
}

} // namespace
