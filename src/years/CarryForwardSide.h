#pragma once

#include <QString>

// What differs between the twins that carry another year's closing
// position into this year's opening balances: accounts or stock.
struct CarryForwardSide {
    QString windowName;
    QString openingWindow; // the opening-balance window it is opened from
    QString note;
    QString question;
    bool accounts = false;

    static const CarryForwardSide& ofAccounts();
    static const CarryForwardSide& ofStock();
};
