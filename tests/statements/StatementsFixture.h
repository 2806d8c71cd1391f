/*
 * Base for the statement tests: it owns the session, registers the windows a test can open by name
 * and posts entries straight to the database. A derived SetUp must call this one first, because
 * start is set there and day() takes its year from it. TearDown closes the windows while the
 * session still exists.
 */
#pragma once

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "journal/JournalWindows.h"
#include "statements/StatementsWindows.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

// A logged-in session of year 1 (1 January to 31 December) with the
// statement and journal windows registered.
class StatementsFixture : public ::testing::Test {
protected:
    explicit StatementsFixture(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerStatementsWindows(*s.host);
        registerJournalWindows(*s.host);
        start = s.ctx.FYStart;
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QVariant scalar(const QString& sql) const { return Sql(db(), sql).scalar(); }
    QDate day(int month, int d) const { return QDate(start.year(), month, d); }

    // A two-line entry: debit one account, credit another.
    qint64 entry(const QDate& date, qint64 dr, qint64 cr, qint64 units, int type = TranGeneralJournal, bool cancelled = false)
    {
        build::Document d;
        d.type = type;
        d.date = date;
        d.cancelled = cancelled;
        d.postings = {{dr, Amount::fromUnits(units), std::nullopt}, {cr, std::nullopt, Amount::fromUnits(units)}};
        return build::document(db(), d);
    }

    // The year's closing pair as "date debit credit" (amounts as stored).
    QString closingPair() const
    {
        return scalar(QStringLiteral(
                          "SELECT t.TranDate || ' ' || "
                          "(SELECT COALESCE(Debit, 'null') FROM SubTransactions WHERE TranNo = t.TranNo AND AccCode = 13001001) || ' ' || "
                          "(SELECT COALESCE(Credit, 'null') FROM SubTransactions WHERE TranNo = t.TranNo AND AccCode = 50001006) "
                          "FROM Transactions t WHERE t.TranType = 51 AND t.FYID = 1"))
            .toString();
    }

    TestSession s;
    QDate start;
};
