/*
 * Tests how one year's closing balances are carried into the next year's opening: accounts, open
 * invoices and bills, and stock. The fixture makes year 2 the year before login year 1; a test
 * fills it with documents, runs CarryForward directly or through its windows, and compares what
 * was written under the opening header with SQL recounts of the source year. Amounts in SQL are
 * raw integers in ten-thousandths, so 100.00 reads 1000000. Refusal tests take a snapshot first
 * and require it unchanged. CarryForwardAgain adds second imports over an opening that already
 * holds lines.
 */
#include "YearsFixture.h"

#include "common/documents/ItemLineGrid.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/Shares.h"
#include "data/YearHeaders.h"
#include "support/DbFaults.h"
#include "statements/BalanceSheetQuery.h"
#include "statements/ClosingStockPosting.h"
#include "years/CarryForward.h"
#include "common/documents/PettyLineGrid.h"
#include "years/OpeningBalancesAcc.h"
#include "years/OpeningBalancesInv.h"
#include "years/OpeningFYImport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

// The login year 1 and the year before it (2) as the source: a generated
// year of sales, purchases, receipts, payments and journals in three
// locations, some cancelled, invoices and bills settled in part and in full.
class CarryForwardYear : public YearsFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because everything below reads or fills its database.
        YearsFixture::SetUp();
        // Year 2 ends the day before this date, so ids and dates run in opposite directions: the
        // source year has the higher id.
        const QDate start = build::yearStart(db());
        Sql::run(db(), QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                                      "VALUES (2, '%1', '%2', 'Previous')")
                           .arg(start.addYears(-1).toString(Qt::ISODate), start.addDays(-1).toString(Qt::ISODate)));
        // Gives the year its header transactions. generate() and the tests look up the opening
        // header (type 11) and the closing-stock header (type 51) by FYID 2, and without them
        // those updates and lookups would find no row.
        YearHeaders::add(db(), 2, start.addYears(-1), start.addDays(-1), 1);
        // Customers get the codes 12001101 to 12001103, and the suppliers below 21001101 and
        // 21001102. generate() computes codes in these ranges from its counter, so the ranges have
        // to match.
        for (int c = 1; c <= 3; ++c) build::customer(db(), 12001100 + c, QStringLiteral("Customer %1").arg(c));
        for (int v = 1; v <= 2; ++v) build::account(db(), 21001100 + v, QStringLiteral("Supplier %1").arg(v));
        build::account(db(), 10002101, QStringLiteral("Bank"));
        build::account(db(), 60001101, QStringLiteral("Rent"));
        build::item(db(), QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true,
                    Amount::fromUnits(3));
        build::item(db(), QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("GEN"), QStringLiteral("GEN01"), true,
                    *Amount::parse(QStringLiteral("1.3333")));
        // The category Service is what keeps this item out of the stock recount in sourceStock(),
        // and the import has to leave it out as well.
        build::item(db(), QStringLiteral("FIT"), QStringLiteral("Fitting"), QStringLiteral("Service"), QStringLiteral("SRV"));
        // Index 0 is the store with id 1, index 1 the yard and index 2 the shop. generate() picks
        // from the list by remainders of 3, so it has to keep three entries.
        locations = {1, build::location(db(), QStringLiteral("Yard")), build::location(db(), QStringLiteral("Shop"))};
    }

    // Day 0 is the first day of the source year. Day -1 falls just before it, which one test uses
    // to date an opening item.
    QDate inSource(int day) const { return build::yearStart(db()).addYears(-1).addDays(day); }
    QDate sourceEnd() const { return build::yearStart(db()).addDays(-1); }

    // Writes a source-year document with one debit and one credit of the same amount, so the year
    // stays in balance whatever a test adds. The returned number ties open-item rows to the
    // document.
    qint64 doc(int type, int day, qint64 party, Amount amount, qint64 debit, qint64 credit, bool cancelled = false,
               QList<build::StockLine> stock = {})
    {
        return docOn(db(), type, day, party, amount, debit, credit, cancelled, stock);
    }
    // The same, written through a login's connection.
    qint64 docOn(const QSqlDatabase& on, int type, int day, qint64 party, Amount amount, qint64 debit, qint64 credit,
                 bool cancelled = false, QList<build::StockLine> stock = {})
    {
        build::Document d;
        d.type = type;
        // Fixed to the source year; a document of year 1 has to be built by hand, as the last test
        // does for its receipt.
        d.fyid = 2;
        d.date = inSource(day);
        d.partyCode = party;
        d.cancelled = cancelled;
        d.total = amount;
        d.stock = stock;
        d.postings = {{debit, amount, std::nullopt}, {credit, std::nullopt, amount}};
        return build::document(on, d);
    }

    void generate()
    {
        // A fixed seed makes every run draw the same amounts. They are drawn in loop order, so one
        // more money() call in the middle would shift all later figures.
        QRandomGenerator rnd(20240101);
        // Gives 1.25 to 899.25: the upper bound of bounded() is excluded, and the quarter makes
        // sure that cents are carried too.
        const auto money = [&] { return Amount::fromUnits(rnd.bounded(1, 900)) + *Amount::parse(QStringLiteral("0.25")); };
        for (int i = 1; i <= 40; ++i) {
            // Invoices and bills 9, 18, 27 and 36 are cancelled, while the receipts written for
            // those invoices stay in force.
            const bool cancelled = i % 9 == 0;
            // Invoice 1 goes to 12001102, invoice 2 to 12001103 and invoice 3 to 12001101. A later
            // test names invoice 2 of customer 12001103 on the strength of this.
            const qint64 customer = 12001101 + i % 3;
            const Amount sale = money();
            const QString item = i % 2 ? QStringLiteral("A") : QStringLiteral("B");
            // The sale takes 1 to 4 pieces out of one location. The bill below brings 2 to 6
            // pieces in at the next location of the list, so the two movements of one round never
            // meet in the same place.
            const qint64 invoice = doc(32, i, customer, sale, customer, AccSales, cancelled,
                                       {{item, std::nullopt, Amount::fromUnits(i % 4 + 1), sale, int(locations[i % 3])}});
            // This row holds the invoiced amount with nothing paid. The receipt's row below
            // repeats its number, date and party and holds the payment, so sourceOpen() can net
            // the two and still read one number and date.
            build::openItemRow(db(), {invoice, i, {}, inSource(i), customer, 32, sale, {}, {}, {}, {}, {}, 2});
            // Receipts: every third invoice in full, every other one in part,
            // one receipt cancelled.
            if (i % 3 == 0 || i % 2 == 0) {
                // Number 6 divides by both 2 and 3 and is paid in full. Number 4 pays 1.00 through
                // the cancelled receipt, so invoice 4 has to come across at its whole amount.
                const Amount paid = i % 3 == 0 ? sale : Amount::fromUnits(1);
                const qint64 receipt = doc(42, i + 1, customer, paid, 10002101, customer, i == 4);
                build::openItemRow(db(), {receipt, i, {}, inSource(i), customer, 42, {}, paid, {}, {}, {}, paid, 2});
            }
            const qint64 supplier = 21001101 + i % 2;
            const Amount cost = money();
            const qint64 bill = doc(21, i, supplier, cost, AccPurchases, supplier, cancelled,
                                    {{item, Amount::fromUnits(i % 5 + 2), std::nullopt, cost, int(locations[(i + 1) % 3])}});
            build::openItemRow(db(), {bill, i, QStringLiteral("SUP-%1").arg(i), inSource(i), supplier, 21, cost, {}, {}, {}, {}, {}, 2},
                               true);
            // Every fourth bill is paid in full. Bill 40 is therefore closed, and 39, neither paid
            // nor cancelled, is the last one open; the failure test depends on that.
            if (i % 4 == 0) {
                const qint64 payment = doc(44, i + 2, supplier, cost, supplier, 10002101);
                build::openItemRow(db(), {payment, i, QStringLiteral("SUP-%1").arg(i), inSource(i), supplier, 44, {}, cost, {}, {},
                                          {}, cost, 2},
                                   true);
            }
            if (i % 5 == 0) doc(61, i, 0, money(), 60001101, 10002101, i == 10); // a journal of an expense
        }
        // A service line never moves stock in the carry-forward.
        doc(32, 50, 12001101, Amount::fromUnits(5), 12001101, AccSales, false,
            {{QStringLiteral("FIT"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(5), 1}});
        // The closing stock of the source year.
        Sql::run(db(), QStringLiteral("UPDATE SubTransactions SET Debit = 1234500 WHERE AccCode = 13001001 AND TranNo = "
                                      "(SELECT TranNo FROM Transactions WHERE TranType = 51 AND FYID = 2)"));
        // Both sides of the closing entry get the same 123.45, so the year still balances. The
        // figure has nothing to do with the stock the documents leave, which shows up an import
        // that reads it from here.
        Sql::run(db(), QStringLiteral("UPDATE SubTransactions SET Credit = 1234500 WHERE AccCode = 50001006 AND TranNo = "
                                      "(SELECT TranNo FROM Transactions WHERE TranType = 51 AND FYID = 2)"));
    }

    // Source-year balances recounted from the lines, but for the closing
    // entry's pair, with the closing stock given on the stock account.
    QString sourceBalances(Amount stock) const
    {
        // The closing entry (type 51) is left out, and the given stock is added on 13001001 and
        // shown as 50001001. Grouping and order still follow the old code, so that line stands
        // where 13001001 would, and comparing with importedBalances() checks the order of the
        // lines too. Accounts whose FSID is 1 or 2 are counted here; those from 3 up go into
        // sourceProfit().
        return rows(QStringLiteral("SELECT CASE AccCode WHEN 13001001 THEN 50001001 ELSE AccCode END || '=' || "
                                   "(COALESCE(SUM(Debit), 0) - COALESCE(SUM(Credit), 0)) AS x FROM ("
                                   "SELECT s.AccCode AS AccCode, s.Debit AS Debit, s.Credit AS Credit "
                                   "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                   "JOIN AccLevel3 a ON a.AccCode = s.AccCode JOIN AccLevel1 l ON l.TypeID = a.Level1ID "
                                   "JOIN FSNature n ON n.NatureID = l.NatureID "
                                   "WHERE t.FYID = 2 AND t.Cancel = 0 AND t.TranType <> 51 AND n.FSID IN (1, 2) "
                                   "UNION ALL SELECT 13001001, %1, 0) GROUP BY AccCode ORDER BY AccCode")
                        .arg(stock.raw()));
    }
    QString importedBalances() const
    {
        return rows(QStringLiteral("SELECT AccCode || '=' || (COALESCE(Debit, 0) - COALESCE(Credit, 0)) AS x FROM SubTransactions "
                                   "WHERE TranNo = %1 AND AccCode <> 32001001 ORDER BY Serial").arg(header()));
    }
    qint64 sourceProfit() const
    {
        // Credits less debits, so a profit is positive and a loss negative, in raw units. The
        // closing entry is left out here as well, and callers add the closing stock themselves,
        // just as sourceBalances() is given it. With the same stock on both sides, the carried
        // entry balances.
        return count(QStringLiteral("SELECT COALESCE(SUM(s.Credit), 0) - COALESCE(SUM(s.Debit), 0) "
                                    "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                    "JOIN AccLevel3 a ON a.AccCode = s.AccCode JOIN AccLevel1 l ON l.TypeID = a.Level1ID "
                                    "JOIN FSNature n ON n.NatureID = l.NatureID WHERE t.FYID = 2 AND t.Cancel = 0 "
                                    "AND t.TranType <> 51 AND n.FSID >= 3"));
    }
    // The source year's stock recounted per item (not a service) and
    // location, at each item's cost as of the year's last day (whole
    // quantities, so quantity × cost is exact before it goes to the cent):
    // "item@location=quantity x rate=value/value/0", and the total value.
    std::pair<QString, Amount> sourceStock() const
    {
        // The cost is that of the year's last day for all locations, so a purchase late in the
        // year also changes the value of pieces received early.
        const WeightedAverageCost::Costs costs = WeightedAverageCost::Costs::asOf(db(), 2, sourceEnd());
        Sql q(db(), QStringLiteral("SELECT f.ItemCode, f.LocationID, COALESCE(SUM(f.StockIn), 0) - COALESCE(SUM(f.StockOut), 0) "
                                   "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo JOIN StockLevel3 s ON "
                                   "s.ItemCode = f.ItemCode WHERE t.FYID = 2 AND t.Cancel = 0 AND t.InvLedger = 0 "
                                   "AND s.CatID <> 'Service' GROUP BY f.ItemCode, f.LocationID ORDER BY f.ItemCode, f.LocationID"));
        q.exec();
        QStringList out;
        Amount total;
        while (q.next()) {
            const QString item = q.value(0).toString();
            const Amount quantity = Amount::fromVariant(q.value(2));
            const Amount rate = costs.of(item);
            // Each line is brought to the cent before it is added, so the total is the sum of the
            // lines as they are stored, and not the whole quantity valued at once.
            const Amount value = Shares::atPrice(quantity, rate);
            total += value;
            out << QStringLiteral("%1@%2=%3x%4=%5/%5/0").arg(item).arg(q.value(1).toLongLong()).arg(quantity.raw()).arg(rate.raw())
                       .arg(value.raw());
        }
        return {out.join(u','), total};
    }
    QString importedStock() const
    {
        // Builds the same text as sourceStock(), in raw units. Gross amount and item value are
        // separate columns that must agree, and Serial must be 0, because the expected text
        // repeats the value and ends in /0.
        return rows(QStringLiteral("SELECT ItemCode || '@' || LocationID || '=' || StockIn || 'x' || Rate || '=' || GrossAmt || '/' || "
                                   "ItemValue || '/' || Serial AS x FROM StockFlow WHERE TranNo = %1 ORDER BY ItemCode, LocationID")
                        .arg(header()));
    }
    // Open invoices (bills) of the source year recounted: one per number,
    // date and party, at its balance.
    QString sourceOpen(bool payable) const
    {
        // Receivables go by our own document number and payables by the supplier's, so table and
        // number column have to change together.
        const QString table = payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
        const QString number = payable ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo");
        // Each item: its own row and the rows naming it.
        const QString item = QStringLiteral("CASE WHEN a.TranType IN (%1) THEN a.Serial ELSE a.RefSerial END")
                                 .arg(payable ? QStringLiteral("11, 21, 22") : QStringLiteral("11, 31, 32"));
        // What is open is the invoiced amount less the payments of the group. MIN() yields the
        // invoice's own number and date, since a receipt's row repeats them. For cancelled invoice
        // 9 just the receipt's row is left, the sum falls below zero and HAVING drops it.
        return rows(QStringLiteral("SELECT * FROM (SELECT MIN(a.PartyCode) || '/' || MIN(a.%2) || '/' || MIN(a.TranDate) || '=' || "
                                   "(SUM(a.TrAmount) - SUM(a.TotPayment)) AS x FROM %1 a JOIN Transactions t ON t.TranNo = a.TranNo "
                                   "WHERE a.FYID = 2 AND t.Cancel = 0 GROUP BY %3 "
                                   "HAVING SUM(a.TrAmount) - SUM(a.TotPayment) > 0) ORDER BY x").arg(table, number, item));
    }
    QString importedOpen(bool payable) const
    {
        const QString table = payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
        const QString number = payable ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo");
        // The conditions are checks in themselves: a carried row with a payment on it, of another
        // type or year, or with a second number or date unlike the first, drops out of the text,
        // and the comparison with sourceOpen() fails.
        return rows(QStringLiteral("SELECT * FROM (SELECT PartyCode || '/' || %2 || '/' || TranDate || '=' || TrAmount AS x FROM %1 "
                                   "WHERE TranNo = %3 AND TranType = 11 AND FYID = 1 AND DocNo = DocNo2 AND TranDate = TranDate2 "
                                   "AND TotPayment = 0) ORDER BY x").arg(table, number).arg(header()));
    }
    // The year's running totals against a recount of the lines.
    void expectTotalsMatchARecount(int fyid) const
    {
        // Accounts with nothing on either side are left out of both texts, so a total that stands
        // at zero does not count as a difference. Cancelled documents must not be in the running
        // totals, as the recount skips them.
        EXPECT_EQ(rows(QStringLiteral("SELECT AccCode || ':' || Debit || ':' || Credit AS x FROM AccountYearTotals WHERE FYID = %1 "
                                      "AND (Debit <> 0 OR Credit <> 0) ORDER BY AccCode").arg(fyid)),
                  rows(QStringLiteral("SELECT * FROM (SELECT s.AccCode || ':' || COALESCE(SUM(s.Debit), 0) || ':' || "
                                      "COALESCE(SUM(s.Credit), 0) AS x FROM SubTransactions s JOIN Transactions t ON t.TranNo = "
                                      "s.TranNo WHERE t.FYID = %1 AND t.Cancel = 0 GROUP BY s.AccCode HAVING COALESCE(SUM(s.Debit), 0) "
                                      "<> 0 OR COALESCE(SUM(s.Credit), 0) <> 0 ORDER BY s.AccCode)").arg(fyid)));
        // Stock is selected by its number of lines and not by quantity, so an item that has lines
        // is compared even if its quantities are zero.
        EXPECT_EQ(rows(QStringLiteral("SELECT ItemCode || ':' || StockIn || ':' || StockOut AS x FROM ItemYearStock WHERE FYID = %1 "
                                      "AND Lines > 0 ORDER BY ItemCode").arg(fyid)),
                  rows(QStringLiteral("SELECT * FROM (SELECT f.ItemCode || ':' || COALESCE(SUM(f.StockIn), 0) || ':' || "
                                      "COALESCE(SUM(f.StockOut), 0) AS x FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                                      "WHERE t.FYID = %1 AND t.Cancel = 0 AND t.InvLedger = 0 GROUP BY f.ItemCode ORDER BY f.ItemCode)")
                           .arg(fyid)));
    }
    QString everything() const
    {
        // Row counts of four tables in one text. They show lines added or removed but not changed
        // values, so tests that replace lines add accountsSet() or importedStock() to the
        // snapshot.
        return rows(QStringLiteral("SELECT (SELECT COUNT(*) FROM SubTransactions) || '/' || (SELECT COUNT(*) FROM StockFlow) || '/' "
                                   "|| (SELECT COUNT(*) FROM AgingDr) || '/' || (SELECT COUNT(*) FROM AgingCr) AS x"));
    }

    QList<qint64> locations;
};

} // namespace

