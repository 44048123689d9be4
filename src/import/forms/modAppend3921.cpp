#include "modAppend3921.h"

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
    form.caption = QStringLiteral("3921");
    form.formCode = QStringLiteral("3921");
    form.tableName = QStringLiteral("3921");
    form.worksheet = QStringLiteral("y153921");
    form.setSheetLayout(kImportSheetFromRow2);
    for (const ImportColumn& column : ImportRecipientSheetColumns()) {
        if (!kForeignAddress.contains(column.field))
            form.columns << column;
    }
    form.columns << ImportTextColumn("BOX1", 10) << ImportTextColumn("BOX2", 10) << ImportAmountColumn("BOX3")
                 << ImportAmountColumn("BOX4") << ImportTextColumn("BOX5", 8) << ImportTextColumn("BOX6_1", 40)
                 << ImportTextColumn("BOX6_2", 40) << ImportTextColumn("BOX6_3", 40) << ImportTextColumn("BOX6_4", 40);
    ImportQuoteOnly(form.columns,
                    {"FIRSTNAME", "LASTNAME", "NAME2", "ADDR_LN1", "ADDR_LN2", "CITY", "BOX6_1", "BOX6_2", "BOX6_3", "BOX6_4"});
    form.emptyFields = kForeignAddress;
    form.amountFields = QStringList{"BOX3", "BOX4"};
    form.shareCountFields = QStringList{"BOX5"};
    form.dateFields = QStringList{"BOX1", "BOX2"};
    form.zeroAmountsStay = true;
    form.appliedForTest = false;
    form.cleanUp.take(ImportCleanUpStep::LayOutSsnsWithAllSsn);
    form.ownChecks = Check3921GrantDate;
    ImportDateFindingLabels(form, QStringLiteral("No Date"), QStringLiteral("Incorrect Date"));
    form.ownCheckFields = QStringList{"BOX1"};
    form.ownCodeAsAccount = false;
    form.tinWarnings = ImportTinNamesAndSecondNameWarnings;
    form.cleanUp.take(ImportCleanUpStep::NoteFindingsByTin);
    form.tinWarningFields = QStringList{"FIRSTNAME", "LASTNAME", "NAME2"};
    form.cleanUp.take(ImportCleanUpStep::ClearEarlierErrors);
    form.recipientByTin = true;
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    for (const char* box : {"BOX1", "BOX2", "BOX3", "BOX4", "BOX5", "BOX6_1", "BOX6_2", "BOX6_3", "BOX6_4"})
        form.returnColumns << ImportStagedReturnColumn(box, box);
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

const ImportForm& Import3921Form()
{
    static const ImportForm form = make();
    return form;
}

QStringList Check3921GrantDate(const StagedValues& row)
{
    return ImportDateCodes(row.value(QStringLiteral("BOX1")), QStringLiteral("No Date"), QStringLiteral("Incorrect Date"));
}

ImportSheet ReadExcel3921(const QString& path, qint64 count)
{
    return ReadImportSheet(Import3921Form(), path, count);
}

void Copy3921ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import3921Form(), rows);
}

void CleanUp3921Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import3921Form(), prefixes);
}

void Append3921Import(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import3921Form());
    AppendImportReturns(db, run, Import3921Form(), recipients);
}

QString NextImportPersID3921(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID3921(DBObj& db, qint64 payerKey, const QString& tin)
{
    return NextImportClientID(db, Import3921Form(), payerKey, tin);
}
