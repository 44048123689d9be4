#pragma once

#include "ImportCleanUpRun.h"

// The clean-up's steps that take out the refused rows and count what is left
// (ImportCleanUpSteps says what each does).
void ImportRejectionCaptions(ImportCleanUpRun& c);
void ImportRejectTins(ImportCleanUpRun& c);
void ImportRejectFailedRows(ImportCleanUpRun& c);
void ImportRejectRowsByTheirFaults(ImportCleanUpRun& c);
void ImportTakeOutMarkedRows(ImportCleanUpRun& c);
void ImportPruneEarlierErrors(ImportCleanUpRun& c);
void ImportCountKept(ImportCleanUpRun& c);
