/*
 * Runs the company database against real files: a new company, a second start on the same file,
 * older schema versions moved forward, and masters damaged on purpose. Each test builds its own
 * TempCompany or OlderCompany, writes raw SQL through Sql::run and reads the result back with the
 * Sql wrapper, so what is checked is what the file itself holds and enforces. The older-file tests
 * need a fixed order: insert rows while the file is still old, call moveForward, then look. Tests
 * that open a further connection give it a unique name and close it after its handle has gone.
 */
#include "data/Codes.h"
#include "data/CompanyDatabase.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Passwords.h"
#include "data/RightIds.h"
#include "data/Schema.h"
#include "data/Sql.h"
#include "data/StartupUpkeep.h"
#include "support/Builders.h"
#include "support/OlderCompany.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// Serves for any query whose first value is a number, not just COUNT(*): the tests also read a sum
// and a version with it. QVariant turns a NULL into 0 here, so where NULL and 0 must be told
// apart, read scalar() and ask isNull().
int count(const QSqlDatabase& db, const QString& sql)
{
    return Sql(db, sql).scalar().toInt();
}

// The names come in the order in which the table declares its columns. An unknown table gives no
// rows and so an empty list, which fails the comparison instead of raising an error.
QStringList columns(const QSqlDatabase& db, const QString& table)
{
    QStringList out;
    Sql q(db, QStringLiteral("SELECT name FROM pragma_table_info(:t)"));
    q.bind(QStringLiteral(":t"), table).exec();
    while (q.next()) out << q.value(0).toString();
    return out;
}

