#include "accounts/PartyStore.h"

#include "accounts/PartyRules.h"
#include "data/Sql.h"

namespace PartyStore {

namespace {

const QString CreditLimit = QStringLiteral("CreditLimit");

QList<Choice> choices(Sql& q)
{
    q.exec();
    QList<Choice> out;
    while (q.next()) out.append(Choice{q.value(0).toLongLong(), MasterData::text(q.value(1))});
    return out;
}

} // namespace

QList<MasterRow> accounts(const QSqlDatabase& db, qint64 level2Id)
{
    QList<MasterRow> rows = AccountChartStore::accounts(db, level2Id);
    for (MasterRow& row : rows) row.insert(CreditLimit, PartyRules::creditLimitText(row.value(CreditLimit)));
    return rows;
}

QList<Choice> regions(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT Region1ID, Region1Name FROM Regions1 ORDER BY Region1Name, Region1ID"));
    return choices(q);
}

QList<Choice> subRegions(const QSqlDatabase& db, qint64 region1Id)
{
    Sql q(db, QStringLiteral("SELECT Region2ID, Region2Name FROM Regions2 WHERE Region1ID = :r ORDER BY Region2Name, Region2ID"));
    q.bind(QStringLiteral(":r"), region1Id);
    return choices(q);
}

QList<Choice> allSubRegions(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT Region2ID, Region2Name FROM Regions2 ORDER BY Region2Name, Region2ID"));
    return choices(q);
}

QList<Choice> sectors(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT SectorID, SectorName FROM bizsectors ORDER BY SectorName, SectorID"));
    return choices(q);
}

QList<Choice> managers(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName, EmpID"));
    return choices(q);
}

AccountChartStore::AccountEntry entry(const PartyKind& kind, const MasterRow& row, qint64 level2Id)
{
    MasterRow party = row;
    if (!kind.choiceLists) {
        party.insert(QStringLiteral("EmpID"), 0);
        party.insert(QStringLiteral("SectorID"), 1);
        party.insert(QStringLiteral("Region1ID"), 1);
        party.insert(QStringLiteral("Region2ID"), 1);
    }
    return AccountChartStore::AccountEntry{MasterData::text(row.value(QStringLiteral("AccName"))), kind.typeId, level2Id, party};
}

} // namespace PartyStore
