#include "core/documents/OpenItemRule.h"

#include "data/Codes.h"
#include "data/DbError.h"
#include "data/KeptStatement.h"
#include "data/NamedDocuments.h"
#include "data/Dates.h"
#include "data/Sql.h"

namespace {

// The open-item types of the invoices (bills) that others settle.
QList<int> invoiceTypes(bool payable) { return NamedDocuments::invoiceSide(payable); }

QString typeList(const QList<int>& types)
{
    QStringList t;
    for (const int type : types) t << QString::number(type);
    return t.join(u", ");
}

// A supplier's number as the database keeps and compares it: trimmed of
// blanks, tabs and line breaks (as its trigger trims it), lower case in the
// ASCII letters only (as SQLite's LOWER and NOCASE fold).
QString vendorKey(const QString& text)
{
    QString t = text;
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    while (!t.isEmpty() && blank(t.front())) t.remove(0, 1);
    while (!t.isEmpty() && blank(t.back())) t.chop(1);
    for (QChar& c : t) {
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    }
    return t;
}

QString figure(Amount a) { return a.format(u"0.00"); }

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names)
{
    if (names.size() <= 1) return names.join(QString());
    return names.mid(0, names.size() - 1).join(u", ") + QStringLiteral(" and ") + names.last();
}

QString documentName(int type, qint64 docNo) { return tranTypeName(type) + QStringLiteral(" No. ") + QString::number(docNo); }

} // namespace

QString OpenItemRule::Key::id() const
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(party)
        .arg(docNo.isNull() ? QStringLiteral("-") : docNo.toString(), date.isNull() ? QStringLiteral("-") : date.toString(),
             fyid.isNull() ? QStringLiteral("-") : fyid.toString(), vendor);
}

OpenItemRule::OpenItemRule(QSqlDatabase db, OpenItemTable side)
    : m_db(std::move(db))
    , m_side(side)
{
}

