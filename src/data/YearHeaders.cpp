/*
 * Writes and finds the opening and closing header rows of a financial year in Transactions, with
 * the closing header's two zero lines in SubTransactions. New and re-dated headers both pass
 * through writeHeader(), so they end up with the same column values. The public writers each hold
 * a WriteTransaction, so a header is never stored without the lines written along with it.
 * headerOf() decides which row counts as the year's header, and redate() and ensureClosing() rely
 * on it before they add anything.
 */
#include "data/YearHeaders.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace YearHeaders {

namespace {

// The columns a header carries besides its key, type, year, date, text and
// stamps: all written empty or zero, on insert and on every re-dating.
const QString blankColumns = QStringLiteral(
    "DocNo = 1, DocNo2 = 1, Nature = '', D1 = '', D1Date = '', D2 = '', D2Date = '', "
    "Text1 = '', Text2 = '', Text3 = '', Text4 = '', Text5 = '', Text6 = '', Text7 = '', Text8 = '', Text9 = '', "
    "Text10 = '', Text11 = '', Text12 = '', WordsAmt = '', EmpID = 0, JobIDFrom = 0, JobIDTo = 0, PartyCode = 0, "
    "PartyCode2 = 0, LocationFrom = 0, LocationTo = 0, Numeric1 = 0, Numeric2 = 0, Discount = 0, Tax1 = 0, Tax2 = 0, "
    "AdditionalTax = 0, Carriage = 0, TrAmount = 0, Received = 0, Balance = 0, Cancel = 0, InvLedger = 0");

QString descOf(int type)
{
    return type == TranOpeningBalance ? QStringLiteral("Opening Balance") : QStringLiteral("Closing Balance");
}

// For a year from 1 January to 31 December 2024 the opening header gets 31 December 2023 and the
// closing header 31 December 2024.
QDate dateOf(int type, const QDate& first, const QDate& last)
{
    return type == TranOpeningBalance ? first.addDays(-1) : last;
}

// Writes the header's columns on the row: the blank ones, then its own.
void writeHeader(const QSqlDatabase& db, qint64 tranNo, int type, int fyid, const QDate& date, int user)
{
    // blankColumns ends without a comma, so the text joined to it must begin with one. The arg()
    // call applies to that second text alone. TranNo, UserAdded and TimeAdded are not in the SET
    // list and so survive a re-dating. Because Cancel and InvLedger go back to 0, the triggers of
    // YearTotals, where installed, count the lines of a formerly cancelled header again.
    Sql q(db, QStringLiteral("UPDATE Transactions SET ") + blankColumns
                  + QStringLiteral(", TranType = :type, TranDate = :date, \"%1\" = :desc, FYID = :fyid, "
                                   "UserEdited = :user, TimeEdited = :now WHERE TranNo = :tran")
                      .arg(Columns::Remarks));
    q.bind(QStringLiteral(":type"), type)
        .bind(QStringLiteral(":date"), date)
        .bind(QStringLiteral(":desc"), descOf(type))
        .bind(QStringLiteral(":fyid"), fyid)
        .bind(QStringLiteral(":user"), user)
        .bind(QStringLiteral(":now"), Dates::nowSql())
        .bind(QStringLiteral(":tran"), tranNo)
        .exec();
}

// Works in two steps: a bare row is inserted to obtain its TranNo, then writeHeader() fills in the
// rest. A new header therefore carries an edit stamp as well as the added stamp. Callers hold the
// transaction that keeps the bare row from being stored alone.
qint64 insertHeader(const QSqlDatabase& db, int type, int fyid, const QDate& date, int user)
{
    Sql q(db, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, FYID, UserAdded, TimeAdded) "
                             "VALUES (1, :type, :fyid, :user, :now)"));
    q.bind(QStringLiteral(":type"), type)
        .bind(QStringLiteral(":fyid"), fyid)
        .bind(QStringLiteral(":user"), user)
        .bind(QStringLiteral(":now"), Dates::nowSql())
        .exec();
    const qint64 tranNo = q.lastInsertId();
    writeHeader(db, tranNo, type, fyid, date, user);
    return tranNo;
}

