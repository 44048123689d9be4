/*
 * Sets up the 1099-OID import: one descriptor says which cells are staged, which of them are
 * amounts or marks, and where they land on the return. The wrappers below hand it to the frame for
 * each stage, and the append passes the recipients on to the returns. The form attaches no check
 * function of its own, so its rows meet the checks the frame makes from these settings.
 */
#include "modAppend1099OID.h"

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
    form.caption = QStringLiteral("1099-OID");
    form.formCode = QStringLiteral("1099OID");
    form.tableName = QStringLiteral("1099OID");
    form.worksheet = QStringLiteral("y151099OID");
    // These columns follow the recipient columns set at the top, in the order of the sheet. TIN_2
    // is a mark for the second TIN notice, not another number, and BOX6 is text although its
    // neighbours are amounts.
    form.columns << ImportTextColumn("FATCA", 1) << ImportTextColumn("TIN_2", 1) << ImportAmountColumn("BOX1")
                 << ImportAmountColumn("BOX2") << ImportAmountColumn("BOX3") << ImportAmountColumn("BOX4")
                 << ImportAmountColumn("BOX5") << ImportTextColumn("BOX6", 14) << ImportTextColumn("BOX7_1", 40)
                 << ImportTextColumn("BOX7_2", 40) << ImportAmountColumn("BOX8") << ImportAmountColumn("BOX9")
                 << ImportTextColumn("BOX10_1", 2) << ImportTextColumn("BOX11_1", 20) << ImportAmountColumn("BOX12_1")
                 << ImportTextColumn("BOX10_2", 2) << ImportTextColumn("BOX11_2", 20) << ImportAmountColumn("BOX12_2");
    // The list repeats the nine ImportAmountColumn fields above. BOX6 stays out, so its text is
    // not handled as an amount.
    form.amountFields = QStringList{"BOX1", "BOX2", "BOX3", "BOX4", "BOX5", "BOX8", "BOX9", "BOX12_1", "BOX12_2"};
    form.flagFields = QStringList{"FATCA", "TIN_2"};
    // The label is put together at once from the form as it stands, so the names above have to be
    // set before this line.
    form.flagsLabel = QStringLiteral("Update ") + form.stagingTable();
    // Boxes 10 to 12 come twice, once for each state: the fields ending in _1 fill STATE, STATEID
    // and STATETAX, those ending in _2 fill STATE2, STATEID2 and STATETAX2. State codes are stored
    // in capitals; box 6 and the two lines of box 7 are trimmed.
    form.returnColumns << ImportStagedReturnColumn("FATCA", "FATCA") << ImportStagedReturnColumn("TIN_2", "TIN_2")
                       << ImportStagedReturnColumn("ORIGINAL_ISSUE", "BOX1") << ImportStagedReturnColumn("OTHER_INTEREST", "BOX2")
                       << ImportStagedReturnColumn("PENALTY", "BOX3") << ImportStagedReturnColumn("FEDTAX", "BOX4")
                       << ImportStagedReturnColumn("MARKET_DISC", "BOX5")
                       << ImportStagedReturnColumn("ACQUISITION", "BOX6", S::StagedTrimmed)
                       << ImportStagedReturnColumn("DESC1", "BOX7_1", S::StagedTrimmed)
                       << ImportStagedReturnColumn("DESC2", "BOX7_2", S::StagedTrimmed)
                       << ImportStagedReturnColumn("DISCOUNT", "BOX8") << ImportStagedReturnColumn("EXPENSES", "BOX9")
                       << ImportStagedReturnColumn("STATE", "BOX10_1", S::StagedUpper)
                       << ImportStagedReturnColumn("STATEID", "BOX11_1") << ImportStagedReturnColumn("STATETAX", "BOX12_1")
                       << ImportStagedReturnColumn("STATE2", "BOX10_2", S::StagedUpper)
                       << ImportStagedReturnColumn("STATEID2", "BOX11_2") << ImportStagedReturnColumn("STATETAX2", "BOX12_2");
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

const ImportForm& Import1099OIDForm()
{
    static const ImportForm form = make();
    return form;
}

ImportSheet ReadExcel1099OID(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099OIDForm(), path, count);
}

void Copy1099OIDToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099OIDForm(), rows);
}

void CleanUp1099OIDImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099OIDForm(), prefixes);
}

void Append1099OIDImport(DBObj& db, ImportRun& run)
{
    // Kept in a local because the next call needs it to give each return its recipient.
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099OIDForm());
    AppendImportReturns(db, run, Import1099OIDForm(), recipients);
}

QString NextImportPersID1099OID(DBObj& db, qint64 payerKey)
{
    // No form is passed: the next PersID is found from the payer's key, by the same call for the
    // other forms here.
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099OID(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099OIDForm(), payerKey, persIdText);
}
