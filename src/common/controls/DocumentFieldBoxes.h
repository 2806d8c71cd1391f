#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// The boxes and lists of a document window's header and totals, beside the
// general builders of Controls.h.

// A list whose entries are picked, never typed.
QComboBox* makeDropDownList(const QString& name, QWidget* parent);

// Writes a text only when it differs, so a box's change handler runs only
// for a real change.
void setIfChanged(QLineEdit* box, const QString& text);
