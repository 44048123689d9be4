#include "Import1099DIV.h"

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
    const auto text = [](const char* field, int width, bool quote = false) {
        return quote ? ImportQuotedTextColumn(field, width) : ImportTextColumn(field, width);
    };
    const auto amount = ImportAmountColumn;
    const auto staged = [](const char* column, const char* field, S source = S::Staged) {
        return ImportStagedReturnColumn(column, field, source);
    };
    ImportForm form;
    form.caption = QStringLiteral("1099-DIV");
    form.formCode = QStringLiteral("1099DIV");
    form.tableName = QStringLiteral("1099DIV");
    form.worksheet = QStringLiteral("y151099DIV");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns = ImportRecipientSheetColumns();
    form.columns += {
        text("FATCA", 1),       text("TIN_2", 1),    amount("BOX1A"),      amount("BOX1B"),  amount("BOX2A"),
        amount("BOX2B"),        amount("BOX2C"),     amount("BOX2D"),      amount("BOX3"),   amount("BOX4"),
        amount("BOX5"),         amount("BOX6"),      text("BOX7", 16, true), amount("BOX8"), amount("BOX9"),
        amount("BOX10"),        amount("BOX11"),     text("BOX12_1", 2),   text("BOX13_1", 15), amount("BOX14_1"),
        text("BOX12_2", 2),     text("BOX13_2", 15), amount("BOX14_2"),
    };
    form.amountFields = QStringList{"BOX1A", "BOX1B", "BOX2A", "BOX2B", "BOX2C", "BOX2D", "BOX3",    "BOX4",
                                    "BOX5",  "BOX6",  "BOX8",  "BOX9",  "BOX10", "BOX11", "BOX14_1", "BOX14_2"};
    form.flagFields = QStringList{"FATCA", "TIN_2"};
    form.ownChecks = Check1099DIVBoxes;
    form.ownCheckFields = QStringList{"BOX1A", "BOX1B", "BOX2A", "BOX2B", "BOX2C", "BOX2D"};
    form.messages = {
        {QStringLiteral("NeedBox1A"), QStringLiteral("Amount required in Box 1a (Total Ordinary Dividends)")},
        {QStringLiteral("NotEqual"), QStringLiteral("Amounts in Boxes 2b+2c+2d must be less than the amount in Box 2a")},
    };
    form.recordLabels = {{QStringLiteral("NeedBox1A"), QStringLiteral("Record No Date")},
                         {QStringLiteral("NotEqual"), QStringLiteral("Record Wrong Box Used")}};
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns += {
        staged("FATCA", "FATCA"),
        staged("TIN_2", "TIN_2"),
        staged("ORD_DIV", "BOX1A"),
        staged("QUA_DIV", "BOX1B"),
        staged("CAP_GAIN", "BOX2A"),
        staged("UNS_12GN", "BOX2B"),
        staged("SECT_12GN", "BOX2C"),
        staged("GAIN_28RT", "BOX2D"),
        staged("NONTX_DST", "BOX3"),
        staged("FEDTX_WH", "BOX4"),
        staged("EXPENSES", "BOX5"),
        staged("FORG_TXPD", "BOX6"),
        staged("FORUS_POS", "BOX7", S::StagedQuoted),
        staged("CASH", "BOX8"),
        staged("NONCASH", "BOX9"),
        staged("EXEMPT_INT", "BOX10"),
        staged("BOND_INT", "BOX11"),
        staged("STATE", "BOX12_1", S::StagedUpper),
        staged("STATEID", "BOX13_1"),
        staged("STATETAX", "BOX14_1"),
        staged("STATE2", "BOX12_2", S::StagedUpper),
        staged("STATEID2", "BOX13_2"),
        staged("STATETAX2", "BOX14_2"),
    };
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    form.totals = ImportTotalsKind::Form1096;
    // A foreign recipient with a postal code but no province keeps a city line.
    form.cityLineWithoutProvince = true;
    form.captions = ImportFrameCaptions(form.formCode);
    return form;
}

} // namespace

const ImportForm& Import1099DIVForm()
{
    static const ImportForm form = make();
    return form;
}

QStringList Check1099DIVBoxes(const StagedValues& row)
{
    QStringList codes;
    if (row.value(QStringLiteral("BOX1A")).isEmpty() && !row.value(QStringLiteral("BOX1B")).isEmpty())
        codes.append(QStringLiteral("NeedBox1A"));
    const QString a = row.value(QStringLiteral("BOX2A"));
    const QString b = row.value(QStringLiteral("BOX2B"));
    const QString c = row.value(QStringLiteral("BOX2C"));
    const QString d = row.value(QStringLiteral("BOX2D"));
    if (!a.isEmpty() || !b.isEmpty() || !c.isEmpty() || !d.isEmpty()) {
        if (LeadingAmountCents(a) < LeadingAmountCents(b) + LeadingAmountCents(c) + LeadingAmountCents(d))
            codes.append(QStringLiteral("NotEqual"));
    }
    return codes;
}

ImportSheet ReadExcel1099DIV(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099DIVForm(), path, count);
}

void Copy1099DIVToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099DIVForm(), rows);
}

void CleanUp1099DIVImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099DIVForm(), prefixes);
}

void Append1099DIVImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099DIVForm());
    AppendImportReturns(db, run, Import1099DIVForm(), recipients);
}

QString NextImportPersID1099DIV(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099DIV(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099DIVForm(), payerKey, persIdText);
}
