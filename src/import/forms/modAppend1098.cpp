#include "modAppend1098.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

namespace {

ImportForm make()
{
    ImportForm form;
    form.caption = QStringLiteral("1098");
    form.formCode = QStringLiteral("1098");
    form.tableName = QStringLiteral("1098");
    form.worksheet = QStringLiteral("y151098");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns = ImportRecipientSheetColumns();
    form.columns << ImportAmountColumn("BOX1") << ImportAmountColumn("BOX2") << ImportAmountColumn("BOX3")
                 << ImportAmountColumn("BOX4") << ImportQuotedTextColumn("BOX5_1", 30)
                 << ImportQuotedTextColumn("BOX5_2", 30);
    form.upperFields = QStringList{"MIDNAME", "ADDR_LN1", "CITY", "STATE"};
    form.amountFields = QStringList{"BOX1", "BOX2", "BOX3", "BOX4"};
    for (const char* box : {"1", "2", "3", "4"})
        form.amountMessages.insert(QStringLiteral("BOX") + QLatin1String(box),
                                   QStringLiteral("Amount in Box ") + QLatin1String(box) + QStringLiteral(" is invalid"));
    // A box 1 too large takes out every row of its TIN; boxes 2 to 4 their own row.
    form.amountLimitRejectsTin = true;
    form.rowLimitFields = QStringList{"BOX2", "BOX3", "BOX4"};
    for (const QString& box : form.rowLimitFields)
        form.deleteLabels.insert(form.amountMessages.value(box), QStringLiteral("Delete Wrong Amt"));
    form.cleanUp.take(ImportCleanUpStep::LayOutSsnsWithAllSsn);
    form.ownChecks = Check1098Amounts;
    form.ownCheckFields = QStringList{"BOX1", "BOX2", "BOX3"};
    form.ownChecksEveryTin = true;
    form.messages = {{QStringLiteral("MissingAmount"), QStringLiteral("Amount required in at least one Box 1, 2, or 3")}};
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns << ImportStagedReturnColumn("INTEREST", "BOX1") << ImportStagedReturnColumn("POINTPAID", "BOX2")
                       << ImportStagedReturnColumn("OVERPAID", "BOX3") << ImportStagedReturnColumn("INSURANCE", "BOX4")
                       << ImportStagedReturnColumn("DESC1", "BOX5_1") << ImportStagedReturnColumn("DESC2", "BOX5_2");
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    // A foreign recipient with a postal code but no province keeps a city line.
    form.cityLineWithoutProvince = true;
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    // A row the TIN rules reject meets no further check.
    form.tinFaultEndsChecks = true;
    form.recordCountCaption = QStringLiteral(" Number of Record: ");
    form.captions = ImportFrameCaptions(form.formCode, {.allSsnPass = true});
    form.captions << ImportStepCaption(ImportStage::Checks, "Check Amount errors...");
    // The TINs the amounts take out pass by as their rows go; the boxes' own amount
    // checks follow.
    form.captions << ImportRowsCaption(ImportStage::Rejections, "Check duplicate: ", QStringLiteral("TIN"), ImportCaptionRows::Rejected)
                  << ImportStepCaption(ImportStage::Rejections, "Check Amount errors...");
    return form;
}

} // namespace

const ImportForm& Import1098Form()
{
    static const ImportForm form = make();
    return form;
}

QStringList Check1098Amounts(const StagedValues& row)
{
    for (const QString& box : {QStringLiteral("BOX1"), QStringLiteral("BOX2"), QStringLiteral("BOX3")}) {
        if (!row.value(box).isEmpty())
            return {};
    }
    return {QStringLiteral("MissingAmount")};
}

ImportSheet ReadExcel1098(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1098Form(), path, count);
}

void Copy1098ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1098Form(), rows);
}

void CleanUp1098Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1098Form(), prefixes);
}

void Append1098Import(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1098Form());
    AppendImportReturns(db, run, Import1098Form(), recipients);
}

QString NextImportPersID1098(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1098(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1098Form(), payerKey, persIdText);
}
