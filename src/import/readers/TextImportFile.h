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
    // The fields of the form's import layout: a record holds at most this many values.
    qsizetype fields = 0;
    // Where a record of the layout holds its TIN (-1: nowhere).
    qsizetype tinField = -1;
    // The places of the layout's amounts (from 0, in order): where the comma delimiter
    // follows one with nothing beside it, the record's values on either side of it may be
    // one amount its thousands comma split (TextImportRecords::commas).
    QList<qsizetype> amountFields = {};
    // The lines, from 1 and in order, the file's encoding could not read
    // (TextImportFile::undecodedLines).
    QList<qint64> undecodedLines = {};
    // Rows the program itself writes into the files it hands out, each as its cells, that
    // are no records (a template's notes, its headings again above the first return): a
    // line past the first that spells one of them, whatever its quotes, blanks and
    // delimiters, is left out as the names' line is.
    QList<QStringList> ownRows = {};
};

// The file's text and the lines of it that are not text in its encoding. The encoding is
// the one the whole file is valid in: UTF-16 after its byte order mark (little- or
// big-endian); else UTF-8 (its byte order mark left out) where every byte is part of a
// UTF-8 character; else the Windows code page where no character of several bytes is
// UTF-8; and UTF-8 where some are and some bytes are not, those bytes read as U+FFFD and
// their lines listed. In UTF-16 a surrogate without its pair and an odd last byte are so
// too.
struct DecodedTextImportFile {
    QString text;
    QList<qint64> undecodedLines;   // from 1, in order, each once
};
DecodedTextImportFile DecodeTextImportFileLines(const QByteArray& bytes);
// Its text alone.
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
    QList<qint64> undecodedLines;   // DecodedTextImportFile
    QString problem;        // why it cannot be read, as the user is told
};
TextImportFile ReadTextImportFile(const QString& path, qint64 maxBytes = kTextImportMaxBytes);
// The lines of a text: CR, CR LF and LF each end a line; a last line without an end
// counts, an empty text has none.
QStringList TextImportLines(const QString& text);
// The values of one line: the qualifier removed, split at every delimiter, each value
// trimmed of blanks. An empty line has no values.
QStringList SplitTextImportLine(QString line, const TextImportOptions& options);
// The values of a record's text with a qualifier: a value that opens with it (after
// blanks) runs to the next one that is not doubled, delimiters and line ends inside it
// kept, and a doubled qualifier inside it is one qualifier of the value, as a
// spreadsheet writes them; a qualifier anywhere else is removed. Each value is trimmed
// of blanks. Without a qualifier, SplitTextImportLine's.
QStringList SplitQualifiedTextImportRecord(QStringView text, const TextImportOptions& options);
// The records of a file's text as the import takes them, the names' line (the first
// line, alone) left out when the options say so, and the program's own rows
// (TextImportOptions::ownRows) wherever they stand past it: each record's values and the line it
// starts on (from 1, the names' line counted). Without a qualifier every line is a
// record, split at every delimiter. With one, a line is split by
// SplitQualifiedTextImportRecord; a line end inside a value that opens with the
// qualifier and has not closed yet belongs to the value, as spreadsheet programs write a
// value of several lines, where the record it closes holds no text past the fields of the
// layout (`fields`) and every field, or, its trailing empty fields left out, its TIN (in
// `tinField`), and no line it goes on over is a record of its own (a TIN in `tinField`,
// every qualifier at a value's start or end). Where it closes no such record (a lone
// qualifier, one never closed), the
// qualifier is a plain character: its line is a record of its own, its values those of
// SplitTextImportLine, listed in `unclosed`, and the lines after it are read afresh.
// The signs of a delimiter inside a value a record's own values show, each at a delimiter
// no qualifier encloses, for the import, which knows the layout, to judge:
// - a value that begins with a blank, on a record that writes a delimiter without a blank
//   after it besides: where the value before it is text, the sign of a delimiter inside
//   that value ("12 ELM ST, APT 4", "LEE, JR"). A value with a blank on each side is
//   padded, as a spreadsheet writes an Accounting amount (" $500.00 "), and gives none; a
//   record that writes a blank after every delimiter before a value shows its own style in
//   them and gives none;
// - with the comma delimiter, a comma with a value right on each side of it, nothing
//   between them (no blank, no qualifier), after an amount of the layout
//   (TextImportOptions::amountFields) or after the value such a comma leads: the two may
//   be one amount written with its thousands comma, the comma read as a delimiter
//   ("1,234.56", its further groups at the commas after it). On a record that writes a
//   blank after every other delimiter a value follows, at least two of them (a hand-typed
//   "ANN, LEE, 1,234.56"), such a comma breaks the record's own style (`styled`).
struct TextImportSplitValue {
    qsizetype record = 0;   // its record's place among the records
    qsizetype value = 0;    // the place of the value after the delimiter (the one before it at value - 1)
    QString written;        // the values on both sides as the line writes them: "12 ELM ST, APT 4"
};
// Commas in a row each written right against the values on either side, the first after an
// amount of the layout: the record, the place of the value after the first comma, and how
// many commas the run holds (the values after them at `value`, `value` + 1, ...).
struct TextImportCommas {
    qsizetype record = 0;
    qsizetype value = 0;
    qsizetype commas = 0;
    bool styled = false;
};
struct TextImportRecords {
    QList<QStringList> records;
    QList<qint64> lines;
    // The fields of the form's import layout (TextImportOptions::fields).
    qsizetype values = 0;
    // The records whose line opens a value with the qualifier that closes no record, by
    // their place among the records, in order.
    QList<qsizetype> unclosed;
    // The records on a line the file's encoding could not read, by their place, in order.
    QList<qsizetype> undecoded;
    // Without a qualifier, the records holding a value with a quote in it, by their place,
    // in order: a value a spreadsheet wrote in quotes (it holds the delimiter, a line end or
    // a quote), read as it stands, which a delimiter inside it may have split.
    QList<qsizetype> quoted;
    // The values each led by a blank, in order of their records and places.
    QList<TextImportSplitValue> blankLed;
    // The runs of commas with the values on either side written right against them, each
    // starting after an amount of the layout, in order of their records and places.
    QList<TextImportCommas> commas;
};
// `charactersRead` is told after each record how many characters have been read: the
// lengths of the lines taken so far once the qualifier is out, line ends not counted
// (the names' line neither).
TextImportRecords ReadTextImportFileRecords(const QString& text, const TextImportOptions& options,
                                            const std::function<void(qint64)>& charactersRead = {});
// Their values alone.
QList<QStringList> ReadTextImportRecords(const QString& text, const TextImportOptions& options);

// The quote a spreadsheet writes around a value that holds the delimiter.
inline constexpr QChar kTextImportQuote = QLatin1Char('"');

// What the text import wizard shows of a file, read as the import reads it
// (ReadTextImportFileRecords with the same options): one column per value of the first
// record (at most 27), the columns' names (the first record's values when it names
// them, else Field1, Field2, ...) and the records of the file's first 24 lines (the
// names' record left out), each as its values in the columns, a column past a record's
// last value empty. No columns when the first line gives none.
struct TextPreview {
    QStringList columns;
    QStringList names;
    QList<QStringList> rows;
};
TextPreview BuildTextPreview(const QString& text, const TextImportOptions& options);
// The same with the delimiter and no qualifier.
TextPreview BuildTextPreview(const QString& text, const QString& delimiter, bool firstRowNames);
