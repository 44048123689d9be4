#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The escapes requests, replies and links write characters with, as the log's masks
// read them: HTML's and XML's character entities, and the hex digits of percent, JSON
// and bytes literals' escapes.

// A character entity read at the start of a text.
struct HtmlEntity {
    qsizetype length = 0;    // 0: no entity starts there
    char32_t character = 0;
};

// The entity at the start of `text`: a named one ("&amp;", "&equals;", "&nbsp;": the
// names HTML gives the ASCII signs, the Latin-1 letters and signs, the blanks, the
// characters that show nothing, quotation marks and dashes; names match their letter
// case), or a character's number ("&#61;", "&#x3D;", "&#X3d;", leading zeros allowed,
// the ";" as well left out). With `olderNamesBare`, the older names ("&amp", "&lt",
// "&eacute") without their ";" too, as a page's reader reads them. None for anything
// else, a number past U+10FFFF among them.
HtmlEntity HtmlEntityAt(QStringView text, bool olderNamesBare = false);

// The byte the two hex digits at `at` spell (either letter case), -1 when none stand
// there.
int HexByteAt(QStringView text, qsizetype at);

// A text with its escapes decoded, and where each of its characters stands in the text
// it was read from (one more entry for the end of that text). A character decoded from
// an escape stands where the escape begins; the two units of a character past U+FFFF
// both stand there.
struct DecodedText {
    QString text;
    QList<qsizetype> rawAt;
};

// The text with its character entities decoded as a page's reader decodes them
// (HtmlEntityAt, the older names without their ";" too); none when it holds none.
std::optional<DecodedText> EntityDecoded(const QString& text);

// The text with its percent escapes decoded as a link's or a form's reader decodes
// them: the escapes of a UTF-8 sequence as its character ("%C2%A0" a no-break space),
// any other escaped byte as the character of that code; with `plusIsBlank`, a "+" as a
// blank, as a form's fields are read. None when nothing of it is decoded.
std::optional<DecodedText> PercentDecoded(const QString& text, bool plusIsBlank = false);

// The text with the escapes of a C or Python bytes literal decoded wherever they stand:
// \x and two hex digits (either letter case), or \ and one to three octal digits as a C
// string reads them (as many as keep the byte at most 0377: "\303\244", "\64\60"), for a
// byte; the escapes of a UTF-8 sequence ("\xc3\xa4") as its character, any other escaped
// byte as the character of its code. A script reads the same \x as a character's code
// alone (JsonEscapesDecoded). None when it holds no such escape.
std::optional<DecodedText> ByteEscapesDecoded(const QString& text);

// The text with JSON's escapes decoded wherever they stand: \" \\ \/ \' \b \f \n \r
// \t and \u with four hex digits (a pair of them for a character past U+FFFF), and a
// script string's \xHH and \u{H…}, each the character of its code; a backslash before
// anything else stays as it stands. None when it holds no escape.
std::optional<DecodedText> JsonEscapesDecoded(const QString& text);

// The text with a C string's escapes decoded as its reader reads them: once, left to
// right, each escape where it begins, so a backslash one escape spells ("\x5c") never
// starts another with what follows it. The escapes: \ \' \" \? \a \b \f \n \r \t \v, \ and
// one to three octal digits and \x and two hex digits for a byte (the bytes of a UTF-8
// sequence as its character, any other byte as the character of its code), \u and four
// hex digits (a pair of them for a character past U+FFFF) and \U and eight for a
// character. Mixed in one text ("\060\x31\u0032"), as a C or Python string may hold
// them; a backslash before anything else stays as it stands. None when it holds no
// escape.
std::optional<DecodedText> CEscapesDecoded(const QString& text);
