#include "ImportCleanUp.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "SchemaRegistry.h"
#include "TextImport.h"
#include "TextRecords.h"
#include "WorkbookFiles.h"
#include "modAppend1099MSA.h"
#include "modAppend1099OID.h"
#include "modAppend1099PATR.h"
#include "modAppend1099Q.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The 1099-OID, 1099-SA, 1099-PATR and 1099-Q imports: their TIN rules, marks, returns
// and the frame's pieces they brought (SSN-only TINs, exclusive marks, a blank payer
// telephone, the distribution-code names).

namespace {

using Fields = QMap<QString, QString>;

Fields recipient(const QString& tin, const QString& last)
{
    return {{"TIN", tin},       {"FIRSTNAME", "ANN"}, {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
            {"CITY", "DENVER"}, {"STATE", "CO"},      {"ZIP", "80202"},   {"BOX1", "100"}};
}

Fields with(Fields row, const Fields& cells)
{
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

} // namespace

class ImportEducationSavingsTest : public ImportFixture {
protected:
    ImportRun runOf(const ImportForm& form, qint64 payer, bool append = false)
    {
        ImportRun run = runFor(payer, append);
        run.formCode = form.formCode;
        return run;
    }
    ImportRun cleanUpRows(const ImportForm& form, const QList<QStringList>& sheet)
    {
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM " + form.stagingTable());
        ImportRun run = runOf(form, 1);
        StageImportRows(db, run, form, sheet);
        CleanUpImport(db, run, form, prefixes);
        return run;
    }
    ImportRun importRows(const ImportForm& form, const QList<QStringList>& sheet, qint64 payer = 1, bool append = false,
                         const QString& phone = QString())
    {
        ImportRun run = runOf(form, payer, append);
        run.payer.phone = phone;
        const ImportOutcome outcome = RunImport(db, run, form, sheet, prefixes);
        EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        return run;
    }
};

// The six TIN rules of the family and the SSN-only rules of 1099-SA: a TIN is kept
// (punctuated with dashes), kept as "APPLIED FOR", or rejected with its message.
TEST_F(ImportEducationSavingsTest, TinRulesOfTheFamilyAndTheSsnOnlyRulesOf1099SA)
{
    struct Case {
        const ImportForm& (*form)();
        const char* tin;
        const char* kept;    // the staged TIN after the clean-up, or empty when rejected
        const char* error;   // the error list's note, or empty
    };
    const Case cases[] = {
        {Import1099OIDForm, "400-12-3456", "400-12-3456", ""},
        {Import1099OIDForm, "12.3456789", "12-3456789", ""},
        {Import1099OIDForm, "400123456", "", "TIN not in proper format"},
        {Import1099OIDForm, "400-123456", "", "TIN not in proper format"},
        {Import1099OIDForm, "12-345678", "", "Incorrect TIN"},
        {Import1099OIDForm, "400-12-34567", "", "Incorrect TIN"},
        {Import1099OIDForm, "078-05-1120", "", "Invalid TIN"},
        {Import1099OIDForm, "99-3456789", "", "Invalid TIN"},
        {Import1099OIDForm, "APPLIED FOR", "APPLIED FOR", ""},
        {Import1099MSAForm, "400.12.3456", "400-12-3456", ""},
        {Import1099MSAForm, "400/12/3456", "400-12-3456", ""},
        {Import1099MSAForm, "12-3456789", "", "Incorrect TIN"},
        {Import1099MSAForm, "123456789", "", "Incorrect TIN"},
        {Import1099MSAForm, "4001-12-345", "", "TIN not in proper format"},
        {Import1099MSAForm, "400-12-34567", "", "Incorrect TIN"},
        {Import1099MSAForm, "078-05-1120", "", "Invalid TIN"},
        {Import1099MSAForm, "40X-12-3456", "", "Invalid TIN"},
        {Import1099PATRForm, "12-3456789", "12-3456789", ""},
        {Import1099QForm, "12-3456789", "12-3456789", ""},
    };
    for (const Case& c : cases) {
        const ImportForm& form = c.form();
        const std::string label = QString(form.formCode + QLatin1Char(' ') + QLatin1String(c.tin)).toStdString();
        const ImportRun run = cleanUpRows(form, {sheetRow(form, recipient(c.tin, "ONE"))});
        const QList<QVariantList> kept = *c.kept ? QList<QVariantList>{{c.kept}} : QList<QVariantList>{};
        const QList<QVariantList> errors =
            *c.error ? QList<QVariantList>{{c.error, form.formCode}} : QList<QVariantList>{};
        EXPECT_EQ(rows("SELECT TIN FROM " + form.stagingTable()), kept) << label;
        EXPECT_EQ(rows("SELECT NOTES, FILETYPE FROM TempPayeeErr"), errors) << label;
        EXPECT_EQ(run.original, 1) << label;
    }
}

// A TIN rejected on two rows gives four error rows and takes out both rows, nothing
// else; an error row of another payer with the same TIN keeps its message.
TEST_F(ImportEducationSavingsTest, ATinRejectedTwiceGivesFourErrorRowsAndTouchesNoOtherPayer)
{
    insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "400123456"}, {"FILETYPE", "1099OID"}, {"NOTES", "Old note"}});
    const ImportForm& oid = Import1099OIDForm();
    exec("DELETE FROM y151099OID");
    ImportRun run = runOf(oid, 1);
    StageImportRows(db, run, oid,
                    {sheetRow(oid, recipient("400123456", "A")), sheetRow(oid, recipient("400-12-3456", "KEPT")),
                     sheetRow(oid, recipient("400123456", "B"))});
    CleanUpImport(db, run, oid, prefixes);
    EXPECT_EQ(rows("SELECT LASTNAME FROM y151099OID"), (QList<QVariantList>{{"KEPT"}}));
    EXPECT_EQ(rows("SELECT CompanyID, LastName, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{2, QVariant(), "Old note"},
                                   {1, "A", "TIN not in proper format"},
                                   {1, "A", "TIN not in proper format"},
                                   {1, "B", "TIN not in proper format"},
                                   {1, "B", "TIN not in proper format"}}));
    EXPECT_EQ(run.original, 3);
    EXPECT_EQ(run.errors, 2);   // the two returns refused, not their four rows nor the other payer's
    EXPECT_EQ(run.total, 1);
}

