#include "core/documents/DocumentStore.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/Codes.h"
#include "data/NamedDocuments.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

DocumentKind invoices()
{
    DocumentKind k;
    k.tranType = 32;
    k.openItems = OpenItemTable::Receivable;
    return k;
}

// The keys of the items of the test's company, as a line filled from one
// hands them to the store.
QHash<QString, qint64> itemKeys;

// The customers, items and second location the documents of these tests
// name: a document is stored only while every master it names is.
void addMasters(const QSqlDatabase& db)
{
    build::customer(db, 12001002, QStringLiteral("Hill Traders"));
    build::customer(db, 12001005, QStringLiteral("Harbour Stores"));
    itemKeys.clear();
    for (const char* item : {"PEN", "INK", "CAP"}) {
        const QString code = QString::fromLatin1(item);
        build::item(db, code, code);
        itemKeys.insert(code, build::itemKey(db, code));
    }
    build::location(db, QStringLiteral("Second Store"));
}

qint64 count(const QSqlDatabase& db, const QString& sql) { return Sql(db, sql).scalar().toLongLong(); }

qint64 stored(const QSqlDatabase& db, qint64 docNo, bool cancelled = false, int fyid = 1, int type = 32)
{
    build::Document d;
    d.type = type;
    d.docNo = docNo;
    d.fyid = fyid;
    d.cancelled = cancelled;
    return build::document(db, d);
}

RowValues line(const QString& item, qint64 qty, qint64 flowId = 0)
{
    RowValues r;
    if (flowId) r.set(QStringLiteral("FlowId"), flowId);
    r.set(QStringLiteral("ItemCode"), item)
        .set(ItemLineModel::ItemKeyColumn, itemKeys.value(item))
        .set(QStringLiteral("StockOut"), Amount::fromUnits(qty));
    return r;
}

// A small invoice: a header, lines, balanced entries and its open item.
DocumentPosting posting(qint64 docNo, Amount amount = Amount::fromUnits(100))
{
    DocumentPosting p;
    p.header.set(QStringLiteral("DocNo"), docNo)
        .set(QStringLiteral("TranType"), 32)
        .set(QStringLiteral("FYID"), 1)
        .set(QStringLiteral("TranDate"), QDate(2024, 3, 1))
        .set(QStringLiteral("TrAmount"), amount)
        .set(QStringLiteral("Text10"), QString())
        .set(QStringLiteral("UserAdded"), 2)
        .set(QStringLiteral("UserEdited"), 2);
    p.keptOnEdit = {QStringLiteral("UserAdded"), QStringLiteral("Text10")};
    p.lines = {line(QStringLiteral("PEN"), 2), line(QStringLiteral("INK"), 1)};
    p.ledger = {{12001005, QStringLiteral("Harbour Stores"), QStringLiteral("sale"), amount, std::nullopt},
                {40001001, QStringLiteral("Sales"), QStringLiteral("sale"), std::nullopt, amount}};
    RowValues open;
    open.set(QStringLiteral("DocNo"), docNo).set(QStringLiteral("TranType"), 32).set(QStringLiteral("PartyCode"), 12001005).set(QStringLiteral("TrAmount"), amount);
    open.set(QStringLiteral("FYID"), 1);
    p.settlements = {open};
    return p;
}

} // namespace

TEST(DocumentStore, NumbersOneAboveTheYearsHighestCountingCancelledDocuments)
{
    TempCompany c;
    addMasters(c.db());
    DocumentStore store(c.db(), invoices(), 1);
    EXPECT_EQ(store.nextDocNo(), 1);
    stored(c.db(), 1);
    stored(c.db(), 5, true);  // cancelled, still counts
    stored(c.db(), 9, false, 2);  // another year
    stored(c.db(), 12, false, 1, 35);  // another type
    EXPECT_EQ(store.nextDocNo(), 6);
    EXPECT_EQ(store.count(), 2);
}

