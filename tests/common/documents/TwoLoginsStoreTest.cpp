// Two programs logged in to one company file: a write of a document that
// the other login changed or deleted since it was read, or that names a
// master the other login deleted meanwhile, is refused inside its write
// transaction and leaves no row written, for every kind the engine saves.

#include "accounts/AccountChartStore.h"
#include "core/documents/DocumentStore.h"
#include "core/valuation/WeightedAverageCostUpdate.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "inventory/InventoryStore.h"
#include "support/KeyedPostings.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "years/OpeningHeader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The masters a test document names; each case makes its own. The party
// is a customer, or a vendor of the same name where the kind's party box
// takes vendors.
struct Masters {
    qint64 party = 0;
    qint64 vendor = 0;
    qint64 account = 0;
    qint64 cash = 0; // where a cash voucher's money goes
    qint64 bank = 0; // where a bank voucher's money goes
    QString item;
    qint64 itemKey = 0; // the item's key, as a line filled from it carries it
    qint64 location = 0;
};

// The kinds whose party is a vendor: bills, debit notes, payments and the
// party a production run is outsourced to.
bool vendorSide(int type)
{
    return type == TranPurchaseBill || type == TranPurchaseReturn || type == TranBankPayment || type == TranCashPayment
        || type == TranProduction;
}
qint64 partyOf(int type, const Masters& m) { return vendorSide(type) ? m.vendor : m.party; }

// The header column of the kind's party; the kind's other account columns
// name the account (its income, expense, cash or bank account). Kinds
// without account boxes name the party in both.
QString partyColumn(int type)
{
    switch (type) {
    case TranBankReceipt:
    case TranCashReceipt:
    case TranBankPayment:
    case TranCashPayment: return QStringLiteral("PartyCode");
    case TranProduction: return QStringLiteral("Text3");
    default: return QStringLiteral("PartyCode2");
    }
}
bool hasAccountBoxes(int type)
{
    return QList<int>{TranSaleInvoice, TranSaleReturn, TranPurchaseBill, TranPurchaseReturn, TranBankReceipt, TranCashReceipt,
                      TranBankPayment, TranCashPayment, TranProduction}
        .contains(type);
}

// The vouchers' box of the money received or paid takes only cash accounts
// (cash vouchers) or bank accounts (bank vouchers).
bool moneyBox(int type)
{
    return type == TranBankReceipt || type == TranCashReceipt || type == TranBankPayment || type == TranCashPayment;
}
qint64 moneyOf(int type, const Masters& m) { return type == TranBankReceipt || type == TranBankPayment ? m.bank : m.cash; }

const QString ChangedAt = QStringLiteral("2024-03-01T10:20:30");

DocumentKind kindOf(int type)
{
    DocumentKind k;
    k.tranType = type;
    return k;
}

// A document of the type naming the masters: the party on its header and
// first entry, the account on the second, the item on a line at the
// location. Saved by the user at the time.
DocumentPosting posting(int type, qint64 docNo, const Masters& m, Amount amount, int user = 1, const QString& at = ChangedAt)
{
    DocumentPosting p;
    p.header.set(QStringLiteral("DocNo"), docNo)
        .set(QStringLiteral("TranType"), type)
        .set(QStringLiteral("FYID"), 1)
        .set(QStringLiteral("TranDate"), QDate(2024, 3, 1))
        .set(QStringLiteral("PartyCode"), hasAccountBoxes(type) ? m.account : m.party)
        .set(QStringLiteral("PartyCode2"), moneyBox(type) ? moneyOf(type, m) : hasAccountBoxes(type) ? m.account : m.party)
        .set(QStringLiteral("LocationFrom"), m.location)
        .set(QStringLiteral("TrAmount"), amount)
        .set(QStringLiteral("Cancel"), 0)
        .set(QStringLiteral("UserAdded"), user)
        .set(QStringLiteral("UserEdited"), user)
        .set(QStringLiteral("TimeEdited"), at);
    if (hasAccountBoxes(type))
        p.header.set(partyColumn(type), type == TranProduction ? QVariant(QString::number(partyOf(type, m))) : QVariant(partyOf(type, m)));
    p.keptOnEdit = {QStringLiteral("UserAdded")};
    RowValues line;
    line.set(QStringLiteral("ItemCode"), m.item)
        .set(ItemLineModel::ItemKeyColumn, m.itemKey)
        .set(QStringLiteral("ItemName"), QStringLiteral("Part Two"))
        .set(QStringLiteral("StockOut"), Amount::fromUnits(1))
        .set(QStringLiteral("LocationID"), m.location);
    p.lines = {line};
    p.ledger = {{partyOf(type, m), QStringLiteral("Temp Cust"), QString(), amount, std::nullopt},
                {m.account, QStringLiteral("Sundry Income"), QString(), std::nullopt, amount}};
    return p;
}

