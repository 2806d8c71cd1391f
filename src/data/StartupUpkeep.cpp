#include "data/StartupUpkeep.h"

#include "data/Passwords.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

#include <QList>
#include <QPair>

namespace StartupUpkeep {

void run(const QSqlDatabase& db)
{
    WriteTransaction tx(db);

    Sql right(db, QStringLiteral("SELECT COUNT(*) FROM userrights WHERE rightid = 129"));
    if (right.scalar().toInt() == 0)
        Sql::run(db, QStringLiteral("INSERT INTO userrights (rightid, RightType) VALUES (129, 'Bill of Materials')"));

    Sql type(db, QStringLiteral("SELECT COUNT(*) FROM TranType WHERE TranType = 95"));
    if (type.scalar().toInt() == 0)
        Sql::run(db, QStringLiteral("INSERT INTO TranType (TranType, Name, short) VALUES (95, 'Bill of Material', 'BM')"));

    Sql::run(db, QStringLiteral("DELETE FROM AccLevel3 WHERE Level2ID IS NULL OR Level1ID IS NULL"));
    Sql::run(db, QStringLiteral("DELETE FROM AccLevel2 WHERE TypeID IS NULL"));
    Sql::run(db, QStringLiteral("DELETE FROM StockLevel3 WHERE SubCatID IS NULL OR CatID IS NULL"));
    Sql::run(db, QStringLiteral("DELETE FROM StockLevel2 WHERE CatID IS NULL"));

    // Passwords from an older file are stored as typed: hash them in place.
    QList<QPair<int, QString>> plain;
    Sql users(db, QStringLiteral("SELECT UserID, Password FROM Users"));
    users.exec();
    while (users.next()) {
        const QString stored = users.value(1).toString();
        if (!Passwords::isHash(stored)) plain.append({users.value(0).toInt(), stored});
    }
    for (const auto& [id, password] : plain) {
        Sql u(db, QStringLiteral("UPDATE Users SET Password = :p WHERE UserID = :id"));
        u.bind(QStringLiteral(":p"), Passwords::hash(password)).bind(QStringLiteral(":id"), id).exec();
    }

    tx.commit();
}

} // namespace StartupUpkeep