TEST(DocumentStore, BrowsesTheYearsDocumentsByNumber)
{
    TempCompany c;
    addMasters(c.db());
    DocumentStore store(c.db(), invoices(), 1);
    EXPECT_FALSE(store.last().has_value());
    const qint64 third = stored(c.db(), 3);
    const qint64 first = stored(c.db(), 1);
    const qint64 second = stored(c.db(), 2);
    stored(c.db(), 4, false, 2);
    EXPECT_EQ(store.last(), third);
    EXPECT_EQ(store.previous(3), second);
    EXPECT_EQ(store.previous(2), first);
    EXPECT_FALSE(store.previous(1).has_value());
    EXPECT_EQ(store.next(1), second);
    EXPECT_FALSE(store.next(3).has_value());
}

TEST(DocumentStore, SavesADocumentCompletelyAndReadsItBack)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore store(db, invoices(), 1);
    const auto r = store.save(0, posting(7));
    ASSERT_FALSE(r.duplicateNumber);
    ASSERT_GT(r.tranNo, 0);

    const auto doc = store.load(r.tranNo);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->docNo(), 7);
    EXPECT_EQ(doc->header.date(QStringLiteral("TranDate")), QDate(2024, 3, 1));
    ASSERT_EQ(doc->lines.size(), 2);
    EXPECT_EQ(doc->lines[0].text(QStringLiteral("ItemCode")), QStringLiteral("PEN"));
    EXPECT_EQ(doc->lines[1].amount(QStringLiteral("StockOut")), Amount::fromUnits(1));
    ASSERT_EQ(doc->ledger.size(), 2);
    EXPECT_EQ(doc->ledger[0].integer(QStringLiteral("AccCode")), 12001005);
    EXPECT_TRUE(doc->ledger[0].isNull(QStringLiteral("Credit")));
    EXPECT_EQ(doc->ledger[1].amount(QStringLiteral("Credit")), Amount::fromUnits(100));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1").arg(r.tranNo)), 1);
    // Each line read carries the key of the master its code names, which a
    // save of what was read hands back.
    EXPECT_EQ(doc->lines[1].integer(ItemLineModel::ItemKeyColumn), itemKeys.value(QStringLiteral("INK")));
    EXPECT_EQ(doc->ledger[0].integer(QStringLiteral("AccKey")), build::accountKey(db, 12001005));

    // Not a document of the kind in the year: nothing.
    EXPECT_FALSE(store.load(r.tranNo + 100).has_value());
    EXPECT_FALSE(DocumentStore(db, invoices(), 2).load(r.tranNo).has_value());
}

TEST(DocumentStore, ReSavingRewritesAllButTheKeptColumnsAndKeepsChangedLines)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore store(db, invoices(), 1);
    const qint64 tran = store.save(0, posting(7)).tranNo;
    Sql::run(db, QStringLiteral("UPDATE Transactions SET Text10 = 'OGP 4' WHERE TranNo = %1").arg(tran));
    // A receipt's settlement row against the invoice belongs to the receipt.
    const qint64 receipt = stored(db, 1, false, 1, 39);
    Sql::run(db, QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, PartyCode, TotPayment) VALUES (%1, 7, 12001005, 400000)")
                     .arg(receipt));
    const auto before = store.load(tran);
    const qint64 penFlow = before->lines[0].integer(QStringLiteral("FlowId"));
    const qint64 inkFlow = before->lines[1].integer(QStringLiteral("FlowId"));

    DocumentPosting edit = posting(8, Amount::fromUnits(150));
    edit.header.set(QStringLiteral("UserAdded"), 5).set(QStringLiteral("UserEdited"), 5);
    edit.lines = {line(QStringLiteral("PEN"), 3, penFlow), line(QStringLiteral("CAP"), 4)};
    const auto r = store.save(tran, edit);
    ASSERT_FALSE(r.duplicateNumber);
    EXPECT_EQ(r.tranNo, tran);

    const auto after = store.load(tran);
    EXPECT_EQ(after->docNo(), 8);
    EXPECT_EQ(after->header.integer(QStringLiteral("UserAdded")), 2);
    EXPECT_EQ(after->header.integer(QStringLiteral("UserEdited")), 5);
    EXPECT_EQ(after->header.text(QStringLiteral("Text10")), QStringLiteral("OGP 4"));
    ASSERT_EQ(after->lines.size(), 2);
    EXPECT_EQ(after->lines[0].integer(QStringLiteral("FlowId")), penFlow);
    EXPECT_EQ(after->lines[0].amount(QStringLiteral("StockOut")), Amount::fromUnits(3));
    EXPECT_EQ(after->lines[1].text(QStringLiteral("ItemCode")), QStringLiteral("CAP"));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE FlowId = %1").arg(inkFlow)), 0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(tran)), 2);
    EXPECT_EQ(count(db, QStringLiteral("SELECT TrAmount FROM AgingDr WHERE TranNo = %1").arg(tran)), 1500000);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1").arg(receipt)), 1);
}

