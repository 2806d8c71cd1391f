#include "core/documents/ReturnLimits.h"

#include "core/documents/AmountLimits.h"
#include "core/documents/ReturnNature.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "data/KeptStatement.h"
#include "data/NamedDocuments.h"
#include "data/Shares.h"
#include "data/Sql.h"

#include <QStringList>

#include <algorithm>

namespace ReturnLimits {

namespace {

// One item of a document's lines: its quantity, value, charge (gross less
// discount: the value with the VAT its prices hold) and discount summed over
// its lines (codes compared without regard to case or surrounding blanks).
struct ItemSum {
    QString code;
    QString name;
    Amount quantity;
    Amount value;
    Amount charge;
    Amount discount;
    // Some line of it has a discount of its own.
    bool discounted = false;
};

struct Items {
    QStringList order; // keys in the order of the first line of each
    QHash<QString, ItemSum> sums;

    ItemSum value(const QString& key) const { return sums.value(key); }
    bool contains(const QString& key) const { return sums.contains(key); }

    void add(const QString& itemCode, const QString& itemName, Amount quantity, Amount value, Amount charge = Amount(),
             Amount discount = Amount())
    {
        const QString code = itemCode.trimmed();
        if (code.isEmpty()) return;
        const QString key = code.toUpper();
        if (!sums.contains(key)) {
            order << key;
            sums.insert(key, ItemSum{code, itemName, Amount(), Amount(), Amount()});
        }
        ItemSum& s = sums[key];
        s.quantity += quantity;
        s.value += value;
        s.charge += charge;
        s.discount += discount;
        s.discounted = s.discounted || !discount.isZero();
    }
};

Items linesOf(const QSqlDatabase& db, qint64 tranNo)
{
    Sql q(db, QStringLiteral("SELECT ItemCode, ItemName, COALESCE(StockIn, 0) + COALESCE(StockOut, 0), "
                             "COALESCE(ItemValue, 0), COALESCE(GrossAmt, 0) - COALESCE(DiscAmt, 0), COALESCE(DiscAmt, 0) "
                             "FROM StockFlow WHERE TranNo = :tran ORDER BY Serial, FlowId"));
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    Items items;
    while (q.next()) {
        items.add(q.value(0).toString(), q.value(1).toString(), Amount::fromVariant(q.value(2)), Amount::fromVariant(q.value(3)),
                  Amount::fromVariant(q.value(4)), Amount::fromVariant(q.value(5)));
    }
    return items;
}

// The lines a posting would write.
Items linesOf(const QList<RowValues>& lines)
{
    Items items;
    for (const RowValues& l : lines) {
        items.add(l.text(QStringLiteral("ItemCode")), l.text(QStringLiteral("ItemName")),
                  l.amount(QStringLiteral("StockIn")) + l.amount(QStringLiteral("StockOut")), l.amount(QStringLiteral("ItemValue")),
                  l.amount(QStringLiteral("GrossAmt")) - l.amount(QStringLiteral("DiscAmt")), l.amount(QStringLiteral("DiscAmt")));
    }
    return items;
}

QString itemName(const ItemSum& s) { return s.name.isEmpty() ? s.code : s.name + QStringLiteral(" (") + s.code + u')'; }

QString figure(Amount a) { return a.format(u"0.00"); }

Amount cents(Amount a) { return a.roundedToCents(); }

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    if (names.size() <= 1) return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

QString documentName(int type, qint64 docNo) { return tranTypeName(type) + QStringLiteral(" No. ") + QString::number(docNo); }

const QString Nothing = QStringLiteral(" Nothing was saved.");

// The two sides: sale invoices and till sales with their sale returns;
// purchase bills with their purchase returns.
struct Side {
    bool payable = false;
    QString table() const { return payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"); }
    QList<int> soldTypes() const
    {
        return payable ? QList<int>{TranSalesTaxPurchase, TranPurchaseBill} : QList<int>{TranSalesTaxInvoice, TranSaleInvoice};
    }
    QString soldTypeList() const
    {
        QStringList t;
        for (const int type : soldTypes()) t << QString::number(type);
        return t.join(u", ");
    }
    int returnType() const { return payable ? TranPurchaseReturn : TranSaleReturn; }
};

// The keys of a document's own open-item row: its number, date, party and
// year; a bill's supplier's number too.
struct Key {
    QVariant party;
    QVariant docNo;
    QVariant date; // ISO text
    QVariant fyid;
    QString vendor;
};

// The keys of a stored document's own open-item row of the given types.
std::optional<Key> storedKey(const QSqlDatabase& db, const Side& side, qint64 tranNo, const QString& types)
{
    KeptStatement kept(db, QStringLiteral("SELECT a.PartyCode, a.DocNo, a.TranDate, a.FYID, %1 FROM %2 a INNER JOIN Transactions t "
                                          "ON t.TranNo = a.TranNo WHERE a.TranNo = :tran AND t.Cancel = 0 AND a.TranType IN (%3) "
                                          "ORDER BY a.Serial LIMIT 1")
                               .arg(side.payable ? QStringLiteral("COALESCE(a.VendorInvNo, '')") : QStringLiteral("''"),
                                    side.table(), types));
    Sql& q = *kept;
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    if (!q.next()) return std::nullopt;
    return Key{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4).toString()};
}

// The document a stored return's open item is filed under (its identity).
std::optional<qint64> returnedBy(const QSqlDatabase& db, const Side& side, qint64 tranNo)
{
    KeptStatement kept(db, QStringLiteral("SELECT a.%1 FROM %2 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                                          "WHERE a.TranNo = :tran AND t.Cancel = 0 AND a.TranType = :type ORDER BY a.Serial LIMIT 1")
                               .arg(NamedDocuments::Named, side.table()));
    Sql& q = *kept;
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), side.returnType()).exec();
    if (!q.next() || q.value(0).isNull()) return std::nullopt;
    return q.value(0).toLongLong();
}

// The document a return about to be written names: the one its writer
// chose (its header's identity); none before it has chosen one.
std::optional<qint64> returnedBy(const DocumentPosting& draft)
{
    if (draft.header.integer(NamedDocuments::Named) > 0) return draft.header.integer(NamedDocuments::Named);
    return std::nullopt;
}

// The invoice (bill) returns name, with what it charged: its lines, its
// net total, and the sum of its lines' values.
struct Sold {
    qint64 tranNo = 0;
    QString name; // "Sale Invoice No. 3"
    Items items;
    Amount net;
    Amount vat;
    Amount discount; // the additional discount it stored
    Amount lineTotal;
};

Sold soldFrom(const QSqlDatabase& db, qint64 tranNo, int type, qint64 docNo, const QVariant& net, const QVariant& vat,
              const QVariant& discount)
{
    Sold s;
    s.tranNo = tranNo;
    s.name = documentName(type, docNo);
    s.items = linesOf(db, tranNo);
    s.net = Amount::fromVariant(net);
    s.vat = Amount::fromVariant(vat);
    s.discount = Amount::fromVariant(discount);
    for (const QString& key : std::as_const(s.items.order)) s.lineTotal += s.items.value(key).value;
    return s;
}

// The standing invoice (bill) named.
std::optional<Sold> soldUnder(const QSqlDatabase& db, const Side& side, qint64 named)
{
    Sql q(db, QStringLiteral("SELECT TranNo, TranType, DocNo, TrAmount, COALESCE(%1, 0), COALESCE(%3, 0) FROM Transactions "
                             "WHERE TranNo = :named AND Cancel = 0 AND TranType IN (%2)")
                  .arg(Columns::Trade::Vat, side.soldTypeList(), Columns::Trade::Discount));
    q.bind(QStringLiteral(":named"), named).exec();
    if (!q.next()) return std::nullopt;
    return soldFrom(db, q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toLongLong(), q.value(3), q.value(4), q.value(5));
}

// A return standing against the invoice.
struct Returned {
    qint64 tranNo = 0;
    QString name; // "Sale Return No. 2"
    bool rateAdjustment = false;
    Items items;
    Amount net;
    Amount vat;
    Amount discount;
};

// The returns that stand against the invoice named, in the order they were
// first saved.
QString returnsText(const Side& side)
{
    return QStringLiteral("SELECT DISTINCT a.TranNo, t.TranType, t.DocNo, t.%1, t.TrAmount, COALESCE(t.%4, 0), COALESCE(t.%5, 0) "
                          "FROM %2 a INNER JOIN Transactions t ON t.TranNo = a.TranNo WHERE a.%3 = :named AND t.Cancel = 0 "
                          "AND a.TranType = :type ORDER BY a.TranNo")
        .arg(Columns::Return::NoteKind, side.table(), NamedDocuments::Named, Columns::Trade::Vat, Columns::Trade::Discount);
}

QList<Returned> returnsUnder(const QSqlDatabase& db, const Side& side, qint64 named)
{
    static const QString texts[2] = {returnsText(Side{false}), returnsText(Side{true})};
    KeptStatement kept(db, texts[side.payable ? 1 : 0]);
    Sql& q = *kept;
    q.bind(QStringLiteral(":named"), named);
    q.bind(QStringLiteral(":type"), side.returnType()).exec();
    QList<Returned> found;
    while (q.next()) {
        Returned r;
        r.tranNo = q.value(0).toLongLong();
        r.name = documentName(q.value(1).toInt(), q.value(2).toLongLong());
        r.rateAdjustment = ReturnNature::of(q.value(3).toString()) == NoteKindRateAdjustment;
        r.net = Amount::fromVariant(q.value(4));
        r.vat = Amount::fromVariant(q.value(5));
        r.discount = Amount::fromVariant(q.value(6));
        found << r;
    }
    for (Returned& r : found) r.items = linesOf(db, r.tranNo);
    return found;
}

// What the invoice charged for some of its units (by item key): the value
// of its lines for them and their share of its net total, both to the
// ten-thousandth (a return's share is the difference of two of them,
// rounded once). All of its units are charged its whole net total, exactly.
struct Charge {
    Amount value;
    Amount net;
    bool all = false;
};

Charge chargeFor(const Sold& s, const QHash<QString, Amount>& units)
{
    bool all = true;
    Amount value;
    for (const QString& key : s.items.order) {
        const ItemSum sold = s.items.value(key);
        if (sold.quantity <= Amount()) continue;
        const Amount u = std::clamp(units.value(key), Amount(), sold.quantity);
        if (u < sold.quantity) all = false;
        value += Shares::exactly(sold.value, u, sold.quantity);
    }
    if (all) return {s.lineTotal, s.net, true};
    return {value, Shares::exactly(s.net, value, s.lineTotal), false};
}

// The value of some units of an item the invoice sold: their share of the
// item's value, to the cent; all of them, the item's whole value exactly.
Amount unitsValue(const ItemSum& sold, Amount units)
{
    if (units <= Amount() || sold.quantity <= Amount()) return Amount();
    if (units >= sold.quantity) return sold.value;
    return Shares::of(sold.value, units, sold.quantity);
}

// What the invoice charged for units of an item taken back after earlier
// goods returns took back some: the value of them all less the value of the
// earlier ones. Units returned in parts so add up to the item's value to the
// cent, the last of them taking exactly what is left (1.00 for three units:
// 0.33, 0.34, 0.33).
Amount unitsShare(const ItemSum& sold, Amount earlier, Amount units)
{
    return unitsValue(sold, earlier + units) - unitsValue(sold, earlier);
}

// What the returns other than one stand for against the invoice: the units
// of each item the goods returns saved before it took back (every goods
// return but its own, for a new one), the units every other goods return
// took back whenever it was saved, and what every other return credited for
// each item (its value, and its charge: gross less discount).
struct Others {
    QHash<QString, Amount> earlier;
    QHash<QString, Amount> units;
    Items credited;
    Items goods; // what the other goods returns credited for each item (their lines' figures)
    Amount goodsNet; // and in all
};

Others othersOf(const QList<Returned>& returns, qint64 ownTranNo)
{
    Others o;
    for (const Returned& r : returns) {
        if (r.tranNo == ownTranNo) continue;
        for (const QString& key : r.items.order) {
            const ItemSum& i = r.items.sums[key];
            o.credited.add(i.code, i.name, Amount(), i.value, i.charge, i.discount);
        }
        if (r.rateAdjustment) continue;
        o.goodsNet += r.net;
        for (const QString& key : r.items.order) {
            const ItemSum& i = r.items.sums[key];
            o.goods.add(i.code, i.name, Amount(), i.value, i.charge, i.discount);
            const Amount quantity = i.quantity;
            o.units[key] += quantity;
            if (ownTranNo == 0 || r.tranNo < ownTranNo) o.earlier[key] += quantity;
        }
    }
    return o;
}

// What a goods return may credit for its units of an item: their share of
// the item's value (unitsShare), or with ofCharge of what its lines charged
// (gross less discount). The return that takes back the item's last units,
// the others standing, takes exactly what every other return (goods returns
// and rate adjustments alike) left of it instead: so every unit back, the
// returns credit the item to the cent what the invoice's lines sold it for,
// whichever were cancelled or saved in between, and whatever line of the
// invoice the earlier ones took their units from at its own price. It is
// the most the return may credit: lines of a price of their own below it
// credit their own values (heldValues).
Amount unitsAllowance(const ItemSum& sold, const Others& others, const QString& key, Amount units, bool ofCharge = false)
{
    ItemSum item = sold;
    if (ofCharge) item.value = sold.charge;
    // Only a return that takes units back takes what is left with the last
    // of them: one of no units is no item's last.
    if (sold.quantity <= Amount() || units <= Amount() || others.units.value(key) + units != sold.quantity)
        return unitsShare(item, others.earlier.value(key), units);
    const ItemSum credited = others.credited.value(key);
    return item.value - (ofCharge ? credited.charge : credited.value);
}

// What a goods return's units of an item may credit as its save (and its
// invoice's) checks it: their allowance (unitsAllowance), or where more,
// what the goods returns standing together may credit for the units they
// all take back (their share of the item's value) less what the others
// credited. A note stored as the last of an item (so taking what was left)
// is no longer the last once an earlier one is cancelled, and its share
// as a middle one may be a cent below what it credits: it still saves
// again, and is cancelled and un-cancelled, as it stood while the notes
// together credit no more than their units were sold for. (What a window
// holds a line to is its allowance: unitsAllowance.)
Amount creditAllowed(const ItemSum& sold, const Others& others, const QString& key, Amount units)
{
    const Amount own = unitsAllowance(sold, others, key, units);
    if (units <= Amount() || sold.quantity <= Amount()) return own;
    return std::max(own, unitsValue(sold, others.units.value(key) + units) - others.goods.value(key).value);
}

// How far below its share a goods return's value may stand and still be the
// invoice's price, rounded on the return's own line: the gross, the discount
// and the VAT of the return's line and of the invoice's, each to the cent,
// and the two shares its share is the difference of, each move a value by
// half a cent at most.
constexpr Amount PriceSlack = Amount::fromCents(4);

// What each line of a return credits (in the order of its lines). A goods
// return credits for its units of an item no more than their share of what
// the invoice charged for the item (unitsShare) nor than is left of the
// item's value after what every other return credited for it: lines above
// that are held to it, and so are lines within PriceSlack below it (the
// invoice's price, rounded on the return's own line), so that the return
// that takes back all that is left of an item credits exactly what is left.
// Lines further below credit their own values (a price of their own). A
// rate adjustment's lines credit their own values up to what is left of the
// item's. What an item's lines are held up to is taken up by one line, what
// they are held down from taken off its lines in turn, none below nothing:
// first the lines with a discount of their own, then the others, each from
// the last.
//
// An item held to its units' share (or, for its last units, to what is left
// of it) charges that share of what the invoice's lines of it charged
// (gross less discount) too: the line that takes up the hold takes what
// the item's other lines leave of that (a charge), so that the discounts of
// units returned one by one add up to the invoice line's. A line held
// otherwise has no charge of its own: the discount that nets its value is
// shown. The line that takes the hold of an item's last units takes what
// is left of its gross too (heldGross), so that once every unit is back the
// item's gross, discount and value come back to the cent as the invoice's
// lines sold it.
struct HeldLines {
    QList<Amount> values;
    QList<std::optional<Amount>> charges;
    // A gross other than quantity × rate (heldGross).
    QList<std::optional<Amount>> grosses;
    // Items at the invoice's price kept as typed (by item key): what their
    // lines credit.
    QHash<QString, Amount> kept;
};

// Whether a goods return's units of an item are its last, the other goods
// returns standing: it takes what the others left of the item.
bool lastUnits(const ItemSum& sold, const Others& others, const QString& key, Amount units)
{
    return sold.quantity > Amount() && units > Amount() && others.units.value(key) + units == sold.quantity;
}

// The gross of the line that takes the hold of an item at the invoice's
// price, where it is not its quantity × rate: none (as typed) but
//  - for the item's last units, what the other goods returns left of the
//    item's gross (the invoice's lines' gross less theirs) less the note's
//    other lines of it: quantities split over notes round their grosses
//    apart (1.5 at 15,432.1234 is 23,148.19, while 0.5 and 1 at it are
//    7,716.06 and 15,432.12), and the line of the last units takes the cent
//    (15,432.13), as its value and charge take what is left of theirs;
//  - for a line of an item the invoice sold with no discount, held below
//    what it typed, its charge: it takes the cent off its gross and shows
//    no discount, so that the item's notes keep none and the last takes
//    none below zero.
// No gross below the charge: a line shows no discount below zero (should
// the others have shown more discount than the invoice's lines had, the
// last units' gross is their charge).
std::optional<Amount> heldGross(const ItemSum& sold, const Others& others, const QString& key, Amount units, Amount charge,
                                Amount othersGross, bool heldDown)
{
    if (lastUnits(sold, others, key, units)) {
        const ItemSum goods = others.goods.value(key);
        const Amount left = sold.charge + sold.discount - goods.charge - goods.discount - othersGross;
        return std::max(left, charge);
    }
    if (!sold.discounted && heldDown) return charge;
    return std::nullopt;
}

HeldLines heldValues(const Sold& sold, const QList<Returned>& returns, qint64 ownTranNo, const QList<RowValues>& lines,
                     bool rateAdjustment)
{
    HeldLines held;
    QList<Amount>& values = held.values;
    for (const RowValues& l : lines) values << l.amount(QStringLiteral("ItemValue"));
    held.charges.resize(lines.size());
    held.grosses.resize(lines.size());
    const Items own = linesOf(lines);
    const Others others = othersOf(returns, ownTranNo);
    // An item's lines, the last first.
    // The lines of an item in the order they take what the hold moves: those
    // with a discount of their own first (where the invoice's lines of the
    // item sold at a discount, the note's rounding of its split quantities
    // falls on that discount), then the others, each from the last; so a
    // line typed without a discount keeps none.
    const auto rowsOf = [&](const QString& key) {
        QList<qsizetype> discounted;
        QList<qsizetype> plain;
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines[i].text(QStringLiteral("ItemCode")).trimmed().toUpper() != key) continue;
            if (lines[i].amount(QStringLiteral("DiscAmt")).isZero()) plain << i;
            else discounted << i;
        }
        return discounted + plain;
    };
    // Takes an amount off an item's lines in that order, none below nothing
    // but the first.
    const auto takeOff = [&](const QList<qsizetype>& rows, Amount excess) {
        for (const qsizetype i : rows) {
            const Amount taken = std::min(excess, std::max(values[i], Amount()));
            values[i] -= taken;
            excess -= taken;
        }
        values[rows.first()] -= excess;
    };
    for (const QString& key : own.order) {
        if (!sold.items.contains(key)) continue;
        const ItemSum s = sold.items.value(key);
        const ItemSum r = own.value(key);
        if (rateAdjustment) {
            // A rate adjustment credits no more than is left of the item's
            // value: its lines above that are held to it. Where nothing is
            // left they stand, and the save says so.
            const Amount left = s.value - others.credited.value(key).value;
            if (r.value > left && left > Amount()) takeOff(rowsOf(key), r.value - left);
            continue;
        }
        const Amount before = others.earlier.value(key);
        if (s.quantity <= Amount() || r.quantity <= Amount() || before + r.quantity > s.quantity) continue;
        const Amount left = s.value - others.credited.value(key).value;
        if (left < Amount()) continue;
        const Amount share = unitsAllowance(s, others, key, r.quantity);
        const Amount most = std::min(share, left);
        if (r.value < most - PriceSlack) continue;
        // An item the invoice sold with no discount on any line of it, at
        // its price but for the rounding of the note's own lines a cent or
        // two below what it may credit, takes no surcharge (a discount below
        // zero) on a line: where its value is what it charges (VAT on top)
        // its lines stand as typed, and the cents fall on the note's totals
        // (its additional discount, or its VAT); where its prices hold the
        // VAT, the value is held up within what the line charges, which
        // stays its own gross. (Lines above it are held down to it, as any
        // line credits no more than the invoice charged for its units.) Its
        // last units take what is left of it in their gross (heldGross).
        const bool last = lastUnits(s, others, key, r.quantity);
        const bool plainAtPrice = !s.discounted && r.value <= most && !last;
        if (plainAtPrice && s.charge == s.value) {
            held.kept.insert(key, r.value);
            continue;
        }
        const QList<qsizetype> rows = rowsOf(key);
        if (r.value < most) values[rows.first()] += most - r.value;
        else takeOff(rows, r.value - most);
        if (plainAtPrice) {
            const RowValues& l = lines[rows.first()];
            held.charges[rows.first()] = l.amount(QStringLiteral("GrossAmt")) - l.amount(QStringLiteral("DiscAmt"));
            continue;
        }
        // The units' share of the item's charge, where the invoice's lines
        // of it show one (a charge below their value shows none) and the
        // hold moved one line alone.
        if (most != share || s.charge < s.value) continue;
        bool othersKept = true;
        Amount othersCharge;
        Amount othersGross;
        for (const qsizetype i : std::as_const(rows)) {
            if (i == rows.first()) continue;
            othersKept = othersKept && values[i] == lines[i].amount(QStringLiteral("ItemValue"));
            othersCharge += lines[i].amount(QStringLiteral("GrossAmt")) - lines[i].amount(QStringLiteral("DiscAmt"));
            othersGross += lines[i].amount(QStringLiteral("GrossAmt"));
        }
        if (!othersKept) continue;
        const Amount charge = unitsAllowance(s, others, key, r.quantity, true) - othersCharge;
        held.charges[rows.first()] = charge;
        held.grosses[rows.first()] = heldGross(s, others, key, r.quantity, charge, othersGross, r.value > most);
    }
    return held;
}

