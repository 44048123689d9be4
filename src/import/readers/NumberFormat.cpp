#include "NumberFormat.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// One piece of a format section.
struct Token {
    enum Kind { Digit, Point, Comma, Percent, Literal, Exponent, Date, Text, General } kind;
    QString text;   // Digit: '0', '#' or '?'; Literal: the text; Date: the code; Exponent: "E+" or "E-"
};

bool isDateLetter(QChar c)
{
    const QChar l = c.toLower();
    return l == QLatin1Char('y') || l == QLatin1Char('m') || l == QLatin1Char('d') || l == QLatin1Char('h')
           || l == QLatin1Char('s');
}

// Splits a format code into its sections at semicolons outside quotes and brackets.
QStringList sections(const QString& code)
{
    QStringList parts;
    QString current;
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('\\') && !quoted && i + 1 < code.size()) {
            current += c;
            current += code[++i];
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('['))
            bracket = true;
        else if (!quoted && c == QLatin1Char(']'))
            bracket = false;
        if (c == QLatin1Char(';') && !quoted && !bracket) {
            parts.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    parts.append(current);
    return parts;
}

void appendLiteral(QList<Token>& tokens, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!tokens.isEmpty() && tokens.last().kind == Token::Literal)
        tokens.last().text += text;
    else
        tokens.append({Token::Literal, text});
}

// Whether a bracketed part of a format code is an elapsed time ([h], [mm], [ss]): one
// letter of an hour, a minute or a second, however often. A colour ([Red], [Magenta],
// [Color10]) or a locale ([$-409]) shows nothing of the number, nor does a condition
// ([<0]) within its section: it chooses the section (conditionalNumber).
bool isElapsedTime(QStringView inner)
{
    if (inner.isEmpty())
        return false;
    const QChar letter = inner[0].toLower();
    if (letter != QLatin1Char('h') && letter != QLatin1Char('m') && letter != QLatin1Char('s'))
        return false;
    return std::all_of(inner.begin(), inner.end(), [letter](QChar c) { return c.toLower() == letter; });
}

// Walks a format code outside its quoted and escaped literals: `bracket` takes the inside
// of each bracketed part ("Red", "$-409", "<=9999999", "h"), `other` every other
// character.
template <typename Bracket, typename Other>
void walkFormatCode(QStringView code, Bracket bracket, Other other)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"')) {
            const qsizetype end = code.indexOf(QLatin1Char('"'), i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = code.indexOf(QLatin1Char(']'), i + 1);
            bracket(code.mid(i + 1, (end < 0 ? code.size() : end) - i - 1));
            i = end < 0 ? code.size() : end;
        } else {
            other(c);
        }
    }
}

QList<Token> tokenize(const QString& section)
{
    QList<Token> tokens;
    const qsizetype n = section.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"')) {
            qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                end = n;
            appendLiteral(tokens, section.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < n)
                appendLiteral(tokens, QString(section[++i]));
        } else if (c == QLatin1Char('_')) {
            ++i;   // a blank as wide as the next character
            appendLiteral(tokens, QStringLiteral(" "));
        } else if (c == QLatin1Char('*')) {
            ++i;   // repeat fill: nothing in a text
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = section.indexOf(QLatin1Char(']'), i + 1);
            const QString inner = section.mid(i + 1, (end < 0 ? n : end) - i - 1);
            if (inner.startsWith(QLatin1Char('$'))) {   // [$€-407]: a currency symbol; [$-409] a locale alone
                const qsizetype dash = inner.indexOf(QLatin1Char('-'));
                appendLiteral(tokens, inner.mid(1, dash < 0 ? -1 : dash - 1));
            } else if (isElapsedTime(inner)) {   // [h]
                tokens.append({Token::Date, inner.toLower()});
            }
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('?')) {
            tokens.append({Token::Digit, QString(c)});
        } else if (c == QLatin1Char('.')) {
            tokens.append({Token::Point, QString()});
        } else if (c == QLatin1Char(',')) {
            tokens.append({Token::Comma, QString()});
        } else if (c == QLatin1Char('%')) {
            tokens.append({Token::Percent, QString()});
        } else if (c == QLatin1Char('@')) {
            tokens.append({Token::Text, QString()});
        } else if ((c == QLatin1Char('G') || c == QLatin1Char('g'))
                   && section.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            tokens.append({Token::General, QString()});
            i += 6;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < n
                   && (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            tokens.append({Token::Exponent, QStringLiteral("E") + section[i + 1]});
            ++i;
        } else if (section.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            tokens.append({Token::Date, QStringLiteral("am/pm")});
            i += 4;
        } else if (section.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            tokens.append({Token::Date, QStringLiteral("a/p")});
            i += 2;
        } else if (isDateLetter(c)) {
            qsizetype end = i;
            while (end < n && section[end].toLower() == c.toLower())
                ++end;
            tokens.append({Token::Date, section.mid(i, end - i).toLower()});
            i = end - 1;
        } else {
            appendLiteral(tokens, QString(c));
        }
    }
    return tokens;
}

