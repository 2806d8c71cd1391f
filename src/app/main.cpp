#include "common/Messages.h"
#include "data/CompanyDatabase.h"
#include "data/DbError.h"
#include "data/StartupUpkeep.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisco"));
    QtMessages messages;
    try {
        QSqlDatabase db = CompanyDatabase::open(QDir::currentPath(), QStringLiteral("LoginConn"));
        StartupUpkeep::run(db);
    } catch (const DbError& e) {
        messages.error(e);
        return 1;
    }
    QLabel label(QStringLiteral("Brisco"));
    label.show();
    return app.exec();
}