class TwoLogins : public ::testing::Test {
protected:
    TestSession a;          // the administrator
    SecondLogin b{a, 2};    // "Operator 2", another program on the same file

    QSqlDatabase db() const { return a.db(); }
    qint64 count(const QString& sql) const { return Sql(db(), sql).scalar().toLongLong(); }

    // Fresh masters named after n, so that the cases of a table do not meet.
    Masters masters(int n)
    {
        Masters m;
        m.party = 12001100 + n;
        m.vendor = 21001100 + n;
        m.account = 40001100 + n;
        m.cash = 10001100 + n;
        m.bank = 11001100 + n;
        m.item = QStringLiteral("P-%1").arg(n);
        build::customer(db(), m.party, QStringLiteral("Temp Cust"));
        build::customer(db(), m.vendor, QStringLiteral("Temp Cust"));
        build::account(db(), m.account, QStringLiteral("Sundry Income"));
        build::account(db(), m.cash, QStringLiteral("Petty Cash"));
        build::account(db(), m.bank, QStringLiteral("Sundry Bank"));
        build::item(db(), m.item, QStringLiteral("Part Two"));
        m.itemKey = build::itemKey(db(), m.item);
        m.location = build::location(db(), QStringLiteral("Yard %1").arg(n));
        return m;
    }

    // Every row the books hold, to show that a refused write added none.
    QString allRows() const
    {
        QStringList out;
        for (const char* t : {"Transactions", "SubTransactions", "StockFlow", "AgingDr", "AgingCr"})
            out << QString::number(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))));
        out << QString::number(count(QStringLiteral("SELECT COALESCE(SUM(Debit), 0) - COALESCE(SUM(Credit), 0) FROM SubTransactions")));
        return out.join(u' ');
    }
};

// The kinds that windows save through the engine (the year's opening
// header is written through saveLines, below).
QList<int> savedKinds()
{
    QList<int> kinds;
    for (const int t : AllTranTypes) {
        if (t != TranOpeningBalance && t != TranClosingBalance) kinds << t;
    }
    return kinds;
}

QString refusalOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Refused) << e.message().toStdString();
        return e.message();
    }
    ADD_FAILURE() << "the write was not refused";
    return {};
}

} // namespace

TEST_F(TwoLogins, ASaveDeleteOrCancelOfADocumentTheOtherLoginChangedIsRefusedForEveryKind)
{
    const Masters m = masters(1);
    enum class Op { Save, Delete, Cancel };
    // The other program saves as another user, or under the same login name
    // within the same second as the save this one read (stamps alike).
    const struct {
        int user;
        QString name;
    } savers[] = {{2, QStringLiteral("Operator 2")}, {1, QStringLiteral("Administrator")}};
    int n = 0;
    for (const int type : savedKinds()) {
        for (const auto& saver : savers) for (const Op op : {Op::Save, Op::Delete, Op::Cancel}) {
            SCOPED_TRACE(QStringLiteral("type %1, operation %2, saver %3").arg(type).arg(int(op)).arg(saver.name).toStdString());
            const qint64 docNo = ++n;
            DocumentStore mine(a.ctx.ZELKconn, kindOf(type), 1);
            DocumentStore theirs(b.ctx.ZELKconn, kindOf(type), 1);
            const qint64 tranNo = mine.save(0, posting(type, docNo, m, Amount::fromUnits(10))).tranNo;
            const DocumentRead myRead = DocumentRead::of(*mine.load(tranNo));

            // The other login changes 10 to 20 and saves.
            const DocumentRead theirRead = DocumentRead::of(*theirs.load(tranNo));
            theirs.save(tranNo, posting(type, docNo, m, Amount::fromUnits(20), saver.user), theirRead);
            const QString rows = allRows();

            const QString message = refusalOf([&] {
                switch (op) {
                case Op::Save: mine.save(tranNo, posting(type, docNo, m, Amount::fromUnits(30)), myRead); break;
                case Op::Delete: mine.remove(tranNo, myRead); break;
                case Op::Cancel: mine.cancel(tranNo, myRead); break;
                }
            });
            EXPECT_EQ(message, tranTypeName(type) + QStringLiteral(" No. %1 was changed by %2 at 01-03-2024 10:20:30 after "
                                                                   "you opened it. Nothing was saved; open it again to see the change.")
                                                        .arg(docNo)
                                                        .arg(saver.name));
            // The other login's change stands, whole.
            EXPECT_EQ(allRows(), rows);
            EXPECT_EQ(count(QStringLiteral("SELECT TrAmount FROM Transactions WHERE TranNo = %1").arg(tranNo)), 200000);
            EXPECT_EQ(count(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(tranNo)), 0);
            EXPECT_EQ(count(QStringLiteral("SELECT SUM(Debit) FROM SubTransactions WHERE TranNo = %1").arg(tranNo)), 200000);

            // Read again, the same write goes through.
            const DocumentRead again = DocumentRead::of(*mine.load(tranNo));
            switch (op) {
            case Op::Save: EXPECT_FALSE(mine.save(tranNo, posting(type, docNo, m, Amount::fromUnits(30)), again).duplicateNumber); break;
            case Op::Delete: mine.remove(tranNo, again); break;
            case Op::Cancel: mine.cancel(tranNo, again); break;
            }
        }
    }
}

