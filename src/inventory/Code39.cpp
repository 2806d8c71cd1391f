#include "inventory/Code39.h"

#include <QHash>

namespace Code39 {

namespace {

// Each character's nine elements, bar first; 1 marks a wide element.
const QHash<QChar, const char*>& patterns()
{
    static const QHash<QChar, const char*> table = {
        {u'0', "000110100"}, {u'1', "100100001"}, {u'2', "001100001"}, {u'3', "101100000"}, {u'4', "000110001"},
        {u'5', "100110000"}, {u'6', "001110000"}, {u'7', "000100101"}, {u'8', "100100100"}, {u'9', "001100100"},
        {u'A', "100001001"}, {u'B', "001001001"}, {u'C', "101001000"}, {u'D', "000011001"}, {u'E', "100011000"},
        {u'F', "001011000"}, {u'G', "000001101"}, {u'H', "100001100"}, {u'I', "001001100"}, {u'J', "000011100"},
        {u'K', "100000011"}, {u'L', "001000011"}, {u'M', "101000010"}, {u'N', "000010011"}, {u'O', "100010010"},
        {u'P', "001010010"}, {u'Q', "000000111"}, {u'R', "100000110"}, {u'S', "001000110"}, {u'T', "000010110"},
        {u'U', "110000001"}, {u'V', "011000001"}, {u'W', "111000000"}, {u'X', "010010001"}, {u'Y', "110010000"},
        {u'Z', "011010000"}, {u'-', "010000101"}, {u'.', "110000100"}, {u' ', "011000100"}, {u'*', "010010100"},
        {u'$', "010101000"}, {u'/', "010100010"}, {u'+', "010001010"}, {u'%', "000101010"},
    };
    return table;
}

const char* patternOf(QChar c)
{
    // Codes are compared without regard to case, so a small letter is
    // drawn as its capital.
    return patterns().value(c.toUpper(), nullptr);
}

} // namespace

bool encodable(const QString& text)
{
    for (const QChar c : text) {
        if (!patternOf(c)) return false;
    }
    return true;
}

std::optional<QList<int>> elements(const QString& text)
{
    QList<int> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char* pattern = patternOf(text.at(i));
        if (!pattern) return std::nullopt;
        if (i > 0) out.append(1);
        for (int k = 0; k < 9; ++k) out.append(pattern[k] == '1' ? WideUnits : 1);
    }
    return out;
}

int units(const QString& text)
{
    if (text.isEmpty()) return 0;
    // Six narrow and three wide elements per character, and the spaces
    // between characters.
    const int perCharacter = 6 + 3 * WideUnits;
    return int(text.size()) * (perCharacter + 1) - 1;
}

} // namespace Code39
