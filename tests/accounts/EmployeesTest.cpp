#include "accounts/AccountsWindows.h"
#include "accounts/Employees.h"
#include "core/rows/MasterData.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>

#include <functional>

namespace {

// Every employee with every column, to show that a refused action wrote nothing.
QString employeeRows(const QSqlDatabase& db) { return master::tableRows(db, {QStringLiteral("Employees ORDER BY EmpID")}); }

// One employee's columns by name.
QVariantMap employee(const QSqlDatabase& db, const QString& name)
{
    Sql q(db, QStringLiteral("SELECT * FROM Employees WHERE EmpName = :n"));
    q.bind(QStringLiteral(":n"), name).exec();
    QVariantMap row;
    if (q.next()) {
        const QSqlRecord r = q.query().record();
        for (int i = 0; i < r.count(); ++i) row.insert(r.fieldName(i), q.value(i));
    }
    return row;
}

using ui::currentText;

Employees* openEmployees(TestSession& s)
{
    return master::open<Employees>(s, QStringLiteral("Employees"));
}

// Clicks a check box on its tick mark, as a user does.
void tick(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QApplication::processEvents();
}

bool browsing(Employees* w) { return w->EmpList->isEnabled() && w->AddBttn->isEnabled() && w->DelBttn->isEnabled(); }
bool editing(Employees* w) { return !w->EmpList->isEnabled() && !w->AddBttn->isEnabled() && !w->DelBttn->isEnabled(); }

class EmployeesTest : public ::testing::Test {
protected:
    void SetUp() override { registerAccountsWindows(*s.host); }
    TestSession s;
};

} // namespace

