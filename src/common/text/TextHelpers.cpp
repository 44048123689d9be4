/*
 * Cleans, steps and splits short texts. Most functions work on a copy and leave the argument as it
 * was; PopLeft shortens its caller's text, and GetToken keeps the remaining text and the delimiter
 * in file-level variables between calls. The character strippers share withoutChars and keepOnly,
 * and IncrementNumString builds its carry on IncrementChar.
 */
#include "TextHelpers.h"

namespace {

const QString kSpecialChars = QStringLiteral("$<>?|*:~`!@%^({[)}]+=;#_");
// Beyond kSpecialChars this also drops the apostrophe, comma, dash, ampersand, both slashes and
// the dot. A character added here usually belongs in the next set as well, which differs only in
// keeping the dash.
const QString kPunctuation = QStringLiteral("$<>?|'*:,~`!@%^({[)}]-+=;#&_\\/.");
const QString kPunctuationKeepDash = QStringLiteral("$<>?|'*:,~`!@%^({[)}]+=;#&_\\/.");

constexpr QChar kApostrophe = QLatin1Char('\'');
constexpr QChar kDoubleQuote = QLatin1Char('"');
constexpr QChar kBlank = QLatin1Char(' ');

// Copies the text, dropping every character of `set`.
QString withoutChars(const QString& text, const QString& set)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!set.contains(c))
            result += c;
    }
    return result;
}

// Copies the text, dropping the characters `keep` refuses.
template <typename Keep>
QString keepOnly(const QString& text, Keep keep)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (keep(c))
            result += c;
    }
    return result;
}

// Accepts ASCII digits only, where QChar::isDigit would also take the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Only the space character counts as a blank here, so a leading tab stays, unlike with trimmed().
QString withoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == kBlank)
        ++start;
    return text.mid(start);
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == kBlank)
        --end;
    return text.left(end);
}

// The tokeniser's kept text and delimiter; only GetToken touches them.
QString tokenText;
// Outlives the text: a later text given without a delimiter is split by the last one named.
QString tokenDelimiter;

} // namespace

QString QuoteForSql(const QString& text)
{
    // QString::replace and remove change the string they are called on, hence the copy in this and
    // the following functions.
    QString result = text;
    return result.replace(kApostrophe, kDoubleQuote);
}

QString UnquoteFromSql(const QString& text)
{
    QString result = text;
    return result.replace(kDoubleQuote, kApostrophe);
}

QString StoredAccountNumber(const QString& text)
{
    QString result = text;
    return result.remove(kApostrophe);
}

QString RemoveCommas(const QString& text)
{
    QString result = text;
    return result.remove(QLatin1Char(','));
}

QString StripDashes(const QString& text)
{
    QString result = text;
    return result.remove(QLatin1Char('-'));
}

QString SlashToDash(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString StripSpecialChars(const QString& text)
{
    return withoutChars(text, kSpecialChars);
}

QString StripPunctuation(const QString& text)
{
    return withoutChars(text, kPunctuation);
}

QString StripPunctuationKeepDash(const QString& text)
{
    return withoutChars(text, kPunctuationKeepDash);
}

QString KeepDigits(const QString& text)
{
    return keepOnly(text, isDigit);
}

QString KeepDigitsAndDot(const QString& text)
{
    // Every dot stays and a minus sign goes: "-1,234.50" becomes "1234.50", and "1.2.3" is
    // unchanged.
    return keepOnly(text, [](QChar c) { return isDigit(c) || c == QLatin1Char('.'); });
}

// Steps one character within its own kind, digit, small or capital letter: "8" gives "9", while
// "9" gives "0" and sets `wrapped` so the caller can carry. Text that is not exactly one such
// character gives empty text with `wrapped` false.
QString IncrementChar(const QString& character, bool& wrapped)
{
    wrapped = false;
    if (character.size() != 1)
        return {};
    const QChar c = character.at(0);
    const auto step = [&](char first, char last) -> QString {
        if (c == QLatin1Char(last)) {
            wrapped = true;
            return QString(QLatin1Char(first));
        }
        return QString(QChar(c.unicode() + 1));
    };
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return step('0', '9');
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return step('a', 'z');
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return step('A', 'Z');
    return {};
}

QString IncrementNumString(const QString& text)
{
    qsizetype rest = text.size();
    QString suffix;
    bool carry = true;
    // Works from the right for as long as a character wraps; IncrementChar resets `carry` on each
    // call, which ends the loop. "A99" turns both nines to 0 and then A to B, giving "B00".
    while (rest > 0 && carry) {
        --rest;
        suffix.prepend(IncrementChar(QString(text.at(rest)), carry));
    }
    // The carry ran past the first character, so the text grows by a leading 1: "99" becomes "100"
    // and "Z9" becomes "1A0". Empty text never enters the loop and gives "1".
    if (rest == 0 && carry)
        return QLatin1Char('1') + suffix;
    return text.left(rest) + suffix;
}

// A text that is not empty starts a new split and discards what was left of the former one; empty
// text continues it. With "a, b" and ",", the first call returns "a" and the next, given empty
// text, returns "b". All callers share the one kept text, so finish one split before starting
// another. An empty result may be an empty piece between two delimiters as well as the end.
QString GetToken(const QString& text, const QString& delimiter)
{
    if (!text.isEmpty())
        tokenText = text;
    if (!delimiter.isEmpty())
        tokenDelimiter = delimiter;
    if (tokenText.isEmpty())
        return {};

    tokenText = withoutLeadingBlanks(tokenText);
    // With no delimiter yet the search "finds" it at the front: an empty piece, and
    // the kept text stays for a later call that names one.
    const qsizetype found = tokenText.indexOf(tokenDelimiter);
    if (found >= 0) {
        const QString piece = tokenText.left(found);
        tokenText = tokenText.mid(found + tokenDelimiter.size());
        return piece;
    }
    // Only the last piece loses its trailing blanks; one that ends at a delimiter keeps them.
    const QString piece = withoutTrailingBlanks(tokenText);
    tokenText.clear();
    return piece;
}

QString PopLeft(QString& text, qsizetype count)
{
    if (text.isEmpty() || count < 1)
        return {};
    if (count < text.size()) {
        const QString piece = text.left(count);
        text.remove(0, count);
        return piece;
    }
    // When `count` covers the whole text, the swap hands it over and leaves the caller's text
    // empty.
    QString piece;
    piece.swap(text);
    return piece;
}

QString SkipBlanksAndComma(const QString& text, bool& comma)
{
    qsizetype start = 0;
    while (start < text.size()
           && (text.at(start) == kBlank || text.at(start) == QLatin1Char('\t')))
        ++start;
    if (start < text.size() && text.at(start) == QLatin1Char(',')) {
        ++start;
        // `comma` is only ever set to true here, so the caller must clear it before the call. One
        // comma is skipped at most, and blanks after it stay: " , x" returns " x".
        comma = true;
    }
    return text.mid(start);
}

qsizetype ValueLength(const QString& text)
{
    // These three spellings count as no value, and only when they match exactly: with a blank
    // around it, NULL is measured as ordinary text and gives 4.
    if (text == QLatin1String("NULL") || text == QLatin1String("''")
        || text == QLatin1String("##"))
        return 0;
    return withoutTrailingBlanks(withoutLeadingBlanks(text)).size();
}

QString ShownListText(QString line)
{
    // Tabs must become blanks first, so that a tab at the end is trimmed with the other trailing
    // blanks; blanks at the front stay.
    line.replace(QLatin1Char('\t'), QStringLiteral("  "));
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}
