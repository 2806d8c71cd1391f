#include "common/printing/TemplateReports.h"
#include "data/Sql.h"
#include "frame/FrameWindows.h"
#include "frame/InvoiceSettings.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>

namespace {

class LayoutSettingsTest : public ::testing::Test {
protected:
    TestSession s;

    void SetUp() override
    {
        registerFrameWindows(*s.host);
        QSettings(QStringLiteral("Corvella")).remove(QStringLiteral("inv"));
    }

    void setRow(const QString& assignments) { Sql::run(s.db(), QStringLiteral("UPDATE businessinfo SET ") + assignments); }
    QVariant column(const QString& name) { return Sql(s.db(), QStringLiteral("SELECT %1 FROM businessinfo").arg(name)).scalar(); }

    QWidget* open(const QString& name)
    {
        QWidget* w = s.host->open(name, OpenMode::Modal);
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    static bool ticked(QWidget* w, const QString& name) { return ui::child<QAbstractButton>(w, name)->isChecked(); }
    static void setTicked(QWidget* w, const QString& name, bool on)
    {
        if (ticked(w, name) != on) ui::tick(w, name);
    }
    static bool marginShown(QWidget* w)
    {
        return ui::child(w, QStringLiteral("TM"))->isVisible() && ui::child(w, QStringLiteral("MarginLbl"))->isVisible();
    }
};

struct InvoiceCase {
    int type; // 0: no discount option chosen
    int size;
    bool letterhead;
    int code;      // stored by Save
    int typeShown; // the discount option the stored code shows at the next opening
};

} // namespace

TEST_F(LayoutSettingsTest, TheInvoiceOptionsGiveTheStoredLayoutCode)
{
    const InvoiceCase cases[] = {
        {1, 1, false, 1, 1},  {2, 1, false, 2, 2},  {2, 3, false, 3, 2},  {2, 4, false, 4, 2},  {1, 2, false, 6, 1},
        {2, 2, false, 7, 2},  {1, 1, true, 11, 1},  {2, 1, true, 12, 2},  {2, 3, true, 13, 2},  {2, 4, true, 14, 2},
        {1, 2, true, 16, 1},  {2, 2, true, 17, 2},  {1, 4, false, 4, 2},  {0, 3, true, 13, 2},
    };
    for (const InvoiceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " type " << c.type << " size " << c.size);
        // A stored code outside the twelve opens with nothing chosen.
        setRow(QStringLiteral("SIF = 5, SITM = 700"));
        s.ctx.InvoiceType = 5;
        s.ctx.InvoiceTM = 700;
        QWidget* w = open(QStringLiteral("InvoiceSettings"));
        ASSERT_NE(w, nullptr);
        for (int i : {1, 2, 3, 4}) EXPECT_FALSE(ticked(w, QStringLiteral("InvSize%1").arg(i)));
        EXPECT_FALSE(ticked(w, QStringLiteral("HeadCheck")));
        EXPECT_FALSE(marginShown(w));

        if (c.type) ui::tick(w, QStringLiteral("InvType%1").arg(c.type));
        ui::tick(w, QStringLiteral("InvSize%1").arg(c.size));
        setTicked(w, QStringLiteral("HeadCheck"), c.letterhead);
        EXPECT_EQ(marginShown(w), c.letterhead);
        if (c.letterhead) ui::type(w, QStringLiteral("TM"), QStringLiteral("1500"));
        QPointer<QWidget> window(w);
        ui::click(w, QStringLiteral("SaveBttn"));
        ui::settle();
        EXPECT_TRUE(window.isNull()) << "Save closes the window";

        EXPECT_EQ(column(QStringLiteral("SIF")).toInt(), c.code);
        EXPECT_EQ(column(QStringLiteral("SITM")).toInt(), c.letterhead ? 1500 : 700);
        EXPECT_EQ(s.ctx.InvoiceType, c.code);
        EXPECT_EQ(s.ctx.InvoiceTM, c.letterhead ? 1500 : 700); // changed only on own letterhead

        QWidget* again = open(QStringLiteral("InvoiceSettings"));
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(ticked(again, QStringLiteral("InvSize%1").arg(c.size)));
        EXPECT_TRUE(ticked(again, QStringLiteral("InvType%1").arg(c.typeShown)));
        EXPECT_EQ(ticked(again, QStringLiteral("HeadCheck")), c.letterhead);
        EXPECT_EQ(marginShown(again), c.letterhead);
        ui::click(again, QStringLiteral("CancelBttn"));
        ui::settle();
    }
    EXPECT_EQ(ui::child<QLabel>(open(QStringLiteral("InvoiceSettings")), QStringLiteral("HeadingLbl"))->text(),
              QStringLiteral("Invoice Settings"));
}

