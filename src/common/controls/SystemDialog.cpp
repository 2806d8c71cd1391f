#include "common/controls/SystemDialog.h"

#include <QKeyEvent>

void SystemDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