TEST_F(TwoLogins, AWriteOfADocumentTheOtherLoginDeletedIsRefusedAndAddsNothing)
{
    const Masters m = masters(1);
    int n = 0;
    for (const int type : savedKinds()) {
        SCOPED_TRACE(type);
        const qint64 docNo = ++n;
        DocumentStore mine(a.ctx.ZELKconn, kindOf(type), 1);
        DocumentStore theirs(b.ctx.ZELKconn, kindOf(type), 1);
        const qint64 tranNo = mine.save(0, posting(type, docNo, m, Amount::fromUnits(10))).tranNo;
        const DocumentRead myRead = DocumentRead::of(*mine.load(tranNo));
        theirs.remove(tranNo, DocumentRead::of(*theirs.load(tranNo)));
        const QString rows = allRows();

        const QString gone = tranTypeName(type)
                           + QStringLiteral(" No. %1 was deleted by another user after you opened it. Nothing was saved.").arg(docNo);
        EXPECT_EQ(refusalOf([&] { mine.save(tranNo, posting(type, docNo, m, Amount::fromUnits(30)), myRead); }), gone);
        EXPECT_EQ(refusalOf([&] { mine.remove(tranNo, myRead); }), gone);
        EXPECT_EQ(refusalOf([&] { mine.cancel(tranNo, myRead); }), gone);
        EXPECT_EQ(allRows(), rows);
    }
}

TEST_F(TwoLogins, ASaveNamingAMasterTheOtherLoginDeletedMeanwhileIsRefusedForEveryKind)
{
    enum class Gone { Account, Party, Item, Location };
    int n = 0;
    for (const int type : savedKinds()) {
        for (const Gone gone : {Gone::Account, Gone::Party, Gone::Item, Gone::Location}) {
            SCOPED_TRACE(QStringLiteral("type %1, master %2").arg(type).arg(int(gone)).toStdString());
            ++n;
            const Masters m = masters(n);
            // The other login deletes the master while this one has it on
            // a new document (nothing names it yet, so the delete is allowed).
            // The item's line carries its key: its refusal says the item was
            // deleted after the line was filled.
            QString named;
            switch (gone) {
            case Gone::Account:
                ASSERT_EQ(AccountChartStore::deleteAccount(b.db(), m.account), AccountCodes::DeleteBlock::None);
                named = QStringLiteral("account %1 (Sundry Income)").arg(m.account);
                break;
            case Gone::Party:
                ASSERT_EQ(AccountChartStore::deleteAccount(b.db(), partyOf(type, m)), AccountCodes::DeleteBlock::None);
                named = QStringLiteral("account %1 (Temp Cust)").arg(partyOf(type, m));
                break;
            case Gone::Item: {
                WriteTransaction tx(b.db());
                InventoryStore::deleteItem(b.db(), m.item);
                tx.commit();
                break;
            }
            case Gone::Location:
                Sql(b.db(), QStringLiteral("DELETE FROM StockLocation WHERE LocationID = %1").arg(m.location)).exec();
                named = QStringLiteral("stock location %1").arg(m.location);
                break;
            }
            const QString rows = allRows();
            DocumentStore mine(a.ctx.ZELKconn, kindOf(type), 1);
            const QString refusal =
                gone == Gone::Item
                    ? QStringLiteral(": the item of line 1, %1 (Part Two), was deleted by another user after the line was filled. "
                                     "Nothing was saved; choose the item of that line again.")
                          .arg(m.item)
                    : QStringLiteral(" names %1, which is no longer on record; another user may have deleted it. Nothing was saved.")
                          .arg(named);
            EXPECT_EQ(refusalOf([&] { mine.save(0, posting(type, 1, m, Amount::fromUnits(10))); }),
                      tranTypeName(type) + QStringLiteral(" No. 1") + refusal);
            EXPECT_EQ(allRows(), rows);
        }
    }
}

