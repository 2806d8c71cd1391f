#pragma once

#include "data/SettingsRow.h"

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
    static SettingsRow read(const QSqlDatabase& db);
    static Company of(const SettingsRow& row);

    // What the window read when it opened: the settings row and the list.
    struct AsRead {
        SettingsRow company;
        QList<Currency> list;
    };

    // Stores the company's country and currency and, in the same
    // transaction, writes the name and symbol back into the list row of the
    // country shown: the row chosen (chosenSerial) when it is that country's,
    // else the first row of that country; no row when the country is not in
    // the list, so no other country's row is ever changed. Each row takes
    // only the fields that differ from what the window read; a field another
    // login changed meanwhile is kept, and a save that would put one back is
    // refused and writes nothing (SettingsRow). Returns the company's
    // currency as stored now. Throws DbError.
    static Company save(const QSqlDatabase& db, const Company& company, int chosenSerial, const AsRead& asRead);
};
