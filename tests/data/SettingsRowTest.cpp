// A shared settings row saved from a window that read it earlier: only the
// fields the window changed are written; a field another program changed
// meanwhile is kept, or, when the window changed it as well, the save is
// refused whole.

#include "data/DbError.h"
#include "data/SettingsRow.h"
#include "data/Sql.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

const SettingsRow::Table Settings{QStringLiteral("scratch"),
                                  {{QStringLiteral("a"), QStringLiteral("Name")},
                                   {QStringLiteral("b"), QStringLiteral("Fax")},
                                   {QStringLiteral("n"), QStringLiteral("Margin")}},
                                  QStringLiteral("id"),
                                  QStringLiteral("the test settings")};

QString row(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT COALESCE(a, '<null>') || '|' || COALESCE(b, '<null>') || '|' || COALESCE(n, '<null>') "
                             "FROM scratch WHERE id = 1"));
    return q.scalar().toString();
}

} // namespace

TEST(SettingsRow, WritesWhatTheWindowChangedAndKeepsOrRefusesWhatAnotherChanged)
{
    struct Case {
        const char* name;
        const char* before;    // the row as the window reads it, besides Old, F1, 1000
        const char* meanwhile; // what the other program saves after the read
        QVariantMap saved;     // what the window saves
        QString stored;        // the row afterwards
        QString refusal;       // part of the refusal, empty when accepted
    };
    const QList<Case> cases{
        {"another field changed meanwhile is kept", "", "b = 'F2'",
         {{"a", "Alpha"}, {"b", "F1"}, {"n", 1000}}, "Alpha|F2|1000", ""},
        {"the same field changed to the same value", "", "a = 'Alpha'",
         {{"a", "Alpha"}, {"b", "F1"}, {"n", 1000}}, "Alpha|F1|1000", ""},
        {"the same field changed to another value", "", "a = 'Beta'",
         {{"a", "Alpha"}, {"b", "F9"}, {"n", 1000}}, "Beta|F1|1000", "changed the Name of the test settings"},
        {"every clashing field is named", "", "a = 'Beta', n = 1200",
         {{"a", "Alpha"}, {"b", "F1"}, {"n", "1500"}}, "Beta|F1|1200", "changed the Name and Margin of"},
        // A number read is the text the box shows; NULL is an empty box.
        {"a number saved as its text is no change", "", "n = 1200",
         {{"a", "Old"}, {"b", "F1"}, {"n", "1000"}}, "Old|F1|1200", ""},
        {"an empty box over NULL is no change", "a = NULL", "b = 'F2'",
         {{"a", ""}, {"b", "F1"}, {"n", 1000}}, "<null>|F2|1000", ""},
        {"a row deleted meanwhile", "", "",
         {{"a", "Alpha"}}, "", "The test settings was deleted by another user"},
    };
    TempCompany company;
    QSqlDatabase db = company.db();
    QSqlDatabase other = company.openSecondConnection();
    Sql::run(db, QStringLiteral("CREATE TABLE scratch (id INTEGER PRIMARY KEY, a TEXT, b TEXT, n INTEGER)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql::run(db, QStringLiteral("DELETE FROM scratch"));
        Sql::run(db, QStringLiteral("INSERT INTO scratch VALUES (1, 'Old', 'F1', 1000)"));
        if (*c.before) Sql::run(db, QStringLiteral("UPDATE scratch SET ") + QString::fromLatin1(c.before));
        const SettingsRow read = SettingsRow::read(db, Settings, 1);

        if (QString::fromLatin1(c.meanwhile).isEmpty()) Sql::run(other, QStringLiteral("DELETE FROM scratch"));
        else Sql::run(other, QStringLiteral("UPDATE scratch SET ") + QString::fromLatin1(c.meanwhile));

        QString refused;
        try {
            const SettingsRow after = read.save(db, c.saved);
            EXPECT_EQ(after.text(QStringLiteral("a")) + u'|' + after.text(QStringLiteral("b")) + u'|' + after.text(QStringLiteral("n")),
                      QString(c.stored).replace(QStringLiteral("<null>"), QString()));
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Refused);
            refused = e.message();
        }
        if (c.refusal.isEmpty()) EXPECT_EQ(refused, QString());
        else EXPECT_TRUE(refused.contains(c.refusal)) << refused.toStdString();
        EXPECT_EQ(row(db), c.stored);
    }
}
