#include "common/printing/ExcelExport.h"

#include "common/session/Messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QWidget>

namespace ExcelExport {

namespace {

Opener& opener()
{
    static Opener o = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return o;
}

} // namespace

void setOpener(Opener o) { opener() = std::move(o); }

QString run(Messages& messages, const Sheet& sheet, const QString& stem, QWidget* waitPicture, const QString& folder)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (waitPicture) {
        waitPicture->show();
        waitPicture->raise();
        waitPicture->repaint();
    }
    const QString path = newFilePath(stem, folder);
    const std::optional<QString> failed = write(sheet, path);
    if (waitPicture) waitPicture->hide();
    QApplication::restoreOverrideCursor();
    if (failed) {
        QFile::remove(path);
        messages.information(QStringLiteral("The spreadsheet could not be written to %1.\n\n%2").arg(QDir::toNativeSeparators(path), *failed),
                             ExportTitle);
        return QString();
    }
    if (!opener()(path)) {
        messages.information(QStringLiteral("The spreadsheet was written to %1, but no program to open it was found.")
                                 .arg(QDir::toNativeSeparators(path)),
                             ExportTitle);
    }
    return path;
}

} // namespace ExcelExport
