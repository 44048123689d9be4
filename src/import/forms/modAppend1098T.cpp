#include "modAppend1098T.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

#include "TinFormats.h"

namespace {

const char* const kAmountBoxes[] = {"1", "2", "4", "5", "6", "10"};

ImportColumn amount13(const char* field)
{
    ImportColumn column = ImportAmountColumn(field);
    column.width = 13;
    return column;
}

ImportForm make()
{
    ImportForm form;
    form.caption = QStringLiteral("1098-T");
    form.formCode = QStringLiteral("1098T");
    form.tableName = QStringLiteral("1098T");
    form.worksheet = QStringLiteral("y151098T");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns = ImportRecipientSheetColumns(false);
    form.columns << amount13("BOX1") << amount13("BOX2") << ImportTextColumn("BOX3", 1) << amount13("BOX4")
                 << amount13("BOX5") << amount13("BOX6") << ImportTextColumn("BOX7", 1) << ImportTextColumn("BOX8", 1)
                 << ImportTextColumn("BOX9", 1) << amount13("BOX10");
    form.emptyFields = QStringList{"ServiceProvider", "NAME2"};
    for (const char* box : kAmountBoxes) {
        const QString field = QStringLiteral("BOX") + QLatin1String(box);
        form.amountFields.append(field);
        form.amountMessages.insert(field, QStringLiteral("Maximum amount allowed in Box ") + QLatin1String(box)
                                              + QStringLiteral(" is 9,999,999,999.99"));
    }
    form.everyAmountError = true;
    // An amount too large is a fault of the student's like the others: each of the
    // student's rows is listed with it. A student stands on one row, or all his rows
    // leave anyway (as duplicates, or for his TIN), so it takes out no row that would
    // have stayed.
    form.amountLimitRejectsTin = true;
    form.ownCodesAfterAmounts = QStringList{"BothAmounts", "AmtRequired"};
    form.flagFields = QStringList{"BOX3", "BOX7", "BOX8", "BOX9"};
    form.flagsLabel = QStringLiteral("Update ") + form.stagingTable();
    form.appliedForTest = false;
    form.cleanUp.take(ImportCleanUpStep::LayOutEverySsn);
    form.tinRules = Tin1098TError;
    form.ownChecks = Check1098TAmounts;
    form.ownCheckFields = form.amountFields;
    form.ownAccountCodes = QStringList{"AmtRequired"};
    form.duplicateCode = QStringLiteral("Duplicate");
    form.messages = {
        {QStringLiteral("Incorrect"), QStringLiteral("The SSN is incorrect")},
        {QStringLiteral("Unformatted"), QStringLiteral("The SSN is not in proper format")},
        {QStringLiteral("Invalid"), QStringLiteral("The SSN is invalid")},
        {QStringLiteral("BothAmounts"), QStringLiteral("Amount is required in either Box 1 or 2")},
        {QStringLiteral("AmtRequired"), QStringLiteral("An amount required in at least Box 1, 2, 4, 5, 6 or 10")},
        {QStringLiteral("Duplicate"), QStringLiteral("Duplicate records. Allow only 1 record per student")},
    };
    form.recipientByTin = true;
    // New recipients are keyed in the order their rows come.
    form.newRecipientsInStagedOrder = true;
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns << ImportStagedReturnColumn("ServiceProvider", "ServiceProvider")
                       << ImportStagedReturnColumn("TUITION", "BOX1") << ImportStagedReturnColumn("RELATEDPAY", "BOX2")
                       << ImportStagedReturnColumn("METHOD2006", "BOX3") << ImportStagedReturnColumn("BOX3", "BOX4")
                       << ImportStagedReturnColumn("GRANTS", "BOX5") << ImportStagedReturnColumn("BOX5", "BOX6")
                       << ImportStagedReturnColumn("BOX6", "BOX7") << ImportStagedReturnColumn("HALFTIME", "BOX8")
                       << ImportStagedReturnColumn("GRADUATE", "BOX9") << ImportStagedReturnColumn("BOX7", "BOX10");
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    // A foreign recipient with a postal code but no province keeps a city line.
    form.cityLineWithoutProvince = true;
    // The name list puts the last name first, and a recipient on file takes the one of
    // its imported names.
    form.nameListStyle = ImportNameListStyle::LastFirst;
    form.appendSteps.take(ImportAppendStep::RenameRecipientsOnFile);
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    // Earlier error rows of a student who has a return of the payer leave the list.
    form.cleanUp.take(ImportCleanUpStep::PruneEarlierErrors);
    form.recordCountCaption = QStringLiteral(" Number of Record: ");
    // Every TIN is laid out as an SSN, whatever the screen says; the TINs' separators take
    // no pass of their own.
    form.captions = ImportOpeningCaptions(form.formCode);
    form.captions << ImportRowsCaption(ImportStage::Passes, "Check SSN Format: ", QStringLiteral("TIN"), ImportCaptionRows::Filled)
                  << ImportPhoneCaption()
                  << ImportStepCaption(ImportStage::Checks, "Check TIN errors...")
                  << ImportDuplicateCaptions("Check duplicate: ");
    return form;
}

} // namespace

const ImportForm& Import1098TForm()
{
    static const ImportForm form = make();
    return form;
}

QString Tin1098TError(const QString& tin)
{
    const bool dash4 = tin.size() >= 4 && tin[3] == QLatin1Char('-');
    if (tin.size() < 11)
        return QStringLiteral("Incorrect");
    if (!dash4)
        return QStringLiteral("Unformatted");
    if (tin.size() != 11)
        return QStringLiteral("Incorrect");
    return IsValidSSN(tin) ? QString() : QStringLiteral("Invalid");
}

QStringList Check1098TAmounts(const StagedValues& row)
{
    QStringList codes;
    if (!row.value(QStringLiteral("BOX1")).isEmpty() && !row.value(QStringLiteral("BOX2")).isEmpty())
        codes.append(QStringLiteral("BothAmounts"));
    bool any = false;
    for (const char* box : kAmountBoxes)
        any = any || !row.value(QStringLiteral("BOX") + QLatin1String(box)).isEmpty();
    if (!any)
        codes.append(QStringLiteral("AmtRequired"));
    return codes;
}

ImportSheet ReadExcel1098T(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1098TForm(), path, count);
}

void Copy1098TToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1098TForm(), rows);
}

void CleanUp1098TImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1098TForm(), prefixes);
}

void Append1098TImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1098TForm());
    AppendImportReturns(db, run, Import1098TForm(), recipients);
}

QString NextImportPersID1098T(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1098T(DBObj& db, qint64 payerKey, const QString& studentTin)
{
    return NextImportClientID(db, Import1098TForm(), payerKey, studentTin);
}
