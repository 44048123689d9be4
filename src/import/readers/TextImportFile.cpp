#include "TextImportFile.h"

#include "ImportBlanks.h"

#include "RegularFile.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <type_traits>

namespace {

// What the bytes 0x80 to 0x9F stand for in the Windows code page that a text file saved
// by a Windows program is written in (curly quotes, dashes, the euro sign ...); the five
// bytes it leaves undefined stay the control characters they are.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t kReplacement = 0xFFFD;

// Numbers the lines of a text as it is read, one unit at a time, with the reader's line
// rule: CR, CR LF and LF each end a line, which they belong to.
class LineCounter {
public:
    // The line of the unit, from 1.
    qint64 take(char16_t unit)
    {
        if (m_afterCr && unit == u'\n') {
            m_afterCr = false;
            return m_line;
        }
        if (m_ended)
            ++m_line;
        m_afterCr = unit == u'\r';
        m_ended = unit == u'\r' || unit == u'\n';
        return m_line;
    }

private:
    qint64 m_line = 1;
    bool m_ended = false;
    bool m_afterCr = false;
};

void listLine(QList<qint64>& lines, qint64 line)
{
    if (lines.isEmpty() || lines.last() != line)
        lines.append(line);
}

// The length of the UTF-8 sequence at `i` when it is a well-formed one (the shortest
// form of a character up to U+10FFFF that is no surrogate), else 0.
qsizetype utf8Sequence(const QByteArray& bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0u; };
    const unsigned lead = at(i);
    qsizetype length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    const unsigned second = at(i + 1);
    if (second < low || second > high)
        return 0;
    for (qsizetype k = i + 2; k < i + length; ++k) {
        if (at(k) < 0x80 || at(k) > 0xBF)
            return 0;
    }
    return length;
}

// UTF-16 after its byte order mark: a surrogate without its pair and an odd last byte
// are read as the replacement character, their lines listed.
QString decodeUtf16(const QByteArray& bytes, bool littleEndian, QList<qint64>& undecoded)
{
    QString text;
    const qsizetype units = (bytes.size() - 2) / 2;
    text.reserve(units);
    const auto unit = [&](qsizetype k) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[2 + 2 * k]);
        const auto b = static_cast<unsigned char>(bytes[2 + 2 * k + 1]);
        return littleEndian ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
    };
    LineCounter lines;
    for (qsizetype k = 0; k < units; ++k) {
        const char16_t c = unit(k);
        if (QChar::isHighSurrogate(c) && k + 1 < units && QChar::isLowSurrogate(unit(k + 1))) {
            text.append(QChar(c));
            text.append(QChar(unit(k + 1)));
            lines.take(c);
            ++k;
            continue;
        }
        const qint64 line = lines.take(c);
        if (QChar::isSurrogate(c)) {
            listLine(undecoded, line);
            text.append(QChar(kReplacement));
            continue;
        }
        text.append(QChar(c));
    }
    if (bytes.size() % 2 != 0) {
        listLine(undecoded, lines.take(kReplacement));
        text.append(QChar(kReplacement));
    }
    return text;
}

} // namespace

DecodedTextImportFile DecodeTextImportFileLines(const QByteArray& bytes)
{
    DecodedTextImportFile decoded;
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        decoded.text = decodeUtf16(bytes, byte(0) == 0xFF, decoded.undecodedLines);
        return decoded;
    }
    // One walk over the bytes: where they are not UTF-8, and whether any character of
    // more than one byte is.
    QList<qsizetype> stray;
    bool wide = false;
    for (qsizetype i = 0; i < bytes.size();) {
        if (byte(i) < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = utf8Sequence(bytes, i);
        if (length == 0) {
            stray.append(i);
            ++i;
        } else {
            wide = true;
            i += length;
        }
    }
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (stray.isEmpty()) {
        decoded.text = QString::fromUtf8(bytes.constData() + start, bytes.size() - start);
        return decoded;
    }
    if (!wide) {
        // Not UTF-8 anywhere: the Windows code page, which is Latin-1 but for 0x80 to
        // 0x9F, and in which every byte is a character.
        decoded.text = QString::fromLatin1(bytes);
        for (QChar& c : decoded.text) {
            if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
                c = QChar(kWindows1252High[c.unicode() - 0x80]);
        }
        return decoded;
    }
    // UTF-8 with stray bytes: read as UTF-8, each stray byte the replacement character
    // and its line listed.
    decoded.text.reserve(bytes.size());
    LineCounter lines;
    qsizetype from = start;
    for (const qsizetype at : std::as_const(stray)) {
        decoded.text += QString::fromUtf8(bytes.constData() + from, at - from);
        for (qsizetype k = from; k < at; ++k)
            lines.take(byte(k));
        listLine(decoded.undecodedLines, lines.take(kReplacement));
        decoded.text.append(QChar(kReplacement));
        from = at + 1;
    }
    decoded.text += QString::fromUtf8(bytes.constData() + from, bytes.size() - from);
    return decoded;
}

