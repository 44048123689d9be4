#include "modAppend1099S.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

#include "DateKind.h"

namespace {

ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("1099-S");
    form.formCode = QStringLiteral("1099S");
    form.tableName = QStringLiteral("1099S");
    form.worksheet = QStringLiteral("y151099S");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns = ImportRecipientSheetColumns();
    form.columns << ImportTextColumn("BOX1", 10) << ImportAmountColumn("BOX2") << ImportQuotedTextColumn("BOX3_1", 39)
                 << ImportQuotedTextColumn("BOX3_2", 39) << ImportQuotedTextColumn("BOX3_3", 39)
                 << ImportQuotedTextColumn("BOX3_4", 39)
                 << ImportTextColumn("BOX4", 1) << ImportAmountColumn("BOX5");
    form.amountFields = QStringList{"BOX2", "BOX5"};
    form.dateFields = QStringList{"BOX1"};
    form.flagFields = QStringList{"BOX4"};
    form.cleanUp.take(ImportCleanUpStep::LayOutSsnsWithAllSsn);
    form.ownChecks = Check1099SRow;
    form.ownCheckFields = QStringList{"BOX1", "BOX2", "BOX5"};
    form.ownCodeAsAccount = false;
    form.cleanUp.instead(ImportCleanUpStep::RejectTins, ImportCleanUpStep::RejectFailedRows);
    form.messages = {
        {QStringLiteral("TIN not in proper format"), QStringLiteral("The TIN not in proper format")},
        {QStringLiteral("Incorrect TIN"), QStringLiteral("The SSN is incorrect")},
        {QStringLiteral("Invalid TIN"), QStringLiteral("The TIN is invalid")},
        {QStringLiteral("NoDate"), QStringLiteral("The Date is missing")},
        {QStringLiteral("WrongDate"), QStringLiteral("The Date is wrong")},
        {QStringLiteral("AmtNeeded"), QStringLiteral("Amount required in Box 2 and (or) Box 5")},
    };
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns << ImportStagedReturnColumn("TXTDATE", "BOX1") << ImportStagedReturnColumn("GROSS_PROC", "BOX2")
                       << ImportStagedReturnColumn("TXT_NOTE1", "BOX3_1", S::StagedQuoted)
                       << ImportStagedReturnColumn("TXT_NOTE2", "BOX3_2", S::StagedQuoted)
                       << ImportStagedReturnColumn("TXT_NOTE3", "BOX3_3", S::StagedQuoted)
                       << ImportStagedReturnColumn("TXT_NOTE4", "BOX3_4", S::StagedQuoted)
                       << ImportStagedReturnColumn("CHKBOX4", "BOX4") << ImportStagedReturnColumn("REAL_TAX", "BOX5");
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    // A foreign recipient with a postal code but no province keeps a city line.
    form.cityLineWithoutProvince = true;
    form.captions = ImportFrameCaptions(form.formCode, {.allSsnPass = true});
    // The copying caption names the form with its hyphen.
    form.captions[0] = ImportStepCaption(ImportStage::Copying, "Copying 1099-S tax...");
    return form;
}

} // namespace

const ImportForm& Import1099SForm()
{
    static const ImportForm form = make();
    return form;
}

QStringList Check1099SRow(const StagedValues& row)
{
    QStringList codes;
    const QString date = row.value(QStringLiteral("BOX1"));
    if (date.isEmpty() || !DateKind::separatedDate(date).isValid())
        codes.append(QStringLiteral("NoDate"));
    if (!date.isEmpty() && DateKind::endsAfterYear(date, 2015))
        codes.append(QStringLiteral("WrongDate"));
    if (row.value(QStringLiteral("BOX2")).isEmpty() && row.value(QStringLiteral("BOX5")).isEmpty())
        codes.append(QStringLiteral("AmtNeeded"));
    return codes;
}

ImportSheet ReadExcel1099S(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099SForm(), path, count);
}

void Copy1099SToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099SForm(), rows);
}

void CleanUp1099SImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099SForm(), prefixes);
}

void Append1099SImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099SForm());
    AppendImportReturns(db, run, Import1099SForm(), recipients);
}

QString NextImportPersID1099S(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099S(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099SForm(), payerKey, persIdText);
}
