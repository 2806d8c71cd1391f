#include "common/controls/MasterDataFrame.h"

#include "common/controls/KeyPreview.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"
#include "data/MasterReferences.h"
#include "data/WriteTransaction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTextEdit>

namespace {

// Counts the frame's own writes into its controls, so that they are not
// taken for the user's edits.
class Filling {
public:
    explicit Filling(int& depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~Filling() { --m_depth; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

private:
    int& m_depth;
};

bool truthy(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (const auto n = MasterData::number(v)) return *n != 0;
    const QString t = v.toString().trimmed();
    return t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || t.compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0;
}

QDate dateOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = MasterData::text(v);
    return QDate::fromString(t.left(10), Qt::ISODate);
}

// The entry of a combo whose item data (or, without data, text) is value.
int comboIndex(const QComboBox* c, const QVariant& value)
{
    const QString wanted = MasterData::text(value);
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < c->count(); ++i) {
        const QVariant data = c->itemData(i);
        const QString have = data.isValid() ? MasterData::text(data) : c->itemText(i);
        if (have.compare(wanted, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool hasItemData(const QComboBox* c) { return c->count() > 0 && c->itemData(0).isValid(); }

} // namespace

MasterDataFrame::MasterDataFrame(LoginContext& ctx, QAbstractItemView* list, QString shownColumn, QString keyColumn, QObject* parent)
    : QObject(parent)
    , m_ctx(ctx)
    , m_list(list)
    , m_shownColumn(std::move(shownColumn))
    , m_keyColumn(std::move(keyColumn))
{
    m_model = new QStandardItemModel(this);
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (m_filling > 0 || !index.isValid() || index.row() >= m_rows.size()) return;
        // The move may store edits and read the rows again, which the list
        // must not see while it is still changing its selection.
        const QVariant key = m_rows.at(index.row()).value(m_keyColumn);
        QMetaObject::invokeMethod(this, [this, key] { moveToKey(key); }, Qt::QueuedConnection);
    });
}

void MasterDataFrame::setButtons(QAbstractButton* add, QAbstractButton* save, QAbstractButton* cancel, QAbstractButton* del)
{
    m_add = add;
    m_cancel = cancel;
    m_del = del;
    if (add) connect(add, &QAbstractButton::clicked, this, [this] { this->add(); });
    if (save) connect(save, &QAbstractButton::clicked, this, [this] { this->save(); });
    if (cancel) connect(cancel, &QAbstractButton::clicked, this, [this] { this->cancel(); });
    if (del) connect(del, &QAbstractButton::clicked, this, [this] { remove(); });
    updateControls();
}

void MasterDataFrame::setFocusAfter(QWidget* added, QWidget* saved, QWidget* cancelled)
{
    if (added && m_add) {
        connect(m_add, &QAbstractButton::clicked, added, [this, added] {
            if (isAdding()) added->setFocus();
        });
    }
    if (saved) connect(this, &MasterDataFrame::saved, saved, [saved] { saved->setFocus(); });
    if (cancelled && m_cancel) connect(m_cancel, &QAbstractButton::clicked, cancelled, [cancelled] { cancelled->setFocus(); });
}

void MasterDataFrame::takeKeys(QWidget* window, Keys keys)
{
    new KeyPreview(window, [this, keys = std::move(keys)](QKeyEvent* e) { return frameKey(e, keys); });
}

bool MasterDataFrame::frameKey(QKeyEvent* event, const Keys& keys)
{
    if (!keys.area->isEnabled()) return false;
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (keys.saveOnlyInside) {
        const QWidget* focus = QApplication::focusWidget();
        if (event->key() != Qt::Key_S || mods != Qt::ControlModifier || !focus || !keys.area->isAncestorOf(focus)) return false;
    }
    if (event->key() == Qt::Key_Escape && (keys.escapeWithModifiers || mods == Qt::NoModifier)) {
        cancel();
        if (m_list) m_list->setFocus();
        return true;
    }
    if (mods != Qt::ControlModifier) return false;
    if (event->key() == Qt::Key_N) {
        if (m_state == State::Browsing) {
            add();
            if (isAdding() && keys.firstBox) keys.firstBox->setFocus();
        }
        return true;
    }
    if (event->key() == Qt::Key_S) {
        if (keys.save) keys.save();
        else save();
        return true;
    }
    return false;
}

void MasterDataFrame::bind(QWidget* control, const QString& column, EditLock lock)
{
    m_bindings.append(Binding{control, column, lock});
    const auto edited = [this, lock] {
        if (m_filling == 0) userEdited(lock);
    };
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        connect(e, &QLineEdit::textEdited, this, edited);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        connect(p, &QPlainTextEdit::textChanged, this, edited);
    } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
        connect(t, &QTextEdit::textChanged, this, edited);
    } else if (auto* b = qobject_cast<QCheckBox*>(control)) {
        connect(b, &QCheckBox::toggled, this, edited);
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        connect(c, &QComboBox::currentIndexChanged, this, edited);
        connect(c, &QComboBox::editTextChanged, this, edited);
    } else if (auto* d = qobject_cast<QDateEdit*>(control)) {
        connect(d, &QDateEdit::dateChanged, this, edited);
    }
}

