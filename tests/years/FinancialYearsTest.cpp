/*
 * Runs the year book's save and the years window against a test company's database and compares
 * the rows that result. A save writes a FinancialYear row, an opening and a closing header in
 * Transactions and the closing header's lines in SubTransactions; the fixture's readers turn these
 * rows into text joined by bars, so one comparison covers a whole row. Some tests call
 * FinancialYearBook directly, others open the window from the same session and work it by clicks
 * and typed dates. The save is tested as one unit: when the lines are refused, neither year nor
 * header may stay.
 */
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/Sql.h"
#include "data/YearHeaders.h"
#include "support/DbFaults.h"
#include "support/TestSession.h"
#include "support/Widgets.h"
#include "years/FinancialYearBook.h"
#include "years/FinancialYears.h"
#include "years/YearsWindows.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Each test gets its own TestSession, whose company starts with year 1 alone. That is why the
// first year a test adds is number 2, or number 4 once threeYears has run.
class FinancialYearsTest : public ::testing::Test {
protected:
    TestSession s;

    QSqlDatabase db() const { return s.db(); }

    // Years 2 and 3 beside the fresh company's year 1.
    void threeYears()
    {
        // The fourth argument is true for a new year and false when an existing one is redated;
        // the last is the user whose number goes into the headers' stamps.
        FinancialYearBook::save(db(), 2, QDate(2017, 7, 1), QDate(2018, 6, 30), true, 1);
        FinancialYearBook::save(db(), 3, QDate(2018, 7, 1), QDate(2019, 6, 30), true, 1);
    }

