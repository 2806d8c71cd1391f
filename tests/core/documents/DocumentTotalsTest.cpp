/*
 * Checks how a document's totals are worked out from its line sums, the boxes a user typed, the
 * date and the customer's code. Most tests build sums and typed boxes with the small helpers, run
 * them through DocumentTotals::compute under a Rule, and compare the resulting texts, or the
 * figures kept beside them, with amounts worked out by hand. The VAT basis in the Rule decides
 * whether 5 % goes on top of the lines or is found inside their prices, and the date decides
 * whether VAT is computed or taken as typed. Later tests feed results back in: stored rows are
 * read for their basis, totals are held to a given figure, and a return limit is put on boxes
 * already computed.
 */
#include "core/documents/DocumentTotals.h"
#include "core/documents/AmountLimits.h"
#include "core/documents/LineAmounts.h"
#include "core/documents/ReturnLimits.h"

#include <gtest/gtest.h>

namespace {

using Rule = DocumentTotals::Rule;

// Amounts are in cents, the quantity in whole units. A grossCents of 0 means "same as the net", so
// a test that gives only a net has lines without discount or VAT between the two; sums(1, 0, 250)
// is the way to make them differ.
ItemLineModel::Sums sums(qint64 qty, qint64 netCents, qint64 grossCents = 0)
{
    ItemLineModel::Sums s;
    s.quantity = Amount::fromUnits(qty);
    s.net = Amount::fromCents(netCents);
    s.gross = Amount::fromCents(grossCents ? grossCents : netCents);
    return s;
}

// Fills only the three boxes a user can type into, as raw text, so that tests can pass an empty
// box or text that is no number. The other boxes stay as Boxes makes them, which shows that
// compute does not need them as input.
DocumentTotals::Boxes typed(const char* discount, const char* carriage, const char* received)
{
    DocumentTotals::Boxes b;
    b.Discount = QString::fromLatin1(discount);
    b.Carriage = QString::fromLatin1(carriage);
    b.Received = QString::fromLatin1(received);
    return b;
}

// The starting point for invoice tests: the defaults of Rule plus the walk-in code. The code is a
// number here while compute takes the party as text, so "12001001" is the walk-in customer and
// "12001005" an ordinary one.
Rule invoiceRule()
{
    Rule r;
    r.walkInCode = 12001001;
    return r;
}

// The two days on either side of the change: from the first on, VAT is computed and a typed one is
// replaced; up to the second, the typed VAT stands. Keeping them adjacent pins the boundary to the
// day.
const QDate from2018(2018, 1, 1);
const QDate before2018(2017, 12, 31);

} // namespace

// Traces the plain invoice: 130.00 less 10 is 120.00, 5 % of that is 6.00, together 126.00, and
// 100 received leaves 26.00. The typed "0.00" for VAT is replaced because the date is in 2018,
// while the received box keeps the text "100" as it was typed, without decimals added.
TEST(DocumentTotals, SumsTheLinesTakesTheDiscountAddsVatAndLeavesTheBalance)
{
    const auto b = DocumentTotals::compute(invoiceRule(), sums(3, 13000), typed("10", "0.00", "100"), from2018,
                                           QStringLiteral("12001005"), QStringLiteral("US Dollar"));
    EXPECT_EQ(b.Qtotal, QStringLiteral("3.00"));
    EXPECT_EQ(b.TExc, QStringLiteral("130.00"));
    EXPECT_EQ(b.GTotal, QStringLiteral("120.00"));
    EXPECT_EQ(b.Carriage, QStringLiteral("6.00"));
    EXPECT_EQ(b.NetTotal, QStringLiteral("126.00"));
    EXPECT_EQ(b.Received, QStringLiteral("100"));
    EXPECT_EQ(b.Balance, QStringLiteral("26.00"));
    EXPECT_EQ(b.AmtWords, QStringLiteral("US Dollar one hundred twenty-six and 00/100 only."));

    // Running it again on its own output changes nothing.
    const auto again = DocumentTotals::compute(invoiceRule(), sums(3, 13000), b, from2018, QStringLiteral("12001005"),
                                               QStringLiteral("US Dollar"));
    EXPECT_EQ(again.Carriage, b.Carriage);
    EXPECT_EQ(again.Balance, b.Balance);
}

