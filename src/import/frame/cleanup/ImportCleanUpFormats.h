#pragma once

#include "ImportCleanUpRun.h"

// The clean-up's normalising and format steps, which bring the staged values into their
// stored forms (ImportCleanUpSteps says what each does).
void ImportCleanUpCaptions(ImportCleanUpRun& c);
void ImportEmptyNulls(ImportCleanUpRun& c);
void ImportStageStandIns(ImportCleanUpRun& c);
void ImportUpperCase(ImportCleanUpRun& c);
void ImportEmptyZeros(ImportCleanUpRun& c);
void ImportMarkFlags(ImportCleanUpRun& c);
void ImportKeepFirstExclusiveMark(ImportCleanUpRun& c);
void ImportDropRowsWithoutTin(ImportCleanUpRun& c);
void ImportFormatCaptions(ImportCleanUpRun& c);
void ImportFormatValues(ImportCleanUpRun& c);
void ImportLayOutSsnsWithAllSsn(ImportCleanUpRun& c);
void ImportLayOutEverySsn(ImportCleanUpRun& c);
void ImportCountOriginal(ImportCleanUpRun& c);