TEST(EmployeesRefusals, EachRefusedSaveOrDeleteShowsItsMessageAndWritesNothing)
{
    using Case = master::Refusal<Employees>;
    using Db = std::function<void(const QSqlDatabase&)>;
    const Db none = [](const QSqlDatabase&) {};
    // Every case but the first has the employee Ali beside the general one.
    const auto ali = [](const QSqlDatabase& db) {
        return Sql(db, QStringLiteral("SELECT EmpID FROM Employees WHERE EmpName = 'Ali'")).scalar().toLongLong();
    };
    const auto deleteAli = [](Employees* w) {
        ui::pickText(w, QStringLiteral("EmpList"), QStringLiteral("Ali"));
        ui::click(w, QStringLiteral("DelBttn"));
    };
    const auto staysEditing = [](Employees* w) { EXPECT_TRUE(editing(w)); };
    const auto browses = [](Employees* w) { EXPECT_FALSE(editing(w)); };
    const QString cannotDelete = QStringLiteral("Cannot Delete");

    const Case cases[] = {
        {"the last employee, used nowhere", [](const QSqlDatabase& db) { Sql::run(db, QStringLiteral("DELETE FROM Employees WHERE EmpName = 'Ali'")); },
         [](Employees* w) { ui::click(w, QStringLiteral("DelBttn")); }, cannotDelete,
         QStringLiteral("You cannot delete the last employee in record."), QStringLiteral("EmpTxt0"), false, browses},
        {"named on a cancelled document of another year (before the customer test)",
         [ali](const QSqlDatabase& db) {
             build::Document d;
             d.type = TranCashReceipt;
             d.fyid = 7;
             d.cancelled = true;
             d.empId = ali(db);
             build::document(db, d);
             build::customer(db, 12001002, QStringLiteral("Harbour Stores"), {.empId = ali(db)});
         },
         deleteAli, cannotDelete, QStringLiteral("There have been transactions recorded for the selected employee."), QString(), false, browses},
        {"a customer's account manager",
         [ali](const QSqlDatabase& db) { build::customer(db, 12001002, QStringLiteral("Harbour Stores"), {.empId = ali(db)}); },
         deleteAli, cannotDelete, QStringLiteral("There have been customers linked with the selected employee."), QString(), false, browses},
        {"in charge of a job",
         [ali](const QSqlDatabase& db) {
             Sql q(db, QStringLiteral("INSERT INTO Jobs (JobNo, JobDesc, InchargeID, Status) VALUES (1, 'Refit', :e, 0)"));
             q.bind(QStringLiteral(":e"), ali(db)).exec();
         },
         deleteAli, cannotDelete, QStringLiteral("There have been jobs linked with the selected employee."), QString(), false, browses},
        {"a new employee without a name", none,
         [](Employees* w) {
             ui::click(w, QStringLiteral("AddBttn"));
             ui::type(w, QStringLiteral("EmpTxt1"), QStringLiteral("Karim"));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         QStringLiteral("Cannot Save"), QStringLiteral("Give employee name to save record."), QString(), false, staysEditing},
        {"a stored employee's name emptied", none,
         [](Employees* w) {
             ui::pickText(w, QStringLiteral("EmpList"), QStringLiteral("Ali"));
             ui::type(w, QStringLiteral("EmpTxt0"), QStringLiteral(" "));
             ui::click(w, QStringLiteral("SaveBttn"));
         },
         QStringLiteral("Cannot Save"), QStringLiteral("Give employee name to save record."), QString(), false, staysEditing},
        {"question", none, deleteAli, MasterData::DeleteConfirmation, QStringLiteral("Are you sure, you want to delete this employee?"),
         QString(), true, browses},
    };

    master::expectRefusals<Employees>(
        QStringLiteral("Employees"),
        [](TestSession& s) {
            registerAccountsWindows(*s.host);
            build::employee(s.db(), QStringLiteral("Ali"));
        },
        employeeRows, {std::begin(cases), std::end(cases)});
}

TEST_F(EmployeesTest, AddStartsOnTodayAndSaveWritesEveryDetailAsTyped)
{
    Employees* w = openEmployees(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Employees"));
    // The company's own employee has no birth or leaving date: the pickers
    // show today, and that is no change of the user's.
    EXPECT_EQ(ui::texts(w, QStringLiteral("EmpList")), QStringList{"General"});
    EXPECT_EQ(w->DoB->date(), QDate::currentDate());
    EXPECT_TRUE(browsing(w));
    EXPECT_FALSE(w->LDt->isEnabled());

    ui::click(w, QStringLiteral("AddBttn"));
    EXPECT_TRUE(editing(w));
    EXPECT_TRUE(w->EmpTxt[0]->hasFocus());
    EXPECT_EQ(w->EmpTxt[0]->text(), QString());
    for (QDateEdit* d : {w->DoB, w->JDt, w->LDt}) EXPECT_EQ(d->date(), QDate::currentDate()) << d->objectName().toStdString();
    EXPECT_FALSE(w->StatusOpt->isChecked());
    EXPECT_FALSE(w->LDt->isEnabled());

    const struct {
        int box;
        const char* text;
    } typed[] = {{0, "Bilal Khan"}, {1, "Tariq Khan"}, {2, "12 Mall Road"}, {3, "555-0101"}, {4, "bilal@example.com"},
                 {5, "35202-1234567-1"}, {6, "about 40k"}, {7, "Sales Officer"}, {9, "on probation"}, {10, "Mr. Aslam"}};
    for (const auto& t : typed) ui::type(w, QStringLiteral("EmpTxt%1").arg(t.box), QString::fromLatin1(t.text));
    ui::type(w, QStringLiteral("EmpDeptt"), QStringLiteral("Sales"));
    w->DoB->setFocus();
    ui::keys(w->DoB, QStringLiteral("15031990"));
    EXPECT_EQ(w->DoB->date(), QDate(1990, 3, 15));
    w->JDt->setDate(QDate(2020, 1, 6));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(currentText(w->EmpList), QStringLiteral("Bilal Khan"));

    const QVariantMap row = employee(s.db(), QStringLiteral("Bilal Khan"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QVariantMap expected{
        {"EmpID", w->EmpID->text().toLongLong()},
        {"EmpName", "Bilal Khan"},
        {"FatherName", "Tariq Khan"},
        {"Address", "12 Mall Road"},
        {"Telephone", "555-0101"},
        {"EMail", "bilal@example.com"},
        {"DateofBirth", "1990-03-15"},
        {"NICNo", "35202-1234567-1"},
        {"Department", "Sales"},
        {"Designation", "Sales Officer"},
        {"Salary", "about 40k"},
        {"DateJoin", "2020-01-06"},
        {"DateLeft", today},
        {"Remarks", "on probation"},
        {"Reference", "Mr. Aslam"},
        {"Status", 0},
    };
    ASSERT_EQ(row.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        EXPECT_EQ(row.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    }
}

TEST_F(EmployeesTest, JobLeftOpensTheLeavingDateAndIsStoredWithIt)
{
    build::employee(s.db(), QStringLiteral("Ali"));
    build::employee(s.db(), QStringLiteral("Zara"));
    Employees* w = openEmployees(s);
    ASSERT_NE(w, nullptr);

    ui::pickText(w, QStringLiteral("EmpList"), QStringLiteral("Ali"));
    EXPECT_FALSE(w->LDt->isEnabled());
    tick(w->StatusOpt);
    EXPECT_TRUE(w->StatusOpt->isChecked());
    EXPECT_TRUE(w->LDt->isEnabled());
    EXPECT_TRUE(editing(w));
    w->LDt->setDate(QDate(2024, 5, 31));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_TRUE(browsing(w));
    const QVariantMap ali = employee(s.db(), QStringLiteral("Ali"));
    EXPECT_EQ(ali.value(QStringLiteral("Status")).toInt(), 1);
    EXPECT_EQ(ali.value(QStringLiteral("DateLeft")).toString(), QStringLiteral("2024-05-31"));

    // Each employee shows his own state; those who have left stay listed.
    ui::pickText(w, QStringLiteral("EmpList"), QStringLiteral("Zara"));
    EXPECT_FALSE(w->StatusOpt->isChecked());
    EXPECT_FALSE(w->LDt->isEnabled());
    ui::pickText(w, QStringLiteral("EmpList"), QStringLiteral("Ali"));
    EXPECT_TRUE(w->StatusOpt->isChecked());
    EXPECT_TRUE(w->LDt->isEnabled());
    EXPECT_EQ(w->LDt->date(), QDate(2024, 5, 31));
    EXPECT_TRUE(browsing(w));

    // Unticking locks the date again.
    tick(w->StatusOpt);
    EXPECT_FALSE(w->LDt->isEnabled());
    EXPECT_TRUE(editing(w));
}

TEST_F(EmployeesTest, TheDepartmentListOffersWhatIsStoredAndADepartmentAloneLocksNothing)
{
    build::employee(s.db(), QStringLiteral("Ali"), QStringLiteral("Stores"));
    build::employee(s.db(), QStringLiteral("Zara"), QStringLiteral("accounts"));
    build::employee(s.db(), QStringLiteral("Omar"), QStringLiteral("Accounts"));
    Employees* w = openEmployees(s);
    ASSERT_NE(w, nullptr);
    // Each department once, by name; none for the blank ones.
    EXPECT_EQ(ui::entries(w->EmpDeptt).size(), 2);
    EXPECT_EQ(ui::entries(w->EmpDeptt).at(0).toLower(), QStringLiteral("accounts"));
    EXPECT_EQ(ui::entries(w->EmpDeptt).at(1), QStringLiteral("Stores"));

    ui::pickText(w, QStringLiteral("EmpList"), QStringLiteral("Ali"));
    EXPECT_EQ(w->EmpDeptt->currentText(), QStringLiteral("Stores"));
    ui::type(w, QStringLiteral("EmpDeptt"), QStringLiteral("Dispatch"));
    EXPECT_TRUE(browsing(w));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(employee(s.db(), QStringLiteral("Ali")).value(QStringLiteral("Department")).toString(), QStringLiteral("Dispatch"));

    // Stored by another program meanwhile: offered once the box is entered.
    build::employee(s.db(), QStringLiteral("Bina"), QStringLiteral("Workshop"));
    ui::leave(w->EmpDeptt);
    w->EmpList->setFocus();
    EXPECT_FALSE(ui::entries(w->EmpDeptt).contains(QStringLiteral("Workshop")));
    w->EmpDeptt->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(ui::entries(w->EmpDeptt).contains(QStringLiteral("Dispatch")));
    EXPECT_TRUE(ui::entries(w->EmpDeptt).contains(QStringLiteral("Workshop")));
    EXPECT_FALSE(ui::entries(w->EmpDeptt).contains(QStringLiteral("Stores")));
    EXPECT_EQ(w->EmpDeptt->currentText(), QStringLiteral("Dispatch")); // what the box shows stays
    EXPECT_TRUE(browsing(w));

    // A department changed without Save is stored when another employee is chosen.
    ui::type(w, QStringLiteral("EmpDeptt"), QStringLiteral("Transport"));
    ui::pickText(w, QStringLiteral("EmpList"), QStringLiteral("Zara"));
    s.messages.expectNone();
    EXPECT_EQ(employee(s.db(), QStringLiteral("Ali")).value(QStringLiteral("Department")).toString(), QStringLiteral("Transport"));
    EXPECT_EQ(w->EmpDeptt->currentText(), QStringLiteral("accounts"));
}

TEST_F(EmployeesTest, CancelDropsTheChangesAndStartsFromTheFirstEmployee)
{
    build::employee(s.db(), QStringLiteral("Ali"));
    build::employee(s.db(), QStringLiteral("Zara"));
    const QString before = employeeRows(s.db());
    Employees* w = openEmployees(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(currentText(w->EmpList), QStringLiteral("Ali"));

    ui::pickText(w, QStringLiteral("EmpList"), QStringLiteral("Zara"));
    ui::type(w, QStringLiteral("EmpTxt6"), QStringLiteral("50000"));
    EXPECT_TRUE(editing(w));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(currentText(w->EmpList), QStringLiteral("Ali"));
    EXPECT_EQ(w->EmpTxt[0]->text(), QStringLiteral("Ali"));
    ui::pickText(w, QStringLiteral("EmpList"), QStringLiteral("Zara"));
    EXPECT_EQ(w->EmpTxt[6]->text(), QString());

    ui::click(w, QStringLiteral("AddBttn"));
    ui::type(w, QStringLiteral("EmpTxt0"), QStringLiteral("Bilal"));
    ui::click(w, QStringLiteral("CancelBttn"));
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(ui::texts(w, QStringLiteral("EmpList")), (QStringList{"Ali", "General", "Zara"}));
    EXPECT_EQ(employeeRows(s.db()), before);
}

TEST_F(EmployeesTest, AConfirmedDeleteRemovesTheEmployeeUntilOneIsLeft)
{
    const qint64 ali = build::employee(s.db(), QStringLiteral("Ali"));
    Employees* w = openEmployees(s);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(currentText(w->EmpList), QStringLiteral("Ali"));

    s.messages.answerYes();
    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectQuestion(QStringLiteral("Are you sure, you want to delete this employee?"));
    EXPECT_EQ(ui::texts(w, QStringLiteral("EmpList")), QStringList{"General"});
    EXPECT_FALSE(Sql(s.db(), QStringLiteral("SELECT 1 FROM Employees WHERE EmpID = ") + QString::number(ali)).scalar().isValid());

    ui::click(w, QStringLiteral("DelBttn"));
    s.messages.expectInformation(QStringLiteral("You cannot delete the last employee in record."), QStringLiteral("Cannot Delete"));
    EXPECT_TRUE(w->EmpTxt[0]->hasFocus());
}
