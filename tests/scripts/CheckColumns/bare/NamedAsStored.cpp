// Generic columns of Transactions named as the schema spells them.
#include <QString>

void namedAsStored()
{
    QStringLiteral("SELECT Discount FROM Transactions WHERE TranNo = :n"); // bare
    QStringLiteral("SELECT t.Carriage FROM AgingDr a JOIN Transactions t ON t.TranNo = a.TranNo"); // bare
    QStringLiteral("SELECT doc.TranNo, "
                   "doc.Text1 " // bare
                   "FROM Transactions doc WHERE doc.FYID = :y");
    QStringLiteral("UPDATE Transactions SET \"Desc\" = :d WHERE TranNo = :n"); // bare
    row.amount(QStringLiteral("Received")); // bare
}
