#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// Whether a document whose totals read what other documents hold (a return:
// what its invoice's other returns left it; DocumentKind::workedOutAgain and
// heldBasis) is worked out again at its save, and what its save then
// refuses. Every writer that saves such a document as it was shown, the
// document window as much as a test, runs this one step inside the save's
// write transaction (DocumentStore::save's inside step).
namespace WorkedOutAgain {

// The step: none for a kind whose totals read no other document. Otherwise,
// while what the shown totals last read (shownBasis, the kind's heldBasis as
// it was then) is what stands now, the document is saved as shown. Where
// anything it read was written since, or the totals read nothing, workOut
// works them out again (the window shows what it works out) and gives the
// document as it would be saved now; where its figures differ from those
// shown the save is refused (DbError, Refused) with the kind's text saying
// what moved, nothing is saved, and the figures worked out stay shown for
// the next save. ownTranNo: the stored document saved (0 for a new one).
// The kind and the shown document are the caller's, and outlive the save.
std::function<void()> atSave(const DocumentKind& kind, const QSqlDatabase& db, const DocumentPosting& shown,
                             const QString& shownBasis, qint64 ownTranNo, std::function<DocumentPosting()> workOut);

} // namespace WorkedOutAgain
