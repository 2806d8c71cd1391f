#pragma once

#include "core/documents/DocumentPosting.h"

#include <QSqlDatabase>

namespace build {

// The posting with each stock line that carries no item key given the key
// of the item its code names now, as a writer that fills its lines from the
// items as they stand hands them to the store.
DocumentPosting withItemKeys(const QSqlDatabase& db, DocumentPosting posting);

} // namespace build