bool hasKind(const QList<Token>& tokens, Token::Kind kind)
{
    for (const Token& token : tokens) {
        if (token.kind == kind)
            return true;
    }
    return false;
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The last day serial a spreadsheet shows as a date, 31 December 9999, of each system:
// the 1904 one counts its days from 1 January 1904, 1,462 days after the 1900 one's first.
constexpr double kLastSerial = 2958465;
constexpr double kLastSerial1904 = kLastSerial - 1462;

// The day of a serial; an invalid date for a serial no spreadsheet shows as a date
// (below 0, past 9999, not a number).
QDate serialDate(double serial, DateSystem dates)
{
    if (dates == DateSystem::From1904) {
        if (!(serial >= 0 && serial < kLastSerial1904 + 1))
            return QDate();
        return QDate(1904, 1, 1).addDays(qint64(std::floor(serial)));
    }
    if (!(serial >= 0 && serial < kLastSerial + 1))
        return QDate();
    qint64 day = qint64(std::floor(serial));
    if (day > 59)
        --day;   // the 1900 system counts a 29 February 1900 that never was
    return QDate(1899, 12, 31).addDays(day);
}

QString pad2(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// The date and time of a serial under a format's tokens; empty for a serial that is
// no date.
QString formatDate(double value, const QList<Token>& tokens, DateSystem dates)
{
    const QDate date = serialDate(value, dates);
    if (!date.isValid())
        return QString();
    qint64 seconds = std::llround((value - std::floor(value)) * 86400.0);
    if (seconds >= 86400)
        seconds = 86399;
    int hour = int(seconds / 3600);
    const int minute = int(seconds / 60 % 60);
    const int second = int(seconds % 60);
    const bool twelve = hasKind(tokens, Token::Date) && [&] {
        for (const Token& t : tokens) {
            if (t.kind == Token::Date && (t.text == QLatin1String("am/pm") || t.text == QLatin1String("a/p")))
                return true;
        }
        return false;
    }();
    const bool pm = hour >= 12;
    if (twelve) {
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }

    QString out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind != Token::Date) {
            if (t.kind == Token::Literal)
                out += t.text;
            else if (t.kind == Token::Point)
                out += QLatin1Char('.');
            else if (t.kind == Token::Comma)
                out += QLatin1Char(',');
            continue;
        }
        const QString& code = t.text;
        const QChar letter = code[0];
        if (letter == QLatin1Char('y')) {
            out += code.size() <= 2 ? pad2(date.year() % 100) : QString::number(date.year());
        } else if (letter == QLatin1Char('d')) {
            if (code.size() == 1)
                out += QString::number(date.day());
            else if (code.size() == 2)
                out += pad2(date.day());
            else if (code.size() == 3)
                out += QString::fromLatin1(kDays[date.dayOfWeek() - 1]).left(3);
            else
                out += QString::fromLatin1(kDays[date.dayOfWeek() - 1]);
        } else if (letter == QLatin1Char('h')) {
            out += code.size() >= 2 ? pad2(hour) : QString::number(hour);
        } else if (letter == QLatin1Char('s')) {
            out += code.size() >= 2 ? pad2(second) : QString::number(second);
        } else if (letter == QLatin1Char('a')) {
            if (code == QLatin1String("am/pm"))
                out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
            else
                out += pm ? QStringLiteral("P") : QStringLiteral("A");
        } else if (letter == QLatin1Char('m')) {
            // Minutes after an hour or before a second, the month otherwise.
            bool minutes = false;
            for (qsizetype j = i - 1; j >= 0; --j) {
                if (tokens[j].kind == Token::Date) {
                    minutes = tokens[j].text[0] == QLatin1Char('h');
                    break;
                }
            }
            for (qsizetype j = i + 1; j < tokens.size() && !minutes; ++j) {
                if (tokens[j].kind == Token::Date) {
                    minutes = tokens[j].text[0] == QLatin1Char('s');
                    break;
                }
            }
            if (minutes && code.size() <= 2)
                out += code.size() == 2 ? pad2(minute) : QString::number(minute);
            else if (code.size() == 1)
                out += QString::number(date.month());
            else if (code.size() == 2)
                out += pad2(date.month());
            else if (code.size() == 3)
                out += QString::fromLatin1(kMonths[date.month() - 1]).left(3);
            else if (code.size() == 5)
                out += QString::fromLatin1(kMonths[date.month() - 1]).left(1);
            else
                out += QString::fromLatin1(kMonths[date.month() - 1]);
        }
    }
    return out;
}

