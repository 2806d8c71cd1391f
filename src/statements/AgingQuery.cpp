#include "statements/AgingQuery.h"

#include "data/Dates.h"
#include "data/NamedDocuments.h"
#include "data/Sql.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace AgingQuery {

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

namespace {

struct Item {
    Amount trAmounts;
    Amount payments;
    // The item's first invoice-side row (by Serial), the one listed; -1
    // while it has none (settlements alone open nothing).
    qsizetype invoice = -1;
};

struct Party {
    QString name;
    qint64 empId = 0;
};

} // namespace

Result read(const QSqlDatabase& db, OpenItemTable side, int fyid, const QDate& reference, const Filter& filter)
{
    const bool payable = side == OpenItemTable::Payable;

    // The parties' names and employees, read once rather than joined to
    // every row.
    QHash<qint64, Party> parties;
    {
        Sql names(db, QStringLiteral("SELECT AccCode, AccName, EmpID FROM AccLevel3"));
        names.query().setForwardOnly(true);
        names.exec();
        while (names.next()) {
            const QSqlQuery& r = names.query();
            parties.insert(r.value(0).toLongLong(), Party{r.value(1).toString(), r.value(2).toLongLong()});
        }
    }

    // Every row of the year's documents that are not cancelled, of the
    // parties asked for, read once in the order written and summed per item
    // here: a grouped sub-query joined back to its own table reads the rows
    // twice and sorts them.
    QString text = QStringLiteral("SELECT a.TranNo, a.TranType, a.DocNo, a.TranDate, a.PartyCode, a.TrAmount, a.TotPayment, %1, %2 "
                                  "FROM %3 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                                  "WHERE a.FYID = :fyid AND t.Cancel = 0")
                       .arg(NamedDocuments::itemOf(QStringLiteral("a"), payable),
                            payable ? QStringLiteral("COALESCE(a.VendorInvNo, '')") : QStringLiteral("''"),
                            NamedDocuments::openItemTable(payable));
    if (filter.party) text += QStringLiteral(" AND a.PartyCode = :party");
    if (filter.employee) text += QStringLiteral(" AND a.PartyCode IN (SELECT AccCode FROM AccLevel3 WHERE EmpID = :emp)");
    text += QStringLiteral(" ORDER BY a.Serial");
    Sql q(db, text);
    q.bind(QStringLiteral(":fyid"), fyid);
    if (filter.party) q.bind(QStringLiteral(":party"), *filter.party);
    if (filter.employee) q.bind(QStringLiteral(":emp"), *filter.employee);
    q.query().setForwardOnly(true);
    q.exec();

    std::vector<Item> items;
    items.reserve(4096);
    // Each row counts for its item: an invoice's own row, or the item it
    // settles (NamedDocuments); a row settling none counts for nothing.
    QHash<qint64, qsizetype> index;
    std::vector<Line> invoices;
    invoices.reserve(4096);
    while (q.next()) {
        const QSqlQuery& r = q.query();
        if (r.value(7).isNull()) continue;
        const qint64 key = r.value(7).toLongLong();
        auto found = index.constFind(key);
        if (found == index.constEnd()) {
            found = index.insert(key, qsizetype(items.size()));
            items.push_back(Item{});
        }
        Item& item = items[size_t(found.value())];
        item.trAmounts += Amount::fromVariant(r.value(5));
        item.payments += Amount::fromVariant(r.value(6));
        const int type = r.value(1).toInt();
        if (item.invoice >= 0 || !NamedDocuments::isItem(payable, type)) continue;
        item.invoice = qsizetype(invoices.size());
        Line line;
        line.TranNo = r.value(0).toLongLong();
        line.TranType = type;
        line.DocNo = r.value(2).toLongLong();
        line.VendorInvNo = payable ? r.value(8).toString() : QString();
        line.TranDate = Dates::fromSql(r.value(3));
        line.PartyCode = r.value(4).toLongLong();
        invoices.push_back(std::move(line));
    }

    Result result;
    result.lines.reserve(qsizetype(invoices.size()));
    for (const Item& item : items) {
        if (item.invoice < 0) continue;
        const Amount balance = item.trAmounts - item.payments;
        if (balance <= Amount()) continue;
        Line& line = invoices[size_t(item.invoice)];
        // Only the parties of the chart are listed.
        const auto party = parties.constFind(line.PartyCode);
        if (party == parties.constEnd()) continue;
        line.AccName = party->name;
        line.EmpID = party->empId;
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
