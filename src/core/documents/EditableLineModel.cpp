#include "core/documents/EditableLineModel.h"

#include <QRegularExpression>

#include <algorithm>

Qt::ItemFlags EditableLineModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell whose edit is refused without a word takes no typing as the
    // line stands (a locked name, the other side of a line that holds an
    // amount); one refused with a message takes it once the line has what
    // the message asks for.
    const EditDecision d = beforeEdit(index.row(), index.column());
    if (d.allowed || d.message) f |= Qt::ItemIsEditable;
    return f;
}

std::optional<Amount> EditableLineModel::plainNumber(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*([+-]?)(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const std::optional<Amount> magnitude = Amount::parse(m.captured(2));
    if (!magnitude) return std::nullopt;
    return m.captured(1) == u"-" ? -*magnitude : *magnitude;
}

void EditableLineModel::removeLines(QList<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    beginResetModel();
    for (const int r : std::as_const(rows)) {
        if (r >= 0 && r < rowCount() && !isBlankLine(r)) removeLine(r);
    }
    padLines();
    endResetModel();
}

bool EditableLineModel::isBlankLine(int row) const
{
    for (int c = 0; c < columnCount(); ++c) {
        if (!data(index(row, c), Qt::DisplayRole).toString().trimmed().isEmpty()) return false;
    }
    return true;
}

int EditableLineModel::filledLines() const
{
    int filled = 0;
    for (int r = 0; r < rowCount(); ++r)
        if (!isBlankLine(r)) ++filled;
    return filled;
}
