/*
 * Records the target even when the preset result is false.
 */
#include "FakeShell.h"

bool FakeShell::open(const QString& target)
{
    opened.append(target);
    return result;
}
