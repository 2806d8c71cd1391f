#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"
#include "core/rows/RowValues.h"
#include "data/NamedDocuments.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// Every reference from one document to another, kept through every save:
// a return's invoice or bill, a converted document's source, a source's
// marks, and the one open item each settlement or return names. The
// identities themselves live in the columns data/NamedDocuments names and
// fills; this unit decides what a save writes into them and what follows
// from a change of the document or item they name. The numbers, dates and
// texts that show a reference are rewritten from what it names whenever
// that changes; what others name is neither deleted nor moved to another
// party from under them; and a save whose reference no longer shows what it
// was chosen for, or names nothing it can be sure of, is refused. No
// widgets; failures throw DbError.
namespace DocumentReferences {

// What a document's save keeps of the references, inside the save's write
// transaction; the same for a scope of lines written alone (a party's
// opening items).
class SaveRule {
public:
    // What the save writes: a whole document, whose posting builds its own
    // items afresh (without their rows' keys), or lines written alone, which
    // carry the key of each stored row they keep.
    enum class Written { Whole, LinesAlone };
    SaveRule(QSqlDatabase db, const DocumentKind& kind, Written written);

    // Before the write. As a naming document: each reference the posting
    // makes (its header's, its open-item rows') is given the document and
    // item it means (chosen by its writer, or kept from the stored document
    // while it shows the same), written into the posting's rows; a
    // settlement row, or a return's reference, whose writer gave it anew
    // without the identity it chose fails the save as a fault of the
    // program (DbError Other), for nothing is looked up by number here; a
    // converted document's reference given so is found once by its texts.
    // Refused (DbError Refused, naming both) when that document or item is
    // gone or no longer shows what the reference shows, and, for a return
    // or a settlement that stands, when it names nothing it can be sure of
    // (an upgrade could not place it). A return is
    // refused when the invoice or bill it names is cancelled (and it is
    // not), when it is dated before it, and, unless it is cancelled, when
    // its number names no invoice or bill (its writer's look-up found none),
    // whatever it credits. A whole document's own items
    // keep their rows in order; of lines written alone, a row without its
    // key is a new item, never the row of a stored one. As a named document:
    // its key and its items' keys, as what names them knows them.
    void before(qint64 tranNo, DocumentPosting& posting);
    // After the write, as a named document or a document holding named
    // items: an item gone while named, a move to another party (or year)
    // while named, and a new date after a return's own are refused; and
    // otherwise everything naming the document or an item of it takes the
    // new key into the texts that show it (headers, marks, open-item rows,
    // a voucher's list of invoices and its narrations), counting as changed
    // from outside (its version raised).
    void after(qint64 tranNo);

    // The key a document or an item shows: number, date, supplier's
    // number, party, year.
    using Key = NamedDocuments::Key;
    // One item of the document, as noted before the write.
    struct HeldItem {
        bool payable = false;
        qint64 serial = 0;
        Key key;
        QString name; // as a refusal names it once it is gone
        bool opening = false; // one of the many items of opening balances
    };
    // What the reference of a header or row means: a document and, where it
    // settles or returns one, the item; unsure when an upgrade could not
    // place it; unnamed when its writer gave texts anew without the identity
    // it chose (a fault of the program: nothing is found by number at save).
    struct Choice {
        std::optional<qint64> document;
        qint64 item = 0;
        bool check = false;  // chosen or kept: it must still show what it shows
        bool unsure = false;
        bool unnamed = false;
    };

private:
    void nameReference(qint64 tranNo, DocumentPosting& posting);
    void nameOpenItems(qint64 tranNo, DocumentPosting& posting);
    void keepOwnRows(qint64 tranNo, DocumentPosting& posting, bool payable) const;
    void keepReturnParts(qint64 tranNo, DocumentPosting& posting, bool payable) const;
    void keepCancelledParts(qint64 tranNo, DocumentPosting& posting, bool payable) const;

    QSqlDatabase m_db;
    DocumentKind m_kind;
    Written m_written;
    std::optional<Key> m_before;    // the document's key before the write
    bool m_cancelledBefore = false;
    QList<HeldItem> m_items;        // its items before the write
    Choice m_named;                 // what the header's reference names, once given
};

// The documents that name the document tranNo, saved or cancelled (by its
// identity: a header's reference or an open-item row; marks aside), by
// type name and number ("Sale Return No. 2"), in their order.
QStringList namedBy(const QSqlDatabase& db, qint64 tranNo);

// The documents that are not cancelled and whose open-item rows settle the
// document tranNo, by type name and number ("Cash Receipt No. 2"), by date.
QStringList settledBy(const QSqlDatabase& db, qint64 tranNo);

// An open item as refusals name it ("Sale Invoice No. 3", "Opening invoice
// No. 101", "Opening bill OB-7"), while it stands; and the documents that
// are not cancelled and settle it, by date.
std::optional<QString> itemName(const QSqlDatabase& db, bool payable, qint64 item);
QStringList itemSettledBy(const QSqlDatabase& db, bool payable, qint64 item);

// Why the document may not be deleted while others name it (named: its name
// as the refusal gives it); none when nothing names it.
std::optional<QString> deleteRefusal(const QSqlDatabase& db, qint64 tranNo, const QString& named);

// The items the document holds, in both open-item tables, as a save notes
// them; and, after a write that changed or removed them, the refusal or the
// following of what names them (as SaveRule::after does). For writers that
// replace a document's items outside a save (a carry-forward).
QList<SaveRule::HeldItem> itemsOf(const QSqlDatabase& db, qint64 tranNo);
void itemsWritten(const QSqlDatabase& db, qint64 tranNo, const QList<SaveRule::HeldItem>& before);

// The items a writer replaces as a whole (a carry-forward writing a year's
// opening items again): each new item takes the row of a held item that
// shows its key (the same invoice brought forward again), so that what
// settles or names it keeps naming it; the held items none takes go.
class ItemReplacement {
public:
    explicit ItemReplacement(QList<SaveRule::HeldItem> held);
    // The row (Serial) a new item of the key takes (of several held items
    // that show it, the first); none: it is added.
    std::optional<qint64> take(bool payable, const SaveRule::Key& key);
    // The held items no new item took, in their order.
    QList<SaveRule::HeldItem> left() const;

    // A key as items are matched by it: the supplier's number of a bill
    // trimmed and without regard to case, none for an invoice.
    struct Match {
        bool payable = false;
        qint64 docNo = 0;
        qint64 day = 0;
        QString vendor;
        qint64 party = 0;
        qint64 fyid = 0;
        bool operator==(const Match&) const = default;
    };

private:
    QList<SaveRule::HeldItem> m_held;
    QList<bool> m_taken;
    // The held items of each key, by their place in m_held, in order: a
    // carry-forward takes one per invoice brought forward.
    QHash<Match, QList<qsizetype>> m_byKey;
};
size_t qHash(const ItemReplacement::Match& m, size_t seed = 0);

// The document tranNo is deleted: the marks naming it on the documents it
// was made from are cleared.
void removed(const QSqlDatabase& db, qint64 tranNo);

// A return dated before the document it names is refused: the reason,
// naming that document where it stands; none for a return dated on or after
// it, for a header that names no document, and for documents of other
// types. header: the return's Transactions row as it is written (its
// identity columns, when given, say which document and item it names;
// without them it is weighed against the date it shows).
std::optional<QString> datedBefore(const QSqlDatabase& db, int returnType, const RowValues& header);

} // namespace DocumentReferences
