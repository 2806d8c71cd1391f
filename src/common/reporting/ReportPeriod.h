#pragma once

#include <QDate>
#include <QString>

class LoginContext;
class QWidget;

// The one rule every report window with a period keeps: a period whose
// first day lies after its last is refused, with the words the income
// statement uses, before anything is read or printed. Equal days pass; no
// day is compared with the financial year.
namespace ReportPeriod {

inline const QString ReversedMessage = QStringLiteral("The ending date should be greater than the beginning date.");
inline const QString ReversedTitle = QStringLiteral("Invalid Date");

// Whether the period runs backwards.
inline bool reversed(const QDate& from, const QDate& to) { return from.isValid() && to.isValid() && from > to; }

// True when the period may be read; a reversed one is refused in an
// information box (the focus then goes to the box given, when one is).
bool accepted(LoginContext& ctx, const QDate& from, const QDate& to, QWidget* focus = nullptr);

} // namespace ReportPeriod
