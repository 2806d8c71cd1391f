#pragma once

class QDateTimeEdit;
class QWidget;

// A date box that takes typed digits as soon as it has the focus: Tab or a
// click into it selects the day (the first part where the box shows no day),
// so "01122026" typed at once reads day, month and year. A further click
// into a box that has the focus selects the part clicked, as usual. Tab
// and Shift+Tab leave the box; the arrows move between its parts.
void DateTyping(QDateTimeEdit* box);
// The same for every date box inside the window.
void DateTypingIn(QWidget* window);
