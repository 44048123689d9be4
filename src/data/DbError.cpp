#include "DbError.h"

DbError::DbError(int number, const QString& description)
    : m_number(number)
    , m_description(description)
    , m_what(QByteArray::number(number) + ": " + description.toUtf8())
{
}

const char* DbError::what() const noexcept
{
    return m_what.constData();
}
