/*
 * Describes the 1099-CAP form to the shared import frame and offers the frame's steps under this
 * form's names. make() fills one ImportForm, which the reading, staging, clean-up and append steps
 * then share through Import1099CAPForm(). Control runs from the sheet to staged rows, through the
 * clean-up, to recipients and last to their returns. The two check functions are not called here:
 * the descriptor hands their addresses to the frame, which calls them back with staged rows.
 */
#include "modAppend1099CAP.h"

#include "ImportCheckRules.h"
#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

#include "ReturnChecks.h"

namespace {

ImportForm make()
{
    ImportForm form;
    form.caption = QStringLiteral("1099-CAP");
    form.formCode = QStringLiteral("1099CAP");
    form.tableName = QStringLiteral("1099CAP");
    form.worksheet = QStringLiteral("y151099CAP");
    form.setSheetLayout(kImportSheetFromRow2ToTheSpareRow);
    form.columns = ImportRecipientSheetColumns(false);
    // These six follow the recipient columns assigned just above, so the assignment has to come
    // first. With the sheet's span of A to U, 21 columns, they take P to U: BOX1 is P and BOX5_2
    // is U.
    form.columns << ImportTextColumn("BOX1", 10) << ImportAmountColumn("BOX2") << ImportTextColumn("BOX3", 8)
                 << ImportTextColumn("BOX4", 10) << ImportTextColumn("BOX5_1", 40) << ImportTextColumn("BOX5_2", 40);
    form.emptyFields = QStringList{"CHKBOX", "NAME2"};
    form.amountFields = QStringList{"BOX2"};
    form.dateFields = QStringList{"BOX1"};
    form.wholeNumberFields = QStringList{"BOX3"};
    form.appliedForTest = false;
    // The check takes one row and may return several codes, while tinWarnings below takes the rows
    // of a whole TIN. ownCheckFields names BOX1 because that is the one field Check1099CAPDate
    // reads; keep the two in step.
    form.ownChecks = Check1099CAPDate;
    // The same two texts are returned by Check1099CAPDate, so a new wording has to be made in both
    // places.
    ImportDateFindingLabels(form, QStringLiteral("No Date"), QStringLiteral("Incorrect Date"));
    form.ownCheckFields = QStringList{"BOX1"};
    form.ownCodeAsAccount = false;
    form.tinWarnings = Warn1099CAPTin;
    form.cleanUp.take(ImportCleanUpStep::NoteFindingsByTin);
    form.tinWarningFields = QStringList{"FIRSTNAME", "LASTNAME"};
    form.cleanUp.take(ImportCleanUpStep::ClearEarlierErrors);
    form.recipientByTin = true;
    // New shareholders are keyed in the order their rows come.
    form.newRecipientsInStagedOrder = true;
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    // The first name is the return's column, the second the staged field: BOX5_1 goes to DESC1 and
    // BOX5_2 to DESC2. CHKLOSS has no staged field, hence the empty name and the Fixed source.
    form.returnColumns << ImportStagedReturnColumn("BOX1", "BOX1") << ImportStagedReturnColumn("BOX2", "BOX2")
                       << ImportStagedReturnColumn("BOX3", "BOX3") << ImportStagedReturnColumn("BOX4", "BOX4")
                       << ImportStagedReturnColumn("DESC1", "BOX5_1") << ImportStagedReturnColumn("DESC2", "BOX5_2")
                       << ImportStagedReturnColumn("CHKLOSS", "", ReturnColumn::Source::Fixed);
    // Every cell of the sheet keeps its apostrophes as double quotes.
    form.quoteEveryCell = true;
    // The name list puts the last name first, and a recipient on file takes the one of
    // its imported names.
    form.nameListStyle = ImportNameListStyle::LastFirst;
    form.appendSteps.take(ImportAppendStep::RenameRecipientsOnFile);
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    // A row the TIN rules reject meets no further check.
    form.tinFaultEndsChecks = true;
    // The warnings are listed before any row leaves.
    form.cleanUp.instead(ImportCleanUpStep::ListWarnings, ImportCleanUpStep::ListWarningsFirst);
    form.captions = ImportFrameCaptions(form.formCode, {.duplicates = "Record duplicates: "});
    form.captions << ImportStepCaption(ImportStage::Checks, "Check TIN and Name errors...")
                  << ImportStepCaption(ImportStage::Checks, "Check Date errors...");
    return form;
}

} // namespace

const ImportForm& Import1099CAPForm()
{
    static const ImportForm form = make();
    return form;
}

QStringList Warn1099CAPTin(const QList<StagedValues>& rows)
{
    return ImportTinAndNameWarnings(rows);
}

QStringList Check1099CAPDate(const StagedValues& row)
{
    // Each of the two date tests a row fails gives its own error row.
    return ImportDateCodes(row.value(QStringLiteral("BOX1")), QStringLiteral("No Date"), QStringLiteral("Incorrect Date"));
}

ImportSheet ReadExcel1099CAP(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099CAPForm(), path, count);
}

void Copy1099CAPToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099CAPForm(), rows);
}

void CleanUp1099CAPImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099CAPForm(), prefixes);
}

void Append1099CAPImport(DBObj& db, ImportRun& run)
{
    // The recipients come first because the returns are appended with the result of that step; if
    // it throws, no return is appended.
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099CAPForm());
    AppendImportReturns(db, run, Import1099CAPForm(), recipients);
}

QString NextImportPersID1099CAP(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099CAP(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099CAPForm(), payerKey, persIdText);
}
