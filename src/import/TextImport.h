#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DBObj;

// Delimited text files of returns: one record a line, values by position.

struct TextImportOptions {
    QString delimiter = QStringLiteral(",");   // a Tab, ";", ",", a space or any text
    QString qualifier;                         // removed from every line; "{none}" or empty: nothing
    bool firstRowNames = false;                // the first line names the columns and is no record
};

// The file's text: UTF-8, or Latin-1 where it is not valid UTF-8.
QString DecodeTextImportFile(const QByteArray& bytes);
// The lines of a text: CR, CR LF and LF each end a line; a last line without an end
// counts, an empty text has none.
QStringList TextImportLines(const QString& text);
// The values of one line: the qualifier removed, split at every delimiter, each value
// trimmed of blanks. An empty line has no values.
QStringList SplitTextImportLine(QString line, const TextImportOptions& options);
// The records of a file's text, the names' line left out when the options say so.
QList<QStringList> ReadTextImportRecords(const QString& text, const TextImportOptions& options);

// Adds one row per record to a staging table: value k to the table's k-th text field,
// cut to the field's width; values past the last field are dropped, fields past the
// last value stay empty (NULL). With `payerKey` every row takes it as its payer's key
// (the table's payer column). Failures are ImportFailure.
void StageTextRecords(DBObj& db, const QString& stagingTable, const QList<QStringList>& records,
                      std::optional<qint64> payerKey = std::nullopt);
