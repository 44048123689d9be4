#pragma once

#include "ImportStepList.h"

// The steps of an import's append, in the order every append runs the steps it takes:
// the recipient half, then the return half. Each is one short function over the payer's
// staged rows (ImportRecipients.h and ImportReturns.h say what each does); a form's
// descriptor picks the steps its append takes.
enum class ImportAppendStep {
    // The recipients.
    ResetReplacedReturns,      // in replace mode the payer's returns of the form go, its flags cleared
    CleanStagedRecipients,     // the staged names and address lines as recipients keep them
    AddRecipients,             // the new recipients, keyed, with name list, TIN kind, flag and country
    GiveAddressLinesOnFile,    // recipients on file take their staged row's address where it replaces theirs
    TrimAddress2OnFile,        // every recipient of the payer has its second address line trimmed
    SetTinKindsOnFile,         // recipients on file of an EIN of the EIN kind
    RenameRecipientsOnFile,    // recipients on file take the name list their TIN's first staged row gives
    BuildNameLists,            // recipients on file without a name list get one
    RemoveRepeatedRecipients,  // new recipients that repeat another go again
    // The returns.
    LinkOlderReturns,          // the payer's older returns take the key of the recipient their names find
    WriteReturns,              // one finished return per staged row, linked to its recipient and numbered
    ClearPlaceholders,         // the stand-ins of empty values back to no value
    FlagRecipientsWithReturns, // the form's flag on every recipient of the payer with a return
    RebuildAccountNumbers,     // the payer's account-number rows of the form
    RenewEfileLog,             // the payer's e-file log row of the form
};

// The steps one form's append takes.
class ImportAppendSteps : public ImportStepList<ImportAppendStep> {
public:
    // The steps every append takes: all of them but the second address lines trimmed on
    // file, the name lists renamed on file and the e-file log row.
    ImportAppendSteps();
};