TEST(CompanyDatabase, NewCompanyHoldsEveryTableAndColumn)
{
    // The comparison covers the order of the columns as well as their names. A column added to the
    // schema must therefore be added here, at the same position. Currencies is not in the list;
    // its column names have a test of their own.
    TempCompany c;
    EXPECT_TRUE(QFile::exists(c.folder() + QStringLiteral("/Uninstall/Uninstall.MDB")));
    // Each pair is a table and its columns separated by single blanks. Adjacent string literals
    // are joined without anything between them, so a piece that is continued on the next line must
    // end in a blank, or two names would run together.
    const std::pair<const char*, const char*> expected[] = {
        {"Transactions", "TranNo DocNo DocNo2 TranDate Nature EmpID JobIDFrom JobIDTo Desc TranType D1 D1Date D2 D2Date "
                         "PartyCode PartyCode2 Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 "
                         "Numeric1 Numeric2 Discount Tax1 Tax2 AdditionalTax Carriage TrAmount Received Balance WordsAmt "
                         "LocationFrom LocationTo FYID UserAdded TimeAdded UserEdited TimeEdited Cancel InvLedger Version OuterChanges "
                         "RefTranNo Text9TranNo Text10TranNo Text11TranNo RefSerial"},
        {"SubTransactions", "Serial TranNo AccCode AccName Desc Debit Credit Balance Status"},
        {"StockFlow", "FlowId TranNo Serial ItemCode ItemName ProductSerials Packs PackPcs Packing StockIn StockOut Unit "
                      "Rate GrossAmt DiscRate DiscAmt ItemValue LocationID JobID Balance"},
        {"AgingDr", "Serial TranNo DocNo DocNo2 TranDate TranDate2 PartyCode TranType TrAmount Return Payment WHTaxRt WHTax "
                    "Discount AdvAdj TotPayment FYID RefTranNo RefSerial"},
        {"AgingCr", "Serial TranNo DocNo DocNo2 TranDate TranDate2 PartyCode TranType TrAmount Return Payment WHTaxRt WHTax "
                    "Discount AdvAdj TotPayment FYID VendorInvNo RefTranNo RefSerial"},
        {"TranType", "TranType Name short"},
        {"AccLevel1", "TypeID Type NatureID"},
        {"AccLevel2", "Level2ID L2AccName TypeID"},
        {"AccLevel3", "AccCode AccName Level1ID Level2ID Contact Address Branch AccountTitle AccountNo Phone Mobile Fax "
                      "EMail Website SalesTaxRegnNo NTN CreditLimit CreditTerms Remarks Default EmpID SectorID Region1ID "
                      "Region2ID AccKey"},
        {"FS", "FSID FSType"},
        {"FSNature", "NatureID AccNatureTop FSID"},
        {"TempBS", "TypeID NatureID Type Balance"},
        {"StockLevel1", "CatID CatName"},
        {"StockLevel2", "SubCatID SubCatName CatID"},
        {"StockLevel3", "ItemCode ItemName Description BrandID Rack purchaseprice SellingPrice sellingprice2 sellingprice3 "
                        "PackPcs Unit ReorderLevel valuationcost1 ValuationCost2 ValuationType Status CatID SubCatID ItemKey"},
        {"StockLocation", "LocationID LocationName Description"},
        {"Brands", "BrandID BrandName"},
        {"Employees", "EmpID EmpName FatherName Address Telephone EMail DateofBirth NICNo Department Designation Salary "
                      "DateJoin DateLeft Remarks Reference Status"},
        {"Jobs", "JobID JobNo JobDate JobDesc OrderRefDate ExpDeliveryDate CustomerCode CustomerName Address Telephone "
                 "Contact EstimatedCost ValueofWork InchargeID CompletionDate Status DeliveryRefDate Remarks"},
        {"Regions1", "Region1ID Region1Name"},
        {"Regions2", "Region2ID Region2Name Region1ID"},
        {"bizsectors", "SectorID SectorName"},
        {"businessinfo", "name address telephones fax website email ntn salestaxreg description custPrint ODBC StockMovement "
                         "stocklocationid country currencyname ccode CSerial SIF SITM QF QTM POF POTM DCF DCTM termspo "
                         "termsquote userid FYID"},
        {"tblPrint", "id type templateName template active"},
        {"helpindex", "ID Heading Matter"},
        {"Users", "UserID UserName Password Notes"},
        {"userrights", "rightid RightType operator1 operator2 operator3 operator4 operator5 operator6 operator7 operator8 "
                       "operator9"},
        {"FinancialYear", "FYID FinancialYearStart FinancialYearEnd Abbreviation"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
    // table that differs, with its name.
    for (const auto& [table, cols] : expected)
        EXPECT_EQ(columns(c.db(), QString::fromLatin1(table)).join(u' ').toStdString(), cols) << table;
}

TEST(CompanyDatabase, CurrencyColumnsEndInTwoNoBreakSpaces)
{
    // The two no-break spaces are part of the column names, so SQL and record lookups have to
    // spell them out. The plain spelling is a different name and finds nothing.
    TempCompany c;
    Sql q(c.db(), QStringLiteral("SELECT * FROM Currencies"));
    q.exec();
    // The record is read from the current row, so the test stops here if the table is empty.
    ASSERT_TRUE(q.next());
    const QSqlRecord r = q.query().record();
    EXPECT_GE(r.indexOf(QStringLiteral("Curency\u00A0\u00A0")), 0);
    EXPECT_GE(r.indexOf(QStringLiteral("CCode\u00A0\u00A0")), 0);
    // indexOf returns -1 for a name the record lacks, so a result below 0 proves that the name
    // without the trailing characters does not exist.
    EXPECT_LT(r.indexOf(QStringLiteral("Curency")), 0);
}

TEST(CompanyDatabase, NewCompanyHasTheFixedRows)
{
    // The counts below are exact. A fixed row added to or dropped from a new company has to be
    // followed by a change of the number here.
    TempCompany c;
    const auto db = c.db();
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM businessinfo")), 1);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserID = 1")), 1);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM userrights")), 83);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM userrights WHERE RightType = ''")), 0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM TranType")), 24);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE \"Default\" = 1")), 22);
    // These accounts are reached by constants in the code, so a new company has to hold them. The
    // join follows both ways to the main type, straight from the account and by way of its sub
    // type, and gives a row only when the two agree; a missing parent or a contradiction makes the
    // count 0.
    for (const qint64 code : {AccCashInHand, AccWalkInCustomer, AccInputVAT, AccOutputVAT, AccDiscountGiven}) {
        Sql q(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 a JOIN AccLevel2 s ON s.Level2ID = a.Level2ID "
                                 "JOIN AccLevel1 t ON t.TypeID = a.Level1ID AND t.TypeID = s.TypeID "
                                 "WHERE a.AccCode = :c AND a.\"Default\" = 1"));
        q.bind(QStringLiteral(":c"), code);
        EXPECT_EQ(q.scalar().toInt(), 1) << code;
    }
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel1")), 12);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM Brands WHERE BrandID = 1")), 1);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM Regions1 WHERE Region1ID = 1")), 1);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM Regions2 WHERE Region2ID = 1 AND Region1ID = 1")), 1);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM bizsectors WHERE SectorID = 1")), 1);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM Employees")), 1);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockLevel1 WHERE CatID = 'Service'")), 1);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM helpindex")), 6);
    // The join proves that the default stock location in businessinfo names a location that
    // exists, beyond being merely filled in.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM businessinfo b JOIN StockLocation l "
                                       "ON l.LocationID = b.stocklocationid WHERE b.StockMovement = 23")), 1);

    // One year, the current calendar year, with its two headers and the
    // closing header's pair of lines.
    Sql y(db, QStringLiteral("SELECT FinancialYearStart, FinancialYearEnd, Abbreviation FROM FinancialYear"));
    // Without a row the reads below would have nothing to compare, hence the ASSERT after the
    // query.
    y.exec();
    ASSERT_TRUE(y.next());
    const int year = QDate::currentDate().year();
    EXPECT_EQ(y.date(QStringLiteral("FinancialYearStart")), QDate(year, 1, 1));
    EXPECT_EQ(y.date(QStringLiteral("FinancialYearEnd")), QDate(year, 12, 31));
    // The second part is the year modulo 100, padded to two digits with a zero: 2026 gives
    // 2026-26, and 2005 gives 2005-05 rather than 2005-5.
    EXPECT_EQ(y.text(QStringLiteral("Abbreviation")), QStringLiteral("%1-%2").arg(year).arg(year % 100, 2, 10, QChar(u'0')));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 11 AND FYID = 1")), 1);
    // NULL and 0 mean different things in these two lines. Account 13001001 has 0 as its debit and
    // no credit, 50001006 has 0 as its credit and no debit; a 0 on both sides would match neither
    // branch and lower the count.
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                       "WHERE t.TranType = 51 AND ((s.AccCode = 13001001 AND s.Debit = 0 AND s.Credit IS NULL)"
                                       " OR (s.AccCode = 50001006 AND s.Credit = 0 AND s.Debit IS NULL))")), 2);
    // The opening header belongs to year 1 by its FYID but is dated the day before that year
    // starts: for 2026 it bears 31 December 2025. A search by the dates of the year alone would
    // miss it.
    Sql opening(db, QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = 11"));
    opening.exec();
    ASSERT_TRUE(opening.next());
    EXPECT_EQ(opening.date(QStringLiteral("TranDate")), QDate(year - 1, 12, 31));

    // The administrator starts with an empty password, stored hashed.
    const QString stored = Sql(db, QStringLiteral("SELECT Password FROM Users WHERE UserID = 1")).scalar().toString();
    EXPECT_TRUE(Passwords::isHash(stored));
    EXPECT_TRUE(Passwords::verify(stored, QString()));
    // A single blank must not pass for the password, as it would if the input were trimmed before
    // the comparison.
    EXPECT_FALSE(Passwords::verify(stored, QStringLiteral(" ")));
}

