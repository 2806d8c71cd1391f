// A settlement shared over items alike, and a settlement row cut into parts
// (NamedDocuments::fillItems, NamedDocuments::cutSettled), as an upgrade of
// an older company file and a return's save do them.

#include "data/NamedDocuments.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using NamedDocuments::Settled;

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }
std::optional<Amount> O(const char* s)
{
    if (!s) return std::nullopt;
    return A(s);
}

QString shown(const std::optional<Amount>& a) { return a ? a->format(u"0.00") : QStringLiteral("-"); }

// "total = money + returned + tax + advance + discount" ("-" for none).
QString shown(const Settled& s)
{
    return QStringLiteral("%1 = %2 + %3 + %4 + %5 + %6")
        .arg(s.total.format(u"0.00"), shown(s.payment), shown(s.returned), shown(s.whTax), shown(s.advAdj), shown(s.discount));
}

TEST(SettledParts, ASettlementFillsTheItemsInOrderEachUpToItsRoomAndTheLastTakesTheRest)
{
    struct Case {
        QList<const char*> room;
        const char* total;
        QStringList parts; // "place: amount"
    };
    const QList<Case> cases = {
        {{"40", "40"}, "50", {"0: 40.00", "1: 10.00"}},
        {{"50", "40"}, "20", {"0: 20.00"}},
        // An item with no room is passed.
        {{"0", "-5", "40", "40"}, "50", {"2: 40.00", "3: 10.00"}},
        // More than they hold: the last takes the rest.
        {{"40", "40"}, "100", {"0: 40.00", "1: 60.00"}},
        {{"30"}, "50", {"0: 50.00"}},
        {{"40", "0"}, "50", {"0: 40.00", "1: 10.00"}},
    };
    for (const Case& c : cases) {
        QList<Amount> room;
        for (const char* r : c.room) room << A(r);
        QStringList parts;
        for (const auto& [at, part] : NamedDocuments::fillItems(room, A(c.total))) parts << QStringLiteral("%1: %2").arg(at).arg(part.format(u"0.00"));
        EXPECT_EQ(parts, c.parts) << c.total;
    }
}

// Each part adds up as the row did, the parts add up to the row, and an
// amount at or above zero in the row is so in every part.
TEST(SettledParts, ARowCutIntoPartsKeepsEachAmountOnItsSideOfZeroAndEachPartAddsUp)
{
    struct Case {
        const char* name;
        Settled row;
        QList<const char*> totals;
        QStringList parts;
    };
    const QList<Case> cases = {
        {"shares of the withholding tax",
         {A("100"), O("96.67"), O("0"), O("3.33"), O("0"), O("0")},
         {"50", "50"},
         {"50.00 = 48.33 + 0.00 + 1.67 + 0.00 + 0.00", "50.00 = 48.34 + 0.00 + 1.66 + 0.00 + 0.00"}},
        // The shares rounded to the cent (5.00 and 5.01) would take a cent
        // more than the part: the discount's gives way.
        {"no money, withholding tax and discount",
         {A("20"), O("0"), O("0"), O("9.99"), O("0"), O("10.01")},
         {"10", "10"},
         {"10.00 = 0.00 + 0.00 + 5.00 + 0.00 + 5.00", "10.00 = 0.00 + 0.00 + 4.99 + 0.00 + 5.01"}},
        // The shares round to nothing, which would leave the money above
        // what is left of it: the withholding tax's grows first.
        {"a cent of each",
         {A("0.03"), O("0.01"), O("0"), O("0.01"), O("0"), O("0.01")},
         {"0.01", "0.01", "0.01"},
         {"0.01 = 0.01 + 0.00 + 0.00 + 0.00 + 0.00", "0.01 = 0.00 + 0.00 + 0.01 + 0.00 + 0.00",
          "0.01 = 0.00 + 0.00 + 0.00 + 0.00 + 0.01"}},
        // A return paid back in part: the money below zero stays so.
        {"a return with a refund",
         {A("40"), O("-10"), O("50"), O("0"), O("0"), O("0")},
         {"30", "10"},
         {"30.00 = -7.50 + 37.50 + 0.00 + 0.00 + 0.00", "10.00 = -2.50 + 12.50 + 0.00 + 0.00 + 0.00"}},
        {"amounts not written",
         {A("30"), O("27"), std::nullopt, O("3"), std::nullopt, std::nullopt},
         {"10", "20"},
         {"10.00 = 9.00 + - + 1.00 + - + -", "20.00 = 18.00 + - + 2.00 + - + -"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Amount> totals;
        for (const char* t : c.totals) totals << A(t);
        QStringList parts;
        for (const Settled& p : NamedDocuments::cutSettled(c.row, totals)) parts << shown(p);
        EXPECT_EQ(parts, c.parts);
    }
}

} // namespace
