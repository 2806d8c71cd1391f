#include "statements/BalanceSheetQuery.h"

#include "data/Codes.h"
#include "data/Dates.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "statements/StatementBalances.h"

#include <algorithm>

namespace BalanceSheetQuery {

const QString ProfitCaption = QStringLiteral("Profit / (Loss) For The Period");

QDate statementDate(const Choice& choice, const QDate& fyEnd)
{
    return choice.onDate ? choice.DateOn : ClosingStockPosting::toDateDay(fyEnd);
}

QString BalOnDate(const Choice& choice, const QDate& today)
{
    return QStringLiteral("As On  ") + Dates::headingFormat(choice.onDate ? choice.DateOn : today);
}

QList<Line> lines(const QSqlDatabase& db, int fyid, const std::optional<QDate>& upTo,
                  const std::optional<ClosingStockPosting::Pair>& closing)
{
    const QList<StatementBalances::TypeBalance> balances = StatementBalances::read(db, fyid, std::nullopt, upTo, closing);
    QList<Line> out;
    out.append(Line{ProfitTypeID, ProfitNatureID, ProfitCaption, StatementBalances::profit(balances)});
    for (const StatementBalances::TypeBalance& b : balances) {
        if (b.fsid != FSAssets && b.fsid != FSLiabilitiesEquity) continue;
        out.append(Line{b.typeId, b.natureId, b.type, b.fsid == FSAssets ? -b.dif : b.dif});
    }
    return out;
}

void refill(const QSqlDatabase& db, const QList<Line>& lines)
{
    WriteTransaction tx(db);
    Sql(db, QStringLiteral("DELETE FROM TempBS")).exec();
    for (const Line& l : lines) {
        Sql(db, QStringLiteral("INSERT INTO TempBS (TypeID, NatureID, Type, Balance) VALUES (:t, :n, :name, :b)"))
            .bind(QStringLiteral(":t"), l.TypeID)
            .bind(QStringLiteral(":n"), l.NatureID)
            .bind(QStringLiteral(":name"), l.Type)
            .bind(QStringLiteral(":b"), l.Balance)
            .exec();
    }
    tx.commit();
}

ReportData report(const QSqlDatabase& db, const QList<Line>& lines)
{
    QList<Line> ordered = lines;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Line& a, const Line& b) { return a.TypeID < b.TypeID; });
    ReportData rows;
    for (const Line& l : ordered) {
        ReportRow r;
        r.set(QStringLiteral("TypeID"), l.TypeID);
        r.set(QStringLiteral("NatureID"), l.NatureID);
        r.set(QStringLiteral("Type"), l.Type);
        r.set(QStringLiteral("Balance"), QVariant::fromValue(l.Balance));
        rows.append(r);
    }
    ReportData out = StatementBalances::sides(db, {FSAssets, FSLiabilitiesEquity});
    StatementBalances::placeUnderNatures(out, rows);
    return out;
}

} // namespace BalanceSheetQuery