MasterRow MasterDataFrame::current() const
{
    if (m_pending) return *m_pending;
    if (m_current >= 0 && m_current < m_rows.size()) return m_rows.at(m_current);
    return {};
}

MasterRow MasterDataFrame::edited() const
{
    MasterRow row = current();
    for (const Binding& b : m_bindings) {
        if (b.control) row.insert(b.column, valueOf(b));
    }
    return row;
}

bool MasterDataFrame::isEdited() const
{
    if (!hasCurrent()) return false;
    const MasterRow row = current();
    for (const Binding& b : m_bindings) {
        if (b.control && !holds(b, row.value(b.column))) return true;
    }
    return false;
}

QVariant MasterDataFrame::shown(const QString& column) const
{
    for (const Binding& b : m_bindings) {
        if (b.control && b.column == column) return valueOf(b);
    }
    return current().value(column);
}

void MasterDataFrame::show(const QString& column, const QVariant& value)
{
    Filling f(m_filling);
    for (const Binding& b : m_bindings) {
        if (b.control && b.column == column) put(b, value);
    }
}

QVariant MasterDataFrame::valueOf(const Binding& b) const
{
    QWidget* w = b.control;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? 1 : 0;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) {
            if (!hasItemData(c)) return c->currentText();
            const int i = c->findText(c->currentText(), Qt::MatchFixedString);
            return i >= 0 ? c->itemData(i) : QVariant();
        }
        if (c->currentIndex() < 0) return {};
        const QVariant data = c->currentData();
        return data.isValid() ? data : QVariant(c->currentText());
    }
    if (auto* d = qobject_cast<QDateEdit*>(w)) return d->date();
    return {};
}

void MasterDataFrame::put(const Binding& b, const QVariant& value)
{
    QWidget* w = b.control;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(MasterData::text(value));
        e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(MasterData::text(value));
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(MasterData::text(value));
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setChecked(truthy(value));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable() && !hasItemData(c)) {
            c->setEditText(MasterData::text(value));
        } else {
            const int i = comboIndex(c, value);
            c->setCurrentIndex(i);
            if (c->isEditable() && i < 0) c->setEditText(QString());
        }
    } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
        const QDate date = dateOf(value);
        if (date.isValid()) d->setDate(date);
    }
}

bool MasterDataFrame::holds(const Binding& b, const QVariant& value) const
{
    const QVariant have = valueOf(b);
    QWidget* w = b.control;
    if (qobject_cast<QCheckBox*>(w)) return truthy(have) == truthy(value);
    if (qobject_cast<QDateEdit*>(w)) return !dateOf(value).isValid() || dateOf(have) == dateOf(value);
    return MasterData::text(have) == MasterData::text(value);
}

void MasterDataFrame::fill(const MasterRow& row)
{
    Filling f(m_filling);
    for (const Binding& b : m_bindings) {
        if (b.control) put(b, row.value(b.column));
    }
}

void MasterDataFrame::fillList()
{
    Filling f(m_filling);
    m_model->clear();
    for (const MasterRow& row : std::as_const(m_rows)) {
        if (listCells) {
            QList<QStandardItem*> cells = listCells(row);
            if (!cells.isEmpty()) cells.first()->setData(row.value(m_keyColumn), Qt::UserRole);
            m_model->appendRow(cells);
            continue;
        }
        auto* item = new QStandardItem(MasterData::text(row.value(m_shownColumn)));
        item->setData(row.value(m_keyColumn), Qt::UserRole);
        m_model->appendRow(item);
    }
    if (!listHeadings.isEmpty()) {
        m_model->setColumnCount(int(listHeadings.size()));
        m_model->setHorizontalHeaderLabels(listHeadings);
    }
}