// The year's opening balances are written a part at a time (the accounts'
// lines, a location's stock, a party's open items): a part another login
// changed since it was read is refused, the other parts stay free, and a
// line naming a master deleted meanwhile is refused.
TEST_F(TwoLogins, OpeningBalanceLinesKeepTheSameRulesPartByPart)
{
    const Masters m = masters(1);
    const qint64 header = OpeningHeader::find(db(), 1).value();
    DocumentStore mine(a.ctx.ZELKconn, OpeningHeader::kind(), 1);
    DocumentStore theirs(b.ctx.ZELKconn, OpeningHeader::kind(), 1);
    // Each line with the key of its master as this login read it.
    const auto account = [key = QHash<qint64, qint64>{{m.account, build::accountKey(db(), m.account)},
                                                      {m.party, build::accountKey(db(), m.party)}}](qint64 code, qint64 debit) {
        RowValues r;
        r.set(QStringLiteral("AccCode"), code).set(QStringLiteral("AccKey"), key.value(code));
        r.set(QStringLiteral("AccName"), QStringLiteral("Sundry Income")).set(QStringLiteral("Debit"), Amount::fromUnits(debit));
        return r;
    };
    RowValues stock;
    stock.set(QStringLiteral("ItemCode"), m.item).set(ItemLineModel::ItemKeyColumn, m.itemKey);
    stock.set(QStringLiteral("StockIn"), Amount::fromUnits(3));
    const QByteArray myAccounts = DocumentStore::linesStamp(a.db(), header, LineScope::ledger());
    const QByteArray myStock = DocumentStore::linesStamp(a.db(), header, LineScope::stockAt(m.location));

    theirs.saveLines(header, LineScope::ledger(), {account(m.account, 5)}, DocumentStore::linesStamp(b.db(), header, LineScope::ledger()));
    const QString rows = allRows();
    EXPECT_EQ(refusalOf([&] { mine.saveLines(header, LineScope::ledger(), {account(m.account, 7)}, myAccounts); }),
              QStringLiteral("The opening balances were changed by another user after you opened them. Nothing was saved; open "
                             "them again to see the change."));
    EXPECT_EQ(allRows(), rows);
    mine.saveLines(header, LineScope::stockAt(m.location), {stock}, myStock);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1").arg(header)), 1);

    ASSERT_EQ(AccountChartStore::deleteAccount(b.db(), m.party), AccountCodes::DeleteBlock::None);
    const QString before = allRows();
    EXPECT_EQ(refusalOf([&] {
                  mine.saveLines(header, LineScope::ledger(), {account(m.party, 7)},
                                 DocumentStore::linesStamp(a.db(), header, LineScope::ledger()));
              }),
              QStringLiteral("Opening Balance No. 1: the account of line 1, %1 (Sundry Income), was deleted by another user after "
                             "the line was filled. Nothing was saved; choose the account of that line again.")
                  .arg(m.party));
    EXPECT_EQ(allRows(), before);
}

