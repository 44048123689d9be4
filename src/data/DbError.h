#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A database failure that reaches the caller: the engine's error number, in the
// numbering callers test (3010, 3012, 3265, ...), and its description.
class DbError : public std::exception {
public:
    // `engineCode`: the engine's own (extended) result code of the failure, when it came
    // from the engine; 0 otherwise.
    DbError(int number, const QString& description, int engineCode = 0);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    int engineCode() const { return m_engineCode; }
    const char* what() const noexcept override;

private:
    int m_number;
    QString m_description;
    int m_engineCode;
    QByteArray m_what;
};
