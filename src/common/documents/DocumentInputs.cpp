#include "common/documents/DocumentInputs.h"

#include "common/controls/AmountEntryBox.h"
#include "common/documents/EditableLineGrid.h"
#include "common/documents/ItemLineGrid.h"
#include "data/Amount.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace {

// A part of another control (the edit of a date box or a list, a grid's
// cell editor or corner button), or a control of another window (a
// floating list): not one of the window's own controls.
bool isPart(const QWidget* w, const QWidget* window)
{
    if (w->isWindow()) return true;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (p->isWindow() || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractItemView*>(p))
            return true;
    }
    return false;
}

// Whether a box is read-only; none for a control that is no box.
std::optional<bool> boxReadOnly(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->isReadOnly();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
    return std::nullopt;
}

void setBoxReadOnly(QWidget* w, bool on)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(on);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->setReadOnly(on);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setReadOnly(on);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setReadOnly(on);
}

// The lines of a line grid as text, its blank slots left out (a grid adds
// and drops them as the cursor moves).
QString gridText(const QAbstractItemModel* model)
{
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        bool blank = true;
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString cell = model->data(model->index(r, c), Qt::DisplayRole).toString();
            blank = blank && cell.trimmed().isEmpty();
            cells << cell;
        }
        if (!blank) rows << cells.join(QLatin1Char('\t'));
    }
    return rows.join(QLatin1Char('\n'));
}

// What a control holds, as a user changes it; none for a control through
// which nothing of the document is typed or picked.
std::optional<QString> valueOf(const QWidget* w)
{
    if (const auto* grid = qobject_cast<const ItemLineGrid*>(w)) {
        QString text = gridText(grid->lines());
        for (const ItemLine& l : grid->lines()->lines()) text += QLatin1Char('\n') + l.serials;
        return text;
    }
    if (const auto* grid = qobject_cast<const EditableLineGrid*>(w)) return gridText(grid->lineModel());
    if (const auto* amount = qobject_cast<const AmountEntryBox*>(w)) {
        // An amount box shows its figure plainly while it has the focus and
        // formatted once left: the figure is what counts.
        const std::optional<Amount> a = Amount::parse(amount->text());
        return a && !amount->text().trimmed().isEmpty() ? a->toPlain() : amount->text();
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->text();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        // The print template chosen says how to print, not what is stored.
        if (c->objectName() == QStringLiteral("cmbPrint")) return std::nullopt;
        return QString::number(c->currentIndex()) + QLatin1Char(' ') + c->currentText();
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return std::nullopt;
}

} // namespace

void DocumentInputs::remember(const QWidget* window)
{
    m_shown.clear();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // A read-only box shows what the window works out (totals, names,
        // balances), not what the user typed.
        if (isPart(w, window) || boxReadOnly(w).value_or(false)) continue;
        if (const std::optional<QString> v = valueOf(w)) m_shown.append({w, *v});
    }
}

bool DocumentInputs::changed() const
{
    // A box made read-only since (the entry right taken away) still holds
    // what was typed into it.
    for (const Shown& s : m_shown) {
        if (s.control && valueOf(s.control) != s.value) return true;
    }
    return false;
}

void DocumentInputs::lock(QWidget* window, const QList<const QWidget*>& keep)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (keep.contains(w) || isPart(w, window)) continue;
        if (auto* grid = qobject_cast<ItemLineGrid*>(w)) {
            if (grid->isReadOnly()) continue;
            grid->setReadOnly(true);
            m_taken.append({w, Held::Grid});
        } else if (auto* grid = qobject_cast<EditableLineGrid*>(w)) {
            if (grid->isReadOnly()) continue;
            grid->setReadOnly(true);
            m_taken.append({w, Held::Grid});
        } else if (const std::optional<bool> ro = boxReadOnly(w)) {
            if (*ro) continue;
            setBoxReadOnly(w, true);
            m_taken.append({w, Held::Box});
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) {
            if (w->testAttribute(Qt::WA_ForceDisabled)) continue;
            w->setEnabled(false);
            m_taken.append({w, Held::Control});
        }
    }
}

void DocumentInputs::release()
{
    for (const Taken& t : std::as_const(m_taken)) {
        if (!t.control) continue;
        switch (t.how) {
        case Held::Box: setBoxReadOnly(t.control, false); break;
        case Held::Grid:
            if (auto* grid = qobject_cast<ItemLineGrid*>(t.control)) grid->setReadOnly(false);
            else if (auto* grid = qobject_cast<EditableLineGrid*>(t.control)) grid->setReadOnly(false);
            break;
        case Held::Control: t.control->setEnabled(true); break;
        }
    }
    m_taken.clear();
}
