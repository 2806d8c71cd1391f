#pragma once

#include "common/controls/CodeLookupBox.h"
#include "data/Columns.h"

#include <QList>

class LoginContext;
class QWidget;

// The account boxes of a posting document's header. What each box takes,
// and what a refusal calls it, is what the document type declares for the
// column the box fills (AccountKinds::boxesOf), the same declaration the
// store's check reads at every save: a window states only what the box's
// list offers (account types) and how the box is named.
//
// The two boxes every trade document has (sale invoice, till, purchase
// bill, returns): the account the goods go to or come from (IncomeCode and
// IncomeAcc with the list IncomeList, kept in Columns::Trade::Account) and
// the party (PartyCodeTxt and PartyNameTxt with the list PartyList, kept in
// Columns::Trade::Party).

// A box of the type's header kept in the column, listing the account types
// given (empty: every account the box takes); the window names its boxes.
CodeLookupBox::Config documentAccountConfig(int tranType, Columns::Name column, const QList<int>& listedTypes);

// The settings of the two trade boxes, for a window that changes some of
// them.
CodeLookupBox::Config incomeAccountConfig(int tranType, const QList<int>& listedTypes);
// typedNameCode: the one party whose name the user types (the walk-in
// customer); 0 when every party's name comes from the chart of accounts.
CodeLookupBox::Config partyConfig(int tranType, const QList<int>& listedTypes, qint64 typedNameCode = 0);

CodeLookupBox* makeIncomeAccountBox(LoginContext& ctx, QWidget* window, int tranType, const QList<int>& listedTypes);
CodeLookupBox* makePartyBox(LoginContext& ctx, QWidget* window, int tranType, const QList<int>& listedTypes,
                            qint64 typedNameCode = 0);
