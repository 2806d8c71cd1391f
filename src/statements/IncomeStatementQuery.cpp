#include "statements/IncomeStatementQuery.h"

#include "data/Codes.h"
#include "data/Dates.h"
#include "data/WriteTransaction.h"
#include "statements/ClosingStockPosting.h"
#include "statements/StatementBalances.h"

namespace IncomeStatementQuery {

QDate closingDate(const Choice& choice, const QDate& fyEnd)
{
    if (choice.mode == Mode::UpTo) return choice.DateUpto;
    if (choice.mode == Mode::Period) return choice.DateTo;
    return ClosingStockPosting::toDateDay(fyEnd);
}

QString PLSPeriod(const Choice& choice, const QDate& today)
{
    switch (choice.mode) {
    case Mode::ToDate: return QStringLiteral("For The Period Ended On  ") + Dates::headingFormat(today);
    case Mode::UpTo: return QStringLiteral("For The Period Ended On  ") + Dates::headingFormat(choice.DateUpto);
    case Mode::Period:
        return QStringLiteral("For The Period From  ") + Dates::headingFormat(choice.DateFrom) + QStringLiteral("  To  ")
               + Dates::headingFormat(choice.DateTo);
    }
    return QString();
}

Amount closingAmount(const QSqlDatabase& db, int fyid, const Choice& choice, const QDate& fyEnd)
{
    const Amount closing = ClosingStockPosting::stockValue(db, fyid, closingDate(choice, fyEnd));
    if (choice.mode != Mode::Period) return closing;
    return closing - ClosingStockPosting::stockValue(db, fyid, choice.DateFrom, ClosingStockPosting::Bound::Before);
}

ClosingStockPosting::Pair postClosingStock(const QSqlDatabase& db, int fyid, const Choice& choice, const QDate& fyEnd, int user)
{
    WriteTransaction tx(db);
    const ClosingStockPosting::Pair pair{closingDate(choice, fyEnd), closingAmount(db, fyid, choice, fyEnd)};
    ClosingStockPosting::post(db, fyid, pair.date, pair.amount, fyEnd, user);
    tx.commit();
    return pair;
}

ReportData report(const QSqlDatabase& db, int fyid, const Choice& choice, const std::optional<ClosingStockPosting::Pair>& closing)
{
    std::optional<QDate> from;
    std::optional<QDate> to;
    if (choice.mode == Mode::UpTo) to = choice.DateUpto;
    if (choice.mode == Mode::Period) {
        from = choice.DateFrom;
        to = choice.DateTo;
    }
    ReportData lines;
    for (const StatementBalances::TypeBalance& b : StatementBalances::read(db, fyid, from, to, closing)) {
        ReportRow r;
        r.set(QStringLiteral("TypeID"), b.typeId);
        r.set(QStringLiteral("NatureID"), b.natureId);
        r.set(QStringLiteral("Type"), b.type);
        r.set(QStringLiteral("Diff"), QVariant::fromValue(b.dif));
        lines.append(r);
    }
    ReportData out = StatementBalances::sides(db, {FSIncomeSection3, FSIncomeSection4});
    StatementBalances::placeUnderNatures(out, lines);
    return out;
}

Amount netProfit(const ReportData& report)
{
    Amount total;
    for (const ReportRow& side : report) {
        for (const ReportRow& nature : side.children) {
            for (const ReportRow& line : nature.children) total += line.value(QStringLiteral("Diff")).value<Amount>();
        }
    }
    return total;
}

} // namespace IncomeStatementQuery
