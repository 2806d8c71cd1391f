#include "core/valuation/StockValuation.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

Amount A(const char* s) { return *Amount::parse(QString::fromLatin1(s)); }
std::string plain(const Amount& a) { return a.toPlain().toStdString(); }

// The six stock-movement settings the settings window offers, in the order
// the expected figures below list them.
constexpr int Settings[] = {StockByIGPAndOGP, StockByIGPAndDC,  StockByIGPAndInvoice,
                            StockByBillAndOGP, StockByBillAndDC, StockByBillAndInvoice};

// What happens to VAR (weighted average, costed 15.00 before any line)
// after its opening stock of 10 @ 15.00 on the year's first day. Each
// document is written with InvLedger as its kind's posting writes it under
// the setting.
enum class Story {
    PassThenBill,  // inward gate pass of 5 on the 5th, its bill of 5 @ 18.00 on the 8th
    BillThenPass,  // the bill on the 5th, the pass on the 8th
    BillOnly,      // the bill on the 5th, the goods not yet through the gate
    CancelledBill, // the pass on the 5th, its bill on the 8th cancelled
    GoodsReturned, // pass and bill, then 3 @ 18.00 sent back on the 12th
    RateAdjusted,  // pass and bill, then an allowance of 2.00 on 5 on the 12th
};

