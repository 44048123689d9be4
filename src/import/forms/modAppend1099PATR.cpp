/*
 * Sets up the 1099-PATR import, whose ten amount boxes are described by a loop over two matching
 * name lists. The finished descriptor is shared by the frame's steps, from reading the sheet to
 * appending recipients and then returns. No check function of the form's own is attached.
 */
#include "modAppend1099PATR.h"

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
    form.caption = QStringLiteral("1099-PATR");
    form.formCode = QStringLiteral("1099PATR");
    form.tableName = QStringLiteral("1099PATR");
    form.worksheet = QStringLiteral("y151099PATR");
    // TIN_2 is added before the loop and BOX10_DESC after it because the column list keeps the
    // sheet's order: the mark, the ten amounts, then the text.
    form.columns << ImportTextColumn("TIN_2", 1);
    const char* const boxes[] = {"BOX1", "BOX2", "BOX3", "BOX4", "BOX5", "BOX6", "BOX7", "BOX8", "BOX9", "BOX10"};
    // The entries pair with boxes by position: index 5 sends BOX6 to BLANKBOX and index 9 sends
    // BOX10 to BLANKLINE. An entry moved in one list alone would store amounts in the wrong
    // column.
    const char* const columns[] = {"DIVIDENDS", "DISTRIBUTIONS", "ALLOC", "FEDTAX", "REDEMPTION",
                                   "BLANKBOX", "INVESTMENT", "WORKCRED", "AMTADJUST", "BLANKLINE"};
    form.returnColumns << ImportStagedReturnColumn("TIN_2", "TIN_2");
    // Each pass enters a box in three lists, so the sheet column, the amount field and the return
    // column cannot drift apart. The bound of 10 is the length of both arrays and has to change
    // with them.
    for (int i = 0; i < 10; ++i) {
        form.columns << ImportAmountColumn(boxes[i]);
        form.amountFields << QString::fromLatin1(boxes[i]);
        form.returnColumns << ImportStagedReturnColumn(columns[i], boxes[i]);
    }
    form.columns << ImportTextColumn("BOX10_DESC", 15);
    form.returnColumns << ImportStagedReturnColumn("BOX10_DESC", "BOX10_DESC", S::StagedQuotedAsIs);
    form.flagFields = QStringList{"TIN_2"};
    form.flagsLabel = QStringLiteral("Update ") + form.stagingTable();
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

const ImportForm& Import1099PATRForm()
{
    static const ImportForm form = make();
    return form;
}

ImportSheet ReadExcel1099PATR(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099PATRForm(), path, count);
}

void Copy1099PATRToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099PATRForm(), rows);
}

void CleanUp1099PATRImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099PATRForm(), prefixes);
}

void Append1099PATRImport(DBObj& db, ImportRun& run)
{
    // The returns are appended with these recipients, so this step cannot be left out or moved
    // below.
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099PATRForm());
    AppendImportReturns(db, run, Import1099PATRForm(), recipients);
}

QString NextImportPersID1099PATR(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099PATR(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099PATRForm(), payerKey, persIdText);
}
