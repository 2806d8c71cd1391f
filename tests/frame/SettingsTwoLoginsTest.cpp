// Two programs logged in to one company file, each with the same settings
// window open: what the first saves is not put back by the second. The
// second's save keeps the first's change beside its own when they changed
// different fields, and is refused (nothing written, the window kept open
// with its input) when it changed one of the same fields to another value.

#include "data/DbError.h"
#include "data/Sql.h"
#include "frame/CompanyInfo.h"
#include "frame/FrameWindows.h"
#include "frame/PrintTemplateEditor.h"
#include "frame/PrintTemplateListWindow.h"
#include "support/TestSession.h"
#include "support/UserSettingsSandbox.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSqlRecord>
#include <QTableWidget>

#include <functional>

namespace {

// One of the two programs.
struct Program {
    LoginContext& ctx;
    WindowHost& host;
    ScriptedMessages& messages;
};

using Edit = std::function<void(QWidget*)>;

// A settings window: how a user opens it and saves, what A changes, what B
// changes beside it, and the change of B that meets A's.
struct SettingsWindow {
    QString name;                                         // its registry name
    std::function<QWidget*(Program&)> open;               // opens it as the menu or list does
    Edit changeA;                                         // field X
    Edit changeB;                                         // field Y (nothing for a window of one field)
    Edit clashB;                                          // field X, to another value than A's
    QString saveButton;
    std::function<QStringList(const QSqlDatabase&)> stored; // fields X and Y as stored
    QStringList afterBoth;                                // after A's save and B's
    QStringList afterClash;                               // after A's save and B's refused one
    QString clashLabel;                                   // the field the refusal names
};

QString column(const QSqlDatabase& db, const QString& name)
{
    return Sql(db, QStringLiteral("SELECT %1 FROM businessinfo").arg(name)).scalar().toString();
}

std::function<QStringList(const QSqlDatabase&)> columns(const QString& x, const QString& y)
{
    return [x, y](const QSqlDatabase& db) { return QStringList{column(db, x), column(db, y)}; };
}

Edit typeIn(const QString& box, const QString& text)
{
    return [box, text](QWidget* w) { ui::type(w, box, text); };
}

Edit tickTo(const QString& box, bool on)
{
    return [box, on](QWidget* w) {
        if (ui::child<QAbstractButton>(w, box)->isChecked() != on) ui::tick(w, box);
    };
}

QWidget* openModal(Program& p, const QString& name) { return p.host.open(name, OpenMode::Modal); }

// The template editor opened on the first template from the list.
QWidget* openTemplate(Program& p)
{
    auto* list = qobject_cast<PrintTemplateListWindow*>(p.host.open(QStringLiteral("frmTemplate"), OpenMode::Child));
    if (!list) return nullptr;
    ui::showActive(list);
    ui::doubleClickCell(list->FG, 0, PrintTemplateListWindow::ColName);
    return p.host.find(QStringLiteral("frmPrint"));
}

QList<SettingsWindow> settingsWindows()
{
    const QString CurrencyName = QStringLiteral("currencyname");
    // The layout windows: A changes the margin, B the letterhead choice,
    // which changes the layout code alone.
    const auto layout = [](const QString& name, const char* code, const char* margin, const QString& untickedCode,
                           const QString& tickedCode) {
        return SettingsWindow{name,
                              [name](Program& p) { return openModal(p, name); },
                              typeIn(QStringLiteral("TM"), QStringLiteral("1200")),
                              tickTo(QStringLiteral("HeadCheck"), false),
                              typeIn(QStringLiteral("TM"), QStringLiteral("1500")),
                              QStringLiteral("SaveBttn"),
                              columns(QString::fromLatin1(margin), QString::fromLatin1(code)),
                              {QStringLiteral("1200"), untickedCode},
                              {QStringLiteral("1200"), tickedCode},
                              QStringLiteral("Top Margin")};
    };
    QList<SettingsWindow> windows{
        {QStringLiteral("CompanyInfo"),
         [](Program& p) { return p.host.open(QStringLiteral("CompanyInfo"), OpenMode::Modeless); },
         typeIn(QStringLiteral("Info0"), QStringLiteral("Alpha Traders")),
         typeIn(QStringLiteral("Info3"), QStringLiteral("555-0101")),
         typeIn(QStringLiteral("Info0"), QStringLiteral("Beta Traders")),
         QStringLiteral("SaveBttn"),
         columns(QStringLiteral("name"), QStringLiteral("fax")),
         {QStringLiteral("Alpha Traders"), QStringLiteral("555-0101")},
         {QStringLiteral("Alpha Traders"), QString()},
         QStringLiteral("Business Name")},
        {QStringLiteral("CurrencySettings"),
         [](Program& p) { return openModal(p, QStringLiteral("CurrencySettings")); },
         typeIn(QStringLiteral("CName"), QStringLiteral("Dollars")),
         typeIn(QStringLiteral("CSymbol"), QStringLiteral("US$")),
         typeIn(QStringLiteral("CName"), QStringLiteral("Bucks")),
         QStringLiteral("SaveBttn"),
         columns(CurrencyName, QStringLiteral("ccode")),
         {QStringLiteral("Dollars"), QStringLiteral("US$")},
         {QStringLiteral("Dollars"), QStringLiteral("USD")},
         QStringLiteral("Currency Name")},
        layout(QStringLiteral("InvoiceSettings"), "SIF", "SITM", QStringLiteral("1"), QStringLiteral("11")),
        layout(QStringLiteral("QuoteSettings"), "QF", "QTM", QStringLiteral("1"), QStringLiteral("11")),
        layout(QStringLiteral("POSettings"), "POF", "POTM", QStringLiteral("1"), QStringLiteral("2")),
        layout(QStringLiteral("DCSettings"), "DCF", "DCTM", QStringLiteral("1"), QStringLiteral("2")),
        // One field: B saving its window unchanged puts nothing back.
        {QStringLiteral("InventorySettings"),
         [](Program& p) { return openModal(p, QStringLiteral("InventorySettings")); },
         [](QWidget* w) {
             ui::tick(w, QStringLiteral("InvIn1"));
             ui::tick(w, QStringLiteral("InvOut3"));
         },
         [](QWidget*) {},
         [](QWidget* w) { ui::tick(w, QStringLiteral("InvOut1")); },
         QStringLiteral("SaveBttn"),
         columns(QStringLiteral("StockMovement"), QStringLiteral("StockMovement")),
         {QStringLiteral("13"), QStringLiteral("13")},
         {QStringLiteral("13"), QStringLiteral("13")},
         QStringLiteral("inventory movement")},
        {QStringLiteral("frmPrint"),
         openTemplate,
         typeIn(QStringLiteral("txtName"), QStringLiteral("Quote B")),
         tickTo(QStringLiteral("chkActive"), false),
         typeIn(QStringLiteral("txtName"), QStringLiteral("Quote C")),
         QStringLiteral("Command1"),
         [](const QSqlDatabase& db) {
             Sql q(db, QStringLiteral("SELECT templateName, active FROM tblPrint WHERE id = 5"));
             q.exec();
             q.next();
             return QStringList{q.text(QStringLiteral("templateName")), q.text(QStringLiteral("active"))};
         },
         {QStringLiteral("Quote B"), QStringLiteral("0")},
         {QStringLiteral("Quote B"), QStringLiteral("1")},
         QStringLiteral("Template Name")},
    };
    return windows;
}

class SettingsTwoLoginsTest : public ::testing::Test {
protected:
    UserSettingsSandbox settings;
    TestSession first;
    SecondLogin second{first, 1}; // the administrator again, in another program
    Program a{first.ctx, *first.host, first.messages};
    Program b{second.ctx, *second.host, second.messages};

