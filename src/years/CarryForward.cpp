#include "years/CarryForward.h"

#include "cashbank/OpenItems.h"
#include "core/documents/DocumentReferences.h"
#include "core/documents/DocumentStore.h"
#include "core/documents/OpenItemRule.h"
#include "core/valuation/StockValuation.h"
#include "data/Codes.h"
#include "data/NamedDocuments.h"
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

// "1 account line", "42 account lines".
QString counted(int n, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QByteArray stampOf(const QSqlDatabase& db, qint64 tranNo, std::initializer_list<LineScope::Table> tables)
{
    QByteArray stamp;
    for (const LineScope::Table t : tables) stamp += DocumentStore::linesStamp(db, tranNo, LineScope{t, {}, {}});
    return stamp;
}

// Inside the import's transaction: the header holds of the side what the
// user agreed to replace (nothing, when not replacing); then it is cleared.
void clearHeld(const QSqlDatabase& db, qint64 tranNo, bool accounts, const std::optional<QByteArray>& replacing)
{
    const Held now = accounts ? heldAccounts(db, tranNo) : heldStock(db, tranNo);
    const QString what = accounts ? QStringLiteral("opening balances") : QStringLiteral("opening stock");
    if (!replacing && !now.isEmpty())
        throw DbError(DbError::Kind::Refused, QStringLiteral("The %1 already hold lines: an import replaces them only once you "
                                                             "have agreed to it. Nothing was imported.")
                                                  .arg(what));
    if (replacing && now.stamp != *replacing)
        throw DbError(DbError::Kind::Refused, QStringLiteral("The %1 were changed in another window or by another user while you "
                                                             "were asked. Nothing was imported; import the balances again to see "
                                                             "what they hold now.")
                                                  .arg(what));
    if (now.isEmpty()) return;
    // Table names from this file, never from input. The open items are
    // written again over the rows they held (carryOpenItems).
    const QString table = accounts ? QStringLiteral("SubTransactions") : QStringLiteral("StockFlow");
    Sql del(db, QStringLiteral("DELETE FROM %1 WHERE TranNo = :tran").arg(table));
    del.bind(QStringLiteral(":tran"), tranNo).exec();
}

// Lines written alone change the header as a whole, as a save of them does.
void raiseVersion(const QSqlDatabase& db, qint64 tranNo)
{
    Sql raise(db, QStringLiteral("UPDATE Transactions SET Version = Version + 1 WHERE TranNo = :tran"));
    raise.bind(QStringLiteral(":tran"), tranNo).exec();
}

// The source year's open invoices (bills) as the year's opening items: an
// invoice brought forward before is written over its opening item, which
// keeps its row (what settles it this year keeps naming it); the others
// are added, each naming the opening header.
void carryOpenItems(const QSqlDatabase& db, OpenItemTable side, int sourceYear, int year, qint64 tranNo,
                    DocumentReferences::ItemReplacement& replacing)
{
    const bool payable = side == OpenItemTable::Payable;
    const QString table = NamedDocuments::openItemTable(payable);
    const QString vendor = payable ? QStringLiteral(", VendorInvNo") : QString();
    Sql add(db, QStringLiteral("INSERT INTO %1 (TranNo, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, TrAmount, "
                               "\"Return\", Payment, WHTaxRt, WHTax, AdvAdj, Discount, TotPayment, FYID, %2%3) VALUES (:tran, "
                               ":doc, :doc, :date, :date, :party, :type, :amount, 0, 0, 0, 0, 0, 0, 0, :fy, :tran%4)")
                    .arg(table, NamedDocuments::Named, vendor, payable ? QStringLiteral(", :vendor") : QString()));
    Sql over(db, QStringLiteral("UPDATE %1 SET DocNo = :doc, DocNo2 = :doc, TranDate = :date, TranDate2 = :date, PartyCode = :party, "
                                "TranType = :type, TrAmount = :amount, \"Return\" = 0, Payment = 0, WHTaxRt = 0, WHTax = 0, AdvAdj = 0, "
                                "Discount = 0, TotPayment = 0, FYID = :fy, %2 = :tran%3 WHERE Serial = :serial AND TranNo = :tran")
                     .arg(table, NamedDocuments::Named, payable ? QStringLiteral(", VendorInvNo = :vendor") : QString()));
    for (const OpenItem& item : OpenItems::read(db, side, 0, sourceYear)) {
        const std::optional<qint64> serial =
            replacing.take(payable, {item.docNo, item.date, item.vendorInvNo.trimmed(), item.partyCode, year});
        Sql& q = serial ? over : add;
        q.bind(QStringLiteral(":tran"), tranNo)
            .bind(QStringLiteral(":doc"), item.docNo)
            .bind(QStringLiteral(":date"), item.date)
            .bind(QStringLiteral(":party"), item.partyCode)
            .bind(QStringLiteral(":type"), int(TranOpeningBalance))
            .bind(QStringLiteral(":amount"), item.balance)
            .bind(QStringLiteral(":fy"), year);
        if (payable) q.bind(QStringLiteral(":vendor"), item.vendorInvNo);
        if (serial) q.bind(QStringLiteral(":serial"), *serial);
        q.exec();
    }
}

// The opening items no invoice brought forward took go.
void dropReplaced(const QSqlDatabase& db, const DocumentReferences::ItemReplacement& replacing)
{
    for (const DocumentReferences::SaveRule::HeldItem& left : replacing.left()) {
        Sql del(db, QStringLiteral("DELETE FROM %1 WHERE Serial = :serial").arg(NamedDocuments::openItemTable(left.payable)));
        del.bind(QStringLiteral(":serial"), left.serial).exec();
    }
}

} // namespace

