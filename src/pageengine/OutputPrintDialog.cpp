#include "pageengine/OutputPrintDialog.h"

#include "data/OutputFiles.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>

OutputPrintDialog::OutputPrintDialog(QPrinter* printer, QWidget* parent, RefusalSink refuse)
    : QPrintDialog(printer, parent)
    , m_refuse(std::move(refuse))
{
    setObjectName(QStringLiteral("OutputPrintDialog"));
    // The toolkit's dialog checks its fields (and asks whether to replace an
    // existing file) when its Print button is pressed; the check of the
    // output file comes first.
    for (QDialogButtonBox* buttons : findChildren<QDialogButtonBox*>()) {
        if (!QObject::disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields()))) continue;
        connect(buttons, &QDialogButtonBox::accepted, this, &OutputPrintDialog::onPrint);
    }
}

QString OutputPrintDialog::outputFile() const
{
    const auto* box = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!box || !box->isEnabled()) return QString();
    QString file = box->text().trimmed();
    if (file.startsWith(QLatin1String("~/"))) file = QDir::homePath() + file.mid(1);
    return file;
}

void OutputPrintDialog::onPrint()
{
    const QString file = outputFile();
    if (!file.isEmpty()) {
        if (const QString refused = OutputFiles::refusal(file); !refused.isEmpty()) {
            if (m_refuse) m_refuse(refused);
            return;
        }
    }
    // The dialog's own checks, then its accept.
    if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
}
