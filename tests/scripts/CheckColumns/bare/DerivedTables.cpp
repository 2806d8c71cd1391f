// A sub-select or a common table expression over Transactions hands its
// columns on under its own alias.
#include <QString>

void derivedTables()
{
    QStringLiteral("SELECT s.Balance FROM (SELECT * FROM Transactions WHERE FYID = :y) AS s"); // bare
    QStringLiteral("SELECT a.TrAmount, a.PartyCode2 FROM (SELECT t.* FROM Transactions t) a"); // bare
    QStringLiteral("SELECT o.Serial FROM StockFlow o "
                   "JOIN (SELECT * FROM Transactions) d ON d.TranNo = o.TranNo "
                   "WHERE d.LocationFrom = :l"); // bare
    QStringLiteral("WITH h AS (SELECT * FROM Transactions) SELECT h.D1 FROM h"); // bare
    QStringLiteral("WITH h AS (SELECT * FROM Transactions), g AS (SELECT 1) SELECT x.Text2 FROM g, h x"); // bare
}
