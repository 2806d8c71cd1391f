#pragma once

#include "pageengine/ReportPage.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class ReportPageView;

// The print preview of a report: pages through it, zooms, prints it and
// saves it as PDF. A failed print or PDF, and a file it may not write, are
// told to the error sink with the title to show them under (the caller
// shows them through its messages), never passed over in silence; whether
// to replace an existing file is asked through the question sink (none:
// the toolkit's own question box).
//
// The printer and file choices are seams: by default the print dialog and
// the save-file dialog (OutputFileDialog, which refuses a file over the
// company's books as it is chosen); tests put in choices that return at
// once.
class ReportViewer : public QDialog {
    Q_OBJECT
public:
    using ErrorSink = std::function<void(const QString& text, const QString& title)>;
    // Asks a Yes/No question (whether to replace an existing file); true:
    // Yes.
    using QuestionSink = std::function<bool(const QString& text, const QString& title)>;
    // Sets up the printer (printer, copies, pages); false when cancelled.
    using PrinterChooser = std::function<bool(QPrinter& printer, int pageCount)>;
    // The path to write, or empty when cancelled.
    using PdfChooser = std::function<QString(const QString& suggestedPath)>;

    explicit ReportViewer(QWidget* parent = nullptr);

    void setDocument(ReportDocument doc);
    const ReportDocument& document() const { return m_doc; }

    void setErrorSink(ErrorSink sink) { m_errorSink = std::move(sink); }
    void setQuestionSink(QuestionSink sink) { m_questionSink = std::move(sink); }
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }
    void setPdfChooser(PdfChooser chooser) { m_choosePdf = std::move(chooser); }

    // The page shown, 0-based.
    int currentPage() const { return m_page; }
    void showPage(int index);

    // The toolbar's work: true when printed or written.
    bool printReport();
    bool saveAsPdf();

    QPushButton* FirstBttn;
    QPushButton* PrevBttn;
    QPushButton* NextBttn;
    QPushButton* LastBttn;
    QLabel* PageLbl;
    QComboBox* ZoomCombo;
    QPushButton* PrintBttn;
    QPushButton* PdfBttn;
    QPushButton* CloseBttn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyZoom();
    void refreshControls();
    void fail(const QString& text, const QString& title);

    ReportDocument m_doc;
    int m_page = 0;
    QScrollArea* m_area;
    ReportPageView* m_view;
    ErrorSink m_errorSink;
    QuestionSink m_questionSink;
    PrinterChooser m_choosePrinter;
    PdfChooser m_choosePdf;
};
