#include "Import1099DIV.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"
#include "ReturnChecks.h"

namespace {

ImportColumn text(const char* field, int width, bool quote = false)
{
    return ImportColumn{QString::fromLatin1(field), width, true, quote, false};
}

ImportColumn amount(const char* field)
{
    return ImportColumn{QString::fromLatin1(field), 15, false, false, true};
}

ReturnColumn payer(const char* column, ReturnColumn::Source source)
{
    return ReturnColumn{QString::fromLatin1(column), source, QString()};
}

ReturnColumn staged(const char* column, const char* field, ReturnColumn::Source source = ReturnColumn::Source::Staged)
{
    return ReturnColumn{QString::fromLatin1(column), source, QString::fromLatin1(field)};
}

ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("1099-DIV");
    form.formCode = QStringLiteral("1099DIV");
    form.tableName = QStringLiteral("1099DIV");
    form.worksheet = QStringLiteral("y151099DIV");
    form.firstDataRow = 10;
    form.columns = {
        text("FIRSTNAME", 50, true), text("MIDNAME", 1),     text("LASTNAME", 50, true), text("SUFFIX", 3),
        text("NAME2", 50, true),     text("TIN", 20),        text("ADDR_LN1", 40, true), text("ADDR_LN2", 40, true),
        text("CITY", 40, true),      text("STATE", 2),       text("ZIP", 10),            text("PROVINCE", 23),
        text("POSTALCODE", 10),      text("COUNTRYCODE", 2), text("PHONE", 15),          text("ACCOUNT_NO", 20),
        text("FATCA", 1),            text("TIN_2", 1),       amount("BOX1A"),            amount("BOX1B"),
        amount("BOX2A"),             amount("BOX2B"),        amount("BOX2C"),            amount("BOX2D"),
        amount("BOX3"),              amount("BOX4"),         amount("BOX5"),             amount("BOX6"),
        text("BOX7", 16, true),      amount("BOX8"),         amount("BOX9"),             amount("BOX10"),
        amount("BOX11"),             text("BOX12_1", 2),     text("BOX13_1", 15),        amount("BOX14_1"),
        text("BOX12_2", 2),          text("BOX13_2", 15),    amount("BOX14_2"),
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
    form.returnColumns = {
        payer("COMPFEDID", S::PayerKey),
        payer("FEDERALID", S::PayerTin),
        payer("P_NAME", S::PayerName1),
        payer("P_NAME2", S::PayerName2),
        payer("P_ADDRLN1", S::PayerAddress1),
        payer("P_ADDRLN2", S::PayerAddress2),
        payer("P_CSZ", S::PayerCityLine),
        payer("P_PHONE", S::PayerPhone),
        staged("R_SSN", "TIN"),
        staged("R_FNAME", "FIRSTNAME", S::StagedQuoted),
        staged("R_MNAME", "MIDNAME", S::StagedTrimmed),
        staged("R_LNAME", "LASTNAME", S::StagedQuoted),
        staged("R_SUFFIX", "SUFFIX", S::StagedTrimmed),
        staged("R_NAME2", "NAME2", S::StagedQuoted),
        payer("R_ADDR", S::RecipientAddress),
        payer("R_CSZ", S::RecipientCityLine),
        staged("ACCT_NO", "ACCOUNT_NO", S::StagedNoApostrophes),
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
    form.efileLog = true;
    form.totals = ImportTotalsKind::Form1096;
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

void Copy1099DIVToStaging(DBObj& db, const ImportRun& run, const QList<QStringList>& rows)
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