QString DecodeTextImportFile(const QByteArray& bytes)
{
    return DecodeTextImportFileLines(bytes).text;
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
        {
            DecodedTextImportFile decoded = DecodeTextImportFileLines(bytes);
            read.text = std::move(decoded.text);
            read.undecodedLines = std::move(decoded.undecodedLines);
        }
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
// (empty for a last line without one), until it answers false where it answers at all.
// A line ends at CR LF, at CR and at LF alone: a file written with line feeds alone
// would otherwise come in as one line, every record after its first lost.
template <typename Line>
void forEachTextLine(QStringView text, Line line)
{
    const auto take = [&line](QStringView taken, QStringView end) {
        if constexpr (std::is_same_v<std::invoke_result_t<Line&, QStringView, QStringView>, bool>)
            return line(taken, end);
        line(taken, end);
        return true;
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        const qsizetype end = i;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1].unicode() == u'\n')
            ++i;
        if (!take(text.sliced(start, end - start), text.sliced(end, i + 1 - end)))
            return;
        start = i + 1;
    }
    if (start < text.size())
        take(text.sliced(start), QStringView());
}

// Whether a value opened with the qualifier is still open at the end of the line, given
// whether it was at its start: a value opens with the qualifier at its start (after
// blanks, unless the delimiter is a blank) and closes at the next one that is not
// doubled.
bool openAtLineEnd(QStringView line, bool open, const QString& qualifier, const QString& delimiter,
                   bool* stray = nullptr)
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
            if (stray && line.sliced(i).startsWith(qualifier))
                *stray = true;
            ++i;
        }
    }
    return open;
}

QStringView trimBlanks(QStringView value)
{
    return TrimImportBlanks(value);
}

QString trimBlanks(const QString& value)
{
    return TrimImportBlanks(value);
}

bool removesQualifier(const TextImportOptions& options)
{
    return !options.qualifier.isEmpty() && options.qualifier != QLatin1String("{none}");
}

// The places of the layout's amounts (TextImportOptions::amountFields), as one mark a
// field.
QList<bool> amountPlaces(const TextImportOptions& options)
{
    QList<bool> places;
    if (options.delimiter != QLatin1String(","))
        return places;
    for (const qsizetype k : options.amountFields) {
        if (k < 0)
            continue;
        if (k >= places.size())
            places.resize(k + 1, false);
        places[k] = true;
    }
    return places;
}

// The signs of a delimiter inside a value that one record's own values show, gathered as
// the record is split, each at a delimiter no qualifier encloses (TextImportRecords).
// - A value that begins with a blank and ends without one, on a record that writes a
//   delimiter without a blank after it besides: a value with a blank on each side is padded
//   (a spreadsheet's Accounting amount, " $500.00 "). A record that writes a blank after
//   every delimiter before a value (a hand-typed "ANN, LEE, 12 ELM ST") shows its own style
//   in them and keeps none. Only a delimiter people write inside a text followed by a blank
//   ("12 ELM ST, APT 4", "LEE; JR") shows so: a Tab or another control character never
//   stands in a value typed into a cell, so a blank after it is the value's own.
// - A comma with a value written right against it on each side, after an amount of the
//   layout or after the value such a comma leads: the import asks the amount kind whether
//   the two are one amount its thousands comma split. Where every other delimiter before a
//   value, at least two, has a blank after it, the comma is against the record's own style.
class DelimiterSigns {
public:
    DelimiterSigns(const QString& delimiter, const QList<bool>& amounts)
        : m_delimiter(delimiter),
          m_blanksLed(!delimiter.isEmpty() && !IsImportBlank(delimiter.front()) && delimiter.front().unicode() >= 0x20),
          m_amounts(amounts)
    {
    }

