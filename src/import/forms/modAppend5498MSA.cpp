#include "modAppend5498MSA.h"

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
    form.caption = QStringLiteral("5498-SA");
    form.formCode = QStringLiteral("5498SA");
    form.tableName = QStringLiteral("5498MSA");
    form.worksheet = QStringLiteral("y155498SA");
    form.setSheetLayout(kImportSheetFromRow2);
    form.columns = ImportRecipientSheetColumns(false);
    form.columns << ImportAmountColumn("BOX1") << ImportAmountColumn("BOX2") << ImportAmountColumn("BOX3")
                 << ImportAmountColumn("BOX4") << ImportAmountColumn("BOX5") << ImportTextColumn("BOX6_1", 1)
                 << ImportTextColumn("BOX6_2", 1) << ImportTextColumn("BOX6_3", 1);
    ImportQuoteOnly(form.columns, {"FIRSTNAME", "LASTNAME", "ADDR_LN1", "ADDR_LN2", "CITY"});
    form.emptyFields = QStringList{"NAME2"};
    form.amountFields = QStringList{"BOX1", "BOX2", "BOX3", "BOX4", "BOX5"};
    form.flagFields = QStringList{"BOX6_1", "BOX6_2", "BOX6_3"};
    form.flagsTakeAnyText = true;
    ImportSsnOnlyRecipient(form);
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns << ImportStagedReturnColumn("MSA_CONTRI", "BOX1") << ImportStagedReturnColumn("TOTAL_2000", "BOX2")
                       << ImportStagedReturnColumn("TOTAL_2001", "BOX3") << ImportStagedReturnColumn("ROLLOVER", "BOX4")
                       << ImportStagedReturnColumn("MARKET", "BOX5") << ImportStagedReturnColumn("HSA", "BOX6_1")
                       << ImportStagedReturnColumn("ArcherMSA", "BOX6_2") << ImportStagedReturnColumn("MSACHOICE", "BOX6_3")
                       << ImportStagedReturnColumn("DESC1", "", S::Fixed) << ImportStagedReturnColumn("DESC2", "", S::Fixed);
    // The name list puts the last name first, and a recipient on file takes the one of
    // its imported names.
    form.nameListStyle = ImportNameListStyle::LastFirst;
    form.appendSteps.take(ImportAppendStep::RenameRecipientsOnFile);
    form.captions = ImportFrameCaptions(form.formCode, {.duplicates = "Check duplicate: "});
    form.captions << ImportStepCaption(ImportStage::Checks, "Check TIN and Name errors...");
    return form;
}

} // namespace

const ImportForm& Import5498MSAForm()
{
    static const ImportForm form = make();
    return form;
}

ImportSheet ReadExcel5498MSA(const QString& path, qint64 count)
{
    return ReadImportSheet(Import5498MSAForm(), path, count);
}

void Copy5498MSAToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import5498MSAForm(), rows);
}

void CleanUp5498MSAImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import5498MSAForm(), prefixes);
}

void Append5498MSAImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import5498MSAForm());
    AppendImportReturns(db, run, Import5498MSAForm(), recipients);
}

QString NextImportPersID5498MSA(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID5498MSA(DBObj& db, qint64 payerKey, const QString& tin)
{
    return NextImportClientID(db, Import5498MSAForm(), payerKey, tin);
}
