#include "stock/MultiBinQuery.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/Sql.h"

#include <QHash>

namespace MultiBinQuery {

namespace {

QString itemCondition(Selection::Kind kind)
{
    switch (kind) {
    case Selection::Kind::All: return QString();
    case Selection::Kind::Category: return QStringLiteral(" AND s.CatID = :cat");
    case Selection::Kind::SubCategory: return QStringLiteral(" AND s.SubCatID = :sub");
    case Selection::Kind::Range: return QStringLiteral(" AND s.ItemCode >= :codeFrom AND s.ItemCode <= :codeTo");
    }
    return QString();
}

void bindItems(Sql& q, const Selection& sel)
{
    q.bind(QStringLiteral(":service"), ServiceCategory);
    switch (sel.kind) {
    case Selection::Kind::All: break;
    case Selection::Kind::Category: q.bind(QStringLiteral(":cat"), sel.catId); break;
    case Selection::Kind::SubCategory: q.bind(QStringLiteral(":sub"), sel.subCatId); break;
    case Selection::Kind::Range: q.bind(QStringLiteral(":codeFrom"), sel.codeFrom).bind(QStringLiteral(":codeTo"), sel.codeTo); break;
    }
}

std::optional<Amount> optionalAmount(const QVariant& v)
{
    if (v.isNull()) return std::nullopt;
    return Amount::fromVariant(v);
}

} // namespace

QList<Card> read(const QSqlDatabase& db, int fyid, const Selection& sel, const QDate& firstDate,
                 std::optional<std::pair<QDate, QDate>> period)
{
    QList<Card> cards;
    QHash<QString, int> byCode;
    {
        Sql items(db, QStringLiteral("SELECT s.ItemCode, s.ItemName FROM StockLevel3 s WHERE s.CatID <> :service") + itemCondition(sel.kind)
                          + QStringLiteral(" ORDER BY s.ItemCode"));
        bindItems(items, sel);
        items.exec();
        while (items.next()) {
            Card c;
            c.itemCode = items.value(0).toString();
            c.itemName = items.value(1).toString();
            c.invName = c.itemCode + QStringLiteral("   ") + c.itemName;
            byCode.insert(c.itemCode.toLower(), int(cards.size()));
            cards.append(std::move(c));
        }
    }

    // Every counted line of the selected items in the year, in order; each
    // counts before the first date, in the year or period, or both.
    Sql q(db, QStringLiteral("SELECT f.ItemCode, t.TranNo, t.TranDate, t.DocNo, t.%1, f.StockIn, f.StockOut, f.Unit, f.Rate, "
                             "f.GrossAmt, f.DiscRate, f.DiscAmt, f.ItemValue, f.Balance, l.LocationName, ty.short, "
                             "l.LocationID IS NOT NULL AND ty.TranType IS NOT NULL "
                             "FROM StockFlow f INNER JOIN Transactions t ON t.TranNo = f.TranNo "
                             "INNER JOIN StockLevel3 s ON s.ItemCode = f.ItemCode "
                             "LEFT JOIN StockLocation l ON l.LocationID = f.LocationID "
                             "LEFT JOIN TranType ty ON ty.TranType = t.TranType "
                             "WHERE t.FYID = :fyid AND t.Cancel = 0 AND t.InvLedger = 0 AND s.CatID <> :service")
                      .arg(Columns::Generic::Text1)
                  + itemCondition(sel.kind) + QStringLiteral(" ORDER BY f.ItemCode, t.TranDate, f.FlowId"));
    q.bind(QStringLiteral(":fyid"), fyid);
    bindItems(q, sel);
    q.exec();
    QList<std::optional<Amount>> last(cards.size());
    QList<bool> hasLast(cards.size(), false);
    while (q.next()) {
        const auto found = byCode.constFind(q.value(0).toString().toLower());
        if (found == byCode.constEnd()) continue;
        Card& card = cards[*found];
        const QDate date = Dates::fromSql(q.value(2));
        const std::optional<Amount> in = optionalAmount(q.value(5));
        const std::optional<Amount> out = optionalAmount(q.value(6));
        if (date < firstDate) card.opBalance += in.value_or(Amount()) - out.value_or(Amount());
        if (period && (date < period->first || date > period->second)) continue;
        const std::optional<Amount> balance = optionalAmount(q.value(13));
        // In order, so the last one seen is the last line.
        last[*found] = balance;
        hasLast[*found] = true;
        if (!q.value(16).toBool()) continue; // no location or type row: not printed
        Line l;
        l.tranNo = q.value(1).toLongLong();
        l.tranDate = date;
        l.tranRefShort = q.value(15).toString() + u' ' + q.value(3).toString();
        l.text1 = q.value(4).toString();
        l.stockIn = in;
        l.stockOut = out;
        l.unit = q.value(7).toString();
        l.rate = Amount::fromVariant(q.value(8));
        l.grossAmt = Amount::fromVariant(q.value(9));
        l.discRate = Amount::fromVariant(q.value(10));
        l.discAmt = Amount::fromVariant(q.value(11));
        l.itemValue = Amount::fromVariant(q.value(12));
        l.balance = balance;
        l.locationName = q.value(14).toString();
        card.lines.append(std::move(l));
    }
    for (int i = 0; i < cards.size(); ++i) {
        cards[i].clBalance = hasLast[i] && last[i] ? *last[i] : cards[i].opBalance;
    }
    return cards;
}

} // namespace MultiBinQuery
