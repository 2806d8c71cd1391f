#include "pageengine/OutputFileDialog.h"

#include "data/OutputFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

OutputFileDialog::OutputFileDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                   const QString& filter, const QString& defaultSuffix, RefusalSink refuse,
                                   ReplaceQuestion askReplace)
    : QFileDialog(parent, caption, suggestedPath, filter)
    , m_refuse(std::move(refuse))
    , m_askReplace(std::move(askReplace))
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

QLineEdit* OutputFileDialog::nameBox() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

QString OutputFileDialog::typedPath() const
{
    const QLineEdit* box = nameBox();
    QString typed = box ? box->text() : selectedFiles().value(0);
    if (typed.isEmpty()) return {};
    if (typed == u'~' || typed.startsWith(QLatin1String("~/"))) typed = QDir::homePath() + typed.mid(1);
    return QDir::isAbsolutePath(typed) ? typed : directory().absoluteFilePath(typed);
}

QString OutputFileDialog::chosenFile() const
{
    QString path = typedPath();
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && !defaultSuffix().isEmpty()) path += u'.' + defaultSuffix();
    return path;
}

void OutputFileDialog::accept()
{
    const QString typed = typedPath();
    if (typed.isEmpty()) return;
    // A folder is opened, not written: the dialog itself goes into it.
    if (QFileInfo(typed).isDir()) {
        setDirectory(QFileInfo(typed).absoluteFilePath());
        if (QLineEdit* box = nameBox()) box->clear();
        return;
    }
    const QString path = chosenFile();
    if (const QString refused = OutputFiles::refusal(path); !refused.isEmpty()) {
        if (m_refuse) m_refuse(refused);
        return;
    }
    const QFileInfo file(path);
    if (file.exists()) {
        const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(file.fileName());
        const bool replace = m_askReplace ? m_askReplace(question, windowTitle())
                                          : QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                                                 QMessageBox::No) == QMessageBox::Yes;
        if (!replace) return;
    }
    // The toolkit's own accept would read the name box again its own way.
    QDialog::accept();
}
