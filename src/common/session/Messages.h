#pragma once

#include <QString>

class DbError;

// The message seam: every box a window shows goes through here. The program
// uses QMessageBox; tests install a scripted implementation that records
// each box and answers from a queue.
class Messages {
public:
    virtual ~Messages() = default;

    // Information icon, OK button, the given title.
    virtual void information(const QString& text, const QString& title) = 0;
    // No icon and no title (the system's plain boxes and error descriptions).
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

    // A failure inside a handler: its description in a plain box; a write
    // the engine refused, as an information box titled like a window's own
    // refusal of a save; a failure of the company file itself (in use,
    // read-only, disk full, not a company database) in a user's words
    // through failure().
    void error(const DbError& e);
    void error(const QString& description) { plain(description); }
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
