#include "support/Builders.h"

#include "data/NamedDocuments.h"

#include "data/Codes.h"
#include "data/Dates.h"
#include "data/DocumentRules.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace build {

void mainType(const QSqlDatabase& db, qint64 typeId, const QString& name, int natureId)
{
    Sql t(db, QStringLiteral("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (:t, :n, :nat)"));
    t.bind(QStringLiteral(":t"), typeId).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":nat"), natureId).exec();
}

void subType(const QSqlDatabase& db, qint64 level2Id, const QString& name)
{
    Sql s(db, QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (:s, :n, :t)"));
    s.bind(QStringLiteral(":s"), level2Id).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":t"), level2Id / 100).exec();
}

void account(const QSqlDatabase& db, qint64 code, const QString& name, Amount creditLimit)
{
    const qint64 level2 = code / 1000;
    const qint64 level1 = level2 / 100;
    Sql t(db, QStringLiteral("INSERT OR IGNORE INTO AccLevel1 (TypeID, Type, NatureID) VALUES (:t, :n, 10)"));
    t.bind(QStringLiteral(":t"), level1).bind(QStringLiteral(":n"), QStringLiteral("Type %1").arg(level1)).exec();
    Sql s(db, QStringLiteral("INSERT OR IGNORE INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (:s, :n, :t)"));
    s.bind(QStringLiteral(":s"), level2).bind(QStringLiteral(":n"), QStringLiteral("Sub-type %1").arg(level2))
        .bind(QStringLiteral(":t"), level1).exec();
    Sql a(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, CreditLimit, \"Default\", EmpID, "
                             "SectorID, Region1ID, Region2ID) VALUES (:c, :n, :l1, :l2, :cl, 0, 1, 1, 1, 1)"));
    a.bind(QStringLiteral(":c"), code).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":l1"), level1)
        .bind(QStringLiteral(":l2"), level2).bind(QStringLiteral(":cl"), creditLimit).exec();
}

void item(const QSqlDatabase& db, const QString& code, const QString& name, const QString& catId, const QString& subCatId,
          bool weightedAverage, Amount cost)
{
    Sql c(db, QStringLiteral("INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES (:c, :c2)"));
    c.bind(QStringLiteral(":c"), catId).bind(QStringLiteral(":c2"), catId).exec();
    Sql s(db, QStringLiteral("INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (:s, :s2, :c)"));
    s.bind(QStringLiteral(":s"), subCatId).bind(QStringLiteral(":s2"), subCatId).bind(QStringLiteral(":c"), catId).exec();
    Sql i(db, QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, BrandID, Unit, ValuationType, valuationcost1, "
                             "ValuationCost2, Status, CatID, SubCatID) VALUES (:i, :n, 1, 'Pcs', :vt, :c1, :c2, 0, :cat, :sub)"));
    i.bind(QStringLiteral(":i"), code).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":vt"), weightedAverage)
        .bind(QStringLiteral(":c1"), cost).bind(QStringLiteral(":c2"), cost).bind(QStringLiteral(":cat"), catId)
        .bind(QStringLiteral(":sub"), subCatId).exec();
}

qint64 itemKey(const QSqlDatabase& db, const QString& code)
{
    Sql q(db, QStringLiteral("SELECT ItemKey FROM StockLevel3 WHERE ItemCode = :c COLLATE NOCASE"));
    q.bind(QStringLiteral(":c"), code);
    return q.scalar().toLongLong();
}

qint64 accountKey(const QSqlDatabase& db, qint64 code)
{
    Sql q(db, QStringLiteral("SELECT AccKey FROM AccLevel3 WHERE AccCode = :c"));
    q.bind(QStringLiteral(":c"), code);
    return q.scalar().toLongLong();
}

qint64 mainRegion(const QSqlDatabase& db, const QString& name)
{
    Sql q(db, QStringLiteral("INSERT INTO Regions1 (Region1Name) VALUES (:n)"));
    q.bind(QStringLiteral(":n"), name).exec();
    return q.lastInsertId();
}

qint64 subRegion(const QSqlDatabase& db, qint64 region1Id, const QString& name)
{
    Sql q(db, QStringLiteral("INSERT INTO Regions2 (Region2Name, Region1ID) VALUES (:n, :r)"));
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":r"), region1Id).exec();
    return q.lastInsertId();
}

qint64 sector(const QSqlDatabase& db, const QString& name)
{
    Sql q(db, QStringLiteral("INSERT INTO bizsectors (SectorName) VALUES (:n)"));
    q.bind(QStringLiteral(":n"), name).exec();
    return q.lastInsertId();
}

