#pragma once

#include "core/documents/DocumentTotals.h"
#include "core/documents/ItemLineModel.h"
#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QString>

// What every trade document (a sale invoice or credit note, a purchase bill
// or debit note) holds as its window shows it: the header fields both sides
// share, the figures its totals boxes show (a box reading "Too large"
// counts 0: such a document is refused before it is posted) and the line
// slots (blank slots included). Each side adds its own fields.
struct TradeDocument {
    QString docNo;
    QDate date;
    QString d1; // the two references and their dates as typed; each side
    QString d1Date; // says what they hold
    QString d2;
    QString d2Date;
    QString terms;
    QString partyCode;
    QString partyName;
    QString partyAddress;
    QString partyTel;
    qint64 location = 0;
    qint64 employee = 0;
    qint64 job = 0;
    QString remarks;
    bool cancelled = false;

    Amount grossTotal; // GTotal
    Amount discount;
    Amount carriage;   // VAT
    Amount netTotal;
    Amount received;
    Amount balance;

    QList<ItemLine> lines;
};

// The figures of a trade document's totals (its boxes, or a conversion's
// totals of the lines it writes): a figure beyond what the program holds
// counts 0.
inline void readTradeTotals(const DocumentTotals::Figures& f, TradeDocument& d)
{
    d.grossTotal = f.gross.value_or(Amount());
    d.discount = f.discount;
    d.carriage = f.vat.value_or(Amount());
    d.netTotal = f.net.value_or(Amount());
    d.received = f.received.value_or(Amount());
    d.balance = f.balance.value_or(Amount());
}
