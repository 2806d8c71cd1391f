#include "common/reporting/ReportFilterBoxes.h"

#include "common/controls/Controls.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "data/Sql.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

int validEntry(const QComboBox* list)
{
    if (list->currentText().isEmpty()) return -1;
    return list->findText(list->currentText(), Qt::MatchFixedString);
}

} // namespace

ReportFilterBoxes::ReportFilterBoxes(LoginContext& ctx, const QList<Filter>& filters, const QList<int>& checkOrder, QWidget* window)
    : QObject(window)
    , m_ctx(ctx)
    , m_filters(filters)
    , m_order(checkOrder)
{
    for (int p = 0; p < m_filters.size(); ++p) {
        const Filter& f = m_filters[p];
        auto* box = new QCheckBox(f.caption, window);
        box->setObjectName(f.index < 0 ? QStringLiteral("SelectionOpt") : QStringLiteral("SelectionOpt%1").arg(f.index));
        box->setEnabled(f.enabled);
        QComboBox* list = makeChoiceList(f.listName, window);
        list->setEnabled(false);
        m_boxes.append(box);
        m_lists.append(list);
        connect(box, &QCheckBox::toggled, this, [this, p](bool on) { toggled(p, on); });
        connect(list, &QComboBox::currentTextChanged, this, [this, p] { reloadChildren(m_filters[p].index); });
    }
}

int ReportFilterBoxes::position(int index) const
{
    for (int p = 0; p < m_filters.size(); ++p) {
        if (m_filters[p].index == index) return p;
    }
    return -1;
}

QCheckBox* ReportFilterBoxes::box(int index) const
{
    const int p = position(index);
    return p < 0 ? nullptr : m_boxes[p];
}

QComboBox* ReportFilterBoxes::list(int index) const
{
    const int p = position(index);
    return p < 0 ? nullptr : m_lists[p];
}

bool ReportFilterBoxes::ticked(int index) const
{
    const QCheckBox* b = box(index);
    return b && b->isChecked();
}

std::optional<QVariant> ReportFilterBoxes::value(int index) const
{
    if (!ticked(index)) return std::nullopt;
    const QComboBox* l = list(index);
    const int i = validEntry(l);
    if (i < 0) return std::nullopt;
    return l->itemData(i);
}

void ReportFilterBoxes::load()
{
    for (int p = 0; p < m_filters.size(); ++p) {
        if (m_filters[p].parent == NoParent) fill(p, QVariant());
    }
    // A dependent list starts empty, as no parent is chosen yet.
    for (int p = 0; p < m_filters.size(); ++p) {
        if (m_filters[p].parent != NoParent) reloadChildren(m_filters[p].parent);
    }
}

void ReportFilterBoxes::fill(int p, const QVariant& parentValue)
{
    QComboBox* l = m_lists[p];
    l->clear();
    try {
        Sql q(m_ctx.ZELKconn, m_filters[p].rowsSql);
        if (m_filters[p].parent != NoParent) q.bind(QStringLiteral(":parent"), parentValue.isValid() ? parentValue : QVariant(0));
        q.exec();
        while (q.next()) l->addItem(q.value(1).toString(), q.value(0));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    l->setCurrentIndex(-1);
    l->setEditText(QString());
}

void ReportFilterBoxes::reloadChildren(int parentIndex)
{
    const int pp = position(parentIndex);
    if (pp < 0 || parentIndex == NoParent) return;
    const int i = validEntry(m_lists[pp]);
    const QVariant parentValue = i >= 0 ? m_lists[pp]->itemData(i) : QVariant();
    for (int p = 0; p < m_filters.size(); ++p) {
        if (m_filters[p].parent == parentIndex) fill(p, parentValue);
    }
}

void ReportFilterBoxes::toggled(int p, bool on)
{
    m_lists[p]->setEnabled(on);
    // A box others depend on takes them along: ticked, they may be used;
    // cleared, they are cleared and disabled.
    for (int c = 0; c < m_filters.size(); ++c) {
        if (m_filters[c].parent != m_filters[p].index) continue;
        if (!on) m_boxes[c]->setChecked(false);
        m_boxes[c]->setEnabled(on);
    }
}

bool ReportFilterBoxes::check()
{
    for (const int index : std::as_const(m_order)) {
        const int p = position(index);
        if (p < 0 || !m_boxes[p]->isChecked() || validEntry(m_lists[p]) >= 0) continue;
        m_lists[p]->setFocus(Qt::OtherFocusReason);
        m_ctx.messages().information(m_filters[p].message, m_filters[p].title);
        return false;
    }
    return true;
}
