/*
 * Sets up the 1099-C import as one descriptor plus a row check, and leaves reading, staging,
 * clean-up and append to the shared import routines. The descriptor carries a pointer to the
 * check, whose codes tie back to the messages listed beside it. Every step that needs form details
 * fetches the same descriptor.
 */
#include "modAppend1099C.h"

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
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("1099-C");
    form.formCode = QStringLiteral("1099C");
    form.tableName = QStringLiteral("1099C");
    form.worksheet = QStringLiteral("y151099C");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns = ImportRecipientSheetColumns();
    form.columns << ImportTextColumn("BOX1", 10) << ImportAmountColumn("BOX2") << ImportAmountColumn("BOX3")
                 << ImportTextColumn("BOX4_1", 39) << ImportTextColumn("YESCHK", 1) << ImportTextColumn("BOX6", 1)
                 << ImportAmountColumn("BOX7");
    // Neither field gets a sheet column here, but the return columns DESC2 and NOCHK read them
    // from the staged row.
    form.emptyFields = QStringList{"BOX4_2", "NOCHK"};
    form.amountFields = QStringList{"BOX2", "BOX3", "BOX7"};
    form.dateFields = QStringList{"BOX1"};
    // Builds one message for each entry of amountFields: "3" gives the key BOX3 and a text naming
    // Box 3. A new amount field needs its number here to get such a message.
    for (const char* box : {"2", "3", "7"})
        form.amountMessages.insert(QStringLiteral("BOX") + QLatin1String(box),
                                   QStringLiteral("Maximum amount allowed in Box ") + QLatin1String(box)
                                       + QStringLiteral(" is 9,999,999,999.99"));
    // Each amount too large is listed, and takes out every row of its TIN.
    form.amountLimitRejectsTin = true;
    form.everyAmountError = true;
    form.flagFields = QStringList{"YESCHK"};
    // Goes with allSsnPass in the captions further down; change both together.
    form.cleanUp.take(ImportCleanUpStep::LayOutSsnsWithAllSsn);
    form.rowCheck = Check1099CRow;
    // These are the three fields Check1099CRow reads, so a field added to the check belongs here
    // too.
    form.rowCheckFields = QStringList{"BOX1", "BOX2", "BOX3"};
    // The key must match, letter for letter, the code Check1099CRow returns.
    form.messages = {{QStringLiteral("Too Large"), QStringLiteral("Amount in Box 3 should be less than Box 2")}};
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("D_"));
    // The D_ prefix is the one given to the recipient columns above; C_ marks the payer's side of
    // the return.
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("C_"), QStringLiteral("D_"));
    form.returnColumns << ImportStagedReturnColumn("TXTDATE", "BOX1") << ImportStagedReturnColumn("DEBTAMT", "BOX2")
                       << ImportStagedReturnColumn("INTEREST", "BOX3")
                       << ImportStagedReturnColumn("DESC1", "BOX4_1", S::StagedQuoted)
                       << ImportStagedReturnColumn("DESC2", "BOX4_2", S::StagedQuoted)
                       << ImportStagedReturnColumn("YESCHK", "YESCHK", S::StagedUpper)
                       << ImportStagedReturnColumn("NOCHK", "NOCHK") << ImportStagedReturnColumn("BOX6", "BOX6", S::StagedUpper)
                       << ImportStagedReturnColumn("FAIRMARKET", "BOX7");
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    // Every cell of the sheet keeps its apostrophes as double quotes.
    form.quoteEveryCell = true;
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    form.captions = ImportFrameCaptions(form.formCode, {.allSsnPass = true});
    // Added after the assignment above, which would otherwise replace them. They stand for the two
    // tests of Check1099CRow, in its order.
    form.captions << ImportStepCaption(ImportStage::Checks, "Check Date errors...")
                  << ImportStepCaption(ImportStage::Checks, "Check Amount errors...");
    return form;
}

} // namespace

const ImportForm& Import1099CForm()
{
    static const ImportForm form = make();
    return form;
}

QString Check1099CRow(const StagedValues& row)
{
    const QString date = ImportDateCode(row.value(QStringLiteral("BOX1")), QStringLiteral("No Date"),
                                        QStringLiteral("Wrong Date"));
    // A row gets one code at most, and the date comes first: with a missing date and box 3 above
    // box 2 it reports only "No Date".
    if (!date.isEmpty())
        return date;
    // Compared in whole cents, and only a larger box 3 fails: 500.00 against 499.99 is 50000 >
    // 49999 and gives "Too Large", while 500.00 against 500.00 passes.
    if (LeadingAmountCents(row.value(QStringLiteral("BOX3"))) > LeadingAmountCents(row.value(QStringLiteral("BOX2"))))
        return QStringLiteral("Too Large");
    return QString();
}

ImportSheet ReadExcel1099C(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099CForm(), path, count);
}

void Copy1099CToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099CForm(), rows);
}

void CleanUp1099CImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099CForm(), prefixes);
}

void Append1099CImport(DBObj& db, ImportRun& run)
{
    // The returns need the recipients this call hands back, so the two calls can't be swapped.
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099CForm());
    AppendImportReturns(db, run, Import1099CForm(), recipients);
}

QString NextImportPersID1099C(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099C(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    // Unlike the PersID above, this one also depends on the form's descriptor and on the
    // recipient's own ID text.
    return NextImportClientID(db, Import1099CForm(), payerKey, persIdText);
}
