#pragma once

#include <QString>

#include <stdexcept>

// The one error type of the database engine. It carries the driver's text and
// the statement that failed; windows catch it at their edge and show
// description() through the message seam.
class DbError : public std::runtime_error {
public:
    enum class Kind { Other, Busy, Constraint, Open };

    DbError(Kind kind, QString message, QString statement = {});

    Kind kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    const QString& statement() const { return m_statement; }
    // What a user is shown.
    QString description() const;

private:
    Kind m_kind;
    QString m_message;
    QString m_statement;
};
