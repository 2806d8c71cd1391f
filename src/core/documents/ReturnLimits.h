#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/DocumentTotals.h"
#include "data/Amount.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What a return may take back of the invoice (a sale return) or bill (a
// purchase return) it names by its open item, and what that invoice or bill
// must go on selling while returns name it: one rule seen from both sides.
//
// A return takes back of each item no more than the invoice sold less what
// earlier goods returns against it took back, credits for the units it
// takes back no more than the invoice's lines charged for them (a goods
// return's share of the item's value: that of the units taken back so far
// less that of those returned before it, so that units returned one by one
// add up to the line to the cent; the window holds a line above that, or at
// the invoice's price, to its share as it is typed, with its share of what
// the invoice's lines charged and so of their discount, so that a return
// typed at the invoice's rate is saved as typed), and no more in all than
// its share of the invoice's net total (after the invoice's own rounding,
// additional discount and VAT) for the units it takes back: the share of
// the units returned so far less the share of those returned before it.
// Every return together credits no more than the invoice's net total.
//
// The return that takes back the last units, the others standing, may
// credit what every other return (goods returns and rate adjustments alike)
// left: of each item's value and charge, of the net total, the VAT and the
// additional discount. Held to that at the invoice's prices, it gives back
// each item as the invoice's lines sold it, whichever line earlier returns
// took their units from, so that once every unit is back the standing
// returns credit the invoice exactly. A rate adjustment takes nothing back:
// it prices units goods returns took back too, and credits no more than is
// left of each item's value and of the invoice. A return that takes back
// (or prices) no unit, with no line or lines of no quantity, credits
// nothing, whatever the others left.
//
// A stored return is checked as it stands among the others: its units of
// an item, and its net total, may credit what the goods returns standing
// together may credit for all their units less what the others credited,
// where that is more than its own share. While a return that took the last
// units of an item after others stands, they and the invoice keep what it
// was worked out from (RestRule).
//
// The invoice, for its part, is not saved selling less of an item than its
// goods returns took back, charging less for the units they took back than
// they credited, or less for them than their share.
//
// Every check reads the documents as written, inside the save's
// transaction, so that two logins are refused alike. A return whose invoice
// does not stand, or names an opening item (which has no lines), is left to
// the open-item rule. No widgets; failures throw DbError.
namespace ReturnLimits {

// The refusal of the return stored under tranNo (side: Receivable for sale
// returns, Payable for purchase returns); none when it keeps its limits.
std::optional<QString> check(const QSqlDatabase& db, OpenItemTable side, qint64 tranNo);

// The check as a document kind's writtenCheck.
inline auto writtenCheck(OpenItemTable side)
{
    return [side](const QSqlDatabase& db, qint64 tranNo) { return check(db, side, tranNo); };
}

// Whether a return worked out again inside its save's transaction (now)
// credits what its window showed (shown): its net total, VAT and
// additional discount, and each line's value and discount. Where they moved
// the refusal says what moved them, from what the shown figures had read
// (shownBasis, basisNow as it was) and what stands now: the invoice (bill)
// itself changed, or another return of it (another login's, or this
// login's in another window) saved or cancelled. Where that left too few
// units of an item for the return (unitsShort; ownTranNo: the stored return
// saved again, 0 for a new one), it says so; otherwise it asks to check the
// figures shown. Nothing is saved, and the window shows what it may credit
// now.
std::optional<QString> movedSince(const QSqlDatabase& db, OpenItemTable side, const DocumentPosting& shown,
                                  const DocumentPosting& now, const QString& shownBasis, qint64 ownTranNo);

// The comparison as a document kind's workedOutAgain.
inline auto workedOutAgain(OpenItemTable side)
{
    return [side](const QSqlDatabase& db, const DocumentPosting& shown, const DocumentPosting& now, const QString& shownBasis,
                  qint64 ownTranNo) { return movedSince(db, side, shown, now, shownBasis, ownTranNo); };
}

// A goods return that takes back more units of an item than its invoice
// (bill) has left because other goods returns standing against it took
// some back (another login took the last of them since it was typed): why
// it cannot, naming the first such item, the invoice and how many are left;
// and the places of its lines of every such item, which credit nothing
// while so (ReturnHold). None where every item it takes back has the units
// left or no other return took any of it (more units than the invoice sold
// are the save's refusal alone), for a rate adjustment, and where it names
// no standing invoice.
// note: the return as it would be written; ownTranNo: the stored return
// saved again (0 for a new one).
struct UnitsShort {
    QString text;
    QList<qsizetype> lines;
};
std::optional<UnitsShort> unitsShort(const QSqlDatabase& db, OpenItemTable side, const DocumentPosting& note, qint64 ownTranNo);

// What a return's allowance reads of other documents as it stands now (the
// invoice or bill its header names and every return standing against it,
// each at its version): the allowance's basis while none of them was
// written since. Empty where the header names none.
QString basisNow(const QSqlDatabase& db, OpenItemTable side, const DocumentPosting& draft);

// basisNow as a document kind's heldBasis.
inline auto heldBasis(OpenItemTable side)
{
    return [side](const QSqlDatabase& db, const DocumentPosting& draft) { return basisNow(db, side, draft); };
}

// The most a return may credit for what it takes back.
struct Allowance {
    Amount net;            // VAT included
    // The VAT left to a goods return that takes back the invoice's last
    // units while the others stand: the invoice's VAT less what they
    // credited (none for any other return: its VAT is what its own figures
    // give).
    std::optional<Amount> vat;
    // With the VAT left, the additional discount left: the invoice's less
    // what the other returns stored.
    std::optional<Amount> discount;
    // With them, what the others left of the invoice's line total: where
    // the return's lines credit that, its discount is the one left.
    std::optional<Amount> linesLeft;
    Amount charged;        // what the invoice's lines charged for the units taken back
    bool rateAdjustment = false;
    // What each of the note's lines credits, in their order: a goods
    // return's item at the invoice's price its share (taken up by its last
    // line), anything else its own value.
    QList<Amount> lineValues;
    // What a line charges where it takes its units' share of what the
    // invoice's lines charged (gross less discount: its discount is its
    // gross less that); none where its discount follows its value.
    QList<std::optional<Amount>> lineCharges;
    // The gross of a line where it is not its quantity × rate: the line
    // that takes back an item's last units at the invoice's price takes
    // what the other returns left of the item's gross (quantities split
    // over notes round their grosses apart by a cent), so that every unit
    // back, the notes give back the item's gross, discount and value
    // exactly; none where it stays quantity × rate.
    QList<std::optional<Amount>> lineGrosses;
    // What it was worked out from (basisNow when it was).
    QString basis;
};

// The allowance of a return before it is saved, from the rows it would
// write (its header, stock lines with their own values and open item, as its
// posting gives them); ownTranNo: the stored return being edited (0 for a
// new one). None when it names no standing invoice with priced lines (by
// the identity its header carries: its window's look-up has chosen none
// yet), or when its lines are refused on their own.
std::optional<Allowance> allowance(const QSqlDatabase& db, OpenItemTable side, const DocumentPosting& draft,
                                   qint64 ownTranNo);

// A return window's totals held to the allowance (DocumentTotals::heldTo):
// a return of goods at the invoice's own value credits its share, its
// additional discount the share of what the invoice took off; one at a
// lower value, or with a greater discount typed, what its own totals give
// up to the share; a rate adjustment up to what is left. Its gross total
// and VAT are what its own figures give, the VAT taking the cent a rounding
// leaves, so that its rows add up and its VAT is never below its own. The
// return that takes back the last units credits the VAT left (the
// allowance's vat), its gross total the rest of its net total, and its
// additional discount what its line total leaves above that gross total:
// so the returns together credit the invoice's sales (purchases), VAT and
// discount exactly.
void limitTotals(DocumentTotals::Boxes& boxes, const Allowance& allowance, const DocumentTotals::Rule& rule,
                 const ItemLineModel::Sums& sums, const QDate& date, const QString& partyCode, const QString& currencyName);

// The additional discount a stored return shows: what its lines credit
// less its gross total (its net total less its VAT), so that its rows add
// up whatever discount it stored (a note of an older program kept none
// beside a total held to its share).
Amount shownDiscount(const RowValues& header, const QList<RowValues>& lines);

// The return that took the rest holds what it was worked out from. A goods
// return that takes back the last units of an item after other returns of
// it credits what they left of the item (and, the last units of the whole
// invoice, what they left of its net total, VAT and additional discount):
// that is sound only while they stand as they were. So while such a return
// stands, the returns saved before it that credit the item (every return
// saved before it, for the last units of the whole invoice) keep their
// figures and their standing, and the invoice (bill) its figures of the
// item (of every item, and its totals): a save, cancel, un-cancel or
// delete that would move them is refused, naming the return that took the
// rest. Once that return is cancelled the others change freely; saved or
// un-cancelled again, its own save checks it against what stands then: un-
// cancelled at the invoice's prices, it takes back the last units again
// only while it credits exactly what the others leave (checkUncancelled). A
// return of no unit, or a rate adjustment, takes no last units; a return
// that took every unit of an item alone holds nothing.
//
// Kept by the store for every write of a return or of an invoice, till
// sale or bill: noted before the write, checked after it, inside its
// transaction, so that two logins are refused alike.
class RestRule {
public:
    // A rule for documents of one type; any type but the side's returns and
    // the documents they name refuses nothing.
    RestRule(QSqlDatabase db, OpenItemTable side, int tranType);

