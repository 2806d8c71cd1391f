#include "common/session/CompanySettings.h"
#include "data/Sql.h"
#include "frame/CompanyInfo.h"
#include "frame/FrameWindows.h"
#include "support/DbFaults.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

namespace {

class CompanyInfoTest : public ::testing::Test {
protected:
    UserSettingsSandbox settings;
    TestSession s;

    CompanyInfoTest() { registerFrameWindows(*s.host); }

    CompanyInfo* open()
    {
        auto* w = qobject_cast<CompanyInfo*>(s.ctx.windows().open(QStringLiteral("CompanyInfo"), OpenMode::Modeless));
        EXPECT_NE(w, nullptr);
        if (w) ui::showActive(w);
        return w;
    }

    bool isOpen() { return s.host->find(QStringLiteral("CompanyInfo")) != nullptr; }

    QString column(const QString& name)
    {
        Sql q(s.db(), QStringLiteral("SELECT %1 FROM businessinfo").arg(name));
        return q.scalar().toString();
    }

    void fill(CompanyInfo* w, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i) {
            w->Info[i]->clear();
            ui::type(w, QStringLiteral("Info%1").arg(i), texts[i]);
        }
    }
};

} // namespace

TEST_F(CompanyInfoTest, OpensOnTheStoredRowWithTheMachineDefaults)
{
    Sql::run(s.db(), QStringLiteral("UPDATE businessinfo SET name = 'Acme Ltd', fax = NULL, custPrint = 1, ODBC = 'AcmeDSN'"));
    UserSettings::setBarcodePrinter(QStringLiteral("Label Writer 9")); // not installed here

    CompanyInfo* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Company Setup"));
    // At the top-left corner of the screen, with room above it for the title
    // bar a window manager draws (the offscreen screen draws none).
    const QStyle* st = w->style();
    EXPECT_EQ(w->geometry().topLeft(), QPoint(st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w),
                                              st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w)));
    EXPECT_EQ(w->Info[0]->text(), QStringLiteral("Acme Ltd"));
    EXPECT_EQ(w->Info[3]->text(), QString());
    EXPECT_TRUE(w->chkCust->isChecked());
    EXPECT_EQ(w->txtODBC->text(), QStringLiteral("AcmeDSN"));
    // Never stored on this machine: no receipt printer, no scanner, prices with VAT.
    EXPECT_EQ(w->cmbPrinter->currentText(), QString());
    EXPECT_FALSE(w->chkBar->isChecked());
    EXPECT_TRUE(w->chkVAT->isChecked());
    // A stored printer that is not installed still shows.
    EXPECT_EQ(w->cmbBarcode->currentText(), QStringLiteral("Label Writer 9"));
}