// Marks: the flags of 1099-OID and 1099-PATR are ticked by any text; of the 1099-SA box
// 5 marks the first given stays; a private tuition program wins over a state one.
TEST_F(ImportEducationSavingsTest, MarksAreTickedByAnyTextAndExclusiveGroupsKeepTheFirst)
{
    struct Case {
        const ImportForm& (*form)();
        Fields cells;
        QStringList fields;
        QStringList marks;
    };
    const Case cases[] = {
        {Import1099OIDForm, {{"FATCA", "N"}, {"TIN_2", ""}}, {"FATCA", "TIN_2"}, {"X", ""}},
        {Import1099PATRForm, {{"TIN_2", "n"}}, {"TIN_2"}, {"X"}},
        {Import1099MSAForm, {{"BOX5_1", ""}, {"BOX5_2", "y"}, {"BOX5_3", "x"}}, {"BOX5_1", "BOX5_2", "BOX5_3"}, {"", "X", ""}},
        {Import1099MSAForm, {{"BOX5_1", "1"}, {"BOX5_2", "1"}, {"BOX5_3", "1"}}, {"BOX5_1", "BOX5_2", "BOX5_3"}, {"X", "", ""}},
        {Import1099MSAForm, {}, {"BOX5_1", "BOX5_2", "BOX5_3"}, {"", "", ""}},
        {Import1099QForm,
         {{"BOX5_PRIVATE", "N"}, {"BOX5_STATE", "Y"}, {"BOX5_COVERDELL", "0"}},
         {"BOX5_PRIVATE", "BOX5_STATE", "BOX5_COVERDELL"},
         {"X", "", "X"}},
        {Import1099QForm,
         {{"BOX5_STATE", "T"}, {"BOX5_COVERDELL", "T"}, {"BOX4", "x"}, {"BOX6", "No"}},
         {"BOX5_PRIVATE", "BOX5_STATE", "BOX5_COVERDELL", "BOX4", "BOX6"},
         {"", "X", "X", "X", "X"}},
    };
    for (const Case& c : cases) {
        const ImportForm& form = c.form();
        cleanUpRows(form, {sheetRow(form, with(recipient("400-12-3456", "ONE"), c.cells))});
        QVariantList expected;
        for (const QString& mark : c.marks)
            expected.append(mark);
        EXPECT_EQ(rows("SELECT " + c.fields.join(", ") + " FROM " + form.stagingTable()), QList<QVariantList>{expected})
            << form.formCode.toStdString() << ' ' << c.fields.join(',').toStdString();
    }
}