// The allowance of a return and what bounds it.
struct Detail {
    Allowance allowance;
    Amount share;  // the share of the units it takes back (goods returns)
    Amount before; // what the other returns credited
    Amount left;   // the net total less that
    bool byShare = false;
    bool noUnits = false; // it takes back (prices) no unit: it may credit nothing
};

// None where the invoice has no priced units to share its total by. kept:
// the items whose lines stand as typed at the invoice's price
// (HeldLines::kept), which are charged what they credit.
std::optional<Detail> detailOf(const Sold& s, const QList<Returned>& returns, qint64 ownTranNo, const Items& lines,
                               bool rateAdjustment, const QHash<QString, Amount>& kept = {})
{
    bool priced = false;
    for (const QString& key : s.items.order) priced = priced || s.items.value(key).quantity > Amount();
    if (!priced || s.lineTotal <= Amount()) return std::nullopt;

    Detail d;
    d.allowance.rateAdjustment = rateAdjustment;
    Amount vatBefore;
    Amount discountBefore;
    for (const Returned& r : returns) {
        if (r.tranNo == ownTranNo) continue;
        d.before += r.net;
        vatBefore += r.vat;
        discountBefore += r.discount;
    }
    d.left = std::max(cents(s.net - d.before), Amount());
    // A return of no unit (no line, or lines of no quantity) credits
    // nothing, whatever the others left: a rate adjustment that prices
    // none as much as a goods return that takes none back.
    d.noUnits = std::none_of(lines.order.cbegin(), lines.order.cend(),
                             [&](const QString& key) { return s.items.contains(key) && lines.value(key).quantity > Amount(); });
    if (d.noUnits) return d;
    if (rateAdjustment) {
        d.allowance.net = d.left;
        return d;
    }
    const Others others = othersOf(returns, ownTranNo);
    QHash<QString, Amount> upTo = others.earlier;
    QHash<QString, Amount> withOthers = others.units;
    // What the invoice's lines charged for the units taken back, after the
    // earlier returns' units: the value their lines are held to at the
    // invoice's price.
    Amount charged;
    for (const QString& key : lines.order) {
        const Amount units = std::max(lines.value(key).quantity, Amount());
        upTo[key] += units;
        withOthers[key] += units;
        if (!s.items.contains(key)) continue;
        charged += kept.contains(key) ? kept.value(key) : unitsAllowance(s.items.value(key), others, key, units);
    }
    d.allowance.charged = cents(charged);
    // Its share of the net total: what the units taken back so far charged
    // less what the earlier ones did, rounded once, to the cent.
    d.share = std::max(cents(chargeFor(s, upTo).net - chargeFor(s, others.earlier).net), Amount());
    d.byShare = d.share <= d.left;
    d.allowance.net = d.byShare ? d.share : d.left;
    // The return that takes back the last units, the others standing,
    // takes exactly what they left of the net total and of the VAT (goods
    // returns and rate adjustments alike): so every unit back, the returns
    // credit the invoice's figures to the cent. It is the most it may
    // credit; a return at prices of its own below credits what its own
    // figures give.
    if (chargeFor(s, withOthers).all) {
        d.allowance.net = d.left;
        d.byShare = false;
        const Amount vat = s.vat - vatBefore;
        if (vat >= Amount() && vat <= d.left) {
            d.allowance.vat = vat;
            d.allowance.discount = s.discount - discountBefore;
            Amount credited;
            for (const ItemSum& i : std::as_const(others.credited.sums)) credited += i.value;
            d.allowance.linesLeft = s.lineTotal - credited;
        }
    }
    return d;
}

