#include "common/controls/WindowPlacement.h"

#include <QMdiSubWindow>

namespace WindowPlacement {

bool toTopLeft(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub) return false;
    sub->move(0, 0);
    return true;
}

} // namespace WindowPlacement
