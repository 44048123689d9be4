/*
 * Sets up the 1099-G import for the shared frame: the sheet's layout, the way staged fields reach
 * the return's columns, and a year check of its own. The steps below pass the same descriptor to
 * the frame, so a change in make() reaches reading, staging, clean-up and append together.
 * Check1099GRow is called by the frame through the descriptor and judges one staged row at a time.
 */
#include "modAppend1099G.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

#include "DateKind.h"
#include "ReturnChecks.h"

namespace {

ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("1099-G");
    form.formCode = QStringLiteral("1099G");
    form.tableName = QStringLiteral("1099G");
    form.worksheet = QStringLiteral("y151099G");
    form.setSheetLayout(kImportSheetFromRow2ToTheSpareRow);
    form.columns = ImportRecipientSheetColumns();
    form.columns << ImportAmountColumn("BOX1") << ImportAmountColumn("BOX2") << ImportTextColumn("BOX3", 4)
                 << ImportAmountColumn("BOX4") << ImportAmountColumn("BOX5") << ImportAmountColumn("BOX6")
                 << ImportAmountColumn("BOX7") << ImportTextColumn("BOX8", 1) << ImportAmountColumn("BOX9")
                 << ImportTextColumn("BOX10A_1", 2) << ImportTextColumn("BOX10B_1", 20) << ImportAmountColumn("BOX11_1")
                 << ImportTextColumn("BOX10A_2", 2) << ImportTextColumn("BOX10B_2", 20) << ImportAmountColumn("BOX11_2");
    // These are the nine fields declared above with ImportAmountColumn. A new amount box has to be
    // entered in both places; BOX3 and BOX8 are left out because they hold a year and a mark.
    form.amountFields = QStringList{"BOX1", "BOX2", "BOX4", "BOX5", "BOX6", "BOX7", "BOX9", "BOX11_1", "BOX11_2"};
    form.flagFields = QStringList{"BOX8"};
    form.flagsTakeAnyText = true;
    // A rowCheck gives back a single code or an empty text, unlike the list of codes that the
    // 1099-CAP check returns. BOX3 is named below as the field the check reads.
    form.rowCheck = Check1099GRow;
    form.rowCheckFields = QStringList{"BOX3"};
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    // The pairs go by name, and some names mislead: BOX2AMT receives box 3, the year text, and not
    // an amount. The two state sets are also spelt differently, STATE_ID and STATE_TAX for the
    // first, STATEID2 and STATETAX2 for the second.
    form.returnColumns << ImportStagedReturnColumn("UNEMPLOY", "BOX1") << ImportStagedReturnColumn("LOCALTAX", "BOX2")
                       << ImportStagedReturnColumn("BOX2AMT", "BOX3") << ImportStagedReturnColumn("FEDTAX", "BOX4")
                       << ImportStagedReturnColumn("ATAA", "BOX5") << ImportStagedReturnColumn("GRANTS", "BOX6")
                       << ImportStagedReturnColumn("AGRICULTURE", "BOX7") << ImportStagedReturnColumn("CHKBOX", "BOX8")
                       << ImportStagedReturnColumn("MARKETGAIN", "BOX9")
                       << ImportStagedReturnColumn("STATE", "BOX10A_1", S::StagedUpper)
                       << ImportStagedReturnColumn("STATE_ID", "BOX10B_1") << ImportStagedReturnColumn("STATE_TAX", "BOX11_1")
                       << ImportStagedReturnColumn("STATE2", "BOX10A_2", S::StagedUpper)
                       << ImportStagedReturnColumn("STATEID2", "BOX10B_2") << ImportStagedReturnColumn("STATETAX2", "BOX11_2");
    // Every cell of the sheet keeps its apostrophes as double quotes.
    form.quoteEveryCell = true;
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    form.captions = ImportFrameCaptions(form.formCode);
    form.captions << ImportStepCaption(ImportStage::Checks, "Check Year errors...");
    return form;
}

} // namespace

const ImportForm& Import1099GForm()
{
    static const ImportForm form = make();
    return form;
}

QString Check1099GRow(const StagedValues& row)
{
    const QString year = row.value(QStringLiteral("BOX3"));
    // A blank year passes, as the test for it stands before the number is read. "2015" passes
    // because the comparison is strict, "2016" gives "Wrong Year", and an earlier year such as
    // "1998" passes too.
    return !year.isEmpty() && DateKind::leadingNumber(year) > 2015 ? QStringLiteral("Wrong Year") : QString();
}

ImportSheet ReadExcel1099G(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099GForm(), path, count);
}

void Copy1099GToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099GForm(), rows);
}

void CleanUp1099GImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099GForm(), prefixes);
}

void Append1099GImport(DBObj& db, ImportRun& run)
{
    // The result ties the returns to the recipients just appended or found, so the two calls
    // cannot change places.
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099GForm());
    AppendImportReturns(db, run, Import1099GForm(), recipients);
}

QString NextImportPersID1099G(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099G(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099GForm(), payerKey, persIdText);
}
