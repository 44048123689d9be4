#include "TextImportFile.h"

#include "RegularFile.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace {

// What the bytes 0x80 to 0x9F stand for in the Windows code page that a text file saved
// by a Windows program is written in (curly quotes, dashes, the euro sign ...); the five
// bytes it leaves undefined stay the control characters they are.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString DecodeTextImportFile(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Not UTF-8: the Windows code page, which is Latin-1 but for 0x80 to 0x9F.
    QString windows = QString::fromLatin1(bytes);
    for (QChar& c : windows) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar(kWindows1252High[c.unicode() - 0x80]);
    }
    return windows;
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

qsizetype TextImportValueCount(const QList<qsizetype>& counts)
{
    const bool several = std::any_of(counts.cbegin(), counts.cend(), [](qsizetype count) { return count > 1; });
    QHash<qsizetype, qsizetype> seen;
    qsizetype most = 0;
    qsizetype mostSeen = 0;
    for (const qsizetype count : counts) {
        if (count == 0 || (several && count == 1))
            continue;
        const qsizetype times = ++seen[count];
        if (times > mostSeen || (times == mostSeen && count > most)) {
            most = count;
            mostSeen = times;
        }
    }
    return most;
}

TextImportRecords ReadTextImportFileRecords(const QString& text, const TextImportOptions& options,
                                            const std::function<void(qint64)>& charactersRead)
{
    TextImportRecords read;
    const bool qualified = removesQualifier(options);
    struct Line {
        QStringView text;
        QStringView end;
    };
    QList<Line> lines;
    forEachTextLine(text, [&](QStringView line, QStringView end) { lines.append({line, end}); });
    const qsizetype n = lines.size();
    qint64 characters = 0;
    const auto told = [&](qint64 length) {
        characters += length;
        if (charactersRead)
            charactersRead(characters);
    };

    if (!qualified) {
        // Every line a record of its own.
        QList<qsizetype> counts;
        counts.reserve(n);
        read.records.reserve(n);
        read.lines.reserve(n);
        qsizetype expected = 0;   // the values of the last record: most records have as many
        for (qsizetype k = 0; k < n; ++k) {
            QStringList values = splitLine(lines[k].text, options.delimiter, expected);
            expected = values.size();
            counts.append(values.size());
            if (k == 0 && options.firstRowNames)
                continue;
            read.records.append(std::move(values));
            read.lines.append(k + 1);
            told(lines[k].text.size());
        }
        read.values = TextImportValueCount(counts);
        return read;
    }

    // Of each line: whether a value is open at its end when it starts outside one, and
    // when it starts inside one; its length and the delimiters before it once every
    // qualifier is out (a record's values are one more than its lines' delimiters).
    QList<bool> opens(n);
    QList<bool> staysOpen(n);
    QList<qint64> lengths(n);
    QList<qsizetype> delimitersBefore(n + 1, 0);
    for (qsizetype k = 0; k < n; ++k) {
        const QStringView line = lines[k].text;
        opens[k] = openAtLineEnd(line, false, options.qualifier, options.delimiter);
        staysOpen[k] = openAtLineEnd(line, true, options.qualifier, options.delimiter);
        QString out = line.toString();
        out.remove(options.qualifier, Qt::CaseSensitive);
        lengths[k] = out.size();
        qsizetype delimiters = 0;
        for (qsizetype at = options.delimiter.isEmpty() ? -1 : out.indexOf(options.delimiter); at >= 0;
             at = out.indexOf(options.delimiter, at + options.delimiter.size()))
            ++delimiters;
        delimitersBefore[k + 1] = delimitersBefore[k] + delimiters;
    }
    // The first line from each on where a value open at its start closes (n: none).
    QList<qsizetype> closesAt(n + 1, n);
    for (qsizetype k = n - 1; k >= 0; --k)
        closesAt[k] = staysOpen[k] ? closesAt[k + 1] : k;
    // The last line of the record that a value opened on line k and closed later makes,
    // or -1 where none closes it.
    const auto closingLine = [&](qsizetype k) { return opens[k] && closesAt[k + 1] < n ? closesAt[k + 1] : qsizetype(-1); };
    const auto valuesOf = [&](qsizetype first, qsizetype last) {
        return first == last && lengths[first] == 0 ? 0 : delimitersBefore[last + 1] - delimitersBefore[first] + 1;
    };

    // The file's count of values, every value that closes taken to close a record.
    QList<qsizetype> counts;
    qsizetype namesEnd = 0;
    for (qsizetype k = 0; k < n;) {
        const qsizetype closing = closingLine(k);
        const qsizetype last = closing >= 0 ? closing : k;
        counts.append(valuesOf(k, last));
        k = last + 1;
        if (counts.size() == 1)
            namesEnd = k;
    }
    read.values = TextImportValueCount(counts);

    const auto take = [&](qsizetype first, qsizetype last) {
        QString record = lines[first].text.toString();
        qint64 length = lengths[first];
        for (qsizetype k = first + 1; k <= last; ++k) {
            record += lines[k - 1].end;
            record += lines[k].text;
            length += lengths[k];
        }
        read.records.append(SplitTextImportLine(std::move(record), options));
        read.lines.append(first + 1);
        told(length);
    };
    for (qsizetype k = options.firstRowNames ? namesEnd : 0; k < n; ++k) {
        const qsizetype closing = closingLine(k);
        if (closing >= 0 && valuesOf(k, closing) == read.values) {
            take(k, closing);
            k = closing;
            continue;
        }
        // The qualifier is a plain character here; the lines after it are read afresh.
        if (opens[k])
            read.unclosed.append(read.records.size());
        take(k, k);
    }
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
