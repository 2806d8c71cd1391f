#pragma once

#include <QFileDialog>

#include <functional>

// The save-file dialog of every output the program writes (a PDF of a
// report): a file the program may not write (OutputFiles::refusal, the
// company database or its folder by whatever path) is refused as the user
// chooses it, before the dialog asks whether to replace an existing file,
// and the dialog stays open for another choice. The refusal is told through
// the sink, which shows it in the program's titled box.
class OutputFileDialog : public QFileDialog {
    Q_OBJECT
public:
    using RefusalSink = std::function<void(const QString& text)>;

    OutputFileDialog(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter,
                     const QString& defaultSuffix, RefusalSink refuse);

    // The file chosen: the dialog's choice with the default suffix when it
    // has none.
    QString chosenFile() const;

    void accept() override;

private:
    RefusalSink m_refuse;
};
