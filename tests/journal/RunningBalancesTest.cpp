#include "LedgerFixture.h"

#include "data/DbError.h"
#include "journal/RunningBalances.h"

namespace {

class RunningBalancesTest : public LedgerFixture {
protected:
    // The stored "balance side" of an account's lines of a document kind, in
    // Serial order; an empty balance as "-".
    QStringList stored(qint64 account, const QString& where = QStringLiteral("1 = 1")) const
    {
        Sql q(db(), QStringLiteral("SELECT COALESCE(printf('%.2f', s.Balance / 10000.0), '-') || ' ' || COALESCE(s.Status, '') "
                                   "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                                   "WHERE s.AccCode = :acc AND %1 ORDER BY t.TranDate, s.Serial")
                           .arg(where));
        q.bind(QStringLiteral(":acc"), account).exec();
        QStringList out;
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    void mark(const QString& where) const
    {
        Sql::run(db(), QStringLiteral("UPDATE SubTransactions SET Balance = 77770000, Status = 'Old' WHERE ") + where);
    }
};

} // namespace

TEST_F(RunningBalancesTest, EachLineStoresItsAccountsRunningBalanceOfTheYear)
{
    // Back to exactly zero on the discount account; a first line on the
    // credit side; lines of another year.
    storeVoucher(2, jan(25), QStringLiteral("Evens out"), QStringLiteral("150"));
    build::Document tax;
    tax.type = TranGeneralJournal;
    tax.date = jan(3);
    tax.postings = {{Tax, std::nullopt, Amount::fromCents(123450)}, {Cash, Amount::fromCents(123450), std::nullopt}};
    build::document(db(), tax);
    storeVoucher(1, jan(5), QStringLiteral("Next year"), QStringLiteral("60"), false, 2);
    // What the rebuild must not touch: the zero line, the cancelled
    // document, the other year.
    mark(QStringLiteral("(COALESCE(Debit, 0) = 0 AND COALESCE(Credit, 0) = 0) OR TranNo IN (SELECT TranNo FROM Transactions "
                        "WHERE Cancel = 1 OR FYID = 2)"));
    const QString marked = QStringLiteral("SELECT GROUP_CONCAT(Serial) FROM SubTransactions WHERE Balance = 77770000 AND Status = 'Old'");
    const QString before = scalar(marked).toString();

    EXPECT_GT(RunningBalances::rebuild(db(), 1), 0);

    // The opening line comes first; the cancelled 999.00 counts nowhere.
    EXPECT_EQ(stored(Cash, QStringLiteral("t.FYID = 1 AND t.Cancel = 0 AND (s.Debit <> 0 OR s.Credit <> 0)")),
              (QStringList{"1000.00 Debit", "2234.50 Debit", "1984.50 Debit", "2384.50 Debit", "2234.50 Debit"}));
    EXPECT_EQ(stored(Discount, QStringLiteral("t.FYID = 1")), (QStringList{"250.00 Debit", "150.00 Credit", "0.00 Debit"}));
    EXPECT_EQ(stored(Tax), QStringList{"1234.50 Credit"});
    // Untouched lines keep what they held.
    EXPECT_EQ(scalar(marked).toString(), before);
    EXPECT_EQ(stored(Cash, QStringLiteral("(t.Cancel = 1 OR t.FYID = 2 OR (COALESCE(s.Debit, 0) = 0 AND COALESCE(s.Credit, 0) = 0))")),
              (QStringList{"7777.00 Old", "7777.00 Old", "7777.00 Old"}));

    // A second run finds nothing to change; a changed line is put right.
    EXPECT_EQ(RunningBalances::rebuild(db(), 1), 0);
    Sql::run(db(), QStringLiteral("UPDATE SubTransactions SET Status = 'Credit' WHERE AccCode = 60001002 AND Debit = 2500000"));
    EXPECT_EQ(RunningBalances::rebuild(db(), 1), 1);
    EXPECT_EQ(stored(Discount, QStringLiteral("t.FYID = 1")), (QStringList{"250.00 Debit", "150.00 Credit", "0.00 Debit"}));
}

TEST_F(RunningBalancesTest, AFailureStoresNothing)
{
    Sql::run(db(), QStringLiteral("CREATE TEMP TRIGGER NoDiscount BEFORE UPDATE ON SubTransactions WHEN NEW.AccCode = 60001002 "
                                  "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    EXPECT_THROW(RunningBalances::rebuild(db(), 1), DbError);
    // The cash lines come first in the walk, yet none of them was stored.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE Balance IS NOT NULL")), 0);
    Sql::run(db(), QStringLiteral("DROP TRIGGER NoDiscount"));
    EXPECT_GT(RunningBalances::rebuild(db(), 1), 0);
}
