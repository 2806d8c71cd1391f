#include "frame/LogoFile.h"

#include "data/Database.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace LogoFile {

namespace {
bool isPicture(QByteArray content)
{
    QBuffer buffer(&content);
    QImageReader reader(&buffer);
    return reader.canRead();
}
} // namespace

QString path(const QString& workingFolder) { return CompanyPaths::logoFile(workingFolder); }

bool exists(const QString& workingFolder) { return QFileInfo(path(workingFolder)).isFile(); }

QImage load(const QString& workingFolder)
{
    if (!exists(workingFolder)) return {};
    QImageReader reader(path(workingFolder));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QString replace(const QString& workingFolder, const QString& sourceFile)
{
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly)) return source.errorString();
    const QByteArray content = source.readAll();
    if (source.error() != QFileDevice::NoError) return source.errorString();
    if (!isPicture(content)) return QStringLiteral("The file is not a picture.");

    QSaveFile target(path(workingFolder));
    if (!target.open(QIODevice::WriteOnly)) return target.errorString();
    if (target.write(content) != content.size()) {
        const QString why = target.errorString();
        target.cancelWriting();
        return why;
    }
    if (!target.commit()) return target.errorString();
    return {};
}

QString remove(const QString& workingFolder)
{
    QFile logo(path(workingFolder));
    if (!logo.exists()) return {};
    if (!logo.remove()) return logo.errorString();
    return {};
}

} // namespace LogoFile
