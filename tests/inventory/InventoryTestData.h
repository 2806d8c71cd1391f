#pragma once

#include "data/Sql.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <QStringList>

// Shared fixtures of the catalogue tests.
namespace inv {

// Two goods categories and a service category:
//   HW Hardware: HW01 Bolts (B-10 Bolt 10mm, B-12 Bolt 12mm), HW02 Nuts (none)
//   PL Plumbing: PL01 Pipes (P-1 Copper Pipe)
//   Service: SV01 Fitting (INST Installation, REP Repairs)
inline void catalogue(const QSqlDatabase& db)
{
    build::category(db, QStringLiteral("HW"), QStringLiteral("Hardware"));
    build::subCategory(db, QStringLiteral("HW01"), QStringLiteral("Bolts"), QStringLiteral("HW"));
    build::subCategory(db, QStringLiteral("HW02"), QStringLiteral("Nuts"), QStringLiteral("HW"));
    build::item(db, QStringLiteral("B-10"), QStringLiteral("Bolt 10mm"), QStringLiteral("HW"), QStringLiteral("HW01"));
    build::item(db, QStringLiteral("B-12"), QStringLiteral("Bolt 12mm"), QStringLiteral("HW"), QStringLiteral("HW01"));
    build::category(db, QStringLiteral("PL"), QStringLiteral("Plumbing"));
    build::subCategory(db, QStringLiteral("PL01"), QStringLiteral("Pipes"), QStringLiteral("PL"));
    build::item(db, QStringLiteral("P-1"), QStringLiteral("Copper Pipe"), QStringLiteral("PL"), QStringLiteral("PL01"));
    build::subCategory(db, QStringLiteral("SV01"), QStringLiteral("Fitting"), QStringLiteral("Service"));
    build::item(db, QStringLiteral("INST"), QStringLiteral("Installation"), QStringLiteral("Service"), QStringLiteral("SV01"));
    build::item(db, QStringLiteral("REP"), QStringLiteral("Repairs"), QStringLiteral("Service"), QStringLiteral("SV01"));
}

// Leaves only the services.
inline void removeGoods(const QSqlDatabase& db)
{
    for (const char* table : {"StockLevel3", "StockLevel2", "StockLevel1"}) {
        Sql::run(db, QStringLiteral("DELETE FROM %1 WHERE CatID <> 'Service'").arg(QString::fromLatin1(table)));
    }
}

// Every row of the catalogue tables, to show that a refused action wrote
// nothing.
inline QString tables(const QSqlDatabase& db)
{
    return master::tableRows(db, {QStringLiteral("StockLevel1 ORDER BY CatID"), QStringLiteral("StockLevel2 ORDER BY SubCatID"),
                                  QStringLiteral("StockLevel3 ORDER BY ItemCode"), QStringLiteral("Brands ORDER BY BrandID"),
                                  QStringLiteral("StockLocation ORDER BY LocationID")});
}

using master::scalar;

// Empties a box the way a user does: selects its text and deletes it.
inline void erase(QWidget* root, const QString& name)
{
    ui::type(root, name, QString());
    ui::key(root->findChild<QWidget*>(name), Qt::Key_Backspace);
}

} // namespace inv