QString OpenItemRule::table() const { return payable() ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"); }

namespace {

// The rows of one invoice on an alias, against the keys bound or given by
// another alias. A bill's supplier's number (lower case in the key) is
// compared by the column's own NOCASE collation, an empty one also matching
// NULL, in two branches that each use the open-item index.
QString keyOf(const QString& b, const QString& g, bool payable)
{
    if (!payable) {
        return QStringLiteral("%1.PartyCode IS %2PartyCode AND %1.DocNo IS %2DocNo AND %1.TranDate IS %2TranDate "
                              "AND %1.FYID IS %2FYID")
            .arg(b, g);
    }
    return QStringLiteral("%1.DocNo IS %2DocNo AND %1.TranDate IS %2TranDate AND ((%1.PartyCode IS %2PartyCode AND "
                          "%1.VendorInvNo = %2Vendor AND %1.FYID IS %2FYID) OR (%1.PartyCode IS %2PartyCode AND "
                          "%1.VendorInvNo IS NULL AND %2Vendor = '' AND %1.FYID IS %2FYID))")
        .arg(b, g);
}

// The open balance of the invoice whose keys another alias (or the bound
// values, with the prefix ":") gives.
QString balanceOf(const QString& table, const QString& g, bool payable)
{
    return QStringLiteral("(SELECT COALESCE(SUM(COALESCE(b.TrAmount, 0)), 0) - COALESCE(SUM(COALESCE(b.TotPayment, 0)), 0) "
                          "FROM %1 b INNER JOIN Transactions t ON t.TranNo = b.TranNo WHERE t.Cancel = 0 AND %2)")
        .arg(table, keyOf(QStringLiteral("b"), g, payable));
}

void bindKey(Sql& q, const OpenItemRule::Key& k, bool payable)
{
    q.bind(QStringLiteral(":PartyCode"), k.party)
        .bind(QStringLiteral(":DocNo"), k.docNo)
        .bind(QStringLiteral(":TranDate"), k.date)
        .bind(QStringLiteral(":FYID"), k.fyid);
    if (payable) q.bind(QStringLiteral(":Vendor"), k.vendor);
}

} // namespace

QHash<QString, std::pair<OpenItemRule::Key, Amount>> OpenItemRule::select(const Selection& s) const
{
    QString where;
    if (s.kind == Selection::Kind::Document) {
        where = QStringLiteral("a.TranNo = :sel");
        if (s.party) where += QStringLiteral(" AND a.PartyCode = :selparty");
    } else {
        where = QStringLiteral("a.TranNo IN (SELECT TranNo FROM Transactions WHERE FYID = :sel) AND a.FYID IS NOT :sel");
    }
    const QString vendor = payable() ? QStringLiteral("LOWER(COALESCE(a.VendorInvNo, ''))") : QStringLiteral("''");
    const QString shown = payable() ? QStringLiteral("MAX(COALESCE(a.VendorInvNo, ''))") : QStringLiteral("''");
    KeptStatement kept(m_db, QStringLiteral("SELECT g.PartyCode, g.DocNo, g.TranDate, g.FYID, g.Vendor, %1, g.Shown FROM (SELECT "
                               "a.PartyCode, a.DocNo, a.TranDate, a.FYID, %2 AS Vendor, %3 AS Shown FROM %4 a WHERE %5 "
                               "GROUP BY a.PartyCode, a.DocNo, a.TranDate, a.FYID, %2) g")
                    .arg(balanceOf(table(), QStringLiteral("g."), payable()), vendor, shown, table(), where));
    Sql& q = *kept;
    q.bind(QStringLiteral(":sel"), s.value);
    if (s.party) q.bind(QStringLiteral(":selparty"), *s.party);
    q.exec();
    QHash<QString, std::pair<Key, Amount>> found;
    while (q.next()) {
        Key k{q.value(0).toLongLong(), q.value(1), q.value(2), q.value(3), q.value(4).toString(), q.value(6).toString()};
        found.insert(k.id(), {k, Amount::fromVariant(q.value(5))});
    }
    return found;
}

Amount OpenItemRule::balance(const Key& k) const
{
    KeptStatement kept(m_db, QStringLiteral("SELECT ") + balanceOf(table(), QStringLiteral(":"), payable()));
    Sql& q = *kept;
    bindKey(q, k, payable());
    return Amount::fromVariant(q.scalar());
}

Amount OpenItemRule::share(const Key& k, qint64 tranNo) const
{
    KeptStatement kept(m_db, QStringLiteral("SELECT COALESCE(SUM(COALESCE(b.TrAmount, 0)), 0) - COALESCE(SUM(COALESCE(b.TotPayment, 0)), 0) "
                               "FROM %1 b INNER JOIN Transactions t ON t.TranNo = b.TranNo "
                               "WHERE t.Cancel = 0 AND b.TranNo = :writer AND %2")
                    .arg(table(), keyOf(QStringLiteral("b"), QStringLiteral(":"), payable())));
    Sql& q = *kept;
    bindKey(q, k, payable());
    q.bind(QStringLiteral(":writer"), tranNo);
    return Amount::fromVariant(q.scalar());
}

Amount OpenItemRule::settled(const Key& k) const
{
    KeptStatement kept(m_db, QStringLiteral("SELECT COALESCE(SUM(COALESCE(b.TotPayment, 0)), 0) FROM %1 b INNER JOIN Transactions t "
                               "ON t.TranNo = b.TranNo WHERE t.Cancel = 0 AND %2")
                    .arg(table(), keyOf(QStringLiteral("b"), QStringLiteral(":"), payable())));
    Sql& q = *kept;
    bindKey(q, k, payable());
    return Amount::fromVariant(q.scalar());
}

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
    const auto found = select(s);
    for (auto it = found.cbegin(); it != found.cend(); ++it) m_before.insert(it.key(), it.value());
    if (!m_noted) m_noted = writerOf(tranNo);
}

void OpenItemRule::noteNewDocument(qint64 tranNo)
{
    if (m_side == OpenItemTable::None || tranNo == 0) return;
    m_selections.append(Selection{Selection::Kind::Document, tranNo, std::nullopt});
}

