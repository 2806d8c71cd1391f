#include "core/documents/FindDocumentQuery.h"

#include "data/Amount.h"
#include "data/Columns.h"
#include "data/Sql.h"

#include <algorithm>

QString FindSearch::giveToFind(const QString& entry)
{
    return QStringLiteral("Give ") + entry.toLower() + QStringLiteral(" to find.");
}

namespace {

FindSearch search(const QString& entry, const QString& column, FindSearch::Kind kind, const QString& message)
{
    return {entry, column, kind, message.isEmpty() ? FindSearch::giveToFind(entry) : message};
}

} // namespace

FindSearch FindSearch::serialNo(const QString& message)
{
    return search(QStringLiteral("Serial No."), QStringLiteral("DocNo"), Kind::WholeNumber, message);
}

FindSearch FindSearch::date()
{
    return {QStringLiteral("Date"), QStringLiteral("TranDate"), Kind::Date, QString()};
}

FindSearch FindSearch::amount()
{
    return amount(QStringLiteral("Amount"), QStringLiteral("TrAmount"));
}

FindSearch FindSearch::amount(const QString& entry, const QString& column, const QString& message)
{
    return search(entry, column, Kind::Amount, message);
}

FindSearch FindSearch::matching(const QString& entry, const QString& column, const QString& message)
{
    return search(entry, column, Kind::Matches, message);
}

FindSearch FindSearch::containing(const QString& entry, const QString& column, const QString& message)
{
    return search(entry, column, Kind::Contains, message);
}

namespace FindDocumentQuery {

namespace {

// The header columns a find window may list, each meaning what the kind
// it lists keeps there; %1 stays for the location's name.
const QString ListColumns =
    QStringLiteral(
        "SELECT Transactions.TranNo, Transactions.DocNo, Transactions.TranDate, Transactions.%2, Transactions.\"%3\", "
        "Transactions.TranType, Transactions.%4, Transactions.%5, Transactions.%6, Transactions.%7, "
        "Transactions.%8, Transactions.%9, Transactions.%10, Transactions.%11, Transactions.%12, "
        "Transactions.%13, Transactions.%14, Transactions.TrAmount, "
        "Transactions.%15, Transactions.%16, Transactions.%17, Transactions.%18, Transactions.%19, "
        "Transactions.%20, Transactions.%21, Transactions.FYID, Employees.EmpName, %1 AS LocationName, "
        "Users.UserName AS AddedBy, Transactions.TimeAdded, Users_1.UserName AS EditedBy, Transactions.TimeEdited, "
        "Transactions.Cancel")
        .arg(QStringLiteral("%1"), Columns::Generic::Nature, Columns::Remarks, Columns::Generic::D1,
             Columns::Generic::D1Date, Columns::Generic::D2, Columns::Generic::D2Date, Columns::Generic::Text1,
             Columns::Generic::Text2, Columns::Generic::Text3, Columns::Generic::Text4, Columns::Generic::Text6,
             Columns::Generic::Text7, Columns::Generic::Text8, Columns::Generic::Received, Columns::Generic::Balance,
             Columns::Generic::Carriage, Columns::Generic::Tax1, Columns::Generic::Tax2, Columns::Generic::Discount,
             Columns::Generic::AdditionalTax);
const QString EmployeeJoin =
    QStringLiteral(" FROM Transactions LEFT JOIN Employees ON Transactions.%1 = Employees.EmpID").arg(Columns::Employee);
const QString LocationJoin =
    QStringLiteral(" INNER JOIN StockLocation ON Transactions.%1 = StockLocation.LocationID").arg(Columns::LocationFrom);
const QString UserJoins = QStringLiteral(
    " INNER JOIN Users ON Transactions.UserAdded = Users.UserID "
    "INNER JOIN Users AS Users_1 ON Transactions.UserEdited = Users_1.UserID");
const QString ListYear = QStringLiteral(" WHERE Transactions.TranType = :type AND Transactions.FYID = :fyid");

const QString AllYearsColumns = QStringLiteral(
    "SELECT Transactions.TranNo, Transactions.DocNo, Transactions.\"%1\", Transactions.TranType, Transactions.%2, "
    "Transactions.%3, Transactions.TrAmount, Users.UserName AS AddedBy, Transactions.TimeAdded, "
    "Users_1.UserName AS EditedBy, Transactions.TimeEdited, Transactions.Cancel "
    "FROM Transactions INNER JOIN Users ON Transactions.UserAdded = Users.UserID "
    "INNER JOIN Users AS Users_1 ON Transactions.UserEdited = Users_1.UserID "
    "WHERE Transactions.TranType = :type")
    .arg(Columns::Remarks, Columns::Generic::Text1, Columns::Generic::Text2);

QString listQuery(const ListOptions& options)
{
    if (options.allYears) return AllYearsColumns;
    QString q = ListColumns.arg(options.location ? QStringLiteral("StockLocation.LocationName") : QStringLiteral("''"));
    if (options.targetLocation) q += QStringLiteral(", StockLocation_1.LocationName AS TargetLocationName");
    q += EmployeeJoin;
    if (options.location) q += LocationJoin;
    q += UserJoins;
    if (options.targetLocation)
        q += QStringLiteral(" INNER JOIN StockLocation AS StockLocation_1 ON Transactions.%1 = StockLocation_1.LocationID")
                 .arg(Columns::LocationTo);
    q += ListYear;
    // The condition is the window's own configuration, never typed text.
    if (!options.condition.isEmpty()) q += QStringLiteral(" AND (") + options.condition + u')';
    return q;
}

const QString Order = QStringLiteral(" ORDER BY Transactions.DocNo");

std::optional<Amount> number(const QString& value)
{
    if (value.trimmed().isEmpty()) return std::nullopt;
    return Amount::parse(value);
}

// The condition of a search on its column; the column name comes from the
// window's own configuration, the value is bound as :value.
QString condition(const FindSearch& search)
{
    const QString column = QStringLiteral("%1.\"%2\"").arg(search.table, search.column);
    switch (search.kind) {
    case FindSearch::Kind::WholeNumber: return QStringLiteral(" AND %1 * 10000 = :value").arg(column);
    case FindSearch::Kind::Amount: return QStringLiteral(" AND %1 = :value").arg(column);
    case FindSearch::Kind::Date: return QStringLiteral(" AND %1 = :value").arg(column);
    case FindSearch::Kind::Matches: return QStringLiteral(" AND %1 LIKE :value").arg(column);
    // The typed text is bound as the pattern: its % and _ act as wildcards.
    case FindSearch::Kind::Contains: return QStringLiteral(" AND %1 LIKE '%' || :value || '%'").arg(column);
    }
    return {};
}

QList<RowValues> fetch(Sql& q)
{
    QList<RowValues> rows;
    q.exec();
    while (q.next()) rows.append(RowValues::fromRecord(q.query().record()));
    return rows;
}

bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return true;
    default: return false;
    }
}

