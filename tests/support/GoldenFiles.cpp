#include "support/GoldenFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#ifndef BRISCO_TESTS_SOURCE_DIR
#error "BRISCO_TESTS_SOURCE_DIR names tests/ of the source tree (set in tests/CMakeLists.txt)"
#endif

namespace golden {

namespace {

// Differing lines shown per file, and files shown with their lines (the
// others are named only).
constexpr int ShownLines = 3;
constexpr int ShownFiles = 10;

QString read(const QString& path, bool* found)
{
    QFile f(path);
    *found = f.open(QIODevice::ReadOnly);
    return *found ? QString::fromUtf8(f.readAll()) : QString();
}

void write(const QString& path, const QString& text)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit())
        qFatal("%s cannot be written: %s", qPrintable(path), qPrintable(f.errorString()));
}

// The first lines in which the two texts differ, line by line.
QString firstDifferences(const QString& golden, const QString& now)
{
    const QStringList g = golden.split(u'\n');
    const QStringList n = now.split(u'\n');
    QString out;
    QTextStream s(&out);
    int shown = 0;
    int differing = 0;
    for (qsizetype i = 0; i < std::max(g.size(), n.size()); ++i) {
        const QString* a = i < g.size() ? &g[i] : nullptr;
        const QString* b = i < n.size() ? &n[i] : nullptr;
        if (a && b && *a == *b) continue;
        ++differing;
        if (shown++ >= ShownLines) continue;
        s << "    line " << i + 1 << '\n';
        s << "      golden: " << (a ? *a : QStringLiteral("(no line)")) << '\n';
        s << "      now:    " << (b ? *b : QStringLiteral("(no line)")) << '\n';
    }
    if (differing > ShownLines) s << "    ... " << differing - ShownLines << " more differing lines\n";
    s << "    (" << g.size() << " lines golden, " << n.size() << " now)\n";
    s.flush();
    return out;
}

} // namespace

QString folder(const QString& relative) { return QDir(QStringLiteral(BRISCO_TESTS_SOURCE_DIR)).filePath(relative); }

bool updating()
{
    const QByteArray v = qgetenv(UpdateVariable);
    return !v.isEmpty() && v != "0";
}

QString compare(const QString& folderPath, const QList<Text>& texts)
{
    const QDir dir(folderPath);
    QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QSet<QString> produced;
    for (const Text& t : texts) produced.insert(t.first);

    if (updating()) {
        if (!QDir().mkpath(folderPath)) qFatal("%s cannot be made", qPrintable(folderPath));
        for (const Text& t : texts) {
            bool found = false;
            const QString golden = read(dir.filePath(t.first), &found);
            if (!found || golden != t.second) write(dir.filePath(t.first), t.second);
        }
        for (const QString& f : files)
            if (!produced.contains(f)) QFile::remove(dir.filePath(f));
        return {};
    }

    QStringList moved;
    QStringList missing;
    QString details;
    for (const Text& t : texts) {
        bool found = false;
        const QString golden = read(dir.filePath(t.first), &found);
        if (!found) {
            missing << t.first;
        } else if (golden != t.second) {
            moved << t.first;
            if (moved.size() <= ShownFiles) details += QStringLiteral("  %1\n").arg(t.first) + firstDifferences(golden, t.second);
        }
    }
    QStringList stale;
    for (const QString& f : files)
        if (!produced.contains(f)) stale << f;
    if (moved.isEmpty() && missing.isEmpty() && stale.isEmpty()) return {};

    QString report;
    QTextStream s(&report);
    s << "Golden files in " << QDir::cleanPath(folderPath) << ":\n";
    if (!moved.isEmpty()) s << moved.size() << " of " << texts.size() << " differ: " << moved.join(QStringLiteral(", ")) << '\n';
    if (!missing.isEmpty()) s << missing.size() << " missing: " << missing.join(QStringLiteral(", ")) << '\n';
    if (!stale.isEmpty()) s << stale.size() << " with nothing that produces them: " << stale.join(QStringLiteral(", ")) << '\n';
    s << details;
    if (moved.size() > ShownFiles) s << "  (the lines of the first " << ShownFiles << " shown)\n";
    s << "A deliberate change rewrites them, in the same commit: " << UpdateCommand << '\n';
    s.flush();
    return report;
}

} // namespace golden
