#pragma once

#include <QDialog>

class QKeyEvent;

// A window of the system shown as a dialog. Esc does not close it: the
// system's windows close only through their own buttons, their frame and
// Ctrl+F4 (WindowCloseKey). A list to pick from is a PickerDialog, which
// Esc closes.
class SystemDialog : public QDialog {
    Q_OBJECT
public:
    explicit SystemDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {})
        : QDialog(parent, flags)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
