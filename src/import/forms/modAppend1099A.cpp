/*
 * Builds one descriptor for the 1099-A import and hands it to the shared import routines, which do
 * the actual work. The descriptor holds the sheet layout, the row check and the return column each
 * staged field goes to. Reading, staging, clean-up and append each fetch that same descriptor, so
 * a change in it reaches all four.
 */
#include "modAppend1099A.h"

#include "ImportCheckRules.h"
#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

namespace {

ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("1099-A");
    form.formCode = QStringLiteral("1099A");
    form.tableName = QStringLiteral("1099A");
    form.worksheet = QStringLiteral("y151099A");
    form.setSheetLayout(kImportSheetFromRow2);
    form.columns = ImportRecipientSheetColumns();
    // The order here is the order on the sheet: these seven are the last of columns A to W, from
    // BOX1 in Q to BOX6_3 in W.
    form.columns << ImportTextColumn("BOX1", 10) << ImportAmountColumn("BOX2") << ImportAmountColumn("BOX4")
                 << ImportTextColumn("BOX5_YES", 1) << ImportTextColumn("BOX6_1", 40) << ImportTextColumn("BOX6_2", 40)
                 << ImportTextColumn("BOX6_3", 40);
    ImportQuoteOnly(form.columns,
                    {"FIRSTNAME", "LASTNAME", "NAME2", "ADDR_LN1", "ADDR_LN2", "CITY", "BOX6_1", "BOX6_2", "BOX6_3"});
    // No sheet column is added for BOX5_NO, yet the return column NOCHK below reads it.
    form.emptyFields = QStringList{"BOX5_NO"};
    form.amountFields = QStringList{"BOX2", "BOX4"};
    form.dateFields = QStringList{"BOX1"};
    form.flagFields = QStringList{"BOX5_YES"};
    form.flagsTakeAnyText = true;
    form.rowCheck = Check1099ARow;
    // Names the field Check1099ARow reads; keep the two in step.
    form.rowCheckFields = QStringList{"BOX1"};
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns << ImportStagedReturnColumn("DATE_ACQUISITION", "BOX1") << ImportStagedReturnColumn("BALANCE", "BOX2")
                       << ImportStagedReturnColumn("MARKET", "BOX4") << ImportStagedReturnColumn("YESCHK", "BOX5_YES")
                       << ImportStagedReturnColumn("NOCHK", "BOX5_NO", S::StagedTrimmed)
                       << ImportStagedReturnColumn("DESC1", "BOX6_1", S::StagedQuoted)
                       << ImportStagedReturnColumn("DESC2", "BOX6_2", S::StagedQuoted)
                       << ImportStagedReturnColumn("DESC3", "BOX6_3", S::StagedQuoted);
    // RenewEfileLog is not taken here, unlike for 1099-B and 1099-C, so this import writes no
    // e-file log row.
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    form.captions = ImportFrameCaptions(form.formCode);
    form.captions << ImportStepCaption(ImportStage::Checks, "Check Date errors...");
    return form;
}

} // namespace

const ImportForm& Import1099AForm()
{
    // Built on the first call and shared from then on, so the returned reference stays valid
    // between steps.
    static const ImportForm form = make();
    return form;
}

QString Check1099ARow(const StagedValues& row)
{
    return ImportDateCode(row.value(QStringLiteral("BOX1")), QStringLiteral("No Date"), QStringLiteral("Wrong Date"));
}

ImportSheet ReadExcel1099A(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099AForm(), path, count);
}

void Copy1099AToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099AForm(), rows);
}

void CleanUp1099AImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099AForm(), prefixes);
}

void Append1099AImport(DBObj& db, ImportRun& run)
{
    // Recipients go first, because the returns are appended with the result of that step.
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099AForm());
    AppendImportReturns(db, run, Import1099AForm(), recipients);
}

QString NextImportPersID1099A(DBObj& db, qint64 payerKey)
{
    // Takes no descriptor, so the number depends on the payer and not on the form.
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099A(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099AForm(), payerKey, persIdText);
}
