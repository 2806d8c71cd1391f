// Prints every printed layout of the program as text: each layout as its
// window fills it for a fixed company (every band and item with all its
// properties), then paginated over made-up rows (every positioned text, line,
// box and picture of every page). The catalogue and the text come from
// tests/support/LayoutDump.h, which the golden-file test of the layouts
// (tests/whole/GoldenFilesTest.cpp) compares with tests/whole/golden/layouts/.
//
// Usage: layout_dump [name-filter]  (only the layouts whose name contains it)

#include "support/LayoutDump.h"

#include "app/ProgramStartWindows.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramStart::startWindows();
    const QString filter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QTextStream out(stdout);
    layoutdump::Company company;
    for (const layoutdump::Entry& e : layoutdump::entries()) {
        if (!filter.isEmpty() && !e.name.contains(filter)) continue;
        out << "=== " << e.name << '\n' << layoutdump::dump(e, company);
    }
    out.flush();
    return 0;
}
