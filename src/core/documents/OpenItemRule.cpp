#include "core/documents/OpenItemRule.h"

#include "core/documents/DocumentReferences.h"

#include "data/Codes.h"
#include "data/DbError.h"
#include "data/DocumentRules.h"
#include "data/KeptStatement.h"
#include "data/Dates.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

#include <algorithm>

namespace {

QString figure(Amount a) { return a.format(u"0.00"); }

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    if (names.size() <= 1) return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

QString documentName(int type, qint64 docNo) { return tranTypeName(type) + QStringLiteral(" No. ") + QString::number(docNo); }

bool isMoney(int type)
{
    return type == TranCashReceipt || type == TranBankReceipt || type == TranCashPayment || type == TranBankPayment;
}

} // namespace

OpenItemRule::OpenItemRule(QSqlDatabase db, OpenItemTable side)
    : m_db(std::move(db))
    , m_side(side)
{
}

QString OpenItemRule::table() const { return NamedDocuments::openItemTable(payable()); }

QList<qint64> OpenItemRule::select(const Selection& s) const
{
    QString where;
    if (s.kind == Selection::Kind::Document) {
        where = QStringLiteral("a.TranNo = :sel");
        if (s.party) where += QStringLiteral(" AND a.PartyCode = :selparty");
    } else {
        where = QStringLiteral("a.TranNo IN (SELECT TranNo FROM Transactions WHERE FYID = :sel) AND a.FYID IS NOT :sel");
    }
    KeptStatement kept(m_db, QStringLiteral("SELECT DISTINCT %1 FROM %2 a WHERE %3")
                                 .arg(NamedDocuments::itemOf(QStringLiteral("a"), payable()), table(), where));
    Sql& q = *kept;
    q.bind(QStringLiteral(":sel"), s.value);
    if (s.party) q.bind(QStringLiteral(":selparty"), *s.party);
    q.exec();
    QList<qint64> found;
    while (q.next()) {
        if (!q.value(0).isNull() && q.value(0).toLongLong() > 0) found << q.value(0).toLongLong();
    }
    return found;
}

void OpenItemRule::note(qint64 item)
{
    if (item <= 0 || m_before.contains(item)) return;
    m_before.insert(item, Noted{balance(item), nameOf(item).value_or(QString())});
}

Amount OpenItemRule::balance(qint64 item) const { return DocumentRules::openItemBalance(m_db, payable(), item); }

Amount OpenItemRule::share(qint64 item, qint64 tranNo) const
{
    KeptStatement kept(m_db, QStringLiteral("SELECT COALESCE(SUM(COALESCE(b.TrAmount, 0)), 0) - COALESCE(SUM(COALESCE(b.TotPayment, 0)), 0) "
                                            "FROM %1 b INNER JOIN Transactions t ON t.TranNo = b.TranNo "
                                            "WHERE t.Cancel = 0 AND b.TranNo = :writer AND %2")
                                 .arg(table(), NamedDocuments::rowsOfItem(QStringLiteral("b"), payable())));
    Sql& q = *kept;
    q.bind(QStringLiteral(":item"), item).bind(QStringLiteral(":writer"), tranNo);
    return Amount::fromVariant(q.scalar());
}

Amount OpenItemRule::settled(qint64 item) const
{
    KeptStatement kept(m_db, QStringLiteral("SELECT COALESCE(SUM(COALESCE(b.TotPayment, 0)), 0) FROM %1 b INNER JOIN Transactions t "
                                            "ON t.TranNo = b.TranNo WHERE t.Cancel = 0 AND %2")
                                 .arg(table(), NamedDocuments::rowsOfItem(QStringLiteral("b"), payable())));
    Sql& q = *kept;
    q.bind(QStringLiteral(":item"), item);
    return Amount::fromVariant(q.scalar());
}

std::optional<QString> OpenItemRule::nameOf(qint64 item) const { return DocumentReferences::itemName(m_db, payable(), item); }

std::optional<OpenItemRule::Writer> OpenItemRule::writerOf(qint64 tranNo) const
{
    if (tranNo == 0) return std::nullopt;
    KeptStatement kept(m_db, QStringLiteral("SELECT TranType, DocNo FROM Transactions WHERE TranNo = :tran"));
    Sql& q = *kept;
    q.bind(QStringLiteral(":tran"), tranNo).exec();
    if (!q.next()) return std::nullopt;
    return Writer{tranNo, q.value(0).toInt(), q.value(1).toLongLong()};
}

