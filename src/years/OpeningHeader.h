#pragma once

#include "core/documents/DocumentKind.h"

#include <QSqlDatabase>

#include <optional>

// The year's opening header (type 11), under which the opening balances of
// accounts, stock and open items are kept by the opening-balance windows.
namespace OpeningHeader {

// The document kind of the header's lines: they may stand unbalanced and
// have no dates to check.
DocumentKind kind();

// TranNo of the year's opening header: the first by DocNo, then TranNo;
// none when the year has none. Throws DbError.
std::optional<qint64> find(const QSqlDatabase& db, int fyid);

} // namespace OpeningHeader
