#include "data/ProgramStart.h"

#include "data/NumericLocale.h"

#include <QCoreApplication>

namespace ProgramStart {

void start()
{
    // After the application object, which hands the desktop's language to
    // the C library as it is made.
    NumericLocale::useC();
    QCoreApplication::setApplicationName(Name);
}

} // namespace ProgramStart
