#include "modAppend1099R.h"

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
    ImportForm form;
    form.caption = QStringLiteral("1099-R");
    form.formCode = QStringLiteral("1099R");
    form.tableName = QStringLiteral("1099R");
    form.worksheet = QStringLiteral("y151099R");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns = ImportRecipientSheetColumns();
    form.columns << ImportAmountColumn("BOX1") << ImportAmountColumn("BOX2A")
                 << ImportTextColumn("BOX2B_NOT_DETERMINED", 1) << ImportTextColumn("BOX2B_TOTAL_DISTRIBUTION", 1)
                 << ImportAmountColumn("BOX3") << ImportAmountColumn("BOX4") << ImportAmountColumn("BOX5")
                 << ImportAmountColumn("BOX6") << ImportTextColumn("BOX7_DIST_CODE", 2)
                 << ImportTextColumn("BOX7_IRA_SEP_SIMPLE", 1) << ImportAmountColumn("BOX8")
                 << ImportTextColumn("BOX8_PERCENT", 2) << ImportTextColumn("BOX9A", 3) << ImportAmountColumn("BOX9B")
                 << ImportAmountColumn("BOX10") << ImportTextColumn("BOX11", 4) << ImportAmountColumn("BOX12_1")
                 << ImportTextColumn("STATE1", 2) << ImportTextColumn("STATE_ID1", 15) << ImportAmountColumn("BOX12_2")
                 << ImportTextColumn("STATE2", 2) << ImportTextColumn("STATE_ID2", 15) << ImportAmountColumn("BOX14_1")
                 << ImportAmountColumn("BOX15_1") << ImportAmountColumn("BOX16_1") << ImportAmountColumn("BOX17_1")
                 << ImportAmountColumn("BOX14_2") << ImportAmountColumn("BOX15_2") << ImportAmountColumn("BOX16_2")
                 << ImportAmountColumn("BOX17_2");
    ImportQuoteOnly(form.columns, {"FIRSTNAME", "LASTNAME", "NAME2", "ADDR_LN1", "ADDR_LN2", "CITY"});
    // The federal amounts carry their own over-limit messages; the state and local
    // ones the common one.
    for (const char* box : {"1", "2A", "3", "4", "5", "6", "8", "9B", "10"}) {
        const QString field = QStringLiteral("BOX") + QLatin1String(box);
        form.amountFields << field;
        form.amountMessages.insert(field, QStringLiteral("Maximum amount allowed in Box ") + QLatin1String(box)
                                              + QStringLiteral(" is 9,999,999,999.99"));
    }
    form.amountFields << QStringList{"BOX12_1", "BOX12_2", "BOX14_1", "BOX14_2", "BOX15_1", "BOX15_2", "BOX17_1", "BOX17_2"};
    form.flagFields = QStringList{"BOX2B_NOT_DETERMINED", "BOX2B_TOTAL_DISTRIBUTION", "BOX7_IRA_SEP_SIMPLE"};
    form.cleanUp.take(ImportCleanUpStep::LayOutSsnsWithAllSsn);
    form.ownChecks = Check1099RRow;
    form.ownCheckFields = QStringList{"BOX1", "BOX2A", "BOX2B_NOT_DETERMINED", "BOX2B_TOTAL_DISTRIBUTION",
                                      "BOX7_DIST_CODE", "BOX7_IRA_SEP_SIMPLE"};
    form.cleanUp.instead(ImportCleanUpStep::RejectTins, ImportCleanUpStep::RejectRowsByTheirFaults);
    // The box rules come after the amounts too large, each recorded as a box used wrongly.
    form.ownCodesAfterAmounts = QStringList{"Box1All", "Box1", "Box2", "Box2a", "Box7Code", "Box2Zero"};
    for (const QString& code : form.ownCodesAfterAmounts)
        form.recordLabels.insert(code, QStringLiteral("Record Wrong Box Used"));
    form.messages = {
        {QStringLiteral("TIN not in proper format"), QStringLiteral("The TIN not in proper format")},
        {QStringLiteral("Incorrect TIN"), QStringLiteral("The TIN is incorrect")},
        {QStringLiteral("Invalid TIN"), QStringLiteral("The TIN is invalid")},
        {QStringLiteral("Box1All"), QStringLiteral("At least one amount required. Box 1, Box 2a, Box 7 Code required ")},
        {QStringLiteral("Box1"), QStringLiteral("Box 1, box 2b (taxable amount not determined), box 7 are required ")},
        {QStringLiteral("Box2"), QStringLiteral("Taxable amount not determined box 2b is required")},
        {QStringLiteral("Box2a"), QStringLiteral("Box 2b (taxable amount not determined) and box 7 are required")},
        {QStringLiteral("Box7Code"), QStringLiteral("Distribution code box 7 is required")},
        {QStringLiteral("Box2Zero"), QStringLiteral("Taxable Amount in box (2a) must be zero")},
    };
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    for (ReturnColumn& column : form.returnColumns) {
        if (column.column == QLatin1String("R_ADDR"))
            column.column = QStringLiteral("R_ADDR1");
    }
    form.returnColumns
        << ImportStagedReturnColumn("TXTGROSSDIST", "BOX1") << ImportStagedReturnColumn("TXT2a", "BOX2A")
        << ImportStagedReturnColumn("TXT2b_1", "BOX2B_NOT_DETERMINED")
        << ImportStagedReturnColumn("TXT2b_2", "BOX2B_TOTAL_DISTRIBUTION") << ImportStagedReturnColumn("TXT3", "BOX3")
        << ImportStagedReturnColumn("TXTFEDTAX", "BOX4") << ImportStagedReturnColumn("TXT5", "BOX5")
        << ImportStagedReturnColumn("TXT6", "BOX6") << ImportStagedReturnColumn("TXT7", "BOX7_DIST_CODE")
        << ImportStagedReturnColumn("TXTIRA", "BOX7_IRA_SEP_SIMPLE") << ImportStagedReturnColumn("TXT8", "BOX8")
        << ImportStagedReturnColumn("TXT8PERCENT", "BOX8_PERCENT")
        << ImportStagedReturnColumn("TXT9aPERCENT", "BOX9A") << ImportStagedReturnColumn("TXT9b", "BOX9B")
        << ImportStagedReturnColumn("BLANK2", "BOX10") << ImportStagedReturnColumn("Year_Roth", "BOX11")
        << ImportStagedReturnColumn("TXT10_1", "BOX12_1") << ImportStagedReturnColumn("TXT10_2", "BOX12_2")
        << ImportStagedReturnColumn("TXTSTATE_1", "STATE1", S::StagedUpper)
        << ImportStagedReturnColumn("TXTSTATELN_1", "STATE_ID1")
        << ImportStagedReturnColumn("TXTSTATE_2", "STATE2", S::StagedUpper)
        << ImportStagedReturnColumn("TXTSTATELN_2", "STATE_ID2")
        << ImportStagedReturnColumn("TXT12_1", "BOX14_1") << ImportStagedReturnColumn("TXT12_2", "BOX14_2")
        << ImportStagedReturnColumn("TXT13_1", "BOX15_1") << ImportStagedReturnColumn("TXT13_2", "BOX15_2")
        << ImportStagedReturnColumn("TXT14_1", "BOX16_1")
        << ImportStagedReturnColumn("TXT14_2", "BOX16_2") << ImportStagedReturnColumn("TXT15_1", "BOX17_1")
        << ImportStagedReturnColumn("TXT15_2", "BOX17_2") << ImportStagedReturnColumn("BLANK1", " ", S::Fixed);
    form.exclusivePairs = {{QStringLiteral("BOX2B_NOT_DETERMINED"), QStringLiteral("BOX2B_TOTAL_DISTRIBUTION")}};
    // A foreign recipient with a postal code but no province keeps a city line.
    form.cityLineWithoutProvince = true;
    // The boxes go in as staged, every text with its apostrophes as double quotes.
    form.quoteAppendedTexts = true;
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    form.captions = ImportFrameCaptions(form.formCode, {.allSsnPass = true});
    return form;
}

} // namespace

