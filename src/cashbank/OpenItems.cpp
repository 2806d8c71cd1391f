#include "cashbank/OpenItems.h"

#include "data/Dates.h"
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
    bool operator==(const GroupKey&) const = default;
};
size_t qHash(const GroupKey& k, size_t seed = 0) { return qHashMulti(seed, k.docNo, k.date, k.vendor); }

} // namespace

QList<OpenItem> read(const QSqlDatabase& db, OpenItemTable side, qint64 partyCode, int fyid)
{
    // One pass over the party's open-item rows of the year's documents that
    // are not cancelled: the rows of one invoice are summed, and each
    // invoice-side row is listed with its invoice's sums while the balance
    // is above 0. A bill row takes the sums of every group of its date and
    // supplier's number.
    const bool payable = side == OpenItemTable::Payable;
    Sql q(db, QStringLiteral("SELECT a.TranNo, a.DocNo, a.TranDate, a.PartyCode, a.TranType, %1, "
                             "a.TrAmount, a.\"Return\", a.Payment, a.WHTax, a.AdvAdj, a.Discount, a.TotPayment "
                             "FROM %2 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                             "WHERE a.PartyCode = :party AND a.FYID = :fyid AND t.Cancel = 0")
                  .arg(payable ? QStringLiteral("COALESCE(a.VendorInvNo, '')") : QStringLiteral("''"),
                       payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr")));
    q.bind(QStringLiteral(":party"), partyCode).bind(QStringLiteral(":fyid"), fyid);
    q.query().setForwardOnly(true);
    q.exec();

    const auto invoiceSide = [payable](int type) {
        return type == 11 || (payable ? (type == 21 || type == 22) : (type == 31 || type == 32));
    };
    QList<Sums> sums;
    QHash<GroupKey, qsizetype> groups;
    QHash<QString, QList<qsizetype>> groupsOfBill; // by date and supplier's number
    struct InvoiceRow {
        qsizetype group;
        QString bill; // date and supplier's number
        OpenItem row;
    };
    std::vector<InvoiceRow> invoices;
    invoices.reserve(1024);
    while (q.next()) {
        const QSqlQuery& r = q.query();
        const QString date = r.value(2).toString();
        const QString vendor = r.value(5).toString();
        const GroupKey key{r.value(1).toLongLong(), date, vendor.toLower()};
        const QString bill = payable ? date + u'\x1f' + key.vendor : QString();
        auto found = groups.constFind(key);
        if (found == groups.constEnd()) {
            found = groups.insert(key, sums.size());
            sums.append(Sums{});
            if (payable) groupsOfBill[bill].append(found.value());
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
        row.partyCode = r.value(3).toLongLong();
        row.vendorInvNo = vendor;
        invoices.push_back({found.value(), bill, std::move(row)});
    }

    QList<OpenItem> items;
    items.reserve(qsizetype(invoices.size()));
    for (const InvoiceRow& invoice : invoices) {
        const QList<qsizetype> of = payable ? groupsOfBill.value(invoice.bill) : QList<qsizetype>{invoice.group};
        for (const qsizetype g : of) {
            const Sums& s = sums.at(g);
            if (s.trAmounts - s.totPayments <= Amount()) continue;
            OpenItem row = invoice.row;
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

} // namespace OpenItems