QString groupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

// Fills the integer placeholders right to left; the leftmost one takes every digit left.
QString fillInteger(const QList<Token>& part, const QString& digits, bool grouping)
{
    int placeholders = 0;
    int zeros = 0;
    for (const Token& t : part) {
        if (t.kind == Token::Digit) {
            ++placeholders;
            if (t.text != QLatin1String("#"))
                ++zeros;
        }
    }
    QString value = digits == QLatin1String("0") ? QString() : digits;
    if (grouping) {
        // A run of placeholders with separators: the digits grouped, padded to the zeros.
        const QString padded = value.rightJustified(zeros, QLatin1Char('0'));
        QString out;
        bool placed = false;
        for (const Token& t : part) {
            if (t.kind == Token::Literal) {
                out += t.text;
            } else if (t.kind == Token::Digit && !placed) {
                out += groupThousands(padded);
                placed = true;
            }
        }
        return out;
    }
    QString out;
    qsizetype next = value.size();   // digits still to place, taken from the right
    int seen = 0;
    for (qsizetype i = part.size() - 1; i >= 0; --i) {
        const Token& t = part[i];
        if (t.kind == Token::Literal) {
            out.prepend(t.text);
            continue;
        }
        if (t.kind != Token::Digit)
            continue;
        ++seen;
        if (seen == placeholders) {
            out.prepend(value.left(next));
            if (next == 0 && t.text == QLatin1String("0"))
                out.prepend(QLatin1Char('0'));
            else if (next == 0 && t.text == QLatin1String("?"))
                out.prepend(QLatin1Char(' '));
            next = 0;
        } else if (next > 0) {
            out.prepend(value[--next]);
        } else if (t.text == QLatin1String("0")) {
            out.prepend(QLatin1Char('0'));
        } else if (t.text == QLatin1String("?")) {
            out.prepend(QLatin1Char(' '));
        }
    }
    return out;
}

QString fillFraction(const QList<Token>& part, const QString& digits)
{
    // Trailing zeros of '#' places are dropped, '?' places show a blank.
    int places = 0;
    for (const Token& t : part)
        places += t.kind == Token::Digit ? 1 : 0;
    QString shown = digits;
    qsizetype index = std::min<qsizetype>(places, shown.size()) - 1;
    for (qsizetype i = part.size() - 1; i >= 0 && index >= 0; --i) {
        if (part[i].kind != Token::Digit)
            continue;
        if (shown[index] != QLatin1Char('0') || part[i].text == QLatin1String("0"))
            break;
        shown[index] = part[i].text == QLatin1String("?") ? QLatin1Char(' ') : QChar(0);
        --index;
    }
    QString out;
    int d = 0;
    for (const Token& t : part) {
        if (t.kind == Token::Literal)
            out += t.text;
        else if (t.kind == Token::Digit) {
            if (d < shown.size() && shown[d] != QChar(0))
                out += shown[d];
            ++d;
        }
    }
    return out;
}

