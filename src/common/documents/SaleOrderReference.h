#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

class LoginContext;
class QLineEdit;

// A customer's order reference (a document's D1) names the sale order of
// the year that carries it; the documents that follow an order take that
// order's date beside the reference.
namespace SaleOrderReference {

// The date, as "dd/MM/yyyy", of the year's sale order that is not cancelled
// and whose reference fits the typed one read as a LIKE pattern (case aside,
// % and _ acting as wildcards; the first stored wins); empty when
// there is none or the reference is empty. Throws DbError.
QString orderDate(const QSqlDatabase& db, const QString& reference, int fyid);

// Leaving the reference box (not for another window or a popup) writes the
// order's date into the date box when an order carries the reference, and
// leaves the date box alone otherwise. A failing look-up is shown.
void follow(LoginContext& ctx, QLineEdit* reference, QLineEdit* date);

// The same rule for a reference that names a document of the year (a gate
// pass's purchase order): the look-up gives that document's identity and
// date text (none when none fits; named: the document already chosen for the
// reference, looked up by its identity), and the box keeps the document
// found for its text (ReferenceLookup::namingOnLeaving).
struct Found {
    qint64 tranNo = 0;
    QString date;
};
using DocumentLookup = std::function<std::optional<Found>(const QSqlDatabase& db, const QString& reference, int fyid,
                                                          std::optional<qint64> named)>;
void follow(LoginContext& ctx, QLineEdit* reference, QLineEdit* date, DocumentLookup lookup);

} // namespace SaleOrderReference
