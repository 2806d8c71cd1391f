#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// A box showing a figure: a read-only amount box on the right (the totals
// and balances a window computes) or an AmountEntryBox.
bool isFigureBox(const QLineEdit* box);

// Keeps the box at least as wide as the widest figure it may show, in its
// own font (followed as the font changes), so that no digit of a large
// figure is cut off on the left.
void holdWidestFigure(QLineEdit* box, const QString& widest);
// The same for every figure box of the window.
void holdWidestFigures(QWidget* window, const QString& widest);