    // tranNo: the stored document (0 for a new one: it is saved after every
    // return that took a rest, and moves nothing they were worked out from);
    // draftNamed: the document a return's draft names (0 for none).
    void note(qint64 tranNo, qint64 draftNamed = 0);
    // Throws DbError (Refused) naming the return that took the rest.
    void check(qint64 tranNo) const;

    // Why deleting (deleting true) or cancelling the stored document, a
    // return, would be refused: it stands before a return that took the
    // rest of what it credits. None when it may.
    static std::optional<QString> removalRefusal(const QSqlDatabase& db, OpenItemTable side, int tranType, qint64 tranNo,
                                                 bool deleting);

private:
    // A return un-cancelled that takes back the last units of an item (of
    // the whole document) after others again, at the invoice's prices,
    // credits exactly what they leave: else what it was worked out from
    // changed while it was cancelled, and it is refused.
    void checkUncancelled(qint64 tranNo) const;

    // What a return that took a rest was worked out from, before the write.
    struct Held {
        qint64 invoice = 0;
        qint64 taker = 0;
        QStringList items; // item keys
        bool whole = false;
        QString basis;
        QString soldName;
        QString takerName;
        QString itemNames; // empty for the whole document
    };

    QSqlDatabase m_db;
    OpenItemTable m_side;
    bool m_returns = false; // the side's returns
    bool m_sold = false;    // the documents they name
    bool m_stood = false;   // the document stood before the write
    QList<Held> m_held;
};

// The invoice's side, kept by the store for every save of an invoice, till
// sale or bill: noted before the write, checked after it (once the rows
// settling it follow its new number or date). An invoice that broke the
// rule already (written by an older program) may stay so as long as a save
// leaves it no worse, so that it is saved again as it was.
class SoldDocumentRule {
public:
    // A rule for documents of one type; a type that returns do not name
    // notes and refuses nothing.
    SoldDocumentRule(QSqlDatabase db, OpenItemTable side, int tranType);

    void note(qint64 tranNo);
    // Throws DbError (Refused) naming the returns the saved document no
    // longer covers.
    void check(qint64 tranNo) const;

    struct Fault {
        Amount size;
        QString text;
    };

private:
    QHash<QString, Fault> faults(qint64 tranNo) const;

    QSqlDatabase m_db;
    OpenItemTable m_side;
    bool m_applies = false;
    QHash<QString, Fault> m_before;
};

} // namespace ReturnLimits
