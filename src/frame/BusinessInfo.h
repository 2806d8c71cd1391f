#pragma once

#include "data/SettingsRow.h"

#include <QSqlDatabase>
#include <QString>

class LoginContext;

// The company's own details kept in the one businessinfo row: the texts
// printed at the head of every document, the custom template printing switch
// and the data-source name of the template reports.
struct BusinessInfo {
    QString name;
    QString address;
    QString telephones;
    QString fax;
    QString website;
    QString email;
    QString ntn;
    QString salesTaxReg;
    QString description;
    bool customPrint = false;
    QString odbc;

    // The fields of the settings row, with the labels of the window.
    static const SettingsRow::Table& table();
    // Reads the settings row. Throws DbError.
    static SettingsRow read(const QSqlDatabase& db);
    static BusinessInfo of(const SettingsRow& row);

    // Saves the fields that differ from the row as the window read it, in
    // one transaction; nothing is tested, empty texts are stored as empty. A
    // field another login changed meanwhile is kept, and a save that would
    // put one back is refused (SettingsRow). Returns the details as stored
    // now. Throws DbError.
    BusinessInfo save(const QSqlDatabase& db, const SettingsRow& asRead) const;
    // Brings the company header of the login context up to date, so that
    // later printouts carry the new texts, and tells the login context's
    // onCompanyChanged (the main window's title). The data-source name is
    // read at login only and is left alone.
    void applyTo(LoginContext& ctx) const;

    bool operator==(const BusinessInfo&) const = default;
};