// The example of a new user: four 1099-SA records, one with an EIN; three returns with
// at most one box 5 mark, the code in upper case, an apostrophe staged as a double
// quote, the account-number row under the table's word, and the same sheet added again
// gives each recipient's new return the number 2.
TEST_F(ImportEducationSavingsTest, A1099SAWorkbookImportKeepsThreeOfFourAndAddModeNumbersOn)
{
    const ImportForm& sa = Import1099MSAForm();
    QTemporaryDir dir;
    const QString path = dir.filePath("sa.xlsx");
    const QList<QStringList> sheet{
        sheetRow(sa, with(recipient("400-12-3456", "ONE"), {{"BOX3", "1a"}, {"BOX5_1", "x"}, {"BOX5_3", "x"},
                                                            {"ACCOUNT_NO", "A'1"}, {"BOX1", "1,250.5"}})),
        sheetRow(sa, with(recipient("12-3456789", "EIN"), {{"BOX3", "1"}})),
        sheetRow(sa, with(recipient("401-12-3456", "TWO"), {{"BOX3", "2"}, {"BOX5_2", "T"}})),
        sheetRow(sa, with(recipient("402-12-3456", "THREE"), {{"BOX3", "0"}, {"BOX1", "0"}, {"BOX2", "5"}})),
    };
    WriteTextWorkbook(path, "y151099SA", sheet, 2);
    const ImportSheet read = ReadExcel1099MSA(path, 4);
    ASSERT_TRUE(read.read.ok());
    const ImportRun run = importRows(sa, read.rows);
    EXPECT_EQ(run.original, 4);
    EXPECT_EQ(run.errors, 1);
    EXPECT_EQ(run.total, 3);
    EXPECT_EQ(rows("SELECT LastName, NOTES, FILETYPE FROM TempPayeeErr"),
              (QList<QVariantList>{{"EIN", "Incorrect TIN", "1099SA"}}));
    EXPECT_EQ(rows("SELECT R_LNAME, ID_CLIENT, DISTRIBUTION, EXCESS_EARN, CODE, HSA, ArcherMSA, MSACHOICE, ACCT_NO, "
                   "P_PHONE FROM [1099MSA] ORDER BY R_SSN"),
              (QList<QVariantList>{{"ONE", "1", "1250.50", "", "1A", "X", "", "", "A1", ""},
                                   {"TWO", "1", "100.00", "", "2", "", "X", "", "", ""},
                                   {"THREE", "1", "", "5.00", "0", "", "", "", "", ""}}));
    EXPECT_EQ(rows("SELECT TAXFORM, ACCOUNTNUMBER FROM CONTROLID"), (QList<QVariantList>{{"1099MSA", "A1"}}));
    EXPECT_EQ(rows("SELECT count(*) FROM PERSON WHERE COMPANYID = 1 AND [1099MSA] = -1"), (QList<QVariantList>{{3}}));
    EXPECT_EQ(rows("SELECT count(*) FROM EFileLog"), (QList<QVariantList>{{0}}));

    importRows(sa, read.rows, 1, true);
    EXPECT_EQ(rows("SELECT R_LNAME, ID_CLIENT FROM [1099MSA] ORDER BY R_SSN, ID_CLIENT"),
              (QList<QVariantList>{{"ONE", "1"}, {"ONE", "2"}, {"TWO", "1"}, {"TWO", "2"}, {"THREE", "1"}, {"THREE", "2"}}));
    EXPECT_EQ(NextImportClientID1099MSA(db, 1, "1"), "3");
    EXPECT_EQ(NextImportClientID1099MSA(db, 1, "400-12-3456"), "1");
}

