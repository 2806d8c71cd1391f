#include "common/documents/ReferenceLookup.h"
#include "common/documents/ReturnNoteParts.h"
#include "core/rows/RowValues.h"
#include "data/DbError.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <memory>

// The parts the sale return's and the purchase return's windows share: the
// returned document's date kept as text, the nature of the note kept in
// Text7, and the look-up that runs when the returned document's number is
// left.

TEST(ReturnNoteParts, StoredDateReadsInTheNotesFormOrTheDatabases)
{
    const struct {
        const char* stored;
        QDate date; // invalid: no date
    } cases[] = {
        {"05/03/2024", QDate(2024, 3, 5)},
        {" 05/03/2024 ", QDate(2024, 3, 5)},
        {"2024-03-05", QDate(2024, 3, 5)},
        {"03/05/2024", QDate(2024, 5, 3)}, // day first, never month first
        {"31/02/2024", QDate()},
        {"", QDate()},
        {"5 March", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ReturnNoteParts::readReturnedDate(QString::fromLatin1(c.stored)), c.date);
    }

    // What reads as no date leaves the box as it was.
    QWidget form;
    QDateEdit* box = ReturnNoteParts::makeReturnedDateBox(QStringLiteral("D2Dt"), &form);
    EXPECT_EQ(box->objectName(), QStringLiteral("D2Dt"));
    EXPECT_EQ(box->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    box->setDate(QDate(2024, 1, 9));
    ReturnNoteParts::showReturnedDate(box, QStringLiteral("not a date"));
    EXPECT_EQ(box->date(), QDate(2024, 1, 9));
    ReturnNoteParts::showReturnedDate(box, QStringLiteral("2024-03-05"));
    EXPECT_EQ(box->date(), QDate(2024, 3, 5));
}

TEST(ReturnNoteParts, NatureIsARateAdjustmentOnlyWhenText7SaysOne)
{
    QWidget form;
    QComboBox* box = ReturnNoteParts::makeNatureBox(QStringLiteral("Sale Return (Increases Inventory)"), &form);
    EXPECT_EQ(box->objectName(), QStringLiteral("NoteType"));
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Sale Return (Increases Inventory)"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Rate Adjustment (No Change in Inventory)"));

    const struct {
        const char* text7;
        NoteKind nature;
    } cases[] = {
        {"1", NoteKindRateAdjustment}, {" 1 ", NoteKindRateAdjustment}, {"0", NoteKindReturn},
        {"", NoteKindReturn},          {"2", NoteKindReturn},           {"01", NoteKindReturn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text7);
        // Start from the other nature, so that a box left alone shows.
        box->setCurrentIndex(c.nature == NoteKindReturn ? NoteKindRateAdjustment : NoteKindReturn);
        ReturnNoteParts::showNature(box, RowValues().set(QStringLiteral("Text7"), c.text7));
        EXPECT_EQ(box->currentIndex(), int(c.nature));
        EXPECT_EQ(ReturnNoteParts::nature(box), c.nature);
    }
}

namespace {

void leave(QLineEdit* box, Qt::FocusReason reason)
{
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(box, &out);
}

} // namespace

TEST(ReferenceLookup, RunsOnLeavingForAnotherBoxButNotForAnotherWindowOrAPopup)
{
    TestSession s;
    auto form = std::make_unique<QWidget>();
    auto* reference = new QLineEdit(form.get());
    int lookups = 0;
    ReferenceLookup::onLeaving(s.ctx, reference, [&] { ++lookups; });

    const struct {
        Qt::FocusReason reason;
        int runs;
    } cases[] = {
        {Qt::TabFocusReason, 1},          {Qt::BacktabFocusReason, 1}, {Qt::MouseFocusReason, 1},
        {Qt::OtherFocusReason, 1},        {Qt::ShortcutFocusReason, 1}, {Qt::ActiveWindowFocusReason, 0},
        {Qt::PopupFocusReason, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.reason));
        lookups = 0;
        leave(reference, c.reason);
        EXPECT_EQ(lookups, c.runs);
    }
    // Every exit looks again.
    lookups = 0;
    leave(reference, Qt::TabFocusReason);
    leave(reference, Qt::TabFocusReason);
    EXPECT_EQ(lookups, 2);
    s.messages.expectNone();
}

TEST(ReferenceLookup, AFailingLookupIsShownAndTheBoxKeepsWorking)
{
    TestSession s;
    auto form = std::make_unique<QWidget>();
    auto* reference = new QLineEdit(form.get());
    int lookups = 0;
    ReferenceLookup::onLeaving(s.ctx, reference, [&] {
        if (++lookups == 1) throw DbError(DbError::Kind::Other, QStringLiteral("no such table: Transactions"));
    });

    leave(reference, Qt::TabFocusReason);
    ASSERT_EQ(s.messages.pending().size(), 1);
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("no such table: Transactions")));
    leave(reference, Qt::TabFocusReason);
    EXPECT_EQ(lookups, 2);
    s.messages.expectNone();
}
