#pragma once

#include <QDate>
#include <QSqlDatabase>

#include <QStringList>

#include <optional>

// What the documents of a conversion chain name of each other, and keeping
// it so. A converted target names its source by number and date in its
// header (a bill or inward gate pass its purchase order in D2 and D2Date, a
// challan its sale order, an outward gate pass its challan, an invoice its
// challan), and a source carries a mark naming its target ("Invoice No. 5").
// No widgets; failures throw DbError.
namespace ConvertedDocument {

// A document as the others name it: its number and date, in its year; the
// party is what the documents naming it by number keep beside it.
struct Key {
    qint64 docNo = 0;
    QDate date;
    qint64 party = 0;
    qint64 fyid = 0;
};

// The key of the stored document tranNo of tranType; none when it is not
// stored.
std::optional<Key> keyOf(const QSqlDatabase& db, int tranType, qint64 tranNo);

// A document of tranType saved under a new number or date takes along, in
// the save's transaction, every document naming it: each reference to the
// old number and date (in the same year, by the types that name a document
// of that kind, of the same party) is given the new ones, and each mark
// naming the old number the new one. Every document that follows counts as
// changed from outside (its version is raised), so that a window still
// showing the old name cannot write it back.
void follow(const QSqlDatabase& db, int tranType, qint64 tranNo, const Key& before, const Key& after);

// The documents naming the stored document tranNo of tranType by its
// number and date (as above), by type name and number ("Purchase Bill No.
// 4"), in their order; none for a document no other names so.
QStringList namedBy(const QSqlDatabase& db, int tranType, qint64 tranNo);

// Clears the marks naming a deleted document of tranType on the documents
// of its year it could have been made from.
void clearMarks(const QSqlDatabase& db, int tranType, qint64 docNo, qint64 fyid);

} // namespace ConvertedDocument
