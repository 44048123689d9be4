#pragma once

#include <QString>

// True when the last character of the text that is not a blank is "=" ("A = "); false
// for any other last character and for a text of blanks or an empty one.
bool EndsWithEquals(const QString& text);
