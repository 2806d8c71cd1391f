#pragma once

#include "common/documents/DocumentPosting.h"

#include <QSqlDatabase>

// A stored document as a window read it: enough to tell, inside a write
// transaction, whether another login changed or deleted it since. Every
// change of a document raises its Transactions.Version.
struct DocumentRead {
    qint64 tranNo = 0;
    qint64 docNo = 0;   // the number the window showed
    qint64 version = 0;

    static DocumentRead of(const StoredDocument& doc);

    // Refuses (DbError::Kind::Refused) when the document of the type is no
    // longer stored, or another write changed it since it was read: "Sale
    // Invoice No. 1 was changed by <user> at <time> after you opened it. ..."
    // Call inside the write transaction. Throws DbError.
    void requireUnchanged(const QSqlDatabase& db, int tranType) const;
};
