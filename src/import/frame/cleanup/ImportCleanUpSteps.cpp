/*
 * Builds the ordered list of steps a clean-up takes, starting from a standard set that a form
 * adjusts through chained calls. Sorting by enum value sets the order, so the order of those calls
 * does not matter for additions.
 */
#include "ImportCleanUpSteps.h"

#include <algorithm>

ImportCleanUpSteps::ImportCleanUpSteps()
{
    using S = ImportCleanUpStep;
    m_steps = {S::CleanUpCaptions,  S::EmptyNulls,        S::StageStandIns,       S::UpperCase,
               S::EmptyZeros,       S::MarkFlags,         S::KeepFirstExclusiveMark, S::DropRowsWithoutTin,
               S::FormatCaptions,   S::FormatValues,      S::CountOriginal,       S::MarkEarlierErrors,
               S::CheckCaptions,    S::ClearFindings,     S::CheckRows,           S::TakeOutAppliedForFaults,
               S::RecordFindings,   S::ListFindings,      S::ListDuplicates,      S::ListAmountFaults,
               S::RejectionCaptions, S::RejectTins,       S::TakeOutMarkedRows,   S::ListWarnings,
               S::CountKept};
}

ImportCleanUpSteps& ImportCleanUpSteps::take(ImportCleanUpStep step)
{
    if (!m_steps.contains(step)) {
        m_steps.append(step);
        std::sort(m_steps.begin(), m_steps.end());
    }
    return *this;
}

ImportCleanUpSteps& ImportCleanUpSteps::instead(ImportCleanUpStep standard, ImportCleanUpStep step)
{
    // With RejectTins replaced by RejectFailedRows, the new step sorts in between
    // RejectionCaptions and TakeOutMarkedRows. If `standard` is absent, `step` is still taken.
    m_steps.removeAll(standard);
    return take(step);
}
