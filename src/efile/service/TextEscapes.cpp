#include "TextEscapes.h"

#include <QHash>

#include <algorithm>

namespace {

struct NamedEntity {
    const char* name;
    char32_t character;
};

// The named entities that can spell a name, a sign between a name and its value, or a
// character of a password: every ASCII sign HTML names, the Latin-1 block, the blanks
// and the characters that show nothing, curly quotation marks and dashes.
constexpr NamedEntity kNamedEntities[] = {
    {"Tab", 0x09}, {"NewLine", 0x0A}, {"excl", '!'}, {"quot", '"'}, {"QUOT", '"'}, {"num", '#'}, {"dollar", '$'},
    {"percnt", '%'}, {"amp", '&'}, {"AMP", '&'}, {"apos", '\''}, {"lpar", '('}, {"rpar", ')'}, {"ast", '*'},
    {"midast", '*'}, {"plus", '+'}, {"comma", ','}, {"period", '.'}, {"sol", '/'}, {"colon", ':'}, {"semi", ';'},
    {"lt", '<'}, {"LT", '<'}, {"equals", '='}, {"gt", '>'}, {"GT", '>'}, {"quest", '?'}, {"commat", '@'},
    {"lsqb", '['}, {"lbrack", '['}, {"bsol", '\\'}, {"rsqb", ']'}, {"rbrack", ']'}, {"Hat", '^'}, {"lowbar", '_'},
    {"UnderBar", '_'}, {"grave", '`'}, {"DiacriticalGrave", '`'}, {"lcub", '{'}, {"lbrace", '{'}, {"verbar", '|'},
    {"vert", '|'}, {"VerticalLine", '|'}, {"rcub", '}'}, {"rbrace", '}'},
    // Latin-1
    {"nbsp", 0xA0}, {"NonBreakingSpace", 0xA0}, {"iexcl", 0xA1}, {"cent", 0xA2}, {"pound", 0xA3},
    {"curren", 0xA4}, {"yen", 0xA5}, {"brvbar", 0xA6}, {"sect", 0xA7}, {"uml", 0xA8}, {"Dot", 0xA8},
    {"die", 0xA8}, {"DoubleDot", 0xA8}, {"copy", 0xA9}, {"COPY", 0xA9}, {"ordf", 0xAA}, {"laquo", 0xAB},
    {"not", 0xAC}, {"shy", 0xAD}, {"reg", 0xAE}, {"REG", 0xAE}, {"circledR", 0xAE}, {"macr", 0xAF},
    {"strns", 0xAF}, {"deg", 0xB0}, {"plusmn", 0xB1}, {"pm", 0xB1}, {"PlusMinus", 0xB1}, {"sup2", 0xB2},
    {"sup3", 0xB3}, {"acute", 0xB4}, {"DiacriticalAcute", 0xB4}, {"micro", 0xB5}, {"para", 0xB6},
    {"middot", 0xB7}, {"centerdot", 0xB7}, {"CenterDot", 0xB7}, {"cedil", 0xB8}, {"Cedilla", 0xB8},
    {"sup1", 0xB9}, {"ordm", 0xBA}, {"raquo", 0xBB}, {"frac14", 0xBC}, {"frac12", 0xBD}, {"half", 0xBD},
    {"frac34", 0xBE}, {"iquest", 0xBF}, {"Agrave", 0xC0}, {"Aacute", 0xC1}, {"Acirc", 0xC2}, {"Atilde", 0xC3},
    {"Auml", 0xC4}, {"Aring", 0xC5}, {"angst", 0xC5}, {"AElig", 0xC6}, {"Ccedil", 0xC7}, {"Egrave", 0xC8},
    {"Eacute", 0xC9}, {"Ecirc", 0xCA}, {"Euml", 0xCB}, {"Igrave", 0xCC}, {"Iacute", 0xCD}, {"Icirc", 0xCE},
    {"Iuml", 0xCF}, {"ETH", 0xD0}, {"Ntilde", 0xD1}, {"Ograve", 0xD2}, {"Oacute", 0xD3}, {"Ocirc", 0xD4},
    {"Otilde", 0xD5}, {"Ouml", 0xD6}, {"times", 0xD7}, {"Oslash", 0xD8}, {"Ugrave", 0xD9}, {"Uacute", 0xDA},
    {"Ucirc", 0xDB}, {"Uuml", 0xDC}, {"Yacute", 0xDD}, {"THORN", 0xDE}, {"szlig", 0xDF}, {"agrave", 0xE0},
    {"aacute", 0xE1}, {"acirc", 0xE2}, {"atilde", 0xE3}, {"auml", 0xE4}, {"aring", 0xE5}, {"aelig", 0xE6},
    {"ccedil", 0xE7}, {"egrave", 0xE8}, {"eacute", 0xE9}, {"ecirc", 0xEA}, {"euml", 0xEB}, {"igrave", 0xEC},
    {"iacute", 0xED}, {"icirc", 0xEE}, {"iuml", 0xEF}, {"eth", 0xF0}, {"ntilde", 0xF1}, {"ograve", 0xF2},
    {"oacute", 0xF3}, {"ocirc", 0xF4}, {"otilde", 0xF5}, {"ouml", 0xF6}, {"divide", 0xF7}, {"div", 0xF7},
    {"oslash", 0xF8}, {"ugrave", 0xF9}, {"uacute", 0xFA}, {"ucirc", 0xFB}, {"uuml", 0xFC}, {"yacute", 0xFD},
    {"thorn", 0xFE}, {"yuml", 0xFF},
    // blanks, characters that show nothing, quotation marks and dashes
    {"ensp", 0x2002}, {"emsp", 0x2003}, {"emsp13", 0x2004}, {"emsp14", 0x2005}, {"numsp", 0x2007},
    {"puncsp", 0x2008}, {"thinsp", 0x2009}, {"ThinSpace", 0x2009}, {"hairsp", 0x200A}, {"VeryThinSpace", 0x200A},
    {"ZeroWidthSpace", 0x200B}, {"NegativeVeryThinSpace", 0x200B}, {"NegativeThinSpace", 0x200B},
    {"NegativeMediumSpace", 0x200B}, {"NegativeThickSpace", 0x200B}, {"zwnj", 0x200C}, {"zwj", 0x200D},
    {"lrm", 0x200E}, {"rlm", 0x200F}, {"hyphen", 0x2010}, {"dash", 0x2010}, {"ndash", 0x2013}, {"mdash", 0x2014},
    {"lsquo", 0x2018}, {"OpenCurlyQuote", 0x2018}, {"rsquo", 0x2019}, {"rsquor", 0x2019},
    {"CloseCurlyQuote", 0x2019}, {"sbquo", 0x201A}, {"lsquor", 0x201A}, {"ldquo", 0x201C},
    {"OpenCurlyDoubleQuote", 0x201C}, {"rdquo", 0x201D}, {"rdquor", 0x201D}, {"CloseCurlyDoubleQuote", 0x201D},
    {"bdquo", 0x201E}, {"ldquor", 0x201E}, {"hellip", 0x2026}, {"mldr", 0x2026}, {"MediumSpace", 0x205F},
    {"NoBreak", 0x2060}, {"euro", 0x20AC}, {"trade", 0x2122}, {"TRADE", 0x2122},
};

// No name of the table is longer than this.
constexpr qsizetype kLongestEntityName = 24;

// The names of the table a page's reader also reads without their ";" (the older
// names: "&amp", "&lt", the Latin-1 letters and signs), the longest that the letters
// after the "&" begin with: "x&ampy" reads "x&y". None is longer than six letters.
constexpr const char* kNamesWithoutSemicolon[] = {
    "AElig", "AMP", "Aacute", "Acirc", "Agrave", "Aring", "Atilde", "Auml", "COPY", "Ccedil", "ETH", "Eacute",
    "Ecirc", "Egrave", "Euml", "GT", "Iacute", "Icirc", "Igrave", "Iuml", "LT", "Ntilde", "Oacute", "Ocirc",
    "Ograve", "Oslash", "Otilde", "Ouml", "QUOT", "REG", "THORN", "Uacute", "Ucirc", "Ugrave", "Uuml", "Yacute",
    "aacute", "acirc", "acute", "aelig", "agrave", "amp", "aring", "atilde", "auml", "brvbar", "ccedil", "cedil",
    "cent", "copy", "curren", "deg", "divide", "eacute", "ecirc", "egrave", "eth", "euml", "frac12", "frac14",
    "frac34", "gt", "iacute", "icirc", "iexcl", "igrave", "iquest", "iuml", "laquo", "lt", "macr", "micro",
    "middot", "nbsp", "not", "ntilde", "oacute", "ocirc", "ograve", "ordf", "ordm", "oslash", "otilde", "ouml",
    "para", "plusmn", "pound", "quot", "raquo", "reg", "sect", "shy", "sup1", "sup2", "sup3", "szlig", "thorn",
    "times", "uacute", "ucirc", "ugrave", "uml", "uuml", "yacute", "yen", "yuml",
};
constexpr qsizetype kLongestNameWithoutSemicolon = 6;

const QHash<QString, char32_t>& entityCharacters()
{
    static const QHash<QString, char32_t> characters = [] {
        QHash<QString, char32_t> byName;
        for (const NamedEntity& entity : kNamedEntities)
            byName.insert(QString::fromLatin1(entity.name), entity.character);
        return byName;
    }();
    return characters;
}

const QHash<QString, char32_t>& charactersWithoutSemicolon()
{
    static const QHash<QString, char32_t> characters = [] {
        QHash<QString, char32_t> byName;
        for (const char* name : kNamesWithoutSemicolon)
            byName.insert(QString::fromLatin1(name), entityCharacters().value(QString::fromLatin1(name)));
        return byName;
    }();
    return characters;
}

bool isAsciiDigit(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (hex && ((u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')));
}

// The value of a digit isAsciiDigit accepts.
char32_t digitValue(QChar c)
{
    const char16_t u = c.unicode();
    return u <= '9' ? u - '0' : (u | 0x20) - 'a' + 10;
}

} // namespace

HtmlEntity HtmlEntityAt(QStringView text, bool olderNamesBare)
{
    if (text.size() < 3 || text.at(0) != QLatin1Char('&'))
        return {};
    if (text.at(1) == QLatin1Char('#')) {
        const bool hex = text.at(2) == QLatin1Char('x') || text.at(2) == QLatin1Char('X');
        const qsizetype digitsFrom = hex ? 3 : 2;
        qsizetype end = digitsFrom;
        char32_t value = 0;
        while (end < text.size() && isAsciiDigit(text.at(end), hex)) {
            value = value * (hex ? 16 : 10) + digitValue(text.at(end));
            if (value > 0x10FFFF)
                return {};
            ++end;
        }
        if (end == digitsFrom || (value >= 0xD800 && value <= 0xDFFF))
            return {};
        if (end < text.size() && text.at(end) == QLatin1Char(';'))
            ++end;
        return {end, value};
    }
    qsizetype end = 1;
    while (end < text.size() && end <= kLongestEntityName && text.at(end).unicode() < 0x80
           && text.at(end).isLetterOrNumber())
        ++end;
    if (end == 1)
        return {};
    if (end < text.size() && text.at(end) == QLatin1Char(';')) {
        const auto found = entityCharacters().constFind(text.mid(1, end - 1).toString());
        if (found != entityCharacters().constEnd())
            return {end + 1, *found};
    }
    for (qsizetype letters = olderNamesBare ? std::min(end - 1, kLongestNameWithoutSemicolon) : 0; letters >= 2; --letters) {
        const auto found = charactersWithoutSemicolon().constFind(text.mid(1, letters).toString());
        if (found != charactersWithoutSemicolon().constEnd())
            return {1 + letters, *found};
    }
    return {};
}

int HexByteAt(QStringView text, qsizetype at)
{
    if (at < 0 || at + 1 >= text.size() || !isAsciiDigit(text.at(at), true) || !isAsciiDigit(text.at(at + 1), true))
        return -1;
    return int(digitValue(text.at(at)) * 16 + digitValue(text.at(at + 1)));
}

namespace {

// The text with every escape decoded that `escapeAt` finds: it gives the length of the
// escape at a position (0 where none stands) and sets the character it stands for. It is
// asked only where a character stands that can start one (`start`, or `otherStart`).
// None when the text holds no escape.
template <typename EscapeAt>
std::optional<DecodedText> decodedWith(const QString& text, char16_t start, char16_t otherStart, EscapeAt escapeAt)
{
    // A decoded text is no longer than the text, so it is written in place of one as
    // long, and cut to its length after.
    DecodedText decoded;
    decoded.text.resize(text.size());
    decoded.rawAt.resize(text.size() + 1);
    char16_t* out = reinterpret_cast<char16_t*>(decoded.text.data());
    qsizetype* outAt = decoded.rawAt.data();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype written = 0;
    bool any = false;
    qsizetype at = 0;
    while (at < text.size()) {
        char32_t c = 0;
        const qsizetype taken = in[at] == start || in[at] == otherStart ? escapeAt(at, c) : 0;
        if (taken) {
            // A character past U+FFFF is two units, both read from the escape.
            if (c > 0xFFFF) {
                out[written] = QChar::highSurrogate(c);
                outAt[written++] = at;
                out[written] = QChar::lowSurrogate(c);
            } else {
                out[written] = char16_t(c);
            }
            outAt[written++] = at;
            at += taken;
            any = true;
        } else {
            out[written] = in[at];
            outAt[written++] = at++;
        }
    }
    if (!any)
        return std::nullopt;
    outAt[written] = at;
    decoded.text.truncate(written);
    decoded.rawAt.resize(written + 1);
    return decoded;
}

// An escaped byte read at a position: the byte, -1 where no escape stands there, and the
// escape's length.
struct EscapedByte {
    int byte = -1;
    qsizetype length = 0;
};

// The byte of the percent escape at `at`.
EscapedByte percentByteAt(const QString& text, qsizetype at)
{
    if (at >= text.size() || text.at(at) != QLatin1Char('%'))
        return {};
    const int byte = HexByteAt(text, at + 1);
    return byte < 0 ? EscapedByte{} : EscapedByte{byte, 3};
}

// The byte of the octal digits at `at`, as a C string reads them: one to three of them, as
// many as stand there while the byte stays at most 0377 ("\64", "\303", "\0"). Their
// count is the length; none where no octal digit stands.
EscapedByte octalByteAt(const QString& text, qsizetype at)
{
    int byte = 0;
    qsizetype digits = 0;
    while (digits < 3 && at + digits < text.size()) {
        const char16_t u = text.at(at + digits).unicode();
        if (u < u'0' || u > u'7' || byte * 8 + int(u - u'0') > 0377)
            break;
        byte = byte * 8 + int(u - u'0');
        ++digits;
    }
    return digits ? EscapedByte{byte, digits} : EscapedByte{};
}

// The byte of a bytes literal's escape at `at`: \xHH, or a C string's \ and one to three
// octal digits ("\303\244", "\64\60").
EscapedByte byteEscapeAt(const QString& text, qsizetype at)
{
    if (at + 1 >= text.size() || text.at(at) != QLatin1Char('\\'))
        return {};
    if (text.at(at + 1) == QLatin1Char('x')) {
        const int byte = HexByteAt(text, at + 2);
        return byte < 0 ? EscapedByte{} : EscapedByte{byte, 4};
    }
    const EscapedByte octal = octalByteAt(text, at + 1);
    return octal.byte < 0 ? EscapedByte{} : EscapedByte{octal.byte, octal.length + 1};
}

// Whether a text holds a bytes literal's escape anywhere.
bool holdsByteEscape(const QString& text)
{
    for (qsizetype at = text.indexOf(QLatin1Char('\\')); at >= 0; at = text.indexOf(QLatin1Char('\\'), at + 1)) {
        if (byteEscapeAt(text, at).byte >= 0)
            return true;
    }
    return false;
}

// The character the escaped bytes from `at` spell, each escape read by `byteAt`: the
// bytes of a UTF-8 sequence as its character, any other byte as the character of its
// code. The escapes' length, 0 when none stands at `at`.
template <typename ByteAt>
qsizetype escapedBytesDecoded(qsizetype at, ByteAt byteAt, char32_t& c)
{
    const EscapedByte lead = byteAt(at);
    if (lead.byte < 0)
        return 0;
    c = char32_t(lead.byte);
    const int following = lead.byte >= 0xF0 && lead.byte <= 0xF4 ? 3
                          : lead.byte >= 0xE0                    ? 2
                          : lead.byte >= 0xC2 && lead.byte < 0xE0 ? 1
                                                                  : 0;
    if (lead.byte >= 0xF5 || following == 0)
        return lead.length;
    char32_t code = char32_t(lead.byte & (0x3F >> following));
    qsizetype length = lead.length;
    for (int i = 1; i <= following; ++i) {
        const EscapedByte next = byteAt(at + length);
        if (next.byte < 0 || (next.byte & 0xC0) != 0x80)
            return lead.length;
        code = (code << 6) | char32_t(next.byte & 0x3F);
        length += next.length;
    }
    // Overlong forms, surrogates and codes past U+10FFFF are no character.
    const char32_t least = following == 1 ? 0x80 : following == 2 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return lead.length;
    c = code;
    return length;
}

// The UTF-16 unit of the escape `lead`u and four hex digits at `at` (a JSON or script
// string's \u0061, a script's escape() %u20AC), -1 when none stands there.
int unitEscapeAt(const QString& text, qsizetype at, QChar lead)
{
    if (at + 6 > text.size() || text.at(at) != lead || text.at(at + 1) != QLatin1Char('u'))
        return -1;
    const int high = HexByteAt(text, at + 2);
    const int low = HexByteAt(text, at + 4);
    return high < 0 || low < 0 ? -1 : high * 256 + low;
}

// The character of the unit escape at `at`, a surrogate pair's two escapes taken as one:
// the escapes' length, 0 when no character stands there.
qsizetype unitEscapeDecoded(const QString& text, qsizetype at, QChar lead, char32_t& c)
{
    const int unit = unitEscapeAt(text, at, lead);
    if (unit < 0 || QChar::isLowSurrogate(char16_t(unit)))
        return 0;
    if (QChar::isHighSurrogate(char16_t(unit))) {
        const int next = unitEscapeAt(text, at + 6, lead);
        if (next < 0 || !QChar::isLowSurrogate(char16_t(next)))
            return 0;
        c = QChar::surrogateToUcs4(char16_t(unit), char16_t(next));
        return 12;
    }
    c = char32_t(unit);
    return 6;
}

// A backslash and one character at `at` that stands for itself (`plain`: \" for a
// quotation mark) or for a control character (`letters`, each the character of
// `controls` in its place: \n a line feed): its length, 0 when none stands there.
qsizetype letterEscapeDecoded(const QString& text, qsizetype at, const QString& plain, const QString& letters,
                              const QString& controls, char32_t& c)
{
    if (at + 1 >= text.size())
        return 0;
    const QChar escaped = text.at(at + 1);
    if (plain.contains(escaped)) {
        c = escaped.unicode();
        return 2;
    }
    if (const qsizetype letter = letters.indexOf(escaped); letter >= 0) {
        c = controls.at(letter).unicode();
        return 2;
    }
    return 0;
}

// A script string's \xHH (two hex digits) or \u{H…} (one to six hex digits) at `at`: its
// length, 0 when none stands there.
qsizetype scriptEscapeDecoded(const QString& text, qsizetype at, char32_t& c)
{
    if (at + 2 >= text.size() || text.at(at) != QLatin1Char('\\'))
        return 0;
    if (text.at(at + 1) == QLatin1Char('x')) {
        const int byte = HexByteAt(text, at + 2);
        if (byte < 0)
            return 0;
        c = char32_t(byte);
        return 4;
    }
    if (text.at(at + 1) != QLatin1Char('u') || text.at(at + 2) != QLatin1Char('{'))
        return 0;
    char32_t code = 0;
    qsizetype i = at + 3;
    for (; i < text.size() && i < at + 9; ++i) {
        const int digit = QStringView(u"0123456789abcdef").indexOf(text.at(i).toLower());
        if (digit < 0)
            break;
        code = code * 16 + char32_t(digit);
    }
    if (i == at + 3 || i >= text.size() || text.at(i) != QLatin1Char('}') || code > 0x10FFFF
        || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    c = code;
    return i + 1 - at;
}

} // namespace

std::optional<DecodedText> EntityDecoded(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return std::nullopt;
    return decodedWith(text, u'&', u'&', [&text](qsizetype at, char32_t& c) -> qsizetype {
        const HtmlEntity entity = HtmlEntityAt(QStringView(text).mid(at, 40), true);
        c = entity.character;
        return entity.length;
    });
}

std::optional<DecodedText> PercentDecoded(const QString& text, bool plusIsBlank)
{
    if (!text.contains(QLatin1Char('%')) && !(plusIsBlank && text.contains(QLatin1Char('+'))))
        return std::nullopt;
    return decodedWith(text, u'%', plusIsBlank ? u'+' : u'%',
                       [&text, plusIsBlank](qsizetype at, char32_t& c) -> qsizetype {
        if (plusIsBlank && text.at(at) == QLatin1Char('+')) {
            c = U' ';
            return 1;
        }
        if (const qsizetype unit = unitEscapeDecoded(text, at, u'%', c))
            return unit;
        return escapedBytesDecoded(at, [&text](qsizetype from) { return percentByteAt(text, from); }, c);
    });
}

std::optional<DecodedText> ByteEscapesDecoded(const QString& text)
{
    if (!holdsByteEscape(text))
        return std::nullopt;
    return decodedWith(text, u'\\', u'\\', [&text](qsizetype at, char32_t& c) -> qsizetype {
        return escapedBytesDecoded(at, [&text](qsizetype from) { return byteEscapeAt(text, from); }, c);
    });
}

std::optional<DecodedText> JsonEscapesDecoded(const QString& text)
{
    if (!text.contains(QLatin1Char('\\')))
        return std::nullopt;
    return decodedWith(text, u'\\', u'\\', [&text](qsizetype at, char32_t& c) -> qsizetype {
        static const QString plain = QStringLiteral("\"\\/'");
        static const QString letters = QStringLiteral("bfnrt");
        static const QString controls = QStringLiteral("\b\f\n\r\t");
        if (const qsizetype simple = letterEscapeDecoded(text, at, plain, letters, controls, c))
            return simple;
        if (const qsizetype unit = unitEscapeDecoded(text, at, u'\\', c))
            return unit;
        return scriptEscapeDecoded(text, at, c);
    });
}

std::optional<DecodedText> CEscapesDecoded(const QString& text)
{
    if (!text.contains(QLatin1Char('\\')))
        return std::nullopt;
    return decodedWith(text, u'\\', u'\\', [&text](qsizetype at, char32_t& c) -> qsizetype {
        static const QString plain = QStringLiteral("\"\\'?");
        static const QString letters = QStringLiteral("abfnrtv");
        static const QString controls = QStringLiteral("\a\b\f\n\r\t\v");
        if (const qsizetype simple = letterEscapeDecoded(text, at, plain, letters, controls, c))
            return simple;
        if (const qsizetype unit = unitEscapeDecoded(text, at, u'\\', c))
            return unit;
        if (at + 10 <= text.size() && text.at(at + 1) == QLatin1Char('U')) {
            char32_t code = 0;
            for (qsizetype i = at + 2; i < at + 10; i += 2) {
                const int byte = HexByteAt(text, i);
                if (byte < 0)
                    return 0;
                code = code * 256 + char32_t(byte);
            }
            if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return 0;
            c = code;
            return 10;
        }
        return escapedBytesDecoded(at, [&text](qsizetype from) { return byteEscapeAt(text, from); }, c);
    });
}
