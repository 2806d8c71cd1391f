#include "core/documents/ConvertedDocument.h"

#include "core/documents/DocumentConversion.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/Sql.h"

#include <QStringList>

namespace ConvertedDocument {

namespace {

// A document of kind named is named by the documents of the types naming
// in two header columns: its number and its date, as the conversions (and
// the windows' look-ups) write them.
struct Reference {
    int named;
    QList<int> naming;
    Columns::Name number;
    Columns::Name date;
};
const Reference references[] = {
    // Inward gate passes and bills made from a purchase order (a bill made
    // from a gate pass takes the gate pass's reference along).
    {TranPurchaseOrder,
     {TranInwardGatePass, TranSalesTaxPurchase, TranPurchaseBill},
     Columns::Purchase::Source,
     Columns::Purchase::SourceDate},
    // Challans made from a sale order.
    {TranSaleOrder, {TranDeliveryChallan}, Columns::Dispatch::Source, Columns::Dispatch::SourceDate},
    // Gate passes made from a challan, or from an invoice naming one.
    {TranDeliveryChallan, {TranOutwardGatePass}, Columns::Dispatch::Source, Columns::Dispatch::SourceDate},
    // Invoices made from a challan or from its gate pass, and the invoice a
    // challan was made from.
    {TranDeliveryChallan,
     {TranSalesTaxInvoice, TranSaleInvoice},
     Columns::SaleInvoice::Challan,
     Columns::SaleInvoice::ChallanDate},
};

// The marks a conversion leaves on its source ("Purchase No. 4"), by the
// type of the document it made, with the types of the sources that carry it.
struct Mark {
    int target;
    const char* prefix;
    QList<int> sources;
};
const Mark marks[] = {
    {TranInwardGatePass, "I.G.P. No. ", {TranPurchaseOrder}},
    {TranPurchaseBill, "Purchase No. ", {TranPurchaseOrder, TranInwardGatePass}},
    {TranSaleOrder, "Order No. ", {TranQuotation}},
    {TranDeliveryChallan, "D.C. No. ", {TranQuotation, TranSaleOrder}},
    {TranOutwardGatePass, "O.G.P. No. ", {TranDeliveryChallan, TranSaleInvoice}},
    {TranSaleInvoice, "Invoice No. ", {TranQuotation, TranSaleOrder, TranDeliveryChallan, TranOutwardGatePass}},
};

QString typeList(const QList<int>& types)
{
    QStringList t;
    for (const int type : types) t << QString::number(type);
    return t.join(u", ");
}

QString markText(const Mark& m, qint64 docNo) { return QString::fromLatin1(m.prefix) + QString::number(docNo); }

} // namespace

std::optional<Key> keyOf(const QSqlDatabase& db, int tranType, qint64 tranNo)
{
    Sql q(db, QStringLiteral("SELECT DocNo, TranDate, %1, FYID FROM Transactions WHERE TranNo = :tran AND TranType = :type")
                  .arg(Columns::Trade::Party));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":type"), tranType).exec();
    if (!q.next()) return std::nullopt;
    return Key{q.value(0).toLongLong(), Dates::fromSql(q.value(1)), q.value(2).toLongLong(), q.value(3).toLongLong()};
}

void follow(const QSqlDatabase& db, int tranType, qint64 tranNo, const Key& before, const Key& after)
{
    const bool renumbered = after.docNo != before.docNo;
    if (!renumbered && after.date == before.date) return;
    // A document that names another counts as changed from outside (as the
    // store counts those whose open items follow an invoice), so that a
    // window still showing the old name cannot write it back. Column names
    // come from the tables above, never from input.
    const QString raised = QStringLiteral("Version = Version + 1, OuterChanges = OuterChanges + 1");
    for (const Reference& r : references) {
        if (r.named != tranType) continue;
        Sql q(db, QStringLiteral("UPDATE Transactions SET %1 = :nnumber, %2 = :ndate, %3 WHERE FYID = :fy AND TranType IN (%4) "
                                 "AND %5 = :party AND %1 = :number AND %2 = :date AND TranNo <> :own")
                      .arg(r.number, r.date, raised, typeList(r.naming), Columns::Trade::Party));
        q.bind(QStringLiteral(":nnumber"), QString::number(after.docNo))
            .bind(QStringLiteral(":ndate"), DocumentConversion::dateText(after.date))
            .bind(QStringLiteral(":fy"), before.fyid)
            .bind(QStringLiteral(":party"), before.party)
            .bind(QStringLiteral(":number"), QString::number(before.docNo))
            .bind(QStringLiteral(":date"), DocumentConversion::dateText(before.date))
            .bind(QStringLiteral(":own"), tranNo)
            .exec();
    }
    if (!renumbered) return;
    for (const Mark& m : marks) {
        if (m.target != tranType) continue;
        for (const Columns::Name column : Columns::Trade::Marks) {
            Sql q(db, QStringLiteral("UPDATE Transactions SET %1 = :nmark, %2 WHERE FYID = :fy AND TranType IN (%3) AND %1 = :mark")
                          .arg(column, raised, typeList(m.sources)));
            q.bind(QStringLiteral(":nmark"), markText(m, after.docNo))
                .bind(QStringLiteral(":fy"), before.fyid)
                .bind(QStringLiteral(":mark"), markText(m, before.docNo))
                .exec();
        }
    }
}

QStringList namedBy(const QSqlDatabase& db, int tranType, qint64 tranNo)
{
    QStringList names;
    const std::optional<Key> k = keyOf(db, tranType, tranNo);
    if (!k) return names;
    for (const Reference& r : references) {
        if (r.named != tranType) continue;
        Sql q(db, QStringLiteral("SELECT TranType, DocNo FROM Transactions WHERE FYID = :fy AND TranType IN (%1) AND %2 = :party "
                                 "AND %3 = :number AND %4 = :date AND TranNo <> :own ORDER BY TranDate, TranNo")
                      .arg(typeList(r.naming), Columns::Trade::Party, r.number, r.date));
        q.bind(QStringLiteral(":fy"), k->fyid)
            .bind(QStringLiteral(":party"), k->party)
            .bind(QStringLiteral(":number"), QString::number(k->docNo))
            .bind(QStringLiteral(":date"), DocumentConversion::dateText(k->date))
            .bind(QStringLiteral(":own"), tranNo)
            .exec();
        while (q.next()) names << tranTypeName(q.value(0).toInt()) + QStringLiteral(" No. ") + QString::number(q.value(1).toLongLong());
    }
    return names;
}

void clearMarks(const QSqlDatabase& db, int tranType, qint64 docNo, qint64 fyid)
{
    for (const Mark& m : marks) {
        if (m.target != tranType) continue;
        for (const Columns::Name column : Columns::Trade::Marks) {
            Sql q(db, QStringLiteral("UPDATE Transactions SET %1 = '', OuterChanges = OuterChanges + 1 WHERE FYID = :fy "
                                     "AND TranType IN (%2) AND %1 = :mark")
                          .arg(column, typeList(m.sources)));
            q.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":mark"), markText(m, docNo)).exec();
        }
    }
}

} // namespace ConvertedDocument
