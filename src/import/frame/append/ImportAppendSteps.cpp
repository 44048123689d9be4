/*
 * Fills the step list with the default append, recipient steps ahead of return steps, because
 * WriteReturns looks up the key of a recipient already on file.
 */
#include "ImportAppendSteps.h"

// ResetReplacedReturns stands before WriteReturns, which numbers on from a recipient's highest
// ID_CLIENT still in the return table: with 3 left there, the next return gets 4.
ImportAppendSteps::ImportAppendSteps()
    : ImportStepList({ImportAppendStep::ResetReplacedReturns, ImportAppendStep::CleanStagedRecipients,
                      ImportAppendStep::AddRecipients, ImportAppendStep::GiveAddressLinesOnFile,
                      ImportAppendStep::SetTinKindsOnFile, ImportAppendStep::BuildNameLists,
                      ImportAppendStep::RemoveRepeatedRecipients, ImportAppendStep::LinkOlderReturns,
                      ImportAppendStep::WriteReturns, ImportAppendStep::ClearPlaceholders,
                      ImportAppendStep::FlagRecipientsWithReturns, ImportAppendStep::RebuildAccountNumbers})
{
}
