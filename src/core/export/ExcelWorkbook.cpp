#include "core/export/ExcelWorkbook.h"

#include "data/Amount.h"
#include "data/OutputFiles.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QTemporaryFile>

#include <xlsxwriter.h>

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

// Writes the cells of one worksheet.
struct CellWriter {
    lxw_worksheet* ws = nullptr;
    Formats f;

    // A number cell holding the double nearest the decimal ("-8400.61"):
    // libxlsxwriter writes it with enough digits that a reader parsing them
    // gets that very double back, so the cell shows the decimal.
    lxw_error number(int row, int col, const QString& decimal, lxw_format* format)
    {
        bool ok = false;
        const double value = decimal.toDouble(&ok); // Qt's own reading: always a decimal point
        if (!ok || !std::isfinite(value)) return LXW_ERROR_PARAMETER_VALIDATION;
        return worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), value, format);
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
            const double d = v.toDouble();
            if (!std::isfinite(d)) break;
            return worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), d, bold ? f.heading : nullptr);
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
