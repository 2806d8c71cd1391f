#pragma once

#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "years/YearsWindows.h"

#include <gtest/gtest.h>

// A logged-in session with the year windows registered.
class YearsFixture : public ::testing::Test {
protected:
    void SetUp() override { registerYearsWindows(*s.host); }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QVariant scalar(const QString& sql) const { return Sql(db(), sql).scalar(); }
    qint64 count(const QString& sql) const { return scalar(sql).toLongLong(); }
    // TranNo of the login year's opening header.
    qint64 header() const
    {
        return count(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = %1 ORDER BY DocNo, TranNo")
                         .arg(s.ctx.FYID));
    }
    // The rows of a query joined into one text, to compare at a glance.
    QString rows(const QString& sql) const
    {
        return scalar(QStringLiteral("SELECT GROUP_CONCAT(x, ',') FROM (%1)").arg(sql)).toString();
    }

    TestSession s;
};
