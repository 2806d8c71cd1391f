#include "common/controls/CodeLookupBox.h"

#include "core/documents/AccountBalanceText.h"
#include "common/controls/AccountListEntries.h"
#include "common/controls/Controls.h"
#include "common/controls/InputRefusal.h"
#include "common/session/LoginContext.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/controls/Twips.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/Sql.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

CodeLookupBox::Config CodeLookupBox::stockItem()
{
    Config c;
    c.kind = Kind::Item;
    c.items = Config::Items::Products;
    c.codeName = QStringLiteral("ICode");
    c.nameName = QStringLiteral("IName");
    c.listName = QStringLiteral("ItemCodeList");
    c.timerName = QStringLiteral("IListTimer");
    c.hideIntervalMs = 200;
    c.maxLength = 50;
    return c;
}

CodeLookupBox::CodeLookupBox(LoginContext& ctx, Config config, QWidget* window)
    : QObject(window)
    , m_ctx(ctx)
    , m_config(std::move(config))
    , m_window(window)
{
    m_code = makeBox(m_config.codeName, window, m_config.maxLength);
    m_code->setAlignment(Qt::AlignCenter);
    SelectAllOnFocus(m_code);

    m_name = makeBox(m_config.nameName, window);
    m_name->setReadOnly(true);

    if (m_config.sharedList) {
        m_list = m_config.sharedList;
    } else {
        m_list = new FloatingCodeList(window);
        m_list->setObjectName(m_config.listName);
        m_list->setServer(this);
    }

    m_hideTimer.setObjectName(m_config.timerName);
    m_hideTimer.setInterval(m_config.hideIntervalMs);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        // A shared list that serves the other box now is that box's to hide.
        if (!servesList()) {
            m_hideTimer.stop();
            return;
        }
        if (m_focus) return;
        m_list->hide();
        m_hideTimer.stop();
    });

    connect(m_code, &QLineEdit::textChanged, this, [this] { lookup(); });
    // A line picked from the list fills the box as the code typed would. By
    // a key the focus moves on to the name box, as Enter in the box does; by
    // a click it comes back to the box.
    connect(m_list, &FloatingCodeList::picked, this, [this](FloatingCodeList::Pick how) {
        if (!servesList()) return;
        takeListCode();
        if (how == FloatingCodeList::Pick::Key) m_name->setFocus(Qt::OtherFocusReason);
        else m_code->setFocus(Qt::OtherFocusReason);
    });
    // Esc in the list: the box keeps what it held and takes the focus back.
    connect(m_list, &FloatingCodeList::dismissed, this, [this] {
        if (servesList()) m_code->setFocus(Qt::OtherFocusReason);
    });
    m_code->installEventFilter(this);
    m_list->installEventFilter(this);
    if (m_list->server() == this) m_list->follow(m_code);
}

QString CodeLookupBox::code() const { return m_code->text(); }

QString CodeLookupBox::name() const { return m_name->text(); }

void CodeLookupBox::setCode(const QString& code)
{
    if (m_code->text() == code) lookup();
    else m_code->setText(code);
}

bool CodeLookupBox::cacheHasRows() const
{
    const ListCache& cache = m_config.kind == Kind::Item ? (m_config.names ? *m_config.names : m_ctx.InvListRst) : m_ctx.AccListRst;
    return cache.isOpen() && !cache.rows().isEmpty();
}

bool CodeLookupBox::isAccountNumber(const QString& text) const { return isAccountCodeText(text); }

const QSqlRecord* CodeLookupBox::find(const QString& text) const
{
    // An item is recognised by its whole code, not by a pattern that fits
    // several: the windows behind these boxes read the item's documents by
    // the code as typed, and a pattern there would show the lines of every
    // item it fits under the one name shown.
    if (m_config.kind == Kind::Item) return (m_config.names ? *m_config.names : m_ctx.InvListRst).find(text.trimmed());
    const QSqlRecord* row = accountRow(text);
    return row && !refusedKind(text) ? row : nullptr;
}

const QSqlRecord* CodeLookupBox::accountRow(const QString& text) const
{
    // An account is recognised by its code exactly as it is written.
    const QString t = text.trimmed();
    const qint64 code = t.toLongLong();
    if (QString::number(code) != t) return nullptr;
    return m_ctx.AccListRst.find(code);
}

