#include "core/export/ExcelWorkbook.h"

#include "core/export/ZipMember.h"
#include "data/Amount.h"
#include "data/OutputFiles.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QHash>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <charconv>
#include <cmath>

namespace ExcelExport {

namespace {

// Cell formats of one workbook.
struct Formats {
    lxw_format* heading = nullptr;  // bold
    lxw_format* title = nullptr;    // bold, blue
    lxw_format* amount = nullptr;   // 0.00
    lxw_format* held = nullptr;     // 0.00##
    lxw_format* date = nullptr;
    lxw_format* boldAmount = nullptr;
    lxw_format* boldHeld = nullptr;
};

// The digits a number cell holds: the shortest decimal that reads back as
// the value ("98.4"), with a decimal point whatever the locale. The library
// prints sixteen significant digits ("%.16G"), and for many figures of two
// or four decimals those carry a tail ("98.40000000000001",
// "9.449999999999999") that a spreadsheet program shows as the cell's value.
QByteArray shortestDigits(double value)
{
    if (value == 0) return QByteArrayLiteral("0"); // never "-0"
    char text[400]; // the longest double in fixed notation fits
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return QByteArray(text, r.ptr - text);
}

// The worksheet's member in the workbook's archive.
const QString SheetMember = QStringLiteral("xl/worksheets/sheet1.xml");

// The sheet's XML with each listed cell's digits (by its address, "B5") in
// place of the library's.
QByteArray withDigits(const QByteArray& xml, const QHash<QByteArray, QByteArray>& cells)
{
    // The library writes a number cell as <c r="B5" s="3"><v>98.40000000000001</v></c>.
    static const QByteArray cellStart = QByteArrayLiteral("<c r=\"");
    static const QByteArray valueStart = QByteArrayLiteral("<v>");
    static const QByteArray valueEnd = QByteArrayLiteral("</v>");
    QByteArray out;
    out.reserve(xml.size());
    qsizetype copied = 0; // xml up to here is in out
    for (qsizetype at = xml.indexOf(cellStart); at >= 0; at = xml.indexOf(cellStart, at + 1)) {
        const qsizetype ref = at + cellStart.size();
        const qsizetype refEnd = xml.indexOf('"', ref);
        const qsizetype tagEnd = xml.indexOf('>', ref);
        if (refEnd < 0 || tagEnd < 0) break;
        const auto cell = cells.constFind(xml.sliced(ref, refEnd - ref));
        if (cell == cells.cend() || !QByteArrayView(xml).sliced(tagEnd + 1).startsWith(valueStart)) continue;
        const qsizetype digitsAt = tagEnd + 1 + valueStart.size();
        const qsizetype digitsEnd = xml.indexOf(valueEnd, digitsAt);
        if (digitsEnd < 0) break;
        out += xml.sliced(copied, digitsAt - copied);
        out += *cell;
        copied = digitsEnd;
    }
    out += xml.sliced(copied);
    return out;
}

// Writes the cells of one worksheet.
struct CellWriter {
    lxw_worksheet* ws = nullptr;
    Formats f;
    // The digits of every number cell written, by its address.
    QHash<QByteArray, QByteArray> digits;

    // A number cell holding the decimal ("-8400.61"): the double nearest
    // it, in the shortest digits that read back as that double.
    lxw_error number(int row, int col, const QString& decimal, lxw_format* format)
    {
        bool ok = false;
        const double value = decimal.toDouble(&ok); // Qt's own reading: always a decimal point
        if (!ok || !std::isfinite(value)) return LXW_ERROR_PARAMETER_VALIDATION;
        const lxw_error e = worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), value, format);
        if (e == LXW_NO_ERROR) {
            char at[LXW_MAX_CELL_NAME_LENGTH];
            lxw_rowcol_to_cell(at, lxw_row_t(row), lxw_col_t(col));
            digits.insert(QByteArray(at), shortestDigits(value));
        }
        return e;
    }

    lxw_error value(int row, int col, const QVariant& v, Decimals decimals, bool bold)
    {
        if (!v.isValid() || v.isNull()) return LXW_NO_ERROR;
        if (v.metaType() == QMetaType::fromType<Amount>()) {
            const Amount a = v.value<Amount>();
            if (decimals == Decimals::Held) return number(row, col, a.toPlain(), bold ? f.boldHeld : f.held);
            // The figure the report shows, to the cent (rounded as it shows
            // it), so that a column sums to the total shown under it.
            return number(row, col, a.roundedToCents().toPlain(), bold ? f.boldAmount : f.amount);
        }
        switch (v.metaType().id()) {
        case QMetaType::QDate: {
            const QDate d = v.toDate();
            if (!d.isValid()) return LXW_NO_ERROR;
            lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
            return worksheet_write_datetime(ws, row, col, &dt, f.date);
        }
        case QMetaType::Int:
        case QMetaType::LongLong: return number(row, col, QString::number(v.toLongLong()), bold ? f.heading : nullptr);
        case QMetaType::UInt:
        case QMetaType::ULongLong: return number(row, col, QString::number(v.toULongLong()), bold ? f.heading : nullptr);
        case QMetaType::Double: {
            // Arithmetic outside the program's amounts: the fifteen
            // significant digits a spreadsheet program shows of it, so that
            // 0.1 + 0.2 is written as 0.3.
            const double d = v.toDouble();
            if (!std::isfinite(d)) break;
            return number(row, col, QString::number(d, 'g', 15), bold ? f.heading : nullptr);
        }
        default: break;
        }
        const QString text = v.toString();
        if (text.isEmpty()) return LXW_NO_ERROR;
        return worksheet_write_string(ws, row, col, text.toUtf8().constData(), bold ? f.heading : nullptr);
    }
};