void MasterDataFrame::selectRow(int row)
{
    if (!m_list) return;
    Filling f(m_filling);
    QItemSelectionModel* sel = m_list->selectionModel();
    if (row < 0 || row >= m_model->rowCount()) {
        sel->clear();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    sel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
}

void MasterDataFrame::setState(State s)
{
    const bool changed = s != m_state;
    m_state = s;
    updateControls();
    if (changed) emit stateChanged(s);
}

void MasterDataFrame::updateControls()
{
    const bool browsing = m_state == State::Browsing;
    if (m_list) m_list->setEnabled(browsing);
    if (m_add) m_add->setEnabled(browsing);
    if (m_del) m_del->setEnabled(browsing);
}

void MasterDataFrame::userEdited(EditLock lock)
{
    if (m_lockOnEdit && lock == EditLock::Locks && m_state == State::Browsing) setState(State::Editing);
}

void MasterDataFrame::refuse(const Refusal& r)
{
    m_ctx.messages().information(r.text, r.title);
    if (r.focus.isEmpty() || !m_list) return;
    if (auto* w = m_list->window()->findChild<QWidget*>(r.focus)) w->setFocus(Qt::OtherFocusReason);
}

int MasterDataFrame::indexOf(const QVariant& key) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (sameKey(m_rows.at(i).value(m_keyColumn), key)) return i;
    }
    return -1;
}

bool MasterDataFrame::sameKey(const QVariant& a, const QVariant& b)
{
    const QString x = MasterData::text(a);
    const QString y = MasterData::text(b);
    if (x.isEmpty() || y.isEmpty()) return x.isEmpty() && y.isEmpty();
    return x.compare(y, Qt::CaseInsensitive) == 0;
}

