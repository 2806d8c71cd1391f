#include "data/OutputFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryFile>

#include <filesystem>

namespace OutputFiles {

namespace {

namespace fs = std::filesystem;

fs::path osPath(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

QString shown(const fs::path& p) { return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(p.string()))); }

// Whether two paths name one file or folder, as the operating system tells
// it (device and inode): also through a link, a hard link, a second mount
// of the folder or another spelling of the path.
bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code e;
    const bool same = fs::equivalent(a, b, e);
    return !e && same;
}

// A company database this program has open: its folder and its files (the
// database and the journal files SQLite keeps beside it).
struct Company {
    fs::path folder;
    QList<fs::path> files;
};

QList<Company> openCompanies()
{
    QList<Company> companies;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(name, false);
        if (!db.isValid() || !db.driverName().contains(QLatin1String("SQLITE"))) continue;
        const QString file = db.databaseName();
        if (file.isEmpty() || file.startsWith(u':') || file.startsWith(QLatin1String("file:"))) continue;
        Company c;
        c.folder = osPath(QFileInfo(file).absolutePath());
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) c.files.append(osPath(file + QLatin1String(suffix)));
        companies.append(c);
    }
    return companies;
}

// The folder a file at target goes into, as the operating system resolves
// it, and every folder above it: the deepest folder of the path that exists,
// made canonical (links and ".." followed as the system follows them).
QList<fs::path> foldersHolding(const fs::path& target)
{
    std::error_code e;
    fs::path folder = target.parent_path();
    while (!folder.empty() && !fs::exists(folder, e) && folder != folder.parent_path()) folder = folder.parent_path();
    const fs::path canonical = fs::canonical(folder, e);
    QList<fs::path> folders;
    if (e) return folders;
    for (fs::path p = canonical;; p = p.parent_path()) {
        folders.append(p);
        if (p == p.parent_path() || p.empty()) break;
    }
    return folders;
}

} // namespace

QString refusal(const QString& path)
{
    if (path.trimmed().isEmpty()) return QStringLiteral("No file was given to write to.");
    const QString fileName = QFileInfo(path).fileName();
    if (path.contains(QChar(0)))
        return QStringLiteral("The file was not written: its name holds the character NUL, which no file name may hold. "
                              "Type the name again.");
    if (QFileInfo(path).completeBaseName().trimmed().isEmpty())
        return QStringLiteral("The file was not written: its name \"%1\" has nothing but blanks before its suffix. Type a "
                              "name for the file.")
            .arg(fileName);
    std::error_code e;
    const fs::path target = fs::absolute(osPath(path), e);
    if (e) return QString();
    const QList<Company> companies = openCompanies();

    // The company's own files, by whatever name.
    for (const Company& c : companies) {
        for (const fs::path& f : c.files) {
            if (!sameFile(target, f)) continue;
            return QStringLiteral("The file \"%1\" was not written: it is the company database %2 (or a file the "
                                  "database keeps beside it), reached by another name, and no report or spreadsheet "
                                  "may replace it. Choose another file.")
                .arg(fileName, shown(c.files.first()));
        }
    }
    // The company's folder, or one inside it, by whatever path; for a link,
    // also the folder it points into.
    QList<fs::path> folders = foldersHolding(target);
    if (fs::is_symlink(fs::symlink_status(target, e))) {
        const fs::path pointed = fs::weakly_canonical(target, e);
        if (!e) folders += foldersHolding(pointed);
    }
    for (const Company& c : companies) {
        for (const fs::path& folder : folders) {
            if (!sameFile(folder, c.folder)) continue;
            return QStringLiteral("The file \"%1\" was not written: the folder %2 holds the company database, and no "
                                  "report or spreadsheet may be saved there. Choose another folder.")
                .arg(fileName, shown(folder));
        }
    }
    if (!fs::is_directory(target.parent_path(), e))
        return QStringLiteral("The file \"%1\" could not be written: the folder %2 does not exist. (A \"/\" typed in a "
                              "file name starts the name of a folder: no file name can hold it.)")
            .arg(fileName, shown(target.parent_path()));
    return QString();
}

QString write(const QString& path, const std::function<QString(const QString& temporary)>& produce)
{
    if (const QString refused = refusal(path); !refused.isEmpty()) return refused;
    const QFileInfo info(path);
    if (info.isDir()) return QStringLiteral("%1 is a folder, not a file.").arg(QDir::toNativeSeparators(path));
    const auto cannotWrite = [&info](const QString& reason) {
        return QStringLiteral("The file \"%1\" could not be written: %2").arg(info.fileName(), reason);
    };
    // The temporary keeps the file's suffix: what writes it may go by it.
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QTemporaryFile reserve(info.absoluteDir().filePath(u'.' + info.completeBaseName() + QStringLiteral(".XXXXXX") + suffix));
    reserve.setAutoRemove(false);
    if (!reserve.open()) return cannotWrite(reserve.errorString());
    const QString temporary = reserve.fileName();
    reserve.close();
    // The finished file is readable as a file the user saves anywhere is (a
    // temporary file is the owner's alone); a file replaced keeps its own.
    QFile::setPermissions(temporary, info.exists() ? info.permissions()
                                                   : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                                         | QFile::ReadGroup | QFile::ReadOther);

    QString failure = produce(temporary);
    if (failure.isEmpty()) {
        std::error_code e;
        std::filesystem::rename(std::filesystem::path(temporary.toStdString()), std::filesystem::path(path.toStdString()), e);
        if (e) failure = cannotWrite(QString::fromLocal8Bit(e.message().c_str()));
    }
    if (!failure.isEmpty()) QFile::remove(temporary);
    return failure;
}

QString write(const QString& path, const QByteArray& content)
{
    return write(path, [&content](const QString& temporary) {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return file.errorString();
        file.close();
        return file.error() == QFileDevice::NoError ? QString() : file.errorString();
    });
}

} // namespace OutputFiles