TEST_F(CompanyInfoTest, SaveStoresTheRowAndTheMachineSettingsAndUpdatesTheContextAtOnce)
{
    struct Case {
        QString fax;
        bool custom;
        bool scanner;
        bool vat;
        QString telLine;
    };
    // Each case changes every check box from what the one before left.
    const Case cases[] = {
        {QString(), true, true, false, QStringLiteral("Tel: 555-0101, 555-0102")},
        {QStringLiteral("555-0199"), false, false, true, QStringLiteral("Tel: 555-0101, 555-0102   Fax: 555-0199")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.telLine.toStdString());
        CompanyInfo* w = open();
        ASSERT_NE(w, nullptr);
        fill(w, {QStringLiteral("Acme O'Brien Ltd"), QStringLiteral("1 High Street"), QStringLiteral("555-0101, 555-0102"),
                 c.fax, QStringLiteral("acme.example"), QStringLiteral("sales@acme.example"), QStringLiteral("NTN-7"),
                 QStringLiteral("TRN-42"), QStringLiteral("Dealers in hardware")});
        EXPECT_NE(w->chkCust->isChecked(), c.custom);
        EXPECT_NE(w->chkBar->isChecked(), c.scanner);
        EXPECT_NE(w->chkVAT->isChecked(), c.vat);
        ui::click(w, QStringLiteral("chkCust"));
        ui::click(w, QStringLiteral("chkBar"));
        ui::click(w, QStringLiteral("chkVAT"));
        ui::type(w, QStringLiteral("txtODBC"), QStringLiteral("NewDSN"));
        ui::type(w, QStringLiteral("cmbPrinter"), QStringLiteral("Receipts"));
        s.ctx.OdbcName = QStringLiteral("OldDSN");

        ui::click(w, QStringLiteral("SaveBttn"));
        ui::settle();

        EXPECT_FALSE(isOpen());
        EXPECT_EQ(column(QStringLiteral("name")), QStringLiteral("Acme O'Brien Ltd"));
        EXPECT_EQ(column(QStringLiteral("fax")), c.fax);
        EXPECT_EQ(column(QStringLiteral("salestaxreg")), QStringLiteral("TRN-42"));
        EXPECT_EQ(column(QStringLiteral("custPrint")), c.custom ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(column(QStringLiteral("ODBC")), QStringLiteral("NewDSN"));

        EXPECT_EQ(s.ctx.BizName, QStringLiteral("Acme O'Brien Ltd"));
        EXPECT_EQ(s.ctx.BizAdd, QStringLiteral("1 High Street"));
        EXPECT_EQ(s.ctx.BizTel, c.telLine);
        EXPECT_EQ(s.ctx.eMail, QStringLiteral("sales@acme.example"));
        EXPECT_EQ(s.ctx.BizEMail, QStringLiteral("E-Mail: sales@acme.example"));
        EXPECT_EQ(s.ctx.trn, QStringLiteral("TRN-42"));
        EXPECT_EQ(s.ctx.thanks, QStringLiteral("Dealers in hardware"));
        EXPECT_EQ(s.ctx.CustomPrint, c.custom);
        EXPECT_EQ(s.ctx.OdbcName, QStringLiteral("OldDSN")); // read again at the next login only

        EXPECT_EQ(UserSettings::posPrinter(), QStringLiteral("Receipts"));
        EXPECT_EQ(UserSettings::useBarcodeScanner(), c.scanner);
        EXPECT_EQ(UserSettings::read(UserSettings::MainApp, QStringLiteral("Barcod"), QStringLiteral("scanner")),
                  c.scanner ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(UserSettings::read(UserSettings::MainApp, QStringLiteral("VAT"), QStringLiteral("Include")),
                  c.vat ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST_F(CompanyInfoTest, CancelDropsTheEditsAndStoresNoMachineSetting)
{
    const QString nameBefore = column(QStringLiteral("name"));
    const QString bizBefore = s.ctx.BizName;
    UserSettings::setPosPrinter(QStringLiteral("Counter 1"));
    CompanyInfo* w = open();
    ASSERT_NE(w, nullptr);
    ui::type(w, QStringLiteral("Info0"), QStringLiteral("Changed"));
    ui::type(w, QStringLiteral("cmbPrinter"), QStringLiteral("Counter 2"));

    ui::click(w, QStringLiteral("CancelBttn"));
    ui::settle();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(column(QStringLiteral("name")), nameBefore);
    EXPECT_EQ(s.ctx.BizName, bizBefore);
    EXPECT_EQ(UserSettings::posPrinter(), QStringLiteral("Counter 1"));
    EXPECT_EQ(open()->Info[0]->text(), nameBefore);
}

TEST_F(CompanyInfoTest, AFailedSaveIsShownAndChangesNothingElse)
{
    const QString bizBefore = s.ctx.BizName;
    CompanyInfo* w = open();
    ASSERT_NE(w, nullptr);
    ui::type(w, QStringLiteral("Info0"), QStringLiteral("Never Stored"));
    ui::type(w, QStringLiteral("cmbPrinter"), QStringLiteral("Receipts"));
    faults::refuseUpdates(s.db(), QStringLiteral("businessinfo"));

    ui::click(w, QStringLiteral("SaveBttn"));
    ui::settle();

    const auto box = s.messages.take();
    EXPECT_TRUE(box.text.contains(QStringLiteral("disk I/O error"))) << box.text.toStdString();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(w->Info[0]->text(), QStringLiteral("Never Stored"));
    EXPECT_EQ(s.ctx.BizName, bizBefore);
    EXPECT_EQ(UserSettings::posPrinter(), QString());

    // The window stays usable: once the database takes writes again, Save works.
    faults::restoreUpdates(s.db(), QStringLiteral("businessinfo"));
    ui::click(w, QStringLiteral("SaveBttn"));
    ui::settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(s.ctx.BizName, QStringLiteral("Never Stored"));
    EXPECT_EQ(UserSettings::posPrinter(), QStringLiteral("Receipts"));
}

TEST_F(CompanyInfoTest, OtherSettingOpensTheCardAccountWindowBesideIt)
{
    CompanyInfo* w = open();
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("OtherBttn"));
    EXPECT_TRUE(s.modalOpened.isEmpty());
    QWidget* other = s.host->find(QStringLiteral("frmOtherSetting"));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isVisible());
    EXPECT_TRUE(isOpen());
}