QString formatDigits(double value, const QList<Token>& tokens)
{
    // Parts: integer tokens, fraction tokens (after the point), exponent tokens.
    QList<Token> integer;
    QList<Token> fraction;
    QList<Token> exponent;
    QString prefix;
    QString suffix;
    bool point = false;
    bool expo = false;
    bool grouping = false;
    int scale = 0;   // commas right of the last integer digit divide by 1000 each
    int percents = 0;
    QString exponentSign;
    qsizetype firstDigit = -1;
    qsizetype lastDigit = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Digit) {
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = i;
        }
    }
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Percent) {
            ++percents;
            if (i < firstDigit)
                prefix += QLatin1Char('%');
            else
                suffix += QLatin1Char('%');
            continue;
        }
        if (i < firstDigit) {
            if (t.kind == Token::Literal)
                prefix += t.text;
            continue;
        }
        if (i > lastDigit) {
            // Commas after the last digit divide by 1000 each, after decimals too
            // ("#,##0.00," shows 1234567.89 as 1,234.57).
            if (t.kind == Token::Comma && !expo)
                ++scale;
            else if (t.kind == Token::Literal)
                suffix += t.text;
            continue;
        }
        if (t.kind == Token::Point && !expo) {
            point = true;
        } else if (t.kind == Token::Exponent) {
            expo = true;
            exponentSign = t.text.mid(1);
        } else if (t.kind == Token::Comma) {
            if (!point && !expo) {
                // A comma followed by more integer digits groups; one before the point scales.
                bool digitFollows = false;
                for (qsizetype j = i + 1; j < tokens.size(); ++j) {
                    if (tokens[j].kind == Token::Point)
                        break;
                    if (tokens[j].kind == Token::Digit) {
                        digitFollows = true;
                        break;
                    }
                }
                if (digitFollows)
                    grouping = true;
                else
                    ++scale;
            }
        } else if (expo) {
            exponent.append(t);
        } else if (point) {
            fraction.append(t);
        } else {
            integer.append(t);
        }
    }

    double x = std::fabs(value);
    for (int i = 0; i < percents; ++i)
        x *= 100.0;
    for (int i = 0; i < scale; ++i)
        x /= 1000.0;
    if (!std::isfinite(x))
        return GeneralNumberText(x);   // a percent past the double's range
    int places = 0;
    for (const Token& t : fraction)
        places += t.kind == Token::Digit ? 1 : 0;

    int power = 0;
    if (expo && x != 0.0) {
        int integerPlaces = 0;
        for (const Token& t : integer)
            integerPlaces += t.kind == Token::Digit ? 1 : 0;
        power = int(std::floor(std::log10(x))) - (integerPlaces > 0 ? integerPlaces - 1 : 0);
        const double divisor = std::pow(10.0, power);
        if (divisor > 0) {
            x /= divisor;
        } else {
            // A power of ten below the double's range: in two steps, or the smallest
            // numbers would be divided by zero.
            x /= std::pow(10.0, power / 2);
            x /= std::pow(10.0, power - power / 2);
        }
        if (QString::number(x, 'f', places).startsWith(QStringLiteral("10"))
            && integerPlaces <= 1) {   // 9.999 rounded up to 10.00
            x /= 10.0;
            ++power;
        }
    }
    const QString fixed = QString::number(x, 'f', places);
    const qsizetype dot = fixed.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? fixed : fixed.left(dot);
    const QString fractionDigits = dot < 0 ? QString() : fixed.mid(dot + 1);

    QString out = prefix + fillInteger(integer, whole, grouping);
    if (point) {
        const QString fractionText = fillFraction(fraction, fractionDigits);
        out += QLatin1Char('.') + fractionText;
    }
    if (expo) {
        int zeros = 0;
        for (const Token& t : exponent)
            zeros += t.kind == Token::Digit ? 1 : 0;
        const QString sign = power < 0 ? QStringLiteral("-") : (exponentSign == QLatin1String("+") ? QStringLiteral("+") : QString());
        out += QLatin1Char('E') + sign + QString::number(std::abs(power)).rightJustified(zeros, QLatin1Char('0'));
    }
    return out + suffix;
}

// A fraction's parts in a section's tokens: digit placeholders, a slash, and a
// denominator of placeholders or of digits written out ("# ?/?", "# ??/100", "?/8"),
// with an integer part before the numerator where placeholders stand before it apart.
struct FractionParts {
    QList<Token> integer;     // the integer part's placeholders and literals; empty for none
    QString separator;        // the literals between the integer part and the numerator
    QList<Token> numerator;   // the numerator's placeholders
    QString denominatorPlaces;   // the placeholders of a denominator found, as '?', '#', '0'
    qint64 fixedDenominator = 0;   // a denominator written out
    QString prefix;
    QString suffix;
};

