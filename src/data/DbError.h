#pragma once

#include <QString>

#include <stdexcept>

// The one error type of the database engine. It carries the driver's text and
// the statement that failed; windows catch it at their edge and show
// description() through the message seam.
class DbError : public std::runtime_error {
public:
    // Refused: the engine refused to write what it was given (postings that
    // do not balance, amounts beyond the program's limits); its message is
    // shown like a window's own refusal of a save, under RefusedTitle.
    //
    // The failures of the company file itself are told in a user's words,
    // under a title, with the driver's text as detail: Busy (another program
    // or login holds the file), ReadOnly (the file may only be read), DiskFull
    // and NotADatabase (the file is not a company database, or is damaged).
    enum class Kind { Other, Busy, Constraint, Open, Refused, ReadOnly, DiskFull, NotADatabase };
    static inline const QString RefusedTitle = QStringLiteral("Cannot Save");
    // A trigger refuses a write with RAISE(ABORT, '<RefusalMark><text>'):
    // the statement fails as Refused with the text.
    static inline const QString RefusalMark = QStringLiteral("Refused: ");

    DbError(Kind kind, QString message, QString statement = {});

    Kind kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    const QString& statement() const { return m_statement; }
    // What a user is shown: for a failure of the company file, what happened
    // and what to do.
    QString description() const;
    // The title of the box for a failure of the company file; empty for the
    // other kinds.
    QString title() const;
    // The technical text: the driver's message and the failing statement.
    QString detail() const;

private:
    Kind m_kind;
    QString m_message;
    QString m_statement;
};
