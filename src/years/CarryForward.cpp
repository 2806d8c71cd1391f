#include "years/CarryForward.h"

#include "cashbank/OpenItems.h"
#include "core/documents/DocumentStore.h"
#include "core/documents/OpenItemRule.h"
#include "core/valuation/StockValuation.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "years/OpeningHeader.h"

#include <map>

namespace CarryForward {

namespace {

// The header must still be the year's opening header.
void checkHeader(const QSqlDatabase& db, int year, qint64 tranNo)
{
    Sql q(db, QStringLiteral("SELECT 1 FROM Transactions WHERE TranNo = :tran AND TranType = :type AND FYID = :fy"));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), int(TranOpeningBalance)).bind(QStringLiteral(":fy"), year);
    if (!q.scalar().isValid()) throw DocumentStore::goneError();
}

// The source year's closing stock: its stock at its last day, valued as
// every report of that day values it (StockValuation), at the moment of the
// carry-forward. Neither the items' stored costs nor the closing entry the
// last statement run left count: another window or a later document may have
// moved either since.
StockValuation::Valuation closingStock(const QSqlDatabase& db, int sourceYear)
{
    Sql q(db, QStringLiteral("SELECT FinancialYearEnd FROM FinancialYear WHERE FYID = :fy"));
    q.bind(QStringLiteral(":fy"), sourceYear).exec();
    if (!q.next() || !q.date(QStringLiteral("FinancialYearEnd")).isValid())
        throw DbError(DbError::Kind::Refused, QStringLiteral("The financial year to import balances from is no longer in the "
                                                             "company database. Nothing was carried forward."));
    return StockValuation::Valuation::asOf(db, sourceYear, q.date(QStringLiteral("FinancialYearEnd")));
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

    // A line that moves no amount counts for no account: a year without
    // documents carries only an empty profit line. The closing entry's pair
    // (on the closing header) is left out: the closing stock is valued anew
    // and enters both the stock account and the profit.
    const QString counted = QStringLiteral(" AND (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0) AND t.TranType <> %1")
                                .arg(int(TranClosingBalance));
    const Amount stock = closingStock(db, sourceYear).total();

    // The source year's profit: credits less debits on the income-statement
    // accounts, the closing stock credited; none without such lines.
    Sql profit(db, QStringLiteral("SELECT COUNT(*), COALESCE(SUM(s.Credit), 0) - COALESCE(SUM(s.Debit), 0) "
                                  "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                  "JOIN AccLevel3 a3 ON a3.AccCode = s.AccCode JOIN AccLevel1 a1 ON a1.TypeID = a3.Level1ID "
                                  "JOIN FSNature n ON n.NatureID = a1.NatureID JOIN FS f ON f.FSID = n.FSID "
                                  "WHERE f.FSID >= 3 AND t.Cancel = 0 AND t.FYID = :src") + counted);
    profit.bind(QStringLiteral(":src"), sourceYear).exec();
    profit.next();
    const bool hasProfit = profit.value(0).toLongLong() > 0 || !stock.isZero();
    const Amount pl = Amount::fromVariant(profit.value(1)) + stock;

    // Balance-sheet accounts with lines in the source year, in code order,
    // the closing stock on its account.
    Sql balances(db, QStringLiteral("SELECT s.AccCode, a3.AccName, COALESCE(SUM(s.Debit), 0) - COALESCE(SUM(s.Credit), 0) "
                                    "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                    "JOIN AccLevel3 a3 ON a3.AccCode = s.AccCode JOIN AccLevel1 a1 ON a1.TypeID = a3.Level1ID "
                                    "JOIN FSNature n ON n.NatureID = a1.NatureID "
                                    "WHERE a3.Level1ID > 0 AND t.FYID = :src AND t.Cancel = 0 AND n.FSID IN (1, 2)")
                           + counted + QStringLiteral(" GROUP BY s.AccCode, a3.AccName ORDER BY s.AccCode"));
    balances.bind(QStringLiteral(":src"), sourceYear).exec();
    struct Balance {
        QString name;
        Amount diff;
    };
    std::map<qint64, Balance> balance;
    while (balances.next())
        balance[balances.value(0).toLongLong()] = {balances.value(1).toString(), Amount::fromVariant(balances.value(2))};
    if (!stock.isZero()) balance[AccClosingStock].diff += stock;

    Sql add(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status) "
                               "VALUES (:tran, :acc, :name, '', :dr, :cr, 0, '')"));
    const auto line = [&](qint64 code, const QString& accName, std::optional<Amount> debit, std::optional<Amount> credit) {
        add.bind(QStringLiteral(":tran"), tranNo)
            .bind(QStringLiteral(":acc"), code)
            .bind(QStringLiteral(":name"), accName)
            .bind(QStringLiteral(":dr"), debit)
            .bind(QStringLiteral(":cr"), credit)
            .exec();
    };
    for (const auto& [account, b] : balance) {
        // The closing stock opens the year as opening inventory.
        const bool closing = account == AccClosingStock;
        const qint64 code = closing ? qint64(AccOpeningInventory) : account;
        const QString accName = closing ? QStringLiteral("Opening Inventory") : b.name;
        if (b.diff >= Amount()) line(code, accName, b.diff, std::nullopt);
        else line(code, accName, std::nullopt, -b.diff);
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
    // Per item (not a service) and location with lines in the source year,
    // in code order: its quantity at the year's last day, at the item's cost
    // of that day, valued as the accounts side values the closing stock, so
    // the lines add up to the opening inventory to the penny.
    const StockValuation::Valuation valuation = closingStock(db, sourceYear);
    // A rate is never negative: an item costed below zero is not carried
    // forward at that cost, and nothing is.
    for (const StockValuation::Holding& h : valuation.holdings()) {
        const Amount rate = valuation.cost(h.itemCode);
        if (h.service || rate >= Amount()) continue;
        throw DbError(DbError::Kind::Refused,
                      QStringLiteral("The cost of item %1, %2, is below zero, and a rate is never negative. Correct its "
                                     "cost, then import the balances again. Nothing was carried forward.")
                          .arg(h.itemCode, rate.format(u"#,##0.00; (#,##0.00)").trimmed()));
    }
    Sql add(db, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, Packs, PackPcs, StockIn, Unit, Rate, "
                               "GrossAmt, DiscRate, DiscAmt, ItemValue, LocationID, JobID) "
                               "SELECT :tran, 0, s.ItemCode, s.ItemName, 1, 1, :qty, s.Unit, :rate, :value, 0, 0, :value, :loc, 0 "
                               "FROM StockLevel3 s WHERE s.ItemCode = :item"));
    for (const StockValuation::Holding& h : valuation.holdings()) {
        if (h.service) continue;
        add.bind(QStringLiteral(":tran"), tranNo)
            .bind(QStringLiteral(":qty"), h.quantity)
            .bind(QStringLiteral(":rate"), valuation.cost(h.itemCode))
            .bind(QStringLiteral(":value"), h.value)
            .bind(QStringLiteral(":loc"), h.locationId)
            .bind(QStringLiteral(":item"), h.itemCode)
            .exec();
    }
    tx.commit();
}

} // namespace CarryForward
