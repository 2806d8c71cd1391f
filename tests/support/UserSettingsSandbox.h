#pragma once

// Empties the per-user settings stores of the program (every application
// name it uses) when made and again when it goes, so a test starts as on a
// machine where nothing was ever stored and leaves nothing behind for the
// next test of the same program.
//
//   UserSettingsSandbox settings;
class UserSettingsSandbox {
public:
    UserSettingsSandbox();
    ~UserSettingsSandbox();
    UserSettingsSandbox(const UserSettingsSandbox&) = delete;
    UserSettingsSandbox& operator=(const UserSettingsSandbox&) = delete;

    static void clearAll();
};
