#include "years/CarryForward.h"

#include "cashbank/OpenItems.h"
#include "common/documents/DocumentStore.h"
#include "common/documents/OpenItemRule.h"
#include "data/Codes.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "years/OpeningHeader.h"

namespace CarryForward {

namespace {

// The header must still be the year's opening header.
void checkHeader(const QSqlDatabase& db, int year, qint64 tranNo)
{
    Sql q(db, QStringLiteral("SELECT 1 FROM Transactions WHERE TranNo = :tran AND TranType = :type AND FYID = :fy"));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), int(TranOpeningBalance)).bind(QStringLiteral(":fy"), year);
    if (!q.scalar().isValid()) throw DocumentStore::goneError();
}

void carryOpenItems(const QSqlDatabase& db, OpenItemTable side, int sourceYear, int year, qint64 tranNo)
{
    const bool payable = side == OpenItemTable::Payable;
    // The items join the invoices the header already holds; none may be
    // left open below zero.
    OpenItemRule rule(db, side);
    rule.noteDocument(tranNo);
    Sql add(db, QStringLiteral("INSERT INTO %1 (TranNo, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, TrAmount, "
                               "\"Return\", Payment, WHTaxRt, WHTax, AdvAdj, Discount, TotPayment, FYID%2) VALUES (:tran, :doc, "
                               ":doc, :date, :date, :party, :type, :amount, 0, 0, 0, 0, 0, 0, 0, :fy%3)")
                    .arg(payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"),
                         payable ? QStringLiteral(", VendorInvNo") : QString(),
                         payable ? QStringLiteral(", :vendor") : QString()));
    for (const OpenItem& item : OpenItems::everyParty(db, side, sourceYear)) {
        add.bind(QStringLiteral(":tran"), tranNo)
            .bind(QStringLiteral(":doc"), item.docNo)
            .bind(QStringLiteral(":date"), item.date)
            .bind(QStringLiteral(":party"), item.partyCode)
            .bind(QStringLiteral(":type"), int(TranOpeningBalance))
            .bind(QStringLiteral(":amount"), item.balance)
            .bind(QStringLiteral(":fy"), year);
        if (payable) add.bind(QStringLiteral(":vendor"), item.vendorInvNo);
        add.exec();
    }
    rule.check(tranNo);
}

} // namespace

void addAccumulatedProfitAccount(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    Sql q(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Contact, Address, Branch, "
                             "AccountTitle, AccountNo, Phone, Mobile, Fax, EMail, Website, SalesTaxRegnNo, NTN, CreditLimit, "
                             "CreditTerms, Remarks, \"Default\") SELECT :code, 'Accumulated Profit & Loss', :type, :sub, '', '', "
                             "'', '', '', '', '', '', '', '', '', '', 0, '', '', 1 "
                             "WHERE NOT EXISTS (SELECT 1 FROM AccLevel3 WHERE AccCode = :code)"));
    q.bind(QStringLiteral(":code"), qint64(AccAccumulatedPL))
        .bind(QStringLiteral(":type"), int(AccTypeEquity))
        .bind(QStringLiteral(":sub"), int(AccTypeEquity) * 100 + 1)
        .exec();
    tx.commit();
}

