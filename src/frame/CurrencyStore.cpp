#include "frame/CurrencyStore.h"

#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace {
// The column names end in two no-break spaces.
const QString NameColumn = QStringLiteral("\"Curency\u00A0\u00A0\"");
const QString SymbolColumn = QStringLiteral("\"CCode\u00A0\u00A0\"");
} // namespace

QList<CurrencyStore::Currency> CurrencyStore::list(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT Serial, %1 AS Symbol, %2 AS Name, Country FROM Currencies ORDER BY Country, Serial")
                  .arg(SymbolColumn, NameColumn));
    q.exec();
    QList<Currency> rows;
    while (q.next()) {
        rows.append({int(q.integer(QStringLiteral("Serial"))), q.text(QStringLiteral("Country")),
                     q.text(QStringLiteral("Name")), q.text(QStringLiteral("Symbol"))});
    }
    return rows;
}

CurrencyStore::Company CurrencyStore::read(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT country, currencyname, ccode FROM businessinfo LIMIT 1"));
    q.exec();
    if (!q.next()) return {};
    return {q.text(QStringLiteral("country")), q.text(QStringLiteral("currencyname")), q.text(QStringLiteral("ccode"))};
}

void CurrencyStore::save(const QSqlDatabase& db, const Company& company, int chosenSerial)
{
    WriteTransaction tx(db);
    Sql info(db, QStringLiteral("UPDATE businessinfo SET country = :country, currencyname = :name, ccode = :symbol"));
    info.bind(QStringLiteral(":country"), company.country)
        .bind(QStringLiteral(":name"), company.name)
        .bind(QStringLiteral(":symbol"), company.symbol)
        .exec();

    // The chosen row when it still is the country shown; otherwise the
    // shown country's first row.
    Sql row(db, QStringLiteral("SELECT Serial FROM Currencies WHERE Country = :country "
                               "ORDER BY CASE WHEN Serial = :chosen THEN 0 ELSE 1 END, Serial LIMIT 1"));
    row.bind(QStringLiteral(":country"), company.country).bind(QStringLiteral(":chosen"), chosenSerial);
    const QVariant serial = row.scalar();
    if (serial.isValid()) {
        Sql list(db, QStringLiteral("UPDATE Currencies SET %1 = :symbol, %2 = :name WHERE Serial = :serial")
                         .arg(SymbolColumn, NameColumn));
        list.bind(QStringLiteral(":symbol"), company.symbol)
            .bind(QStringLiteral(":name"), company.name)
            .bind(QStringLiteral(":serial"), serial.toInt())
            .exec();
    }
    tx.commit();
}
