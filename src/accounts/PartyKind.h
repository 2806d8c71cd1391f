#pragma once

#include <QString>

// The three kinds of party account kept by the party window: customers,
// suppliers and bank accounts. Each is one main account type of the chart
// whose sub-types and accounts the window edits, with the details and texts
// that set the kinds apart.
struct PartyKind {
    enum class Type { Customers, Suppliers, Banks };

    Type type = Type::Customers;
    int typeId = 0;          // the main account type (AccLevel1.TypeID)
    QString windowName;      // the window registry name
    QString caption;         // window caption
    QString heading;         // the heading label
    QString subTypeFrame;    // caption of the sub-type frame
    QString subTypeLabel;    // label of the sub-type name box
    QString accountFrame;    // caption of the account frame
    QString shortcutHint;    // the keyboard hint below the account frame
    QString one;             // one party in messages: "customer"
    QString many;            // parties in messages: "customers"
    QString notFoundTitle;   // title of the refusal to delete from an empty list
    QString taxLabel;        // label of the tax registration box

    // Region, sub-region, business sector and account manager lists, which
    // a save must find chosen (customers). Without them an account is saved
    // with no account manager and the rows that stand for none.
    bool choiceLists = false;
    // The credit limit is shown and typed (customers); elsewhere it is kept
    // hidden with the value the row holds.
    bool creditLimitShown = false;
    // Branch, account title and account number are shown, the credit-terms
    // column holds the bank's name, and the account name is built from the
    // bank name and the account number (banks).
    bool bankDetails = false;

    static const PartyKind& customers();
    static const PartyKind& suppliers();
    static const PartyKind& banks();
};
