/*
 * Builds a check box and its input for each filter and keeps them in parallel lists, all addressed
 * by the filter's position, while callers use the filter's own number. Ticking a box runs toggled,
 * which enables its input and the boxes that depend on it; a change of a list's text runs
 * reloadChildren, which refills the dependent lists through fill. load does the first filling.
 * check and value then read the same state, so a box that check lets pass has a value to bind.
 */
#include "common/reporting/ReportFilterBoxes.h"

#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/reporting/ReportPeriod.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "data/Sql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {

QDateEdit* datePicker(const QString& name, QWidget* parent) { return makeDatePicker(name, parent, {.wide = true, .limited = true}); }

// Goes by the text and not by the current index, so typed text counts as a choice when it equals a
// whole entry, ignoring case. Gives -1 for no list, an empty text or a text that is no entry.
int validEntry(const QComboBox* list)
{
    if (!list || list->currentText().isEmpty()) return -1;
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
        if (!f.boxName.isEmpty()) box->setObjectName(f.boxName);
        else box->setObjectName(f.index < 0 ? QStringLiteral("SelectionOpt") : QStringLiteral("SelectionOpt%1").arg(f.index));
        box->setEnabled(f.enabled);
        QComboBox* list = nullptr;
        CodeLookupBox* lookup = nullptr;
        QDateEdit* from = nullptr;
        QDateEdit* to = nullptr;
        if (f.input == Input::List) {
            list = makeChoiceList(f.listName, window);
            // Each input starts disabled, and toggled enables it once its box is ticked.
            list->setEnabled(false);
        } else if (f.input == Input::Party) {
            CodeLookupBox::Config c;
            c.codeName = QStringLiteral("ACodeTxt");
            c.nameName = QStringLiteral("Acc");
            c.listName = QStringLiteral("AccCodeList");
            c.timerName = QStringLiteral("AListTimer");
            c.accountTypes = f.partyTypes;
            c.searchTaxNumber = f.searchTaxNumber;
            lookup = new CodeLookupBox(ctx, c, window);
            lookup->codeBox()->setEnabled(false);
            lookup->nameBox()->setEnabled(false);
        } else if (f.input == Input::Item) {
            lookup = new CodeLookupBox(ctx, CodeLookupBox::stockItem(), window);
            lookup->codeBox()->setEnabled(false);
            lookup->nameBox()->setEnabled(false);
        } else {
            from = datePicker(f.fromName.isEmpty() ? QStringLiteral("DateFrom") : f.fromName, window);
            to = datePicker(f.toName.isEmpty() ? QStringLiteral("DateTo") : f.toName, window);
            from->setEnabled(false);
            to->setEnabled(false);
        }
        // Each list gets an entry for every filter, null where the filter has another kind of
        // input, so one position means the same filter in all five.
        m_boxes.append(box);
        m_lists.append(list);
        m_lookups.append(lookup);
        m_from.append(from);
        m_to.append(to);
        // Connected after the appends, because the setChecked of an always-on box below runs
        // toggled at once, and that reads the entries at p.
        connect(box, &QCheckBox::toggled, this, [this, p](bool on) { toggled(p, on); });
        if (list) connect(list, &QComboBox::currentTextChanged, this, [this, p] { reloadChildren(m_filters[p].index); });
        if (f.alwaysOn) {
            box->setChecked(true);
            box->hide();
        }
    }
}

// Translates a filter's number into its place in the parallel lists; -1 for an unknown number,
// which the accessors turn into null.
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

CodeLookupBox* ReportFilterBoxes::lookup(int index) const
{
    const int p = position(index);
    return p < 0 ? nullptr : m_lookups[p];
}

QDateEdit* ReportFilterBoxes::dateFrom(int index) const
{
    const int p = position(index);
    return p < 0 ? nullptr : m_from[p];
}

QDateEdit* ReportFilterBoxes::dateTo(int index) const
{
    const int p = position(index);
    return p < 0 ? nullptr : m_to[p];
}

bool ReportFilterBoxes::ticked(int index) const
{
    const QCheckBox* b = box(index);
    return b && b->isChecked();
}

std::optional<QVariant> ReportFilterBoxes::value(int index) const
{
    if (!ticked(index)) return std::nullopt;
    // ticked has already found the box, so the position is valid here.
    const int p = position(index);
    if (m_lookups[p]) {
        if (m_lookups[p]->name().isEmpty()) return std::nullopt;
        // An item code stays text without its outer blanks, while a party code is passed on as a
        // 64-bit number: "1020" becomes 1020.
        if (m_filters[p].input == Input::Item) return QVariant(m_lookups[p]->code().trimmed());
        return QVariant(m_lookups[p]->code().toLongLong());
    }
    // A period gives only its first day; the last day has to be read through dateTo.
    if (m_from[p]) return QVariant(m_from[p]->date());
    const QComboBox* l = list(index);
    const int i = validEntry(l);
    if (i < 0) return std::nullopt;
    return l->itemData(i);
}

