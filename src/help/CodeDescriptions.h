#pragma once

#include "TextEmphasis.h"

// The descriptions of the 1095-C Part II codes, as the IRS instructions for tax year
// 2015 give them: line 14 (offer of coverage, 1A to 1I) and line 16 (section 4980H
// safe harbor and other relief, 2A to 2I). Entries are separated by an empty line and
// the text ends with one line break; the entry headings are bold, and the two titles
// the 2I entry refers to are italic.
EmphasizedText Code14Description();
EmphasizedText Code16Description();
