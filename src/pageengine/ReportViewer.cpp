#include "pageengine/ReportViewer.h"

#include "pageengine/OutputFileDialog.h"
#include "pageengine/OutputPrintDialog.h"
#include "pageengine/ReportOutput.h"
#include "pageengine/ReportPageView.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const QString WholePage = QStringLiteral("Whole Page");
const QString PageWidth = QStringLiteral("Page Width");

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

bool askPrinter(QWidget* parent, QPrinter& printer, int pageCount, const OutputPrintDialog::RefusalSink& refuse)
{
    OutputPrintDialog dialog(&printer, parent, refuse);
    dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

QString askPdf(QWidget* parent, const QString& suggested, const OutputFileDialog::RefusalSink& refuse,
               const OutputFileDialog::ReplaceQuestion& askReplace)
{
    OutputFileDialog dialog(parent, QStringLiteral("Save as PDF"), suggested, QStringLiteral("PDF files (*.pdf)"),
                            QStringLiteral("pdf"), refuse, askReplace);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenFile() : QString();
}

} // namespace

ReportViewer::ReportViewer(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportViewer"));
    setSizeGripEnabled(true);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    FirstBttn = button(this, QStringLiteral("FirstBttn"), QStringLiteral("|<"));
    PrevBttn = button(this, QStringLiteral("PrevBttn"), QStringLiteral("<"));
    NextBttn = button(this, QStringLiteral("NextBttn"), QStringLiteral(">"));
    LastBttn = button(this, QStringLiteral("LastBttn"), QStringLiteral(">|"));
    PageLbl = new QLabel(this);
    PageLbl->setObjectName(QStringLiteral("PageLbl"));
    ZoomCombo = new QComboBox(this);
    ZoomCombo->setObjectName(QStringLiteral("ZoomCombo"));
    ZoomCombo->addItems({WholePage, PageWidth, QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                         QStringLiteral("150%"), QStringLiteral("200%")});
    ZoomCombo->setCurrentText(PageWidth);
    PrintBttn = button(this, QStringLiteral("PrintBttn"), QStringLiteral("Print..."));
    PdfBttn = button(this, QStringLiteral("PdfBttn"), QStringLiteral("Save as PDF..."));
    CloseBttn = button(this, QStringLiteral("CloseBttn"), QStringLiteral("Close"));

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{FirstBttn, PrevBttn, PageLbl, NextBttn, LastBttn}) bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(ZoomCombo);
    bar->addStretch();
    bar->addWidget(PrintBttn);
    bar->addWidget(PdfBttn);
    bar->addWidget(CloseBttn);

    m_view = new ReportPageView;
    m_view->setObjectName(QStringLiteral("PageView"));
    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("PageArea"));
    m_area->setWidget(m_view);
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_area->setBackgroundRole(QPalette::Dark);
    m_area->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_area, 1);

    connect(FirstBttn, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(PrevBttn, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(NextBttn, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(LastBttn, &QPushButton::clicked, this, [this] { showPage(m_doc.pageCount() - 1); });
    connect(ZoomCombo, &QComboBox::currentTextChanged, this, [this] { applyZoom(); });
    connect(PrintBttn, &QPushButton::clicked, this, [this] { printReport(); });
    connect(PdfBttn, &QPushButton::clicked, this, [this] { saveAsPdf(); });
    connect(CloseBttn, &QPushButton::clicked, this, &QDialog::accept);

    m_choosePrinter = [this](QPrinter& printer, int pageCount) {
        return askPrinter(this, printer, pageCount,
                          [this](const QString& refused) { fail(refused, ReportOutput::CannotPrintTitle); });
    };
    m_choosePdf = [this](const QString& suggested) {
        return askPdf(
            this, suggested, [this](const QString& refused) { fail(refused, ReportOutput::CannotSaveTitle); },
            m_questionSink ? OutputFileDialog::ReplaceQuestion(m_questionSink) : OutputFileDialog::ReplaceQuestion());
    };

    QSize size(900, 1000);
    if (QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() * 0.9);
    resize(size);
    refreshControls();
}

void ReportViewer::setDocument(ReportDocument doc)
{
    m_doc = std::move(doc);
    setWindowTitle(m_doc.title);
    m_page = 0;
    m_view->setPage(m_doc.pages.isEmpty() ? nullptr : &m_doc.pages.first());
    applyZoom();
    refreshControls();
}

void ReportViewer::showPage(int index)
{
    if (m_doc.pages.isEmpty()) return;
    m_page = std::clamp(index, 0, m_doc.pageCount() - 1);
    m_view->setPage(&m_doc.pages[m_page]);
    m_area->verticalScrollBar()->setValue(0);
    refreshControls();
}

void ReportViewer::refreshControls()
{
    const int count = m_doc.pageCount();
    PageLbl->setText(count == 0 ? QString() : QStringLiteral("Page %1 of %2").arg(m_page + 1).arg(count));
    FirstBttn->setEnabled(m_page > 0);
    PrevBttn->setEnabled(m_page > 0);
    NextBttn->setEnabled(m_page + 1 < count);
    LastBttn->setEnabled(m_page + 1 < count);
    PrintBttn->setEnabled(count > 0);
    PdfBttn->setEnabled(count > 0);
}

void ReportViewer::applyZoom()
{
    const QString z = ZoomCombo->currentText();
    const QSizeF paper = m_view->paperPixels();
    QSize room = m_area->viewport()->size() - QSize(30, 30);
    // Leave room for the vertical scroll bar that a tall page brings.
    if (!m_area->verticalScrollBar()->isVisible()) room.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    double zoom = 1.0;
    if (paper.isEmpty()) {
        zoom = 1.0;
    } else if (z == WholePage) {
        zoom = std::min(room.width() / paper.width(), room.height() / paper.height());
    } else if (z == PageWidth) {
        zoom = room.width() / paper.width();
    } else {
        zoom = QStringView(z).chopped(1).toDouble() / 100.0;
    }
    m_view->setZoom(zoom);
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event)
{
    // The zoom follows the room the pages really have: the viewport gets its
    // size only once the window is laid out, and again on every resize.
    if (watched == m_area->viewport() && event->type() == QEvent::Resize) applyZoom();
    return QDialog::eventFilter(watched, event);
}

void ReportViewer::fail(const QString& text, const QString& title)
{
    if (m_errorSink) m_errorSink(text, title);
}

bool ReportViewer::printReport()
{
    if (m_doc.pages.isEmpty()) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportOutput::pageLayout(m_doc));
    printer.setDocName(m_doc.title);
    if (!m_choosePrinter || !m_choosePrinter(printer, m_doc.pageCount())) return false;
    const QString error = ReportOutput::print(m_doc, printer);
    if (!error.isEmpty()) {
        fail(error, ReportOutput::CannotPrintTitle);
        return false;
    }
    return true;
}

bool ReportViewer::saveAsPdf()
{
    if (m_doc.pages.isEmpty()) return false;
    QString base = m_doc.title.isEmpty() ? m_doc.name : m_doc.title;
    if (base.isEmpty()) base = QStringLiteral("Report");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(base + QStringLiteral(".pdf"));
    const QString path = m_choosePdf ? m_choosePdf(suggested) : QString();
    if (path.isEmpty()) return false;
    const QString error = ReportOutput::writePdf(m_doc, path);
    if (!error.isEmpty()) {
        fail(error, ReportOutput::CannotSaveTitle);
        return false;
    }
    return true;
}