qint64 employee(const QSqlDatabase& db, const QString& name, const QString& department)
{
    Sql q(db, QStringLiteral("INSERT INTO Employees (EmpName, Department, DateofBirth, DateJoin, DateLeft, Status) "
                             "VALUES (:n, :d, :dob, :j, :l, 0)"));
    const QDate today = QDate::currentDate();
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":d"), department).bind(QStringLiteral(":dob"), today)
        .bind(QStringLiteral(":j"), today).bind(QStringLiteral(":l"), today).exec();
    return q.lastInsertId();
}

void customer(const QSqlDatabase& db, qint64 code, const QString& name, const PartyLinks& links)
{
    account(db, code, name);
    Sql q(db, QStringLiteral("UPDATE AccLevel3 SET EmpID = :e, SectorID = :s, Region1ID = :r1, Region2ID = :r2 WHERE AccCode = :c"));
    q.bind(QStringLiteral(":e"), links.empId).bind(QStringLiteral(":s"), links.sectorId).bind(QStringLiteral(":r1"), links.region1Id)
        .bind(QStringLiteral(":r2"), links.region2Id).bind(QStringLiteral(":c"), code).exec();
}

void category(const QSqlDatabase& db, const QString& catId, const QString& name)
{
    Sql c(db, QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES (:c, :n)"));
    c.bind(QStringLiteral(":c"), catId).bind(QStringLiteral(":n"), name).exec();
}

void subCategory(const QSqlDatabase& db, const QString& subCatId, const QString& name, const QString& catId)
{
    Sql s(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (:s, :n, :c)"));
    s.bind(QStringLiteral(":s"), subCatId).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":c"), catId).exec();
}

qint64 brand(const QSqlDatabase& db, const QString& name)
{
    Sql b(db, QStringLiteral("INSERT INTO Brands (BrandName) VALUES (:n)"));
    b.bind(QStringLiteral(":n"), name).exec();
    return b.lastInsertId();
}

void customer(const QSqlDatabase& db, const Customer& c)
{
    account(db, c.code, c.name, c.creditLimit);
    Sql q(db, QStringLiteral("UPDATE AccLevel3 SET Address = :a, Phone = :p, CreditTerms = :t, SalesTaxRegnNo = :trn, "
                             "EmpID = :e WHERE AccCode = :c"));
    q.bind(QStringLiteral(":a"), c.address).bind(QStringLiteral(":p"), c.phone).bind(QStringLiteral(":t"), c.terms)
        .bind(QStringLiteral(":trn"), c.trn).bind(QStringLiteral(":e"), c.employee).bind(QStringLiteral(":c"), c.code).exec();
}

void sellingPrice(const QSqlDatabase& db, const QString& item, Amount price)
{
    Sql q(db, QStringLiteral("UPDATE StockLevel3 SET SellingPrice = :p WHERE ItemCode = :i"));
    q.bind(QStringLiteral(":p"), price).bind(QStringLiteral(":i"), item).exec();
}

void purchasePrice(const QSqlDatabase& db, const QString& item, Amount price)
{
    Sql q(db, QStringLiteral("UPDATE StockLevel3 SET PurchasePrice = :p WHERE ItemCode = :i"));
    q.bind(QStringLiteral(":p"), price).bind(QStringLiteral(":i"), item).exec();
}

qint64 location(const QSqlDatabase& db, const QString& name)
{
    Sql q(db, QStringLiteral("INSERT INTO StockLocation (LocationName, Description) VALUES (:n, '')"));
    q.bind(QStringLiteral(":n"), name).exec();
    return q.lastInsertId();
}

qint64 job(const QSqlDatabase& db, qint64 jobNo, const QString& description)
{
    Sql q(db, QStringLiteral("INSERT INTO Jobs (JobNo, JobDesc, Status) VALUES (:n, :d, 0)"));
    q.bind(QStringLiteral(":n"), jobNo).bind(QStringLiteral(":d"), description).exec();
    return q.lastInsertId();
}

