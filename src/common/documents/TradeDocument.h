#pragma once

#include "common/documents/ItemLineModel.h"

#include <QDate>
#include <QList>
#include <QString>

// What every trade document (a sale invoice or credit note, a purchase bill
// or debit note) holds as its window shows it: the header fields both sides
// share, the texts of the totals boxes as they are shown ("0.00; (0.00)")
// and the line slots (blank slots included). Each side adds its own fields.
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

    QString grossTotal; // GTotal
    QString discount;
    QString carriage;   // VAT
    QString netTotal;
    QString received;
    QString balance;

    QList<ItemLine> lines;
};
