/*
 * Paints a paginated report onto a printer or into a PDF, scaling twips to the device's own units.
 * Both ways take their paper from pageLayout and draw through paintPages. Output to a file is
 * drawn under a temporary name inside the callback given to OutputFiles::write, whose returned
 * message reports a failure.
 */
#include "pageengine/ReportOutput.h"

#include "pageengine/ReportPainter.h"
#include "data/OutputFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace ReportOutput {

QPageLayout pageLayout(const ReportDocument& doc)
{
    QPageSize size;
    switch (doc.paper) {
    case PaperSize::A4: size = QPageSize(QPageSize::A4); break;
    case PaperSize::A5: size = QPageSize(QPageSize::A5); break;
    case PaperSize::Roll80mm: {
        // A roll is as long as its first page, at 20 twips to the point: a height of 4000 gives
        // 200 points.
        const int height = doc.pages.isEmpty() ? PaperTwips::RollWidth : doc.pages.first().height;
        size = QPageSize(QSizeF(PaperTwips::RollWidth / 20.0, height / 20.0), QPageSize::Point, QStringLiteral("Roll 80 mm"),
                         QPageSize::ExactMatch);
        return QPageLayout(size, QPageLayout::Portrait, QMarginsF());
    }
    }
    return QPageLayout(size, doc.orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

namespace {

// Paints pages first..last (0-based) on a device already begun.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const ReportDocument& doc, int first, int last, double scale)
{
    for (int i = first; i <= last; ++i) {
        // Beginning the painter already opened the first sheet, so a new one is needed only
        // between pages.
        if (i > first) device.newPage();
        ReportPainter::paintPage(painter, doc.pages[i], scale);
    }
}

QString printOn(const ReportDocument& doc, QPrinter& printer)
{
    // Page positions count from the corner of the paper, so the origin must lie there and not at
    // the printable area.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(doc));
    if (printer.docName().isEmpty()) printer.setDocName(doc.title);
    int first = 0;
    int last = doc.pageCount() - 1;
    // The printer counts from 1 and may ask for too much: 3 to 9 of 4 pages gives first 2 and last
    // 3. The clamps need at least one page, which print makes sure of.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : last, first, last);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return QStringLiteral("The report could not be printed: the printer \"%1\" could not be started.").arg(printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName());
    }
    paintPages(painter, printer, doc, first, last, printer.resolution() / 1440.0);
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return QStringLiteral("The report could not be printed: the printer reported an error.");
    }
    return QString();
}

// Writes the PDF into file; path is the name the user chose, for the messages.
QString writePdfFile(const ReportDocument& doc, const QString& file, const QString& path)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return QStringLiteral("The file \"%1\" could not be written: %2").arg(QFileInfo(path).fileName(), out.errorString());
    }
    {
        // The writer and painter live in this block so that both are gone before the file under
        // them is closed.
        QPdfWriter writer(&out);
        // At 1440 dots to the inch one dot is one twip, so the scale below comes to 1.
        writer.setResolution(1440);
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("Brisco"));
        writer.setPageLayout(pageLayout(doc));
        QPainter painter;
        if (!painter.begin(&writer)) return QStringLiteral("The file \"%1\" could not be written.").arg(QFileInfo(path).fileName());
        if (!doc.pages.isEmpty()) paintPages(painter, writer, doc, 0, doc.pageCount() - 1, writer.resolution() / 1440.0);
        painter.end();
    }
    // Closing writes out what is still buffered, so the error is read after it.
    out.close();
    if (out.error() != QFileDevice::NoError) {
        return QStringLiteral("The file \"%1\" could not be written: %2").arg(QFileInfo(path).fileName(), out.errorString());
    }
    return QString();
}

} // namespace

QString print(const ReportDocument& doc, QPrinter& printer)
{
    if (doc.pages.isEmpty()) return QString();
    const QString target = printer.outputFileName();
    if (target.isEmpty()) return printOn(doc, printer);
    // Printing to a file: the pages go to a file beside it, which takes its
    // place once complete; never onto the company's files.
    QString printed;
    const QString failure = OutputFiles::write(target, [&](const QString& temporary) {
        printer.setOutputFileName(temporary);
        printed = printOn(doc, printer);
        return printed;
    });
    printer.setOutputFileName(target);
    // A message from printOn is already a whole sentence; another one gets its opening words here.
    if (failure.isEmpty() || failure == printed) return failure;
    return QStringLiteral("The report could not be printed: ") + failure;
}

QString writePdf(const ReportDocument& doc, const QString& path)
{
    return OutputFiles::write(path, [&doc, &path](const QString& temporary) { return writePdfFile(doc, temporary, path); });
}

} // namespace ReportOutput
