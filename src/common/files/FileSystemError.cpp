#include "FileSystemError.h"

#include <cerrno>
#include <cstring>

FileSystemError::FileSystemError(int code, const QString& description)
    : std::runtime_error(description.toStdString())
    , m_code(code)
    , m_description(description)
{
}

FileSystemError FileSystemError::fromErrno(int errnoValue, const QString& path)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(errnoValue));
    return FileSystemError(codeForErrno(errnoValue), reason % QStringLiteral(": ") % path);
}

int FileSystemError::codeForErrno(int errnoValue)
{
    switch (errnoValue) {
    case ENOMEM:
        return 7;    // out of memory
    case EBADF:
    case EINVAL:
    case ENAMETOOLONG:
        return 52;   // bad file name or number
    case ENOENT:
        return 53;   // file not found
    case EBUSY:
        return 55;   // file already open
    case EIO:
        return 57;   // device input/output error
    case EEXIST:
    case ENOTEMPTY:
        return 58;   // file already exists
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return 61;   // disk full
    case EMFILE:
    case ENFILE:
        return 67;   // too many files open
    case EROFS:
    case ETXTBSY:
    case ENODEV:
    case ENXIO:
        return 68;   // device unavailable
    case ENOMEDIUM:
        return 71;   // disk not ready
    case ENOTDIR:
    case ELOOP:
        return 76;   // path not found
    default:
        return 75;   // path or file access error (EACCES, EPERM, EISDIR, ...)
    }
}
