#pragma once

#include <QString>

// Small program-wide helpers: GUID text, one value of an INI file, spreadsheet column
// letters. (WaitMs and AppPathSlash live in the platform library.)

// A new GUID in its 38-character braced upper-case form,
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; empty text if none could be made.
QString NewGuidString();

// The value of `key` in `section` of the INI file at `path`, exactly as written after
// the "=" (case and blanks kept), or empty text when there is none. Section and key
// match without regard to case, only on lines "key=value" with no blanks before the
// key or around "="; a header line must be "[section]" and nothing else; the first
// match wins. A missing file is created empty. Throws std::runtime_error when the file
// cannot be created, opened or read (a missing folder, no permission).
QString ReadIniValue(const QString& path, const QString& section, const QString& key);

// The spreadsheet letters of a column number: 1 "A" ... 26 "Z", 27 "AA" ... 148 "ER";
// empty text for any other number.
QString ColumnLetter(int column);
