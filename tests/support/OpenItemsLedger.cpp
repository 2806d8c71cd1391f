#include "support/OpenItemsLedger.h"

#include "data/Amount.h"
#include "data/Sql.h"

#include <QMap>

namespace check {

namespace {

struct Side {
    const char* table;
    const char* vendor;  // the bill's supplier's number, or a constant
    const char* items;   // the types whose rows are open items of their own
    int sign;            // ledger balance as debits less credits times this
    const char* writers; // the document types that write the table
    const char* money;   // the receipts or payments among them
};

} // namespace

QStringList openItemsAgainstLedger(const QSqlDatabase& db, int fyid)
{
    QStringList faults;
    const Side sides[] = {
        {"AgingDr", "''", "11, 31, 32", 1, "11, 31, 32, 35, 38, 39", "38, 39"},
        {"AgingCr", "MIN(COALESCE(a.VendorInvNo, ''))", "11, 21, 22, 42", -1, "11, 21, 22, 25, 28, 29, 42", "28, 29"},
    };
    for (const Side& side : sides) {
        const QString table = QString::fromLatin1(side.table);
        QMap<qint64, Amount> open;
        // An item's rows: its own row, and the rows naming it (RefSerial).
        const QString item = QStringLiteral("CASE WHEN a.TranType IN (%1) THEN a.Serial ELSE a.RefSerial END").arg(QString::fromLatin1(side.items));
        Sql items(db, QStringLiteral("SELECT a.PartyCode, MIN(a.DocNo), MIN(a.TranDate), %1, "
                                     "SUM(COALESCE(a.TrAmount, 0)) - SUM(COALESCE(a.TotPayment, 0)) "
                                     "FROM %2 a INNER JOIN Transactions t ON t.TranNo = a.TranNo "
                                     "WHERE t.Cancel = 0 AND a.FYID = :fy GROUP BY a.PartyCode, %3")
                          .arg(QString::fromLatin1(side.vendor), table, item));
        items.bind(QStringLiteral(":fy"), fyid).exec();
        while (items.next()) {
            const qint64 party = items.value(0).toLongLong();
            const Amount balance = Amount::fromVariant(items.value(4));
            open[party] += balance;
            if (balance < Amount()) {
                faults << QStringLiteral("%1: party %2, number %3 of %4 (%5) open below zero: %6")
                              .arg(table)
                              .arg(party)
                              .arg(items.value(1).toLongLong())
                              .arg(items.value(2).toString(), items.value(3).toString(), balance.format(u"0.00"));
            }
        }
        // Every party the open items name, and every party of the side's
        // receipts or payments.
        Sql parties(db, QStringLiteral("SELECT a.PartyCode FROM %1 a WHERE a.FYID = :fy UNION SELECT t.PartyCode FROM "
                                       "Transactions t WHERE t.FYID = :fy AND t.TranType IN (%2) AND t.PartyCode <> 0")
                            .arg(table, QString::fromLatin1(side.money)));
        parties.bind(QStringLiteral(":fy"), fyid).exec();
        while (parties.next()) open.insert(parties.value(0).toLongLong(), open.value(parties.value(0).toLongLong()));
        for (auto it = open.cbegin(); it != open.cend(); ++it) {
            Sql ledger(db, QStringLiteral("SELECT SUM(COALESCE(s.Debit, 0)) - SUM(COALESCE(s.Credit, 0)) FROM SubTransactions s "
                                          "INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                                          "WHERE t.Cancel = 0 AND t.FYID = :fy AND s.AccCode = :party AND t.TranType IN (%1)")
                               .arg(QString::fromLatin1(side.writers)));
            ledger.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":party"), it.key());
            const Amount balance = Amount::fromVariant(ledger.scalar());
            const Amount ledgerBalance = side.sign > 0 ? balance : Amount() - balance;
            // Money taken in advance stands in the ledger until it is
            // adjusted against an invoice.
            Sql advances(db, QStringLiteral("SELECT COALESCE(SUM(COALESCE(t.Balance, 0)), 0) FROM Transactions t "
                                            "WHERE t.Cancel = 0 AND t.FYID = :fy AND t.PartyCode = :party AND t.TranType IN (%1)")
                                 .arg(QString::fromLatin1(side.money)));
            advances.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":party"), it.key());
            Sql adjusted(db, QStringLiteral("SELECT COALESCE(SUM(COALESCE(a.AdvAdj, 0)), 0) FROM %1 a INNER JOIN Transactions t "
                                            "ON t.TranNo = a.TranNo WHERE t.Cancel = 0 AND t.FYID = :fy AND a.PartyCode = :party "
                                            "AND t.TranType IN (%2)")
                                 .arg(table, QString::fromLatin1(side.money)));
            adjusted.bind(QStringLiteral(":fy"), fyid).bind(QStringLiteral(":party"), it.key());
            const Amount unadjusted = Amount::fromVariant(advances.scalar()) - Amount::fromVariant(adjusted.scalar());
            if (ledgerBalance + unadjusted != it.value()) {
                faults << QStringLiteral("%1: party %2 open %3, ledger %4, advances not adjusted %5")
                              .arg(table)
                              .arg(it.key())
                              .arg(it.value().format(u"0.00"), ledgerBalance.format(u"0.00"), unadjusted.format(u"0.00"));
            }
        }
    }
    return faults;
}

} // namespace check