TEST(CompanyDatabase, SecondStartChangesNothing)
{
    // The file is opened a second time while the first connection stays open, and the upkeep of a
    // program start is run on it. The first connection then reads the result, so changes have to
    // be committed to the file to be seen here.
    TempCompany c;
    // Row counts show rows added or lost. The stored password is taken along because hashing it a
    // second time would change its text while leaving every count as it was.
    const auto snapshot = [&] {
        QStringList out;
        for (const char* t : {"Transactions", "SubTransactions", "userrights", "TranType", "AccLevel3", "Users", "Currencies"})
            out << QString::number(count(c.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))));
        out << Sql(c.db(), QStringLiteral("SELECT Password FROM Users WHERE UserID = 1")).scalar().toString();
        return out;
    };
    const QStringList before = snapshot();
    const QString name = Database::uniqueConnectionName(QStringLiteral("again"));
    {
        // The inner block ends the life of this handle before Database::close. Qt wants no copy of
        // a QSqlDatabase left when its connection is removed.
        QSqlDatabase again = CompanyDatabase::open(c.folder(), name);
        StartupUpkeep::run(again);
        // Opening alone must leave the schema at the current version; nothing in this test moves
        // it forward explicitly.
        EXPECT_EQ(Schema::version(again), Schema::CurrentVersion);
    }
    Database::close(name);
    EXPECT_EQ(snapshot(), before);
}

// A file of an older version moved forward: each step replaces a narrower
// index by a covering one, so that the lines of one account (version 3 to
// 4) or of one item (version 4 to 5, widened by their values from 8 to 9)
// are read from the index alone.
TEST(CompanyDatabase, AnOlderFileGetsItsCoveringIndexes)
{
    // Each row is a separate case with its own starting version. Two of them end in
    // StockFlowItemValues but come from different narrow indexes, and the one of version 8 also
    // reads ItemValue, which the index must then hold too.
    const struct {
        int version;
        const char* covering;   // the index the step creates
        const char* narrow;     // the index it replaces
        const char* lookup;     // a read that the covering index serves alone
        // A QVariant, since accounts are looked up by a number and items by a text. The query is
        // planned and not run, so no row with this key has to exist.
        QVariant key;
    } steps[] = {
        {3, "SubTransactionsAccountLines", "SubTransactionsAccCode",
         "SELECT s.TranNo, s.\"Desc\", s.Debit, s.Credit, s.Serial FROM SubTransactions s WHERE s.AccCode = :key",
         qint64(AccCashInHand)},
        {4, "StockFlowItemValues", "StockFlowItem",
         "SELECT f.TranNo, f.StockIn, f.StockOut, f.LocationID FROM StockFlow f WHERE f.ItemCode = :key",
         QStringLiteral("PEN01")},
        {8, "StockFlowItemValues", "StockFlowItemLines",
         "SELECT f.TranNo, f.StockIn, f.StockOut, f.LocationID, f.ItemValue FROM StockFlow f WHERE f.ItemCode = :key",
         QStringLiteral("PEN01")},
    };
    // A new company is made for every case, so the indexes of one starting version cannot hide
    // what is missing in another.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.covering);
        OlderCompany c(step.version);
        const auto db = c.db();
        c.moveForward();
        // Reads sqlite_master at every call, so the answer reflects the file after moveForward.
        // The name goes straight into the SQL text, which suits the constants of the table above.
        const auto hasIndex = [&](const char* name) {
            return count(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = '%1'")
                                 .arg(QString::fromLatin1(name)))
                   > 0;
        };
        EXPECT_TRUE(hasIndex(step.covering));
        EXPECT_FALSE(hasIndex(step.narrow));
        // EXPLAIN QUERY PLAN returns rows of id, parent, an unused column and the description,
        // which is why column 3 is read below.
        Sql plan(db, QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(step.lookup));
        plan.bind(QStringLiteral(":key"), step.key).exec();
        QString details;
        while (plan.next()) details += plan.value(3).toString();
        // SQLite writes COVERING INDEX only when the query needs nothing from the table itself. A
        // column added to the lookup but not to the index would change the text to a plain INDEX
        // and fail here, even though the index is still used.
        EXPECT_TRUE(details.contains(QStringLiteral("COVERING INDEX ") + QString::fromLatin1(step.covering)))
            << details.toStdString();
    }
}

