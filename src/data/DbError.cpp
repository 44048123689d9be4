/*
 * Builds the what() text once, so what() can return a pointer that stays valid with the object.
 */
#include "DbError.h"

DbError::DbError(int number, const QString& description, int engineCode)
    : m_number(number)
    , m_description(description)
    , m_engineCode(engineCode)
    , m_what(QByteArray::number(number) + ": " + description.toUtf8())
{
}

const char* DbError::what() const noexcept
{
    return m_what.constData();
}
