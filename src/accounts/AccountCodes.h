#pragma once

#include <QList>
#include <QSet>
#include <QSqlDatabase>

#include <optional>

// The codes of the three-level chart of accounts and the rules that keep
// rows from being deleted. Codes are never typed: a main type has 3 digits;
// a sub-type is its main type's code followed by 2 digits (01 to 99); an
// account is its sub-type's code followed by 3 digits (001 to 999). A new
// code is the highest existing code of the parent plus one: gaps left by
// deleted rows are not filled, and a parent whose highest child ends in 99
// (sub-types) or 999 (accounts) is full. Main types are numbered within the
// group of their nature (a statement component).
//
// The same sub-type and account rules number the customers, suppliers and
// bank accounts.
namespace AccountCodes {

// The natures whose main types are numbered together with natureId; empty
// for a nature outside the known groups, which is numbered after the highest
// main type of all.
QList<int> natureGroup(int natureId);

// The next main-type code: the highest code of the group plus one; a group
// without main types starts at natureId × 10. A code that another group
// already holds is passed over for the next free one. Nothing when the group
// is full (its highest code ends in 99, or no free code is left in that
// hundred). taken: every main-type code in use.
std::optional<qint64> nextMainTypeCode(int natureId, std::optional<qint64> highestInGroup, const QSet<qint64>& taken);
// The next sub-type code of a main type from its highest sub-type code
// (nothing: it has none yet); nothing when the main type is full.
std::optional<qint64> nextSubTypeCode(qint64 typeId, std::optional<qint64> highest);
// The next account code of a sub-type from its highest account code;
// nothing when the sub-type is full.
std::optional<qint64> nextAccountCode(qint64 level2Id, std::optional<qint64> highest);

// The same, read from the database. Throws DbError.
std::optional<qint64> nextMainType(const QSqlDatabase& db, int natureId);
std::optional<qint64> nextSubType(const QSqlDatabase& db, qint64 typeId);
std::optional<qint64> nextAccount(const QSqlDatabase& db, qint64 level2Id);

// Why a row may not be deleted.
enum class DeleteBlock {
    None,
    FixedType,      // one of the eleven main types the program relies on
    HasSubTypes,    // a main type with sub-types
    HasAccounts,    // a sub-type with accounts
    DefaultAccount, // an account delivered with the company (Default = Yes)
    LedgerLines,    // an account on double-entry lines (any year, cancelled documents too)
    NamedElsewhere, // named by another row: a document's header or open item, a job (accountUse says which)
};

// The tests in the order the chart applies them. Throws DbError.
DeleteBlock mainTypeDeleteBlock(const QSqlDatabase& db, qint64 typeId);
DeleteBlock subTypeDeleteBlock(const QSqlDatabase& db, qint64 level2Id);
DeleteBlock accountDeleteBlock(const QSqlDatabase& db, qint64 accCode);
// The row other than a double-entry line that names the account, as a
// refusal names it ("Outward Gate Pass No. 3"); none when there is none.
std::optional<QString> accountUse(const QSqlDatabase& db, qint64 accCode);

} // namespace AccountCodes
