#pragma once

#include "accounts/AccountChartStore.h"
#include "accounts/PartyKind.h"
#include "core/rows/MasterData.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// What the party window reads, and how it turns an edited row into the
// account it writes (through AccountChartStore). Reads throw DbError.
namespace PartyStore {

// The accounts of a sub-type in code order, each with its credit limit as
// the credit-limit box shows it (PartyRules::creditLimitText).
QList<MasterRow> accounts(const QSqlDatabase& db, qint64 level2Id);

// One entry of a choice list: the id it yields and the name it shows.
struct Choice {
    qint64 id = 0;
    QString name;

    bool operator==(const Choice&) const = default;
};

// The choice lists of a customer, each by name. The region and sector lists
// hold the rows that stand for none (id 1); the account managers include
// employees who have left.
QList<Choice> regions(const QSqlDatabase& db);
QList<Choice> subRegions(const QSqlDatabase& db, qint64 region1Id);
QList<Choice> allSubRegions(const QSqlDatabase& db);
QList<Choice> sectors(const QSqlDatabase& db);
QList<Choice> managers(const QSqlDatabase& db);

// The account to write from a row as the window holds it (the bound boxes'
// values over the row as read): its name, the kind's main type, the
// sub-type, and the party columns. Kinds without choice lists write no
// account manager (0) and the sector, region and sub-region that stand for
// none (1), whatever the row held.
AccountChartStore::AccountEntry entry(const PartyKind& kind, const MasterRow& row, qint64 level2Id);

} // namespace PartyStore
