#include "common/controls/AmountEntryBox.h"
#include "support/ScriptedMessages.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>

namespace {

class AmountEntryBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AmountEntryBox::Config vat;
        vat.allowMinus = true;
        vat.enterFormat = QStringLiteral("#0.00");
        vat.leaveFormat = QStringLiteral("#0.00; (#0.00)");
        vat.invalidMessage = QStringLiteral("Carriage must be a numeric figure.");
        vat.invalidTitle = QStringLiteral("Numeric Carriage");
        amount = new AmountEntryBox(messages, {}, &window);
        carriage = new AmountEntryBox(messages, vat, &window);
        amount->onChange = [this] { ++changes; };
        auto* l = new QVBoxLayout(&window);
        l->addWidget(amount);
        l->addWidget(carriage);
        ASSERT_TRUE(ui::showActive(&window));
    }

    void typeInto(AmountEntryBox* box, const QString& keys)
    {
        box->setFocus();
        box->clear();
        ui::keys(box, keys);
    }

    ScriptedMessages messages;
    QWidget window;
    AmountEntryBox* amount = nullptr;
    AmountEntryBox* carriage = nullptr;
    int changes = 0;
};

} // namespace

TEST_F(AmountEntryBoxTest, TakesDigitsAndOneDecimalPointAndTheMinusSignOnlyWhereAllowed)
{
    typeInto(amount, QStringLiteral("12.5.0a/-3"));
    EXPECT_EQ(amount->text(), QStringLiteral("12.503"));
    typeInto(carriage, QStringLiteral("-1-2"));
    EXPECT_EQ(carriage->text(), QStringLiteral("-1-2"));
    EXPECT_GT(changes, 0);
}

TEST_F(AmountEntryBoxTest, AboveTheLimitOnlyBackspaceIsTaken)
{
    typeInto(amount, QStringLiteral("99999999"));
    EXPECT_EQ(amount->text(), QStringLiteral("99999999")); // the last digit passes the limit
    ui::keys(amount, QStringLiteral("9"));
    EXPECT_EQ(amount->text(), QStringLiteral("99999999"));
    ui::key(amount, Qt::Key_Backspace);
    EXPECT_EQ(amount->text(), QStringLiteral("9999999"));
    EXPECT_EQ(amount->maxLength(), 14);
}

TEST_F(AmountEntryBoxTest, LeavingShowsTheValueInItsFormAndTheVatBoxRefusesText)
{
    typeInto(amount, QStringLiteral("1234.5"));
    ui::leave(amount);
    EXPECT_EQ(amount->text(), QStringLiteral("1234.50"));

    carriage->setText(QStringLiteral(" (12.00)"));
    carriage->setFocus();
    EXPECT_EQ(carriage->text(), QStringLiteral("-12.00"));
    EXPECT_EQ(carriage->selectedText(), QStringLiteral("-12.00"));
    ui::leave(carriage);
    EXPECT_EQ(carriage->text(), QStringLiteral(" (12.00)"));

    carriage->setText(QStringLiteral("--"));
    carriage->setFocus();
    ui::leave(carriage);
    EXPECT_EQ(carriage->text(), QStringLiteral("0.00"));
    messages.expectInformation(QStringLiteral("Carriage must be a numeric figure."), QStringLiteral("Numeric Carriage"));
}