TEST(CompanyDatabase, DeletingAHeaderRemovesAllItsLines)
{
    // The header is deleted by plain SQL, so the removal of the lines has to come from the
    // database itself and holds for every writer of the file. The chosen number 500 ties the four
    // lines to their header.
    TempCompany c;
    const auto db = c.db();
    Sql::run(db, QStringLiteral("INSERT INTO Transactions (TranNo, DocNo, TranType, FYID, TranDate) VALUES (500, 1, 22, 1, '2026-01-05')"));
    Sql::run(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (500, 50001002, 10)"));
    Sql::run(db, QStringLiteral("INSERT INTO StockFlow (TranNo, ItemCode, StockIn) VALUES (500, 'X', 10)"));
    Sql::run(db, QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo) VALUES (500, 1)"));
    Sql::run(db, QStringLiteral("INSERT INTO AgingCr (TranNo, DocNo) VALUES (500, 1)"));
    Sql::run(db, QStringLiteral("DELETE FROM Transactions WHERE TranNo = 500"));
    for (const char* t : {"SubTransactions", "StockFlow", "AgingDr", "AgingCr"})
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = 500").arg(QString::fromLatin1(t))), 0) << t;
}

TEST(CompanyDatabase, NoTwoDocumentsOfAKindShareANumber)
{
    TempCompany c;
    const auto db = c.db();
    // The number is unique for type, year and number together. The rows after it change one of
    // these at a time: (7, 32, year 2) and (7, 22, year 1) are stored, while a repeat of (7, 32,
    // year 1) is refused.
    Sql::run(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID) VALUES (7, 32, 1)"));
    // Another year, another type: allowed.
    Sql::run(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID) VALUES (7, 32, 2)"));
    Sql::run(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID) VALUES (7, 22, 1)"));
    // Written as try and catch instead of EXPECT_THROW because the kind of the error matters as
    // well: it has to be reported as a broken constraint and not as some other database failure.
    try {
        Sql::run(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID) VALUES (7, 32, 1)"));
        ADD_FAILURE() << "a duplicate number was stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Constraint);
    }
    // Bills of materials are numbered over all years.
    Sql::run(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, Cancel) VALUES (1, 95, 1, 1)"));
    // The two rows differ in FYID alone, which was enough to allow the second document of type 32
    // above. Both have Cancel set, so a cancelled row of this type still occupies its number.
    EXPECT_THROW(Sql::run(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, Cancel) VALUES (1, 95, 2, 1)")),
                 DbError);
}

TEST(StartupUpkeep, RestoresRightAndTypeAndRemovesOrphans)
{
    TempCompany c;
    const auto db = c.db();
    // The damage is done first and repaired by a single run: a fixed right and a fixed type are
    // taken away, four masters without a parent code are added, and a password is stored as plain
    // text.
    Sql::run(db, QStringLiteral("DELETE FROM userrights WHERE rightid = 129"));
    Sql::run(db, QStringLiteral("DELETE FROM TranType WHERE TranType = 95"));
    // These four lack a parent code and no document names them, so the upkeep may delete them. The
    // next test shows the opposite case, where a document names the master and it has to stay.
    Sql::run(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (99999001, 'orphan', 999, NULL)"));
    Sql::run(db, QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (99998, 'orphan', NULL)"));
    Sql::run(db, QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID) VALUES ('O1', 'orphan', NULL, 'X')"));
    Sql::run(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('Z01', 'orphan', NULL)"));
    // Stands for a password stored unhashed. The upkeep has to replace it by a hash that still
    // accepts the same password.
    Sql::run(db, QStringLiteral("UPDATE Users SET Password = 'Secret' WHERE UserID = 1"));

    StartupUpkeep::run(db);

    EXPECT_EQ(Sql(db, QStringLiteral("SELECT RightType FROM userrights WHERE rightid = 129")).scalar().toString(),
              QStringLiteral("Bill of Materials"));
    // The restored right comes back with nothing set for the first and the last operator, so
    // restoring it gives them no permission.
    EXPECT_EQ(count(db, QStringLiteral("SELECT operator1 + operator9 FROM userrights WHERE rightid = 129")), 0);
    // Both columns are checked in one read. In SQL a NULL on either side makes the whole joined
    // text NULL, so a missing name or short form fails as well.
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT Name || '/' || short FROM TranType WHERE TranType = 95")).scalar().toString(),
              QStringLiteral("Bill of Material/BM"));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 99999001")), 0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel2 WHERE Level2ID = 99998")), 0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode = 'O1'")), 0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockLevel2 WHERE SubCatID = 'Z01'")), 0);
    const QString stored = Sql(db, QStringLiteral("SELECT Password FROM Users WHERE UserID = 1")).scalar().toString();
    EXPECT_TRUE(Passwords::verify(stored, QStringLiteral("Secret")));
    // The case of the letters has to survive the hashing: a password folded to lower case on the
    // way would accept this one too.
    EXPECT_FALSE(Passwords::verify(stored, QStringLiteral("secret")));

    // A second run adds nothing.
    StartupUpkeep::run(db);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM userrights WHERE rightid = 129")), 1);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM TranType WHERE TranType = 95")), 1);
}