TEST(DocumentStore, RefusesANumberAnotherDocumentHoldsAndWritesNothing)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore store(db, invoices(), 1);
    stored(db, 7);
    const qint64 own = store.save(0, posting(8)).tranNo;
    const qint64 before = count(db, QStringLiteral("SELECT COUNT(*) FROM Transactions"));

    EXPECT_TRUE(store.save(0, posting(7)).duplicateNumber);
    EXPECT_TRUE(store.save(own, posting(7)).duplicateNumber);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM Transactions")), before);
    EXPECT_EQ(store.load(own)->docNo(), 8);
    // Its own number and another year's numbers are free to it.
    EXPECT_FALSE(store.save(own, posting(8)).duplicateNumber);
    stored(db, 9, false, 2);
    EXPECT_FALSE(store.save(0, posting(9)).duplicateNumber);
}

TEST(DocumentStore, RefusesEntriesThatDoNotBalanceNamingTheAmounts)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore store(db, invoices(), 1);
    DocumentPosting p = posting(1);
    // A refusal, shown like a window's own: the figures to the cent, or to
    // the ten-thousandth where a sub-cent amount makes the difference.
    const struct {
        const char* credit;
        const char* text;
    } cases[] = {
        {"90", "debits 100.00, credits 90.00, a difference of 10.00"},
        {"99.995", "debits 100.00, credits 99.9950, a difference of 0.0050"},
    };
    for (const auto& k : cases) {
        p.ledger[1].credit = Amount::parse(QString::fromLatin1(k.credit));
        try {
            store.save(0, p);
            ADD_FAILURE() << "an unbalanced posting was stored";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Refused);
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(k.text))) << e.description().toStdString();
        }
        EXPECT_EQ(store.count(), 0);
    }
    p.ledger[1].credit = Amount::fromUnits(90);

    DocumentKind opening = invoices();
    opening.mayPostUnbalanced = true;
    EXPECT_GT(DocumentStore(db, opening, 1).save(0, p).tranNo, 0);
}

