#include "statements/AgingQuery.h"

#include "data/Dates.h"
#include "data/Sql.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace AgingQuery {

namespace {

// The rows of one open item share these.
struct ItemKey {
    qint64 docNo;
    QString date;
    QString vendor; // lower case: the supplier's number is compared without regard to case
    qint64 party;
    bool operator==(const ItemKey&) const = default;
};
size_t qHash(const ItemKey& k, size_t seed = 0) { return qHashMulti(seed, k.docNo, k.date, k.vendor, k.party); }

struct Item {
    Amount trAmounts;
    Amount payments;
    // The first invoice-side row of the item (by Serial), the one listed;
    // -1 while the item has none (settlements alone open nothing).
    qsizetype invoice = -1;
};

} // namespace

const QStringList& bucketFields()
{
    static const QStringList fields{QStringLiteral("010Days"), QStringLiteral("1120Days"), QStringLiteral("2130Days"),
                                    QStringLiteral("Above30Days"), QStringLiteral("030Days"), QStringLiteral("3160Days"),
                                    QStringLiteral("6190Days"), QStringLiteral("Above90Days")};
    return fields;
}

bool inBucket(int bucket, qint64 d)
{
    switch (bucket) {
    case Days0To10: return d <= 10;
    case Days11To20: return d > 10 && d <= 20;
    case Days21To30: return d > 20 && d <= 30;
    case Above30: return d > 30;
    case Days0To30: return d <= 30;
    case Days31To60: return d > 30 && d <= 60;
    case Days61To90: return d > 60 && d <= 90;
    case Above90: return d > 90;
    default: return false;
    }
}

QString Result::totalText(int index) const { return totals.at(index).format(u"0.00"); }

Result read(const QSqlDatabase& db, OpenItemTable side, int fyid, const QDate& reference, const Filter& filter)
{
    const bool payable = side == OpenItemTable::Payable;
    // Every row of the year's documents that are not cancelled, of the
    // parties asked for, read once in the order written; the items are
    // summed here rather than by a grouped sub-query joined back to its
    // own table, which reads the rows once instead of twice.
    QString text = QStringLiteral("SELECT a.TranNo, a.TranType, a.DocNo, a.TranDate, a.PartyCode, %1, a.TrAmount, a.TotPayment, "
                                  "l.AccName, l.EmpID "
                                  "FROM %2 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                                  "INNER JOIN AccLevel3 l ON l.AccCode = a.PartyCode "
                                  "WHERE a.FYID = :fyid AND t.Cancel = 0")
                       .arg(payable ? QStringLiteral("COALESCE(a.VendorInvNo, '')") : QStringLiteral("''"),
                            payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"));
    if (filter.party) text += QStringLiteral(" AND a.PartyCode = :party");
    if (filter.employee) text += QStringLiteral(" AND l.EmpID = :emp");
    text += QStringLiteral(" ORDER BY a.Serial");
    Sql q(db, text);
    q.bind(QStringLiteral(":fyid"), fyid);
    if (filter.party) q.bind(QStringLiteral(":party"), *filter.party);
    if (filter.employee) q.bind(QStringLiteral(":emp"), *filter.employee);
    q.query().setForwardOnly(true);
    q.exec();

    const auto invoiceSide = [payable](int type) { return type == 11 || (payable ? (type == 21 || type == 22) : (type == 31 || type == 32)); };
    std::vector<Item> items;
    QHash<ItemKey, qsizetype> index;
    std::vector<Line> invoices;
    while (q.next()) {
        const QSqlQuery& r = q.query();
        const QString date = r.value(3).toString();
        const QString vendor = r.value(5).toString();
        const ItemKey key{r.value(2).toLongLong(), date, payable ? vendor.toLower() : QString(), r.value(4).toLongLong()};
        auto found = index.constFind(key);
        if (found == index.constEnd()) {
            found = index.insert(key, qsizetype(items.size()));
            items.push_back(Item{});
        }
        Item& item = items[size_t(found.value())];
        item.trAmounts += Amount::fromVariant(r.value(6));
        item.payments += Amount::fromVariant(r.value(7));
        const int type = r.value(1).toInt();
        if (item.invoice >= 0 || !invoiceSide(type)) continue;
        // An item is listed once, on its first invoice-side row, even when
        // two such rows share its keys (an opening invoice and a sale
        // invoice of one number, date and customer).
        item.invoice = qsizetype(invoices.size());
        Line line;
        line.TranNo = r.value(0).toLongLong();
        line.TranType = type;
        line.DocNo = key.docNo;
        line.VendorInvNo = vendor;
        line.TranDate = Dates::fromSql(date);
        line.PartyCode = key.party;
        line.AccName = r.value(8).toString();
        line.EmpID = r.value(9).toLongLong();
        invoices.push_back(std::move(line));
    }

    Result result;
    result.lines.reserve(qsizetype(invoices.size()));
    for (const Item& item : items) {
        if (item.invoice < 0) continue;
        const Amount balance = item.trAmounts - item.payments;
        if (balance <= Amount()) continue;
        Line line = std::move(invoices[size_t(item.invoice)]);
        line.TrAmounts = item.trAmounts;
        line.Payments = item.payments;
        line.BalAmt = balance;
        line.DaysPast = line.TranDate.isValid() ? line.TranDate.daysTo(reference) : 0;
        result.lines.append(std::move(line));
    }
    std::stable_sort(result.lines.begin(), result.lines.end(), [payable](const Line& a, const Line& b) {
        if (a.TranDate != b.TranDate) return a.TranDate < b.TranDate;
        if (payable) {
            const int c = a.VendorInvNo.compare(b.VendorInvNo, Qt::CaseInsensitive);
            if (c != 0) return c < 0;
        }
        return a.DocNo < b.DocNo;
    });
    for (Line& line : result.lines) {
        for (int b = 0; b < BucketCount; ++b) {
            if (!inBucket(b, line.DaysPast)) continue;
            line.buckets[size_t(b)] = line.BalAmt;
            result.totals[size_t(b)] += line.BalAmt;
        }
        result.totals[BucketCount] += line.BalAmt;
    }
    return result;
}

} // namespace AgingQuery
