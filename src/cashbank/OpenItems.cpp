#include "cashbank/OpenItems.h"

#include "data/Dates.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

#include <QHash>

#include <algorithm>

namespace OpenItems {

// Reads the open-item rows of the year's documents that are not cancelled
// (of one party, or of every party when partyCode is 0) and sums the rows
// of each item: its own row and the rows naming it. An item is listed while
// its balance is above 0.
QList<OpenItem> read(const QSqlDatabase& db, OpenItemTable side, qint64 partyCode, int fyid, qint64 exceptTranNo)
{
    const bool payable = side == OpenItemTable::Payable;
    QString text = QStringLiteral("SELECT a.TranNo, a.DocNo, a.TranDate, a.PartyCode, a.TranType, %1, "
                                  "a.TrAmount, a.\"Return\", a.Payment, a.WHTax, a.AdvAdj, a.Discount, a.TotPayment, %2, a.Serial "
                                  "FROM %3 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                                  "WHERE a.FYID = :fyid AND t.Cancel = 0")
                       .arg(payable ? QStringLiteral("COALESCE(a.VendorInvNo, '')") : QStringLiteral("''"),
                            NamedDocuments::itemOf(QStringLiteral("a"), payable), NamedDocuments::openItemTable(payable));
    if (partyCode != 0) text += QStringLiteral(" AND a.PartyCode = :party");
    if (exceptTranNo != 0) text += QStringLiteral(" AND a.TranNo <> :except");
    text += QStringLiteral(" ORDER BY a.Serial");
    Sql q(db, text);
    q.bind(QStringLiteral(":fyid"), fyid);
    if (partyCode != 0) q.bind(QStringLiteral(":party"), partyCode);
    if (exceptTranNo != 0) q.bind(QStringLiteral(":except"), exceptTranNo);
    q.query().setForwardOnly(true);
    q.exec();

    // Each item's sums, and its own row's keys once read.
    QHash<qint64, OpenItem> items;
    QList<qint64> order;
    while (q.next()) {
        const QSqlQuery& r = q.query();
        if (r.value(13).isNull()) continue; // a row settling no item
        const qint64 item = r.value(13).toLongLong();
        auto found = items.find(item);
        if (found == items.end()) {
            found = items.insert(item, OpenItem{});
            order << item;
        }
        OpenItem& i = *found;
        const auto amount = [&r](int c) { return Amount::fromVariant(r.value(c)); };
        i.trAmounts += amount(6);
        i.returns += amount(7);
        i.payments += amount(8);
        i.whTaxs += amount(9);
        i.advAdjs += amount(10);
        i.discounts += amount(11);
        i.totPayments += amount(12);
        if (!NamedDocuments::isItem(payable, r.value(4).toInt())) continue;
        i.serial = r.value(14).toLongLong();
        i.type = r.value(4).toInt();
        i.tranNo = r.value(0).toLongLong();
        i.docNo = r.value(1).toLongLong();
        i.date = Dates::fromSql(r.value(2));
        i.partyCode = r.value(3).toLongLong();
        i.vendorInvNo = r.value(5).toString();
    }

    QList<OpenItem> listed;
    for (const qint64 item : std::as_const(order)) {
        OpenItem i = items.value(item);
        // Settlements alone (of an item of another year or party) open nothing.
        if (i.serial == 0) continue;
        i.balance = i.trAmounts - i.totPayments;
        if (i.balance <= Amount()) continue;
        listed << i;
    }
    // Oldest first; bills by the supplier's number as text.
    std::stable_sort(listed.begin(), listed.end(), [payable](const OpenItem& a, const OpenItem& b) {
        if (a.date != b.date) return a.date < b.date;
        if (payable) return a.vendorInvNo < b.vendorInvNo;
        return a.docNo < b.docNo;
    });
    return listed;
}

QList<OpenItem> numbered(const QList<OpenItem>& items, bool payable, const QString& typed)
{
    const QString t = typed.trimmed();
    QList<OpenItem> found;
    if (t.isEmpty()) return found;
    if (payable) {
        for (const OpenItem& i : items) {
            if (i.vendorInvNo.trimmed().compare(t, Qt::CaseInsensitive) == 0) found << i;
        }
        return found;
    }
    // An invoice number is a whole number.
    if (t.size() > 18 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return found;
    const qint64 number = t.toLongLong();
    for (const OpenItem& i : items) {
        if (i.docNo == number) found << i;
    }
    return found;
}

ItemChoice::Candidate candidate(const OpenItem& item)
{
    return {NamedDocuments::Target{item.tranNo, item.serial}, item.type, item.docNo, item.vendorInvNo, item.date, item.partyCode,
            item.trAmounts, item.balance};
}

} // namespace OpenItems
