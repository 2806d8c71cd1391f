#pragma once

#include "common/documents/DocumentKind.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// What a return may take back of the invoice (a sale return) or bill (a
// purchase return) it names by its open item: of each item, no more than
// the invoice sold less what earlier goods returns against it took back,
// and no more value than the invoice charged for the units returned (a rate
// adjustment: no more than is left of what it charged for the item). The
// return is read as written, inside its save's transaction, so that two
// logins returning the same units are refused alike. A return whose invoice
// does not stand, or names an opening item (which has no lines), is left to
// the open-item rule. No widgets; failures throw DbError.
namespace ReturnLimits {

// The refusal of the return stored under tranNo (side: Receivable for sale
// returns, Payable for purchase returns); none when it keeps its limits.
std::optional<QString> check(const QSqlDatabase& db, OpenItemTable side, qint64 tranNo);

// The check as a document kind's writtenCheck.
inline auto writtenCheck(OpenItemTable side)
{
    return [side](const QSqlDatabase& db, qint64 tranNo) { return check(db, side, tranNo); };
}

} // namespace ReturnLimits