Held heldAccounts(const QSqlDatabase& db, qint64 tranNo)
{
    Held h;
    Sql lines(db, QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Debit), 0), COALESCE(SUM(Credit), 0) FROM SubTransactions "
                                 "WHERE TranNo = :tran"));
    lines.bind(QStringLiteral(":tran"), tranNo).exec();
    lines.next();
    h.lines = lines.value(0).toInt();
    h.debits = Amount::fromVariant(lines.value(1));
    h.credits = Amount::fromVariant(lines.value(2));
    for (const bool payable : {false, true}) {
        Sql items(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = :tran")
                          .arg(NamedDocuments::openItemTable(payable)));
        items.bind(QStringLiteral(":tran"), tranNo);
        (payable ? h.bills : h.invoices) = items.scalar().toInt();
    }
    h.stamp = stampOf(db, tranNo, {LineScope::Table::Ledger, LineScope::Table::Receivable, LineScope::Table::Payable});
    return h;
}

Held heldStock(const QSqlDatabase& db, qint64 tranNo)
{
    Held h;
    Sql q(db, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT LocationID), COALESCE(SUM(ItemValue), 0) FROM StockFlow "
                             "WHERE TranNo = :tran"));
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    q.next();
    h.lines = q.value(0).toInt();
    h.locations = q.value(1).toInt();
    h.value = Amount::fromVariant(q.value(2));
    h.stamp = stampOf(db, tranNo, {LineScope::Table::Stock});
    return h;
}

QString replaceQuestion(bool accounts, const Held& held, const QString& sourceYear)
{
    const auto money = [](Amount a) { return a.format(u"#,##0.00; (#,##0.00)").trimmed(); };
    if (!accounts) {
        return QStringLiteral("The opening stock already holds %1 at %2, worth %3, whether imported before or typed by hand. "
                              "Importing the balances of %4 replaces all of them, at every location, with that year's closing "
                              "stock as it stands now. Are you sure, you want to replace them?")
            .arg(counted(held.lines, QStringLiteral("line"), QStringLiteral("lines")),
                 counted(held.locations, QStringLiteral("location"), QStringLiteral("locations")), money(held.value), sourceYear);
    }
    QStringList parts;
    if (held.lines > 0)
        parts << counted(held.lines, QStringLiteral("account line"), QStringLiteral("account lines"))
                     + QStringLiteral(" (debits %1, credits %2)").arg(money(held.debits), money(held.credits));
    if (held.invoices > 0) parts << counted(held.invoices, QStringLiteral("open invoice"), QStringLiteral("open invoices"));
    if (held.bills > 0) parts << counted(held.bills, QStringLiteral("open bill"), QStringLiteral("open bills"));
    QString listed = parts.takeLast();
    if (!parts.isEmpty()) listed = parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + listed;
    return QStringLiteral("The opening balances already hold %1, whether imported before or typed by hand. Importing the "
                          "balances of %2 replaces all of them with that year's closing balances as they stand now. Are you "
                          "sure, you want to replace them?")
        .arg(listed, sourceYear);
}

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

void accounts(const QSqlDatabase& db, int sourceYear, int year, qint64 tranNo, const std::optional<QByteArray>& replacing)
{
    WriteTransaction tx(db);
    checkHeader(db, year, tranNo);
    // The open items the header holds are noted before they go: what settles
    // them may be left settling more than the new set leaves open.
    OpenItemRule receivables(db, OpenItemTable::Receivable);
    receivables.noteDocument(tranNo);
    OpenItemRule payables(db, OpenItemTable::Payable);
    payables.noteDocument(tranNo);
    // What names one of them (a receipt settling an opening invoice) keeps
    // naming it: an invoice brought forward again takes its row, and the
    // import is refused rather than drop one that is named.
    const QList<DocumentReferences::SaveRule::HeldItem> items = DocumentReferences::itemsOf(db, tranNo);
    clearHeld(db, tranNo, true, replacing);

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

    DocumentReferences::ItemReplacement carried(items);
    carryOpenItems(db, OpenItemTable::Receivable, sourceYear, year, tranNo, carried);
    carryOpenItems(db, OpenItemTable::Payable, sourceYear, year, tranNo, carried);
    dropReplaced(db, carried);
    DocumentReferences::itemsWritten(db, tranNo, items);
    // None may be left open below zero.
    receivables.check(tranNo);
    payables.check(tranNo);
    raiseVersion(db, tranNo);
    tx.commit();
}

void stock(const QSqlDatabase& db, int sourceYear, int year, qint64 tranNo, const std::optional<QByteArray>& replacing)
{
    WriteTransaction tx(db);
    checkHeader(db, year, tranNo);
    clearHeld(db, tranNo, false, replacing);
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
    raiseVersion(db, tranNo);
    tx.commit();
}

} // namespace CarryForward
