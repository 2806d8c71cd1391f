// Prints every printed layout of the program as text: each layout as its
// window fills it for a fixed company (every band and item with all its
// properties), then paginated over made-up rows (every positioned text, line,
// box and picture of every page). The catalogue and the text come from
// tests/support/LayoutDump.h, which the golden-file test of the layouts
// (tests/whole/GoldenFilesTest.cpp) compares with tests/whole/golden/layouts/.
//
// Usage: layout_dump [name-filter]  (only the layouts whose name contains it)
//        layout_dump --pdf <folder> [name-filter]
//            writes each layout filled with the widest content the program
//            accepts (support/WidestContent.h) as a PDF into the folder, to
//            look at its pages.

#include "pageengine/ReportOutput.h"
#include "pageengine/ReportPaginator.h"
#include "support/LayoutDump.h"
#include "support/WidestContent.h"

#include "app/ProgramStartWindows.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramStart::startWindows();
    QTextStream out(stdout);
    if (argc > 2 && QByteArray(argv[1]) == "--pdf") {
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        const QString filter = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        layoutdump::Company company(layoutdump::Content::Widest);
        for (const layoutdump::Entry& e : layoutdump::entries(layoutdump::Content::Widest)) {
            if (!filter.isEmpty() && !e.name.contains(filter)) continue;
            const ReportLayout l = layoutdump::built(e, company);
            const ReportDocument doc = ReportPaginator::paginate(l, widest::rows(l), layoutdump::Day);
            QString file = layoutdump::fileName(e.name);
            file.replace(QStringLiteral(".txt"), QStringLiteral(".pdf"));
            const QString failed = ReportOutput::writePdf(doc, folder.filePath(file));
            out << e.name << ": " << (failed.isEmpty() ? QStringLiteral("%1 pages").arg(doc.pageCount()) : failed) << '\n';
        }
        return 0;
    }
    const QString filter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    layoutdump::Company company;
    for (const layoutdump::Entry& e : layoutdump::entries()) {
        if (!filter.isEmpty() && !e.name.contains(filter)) continue;
        out << "=== " << e.name << '\n' << layoutdump::dump(e, company);
    }
    out.flush();
    return 0;
}
