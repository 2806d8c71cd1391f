#pragma once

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

    // Reads the settings row. Throws DbError.
    static BusinessInfo read(const QSqlDatabase& db);
    // Writes every field into the settings row, in one transaction; nothing
    // is tested, empty texts are stored as empty. Throws DbError.
    void save(const QSqlDatabase& db) const;
    // Brings the company header of the login context up to date, so that
    // later printouts carry the new texts. The data-source name is read at
    // login only and is left alone.
    void applyTo(LoginContext& ctx) const;

    bool operator==(const BusinessInfo&) const = default;
};