// The typed VAT goes into the total with its sign: 130.00 less 10 less 4.50 is 115.50. Its text is
// kept as typed, "-4.5", but text that is no number becomes "0.00", and so does an empty received
// box.
TEST(DocumentTotals, BeforeTheVatYearTheTypedVatStands)
{
    const auto b = DocumentTotals::compute(invoiceRule(), sums(3, 13000), typed("10", "-4.5", ""), before2018,
                                           QStringLiteral("12001005"), QString());
    EXPECT_EQ(b.Carriage, QStringLiteral("-4.5"));
    EXPECT_EQ(b.NetTotal, QStringLiteral("115.50"));
    EXPECT_EQ(b.Received, QStringLiteral("0.00"));
    EXPECT_EQ(DocumentTotals::compute(invoiceRule(), sums(1, 100), typed("", "x", ""), before2018, QString(), QString())
                  .Carriage,
              QStringLiteral("0.00"));
}

// The typed 40 is overwritten by the net total, 100.00 plus 5.00, so nothing is left to pay. This
// hangs on the party matching the walkInCode of the rule.
TEST(DocumentTotals, TheWalkInCustomerAlwaysPaysTheWholeNetTotal)
{
    const auto b = DocumentTotals::compute(invoiceRule(), sums(1, 10000), typed("0.00", "0.00", "40"), from2018,
                                           QStringLiteral("12001001"), QString());
    EXPECT_EQ(b.Received, QStringLiteral("105.00"));
    EXPECT_EQ(b.Balance, QStringLiteral("0.00"));
}

// 100.00 less 150 is -50.00, and the VAT follows the sign: -2.50, for a net of -52.50. The shown
// form starts with a space before the parenthesis, which the expected texts must keep. "abc"
// counts as nothing received, so the balance is the whole net total.
TEST(DocumentTotals, ADiscountAboveTheLinesShowsNegativesInParenthesesAndWordsOfTheirSize)
{
    const auto b = DocumentTotals::compute(invoiceRule(), sums(1, 10000), typed("150", "", "abc"), from2018,
                                           QStringLiteral("12001005"), QStringLiteral("US Dollar"));
    EXPECT_EQ(b.GTotal, QStringLiteral(" (50.00)"));
    EXPECT_EQ(b.Carriage, QStringLiteral(" (2.50)"));
    EXPECT_EQ(b.NetTotal, QStringLiteral(" (52.50)"));
    EXPECT_EQ(b.Received, QStringLiteral("0.00"));
    EXPECT_EQ(b.Balance, QStringLiteral(" (52.50)"));
    EXPECT_EQ(b.AmtWords, QStringLiteral("US Dollar fifty-two and 50/100 only."));
    EXPECT_EQ(DocumentTotals::compute(invoiceRule(), sums(0, 0), typed("", "", ""), from2018, QString(), QString()).Discount,
              QStringLiteral("0.00"));
}

TEST(DocumentTotals, KindsThatRoundTakeTheNearestWholeAmountHalfToEven)
{
    // Summing the gross is what makes the net of 0 in these sums irrelevant. The two cases lie
    // exactly on a half, so they tell half-to-even from half-up: 2.50 goes down to 2.00 and 3.50
    // up to 4.00, where half-up would give 3.00 for the first.
    Rule sum;
    sum.summed = Rule::Summed::Gross;
    sum.rounding = Rule::Rounding::Sum;
    sum.vat = false;
    EXPECT_EQ(DocumentTotals::compute(sum, sums(1, 0, 250), typed("", "", ""), from2018, QString(), QString()).TExc,
              QStringLiteral("2.00"));
    EXPECT_EQ(DocumentTotals::compute(sum, sums(1, 0, 350), typed("", "", ""), from2018, QString(), QString()).TExc,
              QStringLiteral("4.00"));
    // Here the rounding comes after the discount: 10.51 less 0.01 is 10.50, which goes to the even
    // 10.00. Rounding before the discount would start from 11.00 and could not end there.
    Rule gross = invoiceRule();
    gross.rounding = Rule::Rounding::GrossAfterDiscount;
    EXPECT_EQ(DocumentTotals::compute(gross, sums(1, 1051), typed("0.01", "", ""), from2018, QString(), QString()).GTotal,
              QStringLiteral("10.00"));
}