std::optional<FractionParts> fractionParts(const QList<Token>& tokens)
{
    qsizetype slash = -1;
    for (qsizetype i = 0; i < tokens.size() && slash < 0; ++i) {
        if (tokens[i].kind == Token::Point || tokens[i].kind == Token::Exponent || tokens[i].kind == Token::Percent)
            return std::nullopt;
        if (tokens[i].kind == Token::Literal && tokens[i].text.startsWith(QLatin1Char('/')) && i > 0
            && tokens[i - 1].kind == Token::Digit)
            slash = i;
    }
    if (slash < 0)
        return std::nullopt;
    FractionParts parts;
    qsizetype first = slash;
    while (first > 0 && tokens[first - 1].kind == Token::Digit)
        --first;
    parts.numerator = tokens.mid(first, slash - first);
    // Placeholders before the numerator, apart from it, are the integer part's.
    qsizetype separatorAt = first;
    while (separatorAt > 0 && tokens[separatorAt - 1].kind == Token::Literal)
        --separatorAt;
    qsizetype integerFirst = separatorAt;
    for (qsizetype i = separatorAt - 1; i >= 0; --i) {
        if (tokens[i].kind == Token::Digit)
            integerFirst = i;
        else if (tokens[i].kind != Token::Comma && tokens[i].kind != Token::Literal)
            return std::nullopt;
    }
    const bool integer = integerFirst < separatorAt && separatorAt < first;
    for (qsizetype i = 0; i < (integer ? integerFirst : first); ++i) {
        if (tokens[i].kind == Token::Literal)
            parts.prefix += tokens[i].text;
    }
    if (integer) {
        // The integer's own run ends at its last placeholder; the literals after it part it
        // from the numerator.
        qsizetype last = separatorAt - 1;
        while (last >= integerFirst && tokens[last].kind != Token::Digit)
            --last;
        parts.integer = tokens.mid(integerFirst, last - integerFirst + 1);
        for (qsizetype i = last + 1; i < first; ++i)
            parts.separator += tokens[i].text;
    }
    // The denominator: digits written out after the slash (a '0' among them is a
    // placeholder token), or placeholders.
    QString written = tokens[slash].text.mid(1);
    qsizetype next = slash + 1;
    QString digits;
    qsizetype taken = 0;
    const auto writtenDigit = [&] { return written[taken] >= QLatin1Char('0') && written[taken] <= QLatin1Char('9'); };
    while (taken < written.size() && writtenDigit())
        digits += written[taken++];
    if (!digits.isEmpty()) {
        while (taken == written.size() && next < tokens.size()) {
            if (tokens[next].kind == Token::Digit && tokens[next].text == QLatin1String("0")) {
                digits += QLatin1Char('0');
                ++next;
            } else if (tokens[next].kind == Token::Literal) {
                written = tokens[next++].text;
                taken = 0;
                while (taken < written.size() && writtenDigit())
                    digits += written[taken++];
            } else {
                break;
            }
        }
        parts.fixedDenominator = digits.size() <= 9 ? digits.toLongLong() : 0;
        if (parts.fixedDenominator <= 0)
            return std::nullopt;
        parts.suffix = written.mid(taken);
    } else {
        if (!written.isEmpty())
            return std::nullopt;
        while (next < tokens.size() && tokens[next].kind == Token::Digit)
            parts.denominatorPlaces += tokens[next++].text;
        if (parts.denominatorPlaces.isEmpty() || parts.denominatorPlaces.size() > 4)
            return std::nullopt;
    }
    for (; next < tokens.size(); ++next) {
        if (tokens[next].kind == Token::Literal)
            parts.suffix += tokens[next].text;
        else if (tokens[next].kind != Token::Comma)
            return std::nullopt;
    }
    return parts;
}