// An invoice given a new number carries the receipts that settle it along;
// a receipt window still holding the old number may not write it back.
TEST_F(TwoLogins, AReceiptWhoseSettlementFollowedItsInvoiceMeanwhileIsRefused)
{
    const Masters m = masters(1);
    DocumentKind invoices = kindOf(TranSaleInvoice);
    invoices.openItems = OpenItemTable::Receivable;
    DocumentKind receipts = kindOf(TranCashReceipt);
    receipts.openItems = OpenItemTable::Receivable;
    const auto openItem = [&](qint64 docNo, int type, Amount amount, Amount paid) {
        RowValues r;
        r.set(QStringLiteral("DocNo"), docNo)
            .set(QStringLiteral("TranDate"), QDate(2024, 3, 1))
            .set(QStringLiteral("PartyCode"), m.party)
            .set(QStringLiteral("TranType"), type)
            .set(QStringLiteral("TrAmount"), amount)
            .set(QStringLiteral("TotPayment"), paid)
            .set(QStringLiteral("FYID"), 1);
        return r;
    };
    const auto invoice = [&](qint64 docNo) {
        DocumentPosting p = posting(TranSaleInvoice, docNo, m, Amount::fromUnits(10));
        p.settlements = {openItem(docNo, TranSaleInvoice, Amount::fromUnits(10), Amount())};
        return p;
    };
    DocumentStore myInvoices(a.db(), invoices, 1);
    const qint64 invoiceNo = myInvoices.save(0, invoice(5)).tranNo;
    DocumentPosting receipt = posting(TranCashReceipt, 1, m, Amount::fromUnits(4));
    receipt.settlements = {openItem(5, TranCashReceipt, Amount(), Amount::fromUnits(4))};
    receipt = build::withChosenItems(b.db(), receipt);
    DocumentStore theirReceipts(b.db(), receipts, 1);
    const qint64 receiptNo = theirReceipts.save(0, receipt).tranNo;
    const DocumentRead theirRead = DocumentRead::of(*theirReceipts.load(receiptNo));

    myInvoices.save(invoiceNo, invoice(6), DocumentRead::of(*myInvoices.load(invoiceNo)));
    EXPECT_EQ(count(QStringLiteral("SELECT DocNo FROM AgingDr WHERE TranNo = %1").arg(receiptNo)), 6);
    const QString message = refusalOf([&] { theirReceipts.save(receiptNo, receipt, theirRead); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cash Receipt No. 1 was changed by "))) << message.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT DocNo FROM AgingDr WHERE TranNo = %1").arg(receiptNo)), 6);
}