void OpenItemRule::noteRows(const QList<RowValues>& rows, std::optional<qint64> party)
{
    if (m_side == OpenItemTable::None) return;
    for (const RowValues& r : rows) {
        Key k;
        k.party = party && !r.contains(QStringLiteral("PartyCode")) ? *party : r.integer(QStringLiteral("PartyCode"));
        k.docNo = r.isNull(QStringLiteral("DocNo")) ? QVariant() : QVariant::fromValue<qlonglong>(r.integer(QStringLiteral("DocNo")));
        const QVariant date = r.value(QStringLiteral("TranDate"));
        k.date = date.isNull() ? QVariant() : QVariant(date.typeId() == QMetaType::QDate ? Dates::toSql(date.toDate()) : date.toString());
        k.fyid = r.isNull(QStringLiteral("FYID")) ? QVariant() : QVariant::fromValue<qlonglong>(r.integer(QStringLiteral("FYID")));
        if (payable()) {
            k.vendor = vendorKey(r.text(QStringLiteral("VendorInvNo")));
            k.shown = r.text(QStringLiteral("VendorInvNo")).trimmed();
        }
        const QString id = k.id();
        if (!m_before.contains(id)) m_before.insert(id, {k, balance(k)});
    }
}

void OpenItemRule::noteYearDocuments(int fyid)
{
    if (m_side == OpenItemTable::None) return;
    const Selection s{Selection::Kind::YearDocuments, fyid, std::nullopt};
    m_selections.append(s);
    const auto found = select(s);
    for (auto it = found.cbegin(); it != found.cend(); ++it) m_before.insert(it.key(), it.value());
}

void OpenItemRule::check(qint64 writerTranNo) const
{
    if (m_side == OpenItemTable::None) return;
    std::optional<Writer> writer = writerOf(writerTranNo);
    if (!writer && m_noted && (writerTranNo == 0 || writerTranNo == m_noted->tranNo)) writer = m_noted;

    // The invoices as they stand now: those the rows noted still name, and
    // those noted before that the write no longer names.
    QHash<QString, std::pair<Key, Amount>> after;
    for (const Selection& s : m_selections) {
        const auto found = select(s);
        for (auto it = found.cbegin(); it != found.cend(); ++it) after.insert(it.key(), it.value());
    }
    for (auto it = m_before.cbegin(); it != m_before.cend(); ++it) {
        if (!after.contains(it.key())) after.insert(it.key(), {it.value().first, balance(it.value().first)});
    }

    // In a steady order, so that the same write is always refused alike.
    QStringList ids = after.keys();
    ids.sort();
    for (const QString& id : std::as_const(ids)) {
        const auto& [key, now] = after.value(id);
        if (now >= Amount()) continue;
        Amount was;
        if (m_before.contains(id)) was = m_before.value(id).second;
        // An invoice the writer's rows came to name: before the write it
        // held what the other rows give it.
        else if (writer) was = now - share(key, writer->tranNo);
        if (now >= was) continue;
        // An opening item entered below zero (a credit the party had when
        // the books began) is its own amount: only what settles an invoice
        // may not go beyond it.
        if (settled(key) <= Amount()) continue;
        throw DbError(DbError::Kind::Refused, refusal(key, now, writer));
    }
}

