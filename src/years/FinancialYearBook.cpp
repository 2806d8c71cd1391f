#include "years/FinancialYearBook.h"

#include "data/Dates.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "data/YearHeaders.h"

namespace FinancialYearBook {

QList<Year> list(const QSqlDatabase& db)
{
    QList<Year> years;
    Sql q(db, QStringLiteral("SELECT FYID, FinancialYearStart, FinancialYearEnd, Abbreviation FROM FinancialYear "
                             "ORDER BY Abbreviation, FYID"));
    q.exec();
    while (q.next()) {
        years.append(Year{q.value(0).toInt(), Dates::fromSql(q.value(1)), Dates::fromSql(q.value(2)),
                          q.value(3).toString()});
    }
    return years;
}

int nextId(const QSqlDatabase& db)
{
    return Sql(db, QStringLiteral("SELECT COALESCE(MAX(FYID), 0) + 1 FROM FinancialYear")).scalar().toInt();
}

QString abbreviation(const QDate& start, const QDate& end)
{
    return start.toString(QStringLiteral("yyyy")) + QLatin1Char('-') + end.toString(QStringLiteral("yy"));
}

bool datesValid(const QDate& start, const QDate& end) { return start.isValid() && end.isValid() && end > start; }

Year save(const QSqlDatabase& db, int id, const QDate& start, const QDate& end, bool isNew, int user)
{
    const Year year{id, start, end, abbreviation(start, end)};
    WriteTransaction tx(db);
    Sql q(db, isNew ? QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                                     "VALUES (:id, :start, :end, :abbr)")
                    : QStringLiteral("UPDATE FinancialYear SET FinancialYearStart = :start, FinancialYearEnd = :end, "
                                     "Abbreviation = :abbr WHERE FYID = :id"));
    q.bind(QStringLiteral(":id"), id)
        .bind(QStringLiteral(":start"), start)
        .bind(QStringLiteral(":end"), end)
        .bind(QStringLiteral(":abbr"), year.abbreviation)
        .exec();
    if (isNew) YearHeaders::add(db, id, start, end, user);
    else YearHeaders::redate(db, id, start, end, user);
    tx.commit();
    return year;
}

} // namespace FinancialYearBook
