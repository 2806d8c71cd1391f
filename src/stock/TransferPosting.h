#pragma once

#include "core/documents/DocumentPosting.h"
#include "stock/Transfer.h"

// The rows a transfer writes: its Transactions header (TrAmount the sum of
// the lines' amounts, InvLedger 0), an out row per filled line at the
// source location and job (numbered from 1, keeping the FlowId of a stored
// line), then one in row per out row at the target location and job with
// the same Serial and the out row's quantity as StockIn. The in rows carry
// no FlowId, so every save writes them afresh after the out rows and the
// stored ones go. No posting rows and no open item. No database, no window.
namespace TransferPosting {

DocumentPosting post(const Transfer& transfer, const PostingContext& context);

// The out rows among a stored transfer's lines (StockOut not Null), in
// their order: what its window shows.
QList<RowValues> outRows(const QList<RowValues>& lines);

} // namespace TransferPosting
