#pragma once

#include "common/controls/FloatingCodeList.h"
#include "data/AccountKinds.h"
#include "data/MasterReferences.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class ListCache;

class LoginContext;
class QLineEdit;
class QWidget;

// A code box that takes an account or an item: the user types the code, or
// any part of the code or name and picks from a floating list that narrows
// with every key. A typed code is recognised in the login context's list
// cache (accounts or items) without asking the database; a recognised code
// shows its name in the name box beside it, and a box left with a code that
// is not recognised is emptied. An account box recognises only the kinds of
// account it takes (Config::takes): the code of another kind, typed or
// pasted, is refused as a code of no account is, with a note beside the box
// that names the account and the kinds the box takes.
//
// The list behaves as every code list does (FloatingCodeList): Enter on
// part of a code or name, Enter or Tab in the list, or a click on a line
// takes the highlighted entry; Esc closes the list keeping what the box
// holds; the list closes when the box loses the focus to another control.
//
// The box makes its code box, name box, floating list and hide timer; the
// window lays the two boxes out where it wants them. Windows that show more
// than the name (a customer's address, terms, ...) fill it from recognised()
// and clear it on cleared(); codeChanged() follows every change (the balance
// refresh).
class CodeLookupBox : public QObject {
    Q_OBJECT
public:
    enum class Kind { Account, Item };

    struct Config {
        Kind kind = Kind::Account;
        // Account types (Level1ID) the list offers; empty for every level-3
        // account. Any account in the cache that the box takes is
        // recognised when typed.
        QList<int> accountTypes;
        // The kinds of account the box takes (a box of a posting document:
        // DocumentAccountBoxes); the list never offers, and the box never
        // recognises, an account of another kind.
        AccountKinds::Takes takes = AccountKinds::Takes::Any;
        // What the document calls the account in this box, as the note
        // refusing another kind names the box ("the debit account box
        // takes ..."); empty: "this box".
        QString boxWord;
        // The list also searches the tax registration number.
        bool searchTaxNumber = false;
        int hideIntervalMs = 200;
        int listWidthTwips = 6480;
        int listHeightTwips = 2760;
        int maxLength = 8;
        QString codeName;  // object names of the code box, name box, list and timer
        QString nameName;
        QString listName;
        QString timerName;
        // The one code whose name the user types in (the walk-in customer);
        // the name box is read-only for every other code. 0: always read-only.
        qint64 typedNameCode = 0;
        // False: the box has no floating list; codes are only typed.
        bool hasList = true;
        // Which items the list of the item kind offers.
        enum class Items {
            Active,   // active items, services included
            Products, // items of every status but services
            Services, // services only, of every status
        };
        Items items = Items::Active;
        // Leaving the box with a code that is not recognised puts this code
        // in its place instead of emptying the box (0: the box is emptied).
        qint64 fallbackCode = 0;
        // The floating list of another box of the window, shared with it
        // (the two ends of a code range): the list serves the box that last
        // got the focus, moves just under it and fills it; listName is then
        // unused. Null: the box makes its own list.
        FloatingCodeList* sharedList = nullptr;
        // Item kind: the list of items whose codes are recognised, read by
        // the window (its own stock items); null: the context's item cache.
        std::shared_ptr<const ListCache> names;
        // What a refusal of the save calls the master the box names
        // ("product"); empty: "item", or for an account what its main type
        // makes it ("customer", "vendor", ... MasterReferences::accountWord).
        QString what;
    };

    CodeLookupBox(LoginContext& ctx, Config config, QWidget* window);

    // The item lookup of the stock and report windows: code box ICode, name
    // box IName, list ItemCodeList with its 200 ms timer IListTimer; the list
    // offers every item but services (inactive ones too), while any item the
    // cache knows is recognised when typed.
    static Config stockItem();

    QLineEdit* codeBox() const { return m_code; }
    QLineEdit* nameBox() const { return m_name; }
    FloatingCodeList* list() const { return m_list; }
    QTimer* hideTimer() { return &m_hideTimer; }
    const Config& config() const { return m_config; }

    QString code() const;
    QString name() const;
    // Writes a code as the program does (a new or opened document); the
    // lookup runs even when the text does not change.
    void setCode(const QString& code);
    // The account or item the box was last filled from, as the list cache
    // held it: its code, its own key (AccKey, ItemKey), name and what a
    // refusal calls it. None while no code is recognised. The document
    // engine hands it to the store, which refuses the save when the code no
    // longer names that master (and fails it when the list held no key).
    std::optional<MasterReferences::Chosen> chosen() const { return m_chosen; }
    // The note refusing the code the box holds when it names an account of
    // a kind the box does not take (written by the program: a stored
    // document naming one); empty otherwise.
    QString kindRefusal() const;
    // True while the code box or its list has the focus.
    bool hasFocusFlag() const { return m_focus; }
    // True when the (possibly shared) list serves this box: always for a
    // list of its own, for a shared one since this box last got the focus.
    bool servesList() const { return m_list->server() == this; }
    // Hides the list when it serves this box; what the box holds stays.
    void closeList();

signals:
    // A code was recognised: the cache row of the account or item.
    void recognised(const QSqlRecord& row);
    // No code is recognised any more: details shown beside it are cleared.
    void cleared();
    // Every change of the code box, after the lookup.
    void codeChanged();
    // Enter was pressed in the code box and has moved the focus on to the
    // name box; tookListEntry: it took the entry the list highlighted in
    // place of the part typed (the key then did its work here).
    void enterPressed(bool tookListEntry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookup();
    // Keeps what chosen() gives for the cache row recognised (none: null).
    void keepChosen(const QSqlRecord* row);
    void leaveCode();
    void refreshList(const QString& text);
    void placeList();
    // Fills the box with the list's highlighted entry, if any.
    void takeListCode();
    bool isAccountNumber(const QString& text) const;
    // The cache row of the code; none when no account (item) has it, or
    // the account is of a kind the box does not take.
    const QSqlRecord* find(const QString& text) const;
    // The cache row of an account the code names that the box does not
    // take; none otherwise.
    const QSqlRecord* refusedKind(const QString& text) const;
    // The account code as written ("40001001"); none for other text.
    const QSqlRecord* accountRow(const QString& text) const;
    bool cacheHasRows() const;

    LoginContext& m_ctx;
    Config m_config;
    QWidget* m_window;
    QLineEdit* m_code;
    QLineEdit* m_name;
    FloatingCodeList* m_list;
    QTimer m_hideTimer;
    bool m_focus = false;
    // The keys pressed in the code box and not yet released: only the
    // release of a key typed here narrows and shows the list, not the
    // release of a key pressed elsewhere (the Tab that brought the focus,
    // the Enter that closed a message box).
    QSet<int> m_keysDown;
    std::optional<MasterReferences::Chosen> m_chosen;
};
