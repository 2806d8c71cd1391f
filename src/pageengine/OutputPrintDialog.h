#pragma once

#include <QPrintDialog>

#include <functional>

// The print dialog of every print the program makes. When the user prints
// to a file, a file the program may not write (OutputFiles::refusal, the
// company database or its folder by whatever path) is refused as Print is
// pressed, before the dialog asks whether to replace an existing file, and
// the dialog stays open for another choice. The refusal is told through the
// sink, which shows it in the program's titled box.
class OutputPrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    using RefusalSink = std::function<void(const QString& text)>;

    OutputPrintDialog(QPrinter* printer, QWidget* parent, RefusalSink refuse);

    // The file typed in the dialog's output file box while a print to a file
    // is chosen; empty for a printer.
    QString outputFile() const;

private:
    void onPrint();

    RefusalSink m_refuse;
};
