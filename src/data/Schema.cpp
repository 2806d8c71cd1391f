#include "data/Schema.h"

#include "data/CompanySeed.h"
#include "data/Sql.h"
#include "data/DayTotals.h"
#include "data/NamedDocuments.h"
#include "data/OutsourcingCharges.h"
#include "data/RunningTotals.h"
#include "data/YearTotals.h"
#include "data/WriteTransaction.h"

#include <QStringList>

namespace {

// Version 1: the whole company database.
const char* const version1[] = {
    // --- Documents -------------------------------------------------------
    R"(CREATE TABLE Transactions (
        TranNo INTEGER PRIMARY KEY AUTOINCREMENT,
        DocNo INTEGER NOT NULL DEFAULT 0,
        DocNo2 INTEGER DEFAULT 0,
        TranDate TEXT,
        Nature TEXT DEFAULT '',
        EmpID INTEGER DEFAULT 0,
        JobIDFrom INTEGER DEFAULT 0,
        JobIDTo INTEGER DEFAULT 0,
        "Desc" TEXT DEFAULT '',
        TranType INTEGER NOT NULL,
        D1 TEXT DEFAULT '',
        D1Date TEXT DEFAULT '',
        D2 TEXT DEFAULT '',
        D2Date TEXT DEFAULT '',
        PartyCode INTEGER DEFAULT 0,
        PartyCode2 INTEGER DEFAULT 0,
        Text1 TEXT DEFAULT '', Text2 TEXT DEFAULT '', Text3 TEXT DEFAULT '', Text4 TEXT DEFAULT '',
        Text5 TEXT DEFAULT '', Text6 TEXT DEFAULT '', Text7 TEXT DEFAULT '', Text8 TEXT DEFAULT '',
        Text9 TEXT DEFAULT '', Text10 TEXT DEFAULT '', Text11 TEXT DEFAULT '', Text12 TEXT DEFAULT '',
        Numeric1 INTEGER DEFAULT 0,
        Numeric2 INTEGER DEFAULT 0,
        Discount INTEGER DEFAULT 0,
        Tax1 INTEGER DEFAULT 0,
        Tax2 INTEGER DEFAULT 0,
        AdditionalTax INTEGER DEFAULT 0,
        Carriage INTEGER DEFAULT 0,
        TrAmount INTEGER DEFAULT 0,
        Received INTEGER DEFAULT 0,
        Balance INTEGER DEFAULT 0,
        WordsAmt TEXT DEFAULT '',
        LocationFrom INTEGER DEFAULT 0,
        LocationTo INTEGER DEFAULT 0,
        FYID INTEGER NOT NULL,
        UserAdded INTEGER DEFAULT 0,
        TimeAdded TEXT,
        UserEdited INTEGER DEFAULT 0,
        TimeEdited TEXT,
        Cancel INTEGER NOT NULL DEFAULT 0,
        InvLedger INTEGER NOT NULL DEFAULT 0
    ))",
    // No two documents of a kind share a number: per year, bills of
    // materials over all years.
    "CREATE UNIQUE INDEX TransactionsNumberPerYear ON Transactions (TranType, FYID, DocNo) WHERE TranType <> 95",
    "CREATE UNIQUE INDEX TransactionsNumberAllYears ON Transactions (TranType, DocNo) WHERE TranType = 95",
    "CREATE INDEX TransactionsDate ON Transactions (TranDate)",
    "CREATE INDEX TransactionsYearType ON Transactions (FYID, TranType, TranDate)",
    "CREATE INDEX TransactionsParty ON Transactions (PartyCode2)",

    R"(CREATE TABLE SubTransactions (
        Serial INTEGER PRIMARY KEY AUTOINCREMENT,
        TranNo INTEGER NOT NULL REFERENCES Transactions (TranNo) ON DELETE CASCADE,
        AccCode INTEGER,
        AccName TEXT DEFAULT '',
        "Desc" TEXT DEFAULT '',
        Debit INTEGER,
        Credit INTEGER,
        Balance INTEGER,
        Status TEXT DEFAULT ''
    ))",
    "CREATE INDEX SubTransactionsTranNo ON SubTransactions (TranNo)",
    "CREATE INDEX SubTransactionsAccCode ON SubTransactions (AccCode, TranNo)",

    R"(CREATE TABLE StockFlow (
        FlowId INTEGER PRIMARY KEY AUTOINCREMENT,
        TranNo INTEGER NOT NULL REFERENCES Transactions (TranNo) ON DELETE CASCADE,
        Serial INTEGER DEFAULT 0,
        ItemCode TEXT COLLATE NOCASE,
        ItemName TEXT DEFAULT '',
        ProductSerials TEXT DEFAULT '',
        Packs INTEGER DEFAULT 1,
        PackPcs INTEGER DEFAULT 1,
        Packing TEXT DEFAULT '',
        StockIn INTEGER,
        StockOut INTEGER,
        Unit TEXT DEFAULT '',
        Rate INTEGER DEFAULT 0,
        GrossAmt INTEGER DEFAULT 0,
        DiscRate INTEGER DEFAULT 0,
        DiscAmt INTEGER DEFAULT 0,
        ItemValue INTEGER DEFAULT 0,
        LocationID INTEGER DEFAULT 0,
        JobID INTEGER DEFAULT 0,
        Balance INTEGER
    ))",
    "CREATE INDEX StockFlowTranNo ON StockFlow (TranNo)",
    "CREATE INDEX StockFlowItem ON StockFlow (ItemCode, TranNo)",

    R"(CREATE TABLE AgingDr (
        Serial INTEGER PRIMARY KEY AUTOINCREMENT,
        TranNo INTEGER NOT NULL REFERENCES Transactions (TranNo) ON DELETE CASCADE,
        DocNo INTEGER DEFAULT 0,
        DocNo2 INTEGER DEFAULT 0,
        TranDate TEXT,
        TranDate2 TEXT,
        PartyCode INTEGER DEFAULT 0,
        TranType INTEGER DEFAULT 0,
        TrAmount INTEGER DEFAULT 0,
        "Return" INTEGER DEFAULT 0,
        Payment INTEGER DEFAULT 0,
        WHTaxRt INTEGER DEFAULT 0,
        WHTax INTEGER DEFAULT 0,
        Discount INTEGER DEFAULT 0,
        AdvAdj INTEGER DEFAULT 0,
        TotPayment INTEGER DEFAULT 0,
        FYID INTEGER
    ))",
    "CREATE INDEX AgingDrTranNo ON AgingDr (TranNo)",
    "CREATE INDEX AgingDrItem ON AgingDr (PartyCode, DocNo, FYID)",

    R"(CREATE TABLE AgingCr (
        Serial INTEGER PRIMARY KEY AUTOINCREMENT,
        TranNo INTEGER NOT NULL REFERENCES Transactions (TranNo) ON DELETE CASCADE,
        DocNo INTEGER DEFAULT 0,
        DocNo2 INTEGER DEFAULT 0,
        TranDate TEXT,
        TranDate2 TEXT,
        PartyCode INTEGER DEFAULT 0,
        TranType INTEGER DEFAULT 0,
        TrAmount INTEGER DEFAULT 0,
        "Return" INTEGER DEFAULT 0,
        Payment INTEGER DEFAULT 0,
        WHTaxRt INTEGER DEFAULT 0,
        WHTax INTEGER DEFAULT 0,
        Discount INTEGER DEFAULT 0,
        AdvAdj INTEGER DEFAULT 0,
        TotPayment INTEGER DEFAULT 0,
        FYID INTEGER,
        VendorInvNo TEXT DEFAULT '' COLLATE NOCASE
    ))",
    "CREATE INDEX AgingCrTranNo ON AgingCr (TranNo)",
    "CREATE INDEX AgingCrItem ON AgingCr (PartyCode, VendorInvNo, FYID)",

    R"(CREATE TABLE TranType (
        TranType INTEGER PRIMARY KEY,
        Name TEXT DEFAULT '' COLLATE NOCASE,
        short TEXT DEFAULT ''
    ))",

    // --- Chart of accounts ----------------------------------------------
    R"(CREATE TABLE FS (
        FSID INTEGER PRIMARY KEY,
        FSType TEXT DEFAULT ''
    ))",
    R"(CREATE TABLE FSNature (
        NatureID INTEGER PRIMARY KEY,
        AccNatureTop TEXT DEFAULT '',
        FSID INTEGER
    ))",
    R"(CREATE TABLE AccLevel1 (
        TypeID INTEGER PRIMARY KEY,
        Type TEXT DEFAULT '' COLLATE NOCASE,
        NatureID INTEGER
    ))",
    R"(CREATE TABLE AccLevel2 (
        Level2ID INTEGER PRIMARY KEY,
        L2AccName TEXT DEFAULT '' COLLATE NOCASE,
        TypeID INTEGER
    ))",
    "CREATE INDEX AccLevel2Type ON AccLevel2 (TypeID)",
    R"(CREATE TABLE AccLevel3 (
        AccCode INTEGER PRIMARY KEY,
        AccName TEXT DEFAULT '' COLLATE NOCASE,
        Level1ID INTEGER,
        Level2ID INTEGER,
        Contact TEXT DEFAULT '',
        Address TEXT DEFAULT '',
        Branch TEXT DEFAULT '',
        AccountTitle TEXT DEFAULT '',
        AccountNo TEXT DEFAULT '',
        Phone TEXT DEFAULT '',
        Mobile TEXT DEFAULT '',
        Fax TEXT DEFAULT '',
        EMail TEXT DEFAULT '',
        Website TEXT DEFAULT '',
        SalesTaxRegnNo TEXT DEFAULT '',
        NTN TEXT DEFAULT '',
        CreditLimit INTEGER DEFAULT 0,
        CreditTerms TEXT DEFAULT '',
        Remarks TEXT DEFAULT '',
        "Default" INTEGER NOT NULL DEFAULT 0,
        EmpID INTEGER DEFAULT 0,
        SectorID INTEGER DEFAULT 1,
        Region1ID INTEGER DEFAULT 1,
        Region2ID INTEGER DEFAULT 1
    ))",
    "CREATE INDEX AccLevel3Level2 ON AccLevel3 (Level2ID)",
    "CREATE INDEX AccLevel3Level1 ON AccLevel3 (Level1ID)",
    R"(CREATE TABLE TempBS (
        TypeID INTEGER,
        NatureID INTEGER,
        Type TEXT DEFAULT '',
        Balance INTEGER DEFAULT 0
    ))",

    // --- Inventory catalogue --------------------------------------------
    R"(CREATE TABLE StockLevel1 (
        CatID TEXT PRIMARY KEY COLLATE NOCASE,
        CatName TEXT DEFAULT '' COLLATE NOCASE
    ))",
    R"(CREATE TABLE StockLevel2 (
        SubCatID TEXT PRIMARY KEY COLLATE NOCASE,
        SubCatName TEXT DEFAULT '' COLLATE NOCASE,
        CatID TEXT COLLATE NOCASE
    ))",
    "CREATE INDEX StockLevel2Cat ON StockLevel2 (CatID)",
    R"(CREATE TABLE StockLevel3 (
        ItemCode TEXT PRIMARY KEY COLLATE NOCASE,
        ItemName TEXT DEFAULT '' COLLATE NOCASE,
        Description TEXT DEFAULT '',
        BrandID INTEGER DEFAULT 1,
        Rack TEXT DEFAULT '',
        purchaseprice INTEGER DEFAULT 0,
        SellingPrice INTEGER DEFAULT 0,
        sellingprice2 INTEGER DEFAULT 0,
        sellingprice3 INTEGER DEFAULT 0,
        PackPcs INTEGER DEFAULT 1,
        Unit TEXT DEFAULT '',
        ReorderLevel INTEGER DEFAULT 0,
        valuationcost1 INTEGER DEFAULT 0,
        ValuationCost2 INTEGER DEFAULT 0,
        ValuationType INTEGER NOT NULL DEFAULT 0,
        Status INTEGER NOT NULL DEFAULT 0,
        CatID TEXT COLLATE NOCASE,
        SubCatID TEXT COLLATE NOCASE
    ))",
    "CREATE INDEX StockLevel3SubCat ON StockLevel3 (SubCatID)",
    "CREATE INDEX StockLevel3Cat ON StockLevel3 (CatID)",
    R"(CREATE TABLE StockLocation (
        LocationID INTEGER PRIMARY KEY,
        LocationName TEXT DEFAULT '' COLLATE NOCASE,
        Description TEXT DEFAULT ''
    ))",
    R"(CREATE TABLE Brands (
        BrandID INTEGER PRIMARY KEY AUTOINCREMENT,
        BrandName TEXT DEFAULT '' COLLATE NOCASE
    ))",

    // --- People and places ----------------------------------------------
    R"(CREATE TABLE Employees (
        EmpID INTEGER PRIMARY KEY AUTOINCREMENT,
        EmpName TEXT DEFAULT '' COLLATE NOCASE,
        FatherName TEXT DEFAULT '',
        Address TEXT DEFAULT '',
        Telephone TEXT DEFAULT '',
        EMail TEXT DEFAULT '',
        DateofBirth TEXT,
        NICNo TEXT DEFAULT '',
        Department TEXT DEFAULT '',
        Designation TEXT DEFAULT '',
        Salary TEXT DEFAULT '',
        DateJoin TEXT,
        DateLeft TEXT,
        Remarks TEXT DEFAULT '',
        Reference TEXT DEFAULT '',
        Status INTEGER NOT NULL DEFAULT 0
    ))",
    R"(CREATE TABLE Jobs (
        JobID INTEGER PRIMARY KEY AUTOINCREMENT,
        JobNo INTEGER DEFAULT 0,
        JobDate TEXT,
        JobDesc TEXT DEFAULT '',
        OrderRefDate TEXT DEFAULT '',
        ExpDeliveryDate TEXT DEFAULT '',
        CustomerCode INTEGER DEFAULT 0,
        CustomerName TEXT DEFAULT '',
        Address TEXT DEFAULT '',
        Telephone TEXT DEFAULT '',
        Contact TEXT DEFAULT '',
        EstimatedCost INTEGER DEFAULT 0,
        ValueofWork INTEGER DEFAULT 0,
        InchargeID INTEGER DEFAULT 0,
        CompletionDate TEXT DEFAULT '',
        Status INTEGER NOT NULL DEFAULT 0,
        DeliveryRefDate TEXT DEFAULT '',
        Remarks TEXT DEFAULT ''
    ))",
    R"(CREATE TABLE Regions1 (
        Region1ID INTEGER PRIMARY KEY AUTOINCREMENT,
        Region1Name TEXT DEFAULT '' COLLATE NOCASE
    ))",
    R"(CREATE TABLE Regions2 (
        Region2ID INTEGER PRIMARY KEY AUTOINCREMENT,
        Region2Name TEXT DEFAULT '' COLLATE NOCASE,
        Region1ID INTEGER
    ))",
    R"(CREATE TABLE bizsectors (
        SectorID INTEGER PRIMARY KEY AUTOINCREMENT,
        SectorName TEXT DEFAULT '' COLLATE NOCASE
    ))",

    // --- Settings -------------------------------------------------------
    R"(CREATE TABLE businessinfo (
        name TEXT DEFAULT '',
        address TEXT DEFAULT '',
        telephones TEXT DEFAULT '',
        fax TEXT,
        website TEXT DEFAULT '',
        email TEXT DEFAULT '',
        ntn TEXT DEFAULT '',
        salestaxreg TEXT DEFAULT '',
        description TEXT DEFAULT '',
        custPrint INTEGER DEFAULT 0,
        ODBC TEXT DEFAULT '',
        StockMovement INTEGER,
        stocklocationid INTEGER DEFAULT 1,
        country TEXT DEFAULT '',
        currencyname TEXT DEFAULT '',
        ccode TEXT DEFAULT '',
        CSerial INTEGER DEFAULT 0,
        SIF INTEGER DEFAULT 1,
        SITM INTEGER DEFAULT 1440,
        QF INTEGER DEFAULT 1,
        QTM INTEGER DEFAULT 1440,
        POF INTEGER DEFAULT 1,
        POTM INTEGER DEFAULT 1440,
        DCF INTEGER DEFAULT 1,
        DCTM INTEGER DEFAULT 1440,
        termspo TEXT DEFAULT '',
        termsquote TEXT DEFAULT '',
        userid INTEGER DEFAULT 1,
        FYID INTEGER DEFAULT 1
    ))",
    "CREATE TABLE Currencies (\n"
    "    Serial INTEGER PRIMARY KEY,\n"
    "    Country TEXT DEFAULT '' COLLATE NOCASE,\n"
    "    \"Curency\u00A0\u00A0\" TEXT DEFAULT '',\n"
    "    \"CCode\u00A0\u00A0\" TEXT DEFAULT ''\n"
    ")",
    R"(CREATE TABLE tblPrint (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        type TEXT DEFAULT '' COLLATE NOCASE,
        templateName TEXT DEFAULT '',
        template TEXT DEFAULT '',
        active TEXT DEFAULT '1'
    ))",
    R"(CREATE TABLE helpindex (
        ID INTEGER PRIMARY KEY,
        Heading TEXT DEFAULT '',
        Matter TEXT DEFAULT ''
    ))",

    // --- Security -------------------------------------------------------
    R"(CREATE TABLE Users (
        UserID INTEGER PRIMARY KEY,
        UserName TEXT DEFAULT '' COLLATE NOCASE,
        Password TEXT DEFAULT '',
        Notes TEXT DEFAULT ''
    ))",
    R"(CREATE TABLE userrights (
        rightid INTEGER PRIMARY KEY,
        RightType TEXT DEFAULT '',
        operator1 INTEGER DEFAULT 0, operator2 INTEGER DEFAULT 0, operator3 INTEGER DEFAULT 0,
        operator4 INTEGER DEFAULT 0, operator5 INTEGER DEFAULT 0, operator6 INTEGER DEFAULT 0,
        operator7 INTEGER DEFAULT 0, operator8 INTEGER DEFAULT 0, operator9 INTEGER DEFAULT 0
    ))",

    // --- Financial years ------------------------------------------------
    R"(CREATE TABLE FinancialYear (
        FYID INTEGER PRIMARY KEY,
        FinancialYearStart TEXT,
        FinancialYearEnd TEXT,
        Abbreviation TEXT DEFAULT ''
    ))",
};

