#include "TextImportFile.h"

#include "RegularFile.h"

#include <QStringDecoder>

QString DecodeTextImportFile(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

TextImportFile ReadTextImportFile(const QString& path, qint64 maxBytes)
{
    TextImportFile read;
    const RegularFile file(path);
    if (file.problem() != RegularFile::Problem::None) {
        read.missing = file.problem() == RegularFile::Problem::Missing;
        read.problem = file.problemText();
        return read;
    }
    QByteArray bytes;
    switch (file.readAll(maxBytes, bytes)) {
    case RegularFile::Whole::Read:
        read.ok = true;
        read.text = DecodeTextImportFile(bytes);
        break;
    case RegularFile::Whole::TooLarge:
        read.problem = QStringLiteral("The file is larger than a text file the import reads (%1 MB).")
                           .arg(maxBytes / (1024 * 1024));
        break;
    case RegularFile::Whole::Failed:
        read.problem = QStringLiteral("The file cannot be read.");
        break;
    }
    return read;
}

namespace {

// Calls `line` with each line of the text, without its end, and with the end it has
// (empty for a last line without one).
template <typename Line>
void forEachTextLine(QStringView text, Line line)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        const qsizetype end = i;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1].unicode() == u'\n')
            ++i;
        line(text.sliced(start, end - start), text.sliced(end, i + 1 - end));
        start = i + 1;
    }
    if (start < text.size())
        line(text.sliced(start), QStringView());
}

// Whether a value opened with the qualifier is still open at the end of the line, given
// whether it was at its start: a value opens with the qualifier at its start (after
// blanks, unless the delimiter is a blank) and closes at the next one that is not
// doubled.
bool openAtLineEnd(QStringView line, bool open, const QString& qualifier, const QString& delimiter)
{
    const bool blanksLead = !delimiter.startsWith(QLatin1Char(' '));
    bool fieldStart = !open;
    qsizetype i = 0;
    while (i < line.size()) {
        if (open) {
            if (line.sliced(i).startsWith(qualifier)) {
                i += qualifier.size();
                if (line.sliced(i).startsWith(qualifier))
                    i += qualifier.size();
                else
                    open = false;
            } else {
                ++i;
            }
            continue;
        }
        if (fieldStart) {
            if (blanksLead && line[i] == QLatin1Char(' ')) {
                ++i;
                continue;
            }
            fieldStart = false;
            if (line.sliced(i).startsWith(qualifier)) {
                open = true;
                i += qualifier.size();
                continue;
            }
        }
        if (!delimiter.isEmpty() && line.sliced(i).startsWith(delimiter)) {
            fieldStart = true;
            i += delimiter.size();
        } else {
            ++i;
        }
    }
    return open;
}

QStringView trimBlanks(QStringView value)
{
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && value[first].unicode() == u' ')
        ++first;
    while (last > first && value[last - 1].unicode() == u' ')
        --last;
    return value.sliced(first, last - first);
}

QString trimBlanks(const QString& value)
{
    return trimBlanks(QStringView(value)).toString();
}

bool removesQualifier(const TextImportOptions& options)
{
    return !options.qualifier.isEmpty() && options.qualifier != QLatin1String("{none}");
}

// The values of a line whose qualifier is already out.
QStringList splitLine(QStringView line, const QString& delimiter, qsizetype expected)
{
    if (line.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {trimBlanks(line).toString()};
    QStringList values;
    values.reserve(expected);
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = line.indexOf(delimiter, start, Qt::CaseSensitive);
        if (at < 0)
            break;
        values.append(trimBlanks(line.sliced(start, at - start)).toString());
        start = at + delimiter.size();
    }
    values.append(trimBlanks(line.sliced(start)).toString());
    return values;
}

} // namespace

QStringList TextImportLines(const QString& text)
{
    QStringList lines;
    forEachTextLine(text, [&](QStringView line, QStringView) { lines.append(line.toString()); });
    return lines;
}

QStringList SplitTextImportLine(QString line, const TextImportOptions& options)
{
    if (removesQualifier(options))
        line.remove(options.qualifier, Qt::CaseSensitive);
    return splitLine(line, options.delimiter, 0);
}

