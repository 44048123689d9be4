#include "modAppend5498ESA.h"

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
    form.caption = QStringLiteral("5498-ESA");
    form.formCode = QStringLiteral("5498ESA");
    form.tableName = QStringLiteral("5498ESA");
    form.worksheet = QStringLiteral("y155498ESA");
    form.setSheetLayout(kImportSheetFromRow2);
    form.columns = ImportRecipientSheetColumns(false);
    form.columns << ImportAmountColumn("BOX1") << ImportAmountColumn("BOX2");
    ImportQuoteOnly(form.columns, {"FIRSTNAME", "LASTNAME", "ADDR_LN1", "ADDR_LN2", "CITY"});
    form.emptyFields = QStringList{"NAME2"};
    form.amountFields = QStringList{"BOX1", "BOX2"};
    ImportSsnOnlyRecipient(form);
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns << ImportStagedReturnColumn("ESA_CONTRI", "BOX1") << ImportStagedReturnColumn("ROLLOVER", "BOX2");
    // The name list puts the last name first, and a recipient on file takes the one of
    // its imported names.
    form.nameListStyle = ImportNameListStyle::LastFirst;
    form.appendSteps.take(ImportAppendStep::RenameRecipientsOnFile);
    form.captions = ImportFrameCaptions(form.formCode, {.duplicates = "Check duplicate: "});
    form.captions << ImportStepCaption(ImportStage::Checks, "Check TIN and Name errors...");
    return form;
}

} // namespace

const ImportForm& Import5498ESAForm()
{
    static const ImportForm form = make();
    return form;
}

ImportSheet ReadExcel5498ESA(const QString& path, qint64 count)
{
    return ReadImportSheet(Import5498ESAForm(), path, count);
}

void Copy5498ESAToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import5498ESAForm(), rows);
}

void CleanUp5498ESAImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import5498ESAForm(), prefixes);
}

void Append5498ESAImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import5498ESAForm());
    AppendImportReturns(db, run, Import5498ESAForm(), recipients);
}

QString NextImportPersID5498ESA(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID5498ESA(DBObj& db, qint64 payerKey, const QString& tin)
{
    return NextImportClientID(db, Import5498ESAForm(), payerKey, tin);
}
