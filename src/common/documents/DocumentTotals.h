#pragma once

#include "common/documents/ItemLineModel.h"

#include <QDate>
#include <QString>

// The totals of a document window, recomputed from its line sums and the
// three amount boxes the user types into. Every amount is read back from the
// text a box shows, so what a box shows (to the cent) is what the next step
// uses; texts are in the form "0.00; (0.00)" (a negative in parentheses).
namespace DocumentTotals {

// What one kind of document sets for itself.
struct Rule {
    enum class Summed { NetValue, Gross };                 // the line column the document total sums
    enum class Rounding { None, GrossAfterDiscount, Sum }; // to a whole amount, half to even
    Summed summed = Summed::NetValue;
    Rounding rounding = Rounding::None;
    bool vat = true;          // 5 % VAT computed for documents dated from 2018-01-01
    // The VAT is inside the total (the till whose prices do not already
    // leave the VAT out): with S the total after the additional discount,
    // the VAT is S × 5 / 105 to the cent (typed before 2018), the gross total
    // S less the VAT and the net total S. Otherwise the VAT is added on top
    // of the gross total.
    bool vatInside = false;
    // The balance is the change: received less net total (otherwise what
    // is left to pay: net total less received).
    bool balanceIsChange = false;
    qint64 walkInCode = 0;    // the customer who always pays the whole document (0: none)
    bool words = true;        // the net total in words
    // How a negative net total reads in words: as its absolute value, or
    // (false) from the number at the start of its text, which "(12.00)"
    // does not have, so as zero.
    bool wordsOfSize = false;
    // The words are of the net total's size times this factor where it is
    // not 1 (a quotation words its total with 5 % VAT added: 1.05).
    Amount wordsFactor = Amount::fromUnits(1);
};

// The texts of the boxes: the three typed ones go in, all of them come out.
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
};

// The display form "0.00; (0.00)".
QString shown(Amount a);

// The first day from which VAT is computed.
QDate vatStart();

Boxes compute(const Rule& rule, const ItemLineModel::Sums& sums, const Boxes& typed, const QDate& date,
              const QString& partyCode, const QString& currencyName);

} // namespace DocumentTotals
