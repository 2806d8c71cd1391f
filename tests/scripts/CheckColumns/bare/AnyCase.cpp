// SQLite, Qt's records and RowValues find a column whatever the case of its
// name, so a name in another case is as bare.
#include <QString>

void anyCase()
{
    QStringLiteral("select discount, tranno from transactions where tranno = :n"); // bare
    QStringLiteral("SELECT x.carriage FROM Transactions X WHERE X.TranNo = :n"); // bare
    QStringLiteral("update Transactions set RECEIVED = 0 where TranNo = :n"); // bare
    QStringLiteral("SELECT TranNo FROM Transactions WHERE partycode2 = :p"); // bare
    header.amount(QStringLiteral("balance")); // bare
    q.value("text1"); // bare
}
