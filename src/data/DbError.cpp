/*
 * Builds the text of a database failure in several forms from one kind, message and statement:
 * what() for logs or generic handlers, description and title for the user, detail for the
 * technical text.
 */
#include "data/DbError.h"

// The base class is initialised before the members, so what() is built from both texts before they
// are moved away. Without a statement it ends in empty brackets.
DbError::DbError(Kind kind, QString message, QString statement)
    : std::runtime_error((message + QStringLiteral(" [") + statement + u']').toStdString())
    , m_kind(kind)
    , m_message(std::move(message))
    , m_statement(std::move(statement))
{
}

QString DbError::description() const
{
    switch (m_kind) {
    case Kind::Busy:
        return QStringLiteral("The company database is in use by another user or another program and could not be "
                              "written. Nothing was saved.\n\nWait a moment and save again; if this goes on, close the "
                              "program that holds the company file.");
    case Kind::ReadOnly:
        return QStringLiteral("The company file may only be read: this program is not allowed to change it or its "
                              "folder. Nothing was saved.\n\nAllow changes to the company file and its folder (or copy "
                              "the company to a folder you may change), then try again.");
    case Kind::DiskFull:
        return QStringLiteral("The disk that holds the company file is full. Nothing was saved.\n\nFree disk space and "
                              "save again.");
    case Kind::NotADatabase:
        return QStringLiteral("The company file is not a company database, or it is damaged, and cannot be "
                              "read.\n\nRestore the company file from your last back-up.");
    // Other, Constraint, Open and Refused show the message as it was given, so whoever throws a
    // Refused must word it for the user.
    default:
        return m_message;
    }
}

QString DbError::title() const
{
    switch (m_kind) {
    case Kind::Busy: return QStringLiteral("Company File in Use");
    case Kind::ReadOnly: return QStringLiteral("Company File Read-Only");
    case Kind::DiskFull: return QStringLiteral("Disk Full");
    case Kind::NotADatabase: return QStringLiteral("Not a Company Database");
    default: return QString();
    }
}

QString DbError::detail() const
{
    // The statement goes on its own line, and without one no stray line break is added.
    return m_statement.isEmpty() ? m_message : m_message + QStringLiteral("\n") + m_statement;
}
