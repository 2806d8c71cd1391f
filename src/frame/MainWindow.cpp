// The main window "Parent": the child-window area, the menus and the status bar.
#include "frame/MainWindow.h"

#include "common/controls/FormTheme.h"
#include "common/controls/ShortenedLabel.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/controls/Twips.h"
#include "common/session/WindowNames.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "frame/MainMenus.h"
#include "frame/Navigation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <exception>

const QString MainWindow::ExitQuestion = QStringLiteral("Do you want to exit the System?.");
const QString MainWindow::ResolutionNotice = QStringLiteral(
    "It has been detected that your screen resolution has been set lesser than the minimum requirement for the "
    "Software The minimum screen display settings requirement for this software is 1024 X 768 . Kindly reset your "
    "display settings for proper visibility.");
const QString MainWindow::ResolutionTitle = QStringLiteral("Screen Display Resolution");

MainWindow::MainWindow(Messages& messages, const QString& workingFolder, QWidget* parent)
    : QMainWindow(parent)
    , endProgram([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("Parent"));
    m_ctx.workingFolder = workingFolder;
    m_ctx.setMessages(&messages);
    // The company renamed in its settings window: the title follows.
    m_ctx.onCompanyChanged = [this] { showCompanyName(); };

    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MdiArea"));

    // A slim strip holding the window's cancel button: Esc closes the
    // template-report preview. Esc reaches the focused child window first;
    // only a key no child window takes comes to the main window (below).
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Command1 = new QPushButton(Picture2);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->setFixedSize(Twips::toPixels(135, this), Twips::toPixels(195, this));
    auto* strip = new QHBoxLayout(Picture2);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(Command1);
    strip->addStretch();
    connect(Command1, &QPushButton::clicked, this, [this] { m_ctx.windows().close(QStringLiteral("frmReport")); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_area, 1);
    layout->addWidget(Picture2);
    setCentralWidget(central);

    ZELKStatusBar = new QStatusBar(this);
    ZELKStatusBar->setObjectName(QStringLiteral("ZELKStatusBar"));
    // The panels give way rather than widen the window past the screen.
    Panel1 = new ShortenedLabel(QStringLiteral("Brisco Accounting and Inventory"), ZELKStatusBar);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2 = new ShortenedLabel(QStringLiteral("Financial Year"), ZELKStatusBar);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    ZELKStatusBar->addWidget(Panel1, 1);
    ZELKStatusBar->addPermanentWidget(Panel2);
    setStatusBar(ZELKStatusBar);

    m_host = std::make_unique<WindowHost>(m_ctx, m_area, this);
    m_ctx.setWindows(m_host.get());

    screenWidthTwips = [this] { return Twips::screenWidth(this); };
    startProgram = &MainWindow::startInFolder;

    buildMenus();
}

MainWindow::~MainWindow()
{
    // Windows inside and owned by the main window go first: they hold
    // references to the login context.
    destroyOwnedWindows();
    unload();
    m_ctx.setWindows(nullptr);
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    QStringList heads;
    for (const MainMenus::Group& g : MainMenus::groups())
        if (!g.caption.isEmpty()) heads << g.caption;
    const QStringList captions = MainMenus::withAltLetters(heads);
    qsizetype next = 0;
    for (const MainMenus::Group& g : MainMenus::groups()) {
        if (g.caption.isEmpty()) continue; // a submenu: built under its head
        QMenu* menu = bar->addMenu(captions[next++]);
        menu->setObjectName(g.menuName);
        fillMenu(menu, g.group);
        if (g.menuName == QLatin1String("Help")) Help = menu;
    }
}

void MainWindow::fillMenu(QMenu* menu, const QString& group)
{
    const MainMenus::Group* g = MainMenus::group(group);
    if (!g) return;
    // Every entry can be chosen by its own Alt letter.
    QStringList given;
    for (const MainMenus::Entry& e : g->entries) given << e.caption;
    const QStringList captions = MainMenus::withAltLetters(given);
    qsizetype next = 0;
    for (const MainMenus::Entry& e : g->entries) {
        const QString& caption = captions[next++];
        QAction* action = nullptr;
        if (e.action == MainMenus::Action::Separator) {
            action = menu->addSeparator();
        } else if (e.action == MainMenus::Action::Submenu) {
            const MainMenus::Group* sub = MainMenus::group(e.submenu);
            QMenu* submenu = menu->addMenu(caption);
            submenu->setObjectName(sub ? sub->menuName : e.submenu);
            fillMenu(submenu, e.submenu);
            action = submenu->menuAction();
        } else {
            action = menu->addAction(caption);
        }
        action->setObjectName(group + QString::number(e.index));
        action->setData(e.index);
        connect(action, &QAction::triggered, this, [this, group, index = e.index] { onMenu(group, index); });
    }
}

void MainWindow::onMenu(const QString& group, int index)
{
    const MainMenus::Entry* e = MainMenus::entry(group, index);
    if (!e) return;
    try {
        switch (e->action) {
        case MainMenus::Action::Separator:
        case MainMenus::Action::Submenu:
            return;
        case MainMenus::Action::Welcome:
            showWelcome();
            return;
        case MainMenus::Action::BackUp:
            backUp();
            return;
        case MainMenus::Action::Exit:
            close();
            return;
        case MainMenus::Action::Open:
            break;
        }
        if (e->test == MainMenus::Test::AdministratorOnly && !m_ctx.isAdministrator()) {
            m_ctx.messages().information(e->refusal, MainMenus::NotAllowedTitle);
            return;
        }
        // The registry runs the rights test first; a window that is not
        // registered yet opens nothing after it.
        m_ctx.windows().open(e->window, e->mode, e->test == MainMenus::Test::Right ? e->rightId : 0);
    } catch (const DbError& err) {
        m_ctx.messages().error(err);
    } catch (const std::exception& err) {
        m_ctx.messages().error(QString::fromLocal8Bit(err.what()));
    }
}

void MainWindow::showWelcome()
{
    // Fixed at the load: a right changed later applies from the next login.
    if (!m_ctx.ZELKWelcome) {
        m_ctx.messages().information(MainMenus::WelcomeRefusal, MainMenus::NotAllowedTitle);
        return;
    }
    if (QWidget* w = m_ctx.windows().open(WindowNames::Navigation, OpenMode::Child)) w->setFocus();
}

void MainWindow::backUp()
{
    // The main window closes without the exit question once the back-up
    // program runs. When it cannot be started the reason is shown and the
    // question stays in force.
    m_ctx.ExitOpt = true;
    QString error;
    if (!startProgram || !startProgram(MainMenus::BackUpProgram, m_ctx.workingFolder, error)) {
        m_ctx.ExitOpt = false;
        m_ctx.messages().error(error);
        return;
    }
    close();
}

bool MainWindow::startInFolder(const QString& program, const QString& folder, QString& error)
{
    QProcess process;
    process.setProgram(folder + QLatin1Char('/') + program);
    process.setWorkingDirectory(folder);
    if (process.startDetached()) return true;
    error = QStringLiteral("The program \"%1\" could not be started from the folder %2.\n%3")
                .arg(program, QDir::toNativeSeparators(folder), process.errorString());
    return false;
}

void MainWindow::load()
{
    ApplyFormTheme(this);

    m_connectionName = Database::uniqueConnectionName(QStringLiteral("ZELKconn"));
    m_ctx.ZELKconn = Database::open(CompanyPaths::databaseFile(m_ctx.workingFolder), m_connectionName);

    loadRightsAndWelcome();

    m_ctx.ExitOpt = false;
    showResolutionNotice();

    m_ctx.AccTimer.start();
    m_ctx.InvTimer.start();
    m_loaded = true;
}

void MainWindow::loadRightsAndWelcome()
{
    // The rights test reads the user's column of userrights at every call,
    // so there is nothing to bind here. Whether the welcome window may be
    // seen is fixed for the run: the administrator always, an operator
    // unless right 2 is refused.
    m_ctx.ZELKWelcome = RightsCheckSilent(m_ctx, RightWelcomeScreen);

    // The welcome window is loaded at every start once an area registers
    // it, and hidden when it may not be seen.
    const QString& welcome = WindowNames::Navigation;
    if (m_host->isRegistered(welcome)) {
        if (QWidget* w = m_host->open(welcome, OpenMode::Child)) {
            if (!m_ctx.ZELKWelcome) {
                if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->hide();
                else w->hide();
            }
        }
    }
}

void MainWindow::showResolutionNotice()
{
    if (screenWidthTwips && screenWidthTwips() < MinimumScreenTwips)
        m_ctx.messages().information(ResolutionNotice, ResolutionTitle);
}

void MainWindow::setYearText(const QString& text) { Panel2->setText(text); }

void MainWindow::showCompanyName()
{
    setWindowTitle(QStringLiteral("Brisco - ") + m_ctx.BizName);
    // The welcome window shows the name too.
    if (auto* welcome = qobject_cast<Navigation*>(m_host->find(WindowNames::Navigation))) welcome->showCompanyName();
}

void MainWindow::showFullScreenArea()
{
    // A window manager maximizes on request; without one the request does
    // nothing, so the window takes the screen's free area itself first.
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command1->click();
        event->accept();
        return;
    }
    // Ctrl+F4 (closing the active child window) is taken for every window
    // before any control sees it: WindowCloseKey, put in force by the host.
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_unloaded || !m_loaded) {
        event->accept();
        return;
    }
    if (m_ctx.ExitOpt) {
        // Closing without the question: every window runs its own close
        // handling; one that refuses keeps the program open.
        if (!closeOwnedWindows()) {
            event->ignore();
            return;
        }
        unload();
        event->accept();
        return;
    }
    event->ignore();
    if (m_ctx.messages().question(ExitQuestion)) endProgram();
}

bool MainWindow::closeOwnedWindows()
{
    m_area->closeAllSubWindows();
    if (!m_area->subWindowList().isEmpty()) return false;
    QList<QPointer<QWidget>> owned;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible()) owned.append(w);
    for (const QPointer<QWidget>& w : owned)
        if (w && !w->close()) return false;
    return true;
}

void MainWindow::destroyOwnedWindows()
{
    QList<QPointer<QWidget>> owned;
    if (m_area)
        for (QMdiSubWindow* sub : m_area->subWindowList()) owned.append(sub);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow()) owned.append(w);
    for (const QPointer<QWidget>& w : owned) delete w.data();
}

void MainWindow::unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    m_ctx.AccTimer.stop();
    m_ctx.InvTimer.stop();
    m_ctx.CostTimer.stop();
    m_ctx.TodayTimer.stop();
    m_ctx.InvListRst.close();
    m_ctx.AccListRst.close();
    m_ctx.ZELKconn = QSqlDatabase();
    if (!m_connectionName.isEmpty()) Database::close(m_connectionName);
}