    // Value `index` of the record (the first is 0), as written between its delimiters:
    // `blankBefore` where a blank stands before its first other character and
    // `blankAfter` after its last, `quoted` where it opens with the qualifier, `empty`
    // where it holds nothing but blanks.
    void take(qsizetype index, bool blankBefore, bool blankAfter, bool quoted, bool empty)
    {
        if (m_blanksLed && index > 0 && !empty && !quoted) {
            if (!blankBefore)
                ++m_unled;
            else
                ledByBlank(index, blankAfter);
        }
        if (!m_amounts.isEmpty()) {
            const bool plain = !quoted && !empty;
            // The comma before the value joins it to the value before it where each is
            // written right against it, and the value before is an amount or was so joined.
            const bool joined = index > 0 && plain && !blankBefore && m_plainBefore
                                && (m_joined || (index - 1 < m_amounts.size() && m_amounts[index - 1]));
            if (joined && !m_joined)
                m_commas.append({0, index, 0});
            if (joined)
                ++m_commas.back().commas;
            m_joined = joined;
            m_plainBefore = plain && !blankAfter;
        }
    }
    // Those of record `record`, whose values are `values`, added to `read`.
    void addTo(TextImportRecords& read, qsizetype record, const QStringList& values) const
    {
        addBlankLed(read.blankLed, record, values);
        // The delimiters a value follows with no blank after them, but for these commas.
        qsizetype unled = m_unled;
        for (const TextImportCommas& commas : m_commas)
            unled -= commas.commas;
        const bool styled = m_blanksLed && unled == 0 && m_ledByBlank.size() >= 2;
        for (TextImportCommas commas : m_commas) {
            commas.record = record;
            commas.styled = styled;
            read.commas.append(commas);
        }
    }

private:
    // A value led by a blank. One with a blank on each side is padded, as a spreadsheet
    // writes an Accounting amount (" $500.00 "): its blanks are its own, not a blank typed
    // after a delimiter inside a value. It keeps the record's style of a blank after each
    // delimiter, and is kept as the complement of its place. (Out of line: the values that
    // take no blank after their delimiter, nearly all, pass by it.)
    Q_NEVER_INLINE void ledByBlank(qsizetype index, bool padded) { m_ledByBlank.append(padded ? ~index : index); }

    void addBlankLed(QList<TextImportSplitValue>& to, qsizetype record, const QStringList& values) const
    {
        if (m_ledByBlank.isEmpty() || m_unled == 0)
            return;
        const bool onlyPadded = std::all_of(m_ledByBlank.begin(), m_ledByBlank.end(), [](qsizetype index) { return index < 0; });
        if (onlyPadded)
            return;
        // A Tab shows as a blank where the values are named.
        QString shown;
        for (const QChar c : m_delimiter)
            shown.append(c.unicode() < 0x20 ? QChar(QLatin1Char(' ')) : c);
        for (const qsizetype index : m_ledByBlank) {
            if (index >= 0 && index < values.size())
                to.append({record, index, values[index - 1] + shown + QLatin1Char(' ') + values[index]});
        }
    }

    const QString& m_delimiter;
    bool m_blanksLed;
    const QList<bool>& m_amounts;
    qsizetype m_unled = 0;
    // The places of the values led by a blank, a padded one's as its complement.
    QList<qsizetype> m_ledByBlank;
    // Of the value before the one taken: written right against the delimiter after it, and
    // joined by the comma before it to the value before it.
    bool m_plainBefore = false;
    bool m_joined = false;
    QVarLengthArray<TextImportCommas, 4> m_commas;
};

