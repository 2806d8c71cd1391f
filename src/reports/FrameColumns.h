#pragma once

#include "common/reporting/ReportRowsModel.h"
#include "common/reporting/ReportWindowFrame.h"

// The frame's grid columns (caption, width, alignment) of a rows model's
// columns, so a report states each column once.
inline QList<ReportWindowFrame::Column> frameColumns(const QList<ReportRowsModel::Column>& columns)
{
    QList<ReportWindowFrame::Column> out;
    for (const ReportRowsModel::Column& c : columns) out.append({c.caption, c.widthTwips, c.align});
    return out;
}
