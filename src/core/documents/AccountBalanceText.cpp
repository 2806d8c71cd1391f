#include "core/documents/AccountBalanceText.h"

#include "data/Sql.h"

bool isAccountCodeText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 18) return false;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

AccountBalance AccountBalanceText(const QSqlDatabase& db, const QString& code, int fyid)
{
    if (!isAccountCodeText(code)) return {QStringLiteral("0.00"), std::nullopt};
    Sql q(db, QStringLiteral("SELECT COUNT(*) AS Lines, "
                             "COALESCE(SUM(COALESCE(s.Debit, 0)), 0) - COALESCE(SUM(COALESCE(s.Credit, 0)), 0) AS Dif "
                             "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                             "WHERE s.AccCode = :code AND t.Cancel = 0 AND t.FYID = :fyid"));
    q.bind(QStringLiteral(":code"), code.trimmed().toLongLong()).bind(QStringLiteral(":fyid"), fyid).exec();
    if (!q.next() || q.integer(QStringLiteral("Lines")) == 0) return {QStringLiteral("0.00"), Amount()};
    const Amount dif = q.amount(QStringLiteral("Dif"));
    const QString side = dif > Amount() ? QStringLiteral(" Dr") : QStringLiteral(" Cr");
    return {dif.abs().format(u"0.00") + side, dif};
}