bool hasTable(const QSqlDatabase& db, const QString& name)
{
    Sql q(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :n"));
    q.bind(QStringLiteral(":n"), name);
    return q.scalar().toInt() > 0;
}

bool hasColumn(const QSqlDatabase& db, const QString& table, const QString& column)
{
    // The table name comes from this file, never from input.
    Sql q(db, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1') WHERE name = :c").arg(table));
    q.bind(QStringLiteral(":c"), column);
    return q.scalar().toInt() > 0;
}

// Gives every row of a master table a key of its own (column) from a
// sequence that never goes back (AUTOINCREMENT on the table keys): the rows
// there are take their rowid, the sequence starts above them, and a row
// added without a key takes the next one, whoever adds it. The names are
// fixed by the callers.
void addKeyNeverReused(const QSqlDatabase& db, const QString& table, const QString& column, const QString& keys,
                       const QString& trigger, const QString& index)
{
    if (!hasColumn(db, table, column))
        Sql::run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER").arg(table, column));
    Sql::run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 INTEGER PRIMARY KEY AUTOINCREMENT)").arg(keys, column));
    Sql::run(db, QStringLiteral("UPDATE %1 SET %2 = rowid WHERE %2 IS NULL").arg(table, column));
    // The sequence starts above the keys given here.
    Sql::run(db, QStringLiteral("INSERT INTO %1 (%2) SELECT MAX(%2) FROM %3 HAVING MAX(%2) IS NOT NULL").arg(keys, column, table));
    Sql::run(db, QStringLiteral("DELETE FROM %1").arg(keys));
    Sql::run(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 "
                                "WHEN NEW.%3 IS NULL BEGIN "
                                "INSERT INTO %4 (%3) VALUES (NULL); "
                                "UPDATE %2 SET %3 = last_insert_rowid() WHERE rowid = NEW.rowid; "
                                "DELETE FROM %4; END")
                 .arg(trigger, table, column, keys));
    Sql::run(db, QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(index, table, column));
}

} // namespace