void OpenItemRule::noteDocument(qint64 tranNo, std::optional<qint64> party)
{
    if (m_side == OpenItemTable::None || tranNo == 0) return;
    const Selection s{Selection::Kind::Document, tranNo, party};
    m_selections.append(s);
    for (const qint64 item : select(s)) note(item);
    if (!m_noted) m_noted = writerOf(tranNo);
}

void OpenItemRule::noteNewDocument(qint64 tranNo)
{
    if (m_side == OpenItemTable::None || tranNo == 0) return;
    m_selections.append(Selection{Selection::Kind::Document, tranNo, std::nullopt});
}

void OpenItemRule::noteRows(const QList<RowValues>& rows)
{
    if (m_side == OpenItemTable::None) return;
    for (const RowValues& r : rows) {
        if (NamedDocuments::isItem(payable(), int(r.integer(QStringLiteral("TranType"))))) note(r.integer(QStringLiteral("Serial")));
        else note(r.integer(NamedDocuments::Item));
    }
}

void OpenItemRule::noteYearDocuments(int fyid)
{
    if (m_side == OpenItemTable::None) return;
    const Selection s{Selection::Kind::YearDocuments, fyid, std::nullopt};
    m_selections.append(s);
    for (const qint64 item : select(s)) note(item);
}

void OpenItemRule::check(qint64 writerTranNo) const
{
    if (m_side == OpenItemTable::None) return;
    std::optional<Writer> writer = writerOf(writerTranNo);
    if (!writer && m_noted && (writerTranNo == 0 || writerTranNo == m_noted->tranNo)) writer = m_noted;

    // The items the rows noted name now, and those they named before.
    QList<qint64> items = m_before.keys();
    for (const Selection& s : m_selections) items << select(s);
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());

    // In a steady order, so that the same write is always refused alike.
    for (const qint64 item : std::as_const(items)) {
        const Amount now = balance(item);
        if (now >= Amount()) continue;
        Amount was;
        if (m_before.contains(item)) {
            was = m_before.value(item).balance;
        } else {
            // A row naming no item that stands is no item's: checked below.
            if (!nameOf(item)) continue;
            // An item the writer's rows came to name: before the write it
            // held what the other rows give it.
            if (writer) was = now - share(item, writer->tranNo);
        }
        if (now >= was) continue;
        // An opening item entered below zero (a credit the party had when
        // the books began) is its own amount: only what settles an item may
        // not go beyond it.
        if (settled(item) <= Amount()) continue;
        throw DbError(DbError::Kind::Refused, refusal(item, now, writer));
    }
    if (writer) checkUnnamed(*writer);
}

void OpenItemRule::checkUnnamed(const Writer& writer) const
{
    // The writer's rows that settle an amount (take it off what they name)
    // while they name no item that stands; a cancelled document's rows
    // count for nothing.
    const QString own = NamedDocuments::typeList(NamedDocuments::invoiceSide(payable()));
    KeptStatement kept(m_db, QStringLiteral("SELECT a.DocNo, a.TranDate, %1, a.%2, COALESCE(a.TrAmount, 0) - COALESCE(a.TotPayment, 0) "
                                            "FROM %3 a INNER JOIN Transactions t ON t.TranNo = a.TranNo WHERE a.TranNo = :writer "
                                            "AND t.Cancel = 0 AND a.TranType NOT IN (%4) AND NOT EXISTS (SELECT 1 FROM %3 o "
                                            "WHERE o.Serial = a.%5 AND o.TranType IN (%4)) ORDER BY a.Serial")
                                 .arg(payable() ? QStringLiteral("COALESCE(a.VendorInvNo, '')") : QStringLiteral("''"),
                                      QString(NamedDocuments::Named), table(), own, QString(NamedDocuments::Item)));
    Sql& q = *kept;
    q.bind(QStringLiteral(":writer"), writer.tranNo).exec();
    while (q.next()) {
        const Amount amount = Amount::fromVariant(q.value(4));
        if (amount >= Amount()) continue;
        const bool bills = payable();
        const qint64 docNo = q.value(0).toLongLong();
        const QDate date = Dates::fromSql(q.value(1));
        const QString vendor = q.value(2).toString();
        // The document the row names, when it still stands: cancelled.
        std::optional<QString> cancelled;
        if (!q.value(3).isNull() && q.value(3).toLongLong() > 0) {
            Sql d(m_db, QStringLiteral("SELECT TranType, DocNo FROM Transactions WHERE TranNo = :named AND Cancel = 1"));
            d.bind(QStringLiteral(":named"), q.value(3).toLongLong()).exec();
            if (d.next()) cancelled = documentName(d.value(0).toInt(), d.value(1).toLongLong());
        }
        const QString writerName = documentName(writer.type, writer.docNo);
        const QString settles = figure(-amount);
        QString text;
        if (cancelled) {
            text = *cancelled + QStringLiteral(" is cancelled; ") + writerName + QStringLiteral(" cannot settle ") + settles
                 + QStringLiteral(" of it.");
        } else {
            QString named = documentName(bills ? TranPurchaseBill : TranSaleInvoice, docNo) + QStringLiteral(" dated ")
                          + Dates::documentFormat(date);
            if (bills && !vendor.isEmpty()) named += QStringLiteral(" (vendor invoice No. ") + vendor + u')';
            text = named + (bills ? QStringLiteral(" is not a bill of this vendor; ") : QStringLiteral(" is not an invoice of this customer; "))
                 + writerName + QStringLiteral(" cannot settle ") + settles + QStringLiteral(" of it.");
            if (writer.type == TranSaleReturn)
                text += QStringLiteral(" Check the invoice's number, date and customer, or refund the whole return in \"Amount Received\".");
            else if (writer.type == TranPurchaseReturn)
                text += QStringLiteral(" Check the bill's number, date, vendor and vendor invoice number, or take the whole return back in "
                                       "\"Amount Paid\".");
        }
        throw DbError(DbError::Kind::Refused, text + QStringLiteral(" Nothing was saved."));
    }
}

