#pragma once

#include "core/documents/DocumentKind.h"
#include "data/Amount.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <utility>

// The rule every write of a receipt or payment keeps: a party's advances
// adjusted never exceed its advances standing. An advance is the money a
// receipt (payment) of the party takes beyond the invoices (bills) it
// settles (Columns::CashBank::Advance); it settles no open item, so the
// party's ledger stands that much below its open items. An advance adjusted
// (AdvAdj of an open-item row) settles an invoice without money and leaves
// the ledger as it was: it may only take up what is standing, or the open
// items would show the party owing less than its ledger says.
//
// The books carry a party's ledger balance, unadjusted advances and all,
// into the next year, while only invoices go forward as open items: an
// advance of one year stands in every later year, never in an earlier one.
// So for each year, in the order the years run, the advances of that year
// and the years before cover what is adjusted in them; cancelled documents
// count for nothing. No widgets.
//
// Inside its write transaction a writer notes the document before it
// writes and calls check() when it has written; a write that leaves a party
// short in some year by more than before (so data an older program left
// short may be saved again as it stands) is refused (DbError::Kind::Refused,
// rolling the transaction back): one that adjusts more than is standing
// with how much the party has standing, one that cancels, deletes or lowers
// an advance naming the documents that adjusted it.
class AdvanceRule {
public:
    // A rule for the receipts (Receivable) or payments (Payable); with
    // OpenItemTable::None it notes and refuses nothing.
    AdvanceRule(QSqlDatabase db, OpenItemTable side);

    // Before the write: what the stored document holds of advances and
    // adjustments (nothing for a new document, tranNo 0).
    void note(qint64 tranNo);
    // After it: throws DbError (Refused) when a party is left short.
    void check(qint64 tranNo) const;

private:
    // What a document, or a party in one year, holds: advances taken and
    // advances adjusted.
    struct Share {
        Amount advance;
        Amount adjusted;
    };
    // By party and year.
    using Shares = QMap<std::pair<qint64, int>, Share>;
    struct Writer {
        int type = 0;
        qint64 docNo = 0;
        int fyid = 0;
        bool cancelled = false;
    };

    Shares sharesOf(qint64 tranNo) const;
    // The party's advances and adjustments per year, as stored now.
    QMap<int, Share> partyYears(qint64 party) const;
    QList<int> yearOrder(const QMap<int, Share>& years) const;
    std::optional<Writer> writerOf(qint64 tranNo) const;
    QString partyName(qint64 party) const;
    // The documents but the writer adjusting the party's advances in the
    // given years.
    QStringList adjusters(qint64 party, qint64 writer, const QList<int>& years) const;
    void checkParty(qint64 party, const Shares& after, qint64 tranNo, const std::optional<Writer>& now) const;
    QString moneyTypes() const;
    bool payable() const { return m_side == OpenItemTable::Payable; }

    QSqlDatabase m_db;
    OpenItemTable m_side;
    Shares m_before;
    std::optional<Writer> m_noted; // the document as it was
};
