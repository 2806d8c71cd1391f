#pragma once

#include "common/controls/CodeLookupBox.h"

#include <QList>

class LoginContext;
class QWidget;

// The two account lookups in the header of a trade document (sale invoice,
// purchase bill, returns): the account the goods go to or come from
// (IncomeCode and IncomeAcc with the list IncomeList) and the party
// (PartyCodeTxt and PartyNameTxt with the list PartyList). Each list offers
// the account types given; any account in the cache is taken when typed.

// The settings of the two boxes, for a window that changes some of them.
CodeLookupBox::Config incomeAccountConfig(const QList<int>& accountTypes);
CodeLookupBox::Config partyConfig(const QList<int>& accountTypes, qint64 typedNameCode = 0);

CodeLookupBox* makeIncomeAccountBox(LoginContext& ctx, QWidget* window, const QList<int>& accountTypes);
// typedNameCode: the one party whose name the user types (the walk-in
// customer); 0 when every party's name comes from the chart of accounts.
CodeLookupBox* makePartyBox(LoginContext& ctx, QWidget* window, const QList<int>& accountTypes, qint64 typedNameCode = 0);
