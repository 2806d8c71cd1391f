#pragma once

#include <QList>
#include <QString>

#include <optional>

// Code 39 bar codes. A character is nine elements, bar and space in turn
// starting with a bar, three of them wide; characters are parted by one
// narrow space. The set is the digits, the capital letters, the blank and
// - . $ / + % ; '*' is the start and stop character.
namespace Code39 {

// Wide elements are this many narrow ones.
constexpr int WideUnits = 3;

// Whether the text can be drawn: every character is in the set (small
// letters count as capitals).
bool encodable(const QString& text);

// The widths of the text's elements in narrow units, bar first, bars and
// spaces in turn, the narrow spaces between characters included; nothing
// when a character is not in the set. The caller adds the '*' around the
// code.
std::optional<QList<int>> elements(const QString& text);

// The width of the text's bar code in narrow units.
int units(const QString& text);

} // namespace Code39
