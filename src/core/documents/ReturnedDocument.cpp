#include "core/documents/ReturnedDocument.h"

#include "core/documents/ReturnedDate.h"
#include "core/documents/TradePosting.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/Sql.h"

#include <QSqlRecord>
#include <QStringList>

namespace ReturnedDocument {

namespace {

bool isPayable(int returnType) { return returnType == TranPurchaseReturn; }

// The header columns that name the returned document: its number and date,
// and a bill's supplier's invoice number.
QString numberColumn(bool payable) { return payable ? Columns::Purchase::Source : Columns::SaleReturn::ReturnedInvoice; }
QString dateColumn(bool payable) { return payable ? Columns::Purchase::SourceDate : Columns::SaleReturn::ReturnedInvoiceDate; }

QString datedText(const QDate& d) { return Dates::documentFormat(d); }

// A supplier's number as the open items keep it: an empty text, never NULL.
QString textOf(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    if (names.size() <= 1) return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

// The standing invoice (bill) of the keys, by type name and number ("Sale
// Invoice No. 5"); none when no such document stands.
std::optional<QString> standingName(const QSqlDatabase& db, bool payable, const Key& k)
{
    const QString types = payable ? QStringLiteral("%1, %2").arg(int(TranSalesTaxPurchase)).arg(int(TranPurchaseBill))
                                  : QStringLiteral("%1, %2").arg(int(TranSalesTaxInvoice)).arg(int(TranSaleInvoice));
    Sql q(db, QStringLiteral("SELECT t.TranType, t.DocNo FROM %1 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                             "WHERE a.DocNo = :doc AND a.TranDate = :date AND a.PartyCode = :party AND a.FYID = :fy%2 "
                             "AND t.Cancel = 0 AND a.TranType IN (%3) ORDER BY a.Serial LIMIT 1")
                  .arg(payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"),
                       payable ? QStringLiteral(" AND COALESCE(a.VendorInvNo, '') = :vendor COLLATE NOCASE") : QString(),
                       types));
    q.bind(QStringLiteral(":doc"), k.docNo)
        .bind(QStringLiteral(":date"), k.date)
        .bind(QStringLiteral(":party"), k.party)
        .bind(QStringLiteral(":fy"), k.fyid);
    if (payable) q.bind(QStringLiteral(":vendor"), textOf(k.vendor));
    q.exec();
    if (!q.next()) return std::nullopt;
    return tranTypeName(q.value(0).toInt()) + QStringLiteral(" No. ") + QString::number(q.value(1).toLongLong());
}

bool sameKey(const Key& a, const Key& b, bool payable)
{
    return a.docNo == b.docNo && a.date == b.date && a.party == b.party && a.fyid == b.fyid
        && (!payable || a.vendor.compare(b.vendor, Qt::CaseInsensitive) == 0);
}

// The cash line's narration of a return, as its posting writes it.
QString cashNarration(const RowValues& h, bool payable)
{
    QString text = h.text(Columns::Trade::PartyName) + QStringLiteral(" - Invoice No ")
                 + QString::number(h.integer(QStringLiteral("DocNo"))) + u'/' + h.text(numberColumn(payable));
    if (payable) text += u'/' + h.text(Columns::Purchase::VendorInvoice);
    return text;
}

// The header columns a return is read with here.
QString returnColumns()
{
    QStringList c{QStringLiteral("TranNo"), QStringLiteral("TranType"), QStringLiteral("DocNo"), QStringLiteral("TranDate"),
                  QStringLiteral("FYID"),   QStringLiteral("Cancel")};
    c << Columns::Trade::Party << Columns::Trade::PartyName << Columns::SaleReturn::ReturnedInvoice
      << Columns::SaleReturn::ReturnedInvoiceDate << Columns::Purchase::Source << Columns::Purchase::SourceDate;
    for (QString& name : c) name.prepend(QStringLiteral("t."));
    return c.join(u", ");
}

// The returns (by header) that name the invoice (bill) of the keys: those
// whose open items settle it, and cancelled ones whose header names it.
QList<RowValues> returnsNaming(const QSqlDatabase& db, bool payable, const Key& k, qint64 invoiceTranNo)
{
    const int returnType = payable ? TranPurchaseReturn : TranSaleReturn;
    QList<RowValues> found;
    Sql a(db, QStringLiteral("SELECT DISTINCT %1 FROM %2 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                             "WHERE a.DocNo = :doc AND a.TranDate = :date AND a.PartyCode = :party AND a.FYID = :fy%3 "
                             "AND a.TranNo <> :own AND t.TranType = :type AND t.Cancel = 0 ORDER BY t.TranNo")
                  .arg(returnColumns(), payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"),
                       payable ? QStringLiteral(" AND COALESCE(a.VendorInvNo, '') = :vendor COLLATE NOCASE") : QString()));
    a.bind(QStringLiteral(":doc"), k.docNo)
        .bind(QStringLiteral(":date"), k.date)
        .bind(QStringLiteral(":party"), k.party)
        .bind(QStringLiteral(":fy"), k.fyid)
        .bind(QStringLiteral(":own"), invoiceTranNo)
        .bind(QStringLiteral(":type"), returnType);
    if (payable) a.bind(QStringLiteral(":vendor"), textOf(k.vendor));
    a.exec();
    while (a.next()) found << RowValues::fromRecord(a.query().record());

    // A cancelled return has no open item; its header still names the
    // invoice, and a later save without the tick settles what it names.
    Sql c(db, QStringLiteral("SELECT %1 FROM Transactions t WHERE t.TranType = :type AND t.FYID = :fy AND t.Cancel <> 0 "
                             "AND t.%2 = :party ORDER BY t.TranNo")
                  .arg(returnColumns(), Columns::Trade::Party));
    c.bind(QStringLiteral(":type"), returnType).bind(QStringLiteral(":fy"), k.fyid).bind(QStringLiteral(":party"), k.party).exec();
    while (c.next()) {
        const RowValues h = RowValues::fromRecord(c.query().record());
        const std::optional<Key> named = namedBy(returnType, h);
        if (named && sameKey(*named, k, payable)) found << h;
    }
    return found;
}

} // namespace

std::optional<Key> namedBy(int returnType, const RowValues& header)
{
    if (returnType != TranSaleReturn && returnType != TranPurchaseReturn) return std::nullopt;
    const bool payable = isPayable(returnType);
    Key k;
    // Read as the note's posting reads them for its open item.
    k.docNo = TradePosting::numeric(header.text(numberColumn(payable))).truncatedUnits();
    k.date = ReturnNoteParts::readReturnedDate(header.text(dateColumn(payable)));
    if (payable) k.vendor = header.text(Columns::Purchase::VendorInvoice).trimmed();
    k.party = header.integer(Columns::Trade::Party);
    k.fyid = header.integer(QStringLiteral("FYID"));
    return k;
}

std::optional<QString> datedBefore(const QSqlDatabase& db, int returnType, const RowValues& header)
{
    const std::optional<Key> named = namedBy(returnType, header);
    if (!named || !named->date.isValid()) return std::nullopt;
    const QDate own = header.date(QStringLiteral("TranDate"));
    if (!own.isValid() || own >= named->date) return std::nullopt;
    const bool payable = isPayable(returnType);
    const std::optional<QString> name = standingName(db, payable, *named);
    const QString what = name ? *name
                              : payable ? QStringLiteral("the purchase bill it names")
                                        : QStringLiteral("the sale invoice it names");
    return QStringLiteral("A return cannot be dated before what it returns: %1 is dated %2.").arg(what, datedText(named->date));
}

void followInvoice(const QSqlDatabase& db, bool payable, int invoiceType, const Key& before, const Key& after,
                   qint64 invoiceTranNo)
{
    const QList<RowValues> returns = returnsNaming(db, payable, before, invoiceTranNo);
    if (returns.isEmpty()) return;

    if (after.date != before.date) {
        QStringList early;
        for (const RowValues& r : returns) {
            const QDate d = r.date(QStringLiteral("TranDate"));
            if (d.isValid() && d < after.date) {
                early << tranTypeName(int(r.integer(QStringLiteral("TranType")))) + QStringLiteral(" No. ")
                             + QString::number(r.integer(QStringLiteral("DocNo"))) + QStringLiteral(" of ") + datedText(d);
            }
        }
        if (!early.isEmpty()) {
            throw DbError(DbError::Kind::Refused,
                          QStringLiteral("%1 No. %2 cannot be dated %3: %4 %5 it, and a return cannot be dated before what it "
                                         "returns. Nothing was saved.")
                              .arg(tranTypeName(invoiceType), QString::number(before.docNo), datedText(after.date),
                                   listed(early), early.size() == 1 ? QStringLiteral("returns") : QStringLiteral("return")));
        }
    }

    // The parts of the key that changed, in the header's own forms. Column
    // names are fixed here, never taken from input.
    QList<std::pair<QString, QString>> sets;
    if (after.docNo != before.docNo) sets.append({numberColumn(payable), QString::number(after.docNo)});
    if (after.date != before.date)
        sets.append({dateColumn(payable), after.date.toString(ReturnNoteParts::ReturnedDateFormat)});
    if (payable && after.vendor != before.vendor) sets.append({Columns::Purchase::VendorInvoice, after.vendor});
    if (sets.isEmpty()) return;
    QStringList assignments;
    for (int i = 0; i < sets.size(); ++i) assignments << QStringLiteral("%1 = :v%2").arg(sets[i].first).arg(i);
    // Each return counts as changed from outside (as the store counts those
    // whose open items follow), so that a window still showing the old key
    // cannot write it back.
    Sql header(db, QStringLiteral("UPDATE Transactions SET %1, Version = Version + 1, OuterChanges = OuterChanges + 1 "
                                  "WHERE TranNo = :tran")
                       .arg(assignments.join(u", ")));
    const QString narrationText = QStringLiteral("UPDATE SubTransactions SET \"Desc\" = :new WHERE TranNo = :tran AND AccCode = :cash AND \"Desc\" = :old");
    Sql narration(db, narrationText);
    for (const RowValues& r : returns) {
        const qint64 tranNo = r.integer(QStringLiteral("TranNo"));
        RowValues renamed = r;
        for (int i = 0; i < sets.size(); ++i) {
            header.bind(QStringLiteral(":v%1").arg(i), sets[i].second);
            renamed.set(sets[i].first, sets[i].second);
        }
        header.bind(QStringLiteral(":tran"), tranNo).exec();
        narration.bind(QStringLiteral(":new"), cashNarration(renamed, payable))
            .bind(QStringLiteral(":old"), cashNarration(r, payable))
            .bind(QStringLiteral(":cash"), qint64(AccCashInHand))
            .bind(QStringLiteral(":tran"), tranNo)
            .exec();
    }
}

} // namespace ReturnedDocument
