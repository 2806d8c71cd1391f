#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The bin cards of many items: for each stock item of a selection (services
// never), its counted lines of the year or of a period with their stored
// running quantities (StockFlow.Balance, as the rebuild left them), the
// quantity brought forward from before the first date, and the closing
// quantity. No widgets; failures throw DbError.
namespace MultiBinQuery {

struct Selection {
    enum class Kind { All, Category, SubCategory, Range };
    Kind kind = Kind::All;
    QString catId;
    QString subCatId;
    QString codeFrom; // compared as text, both ends included
    QString codeTo;
};

struct Line {
    qint64 tranNo = 0;
    QDate tranDate;
    QString tranRefShort;
    QString text1;
    std::optional<Amount> stockIn;
    std::optional<Amount> stockOut;
    QString unit;
    Amount rate;
    Amount grossAmt;
    Amount discRate;
    Amount discAmt;
    Amount itemValue;
    std::optional<Amount> balance; // as stored
    QString locationName;
};

struct Card {
    QString itemCode;
    QString itemName;
    QString invName;   // the code, three blanks, the name
    Amount opBalance;  // the counted lines before the first date
    // The stored balance of the item's last counted line (by date, then
    // FlowId) of the year or period; the opening balance without one.
    Amount clBalance;
    // The lines printed: those whose location and document type have rows.
    QList<Line> lines;
};

// The cards by item code. firstDate is the first day of the period (it also
// bounds the quantity brought forward when there is no period).
QList<Card> read(const QSqlDatabase& db, int fyid, const Selection& selection, const QDate& firstDate,
                 std::optional<std::pair<QDate, QDate>> period);

} // namespace MultiBinQuery
