#pragma once

#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "pageengine/ReportLayout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>

// Every printed layout of the program as text: each layout filled the way its
// window fills it for one fixed company and sample document, then paginated
// over made-up rows that carry every field it names. The text lists the
// layout as built (every band and item with all its properties) and every
// positioned text, line, box and picture of every page, so two dumps differ
// only where a layout prints differently. The layout_dump tool prints it; the
// golden-file test compares it with tests/whole/golden/layouts/.
namespace layoutdump {

// The day every dump is printed on and its dates are made from.
inline const QDate Day(2026, 3, 14);

// One printed layout in one of the forms its windows print it in.
struct Entry {
    QString name; // unique; its golden file is fileName(name)
    // The by-line the hand-over fills before the pages are composed; none
    // for a layout that prints without the hand-over (a template report).
    std::optional<ReportHandOver::ByLine> byLine;
    // The layout built and filled by the function its window prints with.
    std::function<ReportLayout(const LoginContext&)> build;
    // Printed with the company logo beside the program.
    bool logo = false;
    // What the entry changes in the fixed login before building (layout
    // codes); every entry starts from the fixed login.
    std::function<void(LoginContext&)> login;
};

// What the layouts are filled with: the fixed sample, or the widest content
// the program accepts (long names, the largest amounts: WidestContent.h).
enum class Content { Sample, Widest };

// Every printed layout, each in the forms that differ in what they print,
// its documents and headings filled with the content.
QList<Entry> entries(Content content = Content::Sample);

// The company the layouts are filled for: a login of "Admin" to a company
// with fixed texts, currency, layout codes and year, and a working folder
// holding nothing but, when asked for, the logo.
class Company {
public:
    explicit Company(Content content = Content::Sample);
    // The fixed login as the entry asks for it: its working folder (with or
    // without the logo) and its changes.
    const LoginContext& context(const Entry& entry);

private:
    void reset();

    Content m_content;
    LoginContext m_ctx;
    QTemporaryDir m_plain;
    QTemporaryDir m_withLogo;
};

// The layout of one entry, built and filled as its window prints it (the
// hand-over's by-line included).
ReportLayout built(const Entry& entry, Company& company);

// The layout of the entry of that name, built as above (a test failure, and
// an empty layout, where there is none).
ReportLayout named(Company& company, const QString& name);

// The text of one entry: the filled layout and its pages.
QString dump(const Entry& entry, Company& company);

// Composed pages as text, in the dump's words: two prints differ in this
// text only where they print differently.
QString pages(const ReportDocument& doc);

// The golden file of an entry: its name with '/' and blanks as '-', ".txt".
QString fileName(const QString& entryName);

} // namespace layoutdump
