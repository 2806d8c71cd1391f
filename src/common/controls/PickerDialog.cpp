#include "common/controls/PickerDialog.h"

#include <QKeyEvent>

void PickerDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        close();
        return;
    }
    SystemDialog::keyPressEvent(event);
}
