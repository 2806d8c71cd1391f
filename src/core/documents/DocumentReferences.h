#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"
#include "core/rows/RowValues.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// Every reference from one document to another, kept to the document it
// names by that document's identity (data/NamedDocuments): a return's
// invoice or bill, a converted document's source, a source's marks, and
// the invoice or bill each open-item row is filed under. The numbers, dates
// and texts that show a reference are rewritten from the named document
// whenever it changes; a document that others name is neither deleted nor
// moved to another party from under them; and a save whose reference no
// longer names what it was chosen for is refused. No widgets; failures
// throw DbError.
namespace DocumentReferences {

// What a document's save keeps of the references, inside the save's write
// transaction.
class SaveRule {
public:
    SaveRule(QSqlDatabase db, const DocumentKind& kind);

    // Before the write. As a naming document: each reference the posting
    // makes (its header's, its open-item rows') is given the identity it
    // means (chosen in the window, kept from the stored document while it
    // shows the same, else the document its texts name), written into the
    // posting's rows; refused (DbError Refused, naming both) when that
    // document is gone, or its number, date or party is no longer what the
    // reference shows. A return is refused when the invoice or bill it names
    // is cancelled (and it is not), and when it is dated before it. As a
    // named document: its key as the documents naming it know it.
    void before(qint64 tranNo, DocumentPosting& posting);
    // After the write, as a named document given a new number, date,
    // supplier's number or party: a move to another party (or year) is
    // refused while anything names it, a new date after a return's own is
    // refused, and otherwise every document naming it takes its new key
    // into the texts that show the reference (headers, marks, open-item
    // rows, a voucher's list of invoices and its narrations), counting as
    // changed from outside (its version raised).
    void after(qint64 tranNo);

private:
    struct Key {
        qint64 docNo = 0;
        QDate date;
        QString vendor;
        qint64 party = 0;
        qint64 fyid = 0;
        bool cancelled = false;
    };
    std::optional<Key> keyOf(qint64 tranNo) const;
    void nameReference(qint64 tranNo, DocumentPosting& posting);
    void nameOpenItems(qint64 tranNo, DocumentPosting& posting);
    void follow(qint64 tranNo, const Key& before, const Key& after);

    QSqlDatabase m_db;
    DocumentKind m_kind;
    std::optional<Key> m_before;
    std::optional<qint64> m_named; // what the header's reference names, once given
};

// The documents that name the document tranNo, saved or cancelled (by its
// identity: a header's reference or an open-item row; marks aside), by
// type name and number ("Sale Return No. 2"), in their order.
QStringList namedBy(const QSqlDatabase& db, qint64 tranNo);

// The documents that are not cancelled and whose open-item rows settle the
// document tranNo, by type name and number ("Cash Receipt No. 2"), by date.
QStringList settledBy(const QSqlDatabase& db, qint64 tranNo);

// Why the document may not be deleted while others name it (named: its name
// as the refusal gives it); none when nothing names it.
std::optional<QString> deleteRefusal(const QSqlDatabase& db, qint64 tranNo, const QString& named);

// The document tranNo is deleted: the marks naming it on the documents it
// was made from are cleared.
void removed(const QSqlDatabase& db, qint64 tranNo);

// A return dated before the document it names is refused: the reason,
// naming that document where it stands; none for a return dated on or after
// it, for a header that names no document, and for documents of other
// types. header: the return's Transactions row as it is written (its
// identity column, when given, says which document it names).
std::optional<QString> datedBefore(const QSqlDatabase& db, int returnType, const RowValues& header);

} // namespace DocumentReferences
