#include "data/DbError.h"

DbError::DbError(Kind kind, QString message, QString statement)
    : std::runtime_error((message + QStringLiteral(" [") + statement + u']').toStdString())
    , m_kind(kind)
    , m_message(std::move(message))
    , m_statement(std::move(statement))
{
}

QString DbError::description() const
{
    if (m_kind == Kind::Busy)
        return QStringLiteral("The company database is in use by another user and could not be written. "
                              "Nothing was saved; please try again.");
    return m_message;
}
