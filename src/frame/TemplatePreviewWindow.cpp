// The window "frmReport" ("Print Preview"): the preview of a template report.
#include "frame/TemplatePreviewWindow.h"

#include "common/printing/TemplateReports.h"
#include "pageengine/ReportViewer.h"

#include <QResizeEvent>

TemplatePreviewWindow::TemplatePreviewWindow(ErrorSink errors, QuestionSink questions, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(TemplateReports::PreviewWindow);
    setWindowTitle(QStringLiteral("Print Preview"));

    // The viewer is a control of this window, not a window of its own.
    CViewer = new ReportViewer(this);
    CViewer->setWindowFlags(Qt::Widget);
    CViewer->setObjectName(TemplateReports::PreviewViewer);
    CViewer->setErrorSink(std::move(errors));
    CViewer->setQuestionSink(std::move(questions));
    CViewer->move(0, 0);
    connect(CViewer, &QDialog::finished, this, &QWidget::close);

    resize(CViewer->size());
}

void TemplatePreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CViewer->setGeometry(0, 0, width(), height());
}
