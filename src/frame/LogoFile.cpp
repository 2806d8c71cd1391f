#include "frame/LogoFile.h"

#include "data/Database.h"
#include "data/OutputFiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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

    // Written whole beside the logo before it takes its place, and never
    // over the company's books (a logo file that is a link to them).
    return OutputFiles::write(path(workingFolder), content);
}

QString remove(const QString& workingFolder)
{
    QFile logo(path(workingFolder));
    if (!logo.exists()) return {};
    if (!logo.remove()) return logo.errorString();
    return {};
}

} // namespace LogoFile
