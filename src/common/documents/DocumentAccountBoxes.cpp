#include "common/documents/DocumentAccountBoxes.h"

#include "data/Codes.h"

AccountKinds::Takes postingBoxTakes(const QList<int>& listedTypes)
{
    if (listedTypes == QList<int>{AccTypeCustomers}) return AccountKinds::Takes::Customers;
    if (listedTypes == QList<int>{AccTypeSuppliers}) return AccountKinds::Takes::Suppliers;
    return AccountKinds::Takes::NoParty;
}

CodeLookupBox::Config incomeAccountConfig(const QList<int>& accountTypes)
{
    CodeLookupBox::Config c;
    c.accountTypes = accountTypes;
    c.takes = AccountKinds::Takes::NoParty;
    c.codeName = QStringLiteral("IncomeCode");
    c.nameName = QStringLiteral("IncomeAcc");
    c.listName = QStringLiteral("IncomeList");
    c.timerName = QStringLiteral("IncomeListTimer");
    c.listWidthTwips = 6000;
    return c;
}

CodeLookupBox::Config partyConfig(const QList<int>& accountTypes, qint64 typedNameCode)
{
    CodeLookupBox::Config c;
    c.accountTypes = accountTypes;
    // A sale's customer (the till's box lists none: it is typed), or a
    // purchase's vendor.
    c.takes = accountTypes.contains(AccTypeSuppliers) ? AccountKinds::Takes::Suppliers : AccountKinds::Takes::Customers;
    c.codeName = QStringLiteral("PartyCodeTxt");
    c.nameName = QStringLiteral("PartyNameTxt");
    c.listName = QStringLiteral("PartyList");
    c.timerName = QStringLiteral("PListTimer");
    c.listWidthTwips = 6480;
    c.typedNameCode = typedNameCode;
    return c;
}

CodeLookupBox* makeIncomeAccountBox(LoginContext& ctx, QWidget* window, const QList<int>& accountTypes)
{
    return new CodeLookupBox(ctx, incomeAccountConfig(accountTypes), window);
}

CodeLookupBox* makePartyBox(LoginContext& ctx, QWidget* window, const QList<int>& accountTypes, qint64 typedNameCode)
{
    return new CodeLookupBox(ctx, partyConfig(accountTypes, typedNameCode), window);
}
