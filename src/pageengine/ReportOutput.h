#pragma once

#include "pageengine/ReportPage.h"

#include <QPageLayout>
#include <QString>

class QPrinter;

// Sends a paginated report to a printer or writes it to a PDF file. Each
// returns an empty text on success, else what went wrong, for the caller to
// show.
namespace ReportOutput {

// The titles under which a window shows what went wrong.
inline const QString CannotPrintTitle = QStringLiteral("Cannot Print");
inline const QString CannotSaveTitle = QStringLiteral("Cannot Save");

// The paper of the report, without margins (the pages hold their own).
QPageLayout pageLayout(const ReportDocument& doc);

// Prints every page, or the range chosen on the printer (fromPage/toPage).
QString print(const ReportDocument& doc, QPrinter& printer);

// Writes every page to a PDF file, replacing it only once the new file is
// complete; the company database's folder is refused (OutputFiles). A
// printer that prints to a file writes it the same way.
QString writePdf(const ReportDocument& doc, const QString& path);

} // namespace ReportOutput
