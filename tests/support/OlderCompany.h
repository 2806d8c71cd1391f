#pragma once

#include "support/TempCompany.h"

#include <QSqlDatabase>

// A company file as an older program left it, for the tests of the steps that
// move such a file forward at start-up: a fresh company file (the current
// schema, TempCompany) with what every step after the older version added
// taken away again, newest first, and the older version in PRAGMA
// user_version. What a test writes before moveForward() stands as the older
// program wrote it.
//
//     OlderCompany c(11);                        // a file before the accounts' keys
//     Sql::run(c.db(), "INSERT INTO AccLevel3 ...");   // a row as that program wrote it
//     c.moveForward();                           // start-up's steps, to the current version
//     ... check what the step made of the row ...
//
// A new step of the schema adds the statements that take it back again
// (takeBackSteps in OlderCompany.cpp); until it does, a file older than the
// step fails the test that builds it.
class OlderCompany {
public:
    explicit OlderCompany(int version);

    QSqlDatabase db() const { return m_company.db(); }
    TempCompany& company() { return m_company; }

    // Moves the file forward as start-up does (Schema::createOrUpgrade), and
    // fails the test unless it reaches the current version.
    void moveForward();

    // The same two steps for a company file a test has already written to
    // as the current program does (rows whose triggers it wants to have run).
    static void takeBack(const QSqlDatabase& db, int version);
    static void moveForward(const QSqlDatabase& db);

private:
    TempCompany m_company;
};
