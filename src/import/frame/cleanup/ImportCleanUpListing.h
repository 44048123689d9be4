#pragma once

#include "ImportCleanUpRun.h"

// The clean-up's steps that record the findings and list them in the error list
// (ImportCleanUpSteps says what each does).
void ImportTakeOutAppliedForFaults(ImportCleanUpRun& c);
void ImportRecordFindings(ImportCleanUpRun& c);
void ImportListFindings(ImportCleanUpRun& c);
void ImportListFindingsOncePerRow(ImportCleanUpRun& c);
void ImportListDuplicates(ImportCleanUpRun& c);
void ImportListWarnings(ImportCleanUpRun& c);
void ImportListAmountFaults(ImportCleanUpRun& c);
// Lists the rows marked as leaving alone, in one statement, in the order they were found:
// the row's own error row, or every row of its TIN where the mark says so.
void ImportListMarkedRows(ImportCleanUpRun& c, const QList<ImportCleanUpRun::Marked>& marked, const QString& name);