// An older or repaired file may lack the parent codes of masters that its
// books name: those are kept (filed under the parent their codes tell, or
// named to the user), and only rows that nothing names go.
TEST(StartupUpkeep, KeepsTheMastersThatDocumentsNameAndFilesThemWhereTheirCodesTell)
{
    // The masters come in pairs: one that a document names and one that nothing names, both
    // damaged in the same way. Only the naming can then explain why 12001005 and W1 stay while
    // 12001006 and U1 go.
    TempCompany c;
    const auto db = c.db();
    build::customer(db, 12001005, QStringLiteral("Harbour Stores"));
    build::customer(db, 12001006, QStringLiteral("Unused Customer"));
    build::mainType(db, 150, QStringLiteral("Deposits"));
    build::subType(db, 15001, QStringLiteral("Security Deposits"));
    build::account(db, 15001001, QStringLiteral("Landlord Deposit"));
    build::item(db, QStringLiteral("W1"), QStringLiteral("Widget One"));
    build::item(db, QStringLiteral("W2"), QStringLiteral("Widget Two"));
    // W3 is the one item in GEN02, which puts that sub category in use through the invoice when
    // its own category is emptied below.
    build::item(db, QStringLiteral("W3"), QStringLiteral("Widget Three"), QStringLiteral("GEN"), QStringLiteral("GEN02"));
    build::item(db, QStringLiteral("U1"), QStringLiteral("Unused Item"));
    // The amounts agree with each other: three items at 100 make 300, and 15 of tax brings the
    // total to 315, which the customer owes. The postings balance, with 315 debited against 300
    // and 15 credited.
    build::Document invoice;
    invoice.type = TranSaleInvoice;
    invoice.docNo = 1;
    invoice.partyCode = AccSales;
    invoice.partyCode2 = 12001005;
    invoice.text1 = QStringLiteral("Harbour Stores");
    invoice.total = Amount::fromUnits(315);
    for (const char* item : {"W1", "W2", "W3"})
        invoice.stock << build::StockLine{QString::fromLatin1(item), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(100)};
    invoice.postings = {{12001005, Amount::fromUnits(315), std::nullopt},
                        {AccSales, std::nullopt, Amount::fromUnits(300)},
                        {AccOutputVAT, std::nullopt, Amount::fromUnits(15)}};
    const qint64 tran = build::document(db, invoice);
    // The open item carries the number returned for the invoice and its full amount, so the
    // customer is named by the open items as well as by the postings.
    build::OpenItemRow open;
    open.tranNo = tran;
    open.docNo = 1;
    open.date = QDate::currentDate();
    open.party = 12001005;
    open.trAmount = Amount::fromUnits(315);
    build::openItemRow(db, open);
    // This journal is what names account 15001001, and through it the sub type 15001 and the main
    // type 150, none of which the invoice touches.
    build::Document deposit;
    deposit.type = TranGeneralJournal;
    deposit.postings = {{15001001, Amount::fromUnits(50), std::nullopt}, {AccCashInHand, std::nullopt, Amount::fromUnits(50)}};
    build::document(db, deposit);

    // Parent codes emptied: the customer's both, an item's category (its
    // sub-category tells it), another item's sub-category (nothing tells
    // it), a sub-category's and a sub-type's main code, and both of an
    // account and an item that nothing names.
    Sql::run(db, QStringLiteral("UPDATE AccLevel3 SET Level1ID = NULL, Level2ID = NULL WHERE AccCode IN (12001005, 12001006)"));
    Sql::run(db, QStringLiteral("UPDATE AccLevel2 SET TypeID = NULL WHERE Level2ID = 15001"));
    // With the sub type's main code emptied just before, the account cannot simply copy it from
    // there. The 150 has to be worked out from the codes, or the sub type repaired first.
    Sql::run(db, QStringLiteral("UPDATE AccLevel3 SET Level1ID = NULL WHERE AccCode = 15001001"));
    Sql::run(db, QStringLiteral("UPDATE StockLevel3 SET CatID = NULL WHERE ItemCode IN ('W1', 'U1')"));
    // The category GEN remains, but it holds both GEN01 and GEN02, so nothing decides where W2
    // belongs. It is kept as it is and reported.
    Sql::run(db, QStringLiteral("UPDATE StockLevel3 SET SubCatID = NULL WHERE ItemCode = 'W2'"));
    Sql::run(db, QStringLiteral("UPDATE StockLevel2 SET CatID = NULL WHERE SubCatID = 'GEN02'"));
    // Takes all columns of the four tables as text, in the order of the first column so that two
    // calls can be compared. SELECT * brings in columns added later without a change here.
    const auto books = [&db] {
        QStringList rows;
        for (const char* table : {"Transactions", "SubTransactions", "StockFlow", "AgingDr"}) {
            Sql q(db, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
            q.exec();
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.query().record().count(); ++i) row << q.value(i).toString();
                rows << row.join(u'|');
            }
        }
        return rows;
    };
    const QStringList before = books();

    // The returned list names the masters that were kept although their parent could not be found.
    // Those repaired or deleted do not appear in it.
    const QStringList kept = StartupUpkeep::run(db);

    // One entry exactly: W2 is the only damaged master in use whose parent stays unknown. The
    // message also tells a document that names it, so the user can find where it is needed.
    EXPECT_EQ(kept, QStringList{QStringLiteral("the item W2 (Widget Two), which Sale Invoice No. 1 names, has no sub category")});
    EXPECT_TRUE(StartupUpkeep::keptText(kept).contains(kept.first()));
    // The repair may change masters only. A document row altered by the upkeep, down to one
    // column, would show up as a difference here.
    EXPECT_EQ(books(), before);
    const auto row = [&db](const QString& sql) { return Sql(db, sql).scalar().toString(); };
    // The first three digits give the main type and the first five the sub type: 12001005 leads to
    // 120 and 12001. A parent left empty would make the joined text NULL and fail the comparison.
    EXPECT_EQ(row(QStringLiteral("SELECT Level1ID || '/' || Level2ID FROM AccLevel3 WHERE AccCode = 12001005")), QStringLiteral("120/12001"));
    EXPECT_EQ(row(QStringLiteral("SELECT Level1ID || '/' || Level2ID FROM AccLevel3 WHERE AccCode = 15001001")), QStringLiteral("150/15001"));
    EXPECT_EQ(row(QStringLiteral("SELECT TypeID FROM AccLevel2 WHERE Level2ID = 15001")), QStringLiteral("150"));
    EXPECT_EQ(row(QStringLiteral("SELECT CatID || '/' || SubCatID FROM StockLevel3 WHERE ItemCode = 'W1'")), QStringLiteral("GEN/GEN01"));
    // COALESCE is needed because the sub category is expected to be still NULL; without it the
    // whole text would be NULL and the category could not be checked.
    EXPECT_EQ(row(QStringLiteral("SELECT CatID || '/' || COALESCE(SubCatID, '-') FROM StockLevel3 WHERE ItemCode = 'W2'")),
              QStringLiteral("GEN/-"));
    EXPECT_EQ(row(QStringLiteral("SELECT CatID FROM StockLevel2 WHERE SubCatID = 'GEN02'")), QStringLiteral("GEN"));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 12001006")), 0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode = 'U1'")), 0);

    // The next start keeps it again, and says so again.
    EXPECT_EQ(StartupUpkeep::run(db), kept);
    EXPECT_EQ(books(), before);
}

} // namespace

