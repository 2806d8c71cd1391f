#include "core/documents/WorkedOutAgain.h"

#include "data/DbError.h"

namespace WorkedOutAgain {

std::function<void()> atSave(const DocumentKind& kind, const QSqlDatabase& db, const DocumentPosting& shown,
                             const QString& shownBasis, qint64 ownTranNo, std::function<DocumentPosting()> workOut)
{
    if (!kind.workedOutAgain) return {};
    // The step runs once the save holds the write lock, so that what it
    // reads no other program changes before the document is written.
    return [&kind, db, &shown, shownBasis, ownTranNo, workOut = std::move(workOut)] {
        if (!shownBasis.isEmpty() && kind.heldBasis && kind.heldBasis(db, shown) == shownBasis) return;
        const DocumentPosting now = workOut();
        if (const std::optional<QString> moved = kind.workedOutAgain(db, shown, now, shownBasis, ownTranNo))
            throw DbError(DbError::Kind::Refused, *moved);
    };
}

} // namespace WorkedOutAgain
