#pragma once

#include "ImportCleanUpRun.h"

// The clean-up's checks and what they find (ImportCleanUpSteps says what each step does).
void ImportMarkEarlierErrors(ImportCleanUpRun& c);
void ImportCheckCaptions(ImportCleanUpRun& c);
void ImportClearEarlierErrors(ImportCleanUpRun& c);
void ImportClearFindings(ImportCleanUpRun& c);
void ImportFindRepeatsFirst(ImportCleanUpRun& c);
void ImportCheckRows(ImportCleanUpRun& c);
void ImportDropOwnFindingsOfNamedTins(ImportCleanUpRun& c);
void ImportNoteFindingsByTin(ImportCleanUpRun& c);
