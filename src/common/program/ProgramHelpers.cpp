/*
 * Makes GUID text, looks up one INI value and turns column numbers into letters. The functions
 * share no state; the INI lookup reads its file afresh on each call and reports file trouble by
 * throwing.
 */
#include "ProgramHelpers.h"

#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace {

// Reads the file's own error text, so call it right after the failure, before another operation on
// the file replaces that text.
[[noreturn]] void throwFileError(const QFile& file, const char* what)
{
    throw std::runtime_error(std::string(what) + ' ' + file.fileName().toStdString() + ": "
                             + file.errorString().toStdString());
}

// Expects 1 to 26 and checks nothing; the callers keep to that range.
QChar letter(int number)
{
    return QChar(u'A' + number - 1);
}

} // namespace

QString NewGuidString()
{
    const QUuid guid = QUuid::createUuid();
    if (guid.isNull())
        return {};
    return guid.toString(QUuid::WithBraces).toUpper();
}

QString ReadIniValue(const QString& path, const QString& section, const QString& key)
{
    QFile file(path);
    if (!file.exists()) {
        // NewOnly makes the open fail, not empty the file, if another process created it since the
        // check.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throwFileError(file, "Cannot create");
        file.close();
        return {};
    }
    if (!file.open(QIODevice::ReadOnly))
        throwFileError(file, "Cannot open");

    const QString header = QLatin1Char('[') + section.toLower() + QLatin1Char(']');
    const QString keyEquals = key.toLower() + QLatin1Char('=');
    bool inSection = false;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        // A blank line still arrives with its line feed, so empty bytes together with an error
        // mean a failed read.
        if (bytes.isEmpty() && file.error() != QFileDevice::NoError)
            throwFileError(file, "Cannot read");
        // The line feed must go first, or the carriage return of a CR LF ending would not be last.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // Lines are UTF-8 text. For the ASCII of an address this is the same as taking
        // one character per byte; for any other letter it keeps the letter as written.
        const QString line = QString::fromUtf8(bytes);
        const QString lower = line.toLower();
        if (lower.contains(QLatin1Char('['))) {
            // Any other header closes the section, and a repeat of the wanted one opens it again.
            inSection = lower == header;
            continue;
        }
        if (inSection && lower.startsWith(keyEquals))
            return line.mid(keyEquals.size());
    }
    if (file.error() != QFileDevice::NoError)
        throwFileError(file, "Cannot read");
    return {};
}

QString ColumnLetter(int column)
{
    if (column >= 1 && column <= 26)
        return QString(letter(column));
    if (column >= 27 && column <= 148) {
        // Counting from 0 makes the division come out right: 52 gives index 51, so 1 and 26, "AZ";
        // 53 gives 2 and 1, "BA".
        const int index = column - 1;
        return QString(letter(index / 26)) + letter(index % 26 + 1);
    }
    return {};
}
