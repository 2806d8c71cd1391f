#include "common/documents/DefaultReportPeriod.h"
#include "core/documents/DocumentConversion.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

const QDate Start(2024, 4, 1);
const QDate End(2025, 3, 31);

qint64 count(const QSqlDatabase& db, const QString& sql) { return Sql(db, sql).scalar().toLongLong(); }

DocumentKind challans()
{
    DocumentKind k;
    k.tranType = 94;
    return k;
}

// A challan of one line of the pen, numbered n, as a conversion builds it.
std::function<DocumentPosting(qint64)> challanOf(const QSqlDatabase& db)
{
    return [db](qint64 number) {
        DocumentPosting p;
        p.header.set(QStringLiteral("DocNo"), number).set(QStringLiteral("TranType"), 94).set(QStringLiteral("FYID"), 1);
        RowValues line;
        line.set(QStringLiteral("Serial"), 1)
            .set(QStringLiteral("ItemCode"), QStringLiteral("PEN"))
            .set(ItemLineModel::ItemKeyColumn, build::itemKey(db, QStringLiteral("PEN")));
        p.lines = {line};
        return p;
    };
}

RowValues markD2(qint64 number)
{
    RowValues m;
    m.set(QStringLiteral("D2"), QString::number(number));
    return m;
}

} // namespace

TEST(DefaultReportPeriod, TodayInsideTheYearElseTheYearsFirstDayOrTheWholeYear)
{
    struct Case {
        QDate today;
        QDate date;
        QDate from;
        QDate to;
    };
    const QList<Case> cases = {
        {QDate(2024, 9, 15), QDate(2024, 9, 15), QDate(2024, 9, 15), QDate(2024, 9, 15)},
        {Start, Start, Start, Start},
        {End, End, End, End},
        {End.addDays(1), Start, Start, End},
        {Start.addDays(-1), Start, Start, End},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultReportPeriod::date(Start, End, c.today), c.date) << c.today.toString().toStdString();
        const DefaultReportPeriod::Period p = DefaultReportPeriod::period(Start, End, c.today);
        EXPECT_EQ(p.from, c.from) << c.today.toString().toStdString();
        EXPECT_EQ(p.to, c.to) << c.today.toString().toStdString();
    }
}

TEST(DocumentConversion, AConvertedDocumentIsDatedTodayOrTheYearsNearestDayButNeverBeforeItsSource)
{
    struct Case {
        QDate today;
        QDate source;
        QDate expected;
    };
    const QDate before = QDate(2024, 9, 10);
    const QList<Case> cases = {
        {QDate(2024, 9, 15), before, QDate(2024, 9, 15)},
        {Start, Start, Start},
        {End, before, End},
        {End.addDays(40), before, End},
        {Start.addDays(-40), Start, Start},
        // Today before its source, or before the year that holds it.
        {QDate(2024, 9, 15), QDate(2024, 9, 20), QDate(2024, 9, 20)},
        {Start.addDays(-40), QDate(2024, 4, 5), QDate(2024, 4, 5)},
        {End.addDays(40), End, End},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DocumentConversion::notBefore(DocumentConversion::targetDate(Start, End, c.today), c.source), c.expected)
            << c.today.toString().toStdString() << " " << c.source.toString().toStdString();
    }
}