QString OpenItemRule::refusal(qint64 item, Amount after, const std::optional<Writer>& writer) const
{
    const bool bills = payable();
    const std::optional<QString> standing = nameOf(item);
    const QString named = standing ? *standing : m_before.value(item).name;

    // What settles it, other than the writer: every document, and the
    // receipts or payments among them.
    QStringList settlers;
    QStringList money;
    {
        Sql q(m_db, QStringLiteral("SELECT t.TranType, t.DocNo FROM %1 b INNER JOIN Transactions t ON t.TranNo = b.TranNo "
                                   "WHERE t.Cancel = 0 AND b.%2 = :item AND b.TranType NOT IN (%3) AND b.TranNo <> :writer "
                                   "GROUP BY t.TranNo ORDER BY t.TranDate, t.TranNo")
                        .arg(table(), QString(NamedDocuments::Item), NamedDocuments::typeList(NamedDocuments::invoiceSide(bills))));
        q.bind(QStringLiteral(":item"), item).bind(QStringLiteral(":writer"), writer ? writer->tranNo : qint64(0));
        q.exec();
        while (q.next()) {
            const int type = q.value(0).toInt();
            const QString name = documentName(type, q.value(1).toLongLong());
            settlers << name;
            if (isMoney(type)) money << name;
        }
    }

    const QString nothing = QStringLiteral(" Nothing was saved.");
    if (!writer) return named + QStringLiteral(" would be open below zero (") + figure(after) + u')' + u'.' + nothing;

    const Amount own = share(item, writer->tranNo);
    if (NamedDocuments::isItem(bills, writer->type)) {
        // The item itself changed.
        const QString by = settlers.isEmpty() ? QString() : QStringLiteral(" is settled by ") + listed(settlers);
        if (!standing) {
            return named + by + QStringLiteral(" and cannot be removed. Take it off ")
                 + (settlers.isEmpty() ? QStringLiteral("what settles it") : listed(settlers)) + QStringLiteral(" first.") + nothing;
        }
        return named + by + QStringLiteral(" for ") + figure(own - after) + QStringLiteral("; its amount cannot be less than that.")
             + nothing;
    }

    // The writer settles it: a receipt, a payment or a return.
    const Amount settles = -own;
    const QString writerName = documentName(writer->type, writer->docNo);
    QString text = named + QStringLiteral(" is open for ") + figure(after + settles) + QStringLiteral(" only; ") + writerName
                 + QStringLiteral(" would settle ") + figure(settles) + QStringLiteral(" of it.");
    const bool saleReturn = writer->type == TranSaleReturn;
    if (saleReturn || writer->type == TranPurchaseReturn) {
        const QString difference = figure(-after);
        text += saleReturn ? QStringLiteral(" Refund the difference, ") + difference
                                 + QStringLiteral(", to the customer in \"Amount Received\"")
                           : QStringLiteral(" Take the difference, ") + difference
                                 + QStringLiteral(", back from the vendor in \"Amount Paid\"");
        if (!money.isEmpty()) {
            text += QStringLiteral(", or first take ") + difference + QStringLiteral(" of the settlement off ") + listed(money)
                  + QStringLiteral("; it then stands as the ") + (saleReturn ? QStringLiteral("customer's") : QStringLiteral("vendor's"))
                  + QStringLiteral(" advance");
        }
        text += u'.';
    }
    return text + nothing;
}