class Year {
public:
    Year(int setting)
        : flags(*StockFlags::fromCode(setting))
    {
        build::item(db, QStringLiteral("VAR"), QStringLiteral("Varnish"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true, A("15"));
    }

    void tell(Story story)
    {
        for (const char* table : {"StockFlow", "Transactions"}) Sql::run(db, QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        in(TranOpeningBalance, 1, "10", "150", false);
        const bool billFirst = story == Story::BillThenPass || story == Story::BillOnly;
        if (!billFirst) in(TranInwardGatePass, 5, "5", "75", flags.InvIGP); // at the item's cost before the bill
        in(TranPurchaseBill, billFirst ? 5 : 8, "5", "90", flags.InvPB, story == Story::CancelledBill);
        if (story == Story::BillThenPass) in(TranInwardGatePass, 8, "5", "75", flags.InvIGP);
        if (story == Story::GoodsReturned) {
            debitNote(NoteKindReturn, "3", "54", flags.InvPB);
            // Where the debit note moves no stock, the goods leave by the
            // outward document the setting makes move it (under "Sale
            // Invoices" none does).
            if (flags.InvPB) {
                if (!flags.InvOGP) out(TranOutwardGatePass, "3", false);
                if (!flags.InvDC) out(TranDeliveryChallan, "3", false);
            }
        }
        if (story == Story::RateAdjusted) debitNote(NoteKindRateAdjustment, "5", "10", true);
    }

    QDate day(int d) const { return build::yearStart(db).addDays(d - 1); }

    TempCompany company;
    QSqlDatabase db = company.db();
    StockFlags flags;

private:
    qint64 in(int type, int d, const char* quantity, const char* value, bool invLedger, bool cancelled = false)
    {
        return build::document(db, {.type = type, .date = day(d), .cancelled = cancelled, .invLedger = invLedger,
                                    .stock = {{QStringLiteral("VAR"), A(quantity), {}, A(value)}}});
    }
    void out(int type, const char* quantity, bool invLedger)
    {
        build::document(db, {.type = type, .date = day(12), .invLedger = invLedger, .stock = {{QStringLiteral("VAR"), {}, A(quantity), {}}}});
    }
    void debitNote(NoteKind kind, const char* quantity, const char* value, bool invLedger)
    {
        const qint64 tranNo = build::document(
            db, {.type = TranPurchaseReturn, .date = day(12), .invLedger = invLedger, .stock = {{QStringLiteral("VAR"), {}, A(quantity), A(value)}}});
        Sql q(db, QStringLiteral("UPDATE Transactions SET %1 = :kind WHERE TranNo = :t").arg(Columns::Return::NoteKind));
        q.bind(QStringLiteral(":kind"), QString::number(int(kind))).bind(QStringLiteral(":t"), tranNo).exec();
    }
};

// The bills carry the price the goods were bought at, so the average takes
// them whichever document kind the setting makes move the stock; a gate
// pass never enters it, a cancelled bill neither, goods sent back to the
// supplier leave it and a rate adjustment does not touch it. What is on
// hand follows the setting. The cost, the update, the valuation of a date
// (the books' closing stock) and of a period (the inventory balances) all
// give the figures worked by hand.
TEST(AverageUnderEverySetting, TheBillsPriceTheGoodsWhicheverDocumentMovesThem)
{
    struct Case {
        const char* what;
        Story story;
        int day;           // the date the figures are taken at
        const char* cost;  // the same under every setting
        const char* onHand[6];
        const char* value[6];
    };
    const Case cases[] = {
        {"pass, then bill", Story::PassThenBill, 20, "16",
         {"15", "15", "15", "15", "15", "15"}, {"240", "240", "240", "240", "240", "240"}},
        {"pass, bill not yet dated", Story::PassThenBill, 6, "15",
         {"15", "15", "15", "10", "10", "10"}, {"225", "225", "225", "150", "150", "150"}},
        {"bill, then pass", Story::BillThenPass, 20, "16",
         {"15", "15", "15", "15", "15", "15"}, {"240", "240", "240", "240", "240", "240"}},
        {"bill, pass not yet dated", Story::BillThenPass, 6, "16",
         {"10", "10", "10", "15", "15", "15"}, {"160", "160", "160", "240", "240", "240"}},
        {"bill, no pass yet", Story::BillOnly, 20, "16",
         {"10", "10", "10", "15", "15", "15"}, {"160", "160", "160", "240", "240", "240"}},
        {"cancelled bill", Story::CancelledBill, 20, "15",
         {"15", "15", "15", "10", "10", "10"}, {"225", "225", "225", "150", "150", "150"}},
        // (150 + 90 - 54) / 12; under inward gate passes and "Sale
        // Invoices" nothing takes the returned goods out of stock.
        {"goods returned", Story::GoodsReturned, 20, "15.5",
         {"12", "12", "15", "12", "12", "12"}, {"186", "186", "232.5", "186", "186", "186"}},
        {"rate adjustment", Story::RateAdjusted, 20, "16",
         {"15", "15", "15", "15", "15", "15"}, {"240", "240", "240", "240", "240", "240"}},
    };
    for (int s = 0; s < 6; ++s) {
        Year year(Settings[s]);
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("setting %1, %2").arg(Settings[s]).arg(QString::fromLatin1(c.what)).toStdString());
            year.tell(c.story);
            const QDate date = year.day(c.day);
            EXPECT_EQ(plain(WeightedAverageCost::Costs::asOf(year.db, 1, date).of(QStringLiteral("VAR"))), c.cost);

            const StockValuation::Valuation atDate = StockValuation::Valuation::asOf(year.db, 1, date);
            EXPECT_EQ(plain(atDate.cost(QStringLiteral("VAR"))), c.cost);
            Amount onHand;
            for (const StockValuation::Holding& h : atDate.holdingsOf(QStringLiteral("VAR"))) onHand += h.quantity;
            EXPECT_EQ(plain(onHand), c.onHand[s]);
            EXPECT_EQ(plain(atDate.total()), c.value[s]);

            const StockValuation::Valuation period = StockValuation::Valuation::forPeriod(year.db, 1, year.day(3), date);
            EXPECT_EQ(plain(period.cost(QStringLiteral("VAR"))), c.cost);
            EXPECT_EQ(plain(period.itemValue(QStringLiteral("VAR"))), c.value[s]);

            WeightedAverageCost::update(year.db, 1, date);
            Sql stored(year.db, QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'VAR'"));
            EXPECT_EQ(plain(Amount::fromVariant(stored.scalar())), c.cost);
        }
    }
}

} // namespace
