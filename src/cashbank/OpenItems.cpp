#include "cashbank/OpenItems.h"

#include "data/Dates.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace OpenItems {

namespace {

// What has been settled on one invoice: the sums over its rows.
struct Sums {
    Amount trAmounts, returns, payments, whTaxs, advAdjs, discounts, totPayments;
};

// An invoice's rows share its number and date (bills: also the supplier's
// number, compared without regard to case as the database compares it).
struct GroupKey {
    qint64 docNo;
    QString date;
    QString vendor;
    qint64 party;
    bool operator==(const GroupKey&) const = default;
};
size_t qHash(const GroupKey& k, size_t seed = 0) { return qHashMulti(seed, k.docNo, k.date, k.vendor, k.party); }

} // namespace

namespace {

// Reads the open-item rows of the year's documents that are not cancelled
// (of one party, or of every party when partyCode is 0) and sums the rows
// of each invoice. An invoice-side row is listed with its invoice's sums
// while the balance is above 0, once per group; with oncePerGroup it takes
// the group's own keys (as its first row gives them).
QList<OpenItem> collect(const QSqlDatabase& db, OpenItemTable side, qint64 partyCode, int fyid, bool oncePerGroup,
                        qint64 exceptTranNo)
{
    const bool payable = side == OpenItemTable::Payable;
    QString text = QStringLiteral("SELECT a.TranNo, a.DocNo, a.TranDate, a.PartyCode, a.TranType, %1, "
                                  "a.TrAmount, a.\"Return\", a.Payment, a.WHTax, a.AdvAdj, a.Discount, a.TotPayment "
                                  "FROM %2 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                                  "WHERE a.FYID = :fyid AND t.Cancel = 0")
                       .arg(payable ? QStringLiteral("COALESCE(a.VendorInvNo, '')") : QStringLiteral("''"),
                            payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"));
    if (partyCode != 0) text += QStringLiteral(" AND a.PartyCode = :party");
    if (exceptTranNo != 0) text += QStringLiteral(" AND a.TranNo <> :except");
    Sql q(db, text);
    q.bind(QStringLiteral(":fyid"), fyid);
    if (partyCode != 0) q.bind(QStringLiteral(":party"), partyCode);
    if (exceptTranNo != 0) q.bind(QStringLiteral(":except"), exceptTranNo);
    q.query().setForwardOnly(true);
    q.exec();

    const QList<int> invoiceTypes = NamedDocuments::invoiceSide(payable);
    const auto invoiceSide = [&invoiceTypes](int type) { return invoiceTypes.contains(type); };
    QList<Sums> sums;
    QList<OpenItem> keys; // each group's own keys, as its first row gives them
    QHash<GroupKey, qsizetype> groups;
    struct InvoiceRow {
        qsizetype group;
        OpenItem row;
    };
    std::vector<InvoiceRow> invoices;
    invoices.reserve(1024);
    while (q.next()) {
        const QSqlQuery& r = q.query();
        const QString date = r.value(2).toString();
        const QString vendor = r.value(5).toString();
        const qint64 party = r.value(3).toLongLong();
        const GroupKey key{r.value(1).toLongLong(), date, vendor.toLower(), party};
        auto found = groups.constFind(key);
        if (found == groups.constEnd()) {
            found = groups.insert(key, sums.size());
            sums.append(Sums{});
            OpenItem k;
            k.tranNo = r.value(0).toLongLong();
            k.docNo = key.docNo;
            k.date = Dates::fromSql(date);
            k.partyCode = party;
            k.vendorInvNo = vendor;
            keys.append(k);
        }
        Sums& s = sums[found.value()];
        const auto amount = [&r](int i) { return Amount::fromVariant(r.value(i)); };
        s.trAmounts += amount(6);
        s.returns += amount(7);
        s.payments += amount(8);
        s.whTaxs += amount(9);
        s.advAdjs += amount(10);
        s.discounts += amount(11);
        s.totPayments += amount(12);
        if (!invoiceSide(r.value(4).toInt())) continue;
        OpenItem row;
        row.tranNo = r.value(0).toLongLong();
        row.docNo = key.docNo;
        row.date = Dates::fromSql(date);
        row.partyCode = party;
        row.vendorInvNo = vendor;
        invoices.push_back({found.value(), std::move(row)});
    }

    QList<OpenItem> items;
    items.reserve(qsizetype(invoices.size()));
    QList<bool> listed(sums.size(), false);
    for (const InvoiceRow& invoice : invoices) {
        // A bill row stands for its own group only: listed with another
        // group's balance, a payment of it would settle neither. Each group
        // once, whatever number of rows open it.
        const qsizetype g = invoice.group;
        {
            const Sums& s = sums.at(g);
            if (s.trAmounts - s.totPayments <= Amount()) continue;
            if (listed[g]) continue;
            listed[g] = true;
            OpenItem row = oncePerGroup ? keys.at(g) : invoice.row;
            row.trAmounts = s.trAmounts;
            row.returns = s.returns;
            row.payments = s.payments;
            row.whTaxs = s.whTaxs;
            row.advAdjs = s.advAdjs;
            row.discounts = s.discounts;
            row.totPayments = s.totPayments;
            row.balance = s.trAmounts - s.totPayments;
            items.append(row);
        }
    }
    // Oldest first; bills by the supplier's number as text.
    std::stable_sort(items.begin(), items.end(), [payable](const OpenItem& a, const OpenItem& b) {
        if (a.date != b.date) return a.date < b.date;
        if (payable) return a.vendorInvNo < b.vendorInvNo;
        return a.docNo < b.docNo;
    });
    return items;
}

} // namespace

QList<OpenItem> read(const QSqlDatabase& db, OpenItemTable side, qint64 partyCode, int fyid, qint64 exceptTranNo)
{
    return collect(db, side, partyCode, fyid, false, exceptTranNo);
}

QList<OpenItem> everyParty(const QSqlDatabase& db, OpenItemTable side, int fyid)
{
    return collect(db, side, 0, fyid, true, 0);
}

} // namespace OpenItems