QString failure(lxw_error e) { return QString::fromUtf8(lxw_strerror(e)); }

} // namespace

namespace {

// Writes the workbook into the file named.
std::optional<QString> writeWorkbook(const Sheet& sheet, const QString& path)
{
    const QByteArray file = QDir::toNativeSeparators(path).toUtf8();
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) return QStringLiteral("The workbook could not be created.");
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    CellWriter w;
    w.ws = ws;
    Formats& f = w.f;
    f.heading = workbook_add_format(wb);
    format_set_bold(f.heading);
    f.title = workbook_add_format(wb);
    format_set_bold(f.title);
    format_set_font_color(f.title, LXW_COLOR_BLUE);
    f.amount = workbook_add_format(wb);
    format_set_num_format(f.amount, "0.00");
    f.boldAmount = workbook_add_format(wb);
    format_set_num_format(f.boldAmount, "0.00");
    format_set_bold(f.boldAmount);
    f.held = workbook_add_format(wb);
    format_set_num_format(f.held, "0.00##");
    f.boldHeld = workbook_add_format(wb);
    format_set_num_format(f.boldHeld, "0.00##");
    format_set_bold(f.boldHeld);
    f.date = workbook_add_format(wb);
    format_set_num_format(f.date, "dd-mm-yyyy");

    lxw_error e = LXW_NO_ERROR;
    const auto step = [&e](lxw_error r) {
        if (e == LXW_NO_ERROR) e = r;
    };
    for (int c = 0; c < sheet.columns.size(); ++c) step(worksheet_set_column(ws, c, c, sheet.columns[c].width, nullptr));
    step(worksheet_write_string(ws, 0, 0, sheet.title.toUtf8().constData(), f.title));
    step(worksheet_write_string(ws, 1, 0, sheet.periodLine.toUtf8().constData(), f.title));
    for (int c = 0; c < sheet.columns.size(); ++c)
        step(worksheet_write_string(ws, 3, c, sheet.columns[c].heading.toUtf8().constData(), f.heading));

    int row = 4;
    const auto writeRow = [&](const ReportRow& r) {
        for (int c = 0; c < sheet.columns.size(); ++c)
            step(w.value(row, c, r.value(sheet.columns[c].field), sheet.columns[c].decimals, false));
        ++row;
    };
    for (const ReportRow& r : sheet.before) writeRow(r);
    for (const ReportRow& r : sheet.rows) writeRow(r);
    if (!sheet.rows.isEmpty()) {
        ++row;
        for (const Total& t : sheet.totals) {
            int col = -1;
            for (int c = 0; c < sheet.columns.size(); ++c)
                if (sheet.columns[c].field.compare(t.field, Qt::CaseInsensitive) == 0) col = c;
            if (col < 0 || t.text.trimmed().isEmpty()) continue;
            const std::optional<Amount> a = Amount::parse(t.text);
            const Decimals decimals = sheet.columns[col].decimals;
            step(a ? w.value(row, col, QVariant::fromValue(*a), decimals, true) : w.value(row, col, t.text, decimals, true));
        }
    }
    const lxw_error closed = workbook_close(wb);
    if (e != LXW_NO_ERROR) return failure(e);
    if (closed != LXW_NO_ERROR) return failure(closed);
    // The numbers' own digits in place of the library's.
    const QString rewritten =
        ZipMember::rewrite(path, SheetMember, [&w](const QByteArray& xml) { return withDigits(xml, w.digits); });
    if (!rewritten.isEmpty()) return rewritten;
    return std::nullopt;
}

} // namespace

std::optional<QString> write(const Sheet& sheet, const QString& path)
{
    // Written beside the target and put in its place only when complete;
    // never onto the company's files.
    const QString failed = OutputFiles::write(
        path, [&sheet](const QString& temporary) { return writeWorkbook(sheet, temporary).value_or(QString()); });
    if (failed.isEmpty()) return std::nullopt;
    return failed;
}

QString newFilePath(const QString& stem, const QString& folder)
{
    const QString dir = folder.isEmpty() ? QDir::tempPath() : folder;
    QTemporaryFile reserve(QDir(dir).filePath(stem + QStringLiteral("-XXXXXX.xlsx")));
    reserve.setAutoRemove(false);
    if (reserve.open()) {
        const QString name = reserve.fileName();
        reserve.close();
        return name;
    }
    // The folder takes no file; the write reports why.
    return QDir(dir).filePath(stem + QStringLiteral("-") + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".xlsx"));
}

} // namespace ExcelExport
