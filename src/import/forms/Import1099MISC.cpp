#include "Import1099MISC.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

namespace {

ImportForm make()
{
    using S = ReturnColumn::Source;
    const auto text = [](const char* field, int width, bool quote = false) {
        return quote ? ImportQuotedTextColumn(field, width) : ImportTextColumn(field, width);
    };
    const auto amount = ImportAmountColumn;
    const auto staged = [](const char* column, const char* field, S source = S::Staged) {
        return ImportStagedReturnColumn(column, field, source);
    };
    ImportForm form;
    form.caption = QStringLiteral("1099-MISC");
    form.formCode = QStringLiteral("1099MISC");
    form.tableName = QStringLiteral("1099MISC");
    form.worksheet = QStringLiteral("y151099MISC");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns = ImportRecipientSheetColumns();
    form.columns += {
        text("FATCA", 1),       text("TIN_2", 1),     amount("BOX1"),       amount("BOX2"),    amount("BOX3"),
        amount("BOX4"),         amount("BOX5"),       amount("BOX6"),       amount("BOX7"),    amount("BOX8"),
        text("BOX9", 1),        amount("BOX10"),      amount("BOX13"),      amount("BOX14"),   amount("BOX15_a"),
        amount("BOX15_b"),      amount("BOX16_1"),    amount("BOX16_2"),    text("STATE1", 2), amount("STATE_ID1"),
        text("STATE2", 2),      amount("STATE_ID2"),  amount("BOX18_1"),    amount("BOX18_2"),
    };
    form.amountFields = QStringList{"BOX1",    "BOX2",    "BOX3",    "BOX4",    "BOX5",    "BOX6",
                                    "BOX7",    "BOX8",    "BOX10",   "BOX13",   "BOX14",   "BOX15_a",
                                    "BOX15_b", "BOX16_1", "BOX16_2", "BOX18_1", "BOX18_2"};
    form.flagFields = QStringList{"FATCA", "TIN_2", "BOX9"};
    // The workbook's columns A to AN, each lettered; the grid shows no column past them.
    form.sheetColumns = 40;
    form.sheetSpareColumn = false;
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns += {
        staged("FATCA", "FATCA"),
        staged("TIN_2", "TIN_2"),
        staged("RENTS", "BOX1"),
        staged("ROYALTY", "BOX2"),
        staged("OTHER_INC", "BOX3"),
        staged("FEDTX_WH", "BOX4"),
        staged("FISH_BOAT", "BOX5"),
        staged("MED_PMTS", "BOX6"),
        staged("NONEE_COM", "BOX7"),
        staged("SUB_PMTS", "BOX8"),
        staged("DIR_SALES", "BOX9"),
        staged("CROP_INS", "BOX10"),
        staged("PARACHUTE", "BOX13"),
        staged("ATTORNEYPAID", "BOX14"),
        staged("Deferral409A", "BOX15_a"),
        staged("Income409A", "BOX15_b"),
        staged("STATETX1", "BOX16_1"),
        staged("STATETX2", "BOX16_2"),
        staged("P_STATE1", "STATE1", S::StagedUpper),
        staged("P_STATEID1", "STATE_ID1"),
        staged("P_STATE2", "STATE2", S::StagedUpper),
        staged("P_STATEID2", "STATE_ID2"),
        staged("STATEINC1", "BOX18_1"),
        staged("STATEINC2", "BOX18_2"),
    };
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    form.totals = ImportTotalsKind::Form1096;
    // A foreign recipient with a postal code but no province keeps a city line.
    form.cityLineWithoutProvince = true;
    form.captions = ImportFrameCaptions(form.formCode);
    return form;
}

} // namespace

const ImportForm& Import1099MISCForm()
{
    static const ImportForm form = make();
    return form;
}

ImportSheet ReadExcel1099MISC(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099MISCForm(), path, count);
}

void Copy1099MISCToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099MISCForm(), rows);
}

void CleanUp1099MISCImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099MISCForm(), prefixes);
}

void Append1099MISCImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099MISCForm());
    AppendImportReturns(db, run, Import1099MISCForm(), recipients);
}

QString NextImportPersID1099MISC(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099MISC(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099MISCForm(), payerKey, persIdText);
}