// The values of a line whose qualifier is already out.
QStringList splitLine(QStringView line, const QString& delimiter, qsizetype expected, DelimiterSigns* signs = nullptr)
{
    if (line.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {trimBlanks(line).toString()};
    QStringList values;
    values.reserve(expected);
    const auto take = [&](QStringView raw) {
        const QStringView value = trimBlanks(raw);
        if (signs)
            signs->take(values.size(), !raw.isEmpty() && IsImportBlank(raw.front()), !raw.isEmpty() && IsImportBlank(raw.back()),
                        false, value.isEmpty());
        values.append(value.toString());
    };
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = line.indexOf(delimiter, start, Qt::CaseSensitive);
        if (at < 0)
            break;
        take(line.sliced(start, at - start));
        start = at + delimiter.size();
    }
    take(line.sliced(start));
    return values;
}

// SplitQualifiedTextImportRecord, telling `signs` of its values.
QStringList splitQualified(QStringView text, const TextImportOptions& options, DelimiterSigns* signs)
{
    if (!removesQualifier(options))
        return splitLine(text, options.delimiter, 0, signs);
    if (text.isEmpty())
        return {};
    const QString& qualifier = options.qualifier;
    const QString& delimiter = options.delimiter;
    const bool blanksLead = !delimiter.startsWith(QLatin1Char(' '));
    QStringList values;
    QString value;
    bool fieldStart = true;
    bool open = false;
    // Of the value being read: a blank before its first other character, its qualifier.
    bool ledByBlank = false;
    bool quoted = false;
    const auto take = [&]() {
        const QString kept = trimBlanks(value);
        if (signs)
            signs->take(values.size(), ledByBlank || (!value.isEmpty() && IsImportBlank(value.front())),
                        !value.isEmpty() && IsImportBlank(value.back()), quoted, kept.isEmpty() && !quoted);
        values.append(kept);
        ledByBlank = quoted = false;
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = text.sliced(i);
        if (open) {
            if (rest.startsWith(qualifier)) {
                i += qualifier.size();
                // A doubled qualifier is one qualifier of the value, as a spreadsheet
                // writes a quote inside a quoted value.
                if (text.sliced(i).startsWith(qualifier)) {
                    value.append(qualifier);
                    i += qualifier.size();
                } else {
                    open = false;
                }
            } else {
                value.append(text[i]);
                ++i;
            }
            continue;
        }
        if (fieldStart) {
            if (blanksLead && text[i] == QLatin1Char(' ')) {
                ledByBlank = true;
                ++i;
                continue;
            }
            fieldStart = false;
            if (rest.startsWith(qualifier)) {
                open = quoted = true;
                i += qualifier.size();
                continue;
            }
        }
        if (!delimiter.isEmpty() && rest.startsWith(delimiter)) {
            take();
            value.clear();
            fieldStart = true;
            i += delimiter.size();
        } else if (rest.startsWith(qualifier)) {
            i += qualifier.size();
        } else {
            value.append(text[i]);
            ++i;
        }
    }
    take();
    return values;
}

// What a row spells once its quotes, its blanks and its delimiters are out: a line and the
// row it was saved from spell the same, whichever way the program that saved it quoted
// its values and however many trailing delimiters it wrote. Each character spelled goes
// to `spell`.
template <typename Spell>
void spell(QStringView text, const TextImportOptions& options, Spell spell)
{
    const bool qualified = removesQualifier(options);
    for (qsizetype i = 0; i < text.size();) {
        if (!options.delimiter.isEmpty() && text.sliced(i).startsWith(options.delimiter)) {
            i += options.delimiter.size();
            continue;
        }
        if (qualified && text.sliced(i).startsWith(options.qualifier)) {
            i += options.qualifier.size();
            continue;
        }
        const QChar c = text[i++];
        if (c != kTextImportQuote && !c.isSpace())
            spell(c);
    }
}

QString spelled(QStringView text, const TextImportOptions& options)
{
    QString kept;
    kept.reserve(text.size());
    spell(text, options, [&kept](QChar c) { kept.append(c); });
    return kept;
}

