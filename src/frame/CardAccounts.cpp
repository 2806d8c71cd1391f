#include "frame/CardAccounts.h"

#include "data/AccountKinds.h"
#include "data/Codes.h"
#include "data/Sql.h"

#include <optional>

namespace CardAccounts {

QList<Entry> matching(const QSqlDatabase& db, const QString& typed)
{
    QString text = QStringLiteral("SELECT AccCode, AccName, CAST(AccCode AS TEXT) || '  ' || COALESCE(AccName, '') AS Account "
                                  "FROM AccLevel3 WHERE (Level1ID = :cash OR Level1ID = :banks)");
    if (!typed.isEmpty())
        text += QStringLiteral(" AND (CAST(AccCode AS TEXT) || '  ' || COALESCE(AccName, '')) LIKE :typed ESCAPE '\\'");
    text += QStringLiteral(" ORDER BY AccCode");

    Sql q(db, text);
    q.bind(QStringLiteral(":cash"), int(AccTypeCash)).bind(QStringLiteral(":banks"), int(AccTypeBanks));
    if (!typed.isEmpty()) q.bind(QStringLiteral(":typed"), QLatin1Char('%') + SqlText::escapeLike(typed) + QLatin1Char('%'));
    q.exec();
    QList<Entry> rows;
    while (q.next())
        rows.append({q.integer(QStringLiteral("AccCode")), q.text(QStringLiteral("AccName")), q.text(QStringLiteral("Account"))});
    return rows;
}

Choice choose(const QSqlDatabase& db, const QString& typed)
{
    Choice c;
    c.code = typed.trimmed();
    if (c.code.isEmpty()) return c;
    // A code exactly as an account's is written: digits, no sign or blanks.
    const qint64 code = c.code.toLongLong();
    const bool written = QString::number(code) == c.code && code > 0;
    std::optional<qint64> typeId;
    if (written) {
        Sql q(db, QStringLiteral("SELECT AccKey, AccName, Level1ID FROM AccLevel3 WHERE AccCode = :code"));
        q.bind(QStringLiteral(":code"), code).exec();
        if (q.next()) {
            c.key = q.value(0).toLongLong();
            c.name = q.value(1).toString();
            typeId = q.value(2).toLongLong();
        }
    }
    if (!typeId) {
        c.refusal = QStringLiteral("No account has the code %1. The card account is a cash or bank account: choose one "
                                   "from the list.")
                        .arg(c.code);
    } else if (!AccountKinds::takes(AccountKinds::Takes::CashOrBank, *typeId)) {
        c.refusal = AccountKinds::refusal(AccountKinds::Takes::CashOrBank, c.code, c.name, *typeId);
    }
    if (!c.refusal.isEmpty()) {
        c.key = 0;
        c.name.clear();
    }
    return c;
}

} // namespace CardAccounts
