#include "core/documents/CellRefusal.h"

namespace CellRefusal {

namespace {

QString quoted(const QString& text)
{
    QString shown = text.simplified();
    if (shown.size() > 30) shown = shown.left(30) + QStringLiteral("...");
    return u'"' + shown + u'"';
}

} // namespace

QString notANumber(const QString& column, const QString& text)
{
    if (text.trimmed().isEmpty()) return QStringLiteral("%1: a number is needed.").arg(column);
    return QStringLiteral("%1: %2 is not a number.").arg(column, quoted(text));
}

QString aboveLimit(const QString& column, const QString& text, const QString& limit)
{
    return QStringLiteral("%1: %2 is above %3, the largest this cell takes.").arg(column, text.trimmed(), limit);
}

QString belowLimit(const QString& column, const QString& text, const QString& limit)
{
    return QStringLiteral("%1: %2 is below %3, the smallest this cell takes.").arg(column, text.trimmed(), limit);
}

QString limitText(Amount limit) { return limit.format(u"#,##0"); }

QString tooLong(const QString& column, int length)
{
    return QStringLiteral("%1: at most %2 characters fit in this cell.").arg(column).arg(length);
}

QString notFound(const QString& column, const QString& what, const QString& text)
{
    if (text.trimmed().isEmpty()) return QStringLiteral("%1: the cell cannot be left empty.").arg(column);
    return QStringLiteral("%1: no %2 %3.").arg(column, what, quoted(text.trimmed()));
}

QString notTyped(const QString& column) { return QStringLiteral("%1: this cell is not typed into.").arg(column); }

QString notTyped(const QString& column, const QString& source)
{
    return QStringLiteral("%1: this cell is not typed into; it comes from %2.").arg(column, source);
}

QString stopsSave(int row, const QString& reason)
{
    return QStringLiteral("The value typed into line %1 is refused. %2 Correct it, or press Esc to put back what the "
                          "cell held. Nothing was saved.")
        .arg(row + 1)
        .arg(reason);
}

} // namespace CellRefusal