// The most a stored return's net total may be as its save (and its
// invoice's) checks it: its allowance, or for a goods return, where more,
// what the goods returns standing together may credit for all the units
// they take back (their share of the invoice's net total) less what the
// others credited, up to what is left (as creditAllowed for its lines).
Amount netAllowed(const Sold& s, const QList<Returned>& returns, qint64 ownTranNo, const Items& lines, bool rateAdjustment,
                  const Detail& d)
{
    if (rateAdjustment || d.noUnits) return d.allowance.net;
    const Others others = othersOf(returns, ownTranNo);
    QHash<QString, Amount> units = others.units;
    for (const QString& key : lines.order) units[key] += std::max(lines.value(key).quantity, Amount());
    const Amount together = cents(chargeFor(s, units).net) - others.goodsNet;
    return std::max(d.allowance.net, std::min(together, d.left));
}

Side sideOf(OpenItemTable table) { return Side{table == OpenItemTable::Payable}; }

} // namespace

namespace {

// Why a return's lines are more than the invoice left it: an item the
// invoice did not sell, more units than are left of it, a goods return's
// unit credited above what the invoice charged for it, or every return's
// credit for an item above what the invoice charged for it.
std::optional<QString> lineRefusal(const Side& side, const Sold& sold, const QList<Returned>& returns, qint64 ownTranNo,
                                   const Items& returned, bool rateAdjustment)
{
    const bool payable = side.payable;
    const QString& invoiceName = sold.name;

    // What the other returns against it took back (goods returns) and
    // credited (every return).
    const Others others = othersOf(returns, ownTranNo);

    const QString sells = payable ? QStringLiteral(" bought ") : QStringLiteral(" sold ");
    const QString tookBack = payable ? QStringLiteral(", and earlier returns sent back ") : QStringLiteral(", and earlier returns took back ");
    const QString takeBack = payable ? QStringLiteral("; this return cannot send back ") : QStringLiteral("; this return cannot take back ");
    for (const QString& key : returned.order) {
        const ItemSum r = returned.value(key);
        if (!sold.items.contains(key)) {
            return invoiceName + (payable ? QStringLiteral(" did not buy ") : QStringLiteral(" did not sell ")) + itemName(r)
                 + (payable ? QStringLiteral("; this return cannot send it back.") : QStringLiteral("; this return cannot take it back."))
                 + Nothing;
        }
        const ItemSum s = sold.items.value(key);
        // A rate adjustment takes nothing back: the units goods returns
        // took back are still its to price.
        const Amount taken = rateAdjustment ? Amount() : others.units.value(key);
        if (r.quantity > s.quantity - taken) {
            QString text = invoiceName + sells + s.quantity.toPlain() + QStringLiteral(" of ") + itemName(s);
            if (taken != Amount()) text += tookBack + taken.toPlain() + QStringLiteral(" of them");
            if (rateAdjustment) return text + QStringLiteral("; this rate adjustment cannot price ") + r.quantity.toPlain() + u'.' + Nothing;
            return text + takeBack + r.quantity.toPlain() + u'.' + Nothing;
        }
        // A goods return credits no more for its units than the invoice
        // charged for them.
        if (!rateAdjustment && s.quantity > Amount()) {
            const Amount charged = creditAllowed(s, others, key, r.quantity);
            if (cents(r.value) > charged) {
                return invoiceName + QStringLiteral(" charged ") + figure(charged) + QStringLiteral(" for ") + r.quantity.toPlain()
                     + QStringLiteral(" of ") + itemName(s) + QStringLiteral("; this return's ") + figure(r.value)
                     + QStringLiteral(" for them is more than that.") + Nothing;
            }
        }
        // Every return together credits no more than the invoice charged.
        const Amount before = others.credited.value(key).value;
        if (cents(before + r.value) > cents(s.value)) {
            QString text = invoiceName + QStringLiteral(" charged ") + figure(s.value) + QStringLiteral(" for ") + itemName(s);
            if (before != Amount())
                text += (payable ? QStringLiteral(", and earlier returns debited ") : QStringLiteral(", and earlier returns credited "))
                      + figure(before) + QStringLiteral(" of it");
            return text + QStringLiteral("; this return's ") + figure(r.value) + QStringLiteral(" is more than the ")
                 + figure(s.value - before) + QStringLiteral(" left.") + Nothing;
        }
    }
    return std::nullopt;
}

// A return takes units back (sends them back): the first of its lines, as
// it stands, whose quantity is below zero would bring units in at whatever
// value it gives them, and is refused by its place and item. A line of no
// quantity credits nothing and stands.
std::optional<QString> lineBelowZero(const QSqlDatabase& db, const Side& side, qint64 tranNo)
{
    KeptStatement kept(db, QStringLiteral("SELECT f.ItemCode, COALESCE(f.StockIn, 0) + COALESCE(f.StockOut, 0) FROM StockFlow f "
                                          "INNER JOIN Transactions t ON t.TranNo = f.TranNo WHERE f.TranNo = :tran AND t.Cancel = 0 "
                                          "ORDER BY f.Serial, f.FlowId"));
    Sql& q = *kept;
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    for (int row = 0; q.next(); ++row) {
        const Amount quantity = Amount::fromVariant(q.value(1));
        if (!quantity.isNegative()) continue;
        return QStringLiteral("The quantity of ") + AmountLimits::itemLine(row, q.value(0).toString().trimmed()) + QStringLiteral(", ")
             + quantity.toPlain()
             + (side.payable ? QStringLiteral(", is below zero: a return only sends goods back (a quantity of 0 debits nothing).")
                             : QStringLiteral(", is below zero: a return only takes goods back (a quantity of 0 credits nothing)."))
             + Nothing;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> check(const QSqlDatabase& db, OpenItemTable table, qint64 tranNo)
{
    if (table == OpenItemTable::None) return std::nullopt;
    const Side side = sideOf(table);
    const bool payable = side.payable;
    if (std::optional<QString> below = lineBelowZero(db, side, tranNo)) return below;

    // The return's own open item names the invoice it returns.
    const std::optional<qint64> named = returnedBy(db, side, tranNo);
    if (!named) return std::nullopt;
    const std::optional<Sold> sold = soldUnder(db, side, *named);
    if (!sold || sold->items.order.isEmpty()) return std::nullopt;
    const QList<Returned> returns = returnsUnder(db, side, *named);
    const auto own = std::find_if(returns.cbegin(), returns.cend(), [&](const Returned& r) { return r.tranNo == tranNo; });
    if (own == returns.cend()) return std::nullopt;
    if (const std::optional<QString> refusal = lineRefusal(side, *sold, returns, tranNo, own->items, own->rateAdjustment))
        return refusal;

    // Its net total (after its own rounding, discount and VAT) is no more
    // than the invoice charged for what it takes back.
    const std::optional<Detail> d = detailOf(*sold, returns, tranNo, own->items, own->rateAdjustment);
    if (!d || cents(own->net) <= netAllowed(*sold, returns, tranNo, own->items, own->rateAdjustment, *d)) return std::nullopt;
    const QString& invoiceName = sold->name;
    if (d->noUnits) {
        return (own->rateAdjustment ? QStringLiteral("This rate adjustment prices no unit of ")
                                    : payable ? QStringLiteral("This return sends back no unit of ")
                                              : QStringLiteral("This return takes back no unit of "))
             + invoiceName + QStringLiteral(" (none of its lines has a quantity), so it ")
             + (payable ? QStringLiteral("debits") : QStringLiteral("credits")) + QStringLiteral(" nothing; its ") + figure(own->net)
             + QStringLiteral(" is more than that.") + Nothing;
    }
    if (d->byShare) {
        return invoiceName + QStringLiteral(" charged ") + figure(d->share) + QStringLiteral(" for what this return ")
             + (payable ? QStringLiteral("sends back") : QStringLiteral("takes back"))
             + QStringLiteral(", after its own rounding, discount and VAT; this return's ") + figure(own->net)
             + QStringLiteral(" is more than that.") + Nothing;
    }
    QString text = invoiceName + QStringLiteral(" charged ") + figure(sold->net);
    if (d->before != Amount())
        text += (payable ? QStringLiteral(", and other returns debited ") : QStringLiteral(", and other returns credited "))
              + figure(d->before) + QStringLiteral(" of it");
    return text + QStringLiteral("; this return's ") + figure(own->net) + QStringLiteral(" is more than the ") + figure(d->left)
         + QStringLiteral(" left.") + Nothing;
}

namespace {

// What an allowance reads of other documents, as it stands: the invoice
// (bill) named and every return that stands against it, each with its
// version (which every write of a document raises).
QString basisOf(const QSqlDatabase& db, const Side& side, qint64 named)
{
    KeptStatement kept(db, QStringLiteral("SELECT t.TranNo, t.Version FROM Transactions t WHERE t.Cancel = 0 AND (t.TranNo = :named "
                                          "OR t.TranNo IN (SELECT a.TranNo FROM %1 a WHERE a.%2 = :named2 AND a.TranType = :type)) "
                                          "ORDER BY t.TranNo")
                               .arg(side.table(), NamedDocuments::Named));
    Sql& q = *kept;
    q.bind(QStringLiteral(":named"), named).bind(QStringLiteral(":named2"), named).bind(QStringLiteral(":type"), side.returnType()).exec();
    QString basis;
    while (q.next()) basis += q.value(0).toString() + u':' + q.value(1).toString() + u';';
    return basis;
}

} // namespace

QString basisNow(const QSqlDatabase& db, OpenItemTable table, const DocumentPosting& draft)
{
    if (table == OpenItemTable::None) return {};
    const std::optional<qint64> named = returnedBy(draft);
    return named ? basisOf(db, sideOf(table), *named) : QString();
}

std::optional<Allowance> allowance(const QSqlDatabase& db, OpenItemTable table, const DocumentPosting& draft, qint64 ownTranNo)
{
    if (table == OpenItemTable::None) return std::nullopt;
    const Side side = sideOf(table);
    const std::optional<qint64> named = returnedBy(draft);
    if (!named) return std::nullopt;
    const QString basis = basisOf(db, side, *named);
    const std::optional<Sold> sold = soldUnder(db, side, *named);
    if (!sold) return std::nullopt;
    const bool rateAdjustment = ReturnNature::of(draft.header) == NoteKindRateAdjustment;
    const QList<Returned> returns = returnsUnder(db, side, *named);
    // The lines as they credit: at the invoice's price, their share.
    const HeldLines heldLines = heldValues(*sold, returns, ownTranNo, draft.lines, rateAdjustment);
    const QList<Amount>& values = heldLines.values;
    QList<RowValues> held = draft.lines;
    for (qsizetype i = 0; i < held.size(); ++i) held[i].set(QStringLiteral("ItemValue"), values[i]);
    const Items lines = linesOf(held);
    // Lines the save refuses on their own are left as they stand: the
    // refusal says what is wrong with them.
    if (lineRefusal(side, *sold, returns, ownTranNo, lines, rateAdjustment)) return std::nullopt;
    const std::optional<Detail> d = detailOf(*sold, returns, ownTranNo, lines, rateAdjustment, heldLines.kept);
    if (!d) return std::nullopt;
    Allowance a = d->allowance;
    a.lineValues = values;
    a.lineCharges = heldLines.charges;
    a.lineGrosses = heldLines.grosses;
    a.basis = basis;
    return a;
}

namespace {

// A basis read back: the version of each document it names.
QHash<qint64, qint64> versionsIn(const QString& basis)
{
    QHash<qint64, qint64> versions;
    for (const QString& entry : basis.split(u';', Qt::SkipEmptyParts))
        versions.insert(entry.section(u':', 0, 0).toLongLong(), entry.section(u':', 1, 1).toLongLong());
    return versions;
}

// How many units of an item the invoice (bill) has left to take back, as a
// refusal says it: none, or fewer than the return takes back.
QString unitsLeftText(const Side& side, const Sold& sold, const ItemSum& item, Amount taken, Amount wanted)
{
    const bool payable = side.payable;
    const Amount left = std::max(item.quantity - taken, Amount());
    QString text = left.isZero() ? QStringLiteral("No unit of ") + itemName(item) + QStringLiteral(" is left of ")
                                 : QStringLiteral("Only ") + left.toPlain() + QStringLiteral(" of ") + itemName(item)
                                       + (left > Amount::fromUnits(1) ? QStringLiteral(" are left of ") : QStringLiteral(" is left of "));
    text += sold.name + (payable ? QStringLiteral(" to send back: it bought ") : QStringLiteral(" to take back: it sold "))
          + item.quantity.toPlain();
    if (!taken.isZero())
        text += (payable ? QStringLiteral(", and its other returns sent back ") : QStringLiteral(", and its other returns took back "))
              + taken.toPlain() + QStringLiteral(" of them");
    return text + (payable ? QStringLiteral("; this return cannot send back ") : QStringLiteral("; this return cannot take back "))
         + wanted.toPlain() + u'.';
}

} // namespace

std::optional<UnitsShort> unitsShort(const QSqlDatabase& db, OpenItemTable table, const DocumentPosting& note, qint64 ownTranNo)
{
    if (table == OpenItemTable::None || ReturnNature::of(note.header) == NoteKindRateAdjustment) return std::nullopt;
    const std::optional<qint64> named = returnedBy(note);
    if (!named) return std::nullopt;
    const Side side = sideOf(table);
    const std::optional<Sold> sold = soldUnder(db, side, *named);
    if (!sold) return std::nullopt;
    const Others others = othersOf(returnsUnder(db, side, *named), ownTranNo);
    const Items own = linesOf(note.lines);
    UnitsShort found;
    for (const QString& key : own.order) {
        if (!sold->items.contains(key)) continue;
        const ItemSum item = sold->items.value(key);
        const Amount taken = others.units.value(key);
        const Amount wanted = own.value(key).quantity;
        // Units the invoice never sold are refused as such at the save;
        // here the other returns took those it did.
        if (taken <= Amount() || wanted <= item.quantity - taken) continue;
        if (found.text.isEmpty()) found.text = unitsLeftText(side, *sold, item, taken, wanted);
        for (qsizetype i = 0; i < note.lines.size(); ++i) {
            if (note.lines[i].text(QStringLiteral("ItemCode")).trimmed().toUpper() == key) found.lines << i;
        }
    }
    if (found.lines.isEmpty()) return std::nullopt;
    return found;
}

std::optional<QString> movedSince(const QSqlDatabase& db, OpenItemTable table, const DocumentPosting& shown,
                                  const DocumentPosting& now, const QString& shownBasis, qint64 ownTranNo)
{
    if (table == OpenItemTable::None) return std::nullopt;
    bool same = shown.lines.size() == now.lines.size();
    for (const QString& column : {QStringLiteral("TrAmount"), QString(Columns::Trade::Vat), QString(Columns::Trade::Discount)})
        same = same && shown.header.amount(column) == now.header.amount(column);
    for (qsizetype i = 0; same && i < shown.lines.size(); ++i) {
        for (const QString& column : {QStringLiteral("ItemValue"), QStringLiteral("GrossAmt"), QStringLiteral("DiscAmt")})
            same = same && shown.lines[i].amount(column) == now.lines[i].amount(column);
    }
    if (same) return std::nullopt;
    const Side side = sideOf(table);
    QString invoice = side.payable ? QStringLiteral("its bill") : QStringLiteral("its invoice");
    // What moved them: the invoice (bill) itself, the other returns of it,
    // or both, as the versions read then and now tell; where the figures
    // shown had read nothing, either.
    bool invoiceChanged = shownBasis.isEmpty();
    bool returnsChanged = shownBasis.isEmpty();
    if (const std::optional<qint64> named = returnedBy(now)) {
        if (const std::optional<Sold> sold = soldUnder(db, side, *named)) invoice = sold->name;
        if (!shownBasis.isEmpty()) {
            QHash<qint64, qint64> then = versionsIn(shownBasis);
            QHash<qint64, qint64> is = versionsIn(basisOf(db, side, *named));
            invoiceChanged = then.take(*named) != is.take(*named);
            returnsChanged = then != is;
        }
    }
    QString what;
    if (invoiceChanged && returnsChanged) {
        what = shownBasis.isEmpty() ? invoice + QStringLiteral(" or another return of it was changed")
                                    : invoice + QStringLiteral(" was changed, and another return of it saved or cancelled,");
    } else if (invoiceChanged) {
        what = invoice + QStringLiteral(" was changed");
    } else {
        what = QStringLiteral("Another return of ") + invoice + QStringLiteral(" was saved or cancelled");
    }
    // Units another program took back meanwhile are no longer this
    // return's to take: it says so, not that its figures moved.
    if (const std::optional<UnitsShort> gone = unitsShort(db, table, now, ownTranNo))
        return what + QStringLiteral(" since this return's figures were worked out. ") + gone->text + Nothing;
    // Its totals as they were shown and as they are now: gross + VAT = net.
    const auto totals = [](const DocumentPosting& p) {
        const Amount net = p.header.amount(QStringLiteral("TrAmount"));
        const Amount vat = p.header.amount(Columns::Trade::Vat);
        return figure(net - vat) + QStringLiteral(" + ") + figure(vat) + QStringLiteral(" VAT = ") + figure(net);
    };
    const QString was = totals(shown);
    const QString is = totals(now);
    return what + QStringLiteral(" since this return's figures were worked out: ")
         + (is == was ? QStringLiteral("its lines now credit other figures (") + is + u')'
                      : QStringLiteral("its totals are now ") + is + QStringLiteral(", where they were ") + was)
         + QStringLiteral(". Check the figures it shows now and save again.") + Nothing;
}

void limitTotals(DocumentTotals::Boxes& b, const Allowance& a, const DocumentTotals::Rule& rule,
                 const ItemLineModel::Sums& sums, const QDate& date, const QString& partyCode, const QString& currencyName)
{
    const DocumentTotals::Figures& f = b.figures;
    if (!f.lineTotal) return;
    std::optional<DocumentTotals::Held> held = DocumentTotals::heldTo(rule, sums, b, a.net, date);
    if (!held) return;
    if (a.vat && rule.vat && date >= DocumentTotals::vatStart()) {
        // The last units: the VAT the other returns left, the gross total
        // the rest, and the additional discount what they left of the
        // invoice's (where the discount holds VAT, the till's, it stays what
        // brings the note to its net total). Its rows add up as the
        // invoice's do: on a bill rounded to a whole amount, the line total
        // less the discount stands from the gross total by what the others
        // left of the bill's rounding.
        held->vat = *a.vat;
        held->gross = held->net - *a.vat;
        // Its lines credit what the others left of the invoice's lines (at
        // its prices): its discount is what they left of the invoice's.
        // Lines of a price of their own, or kept at the invoice's price but
        // for their rounding, credit other figures: its discount is what
        // its line total leaves above its gross total, so that its rows
        // add up.
        const bool linesLeft = a.discount && a.linesLeft && cents(*f.lineTotal) == cents(*a.linesLeft);
        if (rule.basis != DocumentTotals::VatBasis::Inside && rule.basis != DocumentTotals::VatBasis::InsideAtPrices)
            held->discount = linesLeft ? *a.discount : *f.lineTotal - held->gross;
    }
    // Goods returned at the invoice's own value credit their share, with
    // the discount that is their share of what the invoice took off; a
    // discount typed above that, or lines at a lower value, credit what the
    // note's own totals give, up to the share.
    const Amount typed = f.discount;
    const bool atInvoiceValue = !a.rateAdjustment && cents(*f.lineTotal) >= a.charged;
    const bool above = !f.net || *f.net > a.net;
    if (!above && !(atInvoiceValue && typed <= std::max(held->discount, Amount()))) return;
    DocumentTotals::showFigures(b, rule, *held, partyCode, currencyName);
}

Amount shownDiscount(const RowValues& header, const QList<RowValues>& lines)
{
    Amount values;
    for (const RowValues& l : lines) values += l.amount(QStringLiteral("ItemValue"));
    return values.roundedToCents() - (header.amount(QStringLiteral("TrAmount")) - header.amount(Columns::Trade::Vat));
}

namespace {

// The returns that took back the last units of an item (or of the whole
// invoice) after others, as they stand now: of each item every unit of
// which the standing goods returns took back, the last of those returns
// saved that took units of it (it credited what the others left of the
// item), where another return crediting the item was saved before it; of
// the whole invoice, every unit of every item back, the last goods return
// saved, where another return was saved before it (it credited what the
// others left of the net total, the VAT and the additional discount). A
// return of no unit takes no last units; a rate adjustment takes none.
struct Taker {
    const Returned* taker = nullptr;
    QStringList items; // the item keys it took the last units of
    bool whole = false;
};

// Whether a return credits anything of an item (key empty: of anything):
// a note of no unit and no figure counts for nothing.
bool creditsAny(const Returned& r, const QString& key)
{
    const auto item = [](const ItemSum& i) { return !i.quantity.isZero() || !i.value.isZero() || !i.charge.isZero(); };
    if (!key.isEmpty()) return r.items.contains(key) && item(r.items.value(key));
    return !r.net.isZero() || !r.vat.isZero() || !r.discount.isZero()
        || std::any_of(r.items.sums.cbegin(), r.items.sums.cend(), item);
}

QList<Taker> takersOf(const Sold& sold, const QList<Returned>& returns)
{
    QHash<QString, Amount> back;
    QHash<QString, const Returned*> last;
    const Returned* lastOfAll = nullptr;
    for (const Returned& r : returns) {
        if (r.rateAdjustment) continue;
        for (const QString& key : r.items.order) {
            const Amount units = r.items.sums[key].quantity;
            back[key] += units;
            if (units <= Amount()) continue;
            if (!last.value(key) || last.value(key)->tranNo < r.tranNo) last[key] = &r;
            if (sold.items.contains(key) && (!lastOfAll || lastOfAll->tranNo < r.tranNo)) lastOfAll = &r;
        }
    }
    // Whether a return saved before the taker credits the item (anything).
    const auto creditedBefore = [&](const Returned* taker, const QString& key) {
        return std::any_of(returns.cbegin(), returns.cend(),
                           [&](const Returned& r) { return r.tranNo < taker->tranNo && creditsAny(r, key); });
    };
    QList<Taker> takers;
    const auto takerFor = [&](const Returned* r) -> Taker& {
        for (Taker& t : takers)
            if (t.taker == r) return t;
        takers.append(Taker{r, {}, false});
        return takers.last();
    };
    bool everyUnit = lastOfAll != nullptr;
    for (const QString& key : sold.items.order) {
        const ItemSum s = sold.items.value(key);
        if (s.quantity <= Amount()) continue;
        if (back.value(key) < s.quantity || !last.value(key)) {
            everyUnit = false;
            continue;
        }
        if (creditedBefore(last.value(key), key)) takerFor(last.value(key)).items << key;
    }
    if (everyUnit && creditedBefore(lastOfAll, QString())) takerFor(lastOfAll).whole = true;
    return takers;
}

// What a taker's credit was worked out from, as the documents stand: of each
// item it took the last units of, the invoice's line figures and those of
// the returns saved before it; of the whole invoice, its totals and every
// figure of the returns saved before it. Empty where the invoice no longer
// stands.
QString takenFrom(const std::optional<Sold>& sold, const QList<Returned>& returns, const Taker& t)
{
    if (!sold) return {};
    const auto item = [](const ItemSum& i) {
        return i.quantity.toPlain() + u'/' + i.value.toPlain() + u'/' + i.charge.toPlain() + u';';
    };
    QString basis;
    QStringList keys = t.items;
    if (t.whole) keys = sold->items.order;
    keys.sort();
    for (const QString& key : std::as_const(keys)) {
        basis += QStringLiteral("I:") + key + u'=' + item(sold->items.value(key));
        for (const Returned& r : returns) {
            if (r.tranNo >= t.taker->tranNo || !creditsAny(r, key)) continue;
            basis += QString::number(r.tranNo) + u':' + key + u'=' + item(r.items.value(key));
        }
    }
    if (t.whole) {
        basis += QStringLiteral("I=") + sold->net.toPlain() + u'/' + sold->vat.toPlain() + u'/' + sold->discount.toPlain() + u';';
        for (const Returned& r : returns) {
            if (r.tranNo >= t.taker->tranNo || !creditsAny(r, QString())) continue;
            basis += QString::number(r.tranNo) + u'=' + r.net.toPlain() + u'/' + r.vat.toPlain() + u'/' + r.discount.toPlain() + u';';
            for (const QString& key : r.items.order) {
                if (!keys.contains(key)) basis += QString::number(r.tranNo) + u':' + key + u'=' + item(r.items.value(key));
            }
        }
    }
    return basis;
}

// The document a stored return's header names, cancelled or not (0: none).
qint64 namedBy(const QSqlDatabase& db, qint64 tranNo)
{
    Sql q(db, QStringLiteral("SELECT COALESCE(%1, 0) FROM Transactions WHERE TranNo = :tran").arg(NamedDocuments::Named));
    q.bind(QStringLiteral(":tran"), tranNo);
    return q.scalar().toLongLong();
}

// Whether the document stands (false: cancelled or gone).
bool stands(const QSqlDatabase& db, qint64 tranNo)
{
    Sql q(db, QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = :tran"));
    q.bind(QStringLiteral(":tran"), tranNo);
    const QVariant cancel = q.scalar();
    return cancel.isValid() && cancel.toInt() == 0;
}

// Whether every line of an item on a return is at a rate some line of the
// invoice (bill) sold it at: held to what the invoice charged, not at a
// price of its own.
bool atSoldRates(const QSqlDatabase& db, qint64 sold, qint64 note, const QString& key)
{
    Sql q(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow n WHERE n.TranNo = :note AND UPPER(TRIM(n.ItemCode)) = :key "
                             "AND NOT EXISTS (SELECT 1 FROM StockFlow s WHERE s.TranNo = :sold AND UPPER(TRIM(s.ItemCode)) = :key2 "
                             "AND s.Rate = n.Rate)"));
    q.bind(QStringLiteral(":note"), note).bind(QStringLiteral(":key"), key).bind(QStringLiteral(":sold"), sold).bind(QStringLiteral(":key2"), key);
    return q.scalar().toLongLong() == 0;
}

// Why a change that moves what a taker's credit was worked out from is
// refused: a change of one of the returns saved before it (doing: what the
// change does to it), or of the invoice (bill) itself (doing empty).
QString takenRestRefusal(const Side& side, const QString& soldName, const QString& takerName, const QString& items,
                         const QString& doing)
{
    const bool payable = side.payable;
    const QString tookBack = payable ? QStringLiteral(" sent back the last units of ") : QStringLiteral(" took back the last units of ");
    const QString credited = payable ? QStringLiteral(", and debited what ") : QStringLiteral(", and credited what ");
    const QString cancelFirst = QStringLiteral(" would change what that was worked out from. Cancel ") + takerName + QStringLiteral(" first.");
    if (!doing.isEmpty()) {
        return takerName + tookBack + soldName + QStringLiteral(" after this return") + credited
             + QStringLiteral("the returns standing then left of it: ") + doing + cancelFirst;
    }
    const QString document = payable ? QStringLiteral("this bill") : QStringLiteral("this invoice");
    return takerName + tookBack + (items.isEmpty() ? document : items + QStringLiteral(" of ") + document)
         + QStringLiteral(" after other returns") + credited + QStringLiteral("they left of it: changing ") + document
         + QStringLiteral("'s figures") + cancelFirst;
}

// The items a taker took the last units of, by name ("" for the whole
// document).
QString takenItems(const Sold& sold, const Taker& t)
{
    if (t.whole) return {};
    QStringList names;
    for (const QString& key : t.items) names << itemName(sold.items.value(key));
    return listed(names);
}

} // namespace

RestRule::RestRule(QSqlDatabase db, OpenItemTable side, int tranType)
    : m_db(std::move(db))
    , m_side(side)
    , m_returns(side != OpenItemTable::None && sideOf(side).returnType() == tranType)
    , m_sold(side != OpenItemTable::None && sideOf(side).soldTypes().contains(tranType))
{
}

void RestRule::note(qint64 tranNo, qint64 draftNamed)
{
    m_held.clear();
    m_stood = true;
    // A new document is saved after every taker: it moves none of what
    // they were worked out from.
    if (tranNo == 0 || (!m_returns && !m_sold)) return;
    m_stood = stands(m_db, tranNo);
    const Side side = sideOf(m_side);
    QList<qint64> named;
    if (m_sold) named << tranNo;
    else named << namedBy(m_db, tranNo) << draftNamed;
    for (const qint64 invoice : std::as_const(named)) {
        if (invoice <= 0 || std::any_of(m_held.cbegin(), m_held.cend(), [&](const Held& h) { return h.invoice == invoice; }))
            continue;
        const std::optional<Sold> sold = soldUnder(m_db, side, invoice);
        if (!sold) continue;
        const QList<Returned> returns = returnsUnder(m_db, side, invoice);
        for (const Taker& t : takersOf(*sold, returns)) {
            // The taker itself is worked out anew at its own save.
            if (m_returns && t.taker->tranNo == tranNo) continue;
            m_held << Held{invoice, t.taker->tranNo, t.items, t.whole, takenFrom(sold, returns, t), sold->name, t.taker->name,
                           takenItems(*sold, t)};
        }
    }
}

void RestRule::check(qint64 tranNo) const
{
    if (m_returns && !m_stood && stands(m_db, tranNo)) checkUncancelled(tranNo);
    if (m_held.isEmpty()) return;
    const Side side = sideOf(m_side);
    for (const Held& h : m_held) {
        const std::optional<Sold> sold = soldUnder(m_db, side, h.invoice);
        const QList<Returned> returns = returnsUnder(m_db, side, h.invoice);
        const auto taker = std::find_if(returns.cbegin(), returns.cend(), [&](const Returned& r) { return r.tranNo == h.taker; });
        if (taker != returns.cend() && takenFrom(sold, returns, Taker{&*taker, h.items, h.whole}) == h.basis) continue;
        QString doing;
        if (m_returns) {
            const bool standsNow = stands(m_db, tranNo);
            doing = !m_stood && standsNow ? QStringLiteral("un-cancelling this return")
                  : m_stood && !standsNow ? QStringLiteral("cancelling this return")
                                          : QStringLiteral("changing this return's figures");
        }
        throw DbError(DbError::Kind::Refused, takenRestRefusal(side, h.soldName, h.takerName, h.itemNames, doing) + Nothing);
    }
}

void RestRule::checkUncancelled(qint64 tranNo) const
{
    const Side side = sideOf(m_side);
    const qint64 invoice = namedBy(m_db, tranNo);
    const std::optional<Sold> sold = invoice > 0 ? soldUnder(m_db, side, invoice) : std::nullopt;
    if (!sold) return;
    const QList<Returned> returns = returnsUnder(m_db, side, invoice);
    for (const Taker& t : takersOf(*sold, returns)) {
        if (t.taker->tranNo != tranNo) continue;
        // What it and the others credit of an item, or of the whole.
        const auto credits = [&](const QString& key) {
            std::pair<Amount, Amount> own; // its own, the others'
            for (const Returned& r : returns) {
                const Amount c = key.isEmpty() ? r.net : r.items.value(key).value;
                (r.tranNo == tranNo ? own.first : own.second) += c;
            }
            return own;
        };
        const auto refuse = [&](const QString& what, Amount charged, Amount credit, Amount others) {
            const bool payable = side.payable;
            throw DbError(DbError::Kind::Refused,
                          (payable ? QStringLiteral("This return would send back the last units of ")
                                   : QStringLiteral("This return would take back the last units of "))
                              + what + QStringLiteral(" again, after other returns, at ")
                              + (payable ? QStringLiteral("the bill's") : QStringLiteral("the invoice's"))
                              + QStringLiteral(" prices, and ") + (payable ? QStringLiteral("debit ") : QStringLiteral("credit "))
                              + figure(credit) + QStringLiteral(" where they leave ") + figure(charged - others)
                              + QStringLiteral(" of it: what it was worked out from changed while it was cancelled. Enter a new "
                                               "return for its units instead.")
                              + Nothing);
        };
        bool allAtPrice = true;
        for (const QString& key : sold->items.order) {
            if (!t.taker->items.contains(key)) continue;
            const bool atPrice = atSoldRates(m_db, sold->tranNo, tranNo, key);
            allAtPrice = allAtPrice && atPrice;
            if (!atPrice || !t.items.contains(key)) continue;
            const auto [own, others] = credits(key);
            const ItemSum s = sold->items.value(key);
            if (cents(own + others) != cents(s.value)) refuse(itemName(s) + QStringLiteral(" of ") + sold->name, s.value, own, others);
        }
        if (t.whole && allAtPrice) {
            const auto [own, others] = credits(QString());
            if (cents(own + others) != cents(sold->net)) refuse(sold->name, sold->net, own, others);
        }
    }
}

std::optional<QString> RestRule::removalRefusal(const QSqlDatabase& db, OpenItemTable table, int tranType, qint64 tranNo,
                                                bool deleting)
{
    if (table == OpenItemTable::None) return std::nullopt;
    const Side side = sideOf(table);
    if (side.returnType() != tranType) return std::nullopt;
    // A cancelled return counts for nothing already.
    if (!stands(db, tranNo)) return std::nullopt;
    const qint64 invoice = namedBy(db, tranNo);
    const std::optional<Sold> sold = invoice > 0 ? soldUnder(db, side, invoice) : std::nullopt;
    if (!sold) return std::nullopt;
    const QList<Returned> returns = returnsUnder(db, side, invoice);
    QList<Returned> without;
    for (const Returned& r : returns)
        if (r.tranNo != tranNo) without << r;
    for (const Taker& t : takersOf(*sold, returns)) {
        if (t.taker->tranNo == tranNo) continue;
        if (takenFrom(sold, returns, t) == takenFrom(sold, without, t)) continue;
        return takenRestRefusal(side, sold->name, t.taker->name, takenItems(*sold, t),
                                deleting ? QStringLiteral("deleting this return") : QStringLiteral("cancelling this return"));
    }
    return std::nullopt;
}

SoldDocumentRule::SoldDocumentRule(QSqlDatabase db, OpenItemTable side, int tranType)
    : m_db(std::move(db))
    , m_side(side)
    , m_applies(side != OpenItemTable::None && sideOf(side).soldTypes().contains(tranType))
{
}

void SoldDocumentRule::note(qint64 tranNo)
{
    if (!m_applies || tranNo == 0) return;
    m_before = faults(tranNo);
}

void SoldDocumentRule::check(qint64 tranNo) const
{
    if (!m_applies) return;
    const QHash<QString, Fault> after = faults(tranNo);
    // In a steady order (quantities first), so that one save is always
    // refused alike.
    QStringList ids = after.keys();
    ids.sort();
    for (const QString& id : std::as_const(ids)) {
        const Fault& f = after[id];
        if (m_before.contains(id) && f.size <= m_before[id].size) continue;
        throw DbError(DbError::Kind::Refused, f.text + Nothing);
    }
}

QHash<QString, SoldDocumentRule::Fault> SoldDocumentRule::faults(qint64 tranNo) const
{
    QHash<QString, Fault> found;
    const Side side = sideOf(m_side);
    const bool payable = side.payable;
    if (!storedKey(m_db, side, tranNo, side.soldTypeList())) return found;
    const QList<Returned> returns = returnsUnder(m_db, side, tranNo);
    if (returns.isEmpty()) return found;
    Sql h(m_db, QStringLiteral("SELECT TranType, DocNo, TrAmount, COALESCE(%1, 0), COALESCE(%2, 0) FROM Transactions "
                               "WHERE TranNo = :tran")
                    .arg(Columns::Trade::Vat, Columns::Trade::Discount));
    h.bind(QStringLiteral(":tran"), tranNo).exec();
    if (!h.next()) return found;
    const Sold sold = soldFrom(m_db, tranNo, h.value(0).toInt(), h.value(1).toLongLong(), h.value(2), h.value(3), h.value(4));

    const QString fromThis = payable ? QStringLiteral(" from this bill") : QStringLiteral(" from this invoice");
    const QString credits = payable ? QStringLiteral(" debited ") : QStringLiteral(" credited ");
    // Every item the returns name, each under its name as the invoice or,
    // where it no longer sells it, as a return names it.
    Items named;
    for (const Returned& r : returns)
        for (const QString& k : r.items.order)
            if (!named.contains(k)) named.add(r.items.value(k).code, r.items.value(k).name, Amount(), Amount());
    const auto nameOf = [&](const QString& k) { return itemName(sold.items.contains(k) ? sold.items.value(k) : named.value(k)); };

    for (const QString& k : std::as_const(named.order)) {
        const ItemSum s = sold.items.value(k);
        const QString& item = k;
        // What the goods returns took back of it, and every return credited.
        Amount taken;
        Amount credited;
        QStringList takers;
        QStringList crediting;
        for (const Returned& r : returns) {
            if (!r.items.contains(k)) continue;
            const ItemSum line = r.items.value(k);
            credited += line.value;
            crediting << r.name;
            if (r.rateAdjustment || line.quantity == Amount()) continue;
            taken += line.quantity;
            takers << r.name;
            // Per unit, no less than the return credited for it.
            if (s.quantity > Amount() && line.quantity <= s.quantity) {
                const Others others = othersOf(returns, r.tranNo);
                const Amount charged = creditAllowed(s, others, k, line.quantity);
                if (cents(line.value) > charged) {
                    found.insert(QStringLiteral("2|") + item + QStringLiteral("|%1").arg(r.tranNo, 12, 10, QChar(u'0')),
                                 {cents(line.value) - charged,
                                  r.name + credits + figure(line.value) + QStringLiteral(" for ") + line.quantity.toPlain()
                                      + QStringLiteral(" of ") + nameOf(k) + fromThis
                                      + QStringLiteral("; it cannot charge less than that for them.")});
                }
            }
        }
        if (taken > s.quantity) {
            found.insert(QStringLiteral("1|") + item,
                         {taken - s.quantity,
                          listed(takers) + (payable ? QStringLiteral(" sent back ") : QStringLiteral(" took back "))
                              + taken.toPlain() + QStringLiteral(" of ") + nameOf(k) + fromThis
                              + (payable ? QStringLiteral("; it cannot buy less than that.")
                                         : QStringLiteral("; it cannot sell less than that."))});
        }
        if (cents(credited) > cents(s.value)) {
            found.insert(QStringLiteral("3|") + item,
                         {cents(credited) - cents(s.value),
                          listed(crediting) + credits + figure(credited) + QStringLiteral(" for ") + nameOf(k) + fromThis
                              + QStringLiteral("; it cannot charge less than that for it.")});
        }
    }

    // Each return's net total within its share of the invoice's.
    Amount all;
    QStringList names;
    for (const Returned& r : returns) {
        all += r.net;
        names << r.name;
    }
    for (const Returned& r : returns) {
        const std::optional<Detail> d = detailOf(sold, returns, r.tranNo, r.items, r.rateAdjustment);
        if (!d || cents(r.net) <= netAllowed(sold, returns, r.tranNo, r.items, r.rateAdjustment, *d)) continue;
        const QString id = QStringLiteral("4|%1").arg(r.tranNo, 12, 10, QChar(u'0'));
        if (d->byShare) {
            found.insert(id, {cents(r.net) - d->allowance.net,
                              r.name + credits + figure(r.net) + QStringLiteral(" for what it ")
                                  + (payable ? QStringLiteral("sent back") : QStringLiteral("took back")) + fromThis
                                  + QStringLiteral("; it cannot charge less than that for it (it would charge ")
                                  + figure(d->share) + QStringLiteral(").")});
        } else {
            found.insert(id, {cents(r.net) - d->allowance.net,
                              listed(names) + credits + figure(all) + QStringLiteral(" in all")
                                  + (payable ? QStringLiteral(" against this bill") : QStringLiteral(" against this invoice"))
                                  + QStringLiteral("; it cannot charge less than that (its net total would be ")
                                  + figure(sold.net) + QStringLiteral(").")});
        }
    }
    return found;
}

} // namespace ReturnLimits