// The net total is what the lines charge less the discount, and the VAT is 5/105 of that, with the
// gross total as the remainder. For 21.10 the share is 1.0048, shown as 1.00, which leaves 20.10.
// Taking the gross as the remainder keeps the gross and the VAT adding up to the net whatever the
// rounding does.
TEST(DocumentTotals, InsideTheTotalTheVatIsTheShareOfTheTotalAfterDiscount)
{
    // Till sales stored with their lines at their prices.
    Rule till;
    till.basis = DocumentTotals::VatBasis::InsideAtPrices;
    till.balanceIsChange = true;
    struct Case {
        qint64 netCents;
        const char* discount;
        const char* carriage;
        QDate date;
        const char* gross;
        const char* vat;
        const char* net;
    };
    // The two smallest cases sit on either side of half a cent: 5/105 of 0.11 is 0.0052 and gives
    // 0.01, while that of 0.10 is 0.0048 and gives nothing. In the last case 100.00 less 150 is
    // -50.00, and its VAT share is negative too.
    const QList<Case> cases = {
        {10500, "0.00", "0.00", QDate(2019, 3, 1), "100.00", "5.00", "105.00"},
        {2110, "0.00", "0.00", QDate(2019, 3, 1), "20.10", "1.00", "21.10"},
        {11500, "10", "0.00", QDate(2019, 3, 1), "100.00", "5.00", "105.00"}, // after the additional discount
        {11, "", "", QDate(2019, 3, 1), "0.10", "0.01", "0.11"},              // to the nearest cent
        {10, "", "", QDate(2019, 3, 1), "0.10", "0.00", "0.10"},
        {10500, "0.00", "0.00", before2018, "105.00", "0.00", "105.00"},
        {10500, "0.00", "3.00", before2018, "102.00", "3.00", "105.00"},     // typed before 2018
        {10500, "0.00", "7.50", from2018, "100.00", "5.00", "105.00"},       // computed from 2018
        {10000, "150", "", from2018, " (47.62)", " (2.38)", " (50.00)"},
    };
    for (const Case& c : cases) {
        const auto b = DocumentTotals::compute(till, sums(1, c.netCents), typed(c.discount, c.carriage, ""), c.date,
                                               QStringLiteral("12001001"), QStringLiteral("Dirham"));
        EXPECT_EQ(b.GTotal, QString::fromLatin1(c.gross)) << c.netCents;
        EXPECT_EQ(b.Carriage, QString::fromLatin1(c.vat)) << c.netCents;
        EXPECT_EQ(b.NetTotal, QString::fromLatin1(c.net)) << c.netCents;
        // The walk-in customer does not pay the total by itself at the till.
        EXPECT_EQ(b.Received, QStringLiteral("0.00"));
    }
    // A negative total reads as its size in words.
    EXPECT_EQ(DocumentTotals::compute(till, sums(1, 10000), typed("150", "", ""), from2018, QString(), QStringLiteral("Dirham"))
                  .AmtWords,
              QStringLiteral("Dirham fifty and 00/100 only."));
}

// Unlike InsideAtPrices, the Inside basis has each line take out its own VAT, rounded to the cent,
// before the totals see it. For 100.00, 30.00 and 0.01 the lines keep 95.24, 28.57 and 0.01, which
// makes 123.82, and the VAT is what remains of the 130.01 charged.
TEST(DocumentTotals, AtTheTillTheLinesLeaveOutTheVatTheirPricesHoldAndAddUpToTheGrossTotal)
{
    using DocumentTotals::VatBasis;
    Rule till;
    till.basis = VatBasis::Inside;
    till.balanceIsChange = true;
    struct Case {
        // The discount below comes off what the lines charge, VAT included: 115.00 less 10 is
        // 105.00, of which 5.00 is VAT.
        QList<qint64> lineCents; // what each line charges
        const char* discount;
        const char* gross;
        const char* vat;
        const char* net;
    };
    const QList<Case> cases = {
        {{10500}, "0.00", "100.00", "5.00", "105.00"},
        {{2110}, "0.00", "20.10", "1.00", "21.10"},
        {{11500}, "10", "100.00", "5.00", "105.00"},
        // Each line's VAT to the cent: the lines' nets are the gross total,
        // a cent from the VAT of their sum (0.04 of 0.93).
        {{31, 31, 31}, "0.00", "0.90", "0.03", "0.93"},
        {{10000, 3000, 1}, "0.00", "123.82", "6.19", "130.01"},
        {{10000}, "150", " (47.62)", " (2.38)", " (50.00)"},
    };
    for (const Case& c : cases) {
        ItemLineModel::Sums s;
        QList<Amount> nets;
        for (const qint64 cents : c.lineCents) {
            // The last argument comes from linesLeaveVatOut so that the lines are priced by the
            // same basis and date that compute is given below. With a different pairing, the net
            // sums would hold VAT that the totals do not expect, or lack VAT they do.
            const LineAmounts a = LineAmounts::compute(Amount::fromUnits(1), Amount::fromCents(cents), std::nullopt, Amount(),
                                                       DocumentTotals::linesLeaveVatOut(VatBasis::Inside, from2018));
            s.quantity += Amount::fromUnits(1);
            // The gross sum carries what is charged and the net sum what is left without VAT; for
            // three lines of 0.31 that is 0.93 and 0.90. The totals need both, as the VAT is the
            // difference between them.
            s.gross += a.gross;
            s.net += a.net;
            nets << a.net;
        }
        const auto b = DocumentTotals::compute(till, s, typed(c.discount, "0.00", ""), from2018, QString(), QString());
        EXPECT_EQ(b.GTotal, QString::fromLatin1(c.gross)) << c.gross;
        EXPECT_EQ(b.Carriage, QString::fromLatin1(c.vat)) << c.gross;
        EXPECT_EQ(b.NetTotal, QString::fromLatin1(c.net)) << c.gross;
        // Without an additional discount the lines are what the sale credits.
        if (QString::fromLatin1(c.discount).toDouble() == 0) {
            EXPECT_EQ(DocumentTotals::shown(s.net), b.GTotal) << c.gross;
        }
    }
    // Before 2018 a price holds no VAT: the lines stand at their prices and a
    // typed VAT comes out of the total.
    EXPECT_FALSE(DocumentTotals::linesLeaveVatOut(VatBasis::Inside, before2018));
    const auto early = DocumentTotals::compute(till, sums(1, 10500), typed("0.00", "3.00", ""), before2018, QString(), QString());
    EXPECT_EQ(early.GTotal, QStringLiteral("102.00"));
    EXPECT_EQ(early.NetTotal, QStringLiteral("105.00"));
}

