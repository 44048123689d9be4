#include "modAppend5498.h"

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
    form.caption = QStringLiteral("5498");
    form.formCode = QStringLiteral("5498");
    form.tableName = QStringLiteral("5498");
    form.worksheet = QStringLiteral("y155498");
    form.setSheetLayout(kImportSheetFromRow2);
    form.columns = ImportRecipientSheetColumns();
    form.columns << ImportAmountColumn("BOX1") << ImportAmountColumn("BOX2") << ImportAmountColumn("BOX3")
                 << ImportAmountColumn("BOX4") << ImportAmountColumn("BOX5") << ImportAmountColumn("BOX6")
                 << ImportTextColumn("BOX7_IRA", 1) << ImportTextColumn("BOX7_SEP", 1)
                 << ImportTextColumn("BOX7_SIMPLE", 1) << ImportTextColumn("BOX7_ROTH_IRA", 1)
                 << ImportAmountColumn("BOX8") << ImportAmountColumn("BOX9") << ImportAmountColumn("BOX10")
                 << ImportTextColumn("BOX11", 1) << ImportTextColumn("BOX12A", 10) << ImportAmountColumn("BOX12B")
                 << ImportAmountColumn("BOX13A") << ImportTextColumn("BOX13B", 4) << ImportTextColumn("BOX13C", 8)
                 << ImportAmountColumn("BOX14A") << ImportTextColumn("BOX14B", 2) << ImportAmountColumn("BOX15A")
                 << ImportTextColumn("BOX15B", 2);
    ImportQuoteOnly(form.columns, {"FIRSTNAME", "LASTNAME", "NAME2", "ADDR_LN1", "ADDR_LN2", "CITY"});
    form.amountFields = QStringList{"BOX1", "BOX2",  "BOX3",   "BOX4",   "BOX5",   "BOX6",  "BOX8",
                                    "BOX9", "BOX10", "BOX12B", "BOX13A", "BOX14A", "BOX15A"};
    form.flagFields = QStringList{"BOX7_IRA", "BOX7_SEP", "BOX7_SIMPLE", "BOX7_ROTH_IRA", "BOX11"};
    form.flagsTakeAnyText = true;
    form.placeholders = {{QStringLiteral("BOX12A"), QStringLiteral("11/11/1111"), QStringLiteral("RMDDATE"),
                          QStringLiteral("Update DATE in 5498 table")}};
    // Box 12a is kept as a date, as the screen takes it: a filled box that is no date
    // would lose its text on the return, so its row leaves with an error row instead.
    form.rowCheck = Check5498RmdDate;
    form.rowCheckFields = QStringList{"BOX12A"};
    form.messages = {{QStringLiteral("RmdDate"), QStringLiteral("The RMD date in Box 12a is not a date")}};
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns << ImportStagedReturnColumn("IRA_CONTRI", "BOX1") << ImportStagedReturnColumn("ROLLOVER", "BOX2")
                       << ImportStagedReturnColumn("ROTHAMT", "BOX3") << ImportStagedReturnColumn("Re_Contrib", "BOX4")
                       << ImportStagedReturnColumn("MARKET", "BOX5") << ImportStagedReturnColumn("INSURANCE", "BOX6")
                       << ImportStagedReturnColumn("IRA", "BOX7_IRA") << ImportStagedReturnColumn("SEP", "BOX7_SEP")
                       << ImportStagedReturnColumn("SIMPLE", "BOX7_SIMPLE")
                       << ImportStagedReturnColumn("ROTH", "BOX7_ROTH_IRA")
                       << ImportStagedReturnColumn("SEP_CONTRI", "BOX8")
                       << ImportStagedReturnColumn("SIMPLE_CONTRI", "BOX9")
                       << ImportStagedReturnColumn("ROTH_CONTRI", "BOX10") << ImportStagedReturnColumn("RMD", "BOX11")
                       << ImportStagedReturnColumn("RMDDATE", "BOX12A", S::StagedDate)
                       << ImportStagedReturnColumn("RMDAMOUNT", "BOX12B") << ImportStagedReturnColumn("TXT13A", "BOX13A")
                       << ImportStagedReturnColumn("TXT13B", "BOX13B") << ImportStagedReturnColumn("TXT13C", "BOX13C")
                       << ImportStagedReturnColumn("TXT14A", "BOX14A") << ImportStagedReturnColumn("TXT14B", "BOX14B")
                       << ImportStagedReturnColumn("TXT15A", "BOX15A") << ImportStagedReturnColumn("TXT15B", "BOX15B");
    form.captions = ImportFrameCaptions(form.formCode);
    return form;
}

} // namespace

const ImportForm& Import5498Form()
{
    static const ImportForm form = make();
    return form;
}

QString Check5498RmdDate(const StagedValues& row)
{
    return DateKind::separatedDate(row.value(QStringLiteral("BOX12A"))).isValid() ? QString() : QStringLiteral("RmdDate");
}

ImportSheet ReadExcel5498(const QString& path, qint64 count)
{
    return ReadImportSheet(Import5498Form(), path, count);
}

void Copy5498ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import5498Form(), rows);
}

void CleanUp5498Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import5498Form(), prefixes);
}

void Append5498Import(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import5498Form());
    AppendImportReturns(db, run, Import5498Form(), recipients);
}

QString NextImportPersID5498(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID5498(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import5498Form(), payerKey, persIdText);
}
