#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The rows of the account find window: every level-3 account with its main
// type and sub-type, or only those of one main type, in account-code order.
namespace AccountFindList {

struct Row {
    qint64 AccCode = 0;
    QString AccL3; // code, two blanks, account name
    qint64 TypeID = 0;
    QString AccL1; // type id, two blanks, type name
    qint64 Level2ID = 0;
    QString AccL2; // sub-type id, two blanks, sub-type name
};

// The accounts the window lists for a value of ctx.CAType: 1 every account,
// 110, 120 or 210 the accounts of that main type. Throws DbError.
QList<Row> read(const QSqlDatabase& db, int caType);

// The window that opened the find window for a CAType, which the chosen
// account is shown in: "ModifyAccounts", "ModifyBanks", "ModifyCustomers" or
// "ModifySuppliers"; empty for any other value.
QString callerWindow(int caType);

// Whether the row stays under a search text: the text occurs in its account,
// sub-type or main-type text, letter case ignored. Any text may be searched
// for, quotes and wildcard characters included; an empty text keeps every
// row.
bool matches(const Row& row, const QString& text);

} // namespace AccountFindList
