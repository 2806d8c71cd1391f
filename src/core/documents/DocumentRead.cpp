#include "core/documents/DocumentRead.h"

#include "data/Codes.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/Sql.h"

DocumentRead DocumentRead::of(const StoredDocument& doc)
{
    return DocumentRead{doc.tranNo(), doc.docNo(), doc.header.integer(QStringLiteral("Version")),
                        doc.header.integer(QStringLiteral("OuterChanges"))};
}

void DocumentRead::requireUnchanged(const QSqlDatabase& db, int tranType) const
{
    Sql q(db, QStringLiteral("SELECT t.Version, u.UserName, t.TimeEdited, t.OuterChanges FROM Transactions t "
                             "LEFT JOIN Users u ON u.UserID = t.UserEdited WHERE t.TranNo = :tran AND t.TranType = :type"));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), tranType).exec();
    const QString document = tranTypeName(tranType) + QStringLiteral(" No. ") + QString::number(docNo);
    if (!q.next()) {
        throw DbError(DbError::Kind::Refused,
                      document + QStringLiteral(" was deleted by another user after you opened it. Nothing was saved."));
    }
    if (q.value(0).toLongLong() == version) return;
    if (q.value(0).toLongLong() - version == q.value(3).toLongLong() - outerChanges) {
        throw DbError(DbError::Kind::Refused, document + QStringLiteral(" was changed by another user or window after you opened it: "
                                                                        "an item, account or document it names was given a new code "
                                                                        "or number. Nothing was saved; open it again to see the change."));
    }
    const QString user = q.value(1).toString().isEmpty() ? QStringLiteral("another user") : q.value(1).toString();
    const QDateTime when = Dates::timestampFromSql(q.value(2));
    const QString at = when.isValid() ? QStringLiteral(" at ") + when.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : QString();
    throw DbError(DbError::Kind::Refused, document + QStringLiteral(" was changed by ") + user + at
                                              + QStringLiteral(" after you opened it. Nothing was saved; open it again to "
                                                               "see the change."));
}
