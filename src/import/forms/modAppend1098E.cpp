#include "modAppend1098E.h"

#include "ImportCheckRules.h"
#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

namespace {

const QStringList kForeignAddress{"PROVINCE", "POSTALCODE", "COUNTRYCODE"};

ImportForm make()
{
    ImportForm form;
    form.caption = QStringLiteral("1098-E");
    form.formCode = QStringLiteral("1098E");
    form.tableName = QStringLiteral("1098E");
    form.worksheet = QStringLiteral("y151098E");
    form.setSheetLayout(kImportSheetFromRow2CountedFromHeadings);
    for (const ImportColumn& column : ImportRecipientSheetColumns(false)) {
        if (!kForeignAddress.contains(column.field))
            form.columns << column;
    }
    form.columns << ImportAmountColumn("BOX1") << ImportTextColumn("BOX2", 1);
    form.emptyFields = QStringList{"NAME2"} + kForeignAddress;
    form.amountFields = QStringList{"BOX1"};
    form.flagFields = QStringList{"BOX2"};
    form.flagsLabel = QStringLiteral("Update ") + form.stagingTable();
    form.flagsTakeAnyText = true;
    form.appliedForTest = false;
    form.cleanUp.take(ImportCleanUpStep::LayOutEverySsn);
    form.tinWarnings = ImportTinAndNameWarnings;
    form.cleanUp.take(ImportCleanUpStep::NoteFindingsByTin);
    form.tinWarningFields = QStringList{"FIRSTNAME", "LASTNAME"};
    form.cleanUp.take(ImportCleanUpStep::ClearEarlierErrors);
    form.recipientByTin = true;
    // New recipients are keyed in the order their rows come.
    form.newRecipientsInStagedOrder = true;
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns << ImportStagedReturnColumn("INTEREST", "BOX1") << ImportStagedReturnColumn("FEE", "BOX2");
    // The name list puts the last name first, and a recipient on file takes the one of
    // its imported names.
    form.nameListStyle = ImportNameListStyle::LastFirst;
    form.appendSteps.take(ImportAppendStep::RenameRecipientsOnFile);
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    // The warnings are listed before any row leaves.
    form.cleanUp.instead(ImportCleanUpStep::ListWarnings, ImportCleanUpStep::ListWarningsFirst);
    form.recordCountCaption = QStringLiteral(" Number of Record: ");
    // Every TIN is laid out as an SSN, whatever the screen says, after the telephones.
    form.captions = ImportOpeningCaptions(form.formCode);
    form.captions << ImportPhoneCaption()
                  << ImportStepCaption(ImportStage::Passes, "Check SSN format . . .")
                  << ImportRowsCaption(ImportStage::Passes, "Check SSN Format: ", QStringLiteral("TIN"), ImportCaptionRows::Every)
                  << ImportDuplicateCaptions("Record duplicates: ")
                  << ImportStepCaption(ImportStage::Checks, "Check TIN errors...")
                  << ImportStepCaption(ImportStage::Checks, "Check TIN and Name errors...");
    return form;
}

} // namespace

const ImportForm& Import1098EForm()
{
    static const ImportForm form = make();
    return form;
}

ImportSheet ReadExcel1098E(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1098EForm(), path, count);
}

void Copy1098EToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1098EForm(), rows);
}

void CleanUp1098EImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1098EForm(), prefixes);
}

void Append1098EImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1098EForm());
    AppendImportReturns(db, run, Import1098EForm(), recipients);
}

QString NextImportPersID1098E(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1098E(DBObj& db, qint64 payerKey, const QString& borrowerTin)
{
    return NextImportClientID(db, Import1098EForm(), payerKey, borrowerTin);
}
