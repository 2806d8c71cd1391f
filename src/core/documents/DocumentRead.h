#pragma once

#include "core/documents/DocumentPosting.h"

#include <QSqlDatabase>

// A stored document as a window read it: enough to tell, inside a write
// transaction, whether another login changed or deleted it since. Every
// change of a document raises its Transactions.Version.
struct DocumentRead {
    qint64 tranNo = 0;
    qint64 docNo = 0;   // the number the window showed
    qint64 version = 0;
    // How many of its version raises came from outside it (a code it names
    // moved, a document it settles changed), as read: a later difference in
    // Version that these account for wholly was no one's save of it, even
    // when its last editor saved it again within the same second.
    qint64 outerChanges = 0;

    static DocumentRead of(const StoredDocument& doc);

    // Refuses (DbError::Kind::Refused) when the document of the type is no
    // longer stored, or another write changed it since it was read: "Sale
    // Invoice No. 1 was changed by <user> at <time> after you opened it. ...",
    // or, when no one saved it meanwhile, "... was changed by another user
    // or window after you opened it: an item, account or document it names
    // was given a new code or number. ..."
    // Call inside the write transaction. Throws DbError.
    void requireUnchanged(const QSqlDatabase& db, int tranType) const;
};