// The balance has the opposite sign to an invoice's: received less net total. 500 for 420.00 gives
// 80.00 back, and 400 shows as -20.00, still owed. An empty box and text that is no number both
// count as nothing handed over.
TEST(DocumentTotals, AtTheTillTheBalanceIsTheChangeOfWhatWasHandedOver)
{
    Rule till;
    till.basis = DocumentTotals::VatBasis::Inside;
    till.balanceIsChange = true;
    const QList<std::pair<const char*, const char*>> cases = {
        {"500", "80.00"}, {"400", " (20.00)"}, {"420", "0.00"}, {"", " (420.00)"}, {"cash", " (420.00)"}};
    for (const auto& [received, change] : cases) {
        const auto b = DocumentTotals::compute(till, sums(4, 42000), typed("", "", received), from2018, QString(), QString());
        EXPECT_EQ(b.Balance, QString::fromLatin1(change)) << received;
    }
}

namespace {

// One line as a user enters it, with its rate in cents and its discount as a percentage. A
// discountRate of 0 stands for no rate at all, and priced turns it into an empty optional.
struct Line {
    qint64 quantity;
    qint64 rateCents;
    qint64 discountRate = 0; // %
};

// The lines as a grid prices them under a basis, and their stored rows.
struct Priced {
    // Both members come from the same LineAmounts, so totals computed from the sums and a basis
    // read from the rows speak of the same document.
    ItemLineModel::Sums sums;
    QList<RowValues> rows;
};

// The date matters as much as the basis, since before 2018 the lines keep their full prices. It
// defaults to from2018, so a test for an earlier document must pass its own date if the lines are
// to be priced by it.
Priced priced(const QList<Line>& lines, DocumentTotals::VatBasis basis, const QDate& date = from2018)
{
    Priced p;
    for (const Line& l : lines) {
        const std::optional<Amount> rate = l.discountRate ? std::optional(Amount::fromUnits(l.discountRate)) : std::nullopt;
        const LineAmounts a = LineAmounts::compute(Amount::fromUnits(l.quantity), Amount::fromCents(l.rateCents), rate,
                                                   Amount(), DocumentTotals::linesLeaveVatOut(basis, date));
        p.sums.quantity += Amount::fromUnits(l.quantity);
        p.sums.gross += a.gross;
        p.sums.discount += a.discount;
        p.sums.net += a.net;
        RowValues r;
        // These three columns are what the test of stored documents hands to storedBasis. The
        // gross less the discount is what the line charges; an ItemValue below that shows VAT was
        // left out of it.
        r.set(QStringLiteral("GrossAmt"), a.gross).set(QStringLiteral("DiscAmt"), a.discount).set(QStringLiteral("ItemValue"), a.net);
        p.rows << r;
    }
    return p;
}

Rule basisRule(DocumentTotals::VatBasis basis)
{
    Rule r = invoiceRule();
    r.basis = basis;
    return r;
}

} // namespace

