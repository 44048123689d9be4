#pragma once

#include <QList>

// The steps of an import's clean-up, in the order every clean-up runs the steps it takes.
// Each is one short function over the payer's staged rows (ImportCleanUpRun.h says what
// each does); a form's descriptor picks the steps its clean-up takes.
enum class ImportCleanUpStep {
    CleanUpCaptions,          // the captions as the clean-up begins
    EmptyNulls,               // a null staged value the empty text
    StageStandIns,            // an empty value the form's stand-in
    UpperCase,                // the form's upper-cased fields in capitals
    EmptyZeros,               // an amount or whole number of "0" emptied
    MarkFlags,                // the marks "X" or empty
    KeepFirstExclusiveMark,   // of a group of exclusive marks only the first ticked
    DropRowsWithoutTin,       // rows of blanks (no TIN) dropped
    FormatCaptions,           // the captions of the format passes
    FormatValues,             // amounts, whole numbers, dates, TIN and telephone in their stored forms
    LayOutSsnsWithAllSsn,     // with "All SSN" chosen, every TIN laid out as an SSN
    LayOutEverySsn,           // every TIN laid out as an SSN
    CountOriginal,            // the rows read
    MarkEarlierErrors,        // where the error list stood before the checks
    CheckCaptions,            // the captions as the checks begin
    ClearEarlierErrors,       // the payer's earlier error rows of the form cleared
    ClearFindings,            // the findings of the last check run cleared
    FindRepeatsFirst,         // a TIN on several rows refused before the other checks
    CheckRows,                // every staged row through the checks
    DropOwnFindingsOfNamedTins,   // a TIN its names refuse meets none of the form's own checks
    NoteFindingsByTin,        // the error rows of a TIN read the last check that finds it
    TakeOutAppliedForFaults,  // a row without a TIN yet that a check refuses leaves alone
    RecordFindings,           // each finding recorded for its TIN
    ListFindings,             // the error list: each staged row of a refused TIN once per finding
    ListFindingsOncePerRow,   // ... or once, with its TIN's first finding
    ListDuplicates,           // the rows of a TIN the form allows once
    ListWarningsFirst,        // the warnings, listed before any row leaves
    ListAmountFaults,         // the rows an amount or a country takes out
    RejectionCaptions,        // the captions once the rows that leave are known
    RejectTins,               // every row of a refused TIN leaves
    RejectFailedRows,         // ... or only the rows that failed, and the TIN's repeats
    RejectRowsByTheirFaults,  // ... or a row its own faults refuse alone, a TIN the TIN rules refuse whole
    TakeOutMarkedRows,        // the rows a check of their own refuses leave alone
    ListWarnings,             // the warnings, once the rows that leave are gone
    PruneEarlierErrors,       // earlier error rows of TINs now on file go
    CountKept,                // the rows kept and the rows refused
};

// The steps one form's clean-up takes, always in the order above.
class ImportCleanUpSteps {
public:
    // The steps every clean-up takes: the captions, the normalising and format passes,
    // the counts, the checks of every row, the records of their findings, the error list
    // (by finding), the rows an amount, a country or a check of their own takes out, every
    // row of a refused TIN out, and the warnings listed last.
    ImportCleanUpSteps();

    // Takes an optional step in its place.
    ImportCleanUpSteps& take(ImportCleanUpStep step);
    // Takes `step` in place of `standard`.
    ImportCleanUpSteps& instead(ImportCleanUpStep standard, ImportCleanUpStep step);

    bool has(ImportCleanUpStep step) const { return m_steps.contains(step); }
    const QList<ImportCleanUpStep>& steps() const { return m_steps; }

private:
    QList<ImportCleanUpStep> m_steps;
};
