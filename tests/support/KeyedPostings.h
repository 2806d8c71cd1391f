#pragma once

#include "core/documents/DocumentPosting.h"

#include <QSqlDatabase>

namespace build {

// The posting with each stock line that carries no item key given the key
// of the item its code names now, as a writer that fills its lines from the
// items as they stand hands them to the store.
DocumentPosting withItemKeys(const QSqlDatabase& db, DocumentPosting posting);

// The posting a test builds by hand as a window hands it to the store once
// its look-ups have chosen: a return's header that carries no identity names
// the invoice (bill) or opening item its texts show (build::itemOfKeys;
// nothing, 0, when none fits), and each new settlement row of a receipt or
// payment that names no item the item its keys show. A stored document
// (tranNo) whose reference shows what it showed is left to keep what it
// named, as its window leaves it. Test support only: the store never looks
// a reference up by number.
DocumentPosting withChosenItems(const QSqlDatabase& db, DocumentPosting posting, qint64 tranNo = 0);

} // namespace build
