#pragma once

#include <QFileDialog>

#include <functional>

class QLineEdit;

// The save-file dialog of every output the program writes (a PDF of a
// report). The file written is the one named in the dialog's name box, as
// typed there, in the folder the dialog shows: the toolkit's own reading
// would take a name holding double quotes for a list of files and keep
// only the quoted word. A file the program may not write there
// (OutputFiles::refusal: the company database or its folder by whatever
// path, a name of blanks, a folder that does not exist) is refused as the
// user chooses it, before the dialog asks whether to replace an existing
// file, and the dialog stays open for another choice. The refusal is told
// through the sink, which shows it in the program's titled box; the
// question whether to replace a file is asked through the question given
// (none: the toolkit's own question box).
class OutputFileDialog : public QFileDialog {
    Q_OBJECT
public:
    using RefusalSink = std::function<void(const QString& text)>;
    // Asks whether the existing file is replaced; true: replace it.
    using ReplaceQuestion = std::function<bool(const QString& text, const QString& title)>;

    OutputFileDialog(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter,
                     const QString& defaultSuffix, RefusalSink refuse, ReplaceQuestion askReplace = {});

    // The file chosen: the path typed in the name box (a name alone lies in
    // the folder shown; "~/" is the home folder), with the default suffix
    // when it has none. Empty while the box is empty.
    QString chosenFile() const;

    void accept() override;

private:
    // The path as typed, before the default suffix.
    QString typedPath() const;
    QLineEdit* nameBox() const;

    RefusalSink m_refuse;
    ReplaceQuestion m_askReplace;
};