// The VAT is taken out line by line. For 105.00 and for two at 52.50 less 10 %, which is 94.50,
// the VAT is 5.00 and 4.50, leaving 190.00 of the 199.50 charged. An additional discount comes off
// the amount without VAT: 9.50 also removes 0.475 of VAT, and the 9.025 left is expected as 9.02.
TEST(DocumentTotals, WherePricesIncludeVatTheNetTotalIsWhatTheLinesChargeAndTheVatTheRest)
{
    using DocumentTotals::VatBasis;
    struct Case {
        QList<Line> lines;
        const char* discount;
        const char* gross;
        const char* vat;
        const char* net;
    };
    const QList<Case> cases = {
        {{{500, 1100}}, "0.00", "5238.10", "261.90", "5500.00"},            // not a penny above the prices
        {{{5, 2000}, {2, 1500}}, "0.00", "123.81", "6.19", "130.00"},
        {{{1, 10500}, {2, 5250, 10}}, "0.00", "190.00", "9.50", "199.50"}, // a line discount
        // The additional discount comes off with the VAT it would have carried.
        {{{1, 10500}, {2, 5250, 10}}, "9.50", "180.50", "9.02", "189.52"},
        {{{1, 10}}, "0.00", "0.10", "0.00", "0.10"}, // too little to hold a cent of VAT
    };
    for (const Case& c : cases) {
        const Priced p = priced(c.lines, VatBasis::Included);
        const auto b = DocumentTotals::compute(basisRule(VatBasis::Included), p.sums, typed(c.discount, "0.00", ""), from2018,
                                               QString(), QStringLiteral("Dirham"));
        EXPECT_EQ(b.GTotal, QString::fromLatin1(c.gross)) << c.net;
        EXPECT_EQ(b.Carriage, QString::fromLatin1(c.vat)) << c.net;
        EXPECT_EQ(b.NetTotal, QString::fromLatin1(c.net)) << c.net;
        // A second run on its own output changes nothing.
        EXPECT_EQ(DocumentTotals::compute(basisRule(VatBasis::Included), p.sums, b, from2018, QString(), QStringLiteral("Dirham")).NetTotal,
                  b.NetTotal);
    }
    // Before 2018 the typed VAT is added to the gross total as on any invoice.
    const Priced p = priced({{1, 10500}}, VatBasis::Included);
    const auto early = DocumentTotals::compute(basisRule(VatBasis::Included), p.sums, typed("0.00", "3.00", ""), before2018,
                                               QString(), QString());
    EXPECT_EQ(early.NetTotal, QStringLiteral("103.00"));
}