void accounts(const QSqlDatabase& db, int sourceYear, int year, qint64 tranNo)
{
    WriteTransaction tx(db);
    checkHeader(db, year, tranNo);

    // A line that moves no amount (the empty closing pair every year's
    // closing header holds) counts for no account: a year without
    // documents carries only an empty profit line.
    const QString moves = QStringLiteral(" AND (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0)");

    // The source year's profit: credits less debits on the income-statement
    // accounts; none without such lines.
    Sql profit(db, QStringLiteral("SELECT COUNT(*), COALESCE(SUM(s.Credit), 0) - COALESCE(SUM(s.Debit), 0) "
                                  "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                  "JOIN AccLevel3 a3 ON a3.AccCode = s.AccCode JOIN AccLevel1 a1 ON a1.TypeID = a3.Level1ID "
                                  "JOIN FSNature n ON n.NatureID = a1.NatureID JOIN FS f ON f.FSID = n.FSID "
                                  "WHERE f.FSID >= 3 AND t.Cancel = 0 AND t.FYID = :src") + moves);
    profit.bind(QStringLiteral(":src"), sourceYear).exec();
    profit.next();
    const bool hasProfit = profit.value(0).toLongLong() > 0;
    const Amount pl = Amount::fromVariant(profit.value(1));

    // Balance-sheet accounts with lines in the source year, in code order.
    Sql balances(db, QStringLiteral("SELECT s.AccCode, a3.AccName, COALESCE(SUM(s.Debit), 0) - COALESCE(SUM(s.Credit), 0) "
                                    "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                    "JOIN AccLevel3 a3 ON a3.AccCode = s.AccCode JOIN AccLevel1 a1 ON a1.TypeID = a3.Level1ID "
                                    "JOIN FSNature n ON n.NatureID = a1.NatureID "
                                    "WHERE a3.Level1ID > 0 AND t.FYID = :src AND t.Cancel = 0 AND n.FSID IN (1, 2)")
                           + moves + QStringLiteral(" GROUP BY s.AccCode, a3.AccName ORDER BY s.AccCode"));
    balances.bind(QStringLiteral(":src"), sourceYear).exec();
    Sql add(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status) "
                               "VALUES (:tran, :acc, :name, '', :dr, :cr, 0, '')"));
    const auto line = [&](qint64 code, const QString& name, std::optional<Amount> debit, std::optional<Amount> credit) {
        add.bind(QStringLiteral(":tran"), tranNo)
            .bind(QStringLiteral(":acc"), code)
            .bind(QStringLiteral(":name"), name)
            .bind(QStringLiteral(":dr"), debit)
            .bind(QStringLiteral(":cr"), credit)
            .exec();
    };
    while (balances.next()) {
        qint64 code = balances.value(0).toLongLong();
        QString name = balances.value(1).toString();
        const Amount diff = Amount::fromVariant(balances.value(2));
        // The closing stock opens the year as opening inventory.
        if (code == AccClosingStock) {
            code = AccOpeningInventory;
            name = QStringLiteral("Opening Inventory");
        }
        if (diff >= Amount()) line(code, name, diff, std::nullopt);
        else line(code, name, std::nullopt, -diff);
    }
    line(AccAccumulatedPL, QStringLiteral("Accumulated Profit & Loss"), std::nullopt,
         hasProfit ? std::optional<Amount>(pl) : std::nullopt);

    carryOpenItems(db, OpenItemTable::Receivable, sourceYear, year, tranNo);
    carryOpenItems(db, OpenItemTable::Payable, sourceYear, year, tranNo);
    tx.commit();
}

void stock(const QSqlDatabase& db, int sourceYear, int year, qint64 tranNo)
{
    WriteTransaction tx(db);
    checkHeader(db, year, tranNo);
    // Quantity × cost as an amount multiplies: to the ten-thousandth, half away from zero.
    Sql add(db, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, Packs, PackPcs, StockIn, Unit, Rate, "
                               "GrossAmt, DiscRate, DiscAmt, ItemValue, LocationID, JobID) "
                               "SELECT :tran, 0, s.ItemCode, s.ItemName, 1, 1, b.Bal, s.Unit, s.ValuationCost2, %1, 0, 0, %1, "
                               "b.LocationID, 0 FROM StockLevel3 s JOIN ("
                               "SELECT f.ItemCode, f.LocationID, COALESCE(SUM(f.StockIn), 0) - COALESCE(SUM(f.StockOut), 0) AS Bal "
                               "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                               "WHERE t.FYID = :src AND t.Cancel = 0 AND t.InvLedger = 0 "
                               "GROUP BY f.ItemCode, f.LocationID) b ON b.ItemCode = s.ItemCode "
                               "WHERE %2 ORDER BY s.ItemCode, b.LocationID")
                    .arg(SqlText::mulAmounts(QStringLiteral("b.Bal"), QStringLiteral("s.ValuationCost2")),
                         DocumentRules::Filter::notService(QStringLiteral("s"))));
    const qint64 before = Sql(db, QStringLiteral("SELECT COALESCE(MAX(FlowId), 0) FROM StockFlow")).scalar().toLongLong();
    add.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":src"), sourceYear).exec();
    // A rate is never negative: an item costed below zero is not carried
    // forward at that cost, and nothing is.
    Sql negative(db, QStringLiteral("SELECT ItemCode, Rate FROM StockFlow WHERE TranNo = :tran AND FlowId > :before "
                                    "AND Rate < 0 ORDER BY FlowId LIMIT 1"));
    negative.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":before"), before).exec();
    if (negative.next()) {
        throw DbError(DbError::Kind::Refused,
                      QStringLiteral("The cost of item %1, %2, is below zero, and a rate is never negative. Correct its "
                                     "cost, then import the balances again. Nothing was carried forward.")
                          .arg(negative.text(QStringLiteral("ItemCode")),
                               negative.amount(QStringLiteral("Rate")).format(u"#,##0.00; (#,##0.00)").trimmed()));
    }
    tx.commit();
}

} // namespace CarryForward
