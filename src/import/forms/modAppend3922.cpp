#include "modAppend3922.h"

#include "ImportCheckRules.h"
#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

namespace {

ImportForm make()
{
    ImportForm form;
    form.caption = QStringLiteral("3922");
    form.formCode = QStringLiteral("3922");
    form.tableName = QStringLiteral("3922");
    form.worksheet = QStringLiteral("y153922");
    form.setSheetLayout(kImportSheetFromRow2);
    const auto text = ImportTextColumn;
    const auto quoted = ImportQuotedTextColumn;
    const auto amount = ImportAmountColumn;
    form.columns << quoted("FIRSTNAME", 50) << text("MIDNAME", 1) << quoted("LASTNAME", 50) << text("SUFFIX", 3)
                 << quoted("NAME2", 50) << text("TIN", 20) << quoted("ADDR_LN1", 40) << quoted("ADDR_LN2", 40)
                 << quoted("CITY", 40) << text("STATE", 2) << text("ZIP", 10) << text("PHONE", 15)
                 << text("ACCOUNT_NO", 20) << text("BOX1", 10) << text("BOX2", 10) << amount("BOX3")
                 << amount("BOX4") << amount("BOX5") << text("BOX6", 8) << text("BOX7", 10) << amount("BOX8");
    form.amountFields = QStringList{"BOX3", "BOX4", "BOX5", "BOX8"};
    form.shareCountFields = QStringList{"BOX6"};
    form.dateFields = QStringList{"BOX1", "BOX2", "BOX7"};
    form.zeroAmountsStay = true;
    form.appliedForTest = false;
    form.cleanUp.take(ImportCleanUpStep::LayOutSsnsWithAllSsn);
    form.ownChecks = Check3922GrantDate;
    ImportDateFindingLabels(form, QStringLiteral("No Date"), QStringLiteral("Incorrect Date"));
    form.ownCheckFields = QStringList{"BOX1"};
    form.ownCodeAsAccount = false;
    form.tinWarnings = Warnings3922;
    form.cleanUp.take(ImportCleanUpStep::NoteFindingsByTin);
    form.tinWarningFields = QStringList{"FIRSTNAME", "LASTNAME", "NAME2"};
    form.cleanUp.take(ImportCleanUpStep::ClearEarlierErrors);

    form.staged.province.clear();
    form.staged.postalCode.clear();
    form.staged.countryCode.clear();
    form.recipientByTin = true;
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    for (const char* box : {"BOX1", "BOX2", "BOX3", "BOX4", "BOX5", "BOX6", "BOX7", "BOX8"})
        form.returnColumns << ImportStagedReturnColumn(box, box);
    // Every text the append writes keeps its apostrophes as double quotes.
    form.quoteAppendedTexts = true;
    // The name list puts the last name first, and a recipient on file takes the one of
    // its imported names.
    form.nameListStyle = ImportNameListStyle::LastFirst;
    form.appendSteps.take(ImportAppendStep::RenameRecipientsOnFile);
    // A row the TIN rules reject meets no further check.
    form.tinFaultEndsChecks = true;
    // The warnings are listed before any row leaves.
    form.cleanUp.instead(ImportCleanUpStep::ListWarnings, ImportCleanUpStep::ListWarningsFirst);
    form.captions = ImportFrameCaptions(form.formCode, {.allSsnPass = true, .duplicates = "Record duplicates: "});
    form.captions << ImportStepCaption(ImportStage::Checks, "Check TIN and Name errors...")
                  << ImportStepCaption(ImportStage::Checks, "Check Date errors...");
    return form;
}

} // namespace

const ImportForm& Import3922Form()
{
    static const ImportForm form = make();
    return form;
}

QStringList Check3922GrantDate(const StagedValues& row)
{
    return ImportDateCodes(row.value(QStringLiteral("BOX1")), QStringLiteral("No Date"), QStringLiteral("Incorrect Date"));
}

QStringList Warnings3922(const QList<StagedValues>& rows)
{
    return ImportTinNamesAndSecondNameWarnings(rows);
}

ImportSheet ReadExcel3922(const QString& path, qint64 count)
{
    return ReadImportSheet(Import3922Form(), path, count);
}

void Copy3922ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import3922Form(), rows);
}

void CleanUp3922Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import3922Form(), prefixes);
}

void Append3922Import(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import3922Form());
    AppendImportReturns(db, run, Import3922Form(), recipients);
}

QString NextImportPersID3922(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID3922(DBObj& db, qint64 payerKey, const QString& employeeTin)
{
    return NextImportClientID(db, Import3922Form(), payerKey, employeeTin);
}