// A save the user was told about must survive a power cut (the WAL is synced
// at every commit), and after a clean close the company file alone holds it.
TEST(CompanyDatabase, CommitsAreDurableAndACleanCloseLeavesTheFileComplete)
{
    TempCompany c;
    // The value 2 is FULL. In WAL mode the lower setting, NORMAL, syncs at checkpoints and not at
    // each commit, so the latest commits could be lost in a power cut. The setting belongs to a
    // connection and is not stored in the file, which is why it is asked again on the second one.
    EXPECT_EQ(Sql(c.db(), QStringLiteral("PRAGMA synchronous")).scalar().toInt(), 2);

    const QString name = Database::uniqueConnectionName(QStringLiteral("durable"));
    const QString file = CompanyPaths::databaseFile(c.folder());
    {
        QSqlDatabase db = CompanyDatabase::open(c.folder(), name);
        EXPECT_EQ(Sql(db, QStringLiteral("PRAGMA synchronous")).scalar().toInt(), 2);
        EXPECT_EQ(Sql(db, QStringLiteral("PRAGMA journal_mode")).scalar().toString(), QStringLiteral("wal"));
        Sql::run(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID) VALUES (4242, 22, 1)"));
    }
    // Both connections have to be closed before the file is looked at. SQLite moves the WAL into
    // the main file when the last connection closes, so one left open could keep the new row in
    // the WAL.
    c.closeConnection();
    Database::close(name);
    const QFile wal(file + QStringLiteral("-wal"));
    // Either outcome of a clean close is accepted, the WAL removed or left with no content, since
    // in both cases no commit is waiting in it.
    EXPECT_TRUE(!wal.exists() || wal.size() == 0) << wal.size();

    // The company file copied alone (as a back-up program copies it).
    QTemporaryDir copyDir;
    // The copy lies in a folder of its own with no WAL beside it, so document 4242 can be found
    // there only if the main file already held it.
    const QString copy = copyDir.filePath(QStringLiteral("copy.MDB"));
    ASSERT_TRUE(QFile::copy(file, copy));
    const QString copyName = Database::uniqueConnectionName(QStringLiteral("copy"));
    {
        QSqlDatabase db = Database::openReadOnly(copy, copyName);
        EXPECT_EQ(Sql(db, QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE DocNo = 4242")).scalar().toInt(), 1);
    }
    Database::close(copyName);
}

// A file of version 6 moved forward: suppliers' invoice numbers stored with
// blanks around them are trimmed, in the open items and on bills and debit
// notes, and a number written with blanks afterwards is kept trimmed.
TEST(CompanyDatabase, AnOlderFileKeepsSuppliersInvoiceNumbersTrimmed)
{
    // The rows are written while the file is still at version 6, so that moveForward meets blanks
    // that are already stored. Rows written afterwards test the other half, the trimming of new
    // values.
    OlderCompany c(6);
    const auto db = c.db();
    Sql::run(db, QStringLiteral("INSERT INTO Transactions (TranNo, DocNo, TranType, FYID, D1) VALUES (900, 1, 22, 1, ' Z-1 ')"));
    // The same column D1 on a document of type 32, with blanks of its own. It checks that the step
    // selects by type and does not trim the column everywhere.
    Sql::run(db, QStringLiteral("INSERT INTO Transactions (TranNo, DocNo, TranType, FYID, D1) VALUES (901, 1, 32, 1, ' PO-1 ')"));
    Sql::run(db, QStringLiteral("INSERT INTO AgingCr (TranNo, DocNo, VendorInvNo, TranType, FYID) VALUES (900, 1, 'Z-1 ', 22, 1)"));

    c.moveForward();
    const auto text = [&](const char* sql) { return Sql(db, QString::fromLatin1(sql)).scalar().toString(); };
    EXPECT_EQ(text("SELECT VendorInvNo FROM AgingCr WHERE TranNo = 900"), QStringLiteral("Z-1"));
    EXPECT_EQ(text("SELECT D1 FROM Transactions WHERE TranNo = 900"), QStringLiteral("Z-1"));
    EXPECT_EQ(text("SELECT D1 FROM Transactions WHERE TranNo = 901"), QStringLiteral(" PO-1 ")); // not a bill

    // The value starts with a real tab. SQLite's trim() removes only spaces unless told which
    // characters to take, so a bare trim would leave the tab. Type 29 sets this row apart from the
    // first one, which has the same TranNo.
    Sql::run(db, QStringLiteral("INSERT INTO AgingCr (TranNo, DocNo, VendorInvNo, TranType, FYID) VALUES (900, 1, '\tQ-5 ', 29, 1)"));
    EXPECT_EQ(text("SELECT VendorInvNo FROM AgingCr WHERE TranType = 29"), QStringLiteral("Q-5"));
    // An update has to be trimmed like an insert, and the two are separate events for a trigger,
    // so each is tried.
    Sql::run(db, QStringLiteral("UPDATE AgingCr SET VendorInvNo = ' V-9' WHERE TranType = 29"));
    EXPECT_EQ(text("SELECT VendorInvNo FROM AgingCr WHERE TranType = 29"), QStringLiteral("V-9"));
}

// A file of version 7 moved forward: its documents get a version, raised by
// every change of a document's header whoever writes it.
TEST(CompanyDatabase, AnOlderFileGetsDocumentVersions)
{
    OlderCompany c(7);
    const auto db = c.db();
    // The document exists before the move, so the test also shows which version an old document
    // receives: it starts at 0 and not at NULL, as a NULL could never be raised by adding 1.
    Sql::run(db, QStringLiteral("INSERT INTO Transactions (TranNo, DocNo, TranType, FYID) VALUES (900, 1, 32, 1)"));

    c.moveForward();
    const auto version = [&] { return count(db, QStringLiteral("SELECT Version FROM Transactions WHERE TranNo = 900")); };
    EXPECT_EQ(version(), 0);
    // Desc is an SQL keyword and has to be quoted as a column name. The statement does not mention
    // Version, so the rise to 1 comes from the database.
    Sql::run(db, QStringLiteral("UPDATE Transactions SET \"Desc\" = 'changed' WHERE TranNo = 900"));
    EXPECT_EQ(version(), 1);
    Sql::run(db, QStringLiteral("UPDATE Transactions SET Cancel = 1 WHERE TranNo = 900"));
    EXPECT_EQ(version(), 2);
    // A writer that sets the version itself is not counted twice.
    Sql::run(db, QStringLiteral("UPDATE Transactions SET Version = Version + 1 WHERE TranNo = 900"));
    // The writer's own statement takes the version from 2 to 3. A raise added on top of it would
    // give 4.
    EXPECT_EQ(version(), 3);
}

// Every item and every account has a key of its own, in a new file and in
// an older one moved forward: a change of an item's code keeps it, and no
// master added later takes the key of one deleted, not even under its code
// as the last one added.
TEST(CompanyDatabase, EveryItemAndAccountKeepsAKeyNoOtherTakes)
{
    // One row for items and one for accounts, run through the same steps below. The insert leaves
    // out the key column, which an older file does not have yet and a new one fills by itself.
    const struct {
        const char* table;
        const char* code;    // the code column
        const char* key;     // the key column and its sequence
        const char* keys;
        const char* insert;  // adds a master under :c
        const char* first;   // two codes, the second the last of its parent
        const char* second;
        // Null also decides the course of the test: the renaming step is skipped, and the master
        // is deleted under its first code.
        const char* renamed; // the second's new code; null: codes do not change
        int before;          // the version before the key
    } masters[] = {
        {"StockLevel3", "ItemCode", "ItemKey", "ItemKeys",
         "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID) VALUES (:c, 'x', 'GEN', 'GEN01')", "A1", "A2", "A2X", 10},
        {"AccLevel3", "AccCode", "AccKey", "AccKeys",
         "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (:c, 'x', 600, 60001)", "60001501", "60001502",
         nullptr, 11},
    };
    for (const auto& m : masters) {
        // The two runs reach the keys by different ways. In a new file each insert brings its key;
        // in an older one the rows are there first and the move forward has to number them.
        for (const bool older : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromLatin1(m.table), older ? QStringLiteral("an older file")
                                                                                          : QStringLiteral("a new file"))
                             .toStdString());
            TempCompany c;
            const auto db = c.db();
            const auto add = [&](const char* code) {
                Sql q(db, QString::fromLatin1(m.insert));
                q.bind(QStringLiteral(":c"), QString::fromLatin1(code)).exec();
            };
            // Returns the QVariant itself so that the caller can tell a missing key from 0. The
            // code is quoted for accounts too; SQLite converts such a text when it is compared
            // with a numeric column.
            const auto key = [&](const char* code) {
                return Sql(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                                   .arg(QString::fromLatin1(m.key), QString::fromLatin1(m.table), QString::fromLatin1(m.code),
                                        QString::fromLatin1(code)))
                    .scalar();
            };
            if (older) {
                // Takes the company back to the version before the key, 10 for items and 11 for
                // accounts, and adds both masters there, so they have no key until moveForward
                // runs.
                OlderCompany::takeBack(db, m.before);
                add(m.first);
                add(m.second);
                OlderCompany::moveForward(db);
            } else {
                add(m.first);
                add(m.second);
            }
            // Checked before the keys are turned into numbers, since NULL would read as 0 there.
            // An ASSERT ends the whole test, including the cases still to come.
            ASSERT_FALSE(key(m.first).isNull());
            ASSERT_FALSE(key(m.second).isNull());
            EXPECT_NE(key(m.first), key(m.second));
            // Looks at all rows of the table, so masters that came with the new company need a key
            // as well, not just the two added here.
            EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL").arg(QString::fromLatin1(m.table),
                                                                                                 QString::fromLatin1(m.key))),
                      0);

            // Remembered before the renaming and the deletion, as both later checks compare with
            // the key the second master had at first.
            const qint64 second = key(m.second).toLongLong();
            const char* last = m.second;
            if (m.renamed) {
                Sql::run(db, QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %2 = '%4'")
                                 .arg(QString::fromLatin1(m.table), QString::fromLatin1(m.code), QString::fromLatin1(m.renamed),
                                      QString::fromLatin1(m.second)));
                // The key has to follow the master and not its code: after A2 becomes A2X, the row
                // still has the key it was given as A2.
                EXPECT_EQ(key(m.renamed).toLongLong(), second);
                last = m.renamed;
            }
            // The last master added goes, and another takes its code.
            Sql::run(db, QStringLiteral("DELETE FROM %1 WHERE %2 = '%3'")
                             .arg(QString::fromLatin1(m.table), QString::fromLatin1(m.code), QString::fromLatin1(last)));
            add(last);
            // Strictly greater, because the deleted master held the highest key. If the two had 7
            // and 8, numbering by the highest key left plus one would hand out 8 again; the new
            // master must get 9 or more.
            EXPECT_GT(key(last).toLongLong(), second);
            // The sequence table is empty even though the keys keep rising, so the last key given
            // must not depend on rows kept in it.
            EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(m.keys))), 0);
        }
    }
}
