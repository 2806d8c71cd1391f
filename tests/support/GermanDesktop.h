#pragma once

#include <QByteArray>
#include <QLocale>

#include <string>

// The C library's locale as a German desktop starts a program: LANG and
// LC_ALL name de_DE.UTF-8, which the application object hands to the C
// library (setlocale with ""), and Qt's default locale is German. Put back
// as it was when it goes.
class GermanDesktop {
public:
    // The name the environment gives the locale (scripts/setup generates it).
    static constexpr const char* Locale = "de_DE.UTF-8";

    GermanDesktop();
    ~GermanDesktop();
    GermanDesktop(const GermanDesktop&) = delete;
    GermanDesktop& operator=(const GermanDesktop&) = delete;

    // False when the system does not have the locale.
    bool installed = false;

private:
    std::string m_cLocale;
    QByteArray m_lang;
    QByteArray m_lcAll;
    QLocale m_qtLocale;
};

// A number as printf writes it with two decimals, in the C library's locale.
std::string printfNumber(double value);