namespace Schema {

int version(const QSqlDatabase& db)
{
    return Sql(db, QStringLiteral("PRAGMA user_version")).scalar().toInt();
}

void createOrUpgrade(const QSqlDatabase& db)
{
    WriteTransaction tx(db);
    int v = version(db);
    if (v == 0 && !hasTable(db, QStringLiteral("Transactions"))) {
        for (const char* stmt : version1) Sql::run(db, QString::fromUtf8(stmt));
        CompanySeed::addFixedRows(db);
        v = 1;
    }
    // A file of a program that kept what a receipt, payment or return settled
    // by number alone (before version 14), whose settlements are shared out
    // among items alike once every step below has run.
    const bool settledByNumber = v < 14;
    // Later versions move an older file forward here, one step at a time.
    if (v == 1) {
        YearTotals::install(db);
        v = 2;
    }
    if (v == 2) {
        DayTotals::install(db);
        v = 3;
    }
    if (v == 3) {
        // An account's ledger reads its lines from this index alone, without
        // visiting the posting lines' table; it starts with the columns of
        // the narrower index it replaces, so lookups by account keep using it.
        Sql::run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS SubTransactionsAccountLines "
                                    "ON SubTransactions (AccCode, TranNo, Debit, Credit, \"Desc\")"));
        Sql::run(db, QStringLiteral("DROP INDEX IF EXISTS SubTransactionsAccCode"));
        v = 4;
    }
    if (v == 4) {
        // Stock reports sum an item's quantities from this index alone: the
        // balances of every item walk it in item order (no sort for the
        // grouping, no visit of the stock lines' table), and an item's
        // quantity brought forward reads only its entries. It starts with
        // the columns of the narrower index it replaces, so lookups by item
        // keep using it, and a save still writes one index for the item.
        Sql::run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS StockFlowItemLines "
                                    "ON StockFlow (ItemCode, TranNo, StockIn, StockOut, LocationID)"));
        Sql::run(db, QStringLiteral("DROP INDEX IF EXISTS StockFlowItem"));
        v = 5;
    }
    if (v == 5) {
        // The running totals refuse a figure SQLite would have turned into a
        // floating-point number, and are counted again so that totals an
        // older program let go beyond 64 bits are set right.
        RunningTotals::installGuards(db);
        RunningTotals::recount(db);
        v = 6;
    }
    if (v == 6) {
        // A supplier's invoice number keys a bill's open item and every
        // payment and return of it: it is kept without surrounding blanks, so
        // the bill and what settles it always match. Older files are trimmed
        // here; the triggers trim whatever a writer passes from now on.
        const QString trimmed = QStringLiteral("trim(%1, ' ' || char(9) || char(10) || char(13))");
        Sql::run(db, QStringLiteral("UPDATE AgingCr SET VendorInvNo = %1 WHERE VendorInvNo <> %1")
                         .arg(trimmed.arg(QStringLiteral("VendorInvNo"))));
        Sql::run(db, QStringLiteral("UPDATE Transactions SET D1 = %1 WHERE TranType IN (22, 25) AND D1 <> %1")
                         .arg(trimmed.arg(QStringLiteral("D1"))));
        const QString newNumber = trimmed.arg(QStringLiteral("NEW.VendorInvNo"));
        for (const char* event : {"INSERT", "UPDATE OF VendorInvNo"}) {
            Sql::run(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS AgingCrVendorInvNoTrimmed%1 AFTER %2 ON AgingCr "
                                        "WHEN NEW.VendorInvNo <> %3 BEGIN "
                                        "UPDATE AgingCr SET VendorInvNo = %3 WHERE Serial = NEW.Serial; END")
                             .arg(QString::fromLatin1(event).startsWith(u'I') ? QStringLiteral("Insert") : QStringLiteral("Update"),
                                  QString::fromLatin1(event), newNumber));
        }
        v = 7;
    }
    if (v == 7) {
        // Every document carries a version that any change of its header
        // raises (the trigger), and that the document store raises when it
        // rewrites the document's lines alone: a save, delete or cancel from
        // a window compares it with the version the window read, so that
        // one login never overwrites what another changed meanwhile.
        if (!hasColumn(db, QStringLiteral("Transactions"), QStringLiteral("Version")))
            Sql::run(db, QStringLiteral("ALTER TABLE Transactions ADD COLUMN Version INTEGER NOT NULL DEFAULT 0"));
        Sql::run(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS TransactionsVersion AFTER UPDATE ON Transactions "
                                    "WHEN NEW.Version = OLD.Version BEGIN "
                                    "UPDATE Transactions SET Version = OLD.Version + 1 WHERE TranNo = NEW.TranNo; END"));
        v = 8;
    }
    if (v == 8) {
        // The raises of a document's version that came from outside it (a
        // code it names moved, a document it settles or was converted into
        // changed, the program's own closing-stock date): a lost-edit refusal
        // tells these apart from another login's save of it.
        if (!hasColumn(db, QStringLiteral("Transactions"), QStringLiteral("OuterChanges")))
            Sql::run(db, QStringLiteral("ALTER TABLE Transactions ADD COLUMN OuterChanges INTEGER NOT NULL DEFAULT 0"));
        v = 9;
    }
    if (v == 9) {
        // Reports value stock at the weighted-average cost as of their own
        // date: the stock balances sum each item's quantities and its cost
        // in one walk in item order, from this index alone (the item index
        // with the line's value added; same leading columns, same order).
        Sql::run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS StockFlowItemValues "
                                    "ON StockFlow (ItemCode, TranNo, StockIn, StockOut, LocationID, ItemValue)"));
        Sql::run(db, QStringLiteral("DROP INDEX IF EXISTS StockFlowItemLines"));
        v = 10;
    }
    if (v == 10) {
        // Every item carries a key of its own that no other item ever takes,
        // not even one added under its code after it was deleted; a change of
        // its code keeps it. A document line keeps the key of the item it was
        // filled from, so that its save can tell that the code now names
        // another item, or none. The keys come from a sequence that never
        // goes back (AUTOINCREMENT), whoever adds the item.
        addKeyNeverReused(db, QStringLiteral("StockLevel3"), QStringLiteral("ItemKey"), QStringLiteral("ItemKeys"),
                          QStringLiteral("StockLevel3ItemKey"), QStringLiteral("StockLevel3Key"));
        v = 11;
    }
    if (v == 11) {
        // Every account carries a key of its own in the same way: a new
        // account takes the next code under its sub-type, which is the code of
        // the last one there when that one was deleted, but never its key. A
        // box or a line filled from an account keeps the key, so that the save
        // of a document can tell that its code now names another account.
        addKeyNeverReused(db, QStringLiteral("AccLevel3"), QStringLiteral("AccKey"), QStringLiteral("AccKeys"),
                          QStringLiteral("AccLevel3AccKey"), QStringLiteral("AccLevel3Key"));
        v = 12;
    }
    if (v == 12) {
        // A document names another by its identity (its TranNo, never given
        // again) beside the number, date and party it shows: a return's
        // invoice or bill, a converted document's source, a source's marks
        // and every open-item row's invoice or bill. Stored rows take the
        // document they name today.
        NamedDocuments::install(db);
        v = 13;
    }
    if (v == 13) {
        // A settlement names the one open item it settles, and a return the
        // one it takes back from: the item's own row, not only the document
        // that may hold several (opening balances).
        NamedDocuments::installItems(db);
        v = 14;
    }
    if (v == 14) {
        // A production run's outsourcing charge is owed to its party as a
        // bill is: stored runs get the open item that carries it.
        OutsourcingCharges::install(db);
        v = 15;
    }
    if (settledByNumber && v == CurrentVersion) {
        // What such a program settled by number it settled on every item
        // showing the number, whatever document holds it (a production run's
        // charge, which stands only now, among them): it is shared out among
        // those items so that none is left below zero while they hold enough.
        NamedDocuments::shareAlikeItems(db);
    }
    if (v > CurrentVersion) {
        // A file written by a newer program: leave it as it is.
        tx.commit();
        return;
    }
    Sql::run(db, QStringLiteral("PRAGMA user_version = %1").arg(v));
    tx.commit();
}

} // namespace Schema
