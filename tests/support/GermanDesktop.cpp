#include "support/GermanDesktop.h"

#include <QtGlobal>

#include <clocale>
#include <cstdio>

namespace {

void put(const char* name, const QByteArray& value)
{
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value);
}

} // namespace

GermanDesktop::GermanDesktop()
    : m_cLocale(std::setlocale(LC_ALL, nullptr))
    , m_lang(qgetenv("LANG"))
    , m_lcAll(qgetenv("LC_ALL"))
{
    qputenv("LANG", Locale);
    qputenv("LC_ALL", Locale);
    installed = std::setlocale(LC_ALL, "") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

GermanDesktop::~GermanDesktop()
{
    QLocale::setDefault(m_qtLocale);
    put("LANG", m_lang);
    put("LC_ALL", m_lcAll);
    std::setlocale(LC_ALL, m_cLocale.c_str());
}

std::string printfNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