    // "type|DocNo|date|Desc|Cancel|InvLedger|TrAmount" of the year's headers, in TranNo order.
    QStringList headers(int fyid)
    {
        // Ten columns are read, so a row also carries DocNo2 after DocNo, and PartyCode and Text1
        // at the end. An empty Text1 leaves a bar as the last character, which the expected
        // strings must have too.
        Sql q(db(), QStringLiteral("SELECT TranType, DocNo, DocNo2, TranDate, \"Desc\", Cancel, InvLedger, TrAmount, "
                                   "PartyCode, Text1 FROM Transactions WHERE FYID = :f ORDER BY TranNo"));
        q.bind(QStringLiteral(":f"), fyid).exec();
        QStringList out;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < 10; ++i) row << q.value(i).toString();
            out << row.join(u'|');
        }
        return out;
    }

    QStringList lines(qint64 tranNo)
    {
        // COALESCE turns a missing amount into the word null, so that a side holding 0 and a side
        // holding nothing compare as different: the closing lines are 0|null and null|0.
        Sql q(db(), QStringLiteral("SELECT AccCode, AccName, \"Desc\", COALESCE(Debit, 'null'), COALESCE(Credit, 'null') "
                                   "FROM SubTransactions WHERE TranNo = :t ORDER BY Serial"));
        q.bind(QStringLiteral(":t"), tranNo).exec();
        QStringList out;
        while (q.next()) {
            out << QStringLiteral("%1|%2|%3|%4|%5").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                        q.value(3).toString(), q.value(4).toString());
        }
        return out;
    }

    QString year(int fyid)
    {
        // The row is joined inside SQL, where one null part makes the whole result null. A year
        // with an empty column therefore can't pass for a complete one.
        Sql q(db(), QStringLiteral("SELECT FYID || '|' || FinancialYearStart || '|' || FinancialYearEnd || '|' || Abbreviation "
                                   "FROM FinancialYear WHERE FYID = :f"));
        q.bind(QStringLiteral(":f"), fyid);
        return q.scalar().toString();
    }

    int count(const QString& sql) { return Sql(db(), sql).scalar().toInt(); }

    FinancialYears* open()
    {
        // The window is opened by name through the registry, so the years windows have to be
        // registered first. A gtest ASSERT can't stand in a function that returns a value;
        // EXPECT_NE records the failure and the pointer is returned as it is.
        registerYearsWindows(*s.host);
        auto* w = qobject_cast<FinancialYears*>(s.ctx.windows().open(WindowNames::FinancialYears, OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        return w;
    }

    // Types a date into a picker, whole, as a user does.
    static void typeDate(FinancialYears* w, int picker, const QDate& date)
    {
        QDateEdit* e = w->FYDate[picker];
        // Setting focus on a widget that already has it sends no event. Clearing it first makes Qt
        // treat this as a fresh arrival by Tab, which selects the first section of the date, so
        // the digits start at the day: 1 July 2019 is typed as 01072019.
        e->clearFocus();
        e->setFocus(Qt::TabFocusReason);
        ui::settle();
        ui::keys(e, date.toString(QStringLiteral("ddMMyyyy")));
    }
};

// The number in front is the TranType, 11 for the opening header and 51 for the closing one. The
// placeholder takes the header's date: the day before the year starts for opening, the year's last
// day for closing.
const QString OpeningLine = QStringLiteral("11|1|1|%1|Opening Balance|0|0|0|0|");
const QString ClosingLine = QStringLiteral("51|1|1|%1|Closing Balance|0|0|0|0|");

// Saves year 4 after years 1 to 3 and checks what one save leaves behind: the year row, the two
// headers and the lines under each. The opening header starts without lines, while the closing one
// gets a debit and a credit line of 0 at once.
TEST_F(FinancialYearsTest, ANewYearIsStoredWithItsLabelAndBothHeaders)
{
    threeYears();
    ASSERT_EQ(FinancialYearBook::nextId(db()), 4);
    const auto saved = FinancialYearBook::save(db(), 4, QDate(2019, 7, 1), QDate(2020, 6, 30), true, 1);
    EXPECT_EQ(saved.abbreviation, QStringLiteral("2019-20"));
    EXPECT_EQ(year(4), QStringLiteral("4|2019-07-01|2020-06-30|2019-20"));
    EXPECT_EQ(headers(4), QStringList({OpeningLine.arg(QStringLiteral("2019-06-30")),
                                       ClosingLine.arg(QStringLiteral("2020-06-30"))}));
    EXPECT_TRUE(lines(YearHeaders::openingHeader(db(), 4)).isEmpty());
    EXPECT_EQ(lines(YearHeaders::headerOf(db(), 4, TranClosingBalance)),
              QStringList({QStringLiteral("13001001|Closing Inventory|Closing Balance|0|null"),
                           QStringLiteral("50001006|Closing Inventory|Closing Balance|null|0")}));

    // Labels: four digits of the first day's year, two of the last day's.
    const struct {
        // The first case starts and ends in 2020 and still gets both parts, 2020-20. The other two
        // cross a decade, where the last two digits must come from the end date: 2009-10 and
        // 2029-30.
        QDate start, end;
        const char* label;
    } labels[] = {{QDate(2020, 1, 1), QDate(2020, 12, 31), "2020-20"},
                  {QDate(2009, 4, 1), QDate(2010, 3, 31), "2009-10"},
                  {QDate(2029, 7, 1), QDate(2030, 6, 30), "2029-30"}};
    for (const auto& l : labels) EXPECT_EQ(FinancialYearBook::abbreviation(l.start, l.end), QLatin1String(l.label));
}

// The refused table is the one for the lines, so the save fails although the year and its headers
// could be written. The counts are taken beforehand because the company already has year 1 and its
// documents.
TEST_F(FinancialYearsTest, AFailureOnTheClosingLinesLeavesNeitherTheYearNorAHeader)
{
    const int years = count(QStringLiteral("SELECT COUNT(*) FROM FinancialYear"));
    const int documents = count(QStringLiteral("SELECT COUNT(*) FROM Transactions"));
    faults::refuseInserts(db(), QStringLiteral("SubTransactions"));
    EXPECT_ANY_THROW(FinancialYearBook::save(db(), 2, QDate(2019, 7, 1), QDate(2020, 6, 30), true, 1));
    // Inserts are allowed again before the counts are compared; reading needs no insert, so this
    // doesn't affect what the failed save left.
    faults::restoreInserts(db(), QStringLiteral("SubTransactions"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM FinancialYear")), years);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions")), documents);
}