    void SetUp() override
    {
        registerFrameWindows(*first.host);
        registerFrameWindows(*second.host);
        QSettings(QStringLiteral("Corvella")).remove(QStringLiteral("inv"));
        const QDir reports(QDir(first.company.folder()).filePath(QStringLiteral("Reports")));
        QDir().mkpath(reports.path());
        QFile file(reports.filePath(QStringLiteral("quote.rpt")));
        file.open(QIODevice::WriteOnly);
        reset();
    }

    // The settings as every case starts from.
    void reset()
    {
        // Every layout on the company's letterhead with a margin of 1000,
        // stock moved by purchase bills and delivery challans.
        Sql::run(first.db(), QStringLiteral("UPDATE businessinfo SET fax = NULL, SIF = 11, SITM = 1000, QF = 11, QTM = 1000, "
                                            "POF = 2, POTM = 1000, DCF = 2, DCTM = 1000, StockMovement = 22"));
        Sql::run(first.db(), QStringLiteral("UPDATE businessinfo SET name = 'Temp Co', currencyname = 'US Dollar', ccode = 'USD'"));
        Sql::run(first.db(), QStringLiteral("DELETE FROM tblPrint"));
        Sql::run(first.db(), QStringLiteral("INSERT INTO tblPrint (id, type, templateName, template, active) "
                                            "VALUES (5, 'Quotation', 'Quote A', 'quote.rpt', '1')"));
    }

