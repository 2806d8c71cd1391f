#include "data/OutputFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryFile>

#include <filesystem>

namespace OutputFiles {

namespace {

// The path as the file system resolves it: links followed, for a file not
// yet there through its folder.
QString resolved(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists()) return info.canonicalFilePath();
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// The folders of the company databases open in this program.
QStringList companyFolders()
{
    QStringList folders;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(name, false);
        if (!db.isValid() || !db.driverName().contains(QLatin1String("SQLITE"))) continue;
        const QString file = db.databaseName();
        if (file.isEmpty() || file.startsWith(u':') || file.startsWith(QLatin1String("file:"))) continue;
        const QString folder = QFileInfo(resolved(file)).absolutePath();
        if (!folders.contains(folder)) folders.append(folder);
    }
    return folders;
}

bool within(const QString& path, const QString& folder)
{
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

QString refusal(const QString& path)
{
    if (path.trimmed().isEmpty()) return QStringLiteral("No file was given to write to.");
    const QString target = resolved(path);
    for (const QString& folder : companyFolders()) {
        if (within(target, folder) || target == folder) {
            return QStringLiteral("The file \"%1\" was not written: the folder %2 holds the company database, and no "
                                  "report or spreadsheet may be saved there. Choose another folder.")
                .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(folder));
        }
    }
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

} // namespace OutputFiles