TextImportRecords ReadTextImportFileRecords(const QString& text, const TextImportOptions& options,
                                            const std::function<void(qint64)>& charactersRead)
{
    TextImportRecords read;
    bool names = options.firstRowNames;
    const bool qualified = removesQualifier(options);
    qsizetype expected = 0;   // the values of the last record: most records have as many
    qint64 characters = 0;
    qint64 lineNumber = 0;
    const auto take = [&](QStringView record, qint64 firstLine, qint64 length) {
        QStringList values = qualified ? SplitTextImportLine(record.toString(), options)
                                       : splitLine(record, options.delimiter, expected);
        if (firstLine == 1)
            read.firstLineValues = values.size();
        if (names) {
            names = false;
            return;
        }
        expected = values.size();
        read.records.append(std::move(values));
        read.lines.append(firstLine);
        characters += length;
        if (charactersRead)
            charactersRead(characters);
    };
    const auto lengthOf = [&](QStringView line) {
        return qualified ? qint64(line.size() - line.count(options.qualifier) * options.qualifier.size()) : qint64(line.size());
    };
    // The lines of a record that goes on past its first, with their ends.
    struct Pending {
        QString text;
        QList<QStringView> lines;
        qint64 firstLine = 0;
        qint64 length = 0;
    } pending;
    bool open = false;
    forEachTextLine(text, [&](QStringView line, QStringView end) {
        ++lineNumber;
        if (!qualified) {
            take(line, lineNumber, line.size());
            return;
        }
        const bool wasOpen = open;
        open = openAtLineEnd(line, open, options.qualifier, options.delimiter);
        if (!wasOpen && !open) {
            take(line, lineNumber, lengthOf(line));
            return;
        }
        if (!wasOpen)
            pending = Pending{QString(), {}, lineNumber, 0};
        pending.text += line;
        pending.lines.append(line);
        pending.length += lengthOf(line);
        if (open) {
            pending.text += end;
            return;
        }
        take(pending.text, pending.firstLine, pending.length);
        pending = Pending();
    });
    // A value that never closed holds no line end after all.
    for (qsizetype i = 0; i < pending.lines.size(); ++i)
        take(pending.lines[i], pending.firstLine + i, lengthOf(pending.lines[i]));
    return read;
}

QList<QStringList> ReadTextImportRecords(const QString& text, const TextImportOptions& options)
{
    return ReadTextImportFileRecords(text, options).records;
}

TextPreview BuildTextPreview(const QString& text, const QString& delimiter, bool firstRowNames)
{
    TextPreview preview;
    const QStringList lines = TextImportLines(text);
    if (lines.isEmpty())
        return preview;
    // The first line: at most as many values as it has characters, and at most 27.
    const QString first = lines.first();
    QString rest = first;
    for (qsizetype i = 1; i <= first.size() && i <= 27; ++i) {
        const qsizetype at = delimiter.isEmpty() ? -1 : rest.indexOf(delimiter);
        if (at < 0) {
            preview.columns.append(trimBlanks(rest));
            break;
        }
        preview.columns.append(trimBlanks(rest.left(at)));
        rest = rest.mid(at + delimiter.size());
    }
    const qsizetype n = preview.columns.size();
    for (qsizetype i = 0; i < n; ++i)
        preview.names.append(firstRowNames ? preview.columns[i] : QStringLiteral("Field") + QString::number(i + 1));
    // A line with fewer values than columns repeats its last value in the cells after it.
    for (qsizetype r = 0; r < lines.size() && r < 24; ++r) {
        if (r == 0 && firstRowNames)
            continue;
        QString line = lines[r];
        QStringList cells;
        for (qsizetype j = 0; j < n; ++j) {
            const qsizetype at = delimiter.isEmpty() ? -1 : line.indexOf(delimiter);
            if (at < 0) {
                cells.append(trimBlanks(line));
                continue;
            }
            cells.append(trimBlanks(line.left(at)));
            line = trimBlanks(line.mid(at + delimiter.size()));
        }
        preview.rows.append(cells);
    }
    return preview;
}