// Runs both imports straight on the database and holds each part against its own recount: account
// balances, profit, the balance of the entry, open items, and stock.
TEST_F(CarryForwardYear, AGeneratedYearIsCarriedAtItsClosingBalances)
{
    generate();
    // A number entered twice for a party is two opening items, each carried.
    const qint64 opening2 = count(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = 2"));
    for (int twice = 0; twice < 2; ++twice)
        build::openItemRow(db(), {opening2, 900, {}, inSource(-1), 12001103, 11, Amount::fromUnits(50), {}, {}, {}, {}, {}, 2});

    // Both calls take the source year first, then the target year, and write under the same
    // opening header. They pass no consent to replace anything, which works because this opening
    // is still empty.
    CarryForward::accounts(db(), 2, 1, header());
    CarryForward::stock(db(), 2, 1, header());

    // The closing stock is the source year's stock at its last day, not the
    // 123.45 the last statement run left in its closing entry.
    const auto [stock, stockValue] = sourceStock();
    EXPECT_EQ(importedBalances(), sourceBalances(stockValue));
    // The closing stock raises the profit by the same amount as it raises the inventory line.
    // sourceProfit() leaves the closing entry out, so the recounted value is added here.
    EXPECT_EQ(count(QStringLiteral("SELECT Credit FROM SubTransactions WHERE TranNo = %1 AND AccCode = 32001001").arg(header())),
              sourceProfit() + stockValue.raw());
    EXPECT_EQ(scalar(QStringLiteral("SELECT AccName FROM SubTransactions WHERE TranNo = %1 AND AccCode = 50001001").arg(header())),
              QStringLiteral("Opening Inventory"));
    EXPECT_EQ(count(QStringLiteral("SELECT COALESCE(SUM(Debit), 0) - COALESCE(SUM(Credit), 0) FROM SubTransactions WHERE TranNo = %1")
                        .arg(header())),
              0);
    // The stock account itself gets no line: its balance opens the new year as 50001001, and a
    // line here would count the stock twice.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1 AND AccCode = 13001001").arg(header())), 0);

    for (const bool payable : {false, true}) {
        SCOPED_TRACE(payable ? "bills" : "invoices");
        const QString expected = sourceOpen(payable);
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(importedOpen(payable), expected);
    }
    // The two items numbered 900 share number, date and party, so a carry that merged them would
    // give one of 100.00 where the recount has two of 50.00. This line makes sure that they were
    // in the compared text at all.
    EXPECT_TRUE(importedOpen(false).contains(QStringLiteral("12001103/900/")));
    // A payable keeps the bill's own number.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE TranNo = %1 AND DocNo <> CAST(SUBSTR(VendorInvNo, 5) AS "
                                   "INTEGER)").arg(header())),
              0);

    // Stock per item and location: in less out, at the cost of the year's
    // last day (the items' stored costs were never brought up to it).
    EXPECT_EQ(importedStock(), stock);
    // Guards the check above: if the stored cost equalled the cost of the last day, an import
    // using the wrong one would pass unnoticed.
    EXPECT_NE(Amount::fromVariant(scalar(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A'"))),
              WeightedAverageCost::Costs::asOf(db(), 2, sourceEnd()).of(QStringLiteral("A")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1 AND ItemCode = 'FIT'").arg(header())), 0);
    expectTotalsMatchARecount(1);
}

// A production run late in the source year, after its costs were last
// brought up to date and after its last statement run: the finished good's
// stored cost and the closing entry are both stale. 10 bought at 38.00 into
// the store, then 6 made in the yard for 226.50: 37.9063 each over the year
// (38.00 stored). Both sides of the carried entry are valued at the cost of
// the year's last day, each location to the cent: 379.06 + 227.44 = 606.50,
// as the source year's balance sheet of that day shows (the stored cost
// would carry 608.00 of stock lines, the closing entry 380.00).
TEST_F(CarryForwardYear, TheClosingStockIsValuedAtTheSourceYearsLastDayWhateverWasStored)
{
    // One unit, used as a factor: A * 380 is an amount of 380.00 and A * 10 is ten pieces.
    const Amount A = Amount::fromUnits(1);
    build::item(db(), QStringLiteral("FG"), QStringLiteral("Finished Good"));
    doc(TranPurchaseBill, 10, 21001101, A * 380, AccPurchases, 21001101, false,
        {{QStringLiteral("FG"), A * 10, std::nullopt, A * 380, int(locations[0])}});
    // The stored cost and the closing entry are brought up to date while the 10 pieces at 38.00
    // are all there is. The production after them leaves both behind, so the order of these steps
    // is what sets up the case.
    WeightedAverageCost::update(db(), 2, sourceEnd());
    ClosingStockPosting::postClosingStock(db(), 2, sourceEnd(), sourceEnd(), 1);
    doc(TranProduction, 350, 0, *Amount::parse(QStringLiteral("226.50")), 60001101, 10002101, false,
        {{QStringLiteral("FG"), A * 6, std::nullopt, *Amount::parse(QStringLiteral("226.50")), int(locations[1])}});
    const Amount cost = WeightedAverageCost::Costs::asOf(db(), 2, sourceEnd()).of(QStringLiteral("FG"));
    // 380.00 + 226.50 over 16 pieces is 37.90625, kept to four decimals as 37.9063. The next
    // assertion shows that working this out did not write it back to the item; otherwise the stale
    // cost would be gone before the import.
    ASSERT_EQ(cost, *Amount::parse(QStringLiteral("37.9063")));
    ASSERT_EQ(Amount::fromVariant(scalar(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'FG'"))), A * 38);

    CarryForward::accounts(db(), 2, 1, header());
    CarryForward::stock(db(), 2, 1, header());

    // 10 x 37.9063 is 379.063, to the cent 379.06, and 6 x 37.9063 is 227.4378, to the cent
    // 227.44. In raw units these are 3790600 and 2274400.
    EXPECT_EQ(importedStock(), QStringLiteral("FG@%1=100000x379063=3790600/3790600/0,FG@%2=60000x379063=2274400/2274400/0")
                                   .arg(locations[0])
                                   .arg(locations[1]));
    const Amount lines = Amount::fromVariant(scalar(QStringLiteral("SELECT SUM(ItemValue) FROM StockFlow WHERE TranNo = %1").arg(header())));
    const Amount opening = Amount::fromVariant(
        scalar(QStringLiteral("SELECT Debit FROM SubTransactions WHERE TranNo = %1 AND AccCode = 50001001").arg(header())));
    EXPECT_EQ(lines, *Amount::parse(QStringLiteral("606.50")));
    // The account line and the stock lines come from two separate calls, so they agree only if
    // both use the same cost and the same rounding per location.
    EXPECT_EQ(opening, lines);
    // The entry still balances: the profit carries the same closing stock.
    EXPECT_EQ(count(QStringLiteral("SELECT COALESCE(SUM(Debit), 0) - COALESCE(SUM(Credit), 0) FROM SubTransactions WHERE TranNo = %1")
                        .arg(header())),
              0);

    // The source year's balance sheet on its last day.
    const ClosingStockPosting::Pair closing{sourceEnd(),
                                            ClosingStockPosting::postClosingStock(db(), 2, sourceEnd(), sourceEnd(), 1)};
    // The closing stock was posted afresh just above, after the import, so the import itself met
    // the stale entry. Should the balance sheet have no stock line, this amount stays zero and the
    // comparison fails.
    Amount balanceSheetStock;
    for (const BalanceSheetQuery::Line& l : BalanceSheetQuery::lines(db(), 2, sourceEnd(), closing))
        if (l.TypeID == AccTypeStock) balanceSheetStock = l.Balance;
    EXPECT_EQ(balanceSheetStock, lines);
}

// Covers the edges of the accounts import: nothing to carry, an account that ends at zero, and a
// loss. A dash in the texts marks a null column, which keeps it apart from a stored 0.
TEST_F(CarryForwardYear, ALossAZeroBalanceAndAnEmptyYear)
{
    // A source year without documents but its headers: its closing header's
    // empty closing-stock pair carries nothing, so only an empty profit line
    // is added, and no stock.
    CarryForward::accounts(db(), 2, 1, header());
    EXPECT_EQ(rows(QStringLiteral("SELECT AccCode || ':' || COALESCE(Debit, '-') || ':' || COALESCE(Credit, '-') AS x "
                                  "FROM SubTransactions WHERE TranNo = %1").arg(header())),
              QStringLiteral("32001001:-:-"));
    CarryForward::stock(db(), 2, 1, header());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1").arg(header())), 0);
    // The empty profit line has to go first, because an import that passes no consent to replace
    // is refused where the opening holds lines.
    Sql::run(db(), QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = %1").arg(header()));

    // An expense paid and a bank balance that nets to zero.
    doc(61, 3, 0, Amount::fromUnits(70), 60001101, 10002101);
    // The bank pays the rent and gets the same 70.00 back from cash, so it ends at 0 and cash at
    // 70.00 in credit. The rent is not carried as an account of its own; it makes the loss.
    doc(61, 4, 0, Amount::fromUnits(70), 10002101, AccCashInHand);
    CarryForward::accounts(db(), 2, 1, header());
    // The bank is still listed, with a debit of 0. The loss stays in the credit column as -700000
    // and does not move to the debit side, so the credits 700000 and -700000 cancel out against
    // debits of 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT AccCode || ':' || COALESCE(Debit, '-') || ':' || COALESCE(Credit, '-') AS x "
                                  "FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial").arg(header())),
              QStringLiteral("10001001:-:700000,10002101:0:-,32001001:-:-700000"));
}

// The import fails on the last open bill, so the unchanged counts show that the bills before it
// and the account lines were undone with it.
TEST_F(CarryForwardYear, AFailureOnTheLastBillStoresNothing)
{
    generate();
    // SUP-39 is the last bill left open.
    ASSERT_TRUE(sourceOpen(true).contains(QStringLiteral("/SUP-39/")));
    // The condition names year 1, so just the carried copy of SUP-39 is refused and not a row of
    // the source year.
    faults::refuseInserts(db(), QStringLiteral("AgingCr"), QStringLiteral("NEW.FYID = 1 AND NEW.VendorInvNo = 'SUP-39'"));
    const QString before = everything();
    EXPECT_THROW(CarryForward::accounts(db(), 2, 1, header()), DbError);
    EXPECT_EQ(everything(), before);
    // The running totals have to be back as well, not just the lines they are built from.
    expectTotalsMatchARecount(1);
    // A header removed meanwhile is refused with the store's message.
    faults::restoreInserts(db(), QStringLiteral("AgingCr"));
    // Read before the deletion, because the call below needs the number of a header that is no
    // longer there.
    const qint64 gone = header();
    Sql::run(db(), QStringLiteral("DELETE FROM Transactions WHERE TranNo = %1").arg(gone));
    try {
        CarryForward::stock(db(), 2, 1, gone);
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("no longer in the company database")));
    }
}

// One item with a negative cost refuses the whole stock import. The purchase of 10 pieces gives B
// a quantity to carry, and the cost is then set on the item directly.
TEST_F(CarryForwardYear, AnItemCostedBelowZeroIsNotCarriedAtThatCost)
{
    doc(22, 5, 21001101, Amount::fromUnits(30), AccPurchases, 21001101, false,
        {{QStringLiteral("B"), Amount::fromUnits(10), std::nullopt, Amount::fromUnits(30), int(locations[0])}});
    // An item costed by hand carries the cost it holds.
    Sql::run(db(), QStringLiteral("UPDATE StockLevel3 SET ValuationType = 0, ValuationCost2 = -12500 WHERE ItemCode = 'B'"));
    const QString before = everything();
    try {
        CarryForward::stock(db(), 2, 1, header());
        ADD_FAILURE() << "no refusal";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Refused);
        // The stored -12500 is -1.25, which the message writes in brackets. It names the item, so
        // the user knows which cost to correct.
        EXPECT_EQ(e.message(), QStringLiteral("The cost of item B, (1.25), is below zero, and a rate is never negative. "
                                              "Correct its cost, then import the balances again. Nothing was carried "
                                              "forward."));
    }
    EXPECT_EQ(everything(), before);
}

// Goes through the stock import window in the order of its checks: a year that does not exist, the
// login year itself, the question answered No, and then Yes.
TEST_F(CarryForwardYear, TheImportWindowRefusesInOrderThenCarriesIntoTheOpeningWindow)
{
    generate();
    // The opening window is open before the import window, since the test follows how the import
    // holds it and then fills it with the new lines.
    auto* opening = qobject_cast<OpeningBalancesInv*>(s.host->open(WindowNames::OpeningBalancesInv, OpenMode::Child));
    ASSERT_NE(opening, nullptr);
    auto* w = qobject_cast<OpeningFYImport*>(s.host->open(WindowNames::OpeningFYInv, OpenMode::Modal));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Import Opening Balances"));
    // The login year is offered along with the source year; choosing it is refused on import, as
    // checked below.
    EXPECT_EQ(ui::entries(w->FinYearList).size(), 2);
    const QString before = everything();
    const QString title = QStringLiteral("Financial Year");

    w->FinYearList->setEditText(QStringLiteral("Nonesuch"));
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, title, QStringLiteral("Select correct financial year."));
    ui::pick(w, QStringLiteral("FinYearList"), scalar(QStringLiteral("SELECT Abbreviation FROM FinancialYear WHERE FYID = 1")).toString());
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Information, title,
                          QStringLiteral("Opening balances cannot be imported to the same financial year."));
    ui::pick(w, QStringLiteral("FinYearList"), QStringLiteral("Previous"));
    // The answer is queued before the click, because the question is asked and answered within it.
    s.messages.answerNo();
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.expectOnly(ScriptedMessages::Kind::Question, QStringLiteral("Import Confirmation"),
                          QStringLiteral("Are you sure, you want to import items balances?"));
    EXPECT_EQ(everything(), before);
    // After a No the opening window has not been held at all.
    EXPECT_TRUE(opening->SaveBttn->isEnabled());

    // Yes: the lines are stored at once, the opening window waits a second.
    ui::type(opening, QStringLiteral("SearchBox"), QString());
    s.messages.answerYes();
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.take();
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1").arg(header())), 0);
    // The new lines are stored by now, but the opening window has not read them yet. With its
    // buttons off, a Save cannot write the old grid over the import in the meantime.
    for (QPushButton* b : {opening->CI, opening->SaveBttn, opening->CancelBttn, opening->PrintBill, opening->ImportBttn,
                           opening->ImportBal})
        EXPECT_FALSE(b->isEnabled());
    // The closing of the import window marks the end of the wait; by then the opening window must
    // have its buttons back.
    ASSERT_TRUE(ui::waitFor([&] { return s.host->find(WindowNames::OpeningFYInv) == nullptr; }));
    for (QPushButton* b : {opening->CI, opening->SaveBttn, opening->CancelBttn, opening->PrintBill, opening->ImportBttn,
                           opening->ImportBal})
        EXPECT_TRUE(b->isEnabled());
    // The shown location's imported lines, totalled.
    const QString shown = rows(QStringLiteral("SELECT ItemCode AS x FROM StockFlow WHERE TranNo = %1 AND LocationID = %2 "
                                              "ORDER BY Serial, FlowId").arg(header()).arg(opening->location()));
    // The codes are joined by commas, so the part before the first comma belongs in the first row
    // of the grid. The total checked next covers the one location the window shows, not the whole
    // import.
    EXPECT_EQ(ui::cell(opening->Grid, 0, ItemLineModel::ColItemCode), shown.section(u',', 0, 0));
    EXPECT_EQ(opening->TInc->text(),
              Amount::fromVariant(scalar(QStringLiteral("SELECT SUM(GrossAmt) FROM StockFlow WHERE TranNo = %1 AND LocationID = %2")
                                             .arg(header()).arg(opening->location())))
                  .format(u"0.00; (0.00)"));
}

