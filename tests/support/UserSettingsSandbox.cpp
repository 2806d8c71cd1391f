/*
 * Clears each application's store when made and when destroyed, syncing at once so that a
 * QSettings opened later finds it empty.
 */
#include "support/UserSettingsSandbox.h"

#include "common/session/CompanySettings.h"

#include <QSettings>

UserSettingsSandbox::UserSettingsSandbox() { clearAll(); }

UserSettingsSandbox::~UserSettingsSandbox() { clearAll(); }

void UserSettingsSandbox::clearAll()
{
    for (const QString& app : {UserSettings::MainApp, UserSettings::CardApp}) {
        QSettings store(app, QString());
        store.clear();
        store.sync();
    }
}
