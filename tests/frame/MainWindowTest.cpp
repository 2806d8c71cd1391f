#include "app/Registrations.h"
#include "data/Sql.h"
#include "frame/About.h"
#include "frame/LoginService.h"
#include "frame/Maker.h"
#include "frame/MainWindow.h"
#include "frame/WebLink.h"
#include "support/MainSession.h"
#include "support/ScriptedMessages.h"
#include "support/TempCompany.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// A child window that counts how often its close handling ran.
class Probe : public QWidget {
public:
    explicit Probe(int* closes)
        : m_closes(closes)
    {
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++*m_closes;
        QWidget::closeEvent(e);
    }

private:
    int* m_closes;
};

class ParentTest : public ::testing::Test {
protected:
    TempCompany company;
    ScriptedMessages messages;
    std::unique_ptr<MainWindow> main;
    QStringList modal;
    int ended = 0;
    int probeCloses = 0;

    void TearDown() override
    {
        main.reset();
        ui::settle();
    }

    MainWindow& make(int user = 1)
    {
        main = std::make_unique<MainWindow>(messages, company.folder());
        main->endProgram = [this] { ++ended; };
        main->screenWidthTwips = [] { return 15360; };
        main->host().setModalRunner([this](QWidget* w) {
            modal.append(w->objectName());
            w->show();
        });
        registerAllWindows(main->host());
        main->host().registerWindow(QStringLiteral("Probe"), [this](LoginContext&, QWidget*) { return new Probe(&probeCloses); });
        LoginService::fillContext(main->context(), company.db(), user, QStringLiteral("User"), 1);
        return *main;
    }

    MainWindow& loaded(int user = 1)
    {
        make(user).load();
        main->show();
        return *main;
    }
};

} // namespace

TEST_F(ParentTest, ANarrowScreenGetsTheResolutionNotice)
{
    struct Case {
        int twips;
        bool notice;
    };
    for (const Case c : {Case{15360, false}, Case{15000, false}, Case{14999, true}, Case{12000, true}}) {
        make();
        main->screenWidthTwips = [c] { return c.twips; };
        main->load();
        if (c.notice) messages.expectInformation(MainWindow::ResolutionNotice, QStringLiteral("Screen Display Resolution"));
        messages.expectNone();
    }
}

TEST_F(ParentTest, AnsweringNoKeepsEveryWindowOpenAndYesEndsTheProgramAtOnce)
{
    loaded();
    ASSERT_NE(main->host().open(QStringLiteral("Probe"), OpenMode::Child), nullptr);

    messages.answerNo();
    main->close();
    ui::settle();
    const auto box = messages.take();
    EXPECT_EQ(box.text, QStringLiteral("Do you want to exit the System?."));
    EXPECT_EQ(box.title, QString());
    EXPECT_TRUE(main->isVisible());
    EXPECT_NE(main->host().find(QStringLiteral("Probe")), nullptr);
    EXPECT_EQ(ended, 0);

    messages.answerYes();
    main->close();
    ui::settle();
    messages.expectQuestion(MainWindow::ExitQuestion);
    EXPECT_EQ(ended, 1);
    // No window ran its close handling.
    EXPECT_EQ(probeCloses, 0);
    EXPECT_TRUE(main->context().ZELKconn.isOpen());
}

TEST_F(ParentTest, ClosingWithExitOptAsksNothingAndClosesEverything)
{
    loaded();
    main->host().open(QStringLiteral("Probe"), OpenMode::Child);
    main->context().reloadAccList();
    main->context().ExitOpt = true;

    main->close();
    ui::settle();
    EXPECT_EQ(probeCloses, 1);
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(main->context().ZELKconn.isValid());
    EXPECT_FALSE(main->context().AccListRst.isOpen());
    EXPECT_EQ(ended, 0);
}

TEST_F(ParentTest, BothListCachesLoadASecondAfterTheLoad)
{
    loaded();
    LoginContext& ctx = main->context();
    EXPECT_TRUE(ctx.AccTimer.isActive());
    EXPECT_TRUE(ctx.InvTimer.isActive());
    EXPECT_FALSE(ctx.AccListRst.isOpen());
    EXPECT_TRUE(ui::waitFor([&ctx] { return ctx.AccListRst.isOpen() && ctx.InvListRst.isOpen(); }));
    EXPECT_NE(ctx.AccListRst.find(qint64(10001001)), nullptr);
}

TEST_F(ParentTest, Command1ClosesTheTemplatePreview)
{
    loaded();
    main->host().registerWindow(QStringLiteral("frmReport"), [](LoginContext&, QWidget*) { return new QWidget; });
    main->host().open(QStringLiteral("frmReport"), OpenMode::Child);
    ASSERT_NE(main->host().find(QStringLiteral("frmReport")), nullptr);

    // The welcome window inside the main window has a Command1 of its own.
    ui::click(main->Picture2, QStringLiteral("Command1"));
    ui::settle();
    EXPECT_EQ(main->host().find(QStringLiteral("frmReport")), nullptr);
}

