#pragma once

#include "core/documents/DocumentPosting.h"
#include "core/documents/ItemLineModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Rows that the stock documents (adjustments, transfers, production, bills
// of materials) write alike. No database, no window.
namespace DocumentRows {

// The fields of a Transactions row that such a document fills; the generic
// columns it does not use are written empty (texts) or 0 (numbers).
struct Header {
    int tranType = 0;
    qint64 docNo = 0;
    QDate date;
    qint64 employee = 0;
    qint64 jobFrom = 0;
    qint64 jobTo = 0;
    QString remarks;
    qint64 locationFrom = 0;
    qint64 locationTo = 0;
    Amount total;        // TrAmount
    bool cancelled = false;
    bool invLedger = false; // true: the document does not move stock
};

// The 47 columns of a new document, in the order they are written: number,
// dates, references, texts, amounts, the total and its words, locations,
// year, who and when added and edited, Cancel and InvLedger. A posting sets
// the columns it uses beyond these afterwards.
RowValues header(const Header& fields, const PostingContext& context);
// The columns an edit leaves as they were stored: who and when added.
QStringList keptOnEdit();
// A total as its document stores it in words: the words of its size (a
// negative total reads as its absolute value) and " only.".
QString storedWords(Amount total);

// The plain sum of the lines' amounts (GrossAmt), signed, not rounded.
Amount grossTotal(const QList<ItemLine>& lines);

// One StockFlow row per filled line, in the order the lines stand, numbered
// from 1: the quantity in quantityField and the other quantity column Null,
// the line's amounts, packing and serials, the header's location and job, a
// pack of one; a line read from the store keeps its FlowId, and every line
// carries its item's key (ItemLineModel::ItemKeyColumn).
QList<RowValues> stockLines(const QList<ItemLine>& lines, const QString& quantityField, qint64 location, qint64 job);

} // namespace DocumentRows
