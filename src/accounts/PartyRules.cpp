#include "accounts/PartyRules.h"

#include "common/session/MasterData.h"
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
    const QChar c = keyText.at(0);
    if (c == u'\b') return true;
    if (boxText.size() > CreditLimitLength) return false;
    if (c >= u'0' && c <= u'9') return true;
    return c == u'.' && !boxText.contains(u'.');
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
