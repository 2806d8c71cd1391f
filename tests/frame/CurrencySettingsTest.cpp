#include "data/Sql.h"
#include "frame/CurrencySettings.h"
#include "frame/FrameWindows.h"
#include "support/DbFaults.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

namespace {

class CurrencySettingsTest : public ::testing::Test {
protected:
    TestSession s;

    CurrencySettingsTest() { registerFrameWindows(*s.host); }

    CurrencySettings* open()
    {
        auto* w = qobject_cast<CurrencySettings*>(s.ctx.windows().open(QStringLiteral("CurrencySettings"), OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        if (w) ui::showActive(w);
        return w;
    }
    bool isOpen() { return s.host->find(QStringLiteral("CurrencySettings")) != nullptr; }

    // "country|name|symbol" of the settings row.
    QString company()
    {
        Sql q(s.db(), QStringLiteral("SELECT country || '|' || currencyname || '|' || ccode FROM businessinfo"));
        return q.scalar().toString();
    }
    // "name|symbol" of every row of the currency list, by serial.
    QStringList list()
    {
        Sql q(s.db(), QString::fromUtf8("SELECT \"Curency\u00A0\u00A0\" || '|' || \"CCode\u00A0\u00A0\" FROM Currencies "
                                        "ORDER BY Serial"));
        q.exec();
        QStringList rows;
        while (q.next()) rows << q.value(0).toString();
        return rows;
    }
    QString listRow(const QString& country)
    {
        Sql q(s.db(), QString::fromUtf8("SELECT \"Curency\u00A0\u00A0\" || '|' || \"CCode\u00A0\u00A0\" FROM Currencies "
                                        "WHERE Country = :c"));
        q.bind(QStringLiteral(":c"), country);
        return q.scalar().toString();
    }
};

} // namespace

TEST_F(CurrencySettingsTest, ChoosingACountryFillsItsCurrencyAndSaveStoresItEverywhere)
{
    CurrencySettings* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Currency Settings"));
    EXPECT_EQ(w->CountryList->currentText(), QStringLiteral("United States"));
    EXPECT_EQ(w->CName->text(), QStringLiteral("US Dollar"));
    EXPECT_EQ(w->CSymbol->text(), QStringLiteral("USD"));
    EXPECT_EQ(w->CountryList->itemText(0), QStringLiteral("Australia"));

    ui::pick(w, QStringLiteral("CountryList"), QStringLiteral("Canada"));
    EXPECT_EQ(w->CName->text(), QStringLiteral("Canadian Dollar"));
    EXPECT_EQ(w->CSymbol->text(), QStringLiteral("CAD"));
    ui::type(w, QStringLiteral("CName"), QStringLiteral("Dollar 'Loonie'"));
    ui::type(w, QStringLiteral("CSymbol"), QStringLiteral("C$"));
    const QStringList before = list();

    ui::click(w, QStringLiteral("SaveBttn"));
    ui::settle();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(company(), QStringLiteral("Canada|Dollar 'Loonie'|C$"));
    EXPECT_EQ(s.ctx.CurrencyName, QStringLiteral("Dollar 'Loonie'"));
    EXPECT_EQ(s.ctx.CurrencySymbol, QStringLiteral("C$"));
    // Only Canada's row of the list changed.
    QStringList expected = before;
    expected[3] = QStringLiteral("Dollar 'Loonie'|C$");
    EXPECT_EQ(list(), expected);

    // The next visit shows the saved currency and offers it for Canada.
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CountryList->currentText(), QStringLiteral("Canada"));
    EXPECT_EQ(w->CSymbol->text(), QStringLiteral("C$"));
    ui::pick(w, QStringLiteral("CountryList"), QStringLiteral("Japan"));
    ui::pick(w, QStringLiteral("CountryList"), QStringLiteral("Canada"));
    EXPECT_EQ(w->CName->text(), QStringLiteral("Dollar 'Loonie'"));
    EXPECT_EQ(w->CSymbol->text(), QStringLiteral("C$"));
}

TEST_F(CurrencySettingsTest, OnlyTheCountryShownEverTakesTheCurrency)
{
    struct Case {
        const char* what;
        QString chosen;  // picked from the list first ("" for none)
        QString country; // then typed into the country box ("" to leave it)
        QString changedRow;
    };
    const Case cases[] = {
        {"no country chosen on this visit", QString(), QString(), QStringLiteral("United States")},
        {"a chosen country typed over", QStringLiteral("Kenya"), QStringLiteral("Oman"), QStringLiteral("Oman")},
        {"a country not in the list", QStringLiteral("Kenya"), QStringLiteral("Atlantis"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = list();
        CurrencySettings* w = open();
        ASSERT_NE(w, nullptr);
        if (!c.chosen.isEmpty()) ui::pick(w, QStringLiteral("CountryList"), c.chosen);
        if (!c.country.isEmpty()) ui::type(w, QStringLiteral("CountryList"), c.country);
        ui::type(w, QStringLiteral("CName"), QStringLiteral("Changed"));
        ui::type(w, QStringLiteral("CSymbol"), QStringLiteral("CHG"));
        const QString shown = w->CountryList->currentText();
        ui::click(w, QStringLiteral("SaveBttn"));
        ui::settle();

        EXPECT_FALSE(isOpen());
        EXPECT_EQ(company(), shown + QStringLiteral("|Changed|CHG"));
        const QStringList after = list();
        int changed = 0;
        for (int i = 0; i < after.size(); ++i) changed += after[i] != before[i] ? 1 : 0;
        EXPECT_EQ(changed, c.changedRow.isEmpty() ? 0 : 1);
        if (!c.changedRow.isEmpty()) {
            EXPECT_EQ(listRow(c.changedRow), QStringLiteral("Changed|CHG"));
        }
        // Put the company back on its first country for the next case.
        Sql::run(s.db(), QStringLiteral("UPDATE businessinfo SET country = 'United States'"));
    }
}

TEST_F(CurrencySettingsTest, TheSymbolBoxTakesNoFourthCharacter)
{
    CurrencySettings* w = open();
    ASSERT_NE(w, nullptr);
    ui::type(w, QStringLiteral("CSymbol"), QStringLiteral("ABCD"));
    EXPECT_EQ(w->CSymbol->text(), QStringLiteral("ABC"));
}

TEST_F(CurrencySettingsTest, CancelAndTheCloseBoxStoreNothing)
{
    const QString companyBefore = company();
    const QStringList listBefore = list();
    for (const bool byCancel : {true, false}) {
        CurrencySettings* w = open();
        ASSERT_NE(w, nullptr);
        ui::pick(w, QStringLiteral("CountryList"), QStringLiteral("Japan"));
        ui::type(w, QStringLiteral("CSymbol"), QStringLiteral("Y"));
        if (byCancel) ui::click(w, QStringLiteral("CancelBttn"));
        else w->close();
        ui::settle();

        EXPECT_FALSE(isOpen());
        EXPECT_EQ(company(), companyBefore);
        EXPECT_EQ(list(), listBefore);
        EXPECT_EQ(s.ctx.CurrencySymbol, QStringLiteral("USD"));
    }
}

TEST_F(CurrencySettingsTest, AFailedSaveIsShownAndKeepsTheWindowAndTheContext)
{
    CurrencySettings* w = open();
    ASSERT_NE(w, nullptr);
    ui::pick(w, QStringLiteral("CountryList"), QStringLiteral("Japan"));
    // A symbol of its own, which the list row takes too.
    ui::type(w, QStringLiteral("CSymbol"), QStringLiteral("JPN"));
    faults::refuseUpdates(s.db(), QStringLiteral("Currencies"));
    const QString companyBefore = company();

    ui::click(w, QStringLiteral("SaveBttn"));
    ui::settle();

    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("disk I/O error")));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(w->CSymbol->text(), QStringLiteral("JPN"));
    // The settings row written first went back with the list's failure.
    EXPECT_EQ(company(), companyBefore);
    EXPECT_EQ(s.ctx.CurrencySymbol, QStringLiteral("USD"));
}
