#include "years/YearClearing.h"

#include "core/documents/OpenItemRule.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "data/YearHeaders.h"

namespace YearClearing {

bool confirmed(const QString& answer) { return answer.toLower() == u"yes"; }

qint64 clear(const QSqlDatabase& db, int fyid, const QDate& first, int user)
{
    WriteTransaction tx(db);
    // Every open item of the year goes with its invoice; an item of another
    // year that one of the year's documents settles may not be left below
    // zero.
    OpenItemRule receivables(db, OpenItemTable::Receivable);
    OpenItemRule payables(db, OpenItemTable::Payable);
    receivables.noteYearDocuments(fyid);
    payables.noteYearDocuments(fyid);
    // The lines go first, as one set each, while their headers still tell
    // the triggers which year's totals they leave; the headers then find no
    // line left to cascade to.
    const QString documents = QStringLiteral("SELECT TranNo FROM Transactions WHERE FYID = :fyid AND TranType <> :closing");
    const QString statements[] = {
        QStringLiteral("DELETE FROM SubTransactions WHERE TranNo IN (") + documents + QLatin1Char(')'),
        QStringLiteral("DELETE FROM StockFlow WHERE TranNo IN (") + documents + QLatin1Char(')'),
        QStringLiteral("DELETE FROM AgingDr WHERE FYID = :fyid"),
        QStringLiteral("DELETE FROM AgingCr WHERE FYID = :fyid"),
        QStringLiteral("DELETE FROM Transactions WHERE FYID = :fyid AND TranType <> :closing"),
    };
    // Open items go by their year; any filed under one of the year's
    // documents with another year goes with its document.
    for (const QString& text : statements) {
        Sql q(db, text);
        q.bind(QStringLiteral(":fyid"), fyid);
        if (text.contains(QStringLiteral(":closing"))) q.bind(QStringLiteral(":closing"), int(TranClosingBalance));
        q.exec();
    }
    receivables.check();
    payables.check();
    const qint64 opening = YearHeaders::addOpening(db, fyid, first, user);
    tx.commit();
    return opening;
}

} // namespace YearClearing
