#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Named builders of the smallest rows a test needs. They write straight to
// the tables, so tests of readers do not depend on the windows that write.
namespace build {

// A main account type of a nature, and a sub-type (its main type must exist).
void mainType(const QSqlDatabase& db, qint64 typeId, const QString& name, int natureId = 10);
void subType(const QSqlDatabase& db, qint64 level2Id, const QString& name);

// A level-3 account (its type and sub-type rows are added when missing).
void account(const QSqlDatabase& db, qint64 code, const QString& name, Amount creditLimit = Amount());
// An item in a category and sub-category (added when missing).
void item(const QSqlDatabase& db, const QString& code, const QString& name, const QString& catId = QStringLiteral("GEN"),
          const QString& subCatId = QStringLiteral("GEN01"), bool weightedAverage = true, Amount cost = Amount());

// The own key of the item (StockLevel3.ItemKey) or account (AccLevel3.AccKey)
// under the code now, 0 for none: what a line or box filled from it hands
// to the store with the code.
qint64 itemKey(const QSqlDatabase& db, const QString& code);
qint64 accountKey(const QSqlDatabase& db, qint64 code);

// A category and a sub-category of the chart of inventory with their names
// (build::item adds missing ones named after their codes).
void category(const QSqlDatabase& db, const QString& catId, const QString& name);
void subCategory(const QSqlDatabase& db, const QString& subCatId, const QString& name, const QString& catId);
// A brand; returns its BrandID.
qint64 brand(const QSqlDatabase& db, const QString& name);

// A customer (a level-3 account of type 120) with the details a sale
// invoice shows.
struct Customer {
    qint64 code = 0;
    QString name;
    Amount creditLimit;
    QString address;
    QString phone;
    QString terms;
    QString trn;
    qint64 employee = 0;
};
void customer(const QSqlDatabase& db, const Customer& c);
// A supplier (a level-3 account of type 210, e.g. 21001005) with the same
// details: its phone, its VAT registration number (trn) and its terms are
// what a purchase document shows.
inline void supplier(const QSqlDatabase& db, const Customer& s) { customer(db, s); }

// Sets an item's selling price.
void sellingPrice(const QSqlDatabase& db, const QString& item, Amount price);
// Sets an item's purchase price.
void purchasePrice(const QSqlDatabase& db, const QString& item, Amount price);

// A stock location; returns its LocationID.
qint64 location(const QSqlDatabase& db, const QString& name);

// An active job; returns its JobID.
qint64 job(const QSqlDatabase& db, qint64 jobNo, const QString& description);

struct StockLine {
    QString item;
    std::optional<Amount> in;
    std::optional<Amount> out;
    Amount value; // ItemValue (GrossAmt is value + discount)
    int location = 1;
    QString serials; // ProductSerials
    Amount rate;
    Amount discount; // DiscAmt
    QString unit;
};

struct Posting {
    qint64 account = 0;
    std::optional<Amount> debit;
    std::optional<Amount> credit;
};

// A document header with its lines, written as a window would.
struct Document {
    int type = 32;
    qint64 docNo = 0; // 0: the next number
    QDate date = QDate::currentDate();
    int fyid = 1;
    bool cancelled = false;
    bool invLedger = false;
    qint64 partyCode = 0;
    qint64 partyCode2 = 0;
    qint64 empId = 0; // the employee named on the document
    qint64 job = 0;   // JobIDFrom: the job the document is charged to
    Amount total;
    QList<StockLine> stock;
    QList<Posting> postings;
    // The party's name, address and telephone as the document keeps them.
    QString text1;
    QString text2;
    QString text3;
    QString d1; // the vendor's invoice number of a purchase
};

// The lists customers draw on; each returns the new row's id.
qint64 mainRegion(const QSqlDatabase& db, const QString& name);
qint64 subRegion(const QSqlDatabase& db, qint64 region1Id, const QString& name);
qint64 sector(const QSqlDatabase& db, const QString& name);
qint64 employee(const QSqlDatabase& db, const QString& name, const QString& department = QString());

// What a customer is linked with (1: the rows that stand for none; no
// account manager).
struct PartyLinks {
    qint64 empId = 0;
    qint64 sectorId = 1;
    qint64 region1Id = 1;
    qint64 region2Id = 1;
};
// A customer account (type 120) with its links.
void customer(const QSqlDatabase& db, qint64 code, const QString& name, const PartyLinks& links = {});

// Writes the document and returns its TranNo.
qint64 document(const QSqlDatabase& db, const Document& d);

// An open-item row (AgingDr for invoices, AgingCr for bills) of a document:
// an invoice's own row carries its amount, a settlement row what it settles.
struct OpenItemRow {
    qint64 tranNo = 0;  // the document writing the row
    qint64 docNo = 0;   // the invoice's (bill's) number
    QString vendorInvNo; // bills: the supplier's number
    QDate date;         // the invoice's date
    qint64 party = 0;
    int type = 32;      // TranType of the writing document
    Amount trAmount;
    Amount payment;
    Amount whTax;
    Amount advAdj;
    Amount discount;
    Amount totPayment;
    int fyid = 1;
    qint64 docNo2 = 0; // the writing document's number and date
    QDate date2;
    Amount returned; // "Return": a return's net total
};
// An item's own row names its document; any other row settles the item its
// keys show when it is written (as a window picks it, or an upgrade placed
// a row of an older program), or nothing.
void openItemRow(const QSqlDatabase& db, const OpenItemRow& row, bool payable = false);

// The open item a test names by the keys it shows (a number, a date, a
// bill's supplier's number, a party, a year), as a window's pick would
// choose it: the item of those keys (a document that is not cancelled
// first, an opening item last), else a sale invoice (bill) of the keys that
// is cancelled, with no item. Test support only: the program never looks an
// item up by number at save.
struct ItemOfKeys {
    qint64 document = 0;
    qint64 item = 0;
};
std::optional<ItemOfKeys> itemOfKeys(const QSqlDatabase& db, bool payable, qint64 docNo, const QDate& date, qint64 party,
                                     int fyid = 1, const QString& vendor = {});
// Every open-item row written straight into the tables without what it
// settles (a generated company) names the item its keys show, first by row,
// as the upgrade placed the rows of an older program; an item's own row
// names its document.
void placeSettlements(const QSqlDatabase& db);

// The year 1 dates of a fresh company.
QDate yearStart(const QSqlDatabase& db, int fyid = 1);

} // namespace build