TEST_F(ParentTest, EscReachesTheFocusedChildWindowBeforeCommand1)
{
    loaded();
    main->host().registerWindow(QStringLiteral("frmReport"), [](LoginContext&, QWidget*) { return new QWidget; });
    main->host().open(QStringLiteral("frmReport"), OpenMode::Child);
    QWidget* invoice = main->host().open(QStringLiteral("SaleInvoicesSimple"), OpenMode::Child);
    ASSERT_NE(invoice, nullptr);
    ui::settle();

    // The customer code box has an Esc rule of its own: it closes the list
    // typing opened, then empties the box; the main window's cancel button
    // does nothing.
    auto* code = ui::child<QLineEdit>(invoice, QStringLiteral("PartyCodeTxt"));
    ui::type(invoice, QStringLiteral("PartyCodeTxt"), QStringLiteral("1200"));
    ui::key(code, Qt::Key_Escape);
    ui::settle();
    EXPECT_EQ(code->text(), QStringLiteral("1200"));
    ui::key(code, Qt::Key_Escape);
    ui::settle();
    EXPECT_EQ(code->text(), QString());
    EXPECT_NE(main->host().find(QStringLiteral("frmReport")), nullptr);

    // A key no child window takes comes to the main window: Command1 closes
    // the template-report preview.
    auto* orderNo = ui::child<QLineEdit>(invoice, QStringLiteral("D1"));
    orderNo->setFocus();
    ui::key(orderNo, Qt::Key_Escape);
    ui::settle();
    EXPECT_EQ(main->host().find(QStringLiteral("frmReport")), nullptr);
}

TEST_F(ParentTest, AChildWindowBroughtUpAgainKeepsItsState)
{
    loaded();
    const QString name = QStringLiteral("SaleInvoicesSimple");
    QWidget* invoice = main->host().open(name, OpenMode::Child);
    ASSERT_NE(invoice, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(invoice->parentWidget());
    ASSERT_NE(sub, nullptr);

    // As a find window or a drill-down brings it up to open a document.
    sub->showMaximized();
    EXPECT_EQ(main->host().open(name, OpenMode::Child), invoice);
    ui::settle();
    EXPECT_TRUE(sub->isMaximized());

    sub->showNormal();
    sub->resize(500, 400);
    main->host().open(name, OpenMode::Child);
    EXPECT_EQ(sub->size(), QSize(500, 400));

    sub->showMinimized();
    main->host().open(name, OpenMode::Child);
    ui::settle();
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub);
}

TEST_F(ParentTest, ADocumentWindowFillsTheFreeAreaWithEveryColumnAndButtonInView)
{
    loaded();
    main->showNormal();
    main->setGeometry(0, 0, 1024, 768);
    ui::settle();
    QWidget* invoice = main->host().open(QStringLiteral("SaleInvoicesSimple"), OpenMode::Child);
    ASSERT_NE(invoice, nullptr);
    ui::settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(invoice->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), main->mdiArea()->viewport()->size()));

    auto* grid = ui::child<QTableView>(invoice, QStringLiteral("Grid"));
    int right = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) right = qMax(right, grid->columnViewportPosition(c) + grid->columnWidth(c));
    EXPECT_LE(right, grid->viewport()->width());
    EXPECT_GE(grid->viewport()->height(), 6 * grid->rowHeight(0)); // room for several lines
    const QRect shown = invoice->rect();
    for (QPushButton* b : invoice->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(invoice)) continue;
        EXPECT_TRUE(shown.contains(QRect(b->mapTo(invoice, QPoint(0, 0)), b->size()))) << b->objectName().toStdString();
    }
}

