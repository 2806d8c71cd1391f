#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Tracing a product serial number: the stock lines of a financial year
// whose serial text contains a typed text, with their documents, and the
// window each kind of document opens in.
namespace ProductSerialSearch {

struct Row {
    qint64 TranNo = 0;
    qint64 DocNo = 0;
    QDate TranDate;
    QString TranRefShort; // the type's short prefix, a blank and the number
    int TranType = 0;
    QString Text1;
    QString Text2;
    QString Text3;
    int FYID = 0;
    QString ItemCode;
    QString ItemName;
    QString ProductSerials;
};

// The lines of the year (every document, cancelled ones and those that do
// not move stock included) whose serials contain the text, letter case
// ignored and every character meaning itself; by document date, then
// document key. Throws DbError.
QList<Row> find(const QSqlDatabase& db, int fyid, const QString& text);

// "3 Records Found."
QString countText(int rows);
// "No of days Passed 12": the days from the document's date to today
// (negative for a date ahead).
QString ageText(const QDate& tranDate, const QDate& today);

// Where a document of a type opens: its window and the right to view it.
// The opening balances of a year (type 11) open the inventory opening
// balances window on the whole year, no single document chosen.
struct DocumentWindow {
    QString window;
    int viewRight = 0;
    bool wholeYear = false;
};
// Nothing for a type that opens nowhere (quotations, orders, bills of
// materials, vouchers ...).
std::optional<DocumentWindow> documentWindow(int tranType);

} // namespace ProductSerialSearch
