#pragma once

#include <QString>
#include <QVariant>

// Small rules of the party window's boxes.
namespace PartyRules {

// The credit-limit box holds at most this many characters.
inline constexpr int CreditLimitLength = 14;

// A bank account's name in the chart: the bank name followed by
// " (Acc No. <number>)" when an account number is given, else the bank name
// alone. "North Bank" with "1234" gives "North Bank (Acc No. 1234)".
QString bankAccountName(const QString& bankName, const QString& accountNo);

// Whether a key typed into the credit-limit box goes in: Backspace, a digit,
// or a point while the box holds none, and only while the box holds at most
// CreditLimitLength characters (beyond that only Backspace). keyText is the
// character the key types; a key that types nothing (arrows, Delete) is not
// filtered. So a typed credit limit is digits with at most one point and no
// sign.
bool creditLimitKeyPasses(const QString& boxText, const QString& keyText);
// Why one character typed (or pasted) into the credit-limit box after
// boxText is refused; empty when it goes in.
QString creditLimitRefusal(const QString& boxText, QChar c);

// Whether a credit limit as it stands in its box is a number ("1250.50",
// "1,250", "-5"); an empty box is not.
bool isNumber(const QString& text);

// A stored credit limit (whole ten-thousandths) as its box shows it:
// "1250.5"; empty for none. Text that is not a stored number is shown as it
// stands.
QString creditLimitText(const QVariant& stored);

} // namespace PartyRules
