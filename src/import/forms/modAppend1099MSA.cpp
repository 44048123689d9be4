/*
 * Sets up the 1099-SA import, whose functions and return table carry the name 1099MSA. It fills
 * one descriptor and passes it to the frame's steps for reading, staging, clean-up and append. No
 * check function is attached, so what sets this form apart lies in its settings: the SSN-only TIN
 * and the three box 5 marks.
 */
#include "modAppend1099MSA.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

namespace {

// The family's common rows: every staged value quoted, data from row 2, the recipient
// columns first, returns without an e-file log row and a city line of two rules.
ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.columns = ImportRecipientSheetColumns();
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.caption = QStringLiteral("1099-SA");
    // The code and the worksheet say 1099SA while the table says 1099MSA. The three are separate
    // names and must not be made alike.
    form.formCode = QStringLiteral("1099SA");
    form.tableName = QStringLiteral("1099MSA");
    form.worksheet = QStringLiteral("y151099SA");
    form.columns << ImportAmountColumn("BOX1") << ImportAmountColumn("BOX2") << ImportTextColumn("BOX3", 2)
                 << ImportAmountColumn("BOX4") << ImportTextColumn("BOX5_1", 1) << ImportTextColumn("BOX5_2", 1)
                 << ImportTextColumn("BOX5_3", 1);
    form.amountFields = QStringList{"BOX1", "BOX2", "BOX4"};
    form.flagFields = QStringList{"BOX5_1", "BOX5_2", "BOX5_3"};
    // The order in this list decides which mark survives: with BOX5_1 blank and text in both
    // BOX5_2 and BOX5_3, BOX5_2 stays. The same three fields have to be in flagFields.
    form.exclusiveMarks = {QStringList{"BOX5_1", "BOX5_2", "BOX5_3"}};
    form.ssnOnlyTin = true;
    form.recordCountCaption = QStringLiteral(" Number of Record: ");
    // The three marks go to separate columns, so the kept BOX5_2 of such a row is stored in
    // ArcherMSA. The code of box 3 is stored in capitals.
    form.returnColumns << ImportStagedReturnColumn("DISTRIBUTION", "BOX1") << ImportStagedReturnColumn("EXCESS_EARN", "BOX2")
                       << ImportStagedReturnColumn("CODE", "BOX3", S::StagedUpper) << ImportStagedReturnColumn("FMV", "BOX4")
                       << ImportStagedReturnColumn("HSA", "BOX5_1") << ImportStagedReturnColumn("ArcherMSA", "BOX5_2")
                       << ImportStagedReturnColumn("MSACHOICE", "BOX5_3");
    form.setSheetLayout(kImportSheetFromRow2);
    form.flagsTakeAnyText = true;
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.blankPayerPhoneStays = true;
    // Every cell of the sheet keeps its apostrophes as double quotes.
    form.quoteEveryCell = true;
    form.captions = ImportFrameCaptions(form.formCode);
    return form;
}

} // namespace

const ImportForm& Import1099MSAForm()
{
    // Built at the first call and kept until the program ends, so the reference stays valid for
    // the callers.
    static const ImportForm form = make();
    return form;
}

ImportSheet ReadExcel1099MSA(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099MSAForm(), path, count);
}

void Copy1099MSAToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099MSAForm(), rows);
}

void CleanUp1099MSAImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099MSAForm(), prefixes);
}

void Append1099MSAImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099MSAForm());
    AppendImportReturns(db, run, Import1099MSAForm(), recipients);
}

QString NextImportPersID1099MSA(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099MSA(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099MSAForm(), payerKey, persIdText);
}