// The debit side goes to AccClosingStock and the credit side to AccClosingInventory; the account
// code is what tells the two apart later, since both share the same name and text.
void addClosingDebit(const QSqlDatabase& db, qint64 closing)
{
    Sql d(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit) "
                             "VALUES (:t, :a, 'Closing Inventory', 'Closing Balance', 0)"));
    d.bind(QStringLiteral(":t"), closing).bind(QStringLiteral(":a"), qint64(AccClosingStock)).exec();
}

void addClosingCredit(const QSqlDatabase& db, qint64 closing)
{
    Sql c(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Credit) "
                             "VALUES (:t, :a, 'Closing Inventory', 'Closing Balance', 0)"));
    c.bind(QStringLiteral(":t"), closing).bind(QStringLiteral(":a"), qint64(AccClosingInventory)).exec();
}

void addClosingLines(const QSqlDatabase& db, qint64 closing)
{
    addClosingDebit(db, closing);
    addClosingCredit(db, closing);
}

bool hasLine(const QSqlDatabase& db, qint64 tranNo, qint64 account)
{
    Sql q(db, QStringLiteral("SELECT 1 FROM SubTransactions WHERE TranNo = :t AND AccCode = :a LIMIT 1"));
    q.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), account);
    // The query yields the constant 1 for a match, so an invalid value can only mean that no row
    // was found, whatever amount the line holds.
    return q.scalar().isValid();
}

} // namespace

// Does not look for headers already there, so a second call for the same year would add a second
// pair.
void add(const QSqlDatabase& db, int fyid, const QDate& first, const QDate& last, int user)
{
    WriteTransaction tx(db);
    insertHeader(db, TranOpeningBalance, fyid, dateOf(TranOpeningBalance, first, last), user);
    addClosingLines(db, insertHeader(db, TranClosingBalance, fyid, dateOf(TranClosingBalance, first, last), user));
    tx.commit();
}

void redate(const QSqlDatabase& db, int fyid, const QDate& first, const QDate& last, int user)
{
    WriteTransaction tx(db);
    for (const int type : {TranOpeningBalance, TranClosingBalance}) {
        const QDate date = dateOf(type, first, last);
        // headerOf() gives 0 when there is no such header, which sends the loop to the insert
        // branch.
        if (const qint64 tranNo = headerOf(db, fyid, type)) {
            writeHeader(db, tranNo, type, fyid, date, user);
        } else {
            const qint64 added = insertHeader(db, type, fyid, date, user);
            if (type == TranClosingBalance) addClosingLines(db, added);
        }
    }
    tx.commit();
}

qint64 ensureClosing(const QSqlDatabase& db, int fyid, const QDate& last, int user)
{
    WriteTransaction tx(db);
    qint64 tranNo = headerOf(db, fyid, TranClosingBalance);
    if (!tranNo) {
        tranNo = insertHeader(db, TranClosingBalance, fyid, last, user);
        addClosingLines(db, tranNo);
    } else {
        // Each side is tested by itself, so a line that exists keeps its amount and only the
        // absent one is added with 0.
        if (!hasLine(db, tranNo, AccClosingStock)) addClosingDebit(db, tranNo);
        if (!hasLine(db, tranNo, AccClosingInventory)) addClosingCredit(db, tranNo);
    }
    tx.commit();
    return tranNo;
}

// Inserts without checking for an existing opening header. Should there be two with DocNo 1,
// headerOf() goes on returning the one with the lower TranNo.
qint64 addOpening(const QSqlDatabase& db, int fyid, const QDate& first, int user)
{
    WriteTransaction tx(db);
    const qint64 tranNo = insertHeader(db, TranOpeningBalance, fyid, first.addDays(-1), user);
    tx.commit();
    return tranNo;
}

qint64 headerOf(const QSqlDatabase& db, int fyid, int tranType)
{
    Sql q(db, QStringLiteral("SELECT TranNo FROM Transactions WHERE FYID = :fyid AND TranType = :type "
                             "ORDER BY DocNo, TranNo LIMIT 1"));
    q.bind(QStringLiteral(":fyid"), fyid).bind(QStringLiteral(":type"), tranType);
    // With no matching row the empty value converts to 0, the "none" answer that the callers test
    // for.
    return q.scalar().toLongLong();
}

} // namespace YearHeaders