qint64 document(const QSqlDatabase& db, const Document& d)
{
    WriteTransaction tx(db);
    const qint64 docNo = d.docNo ? d.docNo : DocumentRules::nextDocNo(db, d.type, d.fyid);
    Sql h(db, QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, PartyCode2, TrAmount, "
                             "FYID, UserAdded, TimeAdded, UserEdited, TimeEdited, Cancel, InvLedger, LocationFrom, LocationTo, EmpID, "
                             "Text1, Text2, Text3, JobIDFrom, D1) "
                             "VALUES (:n, :n2, :d, :t, :p, :p2, :amt, :fy, 1, :now, 1, :now2, :c, :inv, 1, 1, :emp, :t1, :t2, :t3, :job, "
                             ":d1)"));
    h.bind(QStringLiteral(":n"), docNo).bind(QStringLiteral(":n2"), docNo).bind(QStringLiteral(":d"), d.date)
        .bind(QStringLiteral(":t"), d.type).bind(QStringLiteral(":p"), d.partyCode).bind(QStringLiteral(":p2"), d.partyCode2)
        .bind(QStringLiteral(":amt"), d.total).bind(QStringLiteral(":fy"), d.fyid)
        .bind(QStringLiteral(":now"), Dates::nowSql()).bind(QStringLiteral(":now2"), Dates::nowSql())
        .bind(QStringLiteral(":c"), d.cancelled).bind(QStringLiteral(":inv"), d.invLedger)
        .bind(QStringLiteral(":emp"), d.empId).bind(QStringLiteral(":t1"), d.text1).bind(QStringLiteral(":t2"), d.text2)
        .bind(QStringLiteral(":t3"), d.text3).bind(QStringLiteral(":job"), d.job).bind(QStringLiteral(":d1"), d.d1).exec();
    const qint64 tranNo = h.lastInsertId();
    int serial = 1;
    for (const StockLine& l : d.stock) {
        Sql s(db, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, Rate, GrossAmt, "
                                 "ItemValue, LocationID, ProductSerials, DiscAmt, Unit) "
                                 "VALUES (:t, :s, :i, :i2, :in, :out, :rate, :v, :v2, :loc, :ser, :disc, :unit)"));
        s.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":s"), serial++).bind(QStringLiteral(":i"), l.item)
            .bind(QStringLiteral(":i2"), l.item).bind(QStringLiteral(":in"), l.in).bind(QStringLiteral(":out"), l.out)
            .bind(QStringLiteral(":rate"), l.rate).bind(QStringLiteral(":v"), l.value + l.discount).bind(QStringLiteral(":v2"), l.value)
            .bind(QStringLiteral(":loc"), l.location).bind(QStringLiteral(":ser"), l.serials).bind(QStringLiteral(":disc"), l.discount)
            .bind(QStringLiteral(":unit"), l.unit).exec();
    }
    for (const Posting& p : d.postings) {
        Sql s(db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                                 "VALUES (:t, :a, '', '', :dr, :cr)"));
        s.bind(QStringLiteral(":t"), tranNo).bind(QStringLiteral(":a"), p.account).bind(QStringLiteral(":dr"), p.debit)
            .bind(QStringLiteral(":cr"), p.credit).exec();
    }
    tx.commit();
    return tranNo;
}

void openItemRow(const QSqlDatabase& db, const OpenItemRow& r, bool payable)
{
    Sql q(db, QStringLiteral("INSERT INTO %1 (TranNo, DocNo, TranDate, PartyCode, TranType, TrAmount, \"Return\", Payment, WHTax, "
                             "AdvAdj, Discount, TotPayment, FYID, DocNo2, TranDate2%2) VALUES (:t, :d, :date, :p, :type, :amt, :ret, :pay, :wht, "
                             ":adv, :disc, :tot, :fy, :d2, :date2%3)")
                  .arg(payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"),
                       payable ? QStringLiteral(", VendorInvNo") : QString(), payable ? QStringLiteral(", :inv") : QString()));
    q.bind(QStringLiteral(":t"), r.tranNo).bind(QStringLiteral(":d"), r.docNo).bind(QStringLiteral(":date"), r.date)
        .bind(QStringLiteral(":p"), r.party).bind(QStringLiteral(":type"), r.type).bind(QStringLiteral(":amt"), r.trAmount)
        .bind(QStringLiteral(":pay"), r.payment).bind(QStringLiteral(":wht"), r.whTax).bind(QStringLiteral(":adv"), r.advAdj)
        .bind(QStringLiteral(":disc"), r.discount).bind(QStringLiteral(":tot"), r.totPayment).bind(QStringLiteral(":fy"), r.fyid)
        .bind(QStringLiteral(":ret"), r.returned).bind(QStringLiteral(":d2"), r.docNo2).bind(QStringLiteral(":date2"), r.date2);
    if (payable) q.bind(QStringLiteral(":inv"), r.vendorInvNo);
    q.exec();
    const qint64 serial = q.lastInsertId();
    std::optional<ItemOfKeys> named;
    if (NamedDocuments::isItem(payable, r.type)) named = ItemOfKeys{r.tranNo, 0};
    else named = itemOfKeys(db, payable, r.docNo, r.date, r.party, r.fyid, r.vendorInvNo);
    if (!named) return;
    Sql n(db, QStringLiteral("UPDATE %1 SET %2 = :named, %3 = :item WHERE Serial = :serial")
                  .arg(payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"), QString(NamedDocuments::Named),
                       QString(NamedDocuments::Item)));
    n.bind(QStringLiteral(":named"), named->document)
        .bind(QStringLiteral(":item"), named->item > 0 ? QVariant::fromValue<qlonglong>(named->item) : QVariant())
        .bind(QStringLiteral(":serial"), serial)
        .exec();
}

