#pragma once

#include "core/documents/DocumentKind.h"
#include "core/rows/RowValues.h"
#include "data/Amount.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The rule every writer of open items (AgingDr, AgingCr) keeps: no invoice or
// bill is left open below zero. An open item is an invoice's, bill's or
// opening item's own row; its rows are that row and every row naming it
// (NamedDocuments::Item), and its open balance is their amounts less
// everything they settle, over documents that are not cancelled. Numbers,
// dates and parties are only shown: two items alike are two items. No
// widgets.
//
// Inside its write transaction a writer notes, before it writes, the rows it
// is about to change (a document's stored rows, the rows it will write), and
// calls check() when it has written: that refuses (DbError::Kind::Refused,
// so the transaction is rolled back) when an item those rows name is open
// below zero, lower than before the write, and settled by anything (an
// opening item entered below zero settles nothing); and when a row of a
// document that stands settles an amount of no item (its invoice is
// cancelled, or its number names none). An item that stood below zero
// already (written by an older program) may stay so as long as a write
// leaves it no lower, so that a stored voucher is saved again as it was. The
// refusal names the item, what settles it and the writer.
class OpenItemRule {
public:
    // A rule for one table; with OpenItemTable::None it notes and refuses nothing.
    OpenItemRule(QSqlDatabase db, OpenItemTable side);

    // The rows of a stored document (of one party only, when given). Noted
    // before the write; check() reads the same rows again after it.
    void noteDocument(qint64 tranNo, std::optional<qint64> party = std::nullopt);
    // A document the write adds: it had no rows before; check() reads its
    // rows after the write and takes what they settle off what they name.
    void noteNewDocument(qint64 tranNo);
    // Rows about to be written: the items they name (a stored item's own
    // row, by its Serial, names itself).
    void noteRows(const QList<RowValues>& rows);
    // The rows of another year filed under the documents of a year that is
    // being cleared (its own rows go whole with their invoices).
    void noteYearDocuments(int fyid);

    // After the write: throws DbError (Refused) naming the first item left
    // below zero and lower than it was, or the first row settling an amount
    // of no item. writer: the document that wrote (0: none, as for a year's
    // clearing); a document noted and since deleted is named as it was.
    void check(qint64 writer = 0) const;

private:
    struct Selection {
        enum class Kind { Document, YearDocuments } kind = Kind::Document;
        qint64 value = 0;
        std::optional<qint64> party;
    };
    struct Writer {
        qint64 tranNo = 0;
        int type = 0;
        qint64 docNo = 0;
    };
    // An item as noted before the write: its balance and its name, which
    // still names it once it is gone.
    struct Noted {
        Amount balance;
        QString name;
    };

    QList<qint64> select(const Selection& s) const;
    void note(qint64 item);
    Amount balance(qint64 item) const;
    // What one document's rows add to an item's balance (amounts less settlements).
    Amount share(qint64 item, qint64 tranNo) const;
    // What the rows of an item settle of it.
    Amount settled(qint64 item) const;
    // The item's name as it stands ("Sale Invoice No. 3", "Opening bill
    // OB-7"); none once it is gone.
    std::optional<QString> nameOf(qint64 item) const;
    std::optional<Writer> writerOf(qint64 tranNo) const;
    void checkUnnamed(const Writer& writer) const;
    QString refusal(qint64 item, Amount after, const std::optional<Writer>& writer) const;
    QString table() const;
    bool payable() const { return m_side == OpenItemTable::Payable; }

    QSqlDatabase m_db;
    OpenItemTable m_side;
    QList<Selection> m_selections;
    QHash<qint64, Noted> m_before;
    std::optional<Writer> m_noted; // the document noted, as it was
};