// A store error during the import, here on the lines of Beta, has to undo everything and leave
// both windows open and working, so that the user can try again.
TEST_F(CarryForwardYear, AFailedImportLeavesTheWindowsUsable)
{
    generate();
    auto* opening = qobject_cast<OpeningBalancesInv*>(s.host->open(WindowNames::OpeningBalancesInv, OpenMode::Child));
    ASSERT_NE(opening, nullptr);
    auto* w = qobject_cast<OpeningFYImport*>(s.host->open(WindowNames::OpeningFYInv, OpenMode::Modal));
    ASSERT_NE(w, nullptr);
    faults::refuseInserts(db(), QStringLiteral("StockFlow"), QStringLiteral("NEW.ItemCode = 'B'"));
    const QString before = everything();
    ui::pick(w, QStringLiteral("FinYearList"), QStringLiteral("Previous"));
    s.messages.answerYes();
    ui::click(w, QStringLiteral("ImportBttn"));
    s.messages.take();
    // The take() before this one removed the question; this second box is the error.
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    EXPECT_EQ(everything(), before);
    // Still the same window object: a failed import does not close it, unlike a successful one.
    EXPECT_EQ(s.host->find(WindowNames::OpeningFYInv), w);
    EXPECT_TRUE(w->ImportBttn->isEnabled());
    EXPECT_TRUE(opening->SaveBttn->isEnabled());
    EXPECT_TRUE(opening->Grid->isEnabled());
}

