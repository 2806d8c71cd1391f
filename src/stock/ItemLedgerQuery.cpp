#include "stock/ItemLedgerQuery.h"

#include "data/Columns.h"
#include "data/Dates.h"
#include "data/Sql.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>
#include <vector>

namespace ItemLedgerQuery {

namespace {

const QString Format = QStringLiteral("0.00;(0.00)");

QString locationCondition(const std::optional<qint64>& location)
{
    return location ? QStringLiteral(" AND f.LocationID = :loc") : QStringLiteral(" AND f.LocationID > 0");
}

// The ledger's order: by date, within a date as the lines were stored.
bool before(const ItemLedgerRow& a, const ItemLedgerRow& b)
{
    if (a.tranDate != b.tranDate) return a.tranDate < b.tranDate;
    return a.flowId < b.flowId;
}

std::optional<Amount> quantity(const QVariant& v)
{
    if (v.isNull()) return std::nullopt;
    return Amount::fromVariant(v);
}

} // namespace

ItemLedger read(const QSqlDatabase& db, int fyid, const QString& itemCode, std::optional<std::pair<QDate, QDate>> period,
                std::optional<qint64> location)
{
    ItemLedger l;
    read(l, db, fyid, itemCode, period, location);
    return l;
}

void read(ItemLedger& l, const QSqlDatabase& db, int fyid, const QString& itemCode, std::optional<std::pair<QDate, QDate>> period,
          std::optional<qint64> location)
{
    // Everything but the rows' storage starts afresh.
    QList<ItemLedgerRow> rows = std::move(l.rows);
    l = ItemLedger();
    l.rows = std::move(rows);
    l.itemCode = itemCode;
    l.period = period.has_value();
    l.location = location;
    Amount balance;
    if (period) {
        l.from = period->first;
        l.to = period->second;
        // Every earlier counted line of the year, the opening document
        // included (it is dated before the year's first day).
        Sql b(db, QStringLiteral("SELECT COUNT(*), COALESCE(SUM(COALESCE(f.StockIn, 0)), 0) - COALESCE(SUM(COALESCE(f.StockOut, 0)), 0) "
                                 "FROM Transactions t INNER JOIN StockFlow f ON t.TranNo = f.TranNo "
                                 "WHERE f.ItemCode = :item AND t.TranDate < :from AND t.Cancel = 0 AND t.InvLedger = 0 "
                                 "AND t.FYID = :fyid")
                      + locationCondition(location));
        b.bind(QStringLiteral(":item"), itemCode).bind(QStringLiteral(":from"), l.from).bind(QStringLiteral(":fyid"), fyid);
        if (location) b.bind(QStringLiteral(":loc"), *location);
        b.exec();
        if (b.next() && b.value(0).toLongLong() > 0) {
            balance = Amount::fromVariant(b.value(1));
            l.OBLbl1 = BroughtForward;
            l.OBLbl2 = balance.format(Format);
        }
    }
    l.opening = balance;

    QHash<int, std::pair<QString, QString>> types;
    {
        Sql t(db, QStringLiteral("SELECT TranType, Name, short FROM TranType"));
        t.exec();
        while (t.next()) types.insert(t.value(0).toInt(), {t.value(1).toString(), t.value(2).toString()});
    }
    // The locations' names, looked up here rather than joined: each line
    // then shares its location's name instead of reading a copy.
    QHash<qint64, QString> locations;
    {
        Sql t(db, QStringLiteral("SELECT LocationID, LocationName FROM StockLocation"));
        t.exec();
        while (t.next()) locations.insert(t.value(0).toLongLong(), t.value(1).toString());
    }

    // Read as they come and ordered here: cheaper than a sort inside the
    // query on a long ledger. The item's count of lines (read from its index
    // alone) bounds the rows, so the list is allocated once.
    {
        Sql c(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE ItemCode = :item"));
        c.bind(QStringLiteral(":item"), itemCode);
        const qsizetype bound = qsizetype(c.scalar().toLongLong());
        if (bound > l.rows.size()) l.rows.reserve(bound);
    }
    QString text = QStringLiteral(
        "SELECT t.TranNo, t.TranType, t.TranDate, t.DocNo, t.%1, f.StockIn, f.StockOut, f.Unit, f.Rate, f.GrossAmt, "
        "f.DiscRate, f.DiscAmt, f.ItemValue, f.LocationID, f.FlowId "
        "FROM StockFlow f INNER JOIN Transactions t ON t.TranNo = f.TranNo "
        "WHERE f.ItemCode = :item AND t.FYID = :fyid AND t.Cancel = 0 AND t.InvLedger = 0")
        .arg(Columns::Generic::Text1);
    if (period) text += QStringLiteral(" AND t.TranDate >= :from AND t.TranDate <= :to");
    text += locationCondition(location);
    Sql q(db, text);
    q.bind(QStringLiteral(":item"), itemCode).bind(QStringLiteral(":fyid"), fyid);
    if (period) q.bind(QStringLiteral(":from"), l.from).bind(QStringLiteral(":to"), l.to);
    if (location) q.bind(QStringLiteral(":loc"), *location);
    q.exec();
    QHash<QString, QDate> dates;
    // The lines mostly come in date order already; a sort is needed only
    // when one comes before the line read ahead of it.
    bool inOrder = true;
    // The rows of an earlier read are written over one by one and the rest
    // dropped at the end, so a ledger read again touches no fresh memory.
    qsizetype n = 0;
    while (q.next()) {
        const int type = q.value(1).toInt();
        const auto known = types.constFind(type);
        if (known == types.constEnd()) continue; // a document type without its row is not listed
        const auto place = locations.constFind(q.value(13).toLongLong());
        if (place == locations.constEnd()) continue; // nor a line at a location without its row
        ItemLedgerRow& r = n < l.rows.size() ? l.rows[n] : l.rows.emplaceBack();
        ++n;
        r.tranNo = q.value(0).toLongLong();
        r.tranType = type;
        const QString day = q.value(2).toString();
        auto d = dates.constFind(day);
        if (d == dates.constEnd()) d = dates.insert(day, Dates::fromSql(day));
        r.tranDate = *d;
        const QString docNo = q.value(3).toString();
        // Written into the texts the row held before (kept when unshared).
        r.tranRefLong.resize(0);
        r.tranRefLong.append(known->first).append(QLatin1String(" No. ")).append(docNo);
        r.tranRefShort.resize(0);
        r.tranRefShort.append(known->second).append(u' ').append(docNo);
        r.text1 = q.value(4).toString();
        r.stockIn = quantity(q.value(5));
        r.stockOut = quantity(q.value(6));
        r.unit = q.value(7).toString();
        r.rate = Amount::fromVariant(q.value(8));
        r.grossAmt = Amount::fromVariant(q.value(9));
        r.discRate = Amount::fromVariant(q.value(10));
        r.discAmt = Amount::fromVariant(q.value(11));
        r.itemValue = Amount::fromVariant(q.value(12));
        r.locationName = *place;
        r.flowId = q.value(14).toLongLong();
        if (inOrder && n > 1 && before(r, std::as_const(l.rows)[n - 2])) inOrder = false;
    }
    l.rows.resize(n);
    if (!inOrder) {
        // Order small keys and move each row once into its place.
        struct Key {
            qint64 day;
            qint64 flowId;
            qsizetype at;
        };
        std::vector<Key> keys;
        keys.reserve(size_t(l.rows.size()));
        for (qsizetype i = 0; i < l.rows.size(); ++i) keys.push_back({l.rows[i].tranDate.toJulianDay(), l.rows[i].flowId, i});
        std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            if (a.day != b.day) return a.day < b.day;
            return a.flowId < b.flowId;
        });
        QList<ItemLedgerRow> sorted;
        sorted.reserve(l.rows.size());
        for (const Key& k : keys) sorted.append(std::move(l.rows[k.at]));
        l.rows = std::move(sorted);
    }
    for (ItemLedgerRow& r : l.rows) {
        const Amount in = r.stockIn.value_or(Amount());
        const Amount out = r.stockOut.value_or(Amount());
        balance += in - out;
        r.balance = balance;
        l.totalIn += in;
        l.totalOut += out;
    }
    l.closing = balance;
    l.TotalIn = l.totalIn.format(Format);
    l.TotalOut = l.totalOut.format(Format);
    l.Balance = balance.format(Format);
}

} // namespace ItemLedgerQuery
