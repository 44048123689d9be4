#include "modAppend1099Q.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"
#include "ImportRun.h"
#include "ImportStatements.h"

namespace {

// The family's common rows: every staged value quoted, data from row 2, the recipient
// columns first, returns without an e-file log row and a city line of two rules.
ImportForm make()
{
    ImportForm form;
    form.columns = ImportRecipientSheetColumns();
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.caption = QStringLiteral("1099-Q");
    form.formCode = QStringLiteral("1099Q");
    form.tableName = QStringLiteral("1099Q");
    form.worksheet = QStringLiteral("y151099Q");
    form.columns << ImportAmountColumn("BOX1") << ImportAmountColumn("BOX2") << ImportAmountColumn("BOX3")
                 << ImportTextColumn("BOX4", 1) << ImportTextColumn("BOX5_PRIVATE", 1) << ImportTextColumn("BOX5_STATE", 1)
                 << ImportTextColumn("BOX5_COVERDELL", 1) << ImportTextColumn("BOX6", 1) << ImportAmountColumn("FMV")
                 << ImportTextColumn("Distr_Code", 1);
    form.amountFields = QStringList{"BOX1", "BOX2", "BOX3", "FMV"};
    form.flagFields = QStringList{"BOX4", "BOX5_PRIVATE", "BOX5_STATE", "BOX5_COVERDELL", "BOX6"};
    form.exclusiveMarks = {QStringList{"BOX5_PRIVATE", "BOX5_STATE"}};
    form.returnColumns << ImportStagedReturnColumn("DISTRIBUTION", "BOX1") << ImportStagedReturnColumn("EARNINGS", "BOX2")
                       << ImportStagedReturnColumn("BASIS", "BOX3") << ImportStagedReturnColumn("TRUSTEE", "BOX4")
                       << ImportStagedReturnColumn("PRIVATE_CHK", "BOX5_PRIVATE")
                       << ImportStagedReturnColumn("STATE_CHK", "BOX5_STATE")
                       << ImportStagedReturnColumn("ESA_CHK", "BOX5_COVERDELL")
                       << ImportStagedReturnColumn("CHKBOX_6", "BOX6") << ImportStagedReturnColumn("FMV", "FMV")
                       << ImportStagedReturnColumn("Distr_Code", "Distr_Code");
    form.exclusivePairs = {{QStringLiteral("BOX5_PRIVATE"), QStringLiteral("BOX5_STATE")}};
    form.afterAppend = Fill1099QDistributionNames;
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

const ImportForm& Import1099QForm()
{
    static const ImportForm form = make();
    return form;
}

ImportSheet ReadExcel1099Q(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099QForm(), path, count);
}

void Copy1099QToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099QForm(), rows);
}

void CleanUp1099QImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099QForm(), prefixes);
}

void Append1099QImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099QForm());
    AppendImportReturns(db, run, Import1099QForm(), recipients);
    Fill1099QDistributionNames(db, run);
}

QString NextImportPersID1099Q(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099Q(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099QForm(), payerKey, persIdText);
}

void Fill1099QDistributionNames(DBObj& db, ImportRun& run)
{
    const QString description = QStringLiteral("Update Distr_Name field in 1099Q table");
    const QString codes = QStringLiteral(" FROM DistributionCode d WHERE d.TaxForm = '1099Q' AND d.DistrCode = [1099Q].Distr_Code");
    ImportExec(db,
               QStringLiteral("UPDATE [1099Q] SET Distr_Name = (SELECT d.DistrName") + codes
                   + QStringLiteral(" ORDER BY d.rowid DESC LIMIT 1) WHERE COMPFEDID = ? AND EXISTS (SELECT 1") + codes
                   + QLatin1Char(')'),
               {run.payer.key}, description);
    ImportExec(db, QStringLiteral("UPDATE [1099Q] SET Distr_Name = '' WHERE COMPFEDID = ? AND Distr_Name IS NULL"),
               {run.payer.key}, description);
}
