#include "pageengine/OutputFileDialog.h"

#include "data/OutputFiles.h"

#include <QFileInfo>

OutputFileDialog::OutputFileDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                   const QString& filter, const QString& defaultSuffix, RefusalSink refuse)
    : QFileDialog(parent, caption, suggestedPath, filter)
    , m_refuse(std::move(refuse))
{
    setObjectName(QStringLiteral("OutputFileDialog"));
    // The dialog of the toolkit itself: the desktop's own dialog would ask
    // its "replace?" question before the choice reaches the program.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(defaultSuffix);
    if (!suggestedPath.isEmpty()) selectFile(QFileInfo(suggestedPath).fileName());
}

QString OutputFileDialog::chosenFile() const
{
    QString path = selectedFiles().value(0);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && !defaultSuffix().isEmpty()) path += u'.' + defaultSuffix();
    return path;
}

void OutputFileDialog::accept()
{
    const QString path = chosenFile();
    // A folder is opened, not written: the dialog itself goes into it.
    if (!path.isEmpty() && !QFileInfo(path).isDir()) {
        if (const QString refused = OutputFiles::refusal(path); !refused.isEmpty()) {
            if (m_refuse) m_refuse(refused);
            return;
        }
    }
    QFileDialog::accept();
}
