/*
 * Runs a master-data frame against a real table and real widgets, and checks both what the boxes
 * show and what the table holds afterwards. The fixture supplies the frame's callbacks: rows are
 * read by one query, a new row starts from preset values, a save is first checked and then written
 * by an INSERT or an UPDATE. Each test then works the window as a user would, through the list,
 * the boxes and the buttons. A hook that runs after the write lets a test refuse or throw at that
 * point and see that nothing stays stored.
 */
#include "common/controls/MasterDataFrame.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Uses the one string as both caption and object name, because the tests click and look up the
// buttons by object name. The parent owns the button.
QPushButton* button(const char* name, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromLatin1(name), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A one-level master-data window over a small table of its own.
class MasterDataFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sql::run(s.db(), QStringLiteral("CREATE TABLE Things (ID INTEGER PRIMARY KEY, Name TEXT, Flag INTEGER, Kind INTEGER, Since TEXT)"));
        // The two rows differ in every column, so a box that failed to follow the list from one to
        // the other would show it.
        Sql::run(s.db(), QStringLiteral("INSERT INTO Things VALUES (1, 'Alpha', 1, 20, '2024-03-01'), (2, 'Beta', 0, 10, '2024-05-02')"));

        window = std::make_unique<QWidget>();
        list = new QListView(window.get());
        list->setObjectName(QStringLiteral("List"));
        name = new QLineEdit(window.get());
        name->setObjectName(QStringLiteral("NameBox"));
        flag = new QCheckBox(window.get());
        kind = new QComboBox(window.get());
        // The number is the item's data, which is what the Kind column stores; the text is only
        // shown. Alpha's 20 therefore appears as "Large".
        kind->addItem(QStringLiteral("Small"), 10);
        kind->addItem(QStringLiteral("Large"), 20);
        since = new QDateEdit(window.get());
        auto* layout = new QVBoxLayout(window.get());
        for (QWidget* w : std::initializer_list<QWidget*>{list, name, flag, kind, since}) layout->addWidget(w);
        for (const char* b : {"Add", "Save", "Cancel", "Del"}) layout->addWidget(button(b, window.get()));

        frame = new MasterDataFrame(s.ctx, list, QStringLiteral("Name"), QStringLiteral("ID"), window.get());
        frame->bind(name, QStringLiteral("Name"));
        frame->bind(flag, QStringLiteral("Flag"));
        frame->bind(kind, QStringLiteral("Kind"));
        frame->bind(since, QStringLiteral("Since"));
        frame->setButtons(ui::child<QPushButton>(window.get(), QStringLiteral("Add")), ui::child<QPushButton>(window.get(), QStringLiteral("Save")),
                          ui::child<QPushButton>(window.get(), QStringLiteral("Cancel")), ui::child<QPushButton>(window.get(), QStringLiteral("Del")));
        // Sorting by name decides where a saved row lands in the list: an added "Aardvark" comes
        // back ahead of "Alpha".
        frame->readRows = [this] {
            Sql q(s.db(), QStringLiteral("SELECT * FROM Things ORDER BY Name"));
            q.exec();
            return MasterData::rows(q);
        };
        // Flag is left out of the preset values; Kind 10 and the date are what an added row stores
        // when the user fills in nothing but the name.
        frame->newRow = [] { return MasterRow{{QStringLiteral("Name"), QString()}, {QStringLiteral("Kind"), 10}, {QStringLiteral("Since"), "2024-01-01"}}; };
        // Returning nullopt lets the save go on. The refusal's third string is the object name of
        // the box that gets the focus.
        frame->checkSave = [](const MasterRow& row) -> std::optional<Refusal> {
            if (MasterData::text(row.value(QStringLiteral("Name"))).isEmpty())
                return Refusal{QStringLiteral("Cannot Save"), QStringLiteral("Give a name."), QStringLiteral("NameBox")};
            return std::nullopt;
        };
        // isAdding() picks the statement and, with it, the bindings: the :id placeholder exists
        // only in the UPDATE.
        frame->storeRow = [this](MasterRow& row) -> std::optional<Refusal> {
            Sql q(s.db(), frame->isAdding() ? QStringLiteral("INSERT INTO Things (Name, Flag, Kind, Since) VALUES (:n, :f, :k, :d)")
                                            : QStringLiteral("UPDATE Things SET Name = :n, Flag = :f, Kind = :k, Since = :d WHERE ID = :id"));
            q.bind(QStringLiteral(":n"), row.value(QStringLiteral("Name"))).bind(QStringLiteral(":f"), row.value(QStringLiteral("Flag")))
                .bind(QStringLiteral(":k"), row.value(QStringLiteral("Kind")))
                .bind(QStringLiteral(":d"), row.value(QStringLiteral("Since")).toDate());
            if (!frame->isAdding()) q.bind(QStringLiteral(":id"), row.value(QStringLiteral("ID")));
            q.exec();
            // The row is passed by reference, so the key the database gave the new row gets back
            // to the frame, which has to find that row again in the list it reads after the save.
            if (frame->isAdding()) row.insert(QStringLiteral("ID"), q.lastInsertId());
            return afterWrite ? afterWrite() : std::nullopt;
        };
        // Comes after the binds and callbacks, since filling the list needs readRows and showing
        // the current row needs the bound boxes.
        frame->reload();
        ui::showActive(window.get());
    }

    // Gives a single value as text, so counts and numbers are compared as strings, such as "2".
    QString stored(const char* sql) { return Sql(s.db(), QString::fromLatin1(sql)).scalar().toString(); }

    // Declared before the window and so destroyed after it: the callbacks reach the database
    // through this session. The plain widget pointers below belong to the window.
    TestSession s;
    std::unique_ptr<QWidget> window;
    QListView* list = nullptr;
    QLineEdit* name = nullptr;
    QCheckBox* flag = nullptr;
    QComboBox* kind = nullptr;
    QDateEdit* since = nullptr;
    MasterDataFrame* frame = nullptr;
    // Empty unless a test sets it, in which case its result becomes storeRow's own.
    std::function<std::optional<Refusal>()> afterWrite; // runs after the row is written
};

} // namespace