// A number as a fraction format shows it: its integer part, then the fraction nearest to
// the rest whose denominator fits the denominator's places (or the one written out),
// blanks in place of a fraction of nothing ("1 1/4", " 1/2", "2    ", "5/4").
QString formatFraction(double value, const FractionParts& parts, bool signShown)
{
    const double x = std::fabs(value);
    // A number this large holds no fraction a double can tell: its digits, as General.
    if (!(x < 1e14))
        return GeneralNumberText(signShown ? value : x);
    double whole = parts.integer.isEmpty() ? 0 : std::floor(x);
    const double rest = x - whole;
    qint64 numerator = 0;
    qint64 denominator = 1;
    if (parts.fixedDenominator > 0) {
        denominator = parts.fixedDenominator;
        if (!(rest * double(denominator) < 1e18))
            return GeneralNumberText(signShown ? value : x);
        numerator = std::llround(rest * double(denominator));
    } else {
        qint64 most = 1;
        for (qsizetype i = 0; i < parts.denominatorPlaces.size(); ++i)
            most *= 10;
        double nearest = 2;
        for (qint64 d = 1; d < most; ++d) {
            const qint64 n = std::llround(rest * double(d));
            const double off = std::fabs(rest - double(n) / double(d));
            if (off < nearest) {
                nearest = off;
                numerator = n;
                denominator = d;
            }
        }
    }
    if (!parts.integer.isEmpty() && numerator == denominator) {
        whole += 1;
        numerator = 0;
    }
    // The places of a part filled from the right with its digits, then its placeholders'
    // own: a zero, a blank or nothing.
    const auto placed = [](const QString& digits, const QString& places, bool left) {
        QString out = digits;
        for (qsizetype i = digits.size(); i < places.size(); ++i) {
            const QChar place = left ? places[places.size() - 1 - i] : places[i];
            const QString fill = place == QLatin1Char('0') ? QStringLiteral("0")
                                 : place == QLatin1Char('?') ? QStringLiteral(" ")
                                                             : QString();
            out = left ? fill + out : out + fill;
        }
        return out;
    };
    QString numeratorPlaces;
    for (const Token& t : parts.numerator)
        numeratorPlaces += t.text;
    const QString denominatorText = parts.fixedDenominator > 0 ? QString::number(denominator)
                                                               : placed(QString::number(denominator), parts.denominatorPlaces, false);
    QString fraction = placed(QString::number(numerator), numeratorPlaces, true) + QLatin1Char('/') + denominatorText;
    QString out = parts.prefix;
    if (!parts.integer.isEmpty()) {
        const QString digits = QString::number(qint64(whole));
        // No integer and no fraction: the zero shows in the integer's place.
        out += numerator == 0 && whole == 0 ? QStringLiteral("0") : fillInteger(parts.integer, digits, false);
        out += parts.separator;
        if (numerator == 0)
            fraction = QString(fraction.size(), QLatin1Char(' '));
    }
    out += fraction + parts.suffix;
    if (signShown && value < 0 && (whole != 0 || numerator != 0))
        out.prepend(QLatin1Char('-'));
    return out;
}

QString formatSection(double value, const QString& section, bool signShown, DateSystem dates)
{
    const QList<Token> tokens = tokenize(section);
    if (hasKind(tokens, Token::Date))
        return formatDate(value, tokens, dates);
    if (!std::isfinite(value))
        return GeneralNumberText(value);
    if (!hasKind(tokens, Token::Digit)) {
        // Literals only ("\"-\""), or the text placeholder or General, which show the number
        // as General does, its minus sign where the section shows one: the literals, or General.
        QString out;
        bool literals = false;
        for (const Token& t : tokens) {
            if (t.kind == Token::Literal) {
                out += t.text;
                literals = true;
            } else if (t.kind == Token::Text || t.kind == Token::General) {
                out += GeneralNumberText(value);
                literals = true;
            }
        }
        if (!literals)
            return GeneralNumberText(value);
        return out;
    }
    if (const std::optional<FractionParts> fraction = fractionParts(tokens))
        return formatFraction(value, *fraction, signShown);
    QString text = formatDigits(value, tokens);
    if (signShown && value < 0) {
        // No minus sign for a value that rounds to zero.
        bool nonZero = false;
        for (const QChar c : text) {
            if (c.isDigit() && c != QLatin1Char('0'))
                nonZero = true;
        }
        if (nonZero)
            text.prepend(QLatin1Char('-'));
    }
    return text;
}

// The condition a section is chosen by ("[<=9999999]", "[=0]", "[>100]"): its comparison
// and the number it compares with.
struct Condition {
    QString comparison;
    double number = 0;
    bool meets(double value) const
    {
        if (comparison == QLatin1String("="))
            return value == number;
        if (comparison == QLatin1String("<>"))
            return value != number;
        if (comparison == QLatin1String("<"))
            return value < number;
        if (comparison == QLatin1String("<="))
            return value <= number;
        if (comparison == QLatin1String(">"))
            return value > number;
        return comparison == QLatin1String(">=") && value >= number;
    }
};

// The condition in a section's brackets, outside its quoted and escaped literals; none
// where it has none.
std::optional<Condition> conditionOf(const QString& section)
{
    std::optional<Condition> condition;
    walkFormatCode(
        section,
        [&](QStringView inside) {
            const QStringView inner = inside.trimmed();
            qsizetype length = 0;
            while (length < inner.size() && QStringView(u"<>=").contains(inner[length]))
                ++length;
            bool read = false;
            const double number = length > 0 ? inner.mid(length).trimmed().toDouble(&read) : 0;
            if (read && !condition)
                condition = Condition{inner.left(length).toString(), number};
        },
        [](QChar) {});
    return condition;
}

// Whether a section writes the sign of a number itself: a minus sign or a parenthesis
// among its literals, as a negative number's section does.
bool writesSign(const QString& section)
{
    for (const Token& token : tokenize(section)) {
        if (token.kind == Token::Literal && (token.text.contains(QLatin1Char('-')) || token.text.contains(QLatin1Char('('))))
            return true;
    }
    return false;
}