// Parents are filled before the dependent lists, which then get their rows for a parent without a
// choice.
void ReportFilterBoxes::load()
{
    for (int p = 0; p < m_filters.size(); ++p) {
        if (m_filters[p].parent == NoParent && m_lists[p]) fill(p, QVariant());
    }
    // A dependent list starts empty, as no parent is chosen yet.
    for (int p = 0; p < m_filters.size(); ++p) {
        if (m_filters[p].parent != NoParent) reloadChildren(m_filters[p].parent);
    }
}

void ReportFilterBoxes::hideLists()
{
    for (CodeLookupBox* l : std::as_const(m_lookups)) {
        if (l && l->list()) l->list()->hide();
    }
}

// Refills the list at position p, which must belong to a List filter. Clearing and filling change
// the text, so lists that depend on this one are refilled in turn.
void ReportFilterBoxes::fill(int p, const QVariant& parentValue)
{
    QComboBox* l = m_lists[p];
    // Read before clear, which would wipe the text.
    const QString kept = m_filters[p].keepTextOnRefill ? l->currentText() : QString();
    l->clear();
    try {
        Sql q(m_ctx.ZELKconn, m_filters[p].rowsSql);
        // Without a valid parent choice, 0 is bound, so the statement still runs and decides which
        // rows belong to parent 0.
        if (m_filters[p].parent != NoParent) q.bind(QStringLiteral(":parent"), parentValue.isValid() ? parentValue : QVariant(0));
        q.exec();
        while (q.next()) l->addItem(q.value(1).toString(), q.value(0));
    } catch (const DbError& e) {
        // After a failure the method goes on, so the list still ends without a chosen row.
        m_ctx.messages().error(e);
    }
    // A combo box makes the first row added to an empty list current, so that choice is undone
    // here. The kept text goes in afterwards, because changing the index would overwrite it.
    l->setCurrentIndex(-1);
    l->setEditText(kept);
}

void ReportFilterBoxes::reloadChildren(int parentIndex)
{
    const int pp = position(parentIndex);
    // The NoParent test matters because every independent filter carries that value as its parent
    // and would otherwise be refilled as a child.
    if (pp < 0 || parentIndex == NoParent) return;
    // Runs on each text change, so a half-typed parent name that matches no entry refills the
    // children as if nothing were chosen.
    const int i = validEntry(m_lists[pp]);
    const QVariant parentValue = i >= 0 ? m_lists[pp]->itemData(i) : QVariant();
    for (int p = 0; p < m_filters.size(); ++p) {
        if (m_filters[p].parent == parentIndex) fill(p, parentValue);
    }
}

void ReportFilterBoxes::toggled(int p, bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_lists[p], m_from[p], m_to[p]})
        if (w) w->setEnabled(on);
    if (m_lookups[p]) {
        m_lookups[p]->codeBox()->setEnabled(on);
        m_lookups[p]->nameBox()->setEnabled(on);
    }
    // A box others depend on takes them along: ticked, they may be used;
    // cleared, they are cleared and disabled.
    for (int c = 0; c < m_filters.size(); ++c) {
        if (m_filters[c].parent != m_filters[p].index) continue;
        // Clearing a ticked child runs its own toggled, which disables its input and carries on to
        // the boxes below it. Ticking the parent only enables the child's box; the child's list
        // waits for its own tick.
        if (!on) m_boxes[c]->setChecked(false);
        m_boxes[c]->setEnabled(on);
    }
}

bool ReportFilterBoxes::check(bool print)
{
    // With a view order of 1, 2 and a print order of 2, 1, Print reports box 2 first when both
    // lack a choice. Without a print order, Print uses the view order too.
    const QList<int>& order = print && !m_printOrder.isEmpty() ? m_printOrder : m_order;
    for (const int index : order) {
        const int p = position(index);
        // Numbers that belong to no filter are skipped. A ticked period always has a value, so
        // whatever gets past this line has either a lookup or a list to focus.
        if (p < 0 || !m_boxes[p]->isChecked() || value(index)) continue;
        const Filter& f = m_filters[p];
        const QString text = print && !f.printMessage.isEmpty() ? f.printMessage : f.message;
        if (m_lookups[p] || f.focusAfterMessage) {
            // The party box, or a list that asks for it: the message first,
            // then the focus.
            m_ctx.messages().information(text, f.title);
            QWidget* input = m_lookups[p] ? static_cast<QWidget*>(m_lookups[p]->codeBox()) : m_lists[p];
            input->setFocus(Qt::OtherFocusReason);
        } else {
            // Here the list takes the focus before the message opens; keepFocus counts only in
            // this branch.
            if (!f.keepFocus) m_lists[p]->setFocus(Qt::OtherFocusReason);
            m_ctx.messages().information(text, f.title);
        }
        return false;
    }
    // A period in use runs forwards.
    for (int p = 0; p < m_filters.size(); ++p) {
        // Periods are found by going through all filters, so a ticked one is checked even if its
        // number is missing from the check order.
        if (!m_from[p] || !m_boxes[p]->isChecked()) continue;
        if (!ReportPeriod::accepted(m_ctx, m_from[p]->date(), m_to[p]->date())) return false;
    }
    return true;
}