// Saves each document in memory, reads its basis back from the header and rows, and totals it
// again. The basis read is not compared with the one saved, because small or empty documents can
// fit more than one; what must hold is that the gross total, VAT and net total come out the same
// whatever fallback is passed.
TEST(DocumentTotals, AStoredDocumentIsTotalledAgainUnderTheBasisItWasSavedUnder)
{
    using DocumentTotals::VatBasis;
    // The tiny lines are the hard ones. At 0.10 and 0.05 neither line holds a cent of VAT, so
    // their stored values equal their prices under every basis. Yet 5/105 of their sum, 0.15,
    // rounds to 0.01, so InsideAtPrices and Inside differ in the totals, and only the header can
    // tell them apart.
    const QList<QList<Line>> documents = {
        {{500, 1100}},
        {{5, 2000}, {2, 1500}},
        {{1, 10500}, {2, 5250, 10}},
        {{1, 10}},           // no line tells the basis
        {{1, 10}, {1, 5}},
        {},
    };
    const QList<QDate> dates = {from2018, before2018};
    for (const VatBasis saved : {VatBasis::Added, VatBasis::Included, VatBasis::Inside, VatBasis::InsideAtPrices}) {
        for (const QList<Line>& lines : documents) {
            for (const QDate& date : dates) {
                for (const char* discount : {"0.00", "2.50"}) {
                    const Priced p = priced(lines, saved, date);
                    // The typed VAT of 1.25 counts only for the date before 2018; from 2018 on it
                    // is replaced by the computed one.
                    const auto b = DocumentTotals::compute(basisRule(saved), p.sums, typed(discount, "1.25", ""), date,
                                                           QString(), QString());
                    // The header stores the amounts read back from the shown texts, so it holds
                    // figures to the cent as displayed. Negative ones, such as 0.10 less a
                    // discount of 2.50, must survive the parentheses for this to work.
                    RowValues header;
                    header.set(QStringLiteral("TranDate"), date)
                        .set(QStringLiteral("Discount"), *Amount::parse(b.Discount))
                        .set(QStringLiteral("Carriage"), *Amount::parse(b.Carriage))
                        .set(QStringLiteral("TrAmount"), *Amount::parse(b.NetTotal));
                    for (const VatBasis fallback : {VatBasis::Added, VatBasis::Included, VatBasis::Inside}) {
                        const VatBasis read = DocumentTotals::storedBasis(header, p.rows, fallback);
                        // The temporary byte arrays live until the end of this statement, and
                        // typed copies their text into QStrings, so no pointer outlives its data.
                        // The received box is left empty, as the checks below do not look at it or
                        // at the balance.
                        DocumentTotals::Boxes reopened = typed(b.Discount.toLatin1().constData(),
                                                               b.Carriage.toLatin1().constData(), "");
                        const auto again = DocumentTotals::compute(basisRule(read), p.sums, reopened, date, QString(), QString());
                        // Called from the message part of the checks, which runs only on failure,
                        // so the text is not built for every one of the combinations.
                        const auto where = [&] {
                            return QStringLiteral("saved %1, %2 lines, %3, discount %4, fallback %5")
                                .arg(int(saved))
                                .arg(lines.size())
                                .arg(date.toString(Qt::ISODate))
                                .arg(QString::fromLatin1(discount))
                                .arg(int(fallback))
                                .toStdString();
                        };
                        EXPECT_EQ(again.GTotal, b.GTotal) << where();
                        EXPECT_EQ(again.Carriage, b.Carriage) << where();
                        EXPECT_EQ(again.NetTotal, b.NetTotal) << where();
                    }
                }
            }
        }
    }
    // Lines kept to the ten-thousandth by earlier versions held the VAT.
    RowValues line;
    // 11.00 less its 5/105 is 10.47619, kept as 10.4762: a raw amount counts ten-thousandths.
    // Rounded to the cent it would be 10.48, so storedBasis must accept the finer value too. The
    // fallback is Added, so the answer Included can only come from the line.
    line.set(QStringLiteral("GrossAmt"), Amount::fromUnits(11)).set(QStringLiteral("DiscAmt"), Amount())
        .set(QStringLiteral("ItemValue"), Amount::fromRaw(104762));
    EXPECT_EQ(DocumentTotals::storedBasis(RowValues(), {line}, VatBasis::Added), VatBasis::Included);
}

// The same 130.00 under two bases: 5 % on top is 6.50 and raises the total to 136.50, while 5/105
// of it is 6.19 and leaves the total as it was.
TEST(DocumentTotals, ATotalWithItsVatAddsItOnTopOrFindsItInside)
{
    using DocumentTotals::VatBasis;
    const auto added = DocumentTotals::withVat(Amount::fromUnits(130), VatBasis::Added);
    EXPECT_EQ(added.vat, Amount::fromCents(650));
    EXPECT_EQ(added.total, Amount::fromCents(13650));
    const auto included = DocumentTotals::withVat(Amount::fromUnits(130), VatBasis::Included);
    EXPECT_EQ(included.vat, Amount::fromCents(619));
    EXPECT_EQ(included.total, Amount::fromUnits(130));
}

namespace {

// Every figure is the amount its box shows; "Too large" is no figure.
void expectFiguresAsShown(const DocumentTotals::Boxes& b, const char* label)
{
    const DocumentTotals::Figures& f = b.figures;
    // Pairs each box with its figure by pointer, so one loop covers them all. The discount is left
    // out because an empty discount box stands for a figure of zero, while in this loop text that
    // cannot be read expects no figure at all.
    const std::pair<const QString*, const std::optional<Amount>*> shown[] = {
        {&b.GrTot, &f.lineGross}, {&b.Disc, &f.lineDiscount}, {&b.TExc, &f.lineTotal}, {&b.GTotal, &f.gross},
        {&b.Carriage, &f.vat},    {&b.NetTotal, &f.net},      {&b.Received, &f.received}, {&b.Balance, &f.balance}};
    for (const auto& [text, figure] : shown) {
        const std::optional<Amount> read = *text == AmountLimits::TooLargeText ? std::nullopt : Amount::parse(*text);
        EXPECT_EQ(*figure, read) << label << ": " << text->toStdString();
    }
    EXPECT_EQ(f.discount, Amount::parse(b.Discount).value_or(Amount())) << label;
}

} // namespace