// Every amount a document writes is held within the program's limits: a
// line's amounts within the line limit, the header's, a ledger line's and an
// open item's within the document limit. Beyond them the store refuses,
// names what is too large and writes nothing, whether it saves a document
// or one scope of its lines.
TEST(DocumentStore, RefusesAnAmountBeyondTheLimitsNamingItAndWritesNothing)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore store(db, invoices(), 1);
    const Amount overLine = *Amount::parse(QStringLiteral("100000000000"));
    const Amount overTotal = *Amount::parse(QStringLiteral("1000000000000"));
    const struct {
        const char* what;
        std::function<void(DocumentPosting&)> spoil;
        const char* text;
    } cases[] = {
        {"header total", [&](DocumentPosting& p) { p.header.set(QStringLiteral("TrAmount"), overTotal); },
         "The total of this document, 1,000,000,000,000.00, is too large for the program. The largest total of a "
         "document is 999,999,999,999.99. Nothing was saved."},
        {"header discount", [&](DocumentPosting& p) { p.header.set(QStringLiteral("Discount"), -overTotal); },
         "An amount of this document, (1,000,000,000,000.00), is too large"},
        {"line amount", [&](DocumentPosting& p) { p.lines[1].set(QStringLiteral("GrossAmt"), overLine); },
         "The amount of line 2 (item INK), 100,000,000,000.00, is too large for the program. The largest amount of a "
         "line is 99,999,999,999.99. Nothing was saved."},
        {"ledger line", [&](DocumentPosting& p) {
             p.ledger[0].debit = overTotal;
             p.ledger[1].credit = overTotal;
         },
         "The amount posted to account 12001005 Harbour Stores, 1,000,000,000,000.00, is too large"},
        {"open item", [&](DocumentPosting& p) { p.settlements[0].set(QStringLiteral("TrAmount"), overTotal); },
         "An amount set against document 1, 1,000,000,000,000.00, is too large"},
    };
    for (const auto& k : cases) {
        DocumentPosting p = posting(1);
        k.spoil(p);
        try {
            store.save(0, p);
            ADD_FAILURE() << k.what << ": stored";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Refused) << k.what;
            EXPECT_TRUE(e.description().startsWith(QString::fromLatin1(k.text))) << k.what << ": " << e.description().toStdString();
        }
        EXPECT_EQ(store.count(), 0) << k.what;
    }
    // At the limits the document is stored.
    DocumentPosting p = posting(1, Amount::totalLimit());
    p.lines[1].set(QStringLiteral("GrossAmt"), -Amount::lineLimit());
    const qint64 tran = store.save(0, p).tranNo;
    ASSERT_GT(tran, 0);

    // One scope of its lines on its own.
    RowValues big = line(QStringLiteral("PEN"), 1);
    big.set(QStringLiteral("ItemValue"), overLine);
    EXPECT_THROW(store.saveLines(tran, LineScope::stockAt(1), {big}), DbError);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1").arg(tran)), 2);
}

TEST(DocumentStore, RefusesARateBelowZeroAndAValueAgainstItsQuantityFromAnyWriter)
{
    // What a conversion or an import builds comes to the store as rows; the
    // store refuses them as the windows do.
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore store(db, invoices(), 1);
    const auto priced = [](RowValues r, const char* quantity, const char* rate, const char* value) {
        return r.set(QStringLiteral("StockOut"), *Amount::parse(QString::fromLatin1(quantity)))
            .set(QStringLiteral("Rate"), *Amount::parse(QString::fromLatin1(rate)))
            .set(QStringLiteral("ItemValue"), *Amount::parse(QString::fromLatin1(value)));
    };
    const struct {
        const char* quantity;
        const char* rate;
        const char* value;
        const char* refusal; // empty: stored
    } cases[] = {
        {"-3", "-6", "18", "The rate of line 2 (item INK), (6.00), is below zero. A rate is never negative; a line that "
                           "takes goods back has a negative quantity at its rate. Nothing was saved."},
        {"3", "-6", "-18", "The rate of line 2 (item INK), (6.00), is below zero."},
        {"-5", "20", "50", "The value of line 2 (item INK), 50.00, stands against its quantity, (5.00): its discount goes "
                           "beyond its gross amount. Nothing was saved."},
        {"2", "20", "-1", "The value of line 2 (item INK), (1.00), stands against its quantity, 2.00"},
        {"-5", "20", "-100", ""},
        {"-5", "0", "0", ""},
        {"3", "20", "0", ""},
    };
    qint64 docNo = 0;
    for (const auto& k : cases) {
        DocumentPosting p = posting(++docNo);
        p.lines[1] = priced(p.lines[1], k.quantity, k.rate, k.value);
        const qint64 before = store.count();
        try {
            store.save(0, p);
            EXPECT_STREQ(k.refusal, "") << k.quantity << " @ " << k.rate;
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Refused);
            EXPECT_TRUE(e.description().startsWith(QString::fromLatin1(k.refusal)) && k.refusal[0])
                << k.quantity << " @ " << k.rate << ": " << e.description().toStdString();
            EXPECT_EQ(store.count(), before);
        }
    }
    // One scope of a document's lines on its own (the opening stock).
    const qint64 tran = store.save(0, posting(++docNo)).tranNo;
    EXPECT_THROW(store.saveLines(tran, LineScope::stockAt(1), {priced(line(QStringLiteral("PEN"), 1), "1", "-2", "-2")}),
                 DbError);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1 AND Rate < 0").arg(tran)), 0);
}

