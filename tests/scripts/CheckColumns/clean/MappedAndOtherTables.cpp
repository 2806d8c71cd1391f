// What the check lets stand: names from the column map, the columns of other
// tables that share a name, output names, quoted text, parameters, captions
// and words of messages.
#include "data/Columns.h"

#include <QString>

void mappedAndOtherTables()
{
    QStringLiteral("SELECT %1, TrAmount FROM Transactions WHERE TranNo = :n").arg(Columns::Trade::Vat);
    QStringLiteral("SELECT Discount FROM AgingDr WHERE TranNo = :n");
    QStringLiteral("SELECT a.Discount, t.%1 FROM AgingDr a JOIN Transactions t ON t.TranNo = a.TranNo")
        .arg(Columns::Trade::Discount);
    QStringLiteral("select a.discount from agingcr a join transactions t on t.tranno = a.tranno");
    QStringLiteral("SELECT s.Discount FROM (SELECT * FROM AgingDr) s");
    QStringLiteral("SELECT s.Balance FROM (SELECT %1 AS Balance FROM Transactions) s").arg(Columns::Trade::Balance);
    QStringLiteral("WITH o AS (SELECT Balance FROM SubTransactions) SELECT o.Balance FROM o");
    QStringLiteral("SELECT TranNo FROM Transactions WHERE Cancel = 0 AND TranType = :balance");
    QStringLiteral("SELECT TranNo FROM Transactions WHERE %1 = 'discount'").arg(Columns::Generic::Text11);
    QStringLiteral("the balance and the discount of the transactions");
    box->setObjectName(QStringLiteral("Discount"));
}
