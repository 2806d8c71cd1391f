#include "ItemLedgerFixture.h"

#include "data/DbError.h"
#include "stock/ItemLedgerModel.h"

namespace {

class ItemLedgerQueryTest : public ItemLedgerFixture {
protected:
    ItemLedger read(std::optional<std::pair<QDate, QDate>> period = std::nullopt, std::optional<qint64> location = std::nullopt,
                    const QString& item = QStringLiteral("PEN01"))
    {
        return ItemLedgerQuery::read(db(), 1, item, period, location);
    }
};

} // namespace

TEST_F(ItemLedgerQueryTest, TheWholeYearRunsFromTheOpeningQuantity)
{
    const ItemLedger l = read();
    EXPECT_EQ(balances(l), (QStringList{"10.00", "15.00", "3.00", "(5.00)"}));
    EXPECT_EQ(l.TotalIn, QStringLiteral("15.00"));
    EXPECT_EQ(l.TotalOut, QStringLiteral("20.00"));
    EXPECT_EQ(l.Balance, QStringLiteral("(5.00)"));
    EXPECT_EQ(l.OBLbl1, QString());
    EXPECT_EQ(l.OBLbl2, QString());
    // The opening document first, the sale's lines in the order stored;
    // the cancelled and the not-moving documents nowhere.
    ASSERT_EQ(l.rows.size(), 4);
    EXPECT_EQ(l.rows[0].tranNo, openingTran);
    EXPECT_EQ(l.rows[0].tranType, TranOpeningBalance);
    EXPECT_EQ(l.rows[1].text1, QStringLiteral("Paper Mills"));
    EXPECT_EQ(l.rows[2].stockOut->format(u"0.00"), QStringLiteral("12.00"));
    EXPECT_FALSE(l.rows[2].stockIn.has_value());
    EXPECT_EQ(l.rows[3].tranNo, saleTran);
    EXPECT_EQ(l.rows[3].locationName, QStringLiteral("Main Store"));
    EXPECT_EQ(l.rows[3].tranRefShort.section(u' ', -1),
              scalar(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(saleTran)).toString());
    // The year's stock totals agree.
    const Amount yearStock = Amount::fromVariant(
        scalar(QStringLiteral("SELECT StockIn - StockOut FROM ItemYearStock WHERE FYID = 1 AND ItemCode = 'PEN01'")));
    EXPECT_EQ(l.closing, yearStock);
}

TEST_F(ItemLedgerQueryTest, APeriodStartsFromWhatWasBroughtForward)
{
    const struct {
        QDate from;
        const char* bf;
        QStringList balances;
    } cases[] = {
        {jan(11), "15.00", {"3.00", "(5.00)"}},
        {jan(12), "15.00", {"3.00", "(5.00)"}},
        {jan(1), "10.00", {"15.00", "3.00", "(5.00)"}}, // the opening document counts before the year's first day
        {jan(13), "(5.00)", {}},
    };
    for (const auto& c : cases) {
        const ItemLedger l = read(std::make_pair(c.from, jan(31)));
        EXPECT_EQ(l.OBLbl1, QStringLiteral("Balance Brought Forward")) << c.bf;
        EXPECT_EQ(l.OBLbl2, QString::fromLatin1(c.bf));
        EXPECT_EQ(balances(l), c.balances) << c.bf;
        EXPECT_EQ(l.Balance, QStringLiteral("(5.00)"));
    }
    // Nothing before the period: no brought-forward line, starting at 0.
    build::item(db(), QStringLiteral("NEW03"), QStringLiteral("New"));
    build::Document d;
    d.type = TranPurchaseBill;
    d.date = jan(20);
    d.stock = {in("4")};
    d.stock[0].item = QStringLiteral("NEW03");
    build::document(db(), d);
    const ItemLedger fresh = read(std::make_pair(jan(5), jan(31)), std::nullopt, QStringLiteral("NEW03"));
    EXPECT_EQ(fresh.OBLbl1, QString());
    EXPECT_EQ(fresh.OBLbl2, QString());
    EXPECT_EQ(balances(fresh), QStringList{"4.00"});
    // An item without lines: no rows, zero totals.
    const ItemLedger none = read(std::nullopt, std::nullopt, QStringLiteral("INK02"));
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.TotalIn + none.TotalOut + none.Balance, QStringLiteral("0.000.000.00"));
}