TEST_F(LayoutSettingsTest, WithoutACodeFromTheOptionsTheStoredCodeStays)
{
    setRow(QStringLiteral("SIF = 5, SITM = 900"));
    s.ctx.InvoiceType = 5;
    QWidget* w = open(QStringLiteral("InvoiceSettings"));
    ASSERT_NE(w, nullptr);
    // A4 needs a discount option to give a code.
    ui::tick(w, QStringLiteral("InvSize1"));
    setTicked(w, QStringLiteral("HeadCheck"), true);
    ui::type(w, QStringLiteral("TM"), QStringLiteral("2500"));
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_EQ(column(QStringLiteral("SIF")).toInt(), 5);
    EXPECT_EQ(column(QStringLiteral("SITM")).toInt(), 2500);
    EXPECT_EQ(s.ctx.InvoiceType, 5);
    EXPECT_EQ(s.ctx.InvoiceTM, 2500);
}

TEST_F(LayoutSettingsTest, TheMarginIsCheckedWhetherOrNotItIsShown)
{
    const struct {
        const char* window;
        const char* margin;
        const char* refusal; // nullptr: accepted
    } cases[] = {
        {"InvoiceSettings", "199", "Please enter a value between 200 and 4000"},
        {"InvoiceSettings", "4001", "Please enter a value between 200 and 4000"},
        {"InvoiceSettings", "", "Please enter a numeric value between 200 and 4000"},
        {"InvoiceSettings", "200", nullptr},
        {"InvoiceSettings", "4000", nullptr},
        {"QuoteSettings", "299", "Please enter a value between 300 and 4000"},
        {"QuoteSettings", "300", nullptr},
        {"POSettings", "299", "Please enter a value between 300 and 4000"},
        {"POSettings", "", "Please enter a numeric value between 300 and 4000"},
        {"POSettings", "300", nullptr},
        {"DCSettings", "299", "Please enter a value between 300 and 4000"},
        {"DCSettings", "4000", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window << " margin '" << c.margin << "'");
        setRow(QStringLiteral("SIF = 1, QF = 1, POF = 1, DCF = 1, SITM = 1000, QTM = 1000, POTM = 1000, DCTM = 1000"));
        QWidget* w = open(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(marginShown(w));
        setTicked(w, QStringLiteral("HeadCheck"), true);
        ui::type(w, QStringLiteral("TM"), QString::fromLatin1(c.margin));
        if (!*c.margin) ui::key(ui::child(w, QStringLiteral("TM")), Qt::Key_Backspace);
        // Hidden again: the typed margin is still checked.
        setTicked(w, QStringLiteral("HeadCheck"), false);
        QPointer<QWidget> window(w);
        ui::click(w, QStringLiteral("SaveBttn"));
        ui::settle();
        if (c.refusal) {
            s.messages.expectInformation(QString::fromLatin1(c.refusal), QStringLiteral("Cannot Save"));
            EXPECT_FALSE(window.isNull());
            EXPECT_EQ(Sql(s.db(), QStringLiteral("SELECT SITM + QTM + POTM + DCTM FROM businessinfo")).scalar().toInt(), 4000);
            w->close();
        } else {
            EXPECT_TRUE(window.isNull());
        }
        ui::settle();
    }
}

TEST_F(LayoutSettingsTest, ACustomInvoiceChoiceIsKeptEvenWhenTheSaveIsRefused)
{
    // A stored margin of 0 with the letterhead box clear: refused although
    // the margin box is hidden.
    setRow(QStringLiteral("SIF = 2, SITM = 0"));
    QWidget* w = open(QStringLiteral("InvoiceSettings"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ticked(w, QStringLiteral("chkCustom")));
    ui::tick(w, QStringLiteral("chkCustom"));
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectInformation(QStringLiteral("Please enter a value between 200 and 4000"), QStringLiteral("Cannot Save"));
    EXPECT_EQ(TemplateReports::customInvoiceSetting(), 1);
    EXPECT_EQ(QSettings(QStringLiteral("Corvella")).value(QStringLiteral("inv/custom")).toString(), QStringLiteral("1"));

    // Ticking the box shows the margin for correction.
    setTicked(w, QStringLiteral("HeadCheck"), true);
    EXPECT_TRUE(marginShown(w));
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("TM"))->text(), QStringLiteral("0"));
    w->close();
    ui::settle();

    QWidget* again = open(QStringLiteral("InvoiceSettings"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(ticked(again, QStringLiteral("chkCustom")));
    ui::tick(again, QStringLiteral("chkCustom"));
    ui::click(again, QStringLiteral("CancelBttn")); // Cancel stores nothing
    EXPECT_EQ(TemplateReports::customInvoiceSetting(), 1);
}

TEST_F(LayoutSettingsTest, TheLetterheadWindowsStoreTheirTwoCodes)
{
    const struct {
        const char* window;
        const char* caption;
        const char* codeColumn;
        const char* marginColumn;
        int stored;
        bool openTicked;
        int plain;
        int letterhead;
        int LoginContext::*type;
        int LoginContext::*margin;
    } cases[] = {
        {"QuoteSettings", "Quotation Settings", "QF", "QTM", 11, true, 1, 11, &LoginContext::QuoteType, &LoginContext::QuoteTM},
        {"QuoteSettings", "Quotation Settings", "QF", "QTM", 10, false, 1, 11, &LoginContext::QuoteType, &LoginContext::QuoteTM},
        {"POSettings", "Purchase Order Settings", "POF", "POTM", 2, true, 1, 2, &LoginContext::POType, &LoginContext::POTM},
        {"DCSettings", "Delivery Challan Settings", "DCF", "DCTM", 1, false, 1, 2, &LoginContext::DCType, &LoginContext::DCTM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const QString code = QString::fromLatin1(c.codeColumn);
        const QString margin = QString::fromLatin1(c.marginColumn);
        setRow(QStringLiteral("%1 = %2, %3 = 1200").arg(code).arg(c.stored).arg(margin));
        s.ctx.*c.margin = 1200;

        // Cleared: the plain code, and the context's margin stays.
        QWidget* w = open(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(ui::child<QLabel>(w, QStringLiteral("MarginLbl"))->text(), QStringLiteral("Top Margin (Value between 300 and 4000)"));
        EXPECT_EQ(ticked(w, QStringLiteral("HeadCheck")), c.openTicked);
        EXPECT_EQ(marginShown(w), c.openTicked);
        setTicked(w, QStringLiteral("HeadCheck"), false);
        ui::type(w, QStringLiteral("TM"), QStringLiteral("900"));
        ui::click(w, QStringLiteral("SaveBttn"));
        EXPECT_EQ(column(code).toInt(), c.plain);
        EXPECT_EQ(column(margin).toInt(), 900);
        EXPECT_EQ(s.ctx.*c.type, c.plain);
        EXPECT_EQ(s.ctx.*c.margin, 1200);

        // Ticked: the letterhead code and the margin.
        w = open(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        setTicked(w, QStringLiteral("HeadCheck"), true);
        ui::type(w, QStringLiteral("TM"), QStringLiteral("2000"));
        ui::click(w, QStringLiteral("SaveBttn"));
        EXPECT_EQ(column(code).toInt(), c.letterhead);
        EXPECT_EQ(column(margin).toInt(), 2000);
        EXPECT_EQ(s.ctx.*c.type, c.letterhead);
        EXPECT_EQ(s.ctx.*c.margin, 2000);
        ui::settle();
    }
}

TEST_F(LayoutSettingsTest, AnEmptyStoredCodeOpensAndAFailedSaveKeepsTheWindow)
{
    setRow(QStringLiteral("POF = NULL, POTM = 1000"));
    QWidget* w = open(QStringLiteral("POSettings"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ticked(w, QStringLiteral("HeadCheck")));

    // Esc and Enter do not close the window.
    ui::key(ui::child(w, QStringLiteral("TM")), Qt::Key_Escape);
    ui::key(ui::child(w, QStringLiteral("TM")), Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());

    Sql::run(s.db(), QStringLiteral("CREATE TRIGGER NoChange BEFORE UPDATE ON businessinfo BEGIN SELECT RAISE(ABORT, 'settings are locked'); END"));
    setTicked(w, QStringLiteral("HeadCheck"), true);
    ui::type(w, QStringLiteral("TM"), QStringLiteral("1800"));
    s.ctx.POType = 1;
    ui::click(w, QStringLiteral("SaveBttn"));
    EXPECT_TRUE(s.messages.take().text.contains(QStringLiteral("settings are locked")));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("TM"))->text(), QStringLiteral("1800"));
    EXPECT_EQ(s.ctx.POType, 1); // the context follows only a stored Save
    EXPECT_TRUE(column(QStringLiteral("POF")).isNull());
}

// Ticking the letterhead box shows the margin row and clearing it hides it
// again; every other control, and the window itself, stays where it was, so
// that the next click lands on what the user aimed at.
TEST_F(LayoutSettingsTest, TheLetterheadTickMovesNoControl)
{
    for (const char* name : {"InvoiceSettings", "QuoteSettings", "POSettings", "DCSettings"}) {
        SCOPED_TRACE(name);
        setRow(QStringLiteral("SIF = 1, QF = 1, POF = 1, DCF = 1"));
        QWidget* w = open(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(marginShown(w));
        ui::settle();
        const auto places = [w] {
            const auto text = [](const QRect& r) {
                return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
            };
            std::map<QString, std::string> at;
            at[QStringLiteral("window")] = text(w->geometry());
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (c->isVisible() && !c->objectName().isEmpty())
                    at[c->objectName()] = text(QRect(c->mapToGlobal(QPoint(0, 0)), c->size()));
            }
            return at;
        };
        const std::map<QString, std::string> before = places();
        for (bool on : {true, false, true}) {
            ui::tick(w, QStringLiteral("HeadCheck"));
            ui::settle();
            EXPECT_EQ(marginShown(w), on);
            const std::map<QString, std::string> now = places();
            for (const auto& [control, place] : before)
                EXPECT_EQ(now.at(control), place) << control.toStdString() << (on ? " after the tick" : " after the clear");
        }
        w->close();
        ui::settle();
    }
}