// The returns of 1099-OID and 1099-PATR with their box columns; a payer telephone is
// formatted, and the city line of a foreign recipient without a province is empty.
TEST_F(ImportEducationSavingsTest, OidAndPatronageReturnsCarryTheirBoxes)
{
    const ImportForm& oid = Import1099OIDForm();
    importRows(oid,
               {sheetRow(oid, with(recipient("400-12-3456", "OID"),
                                   {{"BOX6", "1,234.56"}, {"BOX7_1", "BOND'S"}, {"BOX12_2", "0"}, {"BOX10_1", "co"},
                                    {"FATCA", "N"}, {"STATE", ""}, {"POSTALCODE", "10115"}}))},
               1, false, "3035551234");
    EXPECT_EQ(rows("SELECT ORIGINAL_ISSUE, ACQUISITION, DESC1, STATETAX2, STATE, FATCA, TIN_2, P_PHONE, R_CSZ FROM [1099OID]"),
              (QList<QVariantList>{{"100.00", "1,234.56", "BOND\"S", "", "CO", "X", "", "(303) 555-1234", ""}}));

    // A description as long as its field takes is kept whole; a longer one is never cut:
    // its row is named and not imported.
    const ImportForm& patr = Import1099PATRForm();
    exec("DELETE FROM TempPayeeErr");
    importRows(patr, {sheetRow(patr, with(recipient("400-12-3456", "PATR"),
                                          {{"BOX10", "1,234.5"}, {"BOX3", "0"}, {"BOX10_DESC", "CO-OP'S CREDITS"}})),
                      sheetRow(patr, with(recipient("401-12-3456", "LONG"),
                                          {{"BOX10", "1"}, {"BOX10_DESC", "CO-OP'S CREDIT OF 2015"}}))});
    EXPECT_EQ(rows("SELECT DIVIDENDS, ALLOC, BLANKLINE, BOX10_DESC, P_PHONE FROM [1099PATR]"),
              (QList<QVariantList>{{"100.00", "", "1234.50", "CO-OP\"S CREDITS", ""}}));
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr WHERE CompanyID = 1"),
              (QList<QVariantList>{{"LONG", "Row 3: 'CO-OP'S CREDIT OF 2015' does not fit BOX10_DESC (15 characters)"}}));
}

// From a text file, as from a sheet, the recipient's middle name and suffix keep their
// apostrophes as typed on the 1099-PATR and the 1099-Q, as their screens' saves keep them.
TEST_F(ImportEducationSavingsTest, ATextFileStoresApostrophesAsASheetDoes)
{
    for (const ImportForm* form : {&Import1099PATRForm(), &Import1099QForm()}) {
        SCOPED_TRACE(form->caption.toStdString());
        const Fields record = with(recipient("400-12-3456", "LEE"), {{"MIDNAME", "'"}, {"SUFFIX", "O'K"}});
        const SchemaTable* staging = SchemaRegistry::instance().table(form->stagingTable());
        ASSERT_NE(staging, nullptr);
        QStringList values;
        for (const FieldDef& field : staging->Def.Fields) {
            if (field.Name != staging->PayerKeyColumn)
                values.append(record.value(field.Name));
        }
        ImportRun run = runOf(*form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, *form, LineRecords({values}), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_EQ(rows("SELECT R_MNAME, R_SUFFIX FROM " + form->returnTable()),
                  (QList<QVariantList>{{"'", "O'K"}}));
    }
}

// 1099-Q: the private plan wins at the append too, and the returns of this payer take
// the 1099-Q name of their code; an unknown code gives an empty name; the other payer's
// returns keep theirs.
TEST_F(ImportEducationSavingsTest, The1099QReturnsTakeTheNamesOfTheirCodes)
{
    insertRow("DistributionCode", {{"TaxForm", "1099SA"}, {"DistrCode", "2"}, {"DistrName", "Not a 1099-Q code"}});
    insertRow("1099Q", {{"COMPFEDID", 2}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"R_SSN", "400-12-3456"}, {"Distr_Code", "1"},
                        {"Distr_Name", "Kept"}, {"FINISHED", -1}});
    const ImportForm& q = Import1099QForm();
    importRows(q, {sheetRow(q, with(recipient("400-12-3456", "A"), {{"Distr_Code", "1"}, {"BOX5_PRIVATE", "X"}})),
                   sheetRow(q, with(recipient("401-12-3456", "B"), {{"Distr_Code", "2"}, {"FMV", "0"}})),
                   sheetRow(q, with(recipient("402-12-3456", "C"), {{"Distr_Code", "9"}, {"BOX5_STATE", "X"}}))});
    EXPECT_EQ(rows("SELECT COMPFEDID, Distr_Code, Distr_Name FROM [1099Q] ORDER BY COMPFEDID, R_SSN"),
              (QList<QVariantList>{{1, "1", "Distributions"},
                                   {1, "2", "Excess contributions plus earnings taxable in 2015"},
                                   {1, "9", ""},
                                   {2, "1", "Kept"}}));
    EXPECT_EQ(rows("SELECT PRIVATE_CHK, STATE_CHK, FMV FROM [1099Q] WHERE COMPFEDID = 1 ORDER BY R_SSN"),
              (QList<QVariantList>{{"X", "", ""}, {"", "", ""}, {"", "X", ""}}));
}

