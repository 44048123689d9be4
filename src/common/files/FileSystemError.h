#pragma once

#include <QString>

#include <stdexcept>

// A file-system error handed to the caller of the file object or the record reader.
// The code is the classic file-error number the "File Error" dialog is keyed by
// (53 file not found, 61 disk full, 76 path not found, ...).
class FileSystemError : public std::runtime_error {
public:
    FileSystemError(int code, const QString& description);

    // The error of a failed system call on path, from its errno value.
    static FileSystemError fromErrno(int errnoValue, const QString& path);
    // The file-error number that stands for an errno value.
    static int codeForErrno(int errnoValue);

    int code() const { return m_code; }
    QString description() const { return m_description; }

private:
    int m_code;
    QString m_description;
};
