#pragma once

#include <QStringView>

// The escapes requests, replies and links write characters with, as the log's masks
// read them: HTML's and XML's character entities, and the hex digits of percent and
// JSON escapes.

// A character entity read at the start of a text.
struct HtmlEntity {
    qsizetype length = 0;    // 0: no entity starts there
    char32_t character = 0;
};

// The entity at the start of `text`: a named one ("&amp;", "&equals;", "&nbsp;": the
// names HTML gives the ASCII signs, the Latin-1 letters and signs, the blanks, the
// characters that show nothing, quotation marks and dashes; names match their letter
// case), or a character's number ("&#61;", "&#x3D;", "&#X3d;", leading zeros allowed,
// the ";" as well left out). None for anything else, a number past U+10FFFF among them.
HtmlEntity HtmlEntityAt(QStringView text);

// The byte the two hex digits at `at` spell (either letter case), -1 when none stand
// there.
int HexByteAt(QStringView text, qsizetype at);