TEST(DocumentConversion, WritesTheNextNumberAndTheMarkOrNothingAtAll)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    build::item(db, QStringLiteral("PEN"), QStringLiteral("Pen"));
    build::Document d;
    d.type = 94;
    d.docNo = 3;
    d.cancelled = true; // cancelled documents keep their number
    build::document(db, d);
    d.docNo = 9;
    d.fyid = 2;
    build::document(db, d);
    build::Document inv;
    inv.type = 32;
    const qint64 source = build::document(db, inv);

    const DocumentConversion::Plan plan{challans(), challanOf(db), &markD2, DocumentConversion::Names::Nothing};
    const DocumentConversion::Result r =
        DocumentConversion::write(db, 1, plan, source, 32);
    EXPECT_EQ(r.docNo, 4);
    EXPECT_EQ(count(db, QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = %1").arg(r.tranNo)), 4);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE TranNo = %1").arg(r.tranNo)), 1);
    EXPECT_EQ(Sql(db, QStringLiteral("SELECT D2 FROM Transactions WHERE TranNo = %1").arg(source)).scalar().toString(),
              QStringLiteral("4"));

    // A source that is gone (or of another type) takes the target with it.
    const qint64 flows = count(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow"));
    const qint64 headers = count(db, QStringLiteral("SELECT COUNT(*) FROM Transactions"));
    for (const auto& [tran, type] : {std::pair<qint64, int>{99999, 32}, {source, 30}}) {
        EXPECT_THROW(DocumentConversion::write(db, 1, plan, tran, type), DbError);
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM StockFlow")), flows);
        EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM Transactions")), headers);
    }
}

// Whatever a route builds, no target is stored dated before its source, and
// nothing is made from a source dated after the year's last day (its target
// could lie neither before it nor inside the year): refused with nothing
// written.
TEST(DocumentConversion, RefusesATargetDatedBeforeItsSourceOrASourceAfterTheYear)
{
    TempCompany company;
    const QSqlDatabase db = company.db();
    build::item(db, QStringLiteral("PEN"), QStringLiteral("Pen"));
    const QDate yearEnd = Sql(db, QStringLiteral("SELECT FinancialYearEnd FROM FinancialYear WHERE FYID = 1")).scalar().toDate();
    build::Document inv;
    inv.type = 32;
    inv.docNo = 6;
    inv.date = yearEnd.addDays(-10);
    const qint64 source = build::document(db, inv);
    const auto dated = [&](const QDate& date) {
        return DocumentConversion::Plan{challans(),
                                        [build = challanOf(db), date](qint64 number) {
                                            DocumentPosting p = build(number);
                                            p.header.set(QStringLiteral("TranDate"), date);
                                            return p;
                                        },
                                        &markD2, DocumentConversion::Names::Nothing};
    };
    const QString stored = QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 94");
    const auto refused = [&](const DocumentConversion::Plan& plan, const QString& expected) {
        try {
            DocumentConversion::write(db, 1, plan, source, 32);
            ADD_FAILURE() << "converted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), expected);
        }
        EXPECT_EQ(count(db, stored), 0);
        EXPECT_EQ(Sql(db, QStringLiteral("SELECT D2 FROM Transactions WHERE TranNo = %1").arg(source)).scalar().toString(), QString());
    };
    const QString day = yearEnd.addDays(-10).toString(QStringLiteral("dd-MM-yyyy"));
    refused(dated(yearEnd.addDays(-11)),
            QStringLiteral("The Delivery Challan made from Sale Invoice No. 6 (dated %1) cannot be dated %2, before it. Nothing "
                           "was saved.")
                .arg(day, yearEnd.addDays(-11).toString(QStringLiteral("dd-MM-yyyy"))));

    const auto redate = [&](const QDate& date) {
        Sql(db, QStringLiteral("UPDATE Transactions SET TranDate = :d WHERE TranNo = %1").arg(source))
            .bind(QStringLiteral(":d"), date)
            .exec();
    };
    redate(yearEnd.addDays(3));
    refused(dated(yearEnd.addDays(3)),
            QStringLiteral("Sale Invoice No. 6 is dated %1, after the financial year's last day (%2): a document made from it is "
                           "never dated before it, and would lie outside the year. Change its date first. Nothing was saved.")
                .arg(yearEnd.addDays(3).toString(QStringLiteral("dd-MM-yyyy")), yearEnd.toString(QStringLiteral("dd-MM-yyyy"))));

    // On its source's day it goes.
    redate(yearEnd);
    DocumentConversion::write(db, 1, dated(yearEnd), source, 32);
    EXPECT_EQ(count(db, stored), 1);
}
