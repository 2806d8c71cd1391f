#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The currency list (one row per country) and the company's country and
// currency in the settings row. The list's name and symbol columns are named
// with two trailing no-break spaces, as the company file has them.
class CurrencyStore {
public:
    struct Currency {
        int serial = 0;
        QString country;
        QString name;
        QString symbol;
    };
    struct Company {
        QString country;
        QString name;   // currency name
        QString symbol; // currency symbol, at most 3 characters
    };

    // Every country of the list, ordered by country. Throws DbError.
    static QList<Currency> list(const QSqlDatabase& db);
    // The company's stored country and currency. Throws DbError.
    static Company read(const QSqlDatabase& db);
    // Stores the company's country and currency and, in the same
    // transaction, writes the name and symbol back into the list row of the
    // country shown: the row chosen (chosenSerial) when it is that country's,
    // else the first row of that country; no row when the country is not in
    // the list, so no other country's row is ever changed. Throws DbError.
    static void save(const QSqlDatabase& db, const Company& company, int chosenSerial);
};