TEST_F(ItemLedgerQueryTest, ALocationLimitsBothTheBroughtForwardAndTheLines)
{
    stockDocument(TranInventoryTransfer, jan(5), {out("4", 1), in("4", int(yard))});
    stockDocument(TranSaleInvoice, jan(15), {out("1", int(yard))});
    // A line whose location has no row is not listed but is brought forward.
    stockDocument(TranAddAdjustment, jan(6), {in("2", 99)});

    const ItemLedger atYard = read(std::nullopt, yard);
    EXPECT_EQ(balances(atYard), (QStringList{"4.00", "3.00"}));
    const ItemLedger yardPeriod = read(std::make_pair(jan(10), jan(31)), yard);
    EXPECT_EQ(yardPeriod.OBLbl2, QStringLiteral("4.00"));
    EXPECT_EQ(balances(yardPeriod), QStringList{"3.00"});
    const ItemLedger main = read(std::make_pair(jan(10), jan(31)), 1);
    EXPECT_EQ(main.OBLbl2, QStringLiteral("6.00"));
    EXPECT_EQ(balances(main), (QStringList{"11.00", "(1.00)", "(9.00)"}));
    // All locations: the transfer's two lines, the yard's sale; the line at
    // the missing location counts only in what is brought forward.
    const ItemLedger all = read(std::make_pair(jan(10), jan(31)));
    EXPECT_EQ(all.OBLbl2, QStringLiteral("12.00"));
    EXPECT_EQ(read().rows.size(), 7);
    // The code matches exactly, not as a pattern.
    EXPECT_TRUE(read(std::nullopt, std::nullopt, QStringLiteral("PEN%")).rows.isEmpty());
}

TEST_F(ItemLedgerQueryTest, LinesStoredOutOfDateOrderAreListedByDate)
{
    // Entered after the fixture's documents: one dated before them, one on
    // the sale's date (after the sale's two lines, as it was stored later).
    const qint64 early = stockDocument(TranAddAdjustment, jan(3), {in("2")});
    const qint64 sameDay = stockDocument(TranAddAdjustment, jan(12), {in("1")});

    const ItemLedger l = read();
    ASSERT_EQ(l.rows.size(), 6);
    EXPECT_EQ(l.rows[1].tranNo, early);
    EXPECT_EQ(l.rows[5].tranNo, sameDay);
    EXPECT_EQ(balances(l), (QStringList{"10.00", "12.00", "17.00", "5.00", "(3.00)", "(2.00)"}));
    EXPECT_EQ(l.TotalIn, QStringLiteral("18.00"));
    const ItemLedger period = read(std::make_pair(jan(2), jan(31)));
    EXPECT_EQ(period.OBLbl2, QStringLiteral("10.00"));
    EXPECT_EQ(balances(period), (QStringList{"12.00", "17.00", "5.00", "(3.00)", "(2.00)"}));
}

namespace {

// Every field of a ledger, rows included, as text.
QStringList everything(const ItemLedger& l)
{
    const auto q = [](const std::optional<Amount>& a) { return a ? a->format(u"0.00") : QStringLiteral("-"); };
    QStringList out{l.itemCode, QString::number(l.period), l.from.toString(), l.to.toString(),
                    l.location ? QString::number(*l.location) : QStringLiteral("-"), l.OBLbl1, l.OBLbl2,
                    l.opening.format(u"0.00"), l.closing.format(u"0.00"), l.TotalIn, l.TotalOut, l.Balance};
    for (const ItemLedgerRow& r : l.rows)
        out << QStringList{QString::number(r.tranNo), QString::number(r.flowId), QString::number(r.tranType), r.tranDate.toString(),
                           r.tranRefLong, r.tranRefShort, r.text1, q(r.stockIn), q(r.stockOut), r.unit,
                           r.rate.format(u"0.00"), r.grossAmt.format(u"0.00"), r.discRate.format(u"0.00"),
                           r.discAmt.format(u"0.00"), r.itemValue.format(u"0.00"), r.balance.format(u"0.00"), r.locationName}
                   .join(u'|');
    return out;
}

} // namespace

TEST_F(ItemLedgerQueryTest, AModelReadingOverItsLinesShowsWhatAFreshReadShows)
{
    // Each read is written over the one before: fewer lines, none, more, a
    // line with a quantity out where one had a quantity in, a brought-forward
    // line that comes and goes, one location.
    using Period = std::optional<std::pair<QDate, QDate>>;
    const struct {
        QString item;
        Period period;
        std::optional<qint64> location;
    } reads[] = {
        {QStringLiteral("PEN01"), std::nullopt, std::nullopt},
        {QStringLiteral("PEN01"), std::make_pair(jan(11), jan(31)), std::nullopt},
        {QStringLiteral("INK02"), std::nullopt, std::nullopt},
        {QStringLiteral("PEN01"), std::nullopt, std::nullopt},
        {QStringLiteral("PEN01"), std::make_pair(jan(12), jan(31)), 1},
        {QStringLiteral("PEN01"), std::nullopt, std::nullopt},
    };
    ItemLedgerModel model;
    for (const auto& read : reads) {
        SCOPED_TRACE(read.item.toStdString() + (read.period ? " from " + read.period->first.toString().toStdString() : ""));
        model.read(db(), 1, read.item, read.period, read.location);
        const ItemLedger fresh = ItemLedgerQuery::read(db(), 1, read.item, read.period, read.location);
        EXPECT_EQ(everything(model.ledger()), everything(fresh));
        EXPECT_EQ(model.rowCount(), fresh.rows.size());
    }

    // A read that fails shows nothing rather than part of the lines.
    EXPECT_THROW(model.read(QSqlDatabase(), 1, QStringLiteral("PEN01")), DbError);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(everything(model.ledger()), everything(ItemLedger()));
}
