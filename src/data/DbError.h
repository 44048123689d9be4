#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A database failure that reaches the caller: the engine's error number, in the
// numbering callers test (3010, 3012, 3265, ...), and its description.
class DbError : public std::exception {
public:
    DbError(int number, const QString& description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override;

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};