// A statement made to fail in the append leaves every table as it was.
TEST_F(ImportEducationSavingsTest, AFailedAppendChangesNothing)
{
    const ImportForm& q = Import1099QForm();
    importRows(q, {sheetRow(q, with(recipient("400-12-3456", "A"), {{"Distr_Code", "1"}}))});
    auto state = [&] {
        QList<QVariantList> all = rows("SELECT PersID, SSN, [1099Q] FROM PERSON ORDER BY rowid");
        all += rows("SELECT PERSID, ID_CLIENT, Distr_Name FROM [1099Q] ORDER BY rowid");
        all += rows("SELECT SSN, NOTES FROM TempPayeeErr ORDER BY rowid");
        all += rows("SELECT AccountNumber FROM CONTROLID ORDER BY rowid");
        all += rows("SELECT count(*) FROM y151099Q");
        return all;
    };
    const QList<QVariantList> before = state();
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF Distr_Name ON [1099Q] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ImportRun run = runOf(q, 1, true);
    const ImportOutcome outcome =
        RunImport(db, run, q, {sheetRow(q, with(recipient("401-12-3456", "B"), {{"Distr_Code", "2"}})),
                               sheetRow(q, recipient("400123456", "BAD"))},
                  prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, "Update Distr_Name field in 1099Q table");
    EXPECT_EQ(state(), before);
}

// The 1099-PATR's box 10 description comes in as the file gives it, its blanks kept and
// its apostrophes as double quotes, from a text file as from a sheet.
TEST_F(ImportEducationSavingsTest, The1099PatrBox10DescriptionKeepsItsBlanks)
{
    const ImportForm& patr = Import1099PATRForm();
    const Fields record = with(recipient("400-12-3456", "LEE"), {{"BOX10", "5"}, {"BOX10_DESC", "  CO-OP'S "}});
    const SchemaTable* staging = SchemaRegistry::instance().table(patr.stagingTable());
    ASSERT_NE(staging, nullptr);
    QStringList values;
    for (const FieldDef& field : staging->Def.Fields) {
        if (field.Name != staging->PayerKeyColumn)
            values.append(record.value(field.Name));
    }
    ImportRun run = runOf(patr, 1);
    const ImportOutcome outcome = RunTextImport(db, run, patr, LineRecords({values}), prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_EQ(rows("SELECT BOX10_DESC FROM [1099PATR]"), (QList<QVariantList>{{"  CO-OP\"S "}}));
    // A name beside it that is not ASCII takes the other way through the append.
    exec("DELETE FROM [1099PATR]");
    exec("DELETE FROM PERSON");
    const Fields accented = with(record, {{"BOX10_DESC", " ÉTÉ'S  "}});
    QStringList second;
    for (const FieldDef& field : staging->Def.Fields) {
        if (field.Name != staging->PayerKeyColumn)
            second.append(accented.value(field.Name));
    }
    run = runOf(patr, 1);
    ASSERT_EQ(RunTextImport(db, run, patr, LineRecords({second}), prefixes).result, ImportResult::Imported);
    EXPECT_EQ(rows("SELECT BOX10_DESC FROM [1099PATR]"), (QList<QVariantList>{{QString::fromUtf8(" ÉTÉ\"S  ")}}));
}