// Redating must change the two headers in place. Lines refer to their header by TranNo, so a
// header written again under a new number would lose the opening balances and the closing stock
// posted to it.
TEST_F(FinancialYearsTest, RedatingRewritesTheHeadersAndKeepsTheirNumbersStampsAndLines)
{
    FinancialYearBook::save(db(), 2, QDate(2019, 7, 1), QDate(2020, 6, 30), true, 1);
    const qint64 opening = YearHeaders::openingHeader(db(), 2);
    const qint64 closing = YearHeaders::headerOf(db(), 2, TranClosingBalance);
    // An opening line, a closing-stock posting and stray header values.
    Sql::run(db(), QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (%1, 10001001, 50000)").arg(opening));
    Sql::run(db(), QStringLiteral("UPDATE SubTransactions SET Debit = 70000 WHERE TranNo = %1 AND AccCode = 13001001").arg(closing));
    // Each header column gets a value that the save must either replace or keep: date, text and
    // amount go back to the standard ones, UserAdded and TimeAdded stay, UserEdited and TimeEdited
    // move on.
    Sql::run(db(), QStringLiteral("UPDATE Transactions SET TranDate = '2020-03-31', Text1 = 'x', TrAmount = 5, "
                                  "UserAdded = 7, TimeAdded = '2019-01-01T10:00:00', UserEdited = 7, "
                                  "TimeEdited = '2019-01-01T10:00:00' WHERE FYID = 2"));
    const QStringList openingLines = lines(opening);
    const QStringList closingLines = lines(closing);

    FinancialYearBook::save(db(), 2, QDate(2019, 8, 1), QDate(2020, 7, 31), false, 3);
    // Both dates move by a month but stay in the same calendar years, so the label is still
    // 2019-20.
    EXPECT_EQ(year(2), QStringLiteral("2|2019-08-01|2020-07-31|2019-20"));
    EXPECT_EQ(headers(2), QStringList({OpeningLine.arg(QStringLiteral("2019-07-31")),
                                       ClosingLine.arg(QStringLiteral("2020-07-31"))}));
    EXPECT_EQ(YearHeaders::openingHeader(db(), 2), opening);
    EXPECT_EQ(YearHeaders::headerOf(db(), 2, TranClosingBalance), closing);
    EXPECT_EQ(lines(opening), openingLines);
    EXPECT_EQ(lines(closing), closingLines);
    Sql stamps(db(), QStringLiteral("SELECT DISTINCT UserAdded || '|' || TimeAdded || '|' || UserEdited FROM Transactions "
                                    "WHERE FYID = 2"));
    EXPECT_EQ(stamps.scalar().toString(), QStringLiteral("7|2019-01-01T10:00:00|3"));
    // The stamps are ISO text, which sorts in time order. The old 2019-01-01T10:00:00 is below
    // '2020' and a stamp from the save is above it, so 2 means that both headers were stamped
    // again.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FYID = 2 AND TimeEdited > '2020'")), 2);

    // A missing header comes back; the closing one with its lines.
    Sql::run(db(), QStringLiteral("DELETE FROM Transactions WHERE TranNo = %1").arg(closing));
    FinancialYearBook::save(db(), 2, QDate(2019, 8, 1), QDate(2020, 7, 31), false, 1);
    // The closing header is looked up by year and type, since the number held in closing belongs
    // to the deleted row.
    EXPECT_EQ(lines(YearHeaders::headerOf(db(), 2, TranClosingBalance)).size(), 2);
    EXPECT_EQ(YearHeaders::openingHeader(db(), 2), opening);
}

TEST_F(FinancialYearsTest, TheWindowAddsAYearAndChangesTheDatesOfAnother)
{
    threeYears();
    FinancialYears* w = open();
    // Year 1 comes last although its id is the lowest, so the list doesn't follow FYID. Its label
    // is cut from the stored row, from the fourth field on, so the test needn't know the company's
    // own dates.
    EXPECT_EQ(ui::texts(w, QStringLiteral("FYList")),
              QStringList({QStringLiteral("2017-18"), QStringLiteral("2018-19"), year(1).section(u'|', 3)}));
    // The login year is shown.
    EXPECT_EQ(w->FID->text(), QStringLiteral("1"));

    // Add proposes the next id and today; saving today to today is refused.
    ui::click(w, QStringLiteral("AddBttn"));
    // RecordMode is -1 while a year is being added and 0 once it is stored. A refused save leaves
    // it at -1, so the next Save still adds.
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->FID->text(), QStringLiteral("4"));
    EXPECT_EQ(w->FYDate[0]->date(), QDate::currentDate());
    EXPECT_FALSE(w->FYList->isEnabled());
    EXPECT_FALSE(w->AddBttn->isEnabled());
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(FinancialYearBook::InvalidDatesText, FinancialYearBook::InvalidDatesTitle);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM FinancialYear")), 3);
    EXPECT_EQ(w->RecordMode, -1);

    typeDate(w, 0, QDate(2019, 7, 1));
    typeDate(w, 1, QDate(2020, 6, 30));
    EXPECT_EQ(w->FYDate[0]->date(), QDate(2019, 7, 1));
    EXPECT_EQ(w->FYDate[1]->date(), QDate(2020, 6, 30));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(year(4), QStringLiteral("4|2019-07-01|2020-06-30|2019-20"));
    EXPECT_EQ(headers(4).size(), 2);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_TRUE(w->FYList->isEnabled());
    EXPECT_TRUE(w->AddBttn->isEnabled());
    EXPECT_EQ(w->FYAbbreviation->text(), QStringLiteral("2019-20"));
    EXPECT_EQ(ui::currentText(w->FYList), QStringLiteral("2019-20"));

    // Changing a date locks the list and Add until the save.
    ui::pickText(w, QStringLiteral("FYList"), QStringLiteral("2017-18"));
    EXPECT_EQ(w->FID->text(), QStringLiteral("2"));
    typeDate(w, 1, QDate(2018, 5, 31));
    EXPECT_FALSE(w->FYList->isEnabled());
    EXPECT_FALSE(w->AddBttn->isEnabled());
    // An end equal to the start, 2017-07-01 for both, is refused when changing a year just as when
    // adding one, and the stored row keeps its old end.
    typeDate(w, 1, QDate(2017, 7, 1));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(FinancialYearBook::InvalidDatesText, FinancialYearBook::InvalidDatesTitle);
    EXPECT_EQ(year(2), QStringLiteral("2|2017-07-01|2018-06-30|2017-18"));
    typeDate(w, 1, QDate(2018, 5, 31));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(year(2), QStringLiteral("2|2017-07-01|2018-05-31|2017-18"));
    // Headers come in TranNo order, so the last one is the closing header; its date follows the
    // new end of the year.
    EXPECT_EQ(headers(2).last(), ClosingLine.arg(QStringLiteral("2018-05-31")));
    EXPECT_TRUE(w->FYList->isEnabled());
    // The login keeps the dates it read.
    EXPECT_EQ(s.ctx.FYID, 1);
}

