#pragma once

#include <QDate>
#include <QString>

class Sql;

// What the printed note of a stored stock or production document reads of
// its header: the number, the date, the remarks and whether it is
// cancelled.
struct StoredNoteHeading {
    qint64 tranNo = 0;
    QString docNo;
    QDate date;
    QString remarks;
    bool cancelled = false;

    // Takes DocNo, TranDate, Desc and Cancel from the row the statement
    // stands on.
    void readHeading(const Sql& row, qint64 tranNo);
};
