#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A binder failure that reaches the caller: a control without the property its display
// type needs (438), a control that is gone (91), a name or piece key registered twice
// (457).
class BindingError : public std::exception {
public:
    static constexpr int ObjectNotSet = 91;
    static constexpr int PropertyNotSupported = 438;
    static constexpr int DuplicateKey = 457;

    BindingError(int number, const QString& description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override;

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};