// Escape is sent to the date picker and not to the window, so it also shows that the field doesn't
// swallow the key. The typed year is complete and valid, yet only year 1 may be stored.
TEST_F(FinancialYearsTest, EscapeInTheMiddleOfAddingClosesAndAddsNothing)
{
    FinancialYears* w = open();
    ui::click(w, QStringLiteral("AddBttn"));
    typeDate(w, 0, QDate(2019, 7, 1));
    typeDate(w, 1, QDate(2020, 6, 30));
    ui::key(w->FYDate[1], Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM FinancialYear")), 1);
}

TEST_F(FinancialYearsTest, AFailedSaveIsShownAndKeepsTheTypedYear)
{
    FinancialYears* w = open();
    ui::click(w, QStringLiteral("AddBttn"));
    typeDate(w, 0, QDate(2019, 7, 1));
    typeDate(w, 1, QDate(2020, 6, 30));
    faults::refuseInserts(db(), QStringLiteral("SubTransactions"));
    ui::click(w, QStringLiteral("SaveBttn"));
    // Taking the message removes it and shows that the database's own error text reaches the user.
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM FinancialYear")), 1);
    EXPECT_EQ(w->RecordMode, -1);
    EXPECT_EQ(w->FYDate[0]->date(), QDate(2019, 7, 1));

    faults::restoreInserts(db(), QStringLiteral("SubTransactions"));
    // Nothing is typed again: the window kept its dates and its adding mode, so the same click now
    // stores them as year 2.
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(year(2), QStringLiteral("2|2019-07-01|2020-06-30|2019-20"));
}

} // namespace
