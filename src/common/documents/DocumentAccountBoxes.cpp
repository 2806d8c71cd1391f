#include "common/documents/DocumentAccountBoxes.h"

#include "data/AccountKinds.h"

CodeLookupBox::Config documentAccountConfig(int tranType, Columns::Name column, const QList<int>& listedTypes)
{
    CodeLookupBox::Config c;
    c.accountTypes = listedTypes;
    const AccountKinds::HeaderBox box = AccountKinds::boxOf(tranType, column);
    c.takes = box.takes;
    c.boxWord = box.what;
    return c;
}

CodeLookupBox::Config incomeAccountConfig(int tranType, const QList<int>& listedTypes)
{
    CodeLookupBox::Config c = documentAccountConfig(tranType, Columns::Trade::Account, listedTypes);
    c.codeName = QStringLiteral("IncomeCode");
    c.nameName = QStringLiteral("IncomeAcc");
    c.listName = QStringLiteral("IncomeList");
    c.timerName = QStringLiteral("IncomeListTimer");
    c.listWidthTwips = 6000;
    return c;
}

CodeLookupBox::Config partyConfig(int tranType, const QList<int>& listedTypes, qint64 typedNameCode)
{
    CodeLookupBox::Config c = documentAccountConfig(tranType, Columns::Trade::Party, listedTypes);
    c.codeName = QStringLiteral("PartyCodeTxt");
    c.nameName = QStringLiteral("PartyNameTxt");
    c.listName = QStringLiteral("PartyList");
    c.timerName = QStringLiteral("PListTimer");
    c.listWidthTwips = 6480;
    c.typedNameCode = typedNameCode;
    return c;
}

CodeLookupBox* makeIncomeAccountBox(LoginContext& ctx, QWidget* window, int tranType, const QList<int>& listedTypes)
{
    return new CodeLookupBox(ctx, incomeAccountConfig(tranType, listedTypes), window);
}

CodeLookupBox* makePartyBox(LoginContext& ctx, QWidget* window, int tranType, const QList<int>& listedTypes,
                            qint64 typedNameCode)
{
    return new CodeLookupBox(ctx, partyConfig(tranType, listedTypes, typedNameCode), window);
}