// Runs compute over rules, signs, fractions and unreadable input, and lets the shared check
// compare each box with its figure. No amounts are stated per case, so a change that moves text
// and figure together passes here and has to be caught by the other tests.
TEST(DocumentTotals, EveryFigureIsTheAmountItsBoxShows)
{
    Rule included = invoiceRule();
    included.basis = DocumentTotals::VatBasis::Included;
    Rule inside = invoiceRule();
    inside.basis = DocumentTotals::VatBasis::Inside;
    inside.balanceIsChange = true;
    Rule rounded = invoiceRule();
    rounded.rounding = Rule::Rounding::GrossAfterDiscount;
    // Amounts finer than a cent are the point: a figure kept as 123.4567 beside a box that says
    // 123.46 would fail the check. The line discount of 0.0055 does the same for the Disc box.
    ItemLineModel::Sums fractions = sums(3, 0);
    fractions.net = fractions.gross = Amount::fromRaw(1'234'567); // 123.4567: shown to the cent
    fractions.discount = Amount::fromRaw(55);
    // The sum itself is only 1.00; the flags alone say that the lines are too large to total.
    ItemLineModel::Sums tooLarge = sums(1, 100);
    tooLarge.netTooLarge = tooLarge.grossTooLarge = true;
    const struct {
        const char* label;
        Rule rule;
        ItemLineModel::Sums sums;
        DocumentTotals::Boxes typed;
        QDate date;
        const char* party;
    } cases[] = {
        {"added, part paid", invoiceRule(), fractions, typed("10", "", "50.005"), from2018, "12001005"},
        {"typed discount with more decimals", invoiceRule(), fractions, typed("0.005", "", ""), from2018, "12001005"},
        {"below zero", invoiceRule(), sums(1, 10000), typed("150", "", "abc"), from2018, "12001005"},
        {"typed negative VAT", invoiceRule(), sums(1, 10000), typed("", " (5.00)", "20"), before2018, "12001005"},
        {"typed VAT that is no number", invoiceRule(), sums(1, 10000), typed("", "x", ""), before2018, "12001005"},
        {"walk-in", invoiceRule(), fractions, typed("", "", "1"), from2018, "12001001"},
        {"included", included, fractions, typed("7.25", "", ""), from2018, "12001005"},
        {"inside, change", inside, fractions, typed("", "", "500"), from2018, "12001001"},
        {"rounded gross", rounded, fractions, typed("0.01", "", ""), from2018, "12001005"},
        {"too large", invoiceRule(), tooLarge, typed("", "", "5"), from2018, "12001005"},
        {"too large, walk-in", invoiceRule(), tooLarge, typed("", "", "5"), from2018, "12001001"},
    };
    for (const auto& c : cases) {
        const auto b = DocumentTotals::compute(c.rule, c.sums, c.typed, c.date, QString::fromLatin1(c.party), QString());
        expectFiguresAsShown(b, c.label);
    }

    // A typed box is read once, as typed; the totals made of it are shown,
    // and read on, to the cent.
    const auto b = DocumentTotals::compute(invoiceRule(), fractions, typed("0.005", "", "50.005"), from2018,
                                           QStringLiteral("12001005"), QString());
    EXPECT_EQ(b.figures.discount, Amount::fromRaw(50));
    EXPECT_EQ(b.figures.received, Amount::fromRaw(500'050));
    EXPECT_EQ(b.figures.lineTotal, Amount::fromCents(12346));
    // 123.46 shown less 0.005 (123.4567 less 0.005 would show 123.45).
    EXPECT_EQ(b.GTotal, QStringLiteral("123.46"));
    EXPECT_EQ(b.figures.gross, Amount::fromCents(12346));
    // A negative VAT typed before 2018 is -5, never 0.
    EXPECT_EQ(DocumentTotals::compute(invoiceRule(), sums(1, 10000), typed("", " (5.00)", ""), before2018, QString(), QString())
                  .figures.vat,
              -Amount::fromUnits(5));
}

// A total held to a figure takes the least additional discount that brings
// its own net total to it or below (below zero where its lines charge less
// than the figure), its gross total from its own figures with that
// discount, and the rest as VAT: what its own figures give, or the cent a
// rounding leaves (10.60 is no gross total plus 5 %: 10.09 and 0.51). A
// rounding to whole amounts does not apply to a held total.
TEST(DocumentTotals, AHeldTotalTakesTheLeastDiscountAndTheVatOfItsOwnFigures)
{
    using DocumentTotals::VatBasis;
    // Builds on invoiceRule, so the walk-in code is set and the last check, that the received box
    // follows the held total, can apply.
    const auto ruleOf = [](VatBasis basis, Rule::Rounding rounding = Rule::Rounding::None) {
        Rule r = invoiceRule();
        r.basis = basis;
        r.rounding = rounding;
        return r;
    };
    // All amounts are in cents, and the last three are what heldTo must return. The discount may
    // be negative: lines of 100.00 held to 105.36 need 0.34 more, as 100.34 plus 5.02 of VAT is
    // the figure.
    const struct {
        const char* name;
        Rule rule;
        ItemLineModel::Sums sums;
        DocumentTotals::Boxes typed;
        QDate date;
        qint64 held; // cents
        qint64 discount, gross, vat;
    } cases[] = {
        {"VAT on top", ruleOf(VatBasis::Added), sums(1, 3700), typed("", "", ""), from2018, 3710, 167, 3533, 177},
        {"VAT on top, a net no gross gives", ruleOf(VatBasis::Added), sums(1, 2000), typed("", "", ""), from2018, 1060, 991, 1009, 51},
        {"VAT on top, lines below the figure", ruleOf(VatBasis::Added), sums(1, 10000), typed("", "", ""), from2018, 10536, -34, 10034,
         502},
        // Lines of 1.14 held to 0.07: from the difference without VAT the
        // discount of 1.08 is enough (0.06 and no VAT), but so is the cent
        // less (0.07, its VAT rounding to nothing): the least is 1.07.
        {"VAT on top, a tiny figure the step back reaches", ruleOf(VatBasis::Added), sums(2, 114), typed("", "", ""), from2018, 7, 107,
         7, 0},
        {"VAT on top, rounded to whole amounts", ruleOf(VatBasis::Added, Rule::Rounding::GrossAfterDiscount), sums(1, 2550),
         typed("", "", ""), from2018, 2660, 17, 2533, 127},
        {"VAT typed before 2018", ruleOf(VatBasis::Added), sums(1, 10000), typed("", "2", ""), before2018, 10100, 100, 9900, 200},
        {"VAT in the prices", ruleOf(VatBasis::Included), sums(1, 3810, 4000), typed("", "", ""), from2018, 3800, 190, 3620, 180},
        {"VAT inside the total", ruleOf(VatBasis::Inside), sums(1, 3810, 4000), typed("", "", ""), from2018, 3800, 200, 3620, 180},
        {"VAT inside the total, held to half", ruleOf(VatBasis::Inside), sums(1, 9523810, 10000000), typed("", "", ""), from2018,
         5000000, 5000000, 4761905, 238095},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DocumentTotals::Held> held =
            DocumentTotals::heldTo(c.rule, c.sums, c.typed, Amount::fromCents(c.held), c.date);
        // Stops the test before the optional is read, since heldTo can return nothing.
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->discount, Amount::fromCents(c.discount));
        EXPECT_EQ(held->gross, Amount::fromCents(c.gross));
        EXPECT_EQ(held->vat, Amount::fromCents(c.vat));
        EXPECT_EQ(held->net, Amount::fromCents(c.held));
        // Shown, the boxes add up and say what they show.
        DocumentTotals::Boxes b = DocumentTotals::compute(c.rule, c.sums, c.typed, c.date, QStringLiteral("12001001"), QString());
        DocumentTotals::showFigures(b, c.rule, *held, QStringLiteral("12001001"), QString());
        expectFiguresAsShown(b, c.name);
        EXPECT_EQ(b.Received, b.NetTotal);
    }
}

// Before the limit the boxes show 200.00 plus 5 %, 210.00. limitTotals then changes them in place
// to the allowed 105.00, and the texts and figures must change together. Both parties are tried
// because the received amount is typed for one, 30, and follows the net total for the other.
TEST(DocumentTotals, TheReturnLimitKeepsTheFiguresWithTheBoxes)
{
    Rule rule = invoiceRule();
    const auto computed = [&](const char* party) {
        return DocumentTotals::compute(rule, sums(1, 20000), typed("", "", "30"), from2018, QString::fromLatin1(party), QString());
    };
    ReturnLimits::Allowance a;
    a.net = Amount::fromCents(10500);
    a.charged = Amount::fromCents(10000);
    for (const char* party : {"12001005", "12001001"}) {
        DocumentTotals::Boxes b = computed(party);
        ReturnLimits::limitTotals(b, a, rule, sums(1, 20000), from2018, QString::fromLatin1(party), QString());
        EXPECT_EQ(b.NetTotal, QStringLiteral("105.00")) << party;
        expectFiguresAsShown(b, party);
    }
}
