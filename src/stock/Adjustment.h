#pragma once

#include "core/documents/ItemLineModel.h"
#include "stock/StockNote.h"

#include <QDate>
#include <QList>
#include <QString>

// One kind of stock adjustment: the add adjustment raises the stock of its
// items at one location, the reduce adjustment lowers it. Everything in
// which the two differ is here; the rest is the same for both.
struct AdjustmentKind {
    int tranType = 0;
    QString windowName;    // registry name of its window
    QString caption;       // window caption
    QString heading;       // heading over the window
    QString quantityField; // the StockFlow column of the quantity
    // The two posting rows: the debit first, then the credit, each with the
    // account name written as it stands here.
    qint64 debitAccount = 0;
    QString debitName;
    qint64 creditAccount = 0;
    QString creditName;
    QString findWindow;    // registry name of its find window
    const StockNote::Kind* note = nullptr; // the note its "Print" shows

    static const AdjustmentKind& add();
    static const AdjustmentKind& reduce();
};

// An adjustment as its window holds it (blank line slots included).
struct Adjustment {
    QString docNo;
    QDate date;
    qint64 location = 0;
    qint64 job = 0;      // 0: none
    qint64 employee = 0; // 0: none
    QString remarks;
    bool cancelled = false;
    QList<ItemLine> lines;
};
