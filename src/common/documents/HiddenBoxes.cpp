#include "common/documents/HiddenBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Hidden by the window itself, not merely not shown yet.
bool keptHidden(const QWidget* w)
{
    return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

// A part of a control the window does not keep as a box of its own.
bool insideComposite(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QComboBox*>(p))
            return true;
    }
    return false;
}

// A box a document fills: read-only boxes show what is worked out.
bool isBox(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (const auto* notes = qobject_cast<const QPlainTextEdit*>(w)) return !notes->isReadOnly();
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QDateTimeEdit*>(w)) return true;
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->isCheckable();
}

// A list keeps its choice with its text, as the list may be filled anew.
QVariant valueOf(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    if (const auto* notes = qobject_cast<const QPlainTextEdit*>(w)) return notes->toPlainText();
    if (const auto* list = qobject_cast<const QComboBox*>(w)) return QVariantList{list->currentIndex(), list->currentText()};
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(w)) return date->dateTime();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->isChecked();
    return {};
}

void setValue(QWidget* w, const QVariant& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->setText(value.toString());
    else if (auto* notes = qobject_cast<QPlainTextEdit*>(w)) notes->setPlainText(value.toString());
    else if (auto* list = qobject_cast<QComboBox*>(w)) {
        const QVariantList v = value.toList();
        const QString text = v.value(1).toString();
        const int at = list->findText(text);
        list->setCurrentIndex(at >= 0 || text.isEmpty() ? at : v.value(0).toInt());
        if (list->isEditable()) list->setEditText(text);
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) date->setDateTime(value.toDateTime());
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setChecked(value.toBool());
}

} // namespace

void HiddenBoxes::note(const QWidget* window, const QList<const QWidget*>& except)
{
    m_boxes.clear();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isBox(w) || !keptHidden(w) || except.contains(w) || insideComposite(w, window)) continue;
        m_boxes.append({w, valueOf(w), {}, false});
    }
}

void HiddenBoxes::beforeShowing()
{
    for (Box& b : m_boxes) {
        if (b.widget) b.shown = valueOf(b.widget);
    }
}

void HiddenBoxes::afterShowing()
{
    for (Box& b : m_boxes) {
        if (b.widget && valueOf(b.widget) != b.shown) b.filled = true;
    }
}

void HiddenBoxes::restore()
{
    for (Box& b : m_boxes) {
        if (!b.filled || !b.widget) continue;
        setValue(b.widget, b.fresh);
        b.filled = false;
    }
}