    // Closes the windows of both programs and starts again from the same
    // settings.
    void nextCase()
    {
        first.closeAllWindows();
        for (const SettingsWindow& s : settingsWindows()) second.host->close(s.name);
        second.host->close(QStringLiteral("frmTemplate"));
        ui::settle();
        reset();
    }

    void TearDown() override { nextCase(); }

    static QWidget* openIn(Program& p, const SettingsWindow& s)
    {
        QWidget* w = s.open(p);
        EXPECT_NE(w, nullptr) << s.name.toStdString();
        if (w) ui::showActive(w);
        return w;
    }

    static void edit(QWidget* w, const Edit& change)
    {
        ui::showActive(w);
        change(w);
    }

    static void save(QWidget* w, const SettingsWindow& s)
    {
        ui::showActive(w);
        ui::click(w, s.saveButton);
        ui::settle();
    }

    // Opens the window in both programs; A changes its field and saves.
    // Returns B's window, which still shows the settings as they were.
    QWidget* openInBothAndSaveA(const SettingsWindow& s)
    {
        QWidget* inA = openIn(a, s);
        QWidget* inB = openIn(b, s);
        if (!inA || !inB) return nullptr;
        edit(inA, s.changeA);
        save(inA, s);
        EXPECT_EQ(a.host.find(s.name), nullptr) << "A's window closes on its save";
        return inB;
    }

    // The table of the two programs' saves as stored, to compare whole.
    QString businessRow() const
    {
        Sql q(first.db(), QStringLiteral("SELECT * FROM businessinfo"));
        q.exec();
        q.next();
        QStringList cells;
        for (int i = 0; i < q.query().record().count(); ++i) cells << q.value(i).toString();
        return cells.join(u'|');
    }
};

} // namespace

TEST_F(SettingsTwoLoginsTest, TheSecondSaveKeepsTheFirstsChangeOfAnotherField)
{
    for (const SettingsWindow& s : settingsWindows()) {
        SCOPED_TRACE(s.name.toStdString());
        QWidget* inB = openInBothAndSaveA(s);
        ASSERT_NE(inB, nullptr);
        edit(inB, s.changeB);
        save(inB, s);
        EXPECT_EQ(b.host.find(s.name), nullptr) << "B's window closes on its save";

        EXPECT_EQ(s.stored(first.db()).join(u'|'), s.afterBoth.join(u'|'));
        a.messages.expectNone();
        b.messages.expectNone();
        nextCase();
    }
}

TEST_F(SettingsTwoLoginsTest, TheSecondSaveOfAFieldTheFirstChangedIsRefusedAndWritesNothing)
{
    for (const SettingsWindow& s : settingsWindows()) {
        SCOPED_TRACE(s.name.toStdString());
        QWidget* inB = openInBothAndSaveA(s);
        ASSERT_NE(inB, nullptr);
        const QString rowAfterA = businessRow();
        edit(inB, s.clashB);
        edit(inB, s.changeB);
        save(inB, s);

        const ScriptedMessages::Box box = b.messages.take();
        EXPECT_EQ(box.kind, ScriptedMessages::Kind::Information);
        EXPECT_EQ(box.title, DbError::RefusedTitle);
        EXPECT_TRUE(box.text.contains(QStringLiteral("Another user or window changed the ") + s.clashLabel)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("Nothing was saved"))) << box.text.toStdString();
        // Nothing of B's save is written, also not its change of the other
        // field; its window stays open with what was typed.
        EXPECT_EQ(s.stored(first.db()).join(u'|'), s.afterClash.join(u'|'));
        EXPECT_EQ(businessRow(), rowAfterA);
        EXPECT_EQ(b.host.find(s.name), inB);
        a.messages.expectNone();
        nextCase();
    }
}

TEST_F(SettingsTwoLoginsTest, TheOtherLoginsChangeReachesTheContextOfTheSecondSave)
{
    // B saves the fax after A renamed the business: the printouts B makes
    // from now on carry the name A gave, not the one B's window showed.
    const SettingsWindow s = settingsWindows().first();
    QWidget* inB = openInBothAndSaveA(s);
    ASSERT_NE(inB, nullptr);
    edit(inB, s.changeB);
    save(inB, s);
    EXPECT_EQ(second.ctx.BizName, QStringLiteral("Alpha Traders"));
    EXPECT_EQ(second.ctx.BizTel, QStringLiteral("Tel: %1   Fax: 555-0101").arg(column(first.db(), QStringLiteral("telephones"))));
}
