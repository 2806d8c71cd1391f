#pragma once

#include "core/documents/DocumentKind.h"
#include "core/rows/RowValues.h"
#include "data/Amount.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// The rule every writer of open items (AgingDr, AgingCr) keeps: no invoice or
// bill is left open below zero. An invoice's rows are those sharing its
// number, date, party and year (a bill's also its supplier's number, without
// regard to case); its open balance is their amounts less everything they
// settle, over documents that are not cancelled. No widgets.
//
// Inside its write transaction a writer notes, before it writes, the rows it
// is about to change (a document's stored rows, the rows it will write), and
// calls check() when it has written: that refuses (DbError::Kind::Refused,
// so the transaction is rolled back) when an invoice or bill those rows name
// is open below zero, lower than before the write, and settled by anything
// (an opening item entered below zero settles nothing). An invoice that stood
// below zero already (written by an older program) may stay so as long as a
// write leaves it no lower, so that a stored voucher is saved again as it
// was. The refusal names the invoice, what settles it and the writer.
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
    // Rows about to be written (PartyCode from the rows, or party when the
    // rows do not carry it).
    void noteRows(const QList<RowValues>& rows, std::optional<qint64> party = std::nullopt);
    // The rows of another year filed under the documents of a year that is
    // being cleared (its own rows go whole with their invoices).
    void noteYearDocuments(int fyid);

    // After the write: throws DbError (Refused) naming the first invoice or
    // bill left below zero and lower than it was. writer: the document that
    // wrote (0: none, as for a year's clearing); a document noted and since
    // deleted is named as it was.
    void check(qint64 writer = 0) const;

    // The keys of one invoice (bill).
    struct Key {
        qint64 party = 0;
        QVariant docNo;
        QVariant date;   // ISO text
        QVariant fyid;
        QString vendor;  // bills: the supplier's number, trimmed and lower case
        QString shown;   // bills: the supplier's number as a row holds it
        QString id() const;
    };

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

    QHash<QString, std::pair<Key, Amount>> select(const Selection& s) const;
    Amount balance(const Key& k) const;
    // What one document's rows add to an invoice's balance (amounts less settlements).
    Amount share(const Key& k, qint64 tranNo) const;
    // What the rows of an invoice settle of it.
    Amount settled(const Key& k) const;
    std::optional<Writer> writerOf(qint64 tranNo) const;
    QString refusal(const Key& k, Amount after, const std::optional<Writer>& writer) const;
    QString table() const;
    bool payable() const { return m_side == OpenItemTable::Payable; }

    QSqlDatabase m_db;
    OpenItemTable m_side;
    QList<Selection> m_selections;
    QHash<QString, std::pair<Key, Amount>> m_before;
    std::optional<Writer> m_noted; // the document noted, as it was
};