TEST(DocumentStore, AFailureHalfWayStoresNothing)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore store(db, invoices(), 1);
    const qint64 tranNo = store.save(0, posting(1)).tranNo;
    const auto rows = [&] {
        QList<qint64> n;
        for (const char* table : {"Transactions", "StockFlow", "SubTransactions", "AgingDr"})
            n << count(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table)));
        return n;
    };
    const QList<qint64> before = rows();
    DocumentPosting p = posting(2);
    p.lines.append(RowValues().set(QStringLiteral("NoSuchColumn"), 1));
    EXPECT_THROW(store.save(0, p), DbError);
    EXPECT_THROW(store.save(tranNo, p), DbError);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(store.load(tranNo)->docNo(), 1);
}

TEST(DocumentStore, DeletesWithEveryRowAndCancelsKeepingAllButTheOpenItem)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore store(db, invoices(), 1);
    const qint64 gone = store.save(0, posting(1)).tranNo;
    const qint64 kept = store.save(0, posting(2)).tranNo;

    store.remove(gone);
    for (const char* table : {"Transactions", "StockFlow", "SubTransactions", "AgingDr"})
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = %2").arg(QString::fromLatin1(table)).arg(gone)), 0)
            << table;

    store.cancel(kept);
    EXPECT_TRUE(store.load(kept)->header.yes(QStringLiteral("Cancel")));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1").arg(kept)), 2);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(kept)), 2);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = %1").arg(kept)), 0);
}