TEST_F(MasterDataFrameTest, BoundControlsShowTheCurrentRowAndSaveStoresWhatTheyHold)
{
    EXPECT_EQ(ui::texts(window.get(), QStringLiteral("List")), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(name->text(), QStringLiteral("Alpha"));
    EXPECT_TRUE(flag->isChecked());
    EXPECT_EQ(kind->currentText(), QStringLiteral("Large"));
    EXPECT_EQ(since->date(), QDate(2024, 3, 1));
    EXPECT_FALSE(frame->isEdited());

    ui::pickText(window.get(), QStringLiteral("List"), QStringLiteral("Beta"));
    EXPECT_EQ(name->text(), QStringLiteral("Beta"));
    EXPECT_FALSE(flag->isChecked());
    EXPECT_EQ(kind->currentText(), QStringLiteral("Small"));

    // Index 1 is "Large", data 20. With the flag ticked and the date untouched, Beta's row should
    // read 1/20/2024-05-02.
    kind->setCurrentIndex(1);
    flag->setChecked(true);
    EXPECT_TRUE(frame->isEdited());
    ui::click(window.get(), QStringLiteral("Save"));
    s.messages.expectNone();
    EXPECT_EQ(stored("SELECT Flag || '/' || Kind || '/' || Since FROM Things WHERE ID = 2"), QStringLiteral("1/20/2024-05-02"));
    EXPECT_FALSE(frame->isEdited());
    EXPECT_EQ(frame->currentKey().toLongLong(), 2);

    ui::click(window.get(), QStringLiteral("Add"));
    ui::type(window.get(), QStringLiteral("NameBox"), QStringLiteral("Aardvark"));
    ui::click(window.get(), QStringLiteral("Save"));
    EXPECT_EQ(ui::texts(window.get(), QStringLiteral("List")), (QStringList{"Aardvark", "Alpha", "Beta"}));
    EXPECT_EQ(list->currentIndex().data().toString(), QStringLiteral("Aardvark")); // the new row stays current
    EXPECT_EQ(stored("SELECT Kind || '/' || Since FROM Things WHERE Name = 'Aardvark'"), QStringLiteral("10/2024-01-01"));
}

TEST_F(MasterDataFrameTest, AFrameThatLocksOnEditKeepsItsListLockedUntilSaveOrCancel)
{
    // The fixture leaves this setting alone, so only this test asks for the lock.
    frame->setLockOnEdit(true);
    frame->show(QStringLiteral("Name"), QStringLiteral("Set by the window")); // not the user's edit
    EXPECT_EQ(frame->state(), MasterDataFrame::State::Browsing);
    ui::click(window.get(), QStringLiteral("Cancel"));

    ui::type(window.get(), QStringLiteral("NameBox"), QStringLiteral("Alpine"));
    EXPECT_EQ(frame->state(), MasterDataFrame::State::Editing);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(ui::child<QPushButton>(window.get(), QStringLiteral("Add"))->isEnabled());
    EXPECT_FALSE(ui::child<QPushButton>(window.get(), QStringLiteral("Del"))->isEnabled());
    ui::click(window.get(), QStringLiteral("Cancel"));
    EXPECT_EQ(name->text(), QStringLiteral("Alpha"));
    EXPECT_TRUE(list->isEnabled());

    // Emptying the name makes checkSave refuse, which must leave the frame editing with the focus
    // back in the name box, so that the next keys go straight in.
    name->setFocus();
    name->selectAll();
    ui::key(name, Qt::Key_Backspace);
    ui::click(window.get(), QStringLiteral("Save"));
    s.messages.expectInformation(QStringLiteral("Give a name."), QStringLiteral("Cannot Save"));
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(frame->state(), MasterDataFrame::State::Editing);
    ui::keys(name, QStringLiteral("Alpine"));
    ui::click(window.get(), QStringLiteral("Save"));
    EXPECT_EQ(frame->state(), MasterDataFrame::State::Browsing);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(stored("SELECT Name FROM Things WHERE ID = 1"), QStringLiteral("Alpine"));
}

TEST_F(MasterDataFrameTest, ARefusalOrFailureInsideTheWriteStoresNothingAndKeepsTheInput)
{
    ui::click(window.get(), QStringLiteral("Add"));
    ui::type(window.get(), QStringLiteral("NameBox"), QStringLiteral("Gamma"));

    // Refused after the row was written: all of it is rolled back.
    afterWrite = [] { return Refusal{QStringLiteral("Cannot Save"), QStringLiteral("Taken meanwhile."), QString()}; };
    // By the time of the refusal the INSERT has run, so a count of 2, the fixture's own rows,
    // shows that it was undone.
    ui::click(window.get(), QStringLiteral("Save"));
    s.messages.expectInformation(QStringLiteral("Taken meanwhile."), QStringLiteral("Cannot Save"));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM Things"), QStringLiteral("2"));
    EXPECT_TRUE(frame->isAdding());
    EXPECT_EQ(name->text(), QStringLiteral("Gamma"));

    // A database failure is shown and changes nothing either.
    afterWrite = []() -> std::optional<Refusal> { throw DbError(DbError::Kind::Other, QStringLiteral("disk full")); };
    ui::click(window.get(), QStringLiteral("Save"));
    s.messages.expectFailure(QStringLiteral("disk full"));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM Things"), QStringLiteral("2"));
    EXPECT_TRUE(frame->isAdding());
    EXPECT_EQ(name->text(), QStringLiteral("Gamma"));

    // With the hook empty again storeRow returns nullopt. The frame is still adding, so the same
    // input goes in by a fresh INSERT without being retyped, and the count goes from 2 to 3.
    afterWrite = nullptr;
    ui::click(window.get(), QStringLiteral("Save"));
    s.messages.expectNone();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM Things"), QStringLiteral("3"));
}
