#pragma once

#include "common/controls/CodeLookupBox.h"

#include <QList>

class LoginContext;
class QWidget;

// The two account lookups in the header of a trade document (sale invoice,
// purchase bill, returns): the account the goods go to or come from
// (IncomeCode and IncomeAcc with the list IncomeList) and the party
// (PartyCodeTxt and PartyNameTxt with the list PartyList). Each list offers
// the account types given. Typed, the income (expense) box takes any account
// in the cache but a customer or vendor, which would stand on its ledger
// apart from its open items; the party box takes the party whose open item
// the document writes: a customer, or a vendor where the box lists vendors
// (AccountKinds).

// The settings of the two boxes, for a window that changes some of them.
CodeLookupBox::Config incomeAccountConfig(const QList<int>& accountTypes);
CodeLookupBox::Config partyConfig(const QList<int>& accountTypes, qint64 typedNameCode = 0);

// What a box of a posting document takes, from the account types its list
// offers: a box listing customers alone writes a customer's open item and
// takes customers only, one listing vendors alone takes vendors only, and
// every other (income, expense, cash or bank accounts) is posted without an
// open item and takes no customer or vendor.
AccountKinds::Takes postingBoxTakes(const QList<int>& listedTypes);

CodeLookupBox* makeIncomeAccountBox(LoginContext& ctx, QWidget* window, const QList<int>& accountTypes);
// typedNameCode: the one party whose name the user types (the walk-in
// customer); 0 when every party's name comes from the chart of accounts.
CodeLookupBox* makePartyBox(LoginContext& ctx, QWidget* window, const QList<int>& accountTypes, qint64 typedNameCode = 0);
