#include "Import1099INT.h"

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
    form.caption = QStringLiteral("1099-INT");
    form.formCode = QStringLiteral("1099INT");
    form.tableName = QStringLiteral("1099INT");
    form.worksheet = QStringLiteral("y151099INT");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns = ImportRecipientSheetColumns();
    form.columns += {
        text("TIN_2", 1),       text("FATCA", 1),     text("PAYER_RTN", 11), amount("BOX1"),   amount("BOX2"),
        amount("BOX3"),         amount("BOX4"),       amount("BOX5"),        amount("BOX6"),   text("BOX7", 16, true),
        amount("BOX8"),         amount("BOX9"),       amount("BOX10"),       amount("BOX11"),  amount("BOX13"),
        amount("BOX14"),        text("BOX15_1", 2),   amount("BOX16_1"),     amount("BOX17_1"), text("BOX15_2", 2),
        amount("BOX16_2"),      amount("BOX17_2"),
    };
    form.amountFields = QStringList{"BOX1", "BOX2",  "BOX3",  "BOX4",  "BOX5",    "BOX6",   "BOX8",
                                    "BOX9", "BOX10", "BOX11", "BOX13", "BOX17_1", "BOX17_2"};
    form.flagFields = QStringList{"FATCA", "TIN_2"};
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns += {
        staged("FATCA", "FATCA"),
        staged("TIN_2", "TIN_2"),
        staged("P_RTN", "PAYER_RTN", S::StagedQuoted),
        staged("INTEREST", "BOX1"),
        staged("PENALTY", "BOX2"),
        staged("INT_BOND", "BOX3"),
        staged("FEDTX_WH", "BOX4"),
        staged("EXPENSES", "BOX5"),
        staged("FORG_TXPD", "BOX6"),
        staged("POSSESSION", "BOX7", S::StagedQuoted),
        staged("TAX_EXEMPT_INT", "BOX8"),
        staged("PRIVATE_BOND", "BOX9"),
        staged("MARKET_DISC", "BOX10"),
        staged("BOND_PREM", "BOX11"),
        staged("TAX_EXEMPT_BOND", "BOX13"),
        staged("CUSIP", "BOX14"),
        staged("STATE", "BOX15_1", S::StagedUpper),
        staged("STATEID", "BOX16_1"),
        staged("STATETAX", "BOX17_1"),
        staged("STATE2", "BOX15_2", S::StagedUpper),
        staged("STATEID2", "BOX16_2"),
        staged("STATETAX2", "BOX17_2"),
    };
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    form.totals = ImportTotalsKind::Form1096;
    // A foreign recipient with a postal code but no province keeps a city line.
    form.cityLineWithoutProvince = true;
    form.captions = ImportFrameCaptions(form.formCode);
    return form;
}

} // namespace

const ImportForm& Import1099INTForm()
{
    static const ImportForm form = make();
    return form;
}

ImportSheet ReadExcel1099INT(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099INTForm(), path, count);
}

void Copy1099INTToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099INTForm(), rows);
}

void CleanUp1099INTImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099INTForm(), prefixes);
}

void Append1099INTImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099INTForm());
    AppendImportReturns(db, run, Import1099INTForm(), recipients);
}

QString NextImportPersID1099INT(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099INT(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099INTForm(), payerKey, persIdText);
}