// The program's own rows of the options, by what they spell.
class OwnRows {
public:
    explicit OwnRows(const TextImportOptions& options) : m_options(options)
    {
        for (const QStringList& row : options.ownRows) {
            const QString key = spelled(row.join(QString()), options);
            if (!key.isEmpty()) {
                m_spelled.insert(key);
                m_lengths.insert(key.size());
            }
        }
    }
    // Whether a line spells one of them: its spelling is made only where it is as long as
    // one of theirs.
    bool holds(QStringView line) const
    {
        if (m_spelled.isEmpty())
            return false;
        qsizetype length = 0;
        spell(line, m_options, [&length](QChar) { ++length; });
        return m_lengths.contains(length) && m_spelled.contains(spelled(line, m_options));
    }

private:
    const TextImportOptions& m_options;
    QSet<QString> m_spelled;
    QSet<qsizetype> m_lengths;
};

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

QStringList SplitQualifiedTextImportRecord(QStringView text, const TextImportOptions& options)
{
    return splitQualified(text, options, nullptr);
}

TextImportRecords ReadTextImportFileRecords(const QString& text, const TextImportOptions& options,
                                            const std::function<void(qint64)>& charactersRead)
{
    TextImportRecords read;
    read.values = options.fields;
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
    // The names' line is the first line alone, whatever it holds; the program's own rows
    // are no records wherever they stand after it.
    const qsizetype first = options.firstRowNames ? std::min<qsizetype>(1, n) : 0;
    const OwnRows own(options);
    const QList<bool> amounts = amountPlaces(options);
    read.records.reserve(n - first);
    read.lines.reserve(n - first);

    if (!qualified) {
        // Every line a record of its own.
        qsizetype expected = 0;   // the values of the last record: most records have as many
        for (qsizetype k = first; k < n; ++k) {
            if (k > 0 && own.holds(lines[k].text))
                continue;
            DelimiterSigns signs(options.delimiter, amounts);
            QStringList values = splitLine(lines[k].text, options.delimiter, expected, &signs);
            expected = values.size();
            signs.addTo(read, read.records.size(), values);
            if (lines[k].text.contains(kTextImportQuote))
                read.quoted.append(read.records.size());
            read.records.append(std::move(values));
            read.lines.append(k + 1);
            told(lines[k].text.size());
        }
    } else {
        // Of each line: whether a value is open at its end when it starts outside one.
        QList<bool> opens(n);
        for (qsizetype k = first; k < n; ++k)
            opens[k] = openAtLineEnd(lines[k].text, false, options.qualifier, options.delimiter);
        // The first line from each on where a value open at its start closes (n: none).
        QList<qsizetype> closesAt(n + 1, n);
        for (qsizetype k = n - 1; k >= first; --k)
            closesAt[k] = openAtLineEnd(lines[k].text, true, options.qualifier, options.delimiter) ? closesAt[k + 1] : k;
        // The length of a line once the qualifier is out.
        const auto length = [&](qsizetype k) {
            return qint64(lines[k].text.size()) - lines[k].text.count(options.qualifier) * options.qualifier.size();
        };
        for (qsizetype k = first; k < n; ++k) {
            if (k > 0 && !opens[k] && own.holds(lines[k].text))
                continue;
            if (!opens[k]) {
                DelimiterSigns signs(options.delimiter, amounts);
                QStringList values = splitQualified(lines[k].text, options, &signs);
                signs.addTo(read, read.records.size(), values);
                read.records.append(std::move(values));
                read.lines.append(k + 1);
                told(length(k));
                continue;
            }
            // A value that goes on over line ends: one record where it closes and the record
            // then holds every field of the layout, its line ends kept in the value.
            const qsizetype last = closesAt[k + 1];
            if (last < n) {
                QString record = lines[k].text.toString();
                qint64 recordLength = length(k);
                for (qsizetype j = k + 1; j <= last; ++j) {
                    record += lines[j - 1].end;
                    record += lines[j].text;
                    recordLength += length(j);
                }
                DelimiterSigns signs(options.delimiter, amounts);
                QStringList values = splitQualified(record, options, &signs);
                // A lone qualifier would swallow the records up to the next one: no line
                // it goes on over is a record of its own, a TIN in its place and every
                // qualifier in it at a value's start or end.
                bool swallows = false;
                for (qsizetype j = k + 1; j <= last && !swallows && options.tinField >= 0; ++j) {
                    bool stray = false;
                    if (openAtLineEnd(lines[j].text, false, options.qualifier, options.delimiter, &stray) || stray)
                        continue;
                    const QStringList alone = SplitQualifiedTextImportRecord(lines[j].text, options);
                    swallows = options.tinField < alone.size() && !alone[options.tinField].isEmpty();
                }
                // A record of the layout: every field, empty values past them as a
                // trailing delimiter gives harmless; or, its trailing empty fields left
                // out as a spreadsheet may, fewer that hold its TIN.
                const bool past = options.fields > 0 && values.size() > options.fields
                                  && std::any_of(values.begin() + options.fields, values.end(),
                                                 [](const QString& value) { return !value.trimmed().isEmpty(); });
                const bool whole = options.fields > 0 && values.size() >= options.fields;
                const bool withTin = options.tinField >= 0 && options.tinField < values.size()
                                     && !values[options.tinField].trimmed().isEmpty();
                if (!past && (whole || withTin) && !swallows) {
                    signs.addTo(read, read.records.size(), values);
                    read.records.append(std::move(values));
                    read.lines.append(k + 1);
                    told(recordLength);
                    k = last;
                    continue;
                }
            }
            // The qualifier is a plain character here; the lines after it are read afresh.
            read.unclosed.append(read.records.size());
            read.records.append(SplitTextImportLine(lines[k].text.toString(), options));
            read.lines.append(k + 1);
            told(length(k));
        }
    }

    // The records on a line the file's encoding could not read.
    qsizetype next = 0;
    const QList<qint64>& undecoded = options.undecodedLines;
    for (qsizetype r = 0; r < read.records.size() && next < undecoded.size(); ++r) {
        const qint64 end = r + 1 < read.lines.size() ? read.lines[r + 1] : n + 1;
        while (next < undecoded.size() && undecoded[next] < read.lines[r])
            ++next;
        if (next < undecoded.size() && undecoded[next] < end)
            read.undecoded.append(r);
    }
    return read;
}

