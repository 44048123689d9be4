/*
 * Runs an import's clean-up as the list of steps its form names, each mapped by stepFunction to a
 * function that works on one shared ImportCleanUpRun. The order comes from the form, not from the
 * switch, and what a step leaves in the run or the tables is what the next one finds. Once the
 * steps are done, the error list's TINs are put back to the way the file held them.
 */
#include "ImportCleanUp.h"

#include "ImportCleanUpChecks.h"
#include "ImportCleanUpFormats.h"
#include "ImportCleanUpListing.h"
#include "ImportCleanUpRejections.h"
#include "ImportCleanUpRun.h"
#include "ImportErrorList.h"
#include "ImportForm.h"
#include "ImportStatements.h"

namespace {

// What each step runs.
void (*stepFunction(ImportCleanUpStep step))(ImportCleanUpRun&)
{
    using S = ImportCleanUpStep;
    // Each step needs its case, since CleanUpImport calls the result without testing it for null.
    // ListWarningsFirst and ListWarnings run the same function; they are two steps so that a form
    // can place the listing at either point of its order.
    switch (step) {
    case S::CleanUpCaptions: return ImportCleanUpCaptions;
    case S::EmptyNulls: return ImportEmptyNulls;
    case S::StageStandIns: return ImportStageStandIns;
    case S::UpperCase: return ImportUpperCase;
    case S::EmptyZeros: return ImportEmptyZeros;
    case S::MarkFlags: return ImportMarkFlags;
    case S::KeepFirstExclusiveMark: return ImportKeepFirstExclusiveMark;
    case S::DropRowsWithoutTin: return ImportDropRowsWithoutTin;
    case S::FormatCaptions: return ImportFormatCaptions;
    case S::FormatValues: return ImportFormatValues;
    case S::LayOutSsnsWithAllSsn: return ImportLayOutSsnsWithAllSsn;
    case S::LayOutEverySsn: return ImportLayOutEverySsn;
    case S::CountOriginal: return ImportCountOriginal;
    case S::MarkEarlierErrors: return ImportMarkEarlierErrors;
    case S::CheckCaptions: return ImportCheckCaptions;
    case S::ClearEarlierErrors: return ImportClearEarlierErrors;
    case S::ClearFindings: return ImportClearFindings;
    case S::FindRepeatsFirst: return ImportFindRepeatsFirst;
    case S::CheckRows: return ImportCheckRows;
    case S::DropOwnFindingsOfNamedTins: return ImportDropOwnFindingsOfNamedTins;
    case S::NoteFindingsByTin: return ImportNoteFindingsByTin;
    case S::TakeOutAppliedForFaults: return ImportTakeOutAppliedForFaults;
    case S::RecordFindings: return ImportRecordFindings;
    case S::ListFindings: return ImportListFindings;
    case S::ListFindingsOncePerRow: return ImportListFindingsOncePerRow;
    case S::ListDuplicates: return ImportListDuplicates;
    case S::ListWarningsFirst: return ImportListWarnings;
    case S::ListAmountFaults: return ImportListAmountFaults;
    case S::RejectionCaptions: return ImportRejectionCaptions;
    case S::RejectTins: return ImportRejectTins;
    case S::RejectFailedRows: return ImportRejectFailedRows;
    case S::RejectRowsByTheirFaults: return ImportRejectRowsByTheirFaults;
    case S::TakeOutMarkedRows: return ImportTakeOutMarkedRows;
    case S::ListWarnings: return ImportListWarnings;
    case S::PruneEarlierErrors: return ImportPruneEarlierErrors;
    case S::CountKept: return ImportCountKept;
    }
    return nullptr;
}

} // namespace

void CleanUpImport(DBObj& db, ImportRun& run, const ImportForm& form, EinPrefixLookup& prefixes)
{
    ImportCleanUpRun cleanUp(db, run, form, prefixes);
    // Read before any step runs, because the steps add error rows of their own. If the highest
    // rowid is 40 now, 40 is what ImportNameTinsAsRead gets at the end as the mark between older
    // rows and later ones; an empty table gives 0 instead of Null.
    const qint64 lastErrorRow =
        ImportScalar(db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM TempPayeeErr"), {}, QStringLiteral("Update CompName"))
            .toLongLong();
    // A step that throws ends the clean-up here, and the TINs in the error list are then not
    // renamed.
    for (const ImportCleanUpStep step : form.cleanUp.steps())
        stepFunction(step)(cleanUp);
    // The checks matched the error rows by the TINs as staged; the list names each TIN as
    // the file held it.
    ImportNameTinsAsRead(db, lastErrorRow);
}