TEST(DocumentStore, SavesOneScopeOfADocumentsLinesAndLeavesTheRest)
{
    TempCompany company;
    addMasters(company.db());
    const QSqlDatabase db = company.db();
    DocumentKind opening;
    opening.tranType = 11;
    opening.mayPostUnbalanced = true;
    const qint64 tran = stored(db, 5, false, 1, 11);
    DocumentStore store(db, opening, 1);
    const auto stock = [](const QString& item, qint64 qty, qint64 flowId = 0) {
        RowValues r;
        if (flowId) r.set(QStringLiteral("FlowId"), flowId);
        return r.set(QStringLiteral("ItemCode"), item)
            .set(ItemLineModel::ItemKeyColumn, itemKeys.value(item))
            .set(QStringLiteral("StockIn"), Amount::fromUnits(qty));
    };
    const auto party = [](qint64 code, qint64 doc, qint64 serial = 0) {
        RowValues r;
        if (serial) r.set(QStringLiteral("Serial"), serial);
        return r.set(QStringLiteral("PartyCode"), code).set(QStringLiteral("DocNo"), doc).set(QStringLiteral("TranType"), 11);
    };
    const auto rows = [&](const QString& sql) {
        return Sql(db, QStringLiteral("SELECT GROUP_CONCAT(x, ',') FROM (%1)").arg(sql)).scalar().toString();
    };

    store.saveLines(tran, LineScope::stockAt(1), {stock(QStringLiteral("PEN"), 2), stock(QStringLiteral("INK"), 3)});
    store.saveLines(tran, LineScope::stockAt(2), {stock(QStringLiteral("PEN"), 9)});
    store.saveLines(tran, LineScope::openItemsOf(LineScope::Table::Receivable, 12001001), {party(12001001, 5)});
    store.saveLines(tran, LineScope::openItemsOf(LineScope::Table::Receivable, 12001002), {party(12001002, 6)});
    const qint64 pen = count(db, QStringLiteral("SELECT FlowId FROM StockFlow WHERE LocationID = 1 AND ItemCode = 'PEN'"));
    const qint64 far = count(db, QStringLiteral("SELECT FlowId FROM StockFlow WHERE LocationID = 2"));
    const qint64 inv = count(db, QStringLiteral("SELECT Serial FROM AgingDr WHERE PartyCode = 12001001"));

    // A listed key is updated in place, an unkeyed row added, an unlisted
    // row of the scope deleted; the other location and party stay.
    store.saveLines(tran, LineScope::stockAt(1), {stock(QStringLiteral("PEN"), 4, pen), stock(QStringLiteral("CAP"), 1)});
    store.saveLines(tran, LineScope::openItemsOf(LineScope::Table::Receivable, 12001001), {party(12001001, 7, inv)});
    EXPECT_EQ(rows(QStringLiteral("SELECT FlowId || ':' || LocationID || ':' || ItemCode || ':' || StockIn AS x FROM StockFlow "
                                  "WHERE TranNo = %1 ORDER BY FlowId").arg(tran)),
              QStringLiteral("%1:1:PEN:40000,%2:2:PEN:90000,%3:1:CAP:10000").arg(pen).arg(far).arg(far + 1));
    EXPECT_EQ(rows(QStringLiteral("SELECT Serial || ':' || PartyCode || ':' || DocNo AS x FROM AgingDr WHERE TranNo = %1 "
                                  "ORDER BY Serial").arg(tran)),
              QStringLiteral("%1:12001001:7,%2:12001002:6").arg(inv).arg(inv + 1));

    // A key of another scope is not taken over: the row is added instead.
    store.saveLines(tran, LineScope::stockAt(1), {stock(QStringLiteral("PEN"), 4, pen), stock(QStringLiteral("INK"), 1, far)});
    EXPECT_EQ(count(db, QStringLiteral("SELECT StockIn FROM StockFlow WHERE FlowId = %1").arg(far)), 90000);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE LocationID = 1")), 2);

    // A header no longer stored (or of another kind or year) is refused.
    for (const qint64 gone : {tran + 100, stored(db, 1, false, 1, 32), stored(db, 1, false, 2, 11)}) {
        try {
            store.saveLines(gone, LineScope::stockAt(1), {stock(QStringLiteral("PEN"), 1)});
            ADD_FAILURE() << "no error for " << gone;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("no longer in the company database")));
        }
    }
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo <> %1").arg(tran)), 0);
}

TEST(DocumentStore, SettlementRowsKeepTheirSerialAreAddedOrRemovedAndReadBackInOrder)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore store(db, invoices(), 1);
    // The invoices the rows settle, each with its open item of 100.
    QHash<qint64, std::pair<qint64, qint64>> items;
    for (const qint64 invoice : {101, 102, 103, 104, 105}) {
        const qint64 tranNo = stored(db, invoice);
        build::openItemRow(db, {tranNo, invoice, {}, QDate(2024, 2, 1), 12001005, 32, Amount::fromUnits(100)});
        items.insert(invoice, {tranNo, count(db, QStringLiteral("SELECT Serial FROM AgingDr WHERE TranNo = %1").arg(tranNo))});
    }
    const auto settlement = [&](qint64 invoice, qint64 units, qint64 serial = 0) {
        RowValues r;
        if (serial) r.set(QStringLiteral("Serial"), serial);
        r.set(QStringLiteral("DocNo"), invoice)
            .set(QStringLiteral("TranDate"), QDate(2024, 2, 1))
            .set(QStringLiteral("PartyCode"), 12001005)
            .set(QStringLiteral("FYID"), 1)
            .set(QStringLiteral("TotPayment"), Amount::fromUnits(units))
            .set(NamedDocuments::Named, items.value(invoice).first)
            .set(NamedDocuments::Item, items.value(invoice).second);
        return r;
    };
    DocumentPosting p = posting(1);
    p.settlements = {settlement(101, 10), settlement(102, 20), settlement(103, 30)};
    const qint64 tran = store.save(0, p).tranNo;
    const auto first = store.load(tran);
    ASSERT_EQ(first->settlements.size(), 3);
    const qint64 s101 = first->settlements[0].integer(QStringLiteral("Serial"));
    const qint64 s103 = first->settlements[2].integer(QStringLiteral("Serial"));
    EXPECT_EQ(first->settlements[1].integer(QStringLiteral("DocNo")), 102);

    // 101 changed in place, 102 left out, 103 kept, 104 new.
    p.settlements = {settlement(101, 15, s101), settlement(103, 30, s103), settlement(104, 40)};
    store.save(tran, p);
    const auto again = store.load(tran);
    ASSERT_EQ(again->settlements.size(), 3);
    EXPECT_EQ(again->settlements[0].integer(QStringLiteral("Serial")), s101);
    EXPECT_EQ(again->settlements[0].amount(QStringLiteral("TotPayment")), Amount::fromUnits(15));
    EXPECT_EQ(again->settlements[1].integer(QStringLiteral("Serial")), s103);
    EXPECT_EQ(again->settlements[2].integer(QStringLiteral("DocNo")), 104);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE DocNo = 102 AND TranNo = %1").arg(tran)), 0);

    // A Serial the document does not own is added as a new row.
    p.settlements = {settlement(105, 50, 999999)};
    store.save(tran, p);
    const auto last = store.load(tran);
    ASSERT_EQ(last->settlements.size(), 1);
    EXPECT_NE(last->settlements[0].integer(QStringLiteral("Serial")), 999999);
}