QString OpenItemRule::refusal(const Key& k, Amount after, const std::optional<Writer>& writer) const
{
    const bool bills = payable();
    const QString types = typeList(invoiceTypes(bills));
    const QString keyCondition = keyOf(QStringLiteral("b"), QStringLiteral(":"), bills);

    // The invoice (bill) as it stands, if it does.
    std::optional<QString> invoice;
    {
        Sql q(m_db, QStringLiteral("SELECT t.TranType, t.DocNo, %1 FROM %2 b INNER JOIN "
                                   "Transactions t ON t.TranNo = b.TranNo WHERE t.Cancel = 0 AND b.TranType IN (%3) AND %4 "
                                   "ORDER BY b.Serial LIMIT 1")
                        .arg(bills ? QStringLiteral("COALESCE(b.VendorInvNo, '')") : QStringLiteral("''"), table(), types,
                             keyCondition));
        bindKey(q, k, bills);
        q.exec();
        if (q.next()) {
            const int type = q.value(0).toInt();
            if (type == TranOpeningBalance) {
                invoice = bills ? QStringLiteral("Opening bill ") + q.value(2).toString()
                                : QStringLiteral("Opening invoice No. ") + k.docNo.toString();
            } else {
                invoice = documentName(type, q.value(1).toLongLong());
            }
        }
    }
    // Its name from its keys, when it no longer stands.
    const QString dated = QStringLiteral(" dated ") + Dates::documentFormat(Dates::fromSql(k.date));
    QString named = invoice.value_or(QString());
    if (!invoice) {
        const bool opening = writer && writer->type == TranOpeningBalance;
        if (opening) {
            named = bills ? QStringLiteral("Opening bill ") + k.shown : QStringLiteral("Opening invoice No. ") + k.docNo.toString();
        } else if (bills) {
            named = documentName(TranPurchaseBill, k.docNo.toLongLong()) + dated;
            if (!k.shown.isEmpty()) named += QStringLiteral(" (vendor invoice No. ") + k.shown + u')';
        } else {
            named = documentName(TranSaleInvoice, k.docNo.toLongLong()) + dated;
        }
    }

    // What settles it, other than the writer: every document, and the
    // receipts or payments among them.
    QStringList settlers;
    QStringList money;
    {
        Sql q(m_db, QStringLiteral("SELECT t.TranType, t.DocNo FROM %1 b INNER JOIN Transactions t ON t.TranNo = b.TranNo "
                                   "WHERE t.Cancel = 0 AND b.TranType NOT IN (%2) AND b.TranNo <> :writer AND %3 "
                                   "GROUP BY t.TranNo ORDER BY t.TranDate, t.TranNo")
                        .arg(table(), types, keyCondition));
        bindKey(q, k, bills);
        q.bind(QStringLiteral(":writer"), writer ? writer->tranNo : qint64(0));
        q.exec();
        while (q.next()) {
            const int type = q.value(0).toInt();
            const QString name = documentName(type, q.value(1).toLongLong());
            settlers << name;
            if (type == TranCashReceipt || type == TranBankReceipt || type == TranCashPayment || type == TranBankPayment)
                money << name;
        }
    }

    const QString nothing = QStringLiteral(" Nothing was saved.");
    if (!writer) return named + QStringLiteral(" would be open below zero (") + figure(after) + u')' + u'.' + nothing;

    const Amount own = share(k, writer->tranNo);
    if (invoiceTypes(bills).contains(writer->type)) {
        // The invoice itself changed.
        const QString by = settlers.isEmpty() ? QString() : QStringLiteral(" is settled by ") + listed(settlers);
        if (!invoice) {
            return named + by + QStringLiteral("; it cannot be removed, nor its number, date or party changed, while it is "
                                               "settled. Take it off ")
                 + (settlers.isEmpty() ? QStringLiteral("what settles it") : listed(settlers)) + QStringLiteral(" first.")
                 + nothing;
        }
        return named + by + QStringLiteral(" for ") + figure(own - after)
             + QStringLiteral("; its amount cannot be less than that.") + nothing;
    }

    // The writer settles it: a receipt, a payment or a return.
    const Amount settles = -own;
    const QString writerName = documentName(writer->type, writer->docNo);
    QString text;
    if (invoice) {
        text = named + QStringLiteral(" is open for ") + figure(after + settles) + QStringLiteral(" only; ") + writerName
             + QStringLiteral(" would settle ") + figure(settles) + QStringLiteral(" of it.");
    } else {
        text = named + (bills ? QStringLiteral(" is not a bill of this vendor; ") : QStringLiteral(" is not an invoice of this "
                                                                                                  "customer; "))
             + writerName + QStringLiteral(" cannot settle ") + figure(settles) + QStringLiteral(" of it.");
    }
    const bool saleReturn = writer->type == TranSaleReturn;
    if (saleReturn || writer->type == TranPurchaseReturn) {
        const QString difference = figure(-after);
        if (!invoice) {
            text += saleReturn ? QStringLiteral(" Check the invoice's number, date and customer, or refund the whole return "
                                                "in \"Amount Received\".")
                               : QStringLiteral(" Check the bill's number, date, vendor and vendor invoice number, or take "
                                                "the whole return back in \"Amount Paid\".");
        } else {
            text += saleReturn ? QStringLiteral(" Refund the difference, ") + difference
                                     + QStringLiteral(", to the customer in \"Amount Received\"")
                               : QStringLiteral(" Take the difference, ") + difference
                                     + QStringLiteral(", back from the vendor in \"Amount Paid\"");
            if (!money.isEmpty()) {
                text += QStringLiteral(", or first take ") + difference + QStringLiteral(" of the settlement off ")
                      + listed(money) + QStringLiteral("; it then stands as the ")
                      + (saleReturn ? QStringLiteral("customer's") : QStringLiteral("vendor's")) + QStringLiteral(" advance");
            }
            text += u'.';
        }
    }
    return text + nothing;
}