std::optional<ItemOfKeys> itemOfKeys(const QSqlDatabase& db, bool payable, qint64 docNo, const QDate& date, qint64 party, int fyid,
                                     const QString& vendor)
{
    if (!date.isValid()) return std::nullopt;
    const QString table = NamedDocuments::openItemTable(payable);
    const QString vendorTest = payable ? QStringLiteral(" AND COALESCE(o.VendorInvNo, '') = :vendor COLLATE NOCASE") : QString();
    Sql q(db, QStringLiteral("SELECT o.TranNo, o.Serial FROM %1 o INNER JOIN Transactions t ON t.TranNo = o.TranNo "
                             "WHERE o.TranType IN (%2) AND o.DocNo = :doc AND o.TranDate = :date AND o.PartyCode = :party "
                             "AND o.FYID = :fy%3 ORDER BY t.Cancel, o.TranType = %4, o.Serial LIMIT 1")
                  .arg(table, NamedDocuments::typeList(NamedDocuments::invoiceSide(payable)), vendorTest)
                  .arg(int(TranOpeningBalance)));
    q.bind(QStringLiteral(":doc"), docNo).bind(QStringLiteral(":date"), date).bind(QStringLiteral(":party"), party).bind(QStringLiteral(":fy"), fyid);
    // Empty text, never NULL, for a bill without a supplier's number.
    const QString supplier = vendor.trimmed().isEmpty() ? QStringLiteral("") : vendor.trimmed();
    if (payable) q.bind(QStringLiteral(":vendor"), supplier);
    q.exec();
    if (q.next()) return ItemOfKeys{q.value(0).toLongLong(), q.value(1).toLongLong()};
    // A cancelled invoice (bill) of the keys holds no item.
    QList<int> documents = NamedDocuments::invoiceSide(payable);
    documents.removeAll(TranOpeningBalance);
    Sql h(db, QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType IN (%1) AND DocNo = :doc AND TranDate = :date "
                             "AND PartyCode2 = :party AND FYID = :fy%2 ORDER BY Cancel, TranNo LIMIT 1")
                  .arg(NamedDocuments::typeList(documents),
                       payable ? QStringLiteral(" AND trim(COALESCE(D1, '')) = :vendor COLLATE NOCASE") : QString()));
    h.bind(QStringLiteral(":doc"), docNo).bind(QStringLiteral(":date"), date).bind(QStringLiteral(":party"), party).bind(QStringLiteral(":fy"), fyid);
    if (payable) h.bind(QStringLiteral(":vendor"), supplier);
    const QVariant v = h.scalar();
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return ItemOfKeys{v.toLongLong(), 0};
}

void placeSettlements(const QSqlDatabase& db)
{
    for (const bool payable : {false, true}) {
        const QString table = NamedDocuments::openItemTable(payable);
        const QString own = NamedDocuments::typeList(NamedDocuments::invoiceSide(payable));
        const QString vendor = payable ? QStringLiteral(" AND COALESCE(o.VendorInvNo, '') = COALESCE(r.VendorInvNo, '') COLLATE NOCASE") : QString();
        const QString item = QStringLiteral("(SELECT o.%1 FROM %2 o WHERE o.TranType IN (%3) AND o.DocNo = r.DocNo AND o.TranDate = r.TranDate "
                                            "AND o.PartyCode = r.PartyCode AND o.FYID = r.FYID%4 ORDER BY o.Serial LIMIT 1)")
                                 .arg(QStringLiteral("%1"), table, own, vendor);
        Sql::run(db, QStringLiteral("UPDATE %1 SET %2 = TranNo WHERE %2 IS NULL AND TranType IN (%3)").arg(table, NamedDocuments::Named, own));
        Sql::run(db, QStringLiteral("UPDATE %1 AS r SET %2 = %4, %3 = %5 WHERE r.%2 IS NULL AND r.TranType NOT IN (%6)")
                         .arg(table, NamedDocuments::Named, NamedDocuments::Item, item.arg(QStringLiteral("TranNo")),
                              item.arg(QStringLiteral("Serial")), own));
    }
}

QDate yearStart(const QSqlDatabase& db, int fyid)
{
    Sql q(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = :f"));
    q.bind(QStringLiteral(":f"), fyid);
    return Dates::fromSql(q.scalar());
}

} // namespace build
