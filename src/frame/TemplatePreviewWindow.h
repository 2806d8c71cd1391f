// The window "frmReport" ("Print Preview"): the preview of a template report.
#pragma once

#include "pageengine/ReportViewer.h"

#include <QWidget>

#include <functional>

class ReportViewer;

// The template preview window "Print Preview": one report viewer, CViewer,
// that fills it. The template route shows the report it opened here; a
// second print while the window is open shows the new report in the same
// window. The main window's cancel button closes it, and so does the
// viewer's own Close.
class TemplatePreviewWindow : public QWidget {
    Q_OBJECT
public:
    using ErrorSink = ReportViewer::ErrorSink;
    using QuestionSink = ReportViewer::QuestionSink;

    // Print and PDF failures of the viewer go to the sink, its questions
    // (replace an existing file?) to the question sink.
    TemplatePreviewWindow(ErrorSink errors, QuestionSink questions, QWidget* parent = nullptr);

    ReportViewer* CViewer = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