// Whether a zero drawn as `text` reads as a number: it holds a digit, or it is an Accounting
// format's dash, after a dollar sign or not, blanks around and between them (" $-   ",
// " -   "), which reads as zero as it does from the CSV the sheet is saved as.
bool showsAsNumber(const QString& text)
{
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return true;
    QString drawn = text;
    drawn.remove(QLatin1Char(' '));
    return drawn == QLatin1String("-") || drawn == QLatin1String("$-");
}

// The text of `value` under a format whose first or second section holds a condition: the
// first section where the number meets its condition, else the second where it meets
// that one's or the second has none, else the third; a number no section takes shows as
// General does. A negative number shows its minus sign unless the section writes a sign
// of its own. With `zeroAsNumber`, a zero its section shows neither with a digit nor as a
// dash reads as the first number section that shows it so.
std::optional<QString> conditionalNumber(double value, const QStringList& parts, DateSystem dates, bool zeroAsNumber)
{
    // Most formats hold no bracket at all: their sections are chosen by place.
    const auto condition = [&](qsizetype at) {
        return at < parts.size() && parts[at].contains(QLatin1Char('[')) ? conditionOf(parts[at]) : std::nullopt;
    };
    const std::optional<Condition> first = condition(0);
    const std::optional<Condition> second = condition(1);
    if (!first && !second)
        return std::nullopt;
    QStringList numbers = parts;
    // A last section that holds the text placeholder is the text's.
    if (numbers.size() > 1 && hasKind(tokenize(numbers.last()), Token::Text))
        numbers.removeLast();
    if (numbers.size() < 2 && !first)
        return std::nullopt;
    qsizetype chosen = -1;
    if (first && first->meets(value))
        chosen = 0;
    else if (numbers.size() > 1 && (second ? second->meets(value) : first.has_value()))
        chosen = 1;
    else if (first && second && numbers.size() > 2)
        chosen = 2;
    const auto shown = [&](const QString& section) {
        return writesSign(section) ? formatSection(std::fabs(value), section, false, dates)
                                   : formatSection(value, section, true, dates);
    };
    if (chosen < 0)
        return GeneralNumberText(value);
    const QString text = shown(numbers[chosen]);
    if (!zeroAsNumber || value != 0 || showsAsNumber(text))
        return text;
    for (const QString& section : std::as_const(numbers)) {
        const QString other = shown(section);
        if (showsAsNumber(other))
            return other;
    }
    return GeneralNumberText(value);
}

// The text of `value` under `formatCode`. With `cellText`, the text a cell's value reads
// as: a zero its format's zero section shows neither with a digit nor as a dash as the
// format shows a number, through its first section; and a negative number whose section
// draws no sign ("0.00;[Red]0.00", told by its colour alone) with its minus sign.
QString formatNumber(double value, const QString& formatCode, DateSystem dates, bool cellText)
{
    if (formatCode.isEmpty() || formatCode.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return GeneralNumberText(value);
    const QStringList parts = sections(formatCode);
    if (const std::optional<QString> conditional = conditionalNumber(value, parts, dates, cellText))
        return *conditional;
    if (value < 0 && parts.size() >= 2) {
        if (cellText && !writesSign(parts[1]))
            return formatSection(value, parts[1], true, dates);
        return formatSection(std::fabs(value), parts[1], false, dates);
    }
    if (value == 0 && parts.size() >= 3) {
        const QString zero = formatSection(value, parts[2], false, dates);
        if (!cellText || showsAsNumber(zero))
            return zero;
    }
    return formatSection(value, parts[0], true, dates);
}

} // namespace

QString NumberFormatTooLong()
{
    return QStringLiteral("A number format of the workbook is longer than a workbook may hold.");
}

QString BuiltInNumberFormat(int id)
{
    switch (id) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    // The currency and accounting formats a workbook of the United States gives these ids.
    case 5: return QStringLiteral("\"$\"#,##0_);\\(\"$\"#,##0\\)");
    case 6: return QStringLiteral("\"$\"#,##0_);[Red]\\(\"$\"#,##0\\)");
    case 7: return QStringLiteral("\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)");
    case 8: return QStringLiteral("\"$\"#,##0.00_);[Red]\\(\"$\"#,##0.00\\)");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?\?/?\?");
    case 14: return QStringLiteral("m/d/yyyy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yyyy h:mm");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 41: return QStringLiteral("_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)");
    case 42: return QStringLiteral("_(\"$\"* #,##0_);_(\"$\"* \\(#,##0\\);_(\"$\"* \"-\"_);_(@_)");
    case 43: return QStringLiteral("_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)");
    case 44: return QStringLiteral("_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mm:ss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    default: return QString();
    }
}

