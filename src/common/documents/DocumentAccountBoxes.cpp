#include "common/documents/DocumentAccountBoxes.h"

#include "common/controls/CodeLookupBox.h"

CodeLookupBox* makeIncomeAccountBox(LoginContext& ctx, QWidget* window, const QList<int>& accountTypes)
{
    CodeLookupBox::Config c;
    c.accountTypes = accountTypes;
    c.codeName = QStringLiteral("IncomeCode");
    c.nameName = QStringLiteral("IncomeAcc");
    c.listName = QStringLiteral("IncomeList");
    c.timerName = QStringLiteral("IncomeListTimer");
    c.listWidthTwips = 6000;
    return new CodeLookupBox(ctx, c, window);
}

CodeLookupBox* makePartyBox(LoginContext& ctx, QWidget* window, const QList<int>& accountTypes, qint64 typedNameCode)
{
    CodeLookupBox::Config c;
    c.accountTypes = accountTypes;
    c.codeName = QStringLiteral("PartyCodeTxt");
    c.nameName = QStringLiteral("PartyNameTxt");
    c.listName = QStringLiteral("PartyList");
    c.timerName = QStringLiteral("PListTimer");
    c.listWidthTwips = 6480;
    c.typedNameCode = typedNameCode;
    return new CodeLookupBox(ctx, c, window);
}
