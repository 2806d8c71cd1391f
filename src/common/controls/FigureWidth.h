#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// A box showing a figure: a read-only amount box on the right (the totals
// and balances a window computes) or an AmountEntryBox.
bool isFigureBox(const QLineEdit* box);

// Keeps the box at least as wide as the widest figure it may show, and as
// the figure it shows (a sum over a report's rows, its side word " Credit "
// or "  Debit " included), in its own font (followed as the text and the
// font change), so that no digit of a large figure is cut off on the left.
// The box only widens: a smaller figure leaves it as it is, so the controls
// around it stay where they are.
void holdWidestFigure(QLineEdit* box, const QString& widest);
// The same for a box that holds no room of its own beyond its figure: every
// box showing a figure the window works out (makeAmountBox) follows it.
void holdShownFigure(QLineEdit* box);
// The same for every figure box of the window.
void holdWidestFigures(QWidget* window, const QString& widest);
