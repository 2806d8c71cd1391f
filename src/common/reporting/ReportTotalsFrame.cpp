#include "common/reporting/ReportTotalsFrame.h"

#include "common/controls/ColumnAlignment.h"
#include "common/controls/Controls.h"
#include "data/Amount.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

Amount valueOf(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Amount>()) return v.value<Amount>();
    if (v.metaType() == QMetaType::fromType<QString>()) {
        const QString t = v.toString();
        if (t.trimmed().isEmpty()) return Amount();
        return Amount::parse(t).value_or(Amount());
    }
    return Amount();
}

} // namespace

ReportTotalsFrame::ReportTotalsFrame(QTableView* grid, const QList<Box>& boxes, QWidget* parent, const QString& countSuffix,
                                     int valueRole)
    : QFrame(parent)
    , m_grid(grid)
    , m_boxes(boxes)
    , m_countSuffix(countSuffix)
    , m_valueRole(valueRole)
{
    setObjectName(QStringLiteral("DetailTotals"));
    m_alignment = new ColumnAlignment(grid, this);
    m_caption = new QLabel(countSuffix.isEmpty() ? QStringLiteral("Totals") : QString(), this);
    m_caption->setObjectName(countSuffix.isEmpty() ? QStringLiteral("TotalsLbl") : QStringLiteral("NoLbl"));
    // The caption sits under the grid's first column.
    m_alignment->add(m_caption, 0);
    for (const Box& b : m_boxes) {
        QLineEdit* e = makeAmountBox(b.name, this);
        m_edits.append(e);
        m_alignment->add(e, b.column);
    }
}

QLineEdit* ReportTotalsFrame::box(const QString& name) const
{
    for (QLineEdit* e : m_edits) {
        if (e->objectName() == name) return e;
    }
    return nullptr;
}

void ReportTotalsFrame::FillDetailTotals()
{
    QList<Amount> totals(m_boxes.size());
    const QAbstractItemModel* model = m_grid->model();
    const int rows = model ? model->rowCount() : 0;
    for (int r = 0; r < rows; ++r) {
        for (int b = 0; b < m_boxes.size(); ++b) totals[b] += valueOf(model->index(r, m_boxes[b].column).data(m_valueRole));
    }
    for (int b = 0; b < m_boxes.size(); ++b) {
        const Box& box = m_boxes[b];
        if (box.filledByReport) continue;
        if (!box.sided) m_edits[b]->setText(totals[b].format(box.format));
        else if (totals[b].isNegative()) m_edits[b]->setText(totals[b].abs().format(box.format) + QStringLiteral(" Credit "));
        else m_edits[b]->setText(totals[b].format(box.format) + QStringLiteral("  Debit "));
    }
    if (!m_countSuffix.isEmpty()) m_caption->setText(QString::number(rows) + m_countSuffix);
}
