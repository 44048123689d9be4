#pragma once

#include <QString>

#include <ostream>

// Test failures of the reader tests show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
