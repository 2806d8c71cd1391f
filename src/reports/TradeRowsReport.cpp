#include "reports/TradeRowsReport.h"

#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "reports/ItemModel.h"
#include "reports/PartyModel.h"
#include "reports/TradeFilters.h"

#include <QTableView>

template <typename Model>
TradeRowsReport<Model>::TradeRowsReport(LoginContext& ctx, const Description& description, Model* model, const ReportSide& side,
                                        const Parts& parts, QWidget* parent)
    : ReportWindowFrame(ctx, description, model, parent)
    , m_side(side)
    , m_model(static_cast<Model*>(DetailGrid->model()))
    , m_parts(parts)
{
}

template <typename Model>
FilterValues TradeRowsReport<Model>::filterValues() const
{
    return TradeFilters::values(*Filters, m_side);
}

template <typename Model>
bool TradeRowsReport<Model>::ShowReport()
{
    try {
        m_model->setRows(m_parts.read(m_ctx.ZELKconn, m_ctx.FYID, m_side, filterValues()));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

template <typename Model>
void TradeRowsReport<Model>::PrintReport()
{
    m_ctx.DetailRepRst.clear();
    try {
        m_ctx.DetailRepRst = m_parts.printData(m_ctx.ZELKconn, m_ctx.FYID, m_side, filterValues());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    const ReportLayout layout =
        m_parts.prepared(m_ctx, SalePurch::wording(m_side.isSale(), TradeFilters::periodLine(*Filters, QDate::currentDate())));
    ReportHandOver::show(m_ctx, layout, m_ctx.DetailRepRst, ReportHandOver::ByLine::PrintedBy);
}

template class TradeRowsReport<ItemModel>;
template class TradeRowsReport<PartyModel>;
