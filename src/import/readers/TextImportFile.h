#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Delimited text files of returns as the text import reads them: one record a line,
// values by position.

struct TextImportOptions {
    QString delimiter = QStringLiteral(",");   // a Tab, ";", ",", a space or any text
    QString qualifier;                         // removed from every line; "{none}" or empty: nothing
    bool firstRowNames = false;                // the first line names the columns and is no record
};

// The file's text: UTF-8, or Latin-1 where it is not valid UTF-8.
QString DecodeTextImportFile(const QByteArray& bytes);

// The largest text file the import reads: far above any file of returns, far below
// what reading it would cost the machine.
constexpr qint64 kTextImportMaxBytes = 256LL * 1024 * 1024;

// A text file read for the import: its text, or why it cannot be read. A name that is
// missing or is a folder, a device or a pipe is refused before anything is read, as is
// a file larger than the limit.
struct TextImportFile {
    bool ok = false;
    bool missing = false;   // no file of that name (or no name at all)
    QString text;
    QString problem;        // why it cannot be read, as the user is told
};
TextImportFile ReadTextImportFile(const QString& path, qint64 maxBytes = kTextImportMaxBytes);
// The lines of a text: CR, CR LF and LF each end a line; a last line without an end
// counts, an empty text has none.
QStringList TextImportLines(const QString& text);
// The values of one line: the qualifier removed, split at every delimiter, each value
// trimmed of blanks. An empty line has no values.
QStringList SplitTextImportLine(QString line, const TextImportOptions& options);
// The records of a file's text as the import takes them, the names' line left out when
// the options say so: each record's values and the line it starts on (from 1, the names'
// line counted), and the file's count of values (TextImportValueCount over its records
// and its names' line). With a qualifier, a line end inside a value that opens with it
// (after blanks) and has not closed yet belongs to the value, as spreadsheet programs
// write a value of several lines: the record goes on on the next line, the line end kept
// in the value, where the record it closes has the file's count of values. A doubled
// qualifier inside such a value does not close it. Where it closes no such record (a
// lone qualifier, one never closed), the qualifier is a plain character: its line is a
// record of its own, listed in `unclosed`, and so is every line after it. The values
// themselves are those of SplitTextImportLine: every qualifier removed, split at every
// delimiter.
struct TextImportRecords {
    QList<QStringList> records;
    QList<qint64> lines;
    qsizetype values = 0;
    // The records whose line opens a value with the qualifier that closes no record, by
    // their place among the records, in order.
    QList<qsizetype> unclosed;
};
// The count of values a file's records have, from the counts of its lines (its names'
// line among them): the count most of them have, the larger of two as common; lines
// of one value (a trailer, a subtotal, the rest of a cut value) count only in a file
// that has no other, blank lines never.
qsizetype TextImportValueCount(const QList<qsizetype>& counts);
// `charactersRead` is told after each record how many characters have been read: the
// lengths of the lines taken so far once the qualifier is out, line ends not counted
// (the names' line neither).
TextImportRecords ReadTextImportFileRecords(const QString& text, const TextImportOptions& options,
                                            const std::function<void(qint64)>& charactersRead = {});
// Their values alone.
QList<QStringList> ReadTextImportRecords(const QString& text, const TextImportOptions& options);

// What the text import wizard shows of a file: one column per value of the first line
// (at most 27), the columns' names (the first line's values when it names them, else
// Field1, Field2, ...) and the file's first 24 lines (the names' line left out), each
// split into the columns' cells. The qualifier is not removed here. No columns when the
// first line gives none.
struct TextPreview {
    QStringList columns;
    QStringList names;
    QList<QStringList> rows;
};
TextPreview BuildTextPreview(const QString& text, const QString& delimiter, bool firstRowNames);
