#include "app/ProgramStartWindows.h"

#include "common/controls/FormTheme.h"
#include "data/ProgramStart.h"

#include <QApplication>

namespace ProgramStart {

void startWindows()
{
    start();
    QApplication::setWindowIcon(applicationIcon());
}

} // namespace ProgramStart