QList<QStringList> ReadTextImportRecords(const QString& text, const TextImportOptions& options)
{
    return ReadTextImportFileRecords(text, options).records;
}

namespace {

// The lines the preview reads past its own, so that a value that goes on over line ends
// in them closes as the import closes it.
constexpr qsizetype kPreviewLinesPast = 200;
constexpr qsizetype kPreviewLines = 24;
constexpr qsizetype kPreviewColumns = 27;

// The text of the first `count` lines, their ends kept.
QStringView firstLines(QStringView text, qsizetype count)
{
    qsizetype lines = 0;
    qsizetype length = text.size();
    forEachTextLine(text, [&](QStringView line, QStringView end) {
        if (++lines < count)
            return true;
        length = line.data() - text.data() + line.size() + end.size();
        return false;
    });
    return text.first(length);
}

} // namespace

TextPreview BuildTextPreview(const QString& text, const TextImportOptions& options)
{
    TextPreview preview;
    // The records as the import reads them, the names' line among them.
    TextImportOptions read = options;
    read.firstRowNames = false;
    read.undecodedLines = {};
    const TextImportRecords records =
        ReadTextImportFileRecords(firstLines(text, kPreviewLines + kPreviewLinesPast).toString(), read);
    if (records.records.isEmpty())
        return preview;
    preview.columns = records.records.first().mid(0, kPreviewColumns);
    const qsizetype n = preview.columns.size();
    for (qsizetype i = 0; i < n; ++i)
        preview.names.append(options.firstRowNames ? preview.columns[i] : QStringLiteral("Field") + QString::number(i + 1));
    for (qsizetype r = options.firstRowNames ? 1 : 0; r < records.records.size() && records.lines[r] <= kPreviewLines; ++r) {
        const QStringList& values = records.records[r];
        QStringList cells;
        cells.reserve(n);
        for (qsizetype j = 0; j < n; ++j)
            cells.append(values.value(j));
        preview.rows.append(cells);
    }
    return preview;
}

TextPreview BuildTextPreview(const QString& text, const QString& delimiter, bool firstRowNames)
{
    TextImportOptions options;
    options.delimiter = delimiter;
    options.firstRowNames = firstRowNames;
    return BuildTextPreview(text, options);
}