TEST(DocumentStore, DeletingAConvertedDocumentClearsTheMarkItLeftOnItsSource)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    // Each route's mark on its source, the target deleted and the mark of
    // another number (or of the same number in another year) left alone.
    const struct {
        int sourceType;
        const char* column;
        const char* mark;
        int targetType;
    } routes[] = {
        {92, "Text9", "I.G.P. No. 3", 20},    {92, "Text10", "Purchase No. 3", 22}, {20, "Text9", "Purchase No. 3", 22},
        {91, "Text9", "Order No. 3", 93},     {93, "Text9", "D.C. No. 3", 94},      {91, "Text10", "D.C. No. 3", 94},
        {94, "Text9", "O.G.P. No. 3", 30},    {32, "Text10", "O.G.P. No. 3", 30},   {30, "Text9", "Invoice No. 3", 32},
        {94, "Text10", "Invoice No. 3", 32},  {91, "Text11", "Invoice No. 3", 32},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(std::string(r.mark) + " on type " + std::to_string(r.sourceType));
        const QString column = QString::fromLatin1(r.column);
        DocumentKind target;
        target.tranType = r.targetType;
        const qint64 tran = stored(db, 3, false, 1, r.targetType);
        // A mark as a conversion writes it: its text, and beside it the
        // identity of the document it names (none for the others).
        const auto marked = [&](const char* mark, int fyid, qint64 named) {
            const qint64 source = stored(db, 0, false, fyid, r.sourceType);
            Sql q(db, QStringLiteral("UPDATE Transactions SET %1 = :m, %1TranNo = :n WHERE TranNo = :t").arg(column));
            q.bind(QStringLiteral(":m"), QString::fromLatin1(mark)).bind(QStringLiteral(":t"), source);
            if (named) q.bind(QStringLiteral(":n"), named);
            else q.bindNull(QStringLiteral(":n"));
            q.exec();
            return source;
        };
        const qint64 source = marked(r.mark, 1, tran);
        const qint64 otherNumber = marked("Order No. 33", 1, 0);
        const qint64 otherYear = marked(r.mark, 2, 0);
        const auto markOf = [&](qint64 tran) {
            return Sql(db, QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = %2").arg(column).arg(tran)).scalar().toString();
        };

        DocumentStore(db, target, 1).remove(tran);
        EXPECT_EQ(markOf(source), QString());
        EXPECT_EQ(markOf(otherNumber), QStringLiteral("Order No. 33"));
        EXPECT_EQ(markOf(otherYear), QString::fromLatin1(r.mark));
        Sql(db, QStringLiteral("DELETE FROM Transactions")).exec();
    }
}