// What another login does to the masters a document names between this
// login's read of the document and its save: giving an item (a service) a
// new code moves the document's lines, so the document counts as changed
// and the save, which still names the old code, is refused even when a new
// item has taken the code meanwhile; the weighted-average cost update
// changes no document, and the save goes through.
TEST_F(TwoLogins, AChangeOfAMasterADocumentNamesBetweenReadAndSave)
{
    const auto renamed = [](const QString& code, bool service) {
        InventoryStore::ItemEntry e = service ? InventoryStore::serviceEntry(code, QStringLiteral("Part Two"), QString(), Amount(),
                                                                             QStringLiteral("Hr"), false, QStringLiteral("SVC"))
                                              : InventoryStore::ItemEntry{};
        if (!service) {
            e.code = code;
            e.name = QStringLiteral("Part Two");
            e.unit = QStringLiteral("Pcs");
            e.catId = QStringLiteral("GEN");
            e.subCatId = QStringLiteral("GEN01");
        }
        return e;
    };
    const QString moved = QStringLiteral(" was changed by another user or window after you opened it: an item, account or document it "
                                         "names was given a new code or number. Nothing was saved; open it again to see the change.");
    enum class Route { ItemCodeReused, ServiceCodeReused, ItemCodeChanged, CostUpdate };
    const struct {
        Route route;
        bool refused;
    } cases[] = {
        {Route::ItemCodeReused, true},
        {Route::ServiceCodeReused, true},
        {Route::ItemCodeChanged, true},
        {Route::CostUpdate, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.route));
        const Masters m = masters(++n);
        const QString newCode = m.item + QStringLiteral("X");
        const bool service = c.route == Route::ServiceCodeReused;
        if (service) {
            Sql(db(), QStringLiteral("UPDATE StockLevel3 SET CatID = 'Service', SubCatID = 'SVC' WHERE ItemCode = '%1'").arg(m.item))
                .exec();
        }
        DocumentStore mine(a.ctx.ZELKconn, kindOf(TranPurchaseBill), 1);
        const qint64 tranNo = mine.save(0, posting(TranPurchaseBill, n, m, Amount::fromUnits(60))).tranNo;
        const DocumentRead myRead = DocumentRead::of(*mine.load(tranNo));

        // The other login, meanwhile.
        {
            WriteTransaction tx(b.db());
            switch (c.route) {
            case Route::ItemCodeReused:
            case Route::ServiceCodeReused:
                InventoryStore::saveItem(b.db(), m.item, renamed(newCode, service));
                InventoryStore::saveItem(b.db(), QString(), renamed(m.item, service));
                break;
            case Route::ItemCodeChanged: InventoryStore::saveItem(b.db(), m.item, renamed(newCode, service)); break;
            case Route::CostUpdate: {
                // A purchase of 60 at 10.00 gives the item a cost of 10.00.
                DocumentPosting bought = posting(TranPurchaseBill, 100 + n, m, Amount::fromUnits(600), 2);
                bought.lines[0].remove(QStringLiteral("StockOut"));
                bought.lines[0].set(QStringLiteral("StockIn"), Amount::fromUnits(60)).set(QStringLiteral("ItemValue"), Amount::fromUnits(600));
                DocumentStore(b.db(), kindOf(TranPurchaseBill), 1).save(0, bought);
                ASSERT_EQ(WeightedAverageCost::update(b.db(), 1, QDate(2024, 12, 31)), 1);
                break;
            }
            }
            tx.commit();
        }
        if (c.route == Route::CostUpdate) {
            ASSERT_EQ(count(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = '%1'").arg(m.item)), 100000);
        }
        const QString rows = allRows();
        const QString lines = QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1 AND ItemCode = '%2'").arg(tranNo);

        // This login saves the document as it read it, naming the old code.
        const auto save = [&] { mine.save(tranNo, posting(TranPurchaseBill, n, m, Amount::fromUnits(60)), myRead); };
        if (!c.refused) {
            save();
            EXPECT_EQ(count(lines.arg(m.item)), 1);
            continue;
        }
        EXPECT_EQ(refusalOf(save), tranTypeName(TranPurchaseBill) + QStringLiteral(" No. %1").arg(n) + moved);
        EXPECT_EQ(allRows(), rows);
        // The line stays on the item under its new code; nothing stands on
        // a new item that took the old one.
        EXPECT_EQ(count(lines.arg(newCode)), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE ItemCode = '%1'").arg(m.item)), 0);
    }
}

// A line keeps the item it was filled from (its item key): when the other
// login gives that item a new code, deletes it, or puts another item under
// its code between the fill and the save, the save of a new document of
// any kind, or of a stored one given a new line, is refused naming the line
// and the item, and nothing is written. A change that leaves the item under
// its code (its name and price, a new code given and taken back) is no
// reason to refuse.
TEST_F(TwoLogins, ALineWhoseItemTheOtherLoginMovedOffItsCodeIsRefusedForEveryKind)
{
    const auto entry = [](const QString& code, const QString& name) {
        InventoryStore::ItemEntry e;
        e.code = code;
        e.name = name;
        e.unit = QStringLiteral("Pcs");
        e.catId = QStringLiteral("GEN");
        e.subCatId = QStringLiteral("GEN01");
        return e;
    };
    enum class Route { RenamedAndReused, Renamed, Deleted, DeletedAndReused, Edited, RenamedAndBack };
    const struct {
        Route route;
        // After "<document>: the item of line 1, <code> (Part Two), "; none:
        // saved. {code} and {moved} stand for the item's codes.
        const char* refusal;
    } cases[] = {
        {Route::RenamedAndReused, "was given the new code {moved} by another user after the line was filled, and {code} now "
                                  "names another item, Gadget New"},
        {Route::Renamed, "was given the new code {moved} by another user after the line was filled"},
        {Route::Deleted, "was deleted by another user after the line was filled"},
        // The new item is the last added, as the deleted one was: its row
        // may take the same place in the table, but never the same key.
        {Route::DeletedAndReused, "was deleted by another user after the line was filled, and {code} now names another "
                                  "item, Gadget New"},
        {Route::Edited, nullptr},
        {Route::RenamedAndBack, nullptr},
    };
    const auto keyOf = [this](const QString& code) {
        Sql q(db(), QStringLiteral("SELECT ItemKey FROM StockLevel3 WHERE ItemCode = :c"));
        q.bind(QStringLiteral(":c"), code);
        return q.scalar().toLongLong();
    };
    int n = 0;
    for (const int type : savedKinds()) {
        for (const auto& c : cases) {
            for (const bool stored : {false, true}) {
                SCOPED_TRACE(QStringLiteral("type %1, route %2, %3").arg(type).arg(int(c.route))
                                 .arg(stored ? QStringLiteral("stored") : QStringLiteral("new")).toStdString());
                ++n;
                const Masters m = masters(n);
                const QString moved = m.item + QStringLiteral("X");
                DocumentStore mine(a.ctx.ZELKconn, kindOf(type), 1);
                // A stored document (of another item) given a line of this
                // item: no stored line names the item, so nothing the other
                // login does to it changes the document.
                qint64 tranNo = 0;
                std::optional<DocumentRead> asRead;
                DocumentPosting p = posting(type, n, m, Amount::fromUnits(10));
                p.lines[0].set(ItemLineModel::ItemKeyColumn, keyOf(m.item));
                if (stored) {
                    const QString other = m.item + QStringLiteral("-O");
                    build::item(db(), other, QStringLiteral("Part One"));
                    DocumentPosting first = posting(type, n, m, Amount::fromUnits(10));
                    first.lines[0].set(QStringLiteral("ItemCode"), other).set(ItemLineModel::ItemKeyColumn, build::itemKey(db(), other));
                    tranNo = mine.save(0, first).tranNo;
                    const StoredDocument read = *mine.load(tranNo);
                    asRead = DocumentRead::of(read);
                    RowValues kept = read.lines[0];
                    kept.remove(QStringLiteral("TranNo"));
                    kept.remove(QStringLiteral("Balance"));
                    p.lines.prepend(kept);
                    p.lines[1].set(QStringLiteral("Serial"), 2);
                }

                // The other login, meanwhile.
                {
                    WriteTransaction tx(b.db());
                    switch (c.route) {
                    case Route::RenamedAndReused:
                        InventoryStore::saveItem(b.db(), m.item, entry(moved, QStringLiteral("Part Two")));
                        InventoryStore::saveItem(b.db(), QString(), entry(m.item, QStringLiteral("Gadget New")));
                        break;
                    case Route::Renamed: InventoryStore::saveItem(b.db(), m.item, entry(moved, QStringLiteral("Part Two"))); break;
                    case Route::Deleted: InventoryStore::deleteItem(b.db(), m.item); break;
                    case Route::DeletedAndReused:
                        InventoryStore::deleteItem(b.db(), m.item);
                        InventoryStore::saveItem(b.db(), QString(), entry(m.item, QStringLiteral("Gadget New")));
                        break;
                    case Route::Edited: InventoryStore::saveItem(b.db(), m.item, entry(m.item, QStringLiteral("Part Two Plus"))); break;
                    case Route::RenamedAndBack:
                        InventoryStore::saveItem(b.db(), m.item, entry(moved, QStringLiteral("Part Two")));
                        InventoryStore::saveItem(b.db(), moved, entry(m.item, QStringLiteral("Part Two")));
                        break;
                    }
                    tx.commit();
                }
                const QString rows = allRows();
                const auto save = [&] { mine.save(tranNo, p, asRead); };
                if (!c.refusal) {
                    save();
                    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE ItemCode = '%1'").arg(m.item)), 1);
                    continue;
                }
                const QString line = stored ? QStringLiteral("2") : QStringLiteral("1");
                EXPECT_EQ(refusalOf(save), tranTypeName(type) + QStringLiteral(" No. %1: the item of line %2, %3 (Part Two), ")
                                                                     .arg(n).arg(line, m.item)
                                               + QString::fromLatin1(c.refusal)
                                                     .replace(QStringLiteral("{code}"), m.item)
                                                     .replace(QStringLiteral("{moved}"), moved)
                                               + QStringLiteral(". Nothing was saved; choose the item of that line again."));
                EXPECT_EQ(allRows(), rows);
                EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE ItemCode IN ('%1', '%2')").arg(m.item, moved)), 0);
            }
        }
    }
}

// The year's opening stock is written a location at a time: a line whose
// item the other login moved off its code is refused there too.
TEST_F(TwoLogins, AnOpeningStockLineWhoseItemTheOtherLoginRenamedIsRefused)
{
    const Masters m = masters(1);
    const qint64 header = OpeningHeader::find(db(), 1).value();
    DocumentStore mine(a.ctx.ZELKconn, OpeningHeader::kind(), 1);
    RowValues stock;
    stock.set(QStringLiteral("ItemCode"), m.item)
        .set(QStringLiteral("ItemName"), QStringLiteral("Part Two"))
        .set(QStringLiteral("StockIn"), Amount::fromUnits(3));
    stock.set(ItemLineModel::ItemKeyColumn,
              Sql(db(), QStringLiteral("SELECT ItemKey FROM StockLevel3 WHERE ItemCode = '%1'").arg(m.item)).scalar().toLongLong());
    const QByteArray myStock = DocumentStore::linesStamp(a.db(), header, LineScope::stockAt(m.location));
    {
        WriteTransaction tx(b.db());
        Sql(b.db(), QStringLiteral("UPDATE StockLevel3 SET ItemCode = 'P-NEW' WHERE ItemCode = '%1'").arg(m.item)).exec();
        build::item(b.db(), m.item, QStringLiteral("Gadget New"));
        tx.commit();
    }
    const QString rows = allRows();
    EXPECT_EQ(refusalOf([&] { mine.saveLines(header, LineScope::stockAt(m.location), {stock}, myStock); }),
              QStringLiteral("Opening Balance No. 1: the item of line 1, %1 (Part Two), was given the new code P-NEW by another user "
                             "after the line was filled, and %1 now names another item, Gadget New. Nothing was saved; choose "
                             "the item of that line again.")
                  .arg(m.item));
    EXPECT_EQ(allRows(), rows);
}

// The accounts a window's boxes and account lines were filled from travel
// with the posting (DocumentPosting::chosen): when the other login deletes
// such an account and gives its code to a new one (the next code of the
// sub-type) between the fill and the save, the save of every kind that
// names the code is refused naming the box or the line, and nothing is
// written. An account the posting does not name, or one only edited, is no
// reason to refuse.
TEST_F(TwoLogins, AnAccountWhoseCodeTheOtherLoginGaveToANewOneIsRefusedForEveryKind)
{
    enum class Chose { Party, LineAccount, NotNamed, Edited };
    const auto keyOf = [this](qint64 code) {
        return Sql(db(), QStringLiteral("SELECT AccKey FROM AccLevel3 WHERE AccCode = %1").arg(code)).scalar().toLongLong();
    };
    // Sub-types of their own, apart from the masters of each case.
    build::subType(db(), 12002, QStringLiteral("Walk-up Debtors"));
    build::subType(db(), 21002, QStringLiteral("Other Creditors"));
    build::subType(db(), 40002, QStringLiteral("Other Income"));
    int n = 0;
    for (const int type : savedKinds()) {
        for (const Chose chose : {Chose::Party, Chose::LineAccount, Chose::NotNamed, Chose::Edited}) {
            SCOPED_TRACE(QStringLiteral("type %1, case %2").arg(type).arg(int(chose)).toStdString());
            ++n;
            // The account chosen: the last of its sub-type, so that the next
            // one added there takes its code.
            const QString party = vendorSide(type) ? QStringLiteral("vendor") : QStringLiteral("customer");
            const qint64 level2 = chose == Chose::LineAccount ? 40002 : vendorSide(type) ? 21002 : 12002;
            const qint64 chosen =
                AccountChartStore::addAccount(db(), {QStringLiteral("Chosen %1").arg(n), level2 / 100, level2, {}}).value();
            Masters m = masters(n);
            DocumentPosting p = posting(type, n, m, Amount::fromUnits(10));
            if (chose == Chose::Party || chose == Chose::Edited) {
                const QString column = hasAccountBoxes(type) ? partyColumn(type) : QStringLiteral("PartyCode2");
                p.header.set(column, type == TranProduction ? QVariant(QString::number(chosen)) : QVariant(chosen));
                p.ledger[0].accCode = chosen;
            } else if (chose == Chose::LineAccount) {
                p.ledger[1].accCode = chosen;
            }
            p.chosen = {{MasterReferences::Master::Account, QString::number(chosen), keyOf(chosen), QStringLiteral("Chosen %1").arg(n),
                         chose == Chose::LineAccount ? QStringLiteral("account") : party,
                         chose == Chose::LineAccount ? 2 : 0}};

            {
                WriteTransaction tx(b.db());
                if (chose == Chose::Edited) {
                    AccountChartStore::updateAccount(b.db(), chosen, {QStringLiteral("Chosen Plus"), level2 / 100, level2, {}});
                } else {
                    ASSERT_EQ(AccountChartStore::deleteAccount(b.db(), chosen), AccountCodes::DeleteBlock::None);
                    ASSERT_EQ(AccountChartStore::addAccount(b.db(), {QStringLiteral("New Party"), level2 / 100, level2, {}}), chosen);
                }
                tx.commit();
            }
            DocumentStore mine(a.ctx.ZELKconn, kindOf(type), 1);
            const QString rows = allRows();
            if (chose == Chose::NotNamed || chose == Chose::Edited) {
                EXPECT_FALSE(mine.save(0, p).duplicateNumber);
                continue;
            }
            const QString named = chose == Chose::Party
                                      ? QStringLiteral("the ") + party + QStringLiteral(" %1 (Chosen %2) was deleted by another user after it was chosen")
                                      : QStringLiteral("the account of line 2, %1 (Chosen %2), was deleted by another user after the "
                                                       "line was filled");
            const QString again = chose == Chose::Party ? QStringLiteral("the ") + party : QStringLiteral("the account of that line");
            EXPECT_EQ(refusalOf([&] { mine.save(0, p); }),
                      tranTypeName(type) + QStringLiteral(" No. %1: ").arg(n) + named.arg(chosen).arg(n)
                          + QStringLiteral(", and %1 now names another account, New Party. Nothing was saved; choose %2 again.")
                                .arg(chosen)
                                .arg(again));
            EXPECT_EQ(allRows(), rows);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE AccCode = %1").arg(chosen)), 0);
        }
    }
}
