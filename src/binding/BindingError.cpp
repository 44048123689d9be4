/*
 * Joins number and description once, as in "91: text", so what() can return a pointer into the
 * object.
 */
#include "BindingError.h"

BindingError::BindingError(int number, const QString& description)
    : m_number(number)
    , m_description(description)
    , m_what(QByteArray::number(number) + ": " + description.toUtf8())
{
}

const char* BindingError::what() const noexcept
{
    return m_what.constData();
}