// Nulls first, numbers by value, everything else as text.
bool less(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull()) return a.isNull() && !b.isNull();
    if (isNumber(a) && isNumber(b)) return a.toDouble() < b.toDouble();
    return a.toString() < b.toString();
}

} // namespace

std::optional<QString> refusal(const FindSearch& search, const QString& value)
{
    switch (search.kind) {
    case FindSearch::Kind::WholeNumber:
    case FindSearch::Kind::Amount:
        if (!number(value)) return search.message;
        return std::nullopt;
    case FindSearch::Kind::Date: return std::nullopt;
    case FindSearch::Kind::Matches:
    case FindSearch::Kind::Contains:
        if (value.isEmpty()) return search.message;
        return std::nullopt;
    }
    return std::nullopt;
}

QList<RowValues> read(const QSqlDatabase& db, int tranType, int fyid, const ListOptions& options)
{
    Sql q(db, listQuery(options) + Order);
    q.bind(QStringLiteral(":type"), tranType);
    if (!options.allYears) q.bind(QStringLiteral(":fyid"), fyid);
    return fetch(q);
}

QList<RowValues> read(const QSqlDatabase& db, int tranType, int fyid, const FindSearch& search, const QString& value,
                      const QDate& date, const ListOptions& options)
{
    Sql q(db, listQuery(options) + condition(search) + Order);
    q.bind(QStringLiteral(":type"), tranType);
    if (!options.allYears) q.bind(QStringLiteral(":fyid"), fyid);
    switch (search.kind) {
    case FindSearch::Kind::WholeNumber:
    case FindSearch::Kind::Amount: q.bind(QStringLiteral(":value"), number(value).value_or(Amount())); break;
    case FindSearch::Kind::Date: q.bind(QStringLiteral(":value"), date); break;
    case FindSearch::Kind::Matches:
    case FindSearch::Kind::Contains: q.bind(QStringLiteral(":value"), value); break;
    }
    return fetch(q);
}

void sort(QList<RowValues>& rows, const QString& column)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [&column](const RowValues& a, const RowValues& b) { return less(a.value(column), b.value(column)); });
}

} // namespace FindDocumentQuery
