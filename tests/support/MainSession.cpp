#include "support/MainSession.h"

#include "app/Registrations.h"
#include "frame/LoginService.h"
#include "frame/MainMenus.h"
#include "frame/MainWindow.h"
#include "support/Widgets.h"

#include <QHash>

MainSession::MainSession() = default;

MainSession::~MainSession()
{
    main.reset();
    ui::settle();
}

MainWindow& MainSession::start(int user)
{
    main = std::make_unique<MainWindow>(messages, company.folder());
    main->endProgram = [] {};
    main->screenWidthTwips = [] { return 15360; };
    main->host().setModalRunner([this](QWidget* w) {
        modalOpened.append(w->objectName());
        w->show();
    });
    registerAllWindows(main->host());
    LoginService::fillContext(main->context(), company.db(), user, QStringLiteral("User"), 1);
    main->load();
    main->showFullScreenArea();
    ui::showActive(main.get());
    ui::settle();
    return *main;
}

OpenMode MainSession::menuMode(const QString& name)
{
    static const QHash<QString, OpenMode> modes = [] {
        QHash<QString, OpenMode> m;
        for (const MainMenus::Group& g : MainMenus::groups())
            for (const MainMenus::Entry& e : g.entries)
                if (e.action == MainMenus::Action::Open && !e.window.isEmpty()) m.insert(e.window, e.mode);
        return m;
    }();
    return modes.value(name, OpenMode::Modal);
}

int MainSession::menuRight(const QString& name)
{
    for (const MainMenus::Group& g : MainMenus::groups())
        for (const MainMenus::Entry& e : g.entries)
            if (e.window == name && e.test == MainMenus::Test::Right) return e.rightId;
    return 0;
}