const QSqlRecord* CodeLookupBox::refusedKind(const QString& text) const
{
    if (m_config.kind != Kind::Account || m_config.takes == AccountKinds::Takes::Any) return nullptr;
    const QSqlRecord* row = accountRow(text);
    if (!row || AccountKinds::takes(m_config.takes, row->value(QStringLiteral("Level1ID")).toLongLong())) return nullptr;
    return row;
}

QString CodeLookupBox::kindRefusal() const
{
    const QString text = m_code->text();
    const QSqlRecord* row = isAccountNumber(text) ? refusedKind(text) : nullptr;
    if (!row) return {};
    return AccountKinds::refusal(m_config.takes, text.trimmed(), row->value(QStringLiteral("AccName")).toString(),
                                 row->value(QStringLiteral("Level1ID")).toLongLong(), m_config.boxWord);
}

void CodeLookupBox::keepChosen(const QSqlRecord* row)
{
    m_chosen.reset();
    if (!row) return;
    MasterReferences::Chosen c;
    const bool item = m_config.kind == Kind::Item;
    c.master = item ? MasterReferences::Master::Item : MasterReferences::Master::Account;
    c.code = row->value(item ? QStringLiteral("ItemCode") : QStringLiteral("AccCode")).toString();
    c.key = row->value(MasterReferences::ownKeyColumn(c.master)).toLongLong();
    c.name = row->value(item ? QStringLiteral("ItemName") : QStringLiteral("AccName")).toString();
    c.what = !m_config.what.isEmpty() ? m_config.what
           : item                     ? QStringLiteral("item")
                                      : MasterReferences::accountWord(row->value(QStringLiteral("Level1ID")).toLongLong());
    m_chosen = c;
}

void CodeLookupBox::lookup()
{
    const QString text = m_code->text();
    m_chosen.reset();
    if (m_config.kind == Kind::Item) {
        const QSqlRecord* row = text.isEmpty() ? nullptr : find(text);
        keepChosen(row);
        if (row) {
            m_name->setText(row->value(QStringLiteral("ItemName")).toString());
            emit recognised(*row);
        } else {
            m_name->clear();
            emit cleared();
        }
    } else if (!isAccountNumber(text)) {
        m_name->clear();
        m_name->setReadOnly(true);
        emit cleared();
    } else if (cacheHasRows()) {
        const QSqlRecord* row = find(text);
        keepChosen(row);
        if (row) {
            m_name->setText(row->value(QStringLiteral("AccName")).toString());
            const bool typedName =
                m_config.typedNameCode != 0 && text.trimmed() == QString::number(m_config.typedNameCode);
            m_name->setReadOnly(!typedName);
            emit recognised(*row);
        } else {
            m_name->clear();
            emit cleared();
            // An account of a kind the box does not take, typed or pasted:
            // it is refused as a code of no account is (the box is emptied
            // when left), and the note says why.
            if (m_focus || m_code->hasFocus()) {
                if (const QString refused = kindRefusal(); !refused.isEmpty()) showInputRefusal(m_code, refused);
            }
        }
    }
    emit codeChanged();
}

void CodeLookupBox::leaveCode()
{
    const QString text = m_code->text();
    if (m_config.kind == Kind::Item) {
        if (!text.isEmpty() && !find(text)) m_code->clear();
        return;
    }
    const bool unknown = !isAccountNumber(text) || (cacheHasRows() && !find(text));
    if (!unknown) return;
    if (m_config.fallbackCode != 0) setCode(QString::number(m_config.fallbackCode));
    else if (!text.isEmpty()) m_code->clear();
}

void CodeLookupBox::refreshList(const QString& text)
{
    QList<FloatingCodeList::Entry> entries;
    try {
        if (m_config.kind == Kind::Account) {
            entries = accountListEntries(m_ctx.ZELKconn, m_config.accountTypes, text, m_config.searchTaxNumber, m_config.takes);
        } else {
            QString sql = m_config.items == Config::Items::Active
                              ? QStringLiteral("SELECT ItemCode, ItemName FROM StockLevel3 WHERE Status = 0")
                              : QStringLiteral("SELECT ItemCode, ItemName FROM StockLevel3 WHERE COALESCE(CatID, '') %1 :service "
                                               "COLLATE NOCASE")
                                    .arg(m_config.items == Config::Items::Services ? QStringLiteral("=") : QStringLiteral("<>"));
            // The typed text is the pattern: its % and _ act as wildcards.
            if (!text.isEmpty())
                sql += QStringLiteral(" AND (ItemCode || '  (' || COALESCE(ItemName, '') || ')') LIKE :pattern");
            sql += QStringLiteral(" ORDER BY ItemCode");
            Sql q(m_ctx.ZELKconn, sql);
            if (!text.isEmpty()) q.bind(QStringLiteral(":pattern"), u'%' + text + u'%');
            if (m_config.items != Config::Items::Active) q.bind(QStringLiteral(":service"), ServiceCategory);
            q.exec();
            while (q.next()) {
                const QString code = q.value(0).toString();
                entries.append({code, code + QStringLiteral("  (") + q.value(1).toString() + u')', {}});
            }
        }
    } catch (const DbError&) {
        return; // the list keeps the rows it showed
    }
    m_list->setEntries(entries);
}