TEST_F(ParentTest, TheAboutMenuShowsTheAboutBoxModally)
{
    loaded();
    auto* entry = main->menuBar()->findChild<QAction*>(QStringLiteral("Hlp10"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("&About Corvella"));
    EXPECT_EQ(ui::child<QMenu>(main.get(), QStringLiteral("Help"))->title(), QStringLiteral("A&bout"));
    entry->trigger();
    ui::settle();

    EXPECT_EQ(modal, QStringList{QStringLiteral("About")});
    auto* about = qobject_cast<About*>(main->host().find(QStringLiteral("About")));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Corvella"));
    QUrl opened;
    about->weblink->opener = [&opened](const QUrl& url) { opened = url; };
    QTest::mouseClick(about->weblink, Qt::LeftButton);
    EXPECT_EQ(opened, QUrl(Maker::WebAddress));
}

TEST_F(ParentTest, TheWelcomeRightIsReadOnceAtTheLoad)
{
    struct Case {
        int user;
        bool refused;
        bool welcome;
    };
    Sql::run(company.db(), QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (3, 'Op', '', '')"));
    for (const Case c : {Case{1, true, true}, Case{3, false, true}, Case{3, true, false}, Case{11, false, false}}) {
        Sql q(company.db(), QStringLiteral("UPDATE userrights SET operator2 = :r WHERE rightid = 2"));
        q.bind(QStringLiteral(":r"), c.refused ? 1 : 0).exec();
        loaded(c.user);
        EXPECT_EQ(main->context().ZELKWelcome, c.welcome) << c.user << " " << c.refused;
    }
}

TEST_F(ParentTest, CtrlF4ClosesTheActiveChildWindowWhereverTheFocusIsInIt)
{
    loaded();
    main->host().open(QStringLiteral("Probe"), OpenMode::Child);
    QWidget* invoice = main->host().open(QStringLiteral("SaleInvoicesSimple"), OpenMode::Child);
    ASSERT_NE(invoice, nullptr);
    ui::settle();
    auto* code = ui::child<QLineEdit>(invoice, QStringLiteral("PartyCodeTxt"));
    code->setFocus();
    ui::key(code, Qt::Key_F4, Qt::ControlModifier);
    ui::settle();
    EXPECT_EQ(main->host().find(QStringLiteral("SaleInvoicesSimple")), nullptr);
    // Only the active one: the window under it is still there.
    EXPECT_EQ(probeCloses, 0);
    EXPECT_NE(main->host().find(QStringLiteral("Probe")), nullptr);
}

// Every window, opened as the menus open it (a child window, or a modal or
// modeless window of its own; one the menus do not open comes up modally),
// closes on Ctrl+F4 wherever the focus is in it: where the window puts it,
// in each of its grids and in a grid's cell being edited. No control takes
// the key for F4 (no list, picker or message shows), and the main window
// and the welcome window under it stay.
TEST_F(ParentTest, CtrlF4ClosesEveryWindowWhereverTheFocusIsAndIsNeverReadAsF4)
{
    loaded();
    ui::showActive(main.get());
    ui::settle();
    const auto gridsOf = [](QWidget* w) {
        QList<QTableView*> grids;
        for (QTableView* g : w->findChildren<QTableView*>())
            if (g->isVisible() && g->isEnabled() && g->focusPolicy() != Qt::NoFocus) grids << g;
        return grids;
    };

    for (const QString& name : main->host().names()) {
        if (name == QStringLiteral("Probe") || name == QStringLiteral("Navigation")) continue;
        const OpenMode mode = MainSession::menuMode(name);
        // Where the focus is: -1 where the window opens with it; then in
        // each grid (even) and in a cell editor of that grid (odd).
        int places = 0;
        for (int place = -1; place < places; ++place) {
            SCOPED_TRACE(name.toStdString() + " place " + std::to_string(place));
            QPointer<QWidget> w = main->host().open(name, mode);
            ASSERT_FALSE(w.isNull()) << "did not open";
            ui::settle();
            ASSERT_TRUE(ui::showActive(w->window()));
            ui::settle();
            const QList<QTableView*> grids = gridsOf(w);
            if (place < 0) places = 2 * int(grids.size());
            QWidget* target = QApplication::focusWidget();
            if (place >= 0 && place / 2 < grids.size()) {
                QTableView* g = grids[place / 2];
                g->setFocus();
                int column = 0;
                while (column < g->model()->columnCount() && g->isColumnHidden(column)) ++column;
                g->setCurrentIndex(g->model()->index(0, column));
                target = g;
                if (place % 2 == 1) {
                    const QModelIndex cell = g->currentIndex();
                    if (cell.isValid() && (g->model()->flags(cell) & Qt::ItemIsEditable)
                        && g->editTriggers() != QAbstractItemView::NoEditTriggers)
                        g->edit(cell);
                    ui::settle();
                    target = QApplication::focusWidget();
                    // A grid whose cells do not open for typing is done.
                    if (!target || target == g || !g->isAncestorOf(target)) target = nullptr;
                }
            }
            if (!target && place >= 0) {
                main->host().close(name);
                messages.clear();
                ui::settle();
                continue;
            }
            if (!target || !w->isAncestorOf(target)) target = w;
            messages.clear();
            const qsizetype opened = main->host().openedNames().size();

            ui::key(target, Qt::Key_F4, Qt::ControlModifier);
            ui::settle();
            EXPECT_TRUE(w.isNull()) << "still open, the focus in " << target->objectName().toStdString();
            EXPECT_EQ(main->host().openedNames().mid(opened), QStringList());
            for (const ScriptedMessages::Box& b : messages.pending()) ADD_FAILURE() << "box: " << b.text.toStdString();
            messages.clear();
            EXPECT_TRUE(main->isVisible());
            EXPECT_NE(main->host().find(QStringLiteral("Navigation")), nullptr);
            if (w) {
                auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
                delete (sub ? static_cast<QWidget*>(sub) : w.data());
                ui::settle();
            }
        }
    }
}