QString GeneralNumberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("#NUM!");
    if (value == 0.0)
        return QStringLiteral("0");   // a negative zero too
    // The fewest significant digits that read back as the number, and its power of ten:
    // "-1.2345e+25". A fraction is shown to the 15 significant digits a sheet shows of a
    // number's value, so a sum that lands a hair below a half cent (12.334999999999999)
    // reads as the 12.335 the sheet, and its text save, show.
    const auto scientific = [](double number, std::optional<int> precision, QString& digits, int& power) {
        char written[40];
        const std::to_chars_result end =
            precision ? std::to_chars(written, written + sizeof written, number, std::chars_format::scientific, *precision)
                      : std::to_chars(written, written + sizeof written, number, std::chars_format::scientific);
        if (end.ec != std::errc())
            return false;
        const std::string_view text(written, size_t(end.ptr - written));
        const size_t e = text.find('e');
        power = 0;
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
        digits.clear();
        for (const char c : text.substr(0, e)) {
            if (c >= '0' && c <= '9')
                digits += QLatin1Char(c);
        }
        while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        return true;
    };
    constexpr int kShownDigits = 15;
    QString digits;
    int power = 0;
    if (!scientific(value, std::nullopt, digits, power))
        return QStringLiteral("#NUM!");
    const bool fraction = power < digits.size() - 1;
    if (fraction && digits.size() > kShownDigits && !scientific(value, kShownDigits - 1, digits, power))
        return QStringLiteral("#NUM!");
    // Laid out without an exponent: the first digit stands at 10^power. A whole number
    // past the significant digits is filled with zeros, as the sheet shows it, never with
    // the binary remainder a double holds there.
    const qsizetype count = digits.size();
    QString out = value < 0 ? QStringLiteral("-") : QString();
    if (power >= count - 1) {
        out += digits + QString(power - (count - 1), QLatin1Char('0'));
    } else if (power >= 0) {
        out += digits.left(power + 1) + QLatin1Char('.') + digits.mid(power + 1);
    } else {
        out += QStringLiteral("0.") + QString(-power - 1, QLatin1Char('0')) + digits;
    }
    return out;
}

QString SerialDateText(double serial, DateSystem dates)
{
    const QDate date = serialDate(serial, dates);
    if (!date.isValid())
        return QString();
    return QString::number(date.month()) + QLatin1Char('/') + QString::number(date.day()) + QLatin1Char('/')
           + QString::number(date.year());
}

QString FormatNumber(double value, const QString& formatCode, DateSystem dates)
{
    return formatNumber(value, formatCode, dates, false);
}

NumberFormatKind FormatKindOf(const QString& formatCode)
{
    bool date = false;
    bool time = false;
    bool minutes = false;
    walkFormatCode(
        formatCode,
        // An elapsed time: [h], [mm], [ss]; a colour such as [Magenta] is none.
        [&](QStringView inside) { time = time || isElapsedTime(inside); },
        [&](QChar character) {
            const QChar c = character.toLower();
            if (c == QLatin1Char('d') || c == QLatin1Char('y'))
                date = true;
            else if (c == QLatin1Char('h') || c == QLatin1Char('s'))
                time = true;
            else if (c == QLatin1Char('m'))
                minutes = true;
        });
    if (minutes && !time)
        date = true;
    if (date)
        return time ? NumberFormatKind::DateTime : NumberFormatKind::Date;
    return time ? NumberFormatKind::Time : NumberFormatKind::Number;
}

QString CellNumberText(double value, const QString& formatCode, DateSystem dates)
{
    if (formatCode.isEmpty() || formatCode == QLatin1String("@"))
        return GeneralNumberText(value);
    switch (FormatKindOf(formatCode)) {
    case NumberFormatKind::Date:
        return SerialDateText(value, dates);
    case NumberFormatKind::DateTime:
        return FormatNumber(value, QStringLiteral("yyyy-mm-dd hh:mm:ss"), dates);
    case NumberFormatKind::Time:
    case NumberFormatKind::Number:
        break;
    }
    // A zero is zero however its format draws it: an Accounting format's dash (" $-   ")
    // stands as drawn, an amount of zero as in the CSV the sheet saves; a blank or a word
    // reads as the zero the format shows a number as.
    return formatNumber(value, formatCode, dates, true);
}
