/*
 * Steps back over trailing spaces only; a tab counts as a character.
 */
#include "SqlHelp.h"

bool EndsWithEquals(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return end > 0 && text.at(end - 1) == QLatin1Char('=');
}
