#pragma once

#include <QString>
#include <QStringView>

// The one rule for characters that no name, address, code or ID may hold: the C0
// controls (U+0000 to U+001F), DEL (U+007F), the C1 controls (U+0080 to U+009F) and
// the line and paragraph separators (U+2028, U+2029). A key that types one, a paste, a
// drop, an input method and an import all answer to this rule, because print and
// e-file records cannot carry such a character.

// Whether `code` is one of the characters above.
bool IsControlCharacter(char32_t code);
// Whether the text holds such a character.
bool HoldsControlCharacter(QStringView text);
// The index of the first such character, or -1 when the text holds none.
qsizetype FirstControlCharacter(QStringView text);
// The text without such characters. A multi-line box keeps its tabs and line breaks
// (tab, carriage return, line feed) and drops the rest.
QString WithoutControlCharacters(QStringView text, bool multiLine = false);
// How a control character is named in a message: "U+0009".
QString ControlCharacterName(char32_t code);
