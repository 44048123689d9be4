#pragma once

#include <QString>

// In the sanitized build (TALLYFORM_SANITIZED): the first report of AddressSanitizer or
// UndefinedBehaviorSanitizer ends the process with a failing exit code, and leaks are not
// looked for (Qt keeps some of what it allocates until the process ends). Elsewhere
// these do nothing.

// Sets ASAN_OPTIONS and UBSAN_OPTIONS where they are not set, so that a program a test
// starts (the program on a desktop, the second process on a data file) stops at its
// first report as the test does.
void PassSanitizerOptionsOn();

// True when the text a process wrote on its error output holds a sanitizer's report.
bool HoldsSanitizerReport(const QString& errorOutput);
