#pragma once

#include <QtGlobal>

// A window that the account find window brings to the account the user
// chose: the chart of accounts window and the party windows.
class AccountPositioning {
public:
    virtual ~AccountPositioning() = default;

    // Shows the account: its main type (where the window lists main types),
    // its sub-type and the account itself, each read again from the database
    // and selected in its list.
    virtual void showAccount(qint64 typeId, qint64 level2Id, qint64 accCode) = 0;
};
