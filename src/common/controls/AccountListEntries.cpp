#include "common/controls/AccountListEntries.h"

#include "data/Sql.h"

#include <QStringList>

QList<FloatingCodeList::Entry> accountListEntries(const QSqlDatabase& db, const QList<int>& accountTypes,
                                                  const QString& typed, bool searchTaxNumber, AccountKinds::Takes takes)
{
    QStringList where;
    const QString taken = AccountKinds::typeCondition(takes, QStringLiteral("Level1ID"));
    if (!taken.isEmpty()) where << taken;
    if (!accountTypes.isEmpty()) {
        QStringList holders;
        for (int i = 0; i < accountTypes.size(); ++i) holders << QStringLiteral(":t%1").arg(i);
        where << QStringLiteral("Level1ID IN (%1)").arg(holders.join(u", "));
    }
    if (!typed.isEmpty()) {
        QString searched = QStringLiteral("CAST(AccCode AS TEXT) || '  ' || COALESCE(AccName, '')");
        if (searchTaxNumber) searched += QStringLiteral(" || '  ' || COALESCE(SalesTaxRegnNo, '')");
        where << QStringLiteral("(%1) LIKE :pattern").arg(searched);
    }
    QString sql = QStringLiteral("SELECT AccCode, AccName, COALESCE(SalesTaxRegnNo, ''), AccKey FROM AccLevel3");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY AccCode");
    Sql q(db, sql);
    for (int i = 0; i < accountTypes.size(); ++i) q.bind(QStringLiteral(":t%1").arg(i), accountTypes[i]);
    // The typed text is the pattern: its % and _ act as wildcards.
    if (!typed.isEmpty()) q.bind(QStringLiteral(":pattern"), u'%' + typed + u'%');
    q.exec();
    QList<FloatingCodeList::Entry> entries;
    while (q.next()) {
        const QString code = q.value(0).toString();
        const QString name = q.value(1).toString();
        QString shown = code + QStringLiteral("  ") + name;
        if (searchTaxNumber) shown += QStringLiteral("  ") + q.value(2).toString();
        entries.append({code, shown, {{QStringLiteral("AccName"), name}, {QStringLiteral("AccKey"), q.value(3)}}});
    }
    return entries;
}
