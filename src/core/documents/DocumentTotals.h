#pragma once

#include "core/documents/ItemLineModel.h"
#include "core/rows/RowValues.h"

#include <QDate>
#include <QString>

// The totals of a document window, recomputed from its line sums and the
// three amount boxes the user types into. Every total comes out twice: as
// the text its box shows ("0.00; (0.00)", a negative in parentheses) and as
// the Amount that text shows (a computed total to the cent, a typed one as
// read when it entered). The next step of the totals, the checks and the
// posting read the Amounts; the texts are for display.
namespace DocumentTotals {

// How the 5 % VAT stands to the prices of a document. A new document takes
// the user's setting "Price IncludeVAT" (where its kind reads it); a stored
// one keeps the basis it was saved under (storedBasis), so that reopening
// or saving it again under another setting moves none of its figures.
enum class VatBasis {
    // The prices leave the VAT out: it is added to the gross total.
    Added,
    // The prices hold the VAT: each line's net leaves it out to the cent,
    // and the net total is what the lines charge less the additional
    // discount with its VAT, so the VAT is the net total less the gross
    // total and the figures add up to the prices.
    Included,
    // The prices hold the VAT and the customer pays them as they stand, less
    // an additional discount taken off that total (the till when prices are
    // set not to include VAT). From 2018 each line's net leaves out the VAT
    // its price holds, to the cent, as where prices include it; the gross
    // total is the lines' nets less the discount's share net of VAT, so
    // that the lines add up to what the sale credits to sales, and the VAT
    // is the rest of what the customer pays. Before 2018 the prices hold no
    // VAT: the lines stand at their prices and a VAT typed is taken out of
    // the total.
    Inside,
    // Till sales saved before their lines left out the VAT (stored ones
    // only): the lines at their prices, the VAT the share of the total after
    // the additional discount that is 5 % of the rest, to the cent.
    InsideAtPrices,
};

// The basis of a new document under the user's setting. Where the VAT is
// part of the total and never added to it (the till), prices that leave it
// out are charged as they stand with the VAT inside them.
VatBasis basisFor(bool pricesIncludeVat, bool vatPartOfTotal = false);

// Whether the lines of a document dated so leave out the VAT their prices
// hold (each line's net to the cent) under the basis.
bool linesLeaveVatOut(VatBasis basis, const QDate& date);

// The basis a stored document was saved under, read from its own figures
// (Transactions header, StockFlow lines): the basis whose totals of these
// lines give the stored net total and VAT, among those the lines allow (a
// line whose net is what it charges less the VAT it holds: included or
// inside, the fallback first among them, else included; a line at its price
// that would have left VAT out: added or inside at prices, else added; no
// line that tells: the fallback first, else the fallback).
VatBasis storedBasis(const RowValues& header, const QList<RowValues>& lines, VatBasis fallback);

// A total and the VAT it carries under a basis: added, 5 % to the cent on
// top; included or inside, the share of the total that is 5 % of the rest.
struct WithVat {
    Amount vat;
    Amount total; // with the VAT
};
WithVat withVat(Amount total, VatBasis basis);

// What one kind of document sets for itself.
struct Rule {
    enum class Summed { NetValue, Gross };                 // the line column the document total sums
    enum class Rounding { None, GrossAfterDiscount, Sum }; // to a whole amount, half to even
    Summed summed = Summed::NetValue;
    Rounding rounding = Rounding::None;
    bool vat = true;          // 5 % VAT computed for documents dated from 2018-01-01
    // How the VAT stands to the prices (the document's own basis). With S
    // what the lines charge (gross less their discounts) less the additional
    // discount: Inside, from 2018, the net total is S, the gross total the
    // lines' nets less the additional discount's share net of VAT (the
    // discount less its 5 / 105 to the cent) and the VAT the rest. Inside
    // before 2018, and InsideAtPrices: with S the line total less the
    // additional discount, the VAT is S × 5 / 105 to the cent (typed before
    // 2018), the gross total S less the VAT and the net total S. Included,
    // from 2018: the net total is S with 5 % of the additional discount off
    // too, and the VAT the net total less the gross total. Otherwise the VAT
    // is added on top of the gross total.
    VatBasis basis = VatBasis::Added;
    // The balance is the change: received less net total (otherwise what
    // is left to pay: net total less received).
    bool balanceIsChange = false;
    qint64 walkInCode = 0;    // the customer who always pays the whole document (0: none)
    bool words = true;        // the net total in words (of its size)
};

// The figures of the boxes, each the very amount its box shows; none where
// the box reads "Too large" (the save is refused before anything reads it).
struct Figures {
    std::optional<Amount> lineGross;    // GrTot
    std::optional<Amount> lineDiscount; // Disc
    std::optional<Amount> lineTotal;    // TExc
    std::optional<Amount> gross;        // GTotal
    Amount discount;                    // the typed additional discount (0 when it is no number)
    std::optional<Amount> vat;          // Carriage
    std::optional<Amount> net;          // NetTotal
    std::optional<Amount> received;     // Received
    std::optional<Amount> balance;      // Balance
};

// The texts of the boxes: the three typed ones go in, all of them come out,
// with their figures.
struct Boxes {
    QString Qtotal;   // sums of the line columns
    QString GrTot;
    QString Disc;
    QString TExc;
    QString GTotal;   // line total less the additional discount
    QString Discount; // typed: additional discount
    QString Carriage; // VAT: computed, or typed before 2018
    QString NetTotal;
    QString Received; // typed: amount received at once
    QString Balance;
    QString AmtWords; // currency name, the net total in words, " only."
    Figures figures;  // out only: what the boxes show, as amounts
    // In: the additional discount box still shows a discount the totals put
    // in it (a return's share of what its invoice took off), and Discount
    // is what was typed before that (TotalsBoxes keeps it).
    bool discountKept = false;
    // Out: where the totals put a discount of their own in that box, what
    // counts as typed from then on; none: what was typed as the totals read
    // it.
    std::optional<QString> typedDiscount;
};

// The display form "0.00; (0.00)".
QString shown(Amount a);
// A typed amount box read once, where it enters, by the rule of the totals:
// its numeric reading ("(12.00)" is -12); none when it is empty or no number.
std::optional<Amount> typed(const QString& text);

// The first day from which VAT is computed.
QDate vatStart();

// Each box on its own: a total beyond what the program holds, or made of
// one that is (a line too large), shows AmountLimits::TooLargeText (and so
// do the words of such a net total), while the others show their figures:
// the quantity sum of an oversized line's document, a VAT typed before
// 2018. A computed VAT that cannot be had reads "Too large" too, never the
// figure it showed before.
Boxes compute(const Rule& rule, const ItemLineModel::Sums& sums, const Boxes& typed, const QDate& date,
              const QString& partyCode, const QString& currencyName);

// The figures of a document whose net total is held to a given figure (a
// return held to what its invoice charged for what it takes back): the
// additional discount is the least that brings the net total its own
// figures give (to the cent, without a rounding to whole amounts) to that
// figure or below (below zero where its lines charge less than that: the
// invoice rounded its total up); the gross total is what its figures give
// with that discount, and the VAT the rest of the held net total. So the
// rows add up (line total less the discount, gross total and VAT, net
// total), and the VAT is what the document's own figures give with that
// discount, or the cent more a rounding leaves. None where a figure is
// beyond what the program holds.
struct Held {
    Amount discount;
    Amount gross;
    Amount vat;
    Amount net;
};
std::optional<Held> heldTo(const Rule& rule, const ItemLineModel::Sums& sums, const Boxes& typed, Amount net,
                           const QDate& date);

// Shows figures decided elsewhere (a held total, or a stored document's own)
// in the boxes: the additional discount, gross total, VAT and net total as
// given; the words, the amount received by the walk-in customer and the
// balance follow the net total, as compute() makes them.
void showFigures(Boxes& boxes, const Rule& rule, const Held& figures, const QString& partyCode, const QString& currencyName);

} // namespace DocumentTotals