// An import puts its profit on account 32001001, so opening the window adds the account where it
// is gone. No import is run here.
TEST_F(CarryForwardYear, TheAccountsImportAddsTheProfitAccountWhenMissing)
{
    Sql::run(db(), QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = 32001001"));
    s.host->open(WindowNames::OpeningFYAcc, OpenMode::Modal);
    EXPECT_EQ(rows(QStringLiteral("SELECT AccName || ':' || Level1ID || ':' || Level2ID || ':' || \"Default\" AS x FROM AccLevel3 "
                                  "WHERE AccCode = 32001001")),
              QStringLiteral("Accumulated Profit & Loss:320:32001:1"));
    // The window is closed first, so that the second open is not met by the first one still
    // standing. It finds the account in place and must not add another.
    s.closeAllWindows();
    s.host->open(WindowNames::OpeningFYAcc, OpenMode::Modal);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 32001001")), 1);
}

// Follows the accounts side from its own button: the opening window, with a line typed but not
// saved, starts the import window, is held while that finishes, and then shows what was stored.
TEST_F(CarryForwardYear, TheAccountsImportCarriesIntoTheAccountsWindow)
{
    generate();
    // The accounts were written straight into the database, so the session's list is read again
    // before codes are typed.
    s.ctx.reloadAccList();
    auto* opening = qobject_cast<OpeningBalancesAcc*>(s.host->open(WindowNames::OpeningBalancesAcc, OpenMode::Child));
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(ui::showActive(opening));
    // An unsaved line, dropped by the re-read after the import.
    ui::typeCell(opening->Grid, 0, PettyLineModel::ColAccCode, QStringLiteral("10002101"));
    ui::typeCell(opening->Grid, 0, PettyLineModel::ColAmount, QStringLiteral("5"));

    // This button opens the import window itself, which is why the test looks the window up and
    // does not open it.
    ui::click(opening, QStringLiteral("ImportBal"));
    auto* w = qobject_cast<OpeningFYImport*>(s.host->find(WindowNames::OpeningFYAcc));
    ASSERT_NE(w, nullptr);
    ui::pick(w, QStringLiteral("FinYearList"), QStringLiteral("Previous"));
    s.messages.answerYes();
    ui::click(w, QStringLiteral("ImportBttn"));
    // The unsaved line is said to go.
    s.messages.expectOnly(ScriptedMessages::Kind::Question, QStringLiteral("Import Confirmation"),
                          QStringLiteral("What you typed in Accounts Opening Balances and did not save is dropped. Are you "
                                         "sure, you want to import accounts balances?"));
    for (QPushButton* b : {opening->CA, opening->SaveBttn, opening->CancelBttn, opening->PrintBill, opening->ImportBal})
        EXPECT_FALSE(b->isEnabled());
    // The grid is held along with the buttons, so nothing can be typed into lines that the re-read
    // is about to replace.
    EXPECT_FALSE(opening->Grid->isEnabled());
    ASSERT_TRUE(ui::waitFor([&] { return s.host->find(WindowNames::OpeningFYAcc) == nullptr; }));
    for (QPushButton* b : {opening->CA, opening->SaveBttn, opening->CancelBttn, opening->PrintBill, opening->ImportBal})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(opening->Grid->isEnabled());

    // The window shows the imported lines in stored order, totalled.
    QStringList shown;
    // Blank grid rows are passed over because no stored line stands behind them.
    for (const PettyLine& l : opening->Grid->lines()->lines())
        if (!l.isBlank()) shown << l.accCode;
    EXPECT_EQ(shown.join(u','), rows(QStringLiteral("SELECT AccCode AS x FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial")
                                         .arg(header())));
    EXPECT_EQ(opening->DTot->text(),
              Amount::fromVariant(scalar(QStringLiteral("SELECT SUM(Debit) FROM SubTransactions WHERE TranNo = %1").arg(header())))
                  .format(u"0.00"));
    // The carried entry balances through its profit line, so both totals agree and the difference
    // label stays empty.
    EXPECT_EQ(opening->DTot->text(), opening->CTot->text());
    EXPECT_EQ(opening->DiffLbl->text(), QString());
    // A Save then changes nothing.
    const QString before = everything() + rows(QStringLiteral("SELECT Serial || ':' || COALESCE(Debit, '-') AS x FROM SubTransactions"));
    // The snapshot includes the serial and debit of each line, because a Save that rewrote the
    // lines in another order would leave the row counts as they are.
    ui::click(opening, QStringLiteral("SaveBttn"));
    EXPECT_EQ(everything() + rows(QStringLiteral("SELECT Serial || ':' || COALESCE(Debit, '-') AS x FROM SubTransactions")), before);
}

namespace {

// A source year of one credit sale of 100.00 to Customer 1 and one bill of
// 60.00 from Supplier 1 for 10 Alpha into the main store, each open.
class CarryForwardAgain : public CarryForwardYear {
protected:
    // Small enough to work out by hand: sales of 100.00 less purchases of 60.00 plus stock of
    // 60.00 leave a profit of 100.00. The sale moves no stock, so all 10 Alpha remain, at 6.00
    // each.
    void smallYear()
    {
        const qint64 sale = doc(32, 5, 12001101, Amount::fromUnits(100), 12001101, AccSales);
        build::openItemRow(db(), {sale, 1, {}, inSource(5), 12001101, 32, Amount::fromUnits(100), {}, {}, {}, {}, {}, 2});
        const qint64 bill = doc(21, 6, 21001101, Amount::fromUnits(60), AccPurchases, 21001101, false,
                                {{QStringLiteral("A"), Amount::fromUnits(10), std::nullopt, Amount::fromUnits(60), 1}});
        build::openItemRow(db(), {bill, 1, QStringLiteral("SUP-1"), inSource(6), 21001101, 21, Amount::fromUnits(60), {}, {}, {}, {},
                                  {}, 2},
                           true);
    }

    // Imports through the window of the side, the opening-balance window of
    // the side open beside it; the question asked (answered as told).
    QString importThroughWindow(bool accounts, bool yes)
    {
        const QString openingName = accounts ? WindowNames::OpeningBalancesAcc : WindowNames::OpeningBalancesInv;
        QWidget* opening = s.host->find(openingName);
        // A window that is already open is used again, so the lines a test typed into it are still
        // there when the question is asked.
        if (!opening) opening = s.host->open(openingName, OpenMode::Child);
        EXPECT_NE(opening, nullptr);
        auto* w = qobject_cast<OpeningFYImport*>(s.host->open(accounts ? WindowNames::OpeningFYAcc : WindowNames::OpeningFYInv,
                                                               OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        // EXPECT does not end a function, and ASSERT cannot be used in one that returns a value,
        // so a missing window has to be left here before it is used.
        if (!w) return {};
        ui::pick(w, QStringLiteral("FinYearList"), QStringLiteral("Previous"));
        if (yes) s.messages.answerYes();
        else s.messages.answerNo();
        ui::click(w, QStringLiteral("ImportBttn"));
        const ScriptedMessages::Box box = s.messages.take();
        EXPECT_EQ(box.kind, ScriptedMessages::Kind::Question);
        EXPECT_EQ(box.title, QStringLiteral("Import Confirmation"));
        if (yes) {
            // The window closes itself from its timer, and is deleted then.
            const QString name = w->objectName();
            // The wait goes by the name copied beforehand, because w must not be touched once the
            // window is deleted.
            EXPECT_TRUE(ui::waitFor([&] { return s.host->find(name) == nullptr; }));
        } else {
            // After a No the window is still open. It is closed here so that the next call starts
            // with a new one.
            w->close();
        }
        return box.text;
    }

    QString accountsSet() const
    {
        // Ordered by account and not by Serial, so two imports give the same text when their
        // accounts and amounts agree. A dash marks a null column.
        return rows(QStringLiteral("SELECT AccCode || '=' || COALESCE(Debit, '-') || '/' || COALESCE(Credit, '-') AS x "
                                   "FROM SubTransactions WHERE TranNo = %1 ORDER BY AccCode").arg(header()));
    }
};

} // namespace

// The question before a second import says what the opening holds, lines
// typed and saved by hand and what was typed and not saved among it; No
// leaves everything as it was, Yes replaces it all with one set.
TEST_F(CarryForwardAgain, TheQuestionNamesWhatTheOpeningHoldsAndYesReplacesItAll)
{
    smallYear();
    s.ctx.reloadAccList();
    EXPECT_EQ(importThroughWindow(true, true), QStringLiteral("Are you sure, you want to import accounts balances?"));
    EXPECT_EQ(importThroughWindow(false, true), QStringLiteral("Are you sure, you want to import items balances?"));
    const QString carried = accountsSet();
    ASSERT_EQ(carried, QStringLiteral("12001101=1000000/-,21001101=-/600000,32001001=-/1000000,50001001=600000/-"));
    const QString stock = importedStock();
    // 10 Alpha at 6.00 are worth 60.00, which in raw units reads 100000, 60000 and 600000.
    ASSERT_EQ(stock, QStringLiteral("A@1=100000x60000=600000/600000/0"));

    // A bank balance typed and saved by hand, and a line typed and not saved.
    auto* accounts = qobject_cast<OpeningBalancesAcc*>(s.host->find(WindowNames::OpeningBalancesAcc));
    ASSERT_NE(accounts, nullptr);
    ASSERT_TRUE(ui::showActive(accounts));
    // The four carried lines fill rows 0 to 3, so 4 is the first free row. The typed 5 counts as a
    // debit, which explains the question below: debits of 100 + 60 + 5 = 165.00 against credits of
    // 60 + 100 = 160.00.
    ui::typeCell(accounts->Grid, 4, PettyLineModel::ColAccCode, QStringLiteral("10002101"));
    ui::typeCell(accounts->Grid, 4, PettyLineModel::ColAmount, QStringLiteral("5"));
    ui::click(accounts, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    // A code without an amount, never saved. It is not among the 5 lines the question counts, but
    // it brings up the opening sentence about what was typed and not saved.
    ui::typeCell(accounts->Grid, 5, PettyLineModel::ColAccCode, QStringLiteral("60001101"));
    const QString before = everything() + accountsSet();

    const QString question = QStringLiteral(
        "What you typed in Accounts Opening Balances and did not save is dropped. The opening balances already hold 5 account "
        "lines (debits 165.00, credits 160.00), 1 open invoice and 1 open bill, whether imported before or typed by "
        "hand. Importing the balances of Previous replaces all of them with that year's closing balances as they stand now. "
        "Are you sure, you want to replace them?");
    EXPECT_EQ(importThroughWindow(true, false), question);
    EXPECT_EQ(everything() + accountsSet(), before);
    // A No keeps the unsaved line in the grid too, not just the stored rows.
    EXPECT_EQ(accounts->Grid->lines()->lines().at(5).accCode, QStringLiteral("60001101"));
    // Nothing has changed since the No, so the question comes back word for word.
    EXPECT_EQ(importThroughWindow(true, true), question);
    EXPECT_EQ(accountsSet(), carried);
    EXPECT_EQ(importedOpen(false), QStringLiteral("12001101/1/%1=1000000").arg(inSource(5).toString(Qt::ISODate)));
    EXPECT_EQ(importedOpen(true), QStringLiteral("21001101/SUP-1/%1=600000").arg(inSource(6).toString(Qt::ISODate)));
    // importedOpen() passes over rows that fail its conditions, so plain counts are needed to show
    // that no row of the first import is left beside the new one.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1").arg(header())), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM AgingCr WHERE TranNo = %1").arg(header())), 1);
    // Row 4 held the bank line saved by hand; the re-read after the import has emptied it.
    EXPECT_TRUE(accounts->Grid->lines()->lines().at(4).isBlank());

    // The stock: a line added at another location by hand.
    s.ctx.reloadInvList();
    auto* inventory = qobject_cast<OpeningBalancesInv*>(s.host->find(WindowNames::OpeningBalancesInv));
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(ui::showActive(inventory));
    ui::pick(inventory, QStringLiteral("LocationList"), QStringLiteral("Yard"));
    // 3 Beta at 2.00 make 6.00. With the 60.00 of Alpha that is the 66.00 in the question, on 2
    // lines at 2 locations.
    ui::typeCell(inventory->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("B"));
    ui::typeCell(inventory->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("3"));
    ui::typeCell(inventory->Grid, 0, ItemLineModel::ColRate, QStringLiteral("2"));
    ui::click(inventory, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(importThroughWindow(false, true),
              QStringLiteral("The opening stock already holds 2 lines at 2 locations, worth 66.00, whether imported before or "
                             "typed by hand. Importing the balances of Previous replaces all of them, at every location, with "
                             "that year's closing stock as it stands now. Are you sure, you want to replace them?"));
    // The window stands at the yard, yet the import covers every location: the Beta line there is
    // gone and Alpha is back in the main store.
    EXPECT_EQ(importedStock(), stock);
    expectTotalsMatchARecount(1);
}

// After a correction in the closed year, made by another login, a second
// import leaves one set at the corrected figures: the accounts, the open
// invoices and bills, and the stock of every location.
TEST_F(CarryForwardAgain, ASecondImportAfterAnotherLoginsCorrectionLeavesOneSetAtTheCorrectedFigures)
{
    generate();
    s.ctx.reloadAccList();
    importThroughWindow(true, true);
    importThroughWindow(false, true);
    // Kept to show later that the correction changed the carried figures; otherwise a second
    // import that did nothing could pass.
    const QString firstStock = importedStock();
    const QString firstOpen = importedOpen(false);

    // The other login corrects the source year: a sale from the yard it
    // forgot, a receipt that settles invoice 2 in full, and a bill of Beta
    // into the shop.
    SecondLogin other(s);
    // Written through the other login's connection. It takes 7 Alpha out of the yard and leaves
    // invoice 77 open at 321.00, so stock, accounts and receivables all change.
    const qint64 sale = docOn(other.db(), 32, 200, 12001102, Amount::fromUnits(321), 12001102, AccSales, false,
                              {{QStringLiteral("A"), std::nullopt, Amount::fromUnits(7), Amount::fromUnits(321), int(locations[1])}});
    build::openItemRow(other.db(), {sale, 77, {}, inSource(200), 12001102, 32, Amount::fromUnits(321), {}, {}, {}, {}, {}, 2});
    const Amount rest = Amount::fromVariant(
        scalar(QStringLiteral("SELECT SUM(TrAmount) - SUM(TotPayment) FROM AgingDr WHERE FYID = 2 AND DocNo = 2 AND PartyCode = 12001103")));
    // Invoice 2 was drawn at 1.25 or more and has one part payment of 1.00, so something is left
    // to pay. If the generated year changes and leaves nothing, the test stops here.
    ASSERT_GT(rest, Amount());
    const qint64 receipt = docOn(other.db(), TranBankReceipt, 201, 12001103, rest, 10002101, 12001103);
    // The row repeats the number and date of invoice 2, although the receipt itself is of day 201,
    // just as the generated receipts do.
    build::openItemRow(other.db(), {receipt, 2, {}, inSource(2), 12001103, TranBankReceipt, {}, rest, {}, {}, {}, rest, 2});
    // This bill gets no open-item row, so it shows in the balances and the stock but not among the
    // open bills.
    docOn(other.db(), 21, 202, 21001102, Amount::fromUnits(40), AccPurchases, 21001102, false,
          {{QStringLiteral("B"), Amount::fromUnits(8), std::nullopt, Amount::fromUnits(40), int(locations[2])}});

    const QString question = importThroughWindow(true, true);
    // Nothing typed is waiting unsaved this time, so the question starts straight with what the
    // opening holds.
    EXPECT_TRUE(question.startsWith(QStringLiteral("The opening balances already hold "))) << question.toStdString();
    importThroughWindow(false, true);

    const auto [stock, stockValue] = sourceStock();
    EXPECT_NE(stock, firstStock);
    EXPECT_EQ(importedStock(), stock);
    EXPECT_EQ(importedBalances(), sourceBalances(stockValue));
    EXPECT_EQ(count(QStringLiteral("SELECT Credit FROM SubTransactions WHERE TranNo = %1 AND AccCode = 32001001").arg(header())),
              sourceProfit() + stockValue.raw());
    // The amount above is read as a single value, so a second profit line left from the first
    // import would show only in this count.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1 AND AccCode = 32001001").arg(header())), 1);
    EXPECT_NE(importedOpen(false), firstOpen);
    EXPECT_TRUE(importedOpen(false).contains(QStringLiteral("12001102/77/")));
    // Invoice 2 is now settled in full and must be gone, not carried at zero.
    EXPECT_FALSE(importedOpen(false).contains(QStringLiteral("12001103/2/")));
    for (const bool payable : {false, true}) EXPECT_EQ(importedOpen(payable), sourceOpen(payable));
    EXPECT_EQ(count(QStringLiteral("SELECT COALESCE(SUM(Debit), 0) - COALESCE(SUM(Credit), 0) FROM SubTransactions WHERE TranNo = %1")
                        .arg(header())),
              0);
    expectTotalsMatchARecount(1);
    // The opening window shows the one set.
    auto* accounts = qobject_cast<OpeningBalancesAcc*>(s.host->find(WindowNames::OpeningBalancesAcc));
    ASSERT_NE(accounts, nullptr);
    // Each stored line, the profit line included, has to appear in the grid, with none left over
    // from the first import.
    int shown = 0;
    for (const PettyLine& l : accounts->Grid->lines()->lines()) shown += l.isBlank() ? 0 : 1;
    EXPECT_EQ(shown, count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(header())));
}

// An import replaces only what the user was shown: what another login
// wrote under the header meanwhile, or what a caller was never shown, is
// refused; and an opening invoice that this year's receipt settles is not
// replaced by less than the receipt took. Nothing is written by a refusal.
TEST_F(CarryForwardAgain, AnImportReplacesOnlyWhatWasShownAndLeavesNoInvoiceSettledBelowZero)
{
    smallYear();
    // The first import needs no stamp, because the opening is still empty.
    CarryForward::accounts(db(), 2, 1, header());
    CarryForward::stock(db(), 2, 1, header());
    SecondLogin other(s);

    // Held, then another line written by the other login: refused.
    for (const bool accounts : {true, false}) {
        SCOPED_TRACE(accounts ? "accounts" : "stock");
        // The stamp stands for the lines as they are at this moment. The line the other login adds
        // next makes it out of date.
        const CarryForward::Held held = accounts ? CarryForward::heldAccounts(db(), header()) : CarryForward::heldStock(db(), header());
        if (accounts)
            Sql::run(other.db(), QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) "
                                                "VALUES (%1, 10002101, 'Bank', 50000)").arg(header()));
        else
            Sql::run(other.db(), QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, ItemName, StockIn, Rate, GrossAmt, ItemValue, "
                                                "LocationID) VALUES (%1, 'B', 'Beta', 10000, 20000, 20000, 20000, 1)").arg(header()));
        // Taken after the other login's line, so that line has to survive both refusals.
        const QString before = everything() + accountsSet() + importedStock();
        // The argument is the consent to replace: the stamp of the lines that were shown, or
        // nullopt from a caller that showed none.
        const auto import = [&](const std::optional<QByteArray>& replacing) {
            if (accounts) CarryForward::accounts(db(), 2, 1, header(), replacing);
            else CarryForward::stock(db(), 2, 1, header(), replacing);
        };
        const QString what = accounts ? QStringLiteral("opening balances") : QStringLiteral("opening stock");
        try {
            import(held.stamp);
            ADD_FAILURE() << "not refused";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("The %1 were changed in another window or by another user while you were asked. "
                                                  "Nothing was imported; import the balances again to see what they hold now.")
                                       .arg(what));
        }
        try {
            import(std::nullopt);
            ADD_FAILURE() << "not refused";
        } catch (const DbError& e) {
            // Missing consent gets its own message, different from the one for a stamp that is out
            // of date.
            EXPECT_EQ(e.message(), QStringLiteral("The %1 already hold lines: an import replaces them only once you have agreed to "
                                                  "it. Nothing was imported.")
                                       .arg(what));
        }
        EXPECT_EQ(everything() + accountsSet() + importedStock(), before);
        // Shown as they now stand, they are replaced.
        import((accounts ? CarryForward::heldAccounts(db(), header()) : CarryForward::heldStock(db(), header())).stamp);
        // The other login's line goes with the rest this time, since it was part of what the new
        // stamp covers.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1 AND AccCode = 10002101").arg(header())), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1 AND ItemCode = 'B'").arg(header())), 0);
    }

    // This year a receipt takes the whole 100.00 of the carried invoice 1;
    // then the closed year is corrected: 40.00 of it was paid there.
    const qint64 receipt = build::document(db(), [&] {
        // Built by hand because doc() writes into the source year; this receipt is dated three
        // days after year 1 starts.
        build::Document d;
        d.type = TranBankReceipt;
        d.date = build::yearStart(db()).addDays(3);
        d.partyCode = 12001101;
        d.total = Amount::fromUnits(100);
        d.postings = {{10002101, Amount::fromUnits(100), std::nullopt}, {12001101, std::nullopt, Amount::fromUnits(100)}};
        return d;
    }());
    // Recorded in year 1 against the carried invoice, which still has its number and date from the
    // source year.
    build::openItemRow(db(), {receipt, 1, {}, inSource(5), 12001101, TranBankReceipt, {}, Amount::fromUnits(100), {}, {}, {},
                              Amount::fromUnits(100), 1});
    // This leaves 60.00 of the invoice open in the source year, less than the 100.00 that the
    // receipt of year 1 has already taken.
    const qint64 paid = doc(TranBankReceipt, 90, 12001101, Amount::fromUnits(40), 10002101, 12001101);
    build::openItemRow(db(), {paid, 1, {}, inSource(5), 12001101, TranBankReceipt, {}, Amount::fromUnits(40), {}, {}, {},
                              Amount::fromUnits(40), 2});
    const QString before = everything() + accountsSet();
    try {
        // The stamp is fresh, so the refusal comes from the settled invoice and not from lines
        // changed meanwhile.
        CarryForward::accounts(db(), 2, 1, header(), CarryForward::heldAccounts(db(), header()).stamp);
        ADD_FAILURE() << "not refused";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Refused);
        EXPECT_EQ(e.message(), QStringLiteral("Opening invoice No. 1 is settled by Bank Receipt No. 1 for 100.00; its amount "
                                              "cannot be less than that. Nothing was saved."));
    }
    EXPECT_EQ(everything() + accountsSet(), before);
}
