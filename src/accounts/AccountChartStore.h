#pragma once

#include "accounts/AccountCodes.h"
#include "core/rows/MasterData.h"

#include <QSqlDatabase>
#include <QStringList>

#include <optional>

// Reading and writing the three levels of the chart of accounts. Every
// write runs in its own write transaction (a savepoint inside the caller's)
// and works out a new code inside it, from the rows as they are at that
// moment, so two programs adding rows at once never meet on one code. All
// functions throw DbError.
namespace AccountChartStore {

// Rows for the chart window's lists, in code order.
QList<MasterRow> natures(const QSqlDatabase& db);
QList<MasterRow> mainTypes(const QSqlDatabase& db);
QList<MasterRow> subTypes(const QSqlDatabase& db, qint64 typeId);
QList<MasterRow> accounts(const QSqlDatabase& db, qint64 level2Id);

// A new main type numbered in the group of its nature; nothing (and nothing
// stored) when the group is full.
std::optional<qint64> addMainType(const QSqlDatabase& db, int natureId, const QString& name);
void renameMainType(const QSqlDatabase& db, qint64 typeId, const QString& name);
// A new sub-type of a main type; nothing when the main type is full.
std::optional<qint64> addSubType(const QSqlDatabase& db, qint64 typeId, const QString& name);
void renameSubType(const QSqlDatabase& db, qint64 level2Id, const QString& name);

// The party columns of an account, in the order an account is written.
inline const QStringList PartyColumns = {
    QStringLiteral("Contact"),     QStringLiteral("Address"),        QStringLiteral("Branch"),   QStringLiteral("AccountTitle"),
    QStringLiteral("AccountNo"),   QStringLiteral("Phone"),          QStringLiteral("Mobile"),   QStringLiteral("Fax"),
    QStringLiteral("EMail"),       QStringLiteral("Website"),        QStringLiteral("SalesTaxRegnNo"), QStringLiteral("NTN"),
    QStringLiteral("CreditLimit"), QStringLiteral("CreditTerms"),    QStringLiteral("Remarks"),  QStringLiteral("EmpID"),
    QStringLiteral("SectorID"),    QStringLiteral("Region1ID"),      QStringLiteral("Region2ID"),
};

// An account as a window writes it.
struct AccountEntry {
    QString name;
    qint64 typeId = 0;
    qint64 level2Id = 0;
    // The party columns by name (missing ones are empty). CreditLimit is a
    // stored amount (a whole number of ten-thousandths) or typed text such as
    // "1250.50"; the ids are whole numbers.
    MasterRow party;
};

// The party columns as they are written: texts as they stand (empty for
// none); a credit limit or employee that is not a number becomes 0, a
// region, sub-region or sector that is not a number becomes 1 (the rows of
// those tables that stand for none).
MasterRow withPartyDefaults(const MasterRow& party);

// A new account of a sub-type, with Default No; nothing when the sub-type is
// full.
std::optional<qint64> addAccount(const QSqlDatabase& db, const AccountEntry& entry);
// Rewrites the account's columns (its code and Default stay); false, and
// nothing written, for a default account.
bool updateAccount(const QSqlDatabase& db, qint64 accCode, const AccountEntry& entry);

// Deletes the row unless a rule of AccountCodes keeps it (tested again
// inside the transaction); returns the rule that kept it, None when deleted.
AccountCodes::DeleteBlock deleteMainType(const QSqlDatabase& db, qint64 typeId);
AccountCodes::DeleteBlock deleteSubType(const QSqlDatabase& db, qint64 level2Id);
AccountCodes::DeleteBlock deleteAccount(const QSqlDatabase& db, qint64 accCode);

} // namespace AccountChartStore