void CodeLookupBox::closeList()
{
    if (servesList()) m_list->hide();
}

void CodeLookupBox::placeList()
{
    const QPoint at = m_code->mapTo(m_window, QPoint(0, m_code->height()));
    m_list->showAt(at, Twips::toPixels(m_config.listWidthTwips, m_window), Twips::toPixels(m_config.listHeightTwips, m_window));
}

void CodeLookupBox::takeListCode()
{
    const QString code = m_list->currentCode();
    if (!code.isEmpty()) setCode(code);
}

bool CodeLookupBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_code && !m_config.hasList) {
        // Without a list only leaving the box does something.
        if (event->type() == QEvent::FocusOut && !m_code->isReadOnly()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) leaveCode();
        }
        return false;
    }
    if (watched == m_code) {
        // A read-only box is read, not typed into: no list, and leaving it
        // neither takes nor clears its code.
        if (m_code->isReadOnly()) {
            if (event->type() == QEvent::FocusOut) m_focus = false;
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusOut)
                return false;
        }
        switch (event->type()) {
        case QEvent::FocusIn:
            m_focus = true;
            m_keysDown.clear();
            if (m_list->server() != this) {
                // A shared list turns to this box, and moves under it when shown.
                m_list->setServer(this);
                m_list->follow(m_code);
                if (m_list->isVisible()) placeList();
            }
            refreshList(QString());
            break;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
            leaveCode();
            m_focus = false;
            m_keysDown.clear();
            // Gone to another control, the list has closed at once (it
            // follows the box); a move into the list itself, or to no
            // control, leaves it to the timer.
            if (QWidget* now = QApplication::focusWidget(); now && now != m_list && servesList()) {
                m_hideTimer.stop();
                break;
            }
            m_hideTimer.start();
            break;
        }
        case QEvent::KeyPress: {
            const auto* press = static_cast<QKeyEvent*>(event);
            const int key = press->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                if (m_list->isVisible()) {
                    m_list->setFocus(Qt::OtherFocusReason);
                    return true;
                }
            } else if (key == Qt::Key_Escape) {
                // Esc with the list open closes the list and keeps what the
                // box holds; with no list it empties the box.
                if (m_list->isVisible() && servesList()) {
                    m_list->hide();
                    return true;
                }
                m_code->clear();
                m_list->hide();
                return true;
            } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Part of a code or name typed: Enter takes the entry the
                // list highlights, as Down then Enter would.
                const QString typed = m_code->text();
                if (servesList()) {
                    if (const QString code = m_list->entryForEnter(typed, find(typed) != nullptr); !code.isEmpty()) setCode(code);
                }
                m_name->setFocus(Qt::OtherFocusReason);
                m_list->hide();
                emit enterPressed(m_code->text() != typed);
                return true;
            }
            m_keysDown.insert(key);
            break;
        }
        case QEvent::KeyRelease: {
            // The release of every key typed in the box narrows the list;
            // a key pressed before the box had the focus opens nothing.
            const auto* release = static_cast<QKeyEvent*>(event);
            if (!m_keysDown.contains(release->key())) break;
            if (!release->isAutoRepeat()) m_keysDown.remove(release->key());
            if (m_code->hasFocus()) {
                const QString text = m_code->text();
                if (text.isEmpty()) {
                    m_list->hide();
                    refreshList(QString());
                } else {
                    placeList();
                    refreshList(text);
                }
            }
            break;
        }
        default: break;
        }
        return false;
    }
    if (watched == m_list && servesList()) {
        if (event->type() == QEvent::FocusIn) m_focus = true;
        else if (event->type() == QEvent::FocusOut) m_focus = false;
    }
    return false;
}
