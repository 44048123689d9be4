/*
 * Translates SQLite failures into the numbers callers test. DbErrorFromEngine takes the code and
 * text from the connection, and JetErrorNumber picks a number by the primary code. Two primary
 * codes cover several kinds of failure and are split further: constraint failures by extended code
 * and check name, general errors by the wording of the message.
 */
#include "JetErrors.h"

#include <sqlite3.h>

namespace {

// Needs the full extended code: a bare SQLITE_CONSTRAINT, like a foreign key failure, ends as
// ValidationRule.
int constraintNumber(int extendedCode, const QString& message)
{
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return JetError::DuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL:
        return JetError::RequiredField;
    case SQLITE_CONSTRAINT_CHECK:
        // SQLite's message for a failed check holds the constraint's name, so the prefix given by
        // FieldDef::ColumnDefinition tells which rule failed.
        if (message.contains(QLatin1String(CheckName::Size)))
            return JetError::FieldTooSmall;
        if (message.contains(QLatin1String(CheckName::ZeroLength)))
            return JetError::ZeroLengthText;
        return JetError::ValidationRule;
    default:
        return JetError::ValidationRule;
    }
}

// These failures share the code SQLITE_ERROR, so the engine's English wording decides; a message
// that matches nothing gives Unmapped.
int errorNumber(const QString& message)
{
    // Val of a number too large, a sum past 64 bits.
    if (message == QLatin1String("Overflow") || message == QLatin1String("integer overflow"))
        return JetError::Overflow;
    if (message.startsWith(QLatin1String("no such table"))
        || message.startsWith(QLatin1String("no such column"))
        || message.startsWith(QLatin1String("no such view"))
        || message.startsWith(QLatin1String("no such index"))
        || message.startsWith(QLatin1String("no such savepoint")))
        return JetError::ItemNotFound;
    if (message.startsWith(QLatin1String("no such function")))
        return JetError::UndefinedFunction;
    // Must precede the next test, which an "index ... already exists" message would also pass,
    // giving TableExists.
    if (message.startsWith(QLatin1String("there is already an index named"))
        || (message.startsWith(QLatin1String("index ")) && message.endsWith(QLatin1String("already exists"))))
        return JetError::IndexExists;
    if (message.endsWith(QLatin1String("already exists")))
        return JetError::TableExists;
    if (message.startsWith(QLatin1String("duplicate column name")))
        return JetError::FieldDefinedTwice;
    if (message.startsWith(QLatin1String("ambiguous column name")))
        return JetError::AmbiguousField;
    // A syntax error's message starts with the offending token, hence the search anywhere in it.
    if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("incomplete input"))
        || message.startsWith(QLatin1String("unrecognized token")))
        return JetError::SyntaxError;
    return JetError::Unmapped;
}

}

int JetErrorNumber(int extendedCode, const QString& message)
{
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
    // SQLITE_CONSTRAINT.
    switch (extendedCode & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return 0;
    case SQLITE_ERROR:
        return errorNumber(message);
    case SQLITE_CONSTRAINT:
        return constraintNumber(extendedCode, message);
    case SQLITE_BUSY:
        return JetError::Locked;
    case SQLITE_LOCKED:
        return JetError::TableLocked;
    case SQLITE_READONLY:
        return JetError::ReadOnly;
    case SQLITE_CANTOPEN:
        return JetError::FileNotFound;
    case SQLITE_NOTADB:
        return JetError::BadPassword;
    case SQLITE_FULL:
        return JetError::DiskFull;
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
        return JetError::DiskError;
    case SQLITE_NOMEM:
        return JetError::OutOfMemory;
    case SQLITE_MISMATCH:
        return JetError::TypeMismatch;
    case SQLITE_RANGE:
        return JetError::TooFewParameters;
    case SQLITE_TOOBIG:
        return JetError::FieldTooSmall;
    case SQLITE_MISUSE:
        return JetError::InvalidOperation;
    case SQLITE_AUTH:
    case SQLITE_PERM:
        return JetError::NoPermission;
    default:
        return JetError::Unmapped;
    }
}

DbError DbErrorFromEngine(sqlite3* db, int rc)
{
    int code = rc;
    QString message;
    if (db) {
        code = sqlite3_extended_errcode(db);
        // The connection reports on its most recent call. If its primary code differs from that of
        // rc, the caller's rc is used; otherwise the extended code adds detail.
        if ((code & 0xff) != (rc & 0xff))
            code = rc;
        message = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        // Without a connection there is only SQLite's general text for the code.
        message = QString::fromUtf8(sqlite3_errstr(rc));
    }
    return DbError(JetErrorNumber(code, message), message, code);
}
