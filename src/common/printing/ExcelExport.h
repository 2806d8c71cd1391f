#pragma once

#include "core/export/ExcelWorkbook.h"

#include <QString>

#include <functional>

class Messages;
class QWidget;

// The export as a window runs it: the workbook written (ExcelWorkbook.h),
// then opened with the desktop's program for such files.
namespace ExcelExport {

// Opens a written workbook with the desktop's program; false when none
// takes it. Tests replace it.
using Opener = std::function<bool(const QString& path)>;
void setOpener(Opener opener);

// The title of the export's boxes (the tooltip of the windows' "Excel"
// buttons).
inline const QString ExportTitle = QStringLiteral("Export to Excel");

// The whole export: the wait picture (when given) and the busy cursor while
// the workbook is written to a new file in the folder, then the workbook
// opened. A failure, and a workbook no program opens, are shown through
// messages with the file's path, under ExportTitle.
// Returns the file written (empty on failure).
QString run(Messages& messages, const Sheet& sheet, const QString& stem, QWidget* waitPicture = nullptr,
            const QString& folder = QString());

} // namespace ExcelExport