// Whoever writes a document (a window, a conversion, an import) hands the
// store the key of each item and account its lines and boxes were filled
// from. A line or box without one is a fault of that writer: the save fails
// loudly, naming the line or box, rather than pass it unchecked, and
// nothing is written.
TEST(DocumentStore, ALineOrBoxWithoutItsMastersKeyFailsTheSaveNamingIt)
{
    TempCompany c;
    addMasters(c.db());
    const QSqlDatabase db = c.db();
    DocumentStore invoiceStore(db, invoices(), 1);
    DocumentKind opening;
    opening.tranType = TranOpeningBalance;
    opening.mayPostUnbalanced = true;
    const qint64 header = stored(db, 5, false, 1, TranOpeningBalance);
    DocumentStore openingStore(db, opening, 1);
    const auto unkeyed = [](RowValues r, const QString& column) {
        r.remove(column);
        return r;
    };
    RowValues account;
    account.set(QStringLiteral("AccCode"), 12001002).set(QStringLiteral("AccName"), QStringLiteral("Hill Traders"));
    account.set(QStringLiteral("Debit"), Amount::fromUnits(5));

    const QString invoice = tranTypeName(TranSaleInvoice) + QStringLiteral(" No. 7: ");
    const QString balances = tranTypeName(TranOpeningBalance) + QStringLiteral(" No. 5: ");
    const QString unsaved = QStringLiteral(" came to be written without the key of the %1 it was filled from. Nothing was saved.");
    const struct {
        const char* what;
        std::function<void()> write;
        QString failure;
    } cases[] = {
        {"a stock line of a document",
         [&] {
             DocumentPosting p = posting(7);
             p.lines[1] = unkeyed(p.lines[1], ItemLineModel::ItemKeyColumn);
             invoiceStore.save(0, p);
         },
         invoice + QStringLiteral("line 2 (item INK)") + unsaved.arg(QStringLiteral("item"))},
        {"a box the posting names",
         [&] {
             DocumentPosting p = posting(7);
             p.chosen = {{MasterReferences::Master::Account, QStringLiteral("12001005"), 0, QStringLiteral("Harbour Stores"),
                          QStringLiteral("customer"), 0}};
             invoiceStore.save(0, p);
         },
         invoice + QStringLiteral("the customer 12001005") + unsaved.arg(QStringLiteral("account"))},
        {"an account line of the opening balances",
         [&] { openingStore.saveLines(header, LineScope::ledger(), {account}); },
         balances + QStringLiteral("line 1 (account 12001002)") + unsaved.arg(QStringLiteral("account"))},
        {"a line of the opening stock",
         [&] { openingStore.saveLines(header, LineScope::stockAt(1), {unkeyed(line(QStringLiteral("CAP"), 1), ItemLineModel::ItemKeyColumn)}); },
         balances + QStringLiteral("line 1 (item CAP)") + unsaved.arg(QStringLiteral("item"))},
    };
    const auto rows = [&] {
        return count(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM Transactions) * 10000 + (SELECT COUNT(*) FROM StockFlow) * 100 "
                                        "+ (SELECT COUNT(*) FROM SubTransactions)"));
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const qint64 before = rows();
        try {
            k.write();
            ADD_FAILURE() << "the write went through";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Other);
            EXPECT_EQ(e.message(), k.failure);
        }
        EXPECT_EQ(rows(), before);
    }
    // Handed over, the same lines and box are written.
    DocumentPosting p = posting(7);
    p.chosen = {{MasterReferences::Master::Account, QStringLiteral("12001005"), build::accountKey(db, 12001005),
                 QStringLiteral("Harbour Stores"), QStringLiteral("customer"), 0}};
    EXPECT_FALSE(invoiceStore.save(0, p).duplicateNumber);
    account.set(QStringLiteral("AccKey"), build::accountKey(db, 12001002));
    openingStore.saveLines(header, LineScope::ledger(), {account});
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = %1").arg(header)), 1);
}
