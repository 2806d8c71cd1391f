/*
 * Reads the currency list and the company's own currency, and writes both back as one unit. A
 * window takes a snapshot through read and list and hands it to save as AsRead; save then stores
 * the company row first and the matching list row second, each against that snapshot. SettingsRow
 * does the row reading and writing, and the two table descriptions here tell it which columns and
 * labels to use. The class keeps no state of its own.
 */
#include "frame/CurrencyStore.h"

#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace {
// The column names end in two no-break spaces.
const QString NameColumn = QStringLiteral("\"Curency\u00A0\u00A0\"");
const QString SymbolColumn = QStringLiteral("\"CCode\u00A0\u00A0\"");

const SettingsRow::Table& companyTable()
{
    static const SettingsRow::Table t{QStringLiteral("businessinfo"),
                                      {{QStringLiteral("country"), QStringLiteral("Country Name")},
                                       {QStringLiteral("currencyname"), QStringLiteral("Currency Name")},
                                       {QStringLiteral("ccode"), QStringLiteral("Currency Symbol")}},
                                      QString(),
                                      QStringLiteral("the company's currency")};
    return t;
}

SettingsRow::Table listTable(const QString& country)
{
    return {QStringLiteral("Currencies"),
            {{NameColumn, QStringLiteral("Currency Name")}, {SymbolColumn, QStringLiteral("Currency Symbol")}},
            QStringLiteral("Serial"),
            QStringLiteral("the currency of %1 in the currency list").arg(country)};
}
} // namespace

QList<CurrencyStore::Currency> CurrencyStore::list(const QSqlDatabase& db)
{
    // The aliases let the loop read the columns as Symbol and Name without spelling the trailing
    // no-break spaces. Note that %1 is the symbol and %2 the name.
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

SettingsRow CurrencyStore::read(const QSqlDatabase& db) { return SettingsRow::read(db, companyTable()); }

CurrencyStore::Company CurrencyStore::of(const SettingsRow& row)
{
    return {row.text(QStringLiteral("country")), row.text(QStringLiteral("currencyname")), row.text(QStringLiteral("ccode"))};
}

CurrencyStore::Company CurrencyStore::save(const QSqlDatabase& db, const Company& company, int chosenSerial, const AsRead& asRead)
{
    // Both saves run under this transaction: a DbError thrown on the way skips the commit, so the
    // company row is not kept without the list row.
    WriteTransaction tx(db);
    const SettingsRow stored = asRead.company.save(db, {{QStringLiteral("country"), company.country},
                             {QStringLiteral("currencyname"), company.name},
                             {QStringLiteral("ccode"), company.symbol}});

    // The chosen row when it still is the country shown; otherwise the
    // shown country's first row.
    Sql row(db, QStringLiteral("SELECT Serial FROM Currencies WHERE Country = :country "
                               "ORDER BY CASE WHEN Serial = :chosen THEN 0 ELSE 1 END, Serial LIMIT 1"));
    // With rows 3 and 7 for the country, a chosen 7 sorts first and is taken; a chosen 9 belonging
    // to another country matches neither, so 3 is taken.
    row.bind(QStringLiteral(":country"), company.country).bind(QStringLiteral(":chosen"), chosenSerial);
    const QVariant serial = row.scalar();
    if (serial.isValid()) {
        const SettingsRow::Table table = listTable(company.country);
        // The row as the window's list showed it; a row added since is
        // compared with what it holds now.
        SettingsRow listRow = SettingsRow::read(db, table, serial.toInt());
        // Replacing the fresh read with the window's values makes the save compare against what
        // the user saw, so a change made since opening is noticed.
        for (const Currency& c : asRead.list) {
            if (c.serial == serial.toInt())
                listRow = SettingsRow::fromValues(table, c.serial, {{NameColumn, c.name}, {SymbolColumn, c.symbol}});
        }
        listRow.save(db, {{NameColumn, company.name}, {SymbolColumn, company.symbol}});
    }
    tx.commit();
    return of(stored);
}
