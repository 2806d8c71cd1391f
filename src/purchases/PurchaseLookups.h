#pragma once

#include "core/documents/ReturnedItems.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The lookups behind a purchase document's reference boxes: leaving the
// purchase order number of a bill fetches the order's date; leaving the
// returned bill's number of a debit note fetches that bill's vendor invoice
// number and dates. Both look in the year's documents that are not
// cancelled, of any vendor; a debit note also in the year's opening bills,
// and prefers what the note's vendor holds (ReturnedItems). No widgets;
// failures throw DbError.
namespace PurchaseLookups {

// True when the text reads as a number: blanks around it, a sign, a decimal
// point and thousands separators allowed; empty text is no number.
bool isNumericText(const QString& text);

// The date of the year's purchase order numbered as the text says; none
// when the text is no number or no such order stands.
std::optional<QDate> orderDate(const QSqlDatabase& db, int fyid, const QString& number);

// The year's purchase order numbered as the text says: its identity and
// date; none as above.
struct Order {
    qint64 tranNo = 0;
    QDate date;
};
// named: the order already chosen for the number, looked up again by its
// identity whatever number it holds now.
std::optional<Order> order(const QSqlDatabase& db, int fyid, const QString& number, std::optional<qint64> named = std::nullopt);

// The returned bill as the debit note copies it: a purchase bill (or
// sales-tax purchase) or an opening bill, by its open item.
struct ReturnedBill {
    NamedDocuments::Target named; // the bill (the opening balances) and its open item
    QString vendorInvoice;        // D1
    std::optional<QString> vendorInvoiceDate; // D1Date, as typed on the bill; none for an opening bill
    QDate date;                   // the bill's date
};
// The bill found, none, or undecided (why, and the items to choose from)
// as ReturnedItems says.
struct ReturnedBillAnswer {
    std::optional<ReturnedBill> bill;
    QString undecided;
    QList<ItemChoice::Candidate> choices;
};
// The year's bill numbered as the text says (ReturnedItems::lookUp, told
// apart by the note's vendor, the bill's date and the supplier's invoice
// number it shows); of several it cannot tell apart, none (undecided, with
// the items to choose from). None when the text is no number or no such
// bill stands.
// named: as order() says.
ReturnedBillAnswer returnedBill(const QSqlDatabase& db, int fyid, const QString& number, const ReturnedItems::Shown& shown = {},
                                std::optional<NamedDocuments::Target> named = std::nullopt);

// The supplier's invoice numbers that the bill the debit note names is open
// under: what the note shows of the bill's open item (its item chosen, else
// the bill's own), as its payments do (a bill made by a conversion has an
// empty one). Empty when the note names no bill, when the bill holds no open
// item (cancelled), and when the item no longer stands under the number the
// note shows (shownNumber; another login renumbered it): the save's check of
// the reference then refuses naming both.
QStringList returnedBillNumbers(const QSqlDatabase& db, std::optional<NamedDocuments::Target> bill, const QString& shownNumber);

} // namespace PurchaseLookups