bool MasterDataFrame::reload(const QVariant& key)
{
    QList<MasterRow> fresh;
    try {
        if (readRows) fresh = readRows();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    const QVariant oldKey = currentKey();
    const bool wasPending = m_pending.has_value();
    m_rows = fresh;
    m_pending.reset();
    int row = MasterData::text(key).isEmpty() ? -1 : indexOf(key);
    if (row < 0 && !m_rows.isEmpty()) row = 0;
    m_current = row;
    setState(State::Browsing);
    fillList();
    selectRow(row);
    fill(current());
    if (wasPending || !sameKey(oldKey, currentKey())) emit currentChanged();
    emit rowsChanged();
    return true;
}

bool MasterDataFrame::leaveRow()
{
    for (MasterDataFrame* d : std::as_const(m_dependents)) {
        if (!d->leaveRow()) return false;
    }
    if (isAdding() || m_state == State::Editing || isEdited()) return save();
    return true;
}

bool MasterDataFrame::moveToKey(const QVariant& key)
{
    if (!leaveRow()) {
        selectRow(m_current);
        return false;
    }
    const int row = indexOf(key);
    if (row < 0 || row == m_current) {
        selectRow(m_current);
        return row >= 0;
    }
    m_current = row;
    selectRow(row);
    fill(current());
    emit currentChanged();
    return true;
}

void MasterDataFrame::add()
{
    if (!newRow || isAdding()) return;
    // The pending row takes the current row's place: its edits, and those
    // of the frames below, are stored first.
    if (!leaveRow()) return;
    MasterRow row;
    try {
        row = newRow();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    // With no row on screen, what was typed into the boxes has no row to
    // belong to: it goes into the new row where the row leaves a box empty.
    QList<QPair<QWidget*, QString>> typed;
    if (!hasCurrent()) {
        for (const Binding& b : std::as_const(m_bindings)) {
            if (auto* e = qobject_cast<QLineEdit*>(b.control.data()); e && !e->isReadOnly() && !e->text().isEmpty())
                typed.append({e, e->text()});
            else if (auto* p = qobject_cast<QPlainTextEdit*>(b.control.data()); p && !p->isReadOnly() && !p->toPlainText().isEmpty())
                typed.append({p, p->toPlainText()});
        }
    }
    m_pending = row;
    selectRow(-1);
    fill(row);
    for (const auto& [control, text] : std::as_const(typed)) {
        if (auto* e = qobject_cast<QLineEdit*>(control); e && e->text().isEmpty()) e->setText(text);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(control); p && p->toPlainText().isEmpty()) p->setPlainText(text);
    }
    setState(State::Adding);
    emit currentChanged();
}

bool MasterDataFrame::checkThenWrite(const std::function<std::optional<Refusal>()>& check, const std::function<bool()>& proceed,
                                     const std::function<std::optional<Refusal>()>& write)
{
    try {
        if (const auto r = check()) {
            refuse(*r);
            return false;
        }
        if (!proceed()) return false;
        WriteTransaction t(m_ctx.ZELKconn);
        if (const auto r = write()) {
            t.rollback();
            refuse(*r);
            return false;
        }
        t.commit();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

std::optional<Refusal> MasterDataFrame::changedSinceRead(const QString& title) const
{
    // A pending row was never stored; a frame without rows has none to compare.
    if (m_pending || m_current < 0 || m_current >= m_rows.size() || !readRows) return std::nullopt;
    const MasterRow& read = m_rows.at(m_current);
    const QString what = nameOf(read);
    const QStringList kept = keptByProgram ? keptByProgram(read) : QStringList();
    const auto edited = [&kept](MasterRow row) {
        for (const QString& column : kept) row.remove(column);
        return row;
    };
    // Read again inside the write transaction: what is stored now is what
    // the write would replace.
    for (const MasterRow& now : readRows()) {
        if (!sameKey(now.value(m_keyColumn), read.value(m_keyColumn))) continue;
        if (edited(now) == edited(read)) return std::nullopt;
        // A frame without a Cancel button of its own reads its rows again
        // only when its window opens.
        const QString readAgain = m_cancel ? QStringLiteral("click Cancel to read it again and see the change.")
                                           : QStringLiteral("close the window and open it again to see the change.");
        return Refusal{title,
                       what + QStringLiteral(" was changed by another user or window after you opened it. Nothing was saved; ")
                           + readAgain,
                       QString()};
    }
    return Refusal{title, what + QStringLiteral(" was deleted by another user or window after you opened it. Nothing was saved."),
                   QString()};
}

QString MasterDataFrame::nameOf(const MasterRow& row) const
{
    const QString name = MasterData::text(row.value(m_shownColumn)).trimmed();
    return name.isEmpty() ? QStringLiteral("This record") : name;
}

std::optional<Refusal> MasterDataFrame::missingParent(const MasterRow& stored) const
{
    const std::optional<MasterReferences::Master> master = MasterReferences::keyedBy(m_keyColumn);
    if (!master) return std::nullopt;
    const MasterReferences::MasterTable table = MasterReferences::tableOf(*master);
    const std::optional<MasterReferences::Missing> missing =
        MasterReferences::missingInRow(m_ctx.ZELKconn, table.table, table.key, stored.value(m_keyColumn));
    if (!missing) return std::nullopt;
    return Refusal{MasterData::CannotSave, MasterReferences::missingText(nameOf(stored), *missing), QString()};
}

std::optional<Refusal> MasterDataFrame::stillNamed(const MasterRow& removed) const
{
    const std::optional<MasterReferences::Master> master = MasterReferences::keyedBy(m_keyColumn);
    if (!master) return std::nullopt;
    const std::optional<QString> use = MasterReferences::firstUse(m_ctx.ZELKconn, *master, removed.value(m_keyColumn));
    if (!use) return std::nullopt;
    return Refusal{MasterData::CannotDelete, MasterReferences::inUseText(nameOf(removed), *use), QString()};
}

bool MasterDataFrame::save()
{
    MasterRow row = edited();
    const bool stored = checkThenWrite([&] { return checkSave ? checkSave(row) : std::nullopt; },
                                       [this] { return hasCurrent() || m_saveWithoutRowAdds; },
                                       [&]() -> std::optional<Refusal> {
                                           if (auto r = changedSinceRead(MasterData::CannotSave)) return r;
                                           if (auto r = storeRow ? storeRow(row) : std::nullopt) return r;
                                           return missingParent(row);
                                       });
    if (!stored) return false;
    // Stored: the rows are read again with the stored row current.
    reload(row.value(m_keyColumn));
    emit saved();
    return true;
}

void MasterDataFrame::cancel()
{
    if (!isAdding() && !hasRows()) return;
    if (isAdding()) reload();
    else reload(currentKey());
}

bool MasterDataFrame::remove()
{
    const MasterRow row = isAdding() ? MasterRow() : current();
    const bool removedRow = checkThenWrite(
        [&] { return checkDelete ? checkDelete(row) : std::nullopt; },
        [&] { return !row.isEmpty() && m_ctx.messages().question(deleteQuestion ? deleteQuestion(row) : QString(), MasterData::DeleteConfirmation); },
        [&]() -> std::optional<Refusal> {
            if (auto r = changedSinceRead(MasterData::CannotDelete)) return r;
            if (auto r = removeRow ? removeRow(row) : std::nullopt) return r;
            return stillNamed(row);
        });
    if (!removedRow) return false;
    reload();
    emit removed();
    return true;
}
