#include "accounts/PartyRules.h"

#include "common/controls/InputRefusal.h"
#include "core/rows/MasterData.h"
#include "data/Amount.h"

namespace PartyRules {

QString bankAccountName(const QString& bankName, const QString& accountNo)
{
    if (accountNo.isEmpty()) return bankName;
    return bankName + QStringLiteral(" (Acc No. ") + accountNo + u')';
}

bool creditLimitKeyPasses(const QString& boxText, const QString& keyText)
{
    if (keyText.isEmpty()) return true;
    if (keyText.size() != 1) return false;
    return creditLimitRefusal(boxText, keyText.at(0)).isEmpty();
}

QString creditLimitRefusal(const QString& boxText, QChar c)
{
    if (c == u'\b') return {};
    if (boxText.size() > CreditLimitLength) return InputRefusal::tooLong(CreditLimitLength);
    if (c >= u'0' && c <= u'9') return {};
    if (c == u'.') return boxText.contains(u'.') ? InputRefusal::secondPoint() : QString();
    if (c == u'-') return QStringLiteral("The credit limit cannot be negative: the minus sign is not taken.");
    return InputRefusal::onlyDigitsAndPoint(false);
}

bool isNumber(const QString& text)
{
    if (text.trimmed().isEmpty()) return false;
    return Amount::parse(text).has_value();
}

QString creditLimitText(const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull()) return {};
    if (const auto raw = MasterData::number(stored)) return Amount::fromRaw(*raw).toPlain();
    return stored.toString();
}

} // namespace PartyRules
