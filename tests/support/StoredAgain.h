#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/DocumentStore.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace build {

// A stored document as the posting that writes it again: its header, lines,
// ledger and open-item rows as read, without their TranNo.
DocumentPosting postingOf(const StoredDocument& stored);

// A stored document read on the connection (another program's), changed by
// edit and saved again through the store as its window saves it: only
// while nobody changed it since it was read. The refusal, empty when saved.
QString saveAgain(const QSqlDatabase& db, const DocumentKind& kind, int fyid, qint64 tranNo,
                  const std::function<void(DocumentPosting&)>& edit);

// The stored document saved again under a new number, its own open-item row
// with it (a bill: under a new supplier's number too, when one is given).
QString renumber(const QSqlDatabase& db, const DocumentKind& kind, int fyid, qint64 tranNo, qint64 docNo,
                 const QString& vendorInvoice = {});

} // namespace build