const ImportForm& Import1099RForm()
{
    static const ImportForm form = make();
    return form;
}

QStringList Check1099RRow(const StagedValues& row)
{
    auto empty = [&](const char* field) { return row.value(QString::fromLatin1(field)).isEmpty(); };
    QStringList codes;
    if (empty("BOX1") && empty("BOX2A") && empty("BOX7_DIST_CODE"))
        codes << QStringLiteral("Box1All");
    if (empty("BOX1") && (!empty("BOX2A") || !empty("BOX7_DIST_CODE")))
        codes << QStringLiteral("Box1");
    if (!empty("BOX1") && !empty("BOX7_DIST_CODE") && empty("BOX2A") && empty("BOX2B_NOT_DETERMINED")
        && empty("BOX2B_TOTAL_DISTRIBUTION"))
        codes << QStringLiteral("Box2");
    if (!empty("BOX1") && empty("BOX2A") && empty("BOX2B_NOT_DETERMINED"))
        codes << QStringLiteral("Box2a");
    if (empty("BOX7_DIST_CODE"))
        codes << QStringLiteral("Box7Code");
    if (!empty("BOX2B_NOT_DETERMINED") && empty("BOX7_IRA_SEP_SIMPLE")
        && LeadingAmountCents(row.value(QStringLiteral("BOX2A"))) != 0)
        codes << QStringLiteral("Box2Zero");
    return codes;
}

ImportSheet ReadExcel1099R(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099RForm(), path, count);
}

void Copy1099RToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099RForm(), rows);
}

void CleanUp1099RImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099RForm(), prefixes);
}

void Append1099RImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099RForm());
    AppendImportReturns(db, run, Import1099RForm(), recipients);
}

QString NextImportPersID1099R(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099R(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099RForm(), payerKey, persIdText);
}
