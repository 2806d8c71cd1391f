#pragma once

#include <QString>

class DbError;

// The message seam: every box a window shows goes through here. The program
// uses QMessageBox; tests install a scripted implementation that records
// each box and answers from a queue.
class Messages {
public:
    virtual ~Messages() = default;

    // The title of a failure that brings none of its own.
    static inline const QString ErrorTitle = QStringLiteral("Error");

    // Information icon, OK button, the given title.
    virtual void information(const QString& text, const QString& title) = 0;
    // No icon and no title: only the boxes the system shows so, the template
    // editor's checks and the failures of the template route
    // (templateError()). Every other box has its title and icon.
    virtual void plain(const QString& text) = 0;
    // Yes and No buttons; true for Yes. No icon unless the title is given
    // with one by the caller's wording; an empty title shows none.
    virtual bool question(const QString& text, const QString& title = QString()) = 0;
    // Asks for a typed word (the confirmation of clearing a year's
    // transactions); returns what was typed, empty on Cancel.
    virtual QString typedWord(const QString& prompt, const QString& title) = 0;

    // A failure that a user can act on: what happened and what to do under
    // a title, the technical text as detail shown on request. By default the
    // detail follows the text.
    virtual void failure(const QString& text, const QString& title, const QString& detail);

    // A failure inside a handler: a write the engine refused, as an
    // information box titled like a window's own refusal of a save; a
    // failure of the company file itself (in use, read-only, disk full, not a
    // company database) in a user's words under its own title; any other
    // with its description under the title given (ErrorTitle by default),
    // the failing statement as detail. All through failure() but refusals.
    void error(const DbError& e, const QString& title = ErrorTitle);
    void error(const QString& description, const QString& title = ErrorTitle) { failure(description, title, QString()); }
    // A failure of the template route (a template report that cannot be
    // found, opened, previewed or printed) or of the template editor's
    // reading and writing of a template: the error's own description in a
    // plain box, as the system shows these; a failure of the company file
    // itself or a refusal as error() shows it.
    void templateError(const DbError& e);
};

// The QMessageBox implementation used by the program.
class QtMessages : public Messages {
public:
    void information(const QString& text, const QString& title) override;
    void plain(const QString& text) override;
    bool question(const QString& text, const QString& title = QString()) override;
    QString typedWord(const QString& prompt, const QString& title) override;
    void failure(const QString& text, const QString& title, const QString& detail) override;
};
