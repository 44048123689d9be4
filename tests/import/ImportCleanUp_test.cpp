/*
 * Drives the clean-up step of a form import against the fixture's database and checks which rows
 * stay, how their values are stored, what the error list says and which step a failure names. Rows
 * reach the form's staging table through fixture helpers, StageImportRows, plain inserts or a
 * whole workbook or text import; CleanUpImport then works on that table in place. Results are read
 * back from the staging table, TempPayeeErr and the counts in ImportRun. Tests that loop over
 * cases reuse one database, so each pass first empties the tables it reads. One test, on amount
 * cells, needs no database and compares two ways of laying out the same cell.
 */
#include "ImportCleanUp.h"
#include "modAppend1099B.h"
#include "ImportStoredForms.h"
#include "ImportForm.h"
#include "ImportFixture.h"
#include "ImportFrame.h"
#include "Import1099DIV.h"
#include "TextImport.h"
#include "TextRecords.h"
#include "ImportStatements.h"
#include "modAppend1098E.h"
#include "modAppend1098T.h"
#include "modAppend1099OID.h"
#include "modAppend1099PATR.h"
#include "modAppend3922.h"
#include "modAppendW2.h"
#include "modAppendW2C.h"
#include "modAppendW2G.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

namespace {

// The checks first record a short code, NeedBox1A or NotEqual, and a later update of
// TempPayeeErr.NOTES puts the message in its place. The tests compare whole strings, so a change
// of wording in the form must be made here too.
const QString kNeedBox1A = QStringLiteral("Amount required in Box 1a (Total Ordinary Dividends)");
// Given when the three boxes add up to more than box 2a: 60 + 50 against 100 gives it, 50 + 50
// against 100 does not. A box 2b of 10.00 with box 2a empty gives it as well.
const QString kNotEqual = QStringLiteral("Amounts in Boxes 2b+2c+2d must be less than the amount in Box 2a");

// One 1099-DIV row and its expected fate. A case fills either the errors or the stored values: a
// rejected row is gone from the staging table, so there is nothing left of it to compare.
struct CleanCase {
    const char* what;
    QMap<QString, QString> fields;
    // Compared in the order the notes are written, so with several faults the sequence counts: the
    // TIN's note, then box 1b's, then boxes 2's.
    QStringList errors;              // the error list's notes for the row (empty: imported)
    // Only the columns named here are compared; a case that checks one value says nothing about
    // the rest of its row.
    QMap<QString, QString> stored;   // what the kept row holds afterwards
};

const QList<CleanCase>& cleanCases()
{
    // The rules worth knowing before adding a case: a bare 0 is stored as blank while 0.00 stays
    // 0.00; -2.345 rounds away from zero to -2.35; box 1b counts as used even at 0.00; each
    // unreadable amount gets a note of its own. Two cases put the codes NotEqual and NeedBox1A
    // into the account number, to show that a payee's own text equal to a code neither rejects the
    // row nor is rewritten.
    static const QList<CleanCase> cases = {
        {"nine digits without dashes", {{"TIN", "400123456"}}, {"TIN not in proper format"}, {}},
        {"ten characters, dash in 4th place", {{"TIN", "400-123456"}}, {"TIN not in proper format"}, {}},
        {"dash in 3rd place, nine long", {{"TIN", "40-012345"}}, {"Incorrect TIN"}, {}},
        {"dash in 4th place, twelve long", {{"TIN", "400-12-34567"}}, {"Incorrect TIN"}, {}},
        {"SSN of area 666", {{"TIN", "666-12-3456"}}, {"Invalid TIN"}, {}},
        {"EIN prefix not issued", {{"TIN", "00-1234567"}}, {"Invalid TIN"}, {}},
        {"N/A is applied for and skips the checks", {{"TIN", "N/A"}, {"BOX1B", "5"}}, {},
         {{"TIN", "APPLIED FOR"}, {"BOX1B", "5.00"}}},
        {"applied for in small letters", {{"TIN", "applied for"}}, {}, {{"TIN", "APPLIED FOR"}}},
        {"dots become dashes", {{"TIN", "400.12.3456"}}, {}, {{"TIN", "400-12-3456"}}},
        {"a slash becomes a dash", {{"TIN", "12/3456789"}}, {}, {{"TIN", "12-3456789"}}},
        {"thousands separators in a TIN leave it a number, which the rules refuse", {{"TIN", "123,45,6789"}},
         {"TIN not in proper format"}, {}},
        {"an exponent in a TIN leaves it a number, which the rules refuse", {{"TIN", "1E5"}},
         {"TIN not in proper format"}, {}},
        {"a letter after an exponent: a TIN holding digits is never applied for", {{"TIN", "1E5X"}},
         {"TIN not in proper format"}, {}},
        {"box 1b 0.00 without box 1a", {{"TIN", "400-12-3456"}, {"BOX1B", "0.00"}}, {kNeedBox1A}, {}},
        {"boxes 2b and 2c above 2a", {{"TIN", "400-12-3456"}, {"BOX2A", "100.00"}, {"BOX2B", "60.00"}, {"BOX2C", "50.00"}},
         {kNotEqual}, {}},
        {"box 2b without 2a", {{"TIN", "400-12-3456"}, {"BOX2B", "10.00"}}, {kNotEqual}, {}},
        {"equal boxes 2 pass", {{"TIN", "400-12-3456"}, {"BOX2A", "100"}, {"BOX2B", "50"}, {"BOX2C", "50"}}, {},
         {{"BOX2A", "100.00"}, {"BOX2B", "50.00"}}},
        {"both amount checks and a bad SSN", {{"TIN", "666-12-3456"}, {"BOX1B", "1"}, {"BOX2B", "1"}},
         {"Invalid TIN", kNeedBox1A, kNotEqual}, {}},
        {"flags t and FALSE", {{"TIN", "400-12-3456"}, {"FATCA", "t"}, {"TIN_2", "FALSE"}}, {}, {{"FATCA", "X"}, {"TIN_2", ""}}},
        {"amounts: 0, 0.00, 1234.5, commas and blanks",
         {{"TIN", "400-12-3456"}, {"BOX3", "0"}, {"BOX4", "0.00"}, {"BOX5", "1234.5"}, {"BOX8", " 1,000 "},
          {"BOX9", "-2.345"}},
         {},
         {{"BOX3", ""}, {"BOX4", "0.00"}, {"BOX5", "1234.50"}, {"BOX8", "1000.00"}, {"BOX9", "-2.35"}}},
        {"an amount with an exponent", {{"TIN", "400-12-3456"}, {"BOX6", "1.00E+02"}},
         {"The amount in BOX6 is not a number"}, {}},
        {"two amounts that are no number", {{"TIN", "400-12-3456"}, {"BOX5", "abc"}, {"BOX6", "5..3"}, {"BOX8", "7"}},
         {"The amount in BOX5 is not a number", "The amount in BOX6 is not a number"}, {}},
        {"telephone with dashes", {{"TIN", "400-12-3456"}, {"PHONE", "303-555-1234"}}, {}, {{"PHONE", "(303) 555-1234"}}},
        {"an account number that reads NotEqual on a clean row", {{"TIN", "400-12-3456"}, {"ACCOUNT_NO", "NotEqual"}}, {},
         {{"ACCOUNT_NO", "NotEqual"}}},
        {"an amount above 9,999,999,999.99", {{"TIN", "400-12-3456"}, {"BOX5", "12,345,678,901"}},
         {"The maximum amount allowed in this field is 9,999,999,999.99."}, {}},
        {"the largest amount", {{"TIN", "400-12-3456"}, {"BOX5", "9999999999.99"}}, {}, {{"BOX5", "9999999999.99"}}},
        {"an account number that reads NeedBox1A on a clean row", {{"TIN", "12-3456789"}, {"ACCOUNT_NO", "NeedBox1A"}}, {},
         {{"ACCOUNT_NO", "NeedBox1A"}}},
    };
    return cases;
}

} // namespace

using ImportCleanUpTest = ImportFixture;

// Each case is staged as a single row, so one expected list and one pair of counts describe the
// whole outcome.
TEST_F(ImportCleanUpTest, EachRuleRejectsOrKeepsItsRow)
{
    for (const CleanCase& c : cleanCases()) {
        SCOPED_TRACE(c.what);
        // Without these two deletions the previous case's kept row would be read as this one's,
        // and its notes would add to the list.
        exec("DELETE FROM y151099DIV");
        exec("DELETE FROM TempPayeeErr");
        QMap<QString, QString> fields = c.fields;
        // No case gives a last name, so this insert adds the field and overwrites nothing.
        fields.insert("LASTNAME", "DOE");
        const ImportRun run = cleanUp({divRow(fields)});
        QStringList notes;
        // The rowid order is the order of insertion, which the expected lists follow.
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE FILETYPE = '1099DIV' ORDER BY rowid"))
            notes.append(row[0].toString());
        EXPECT_EQ(notes, c.errors);
        EXPECT_EQ(run.original, 1);
        // The total counts rows, not faults: the case with three notes still takes it from 1 to 0
        // only.
        EXPECT_EQ(run.total, c.errors.isEmpty() ? 1 : 0);
        // The select needs no WHERE, as a case that expects stored values leaves exactly one row
        // in the table.
        for (auto it = c.stored.cbegin(); it != c.stored.cend(); ++it)
            EXPECT_EQ(scalar("SELECT " + it.key() + " FROM y151099DIV").toString(), it.value()) << it.key().toStdString();
    }
}

// Follows six sheet rows through the full import, to tie three results together: the rows stored,
// the rows listed and the counts in the run.
TEST_F(ImportCleanUpTest, ARecipientWithAnErrorLeavesWithAllItsRowsAndTheCountsSaySo)
{
    // Rows of earlier imports and of the other payer stay in the list untouched.
    insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "400-99-9999"}, {"FILETYPE", "1099DIV"}, {"NOTES", "NotEqual"}});
    // Differs from the row above in its form as well, so the list holds entries that neither the
    // payer nor the form of this run matches.
    insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "400-99-9998"}, {"FILETYPE", "1099INT"}, {"NOTES", "old"}});

    // 400-12-3456 has a clean row and one whose boxes 2b and 2c make 110 against 100 in box 2a;
    // the fault in the second takes out both. The fifth row is reported as sheet row 14, which
    // puts the first on sheet row 10.
    QList<QStringList> sheet = {
        divRecipient("400-12-3456", "JANE", "DOE"),
        divRow({{"TIN", "400-12-3456"}, {"LASTNAME", "DOE"}, {"BOX2A", "100"}, {"BOX2B", "60"}, {"BOX2C", "50"},
                {"ACCOUNT_NO", "A-1"}}),
        divRecipient("401-12-3456", "JOHN", "ROE"),
        divRecipient("402-12-3456", "ANN", "POE"),
        divRow({{"FIRSTNAME", "NO"}, {"LASTNAME", "TIN"}, {"BOX1A", "5"}}),
        divRecipient("403-12", "BAD", "TIN"),
    };
    // Through the sheet route: the row without a TIN (sheet row 14) is named and counted.
    const ImportRun run = import(sheet);
    // The row without a TIN is part of the original count on this route: 6 rows read, 4 listed, 2
    // kept.
    EXPECT_EQ(run.original, 6);
    EXPECT_EQ(run.total, 2);
    EXPECT_EQ(run.errors, 4);     // this run's: two rows of 400-12-3456, one bad TIN, the row without one
    // An empty SSN sorts first, so the row without a TIN leads. Both rows of 400-12-3456 carry the
    // message, the clean one included; IDNUMBER holds the code on just one of them.
    EXPECT_EQ(rows("SELECT SSN, LastName, IDNUMBER, NOTES, CompanyID FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY SSN, rowid"),
              (QList<QVariantList>{{"", "TIN", "", "Row 14 holds no TIN and was not imported", 1},
                                   {"400-12-3456", "DOE", "", kNotEqual, 1},
                                   {"400-12-3456", "DOE", "NotEqual", kNotEqual, 1},
                                   {"403-12", "TIN", "", "Incorrect TIN", 1}}));
    // The other payer's note is the bare code NotEqual on purpose: if the replacement of codes by
    // messages were not limited to this run's payer, it would come back as the long text.
    EXPECT_EQ(rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 2 ORDER BY rowid"),
              (QList<QVariantList>{{"NotEqual"}, {"old"}}));
    // The form's own table receives the clean recipients only, so 400-12-3456 must be missing
    // although one of its rows had no fault.
    EXPECT_EQ(rows("SELECT R_SSN FROM [1099DIV] ORDER BY R_SSN"), (QList<QVariantList>{{"401-12-3456"}, {"402-12-3456"}}));
}

// Inserts straight into the staging table, past the sheet route, so that the clean-up alone has to
// bring the values into shape.
TEST_F(ImportCleanUpTest, RowsStagedAsTypedAreBroughtIntoTheirStoredForms)
{
    // As a text file stages them: nulls, raw amounts, flags, TINs and telephones.
    insertRow("y151099DIV", {{"COMPFEDID", 1}, {"TIN", "400.12.3456"}, {"LASTNAME", "DOE"}, {"BOX1A", "1,234.5"},
                             {"BOX3", "0"}, {"BOX4", "0.00"}, {"BOX5", "1000"}, {"FATCA", "t"}, {"TIN_2", "Y"},
                             {"PHONE", "303-555-1234"}});
    // Box 1b is 5 without box 1a, yet the row is kept: a payee whose TIN is applied for skips the
    // amount check that rejects the next row.
    insertRow("y151099DIV", {{"COMPFEDID", 1}, {"TIN", "N/A"}, {"LASTNAME", "ROE"}, {"BOX1B", "5"}, {"FATCA", "F"}});
    // The slash has to become a dash before the row is judged; the error list then shows the TIN
    // as 12-3456789, not as typed.
    insertRow("y151099DIV", {{"COMPFEDID", 1}, {"TIN", "12/3456789"}, {"LASTNAME", "ACME"}, {"BOX1B", "1"}});
    insertRow("y151099DIV", {{"COMPFEDID", 1}, {"LASTNAME", "NO TIN"}});
    ImportRun run = runFor(1);
    CleanUpImport(db, run, form(), prefixes);
    // Four rows went in but 3 are counted: on this route the row without a TIN is dropped before
    // the count. The amount check then takes out 12-3456789, which leaves 2.
    EXPECT_EQ(run.original, 3);
    EXPECT_EQ(run.total, 2);
    // The t in FATCA is a tick and becomes X, but the Y in TIN_2 is none for this form and is
    // blanked. Columns the inserts left out read back as empty text.
    EXPECT_EQ(rows("SELECT TIN, BOX1A, BOX1B, BOX3, BOX4, BOX5, FATCA, TIN_2, PHONE, MIDNAME FROM y151099DIV ORDER BY rowid"),
              (QList<QVariantList>{{"400-12-3456", "1234.50", "", "", "0.00", "1000.00", "X", "", "(303) 555-1234", ""},
                                   {"APPLIED FOR", "", "5.00", "", "", "", "", "", "", ""}}));
    // The select has no filter, so it also proves that the row without a TIN got no error row
    // here, unlike one that comes through the sheet.
    EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr"), (QList<QVariantList>{{"12-3456789", kNeedBox1A}}));
}

// Rows are normally taken out together by TIN, but payees still waiting for one share the text
// APPLIED FOR. Deleting by that text would remove every such payee along with the faulty one.
TEST_F(ImportCleanUpTest, ARowWithoutATinYetLeavesAloneWhenItsAmountIsTooLarge)
{
    // The two rows spell the missing TIN differently, and both spellings are stored as APPLIED
    // FOR; 123456789012 is above the limit of 9,999,999,999.99, while 5 is not.
    const ImportRun run = cleanUp({divRow({{"TIN", "N/A"}, {"LASTNAME", "BIG"}, {"BOX1A", "123456789012"}}),
                                   divRow({{"TIN", "applied for"}, {"LASTNAME", "SMALL"}, {"BOX1A", "5"}})});
    EXPECT_EQ(run.total, 1);
    EXPECT_EQ(rows("SELECT LASTNAME FROM y151099DIV"), (QList<QVariantList>{{"SMALL"}}));
    // The error row keeps N/A as typed, so the payer finds the entry the way the file has it.
    EXPECT_EQ(rows("SELECT SSN, LastName, NOTES FROM TempPayeeErr"),
              (QList<QVariantList>{{"N/A", "BIG", "The maximum amount allowed in this field is 9,999,999,999.99."}}));
}

// An amount cell can be laid out directly as bytes or changed as text, and the two must agree
// wherever the direct way accepts the cell. A cell it refuses is left to the text way, so a
// refusal is a valid answer and the table states which cells get one.
TEST(ImportAmounts, LaidOutFromTheCellAsTheTextPathGivesThem)
{
    // A cell as read, or as a sheet keeps its amount cells (ImportSheetAmountCell).
    enum class Kept { AsRead, AsASheetKeepsIt };
    struct Case {
        const char* cell;
        Kept cut;
        // Stands for the form's choice of whether a bare 0 is kept or blanked; the cell 0 is tried
        // under both settings.
        bool zeroStays;
        bool asBytes;   // whether the cell is laid out without its text
    };
    const Kept trimmed = Kept::AsASheetKeepsIt;
    const Kept asRead = Kept::AsRead;
    // An amount's commas are its kind's to read: a misplaced one makes the cell no amount,
    // which the text path keeps as it stands.
    const QList<Case> cases = {
        {"1,234.5", asRead, false, true},           {" 1,000 ", asRead, false, true},
        {",0", asRead, false, false},               {"0", asRead, false, true},
        {"0", asRead, true, true},                  {" 0 ", trimmed, false, true},
        {" 0 ", asRead, false, true},               {"0.00", asRead, false, true},
        {"-2.345", asRead, false, true},            {"+.07", asRead, false, true},
        {"", asRead, false, true},                  {" ", trimmed, false, true},
        {"1,234.5", trimmed, false, true},          {"abc", asRead, false, false},
        {"12345678901234567", asRead, false, false}, {"1\xc3\xa9", asRead, false, false},
        {"12345.678", asRead, false, true},         {"1,2,3,4.5", asRead, false, false},
        {"          1          1          1          1", asRead, false, false}, {"1'234", asRead, false, false},
    };
    for (const Case& c : cases) {
        ImportForm form;
        // One column that is also the one amount field is enough of a form, and makes index 0
        // below mean BOX1.
        form.columns = {ImportColumn{QStringLiteral("BOX1")}};
        form.amountFields = {QStringLiteral("BOX1")};
        form.zeroAmountsStay = c.zeroStays;
        const ImportRowForms forms(form);
        const QString cell = c.cut == trimmed ? ImportSheetAmountCell(QString::fromUtf8(c.cell)) : QString::fromUtf8(c.cell);
        QString text = cell;
        // The sheet's amount columns swap apostrophes first, a text file's do not.
        QString quoted = QuoteForSql(text);
        // Changes the string in place, which is why the text and its quoted twin are copies and
        // the cell itself stays as it was for the direct layout.
        forms.applyTo(0, text);
        forms.applyTo(0, quoted);
        char out[48];
        // A negative size means the cell is refused. Zero is a success: a 0 that is not to stay
        // becomes an empty amount, so a test for more than zero would misread it.
        const int size = forms.storedAmountBytes(0, cell, out);
        EXPECT_EQ(size >= 0, c.asBytes) << c.cell;
        if (size >= 0) {
            // The buffer is read by its returned size, not up to a terminator.
            EXPECT_EQ(QString::fromLatin1(out, size), text) << c.cell;
            // The only cell with an apostrophe, 1'234, is refused as bytes and never gets here, so
            // the swap of apostrophes cannot make the two texts differ.
            EXPECT_EQ(QString::fromLatin1(out, size), quoted) << c.cell;
        }
    }
}

// A country code the country table does not hold, in any letter case, takes out its row
// with an error row naming it, from a workbook and from a text file alike; a known code
// in any case, "US" and no code come in.
TEST_F(ImportCleanUpTest, ARowWhoseCountryCodeNoCountryHasLeavesWithAnErrorRow)
{
    insertRow("SSA_Country", {{"CountryCode", "GB"}, {"CountryName", "UNITED KINGDOM"}});
    insertRow("SSA_Country", {{"CountryCode", "CA"}, {"CountryName", "CANADA"}});
    struct CountryCase {
        const char* tin;
        QString code;
        bool known;
    };
    // The unknown codes include near misses: C is the start of CA, and the wide letters only look
    // like GB. US and the empty code pass although this test adds no country row for them. The
    // TINs ascend, so the expected lists come out right both by rowid and by R_SSN.
    const QList<CountryCase> cases = {
        {"400-12-3451", "uk", false},         {"400-12-3452", "XX", false},
        {"400-12-3453", "C", false},          {"400-12-3454", QString::fromUtf8("ＧＢ"), false},
        {"400-12-3455", "gb", true},          {"400-12-3456", "CA", true},
        {"400-12-3457", "US", true},          {"400-12-3458", "", true},
    };
    const ImportForm& form = Import1099DIVForm();
    QStringList textFields;
    // In SQLite's table_info, value 1 is the column's name and value 2 its declared type. Taking
    // the names from the table keeps the text records in step with its columns.
    for (const QVariantList& column : rows(QStringLiteral("PRAGMA table_info(") + form.stagingTable() + QLatin1Char(')'))) {
        if (column.value(2).toString().startsWith(QLatin1String("TEXT"), Qt::CaseInsensitive))
            textFields.append(column.value(1).toString());
    }
    QList<QStringList> sheet;
    QList<QStringList> records;
    for (const CountryCase& c : cases) {
        // The same values feed both routes, so a difference between the two passes can only come
        // from the route.
        const QMap<QString, QString> fields{{"TIN", c.tin},        {"LASTNAME", "DOE"},  {"CITY", "LONDON"},
                                            {"POSTALCODE", "SW1"}, {"COUNTRYCODE", c.code}, {"BOX1A", "10"}};
        sheet.append(divRow(fields));
        QStringList record;
        // A field the case does not name yields an empty string, which keeps each value at the
        // position of its column in textFields.
        for (const QString& field : textFields)
            record.append(fields.value(field));
        records.append(record);
    }

    for (const bool text : {false, true}) {
        SCOPED_TRACE(text ? "a text file" : "a workbook");
        // The workbook's pass leaves stored forms, persons and error rows behind, which the text
        // file's pass would otherwise read as its own. The country rows must stay for both.
        for (const char* table : {"1099DIV", "PERSON", "TempPayeeErr"})
            exec(QStringLiteral("DELETE FROM [%1]").arg(QString::fromLatin1(table)));
        ImportRun run = runFor(1);
        const ImportOutcome outcome = text ? RunTextImport(db, run, form, LineRecords(records, textFields), prefixes)
                                           : RunImport(db, run, form, sheet, prefixes);
        // Rejected rows do not fail an import: the result is Imported although half of the rows
        // leave.
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        QList<QVariantList> listed;
        QList<QVariantList> stored;
        // Each case goes into exactly one of the two lists, so no row can vanish without either a
        // stored form or a note.
        for (const CountryCase& c : cases) {
            if (c.known)
                stored.append({QString::fromLatin1(c.tin)});
            else
                listed.append({QString::fromLatin1(c.tin), "Country code not known"});
        }
        EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr WHERE FILETYPE = '1099DIV' ORDER BY rowid"), listed);
        EXPECT_EQ(rows("SELECT R_SSN FROM [1099DIV] WHERE COMPFEDID = 1 ORDER BY R_SSN"), stored);
        EXPECT_EQ(run.errors, 4);
        EXPECT_EQ(run.total, 4);
        // The code typed as gb is stored as GB with the table's country name. An empty text would
        // satisfy the condition and show up here, so the payee without a code must not be stored
        // with one.
        EXPECT_EQ(rows("SELECT SSN, COUNTRYCODE, COUNTRYNAME FROM PERSON WHERE COMPANYID = 1 AND COUNTRYCODE <> 'US' "
                       "ORDER BY SSN"),
                  (QList<QVariantList>{{"400-12-3455", "GB", "UNITED KINGDOM"}, {"400-12-3456", "CA", "CANADA"}}));
    }
}

// The flag statement of a form with a table of its own names that table: a failure there
// is reported under the form's own step.
TEST_F(ImportCleanUpTest, AFlagStatementThatFailsIsNamedByItsForm)
{
    // The ticked letter is one the form's flag statement turns into X: T for the 1098-T's box 3, Y
    // for the other three. With a letter that is no tick the trigger would never fire and the case
    // would fail.
    const struct {
        const ImportForm& form;
        const char* flag;
        const char* ticked;
        const char* label;
    } cases[] = {
        {Import1099OIDForm(), "FATCA", "Y", "Update y151099OID"},
        {Import1098EForm(), "BOX2", "Y", "Update y151098E"},
        {Import1098TForm(), "BOX3", "T", "Update y151098T"},
        {Import1099PATRForm(), "TIN_2", "Y", "Update y151099PATR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString staging = c.form.stagingTable();
        exec("DELETE FROM " + staging);
        insertRow(staging, {{"COMPFEDID", 1}, {"TIN", "400-12-3456"}, {"LASTNAME", "DOE"}, {c.flag, c.ticked}});
        // Fires only when an update would leave X in the flag, so other updates the clean-up makes
        // to the row before that pass through and the first refusal is the flag statement's.
        exec(QStringLiteral("CREATE TEMP TRIGGER flagFails BEFORE UPDATE ON %1 WHEN NEW.%2 = 'X' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(staging, QLatin1String(c.flag)));
        ImportRun run = runFor(1);
        // The form code is set to the case's own, so that the run and the form handed to the
        // clean-up agree.
        run.formCode = c.form.formCode;
        try {
            CleanUpImport(db, run, c.form, prefixes);
            ADD_FAILURE() << "the flag statement did not fail";
        } catch (const ImportFailure& failure) {
            EXPECT_EQ(failure.step(), QString::fromLatin1(c.label));
        }
        // The next case creates a trigger of the same name, which fails while this one exists. A
        // missing exception is only noted, not fatal, so this line is reached in that case too.
        exec("DROP TRIGGER flagFails");
    }
}

// Each statement of the checks is logged, and names the failed step, under its own label:
// a check's record of its finding, the listing of a TIN's repeats, the messages put in
// place of the codes, the deletion of the rows that leave. A trigger makes the statement
// fail.
TEST_F(ImportCleanUpTest, EachStatementOfTheChecksFailsUnderItsOwnLabel)
{
    using Fields = QMap<QString, QString>;
    // These base rows are meant to pass every check; each case then changes just the fields that
    // bring about its fault, so that no earlier statement touches the trigger.
    const Fields div{{"TIN", "400-12-3456"}, {"LASTNAME", "DOE"}, {"BOX1A", "10"}};
    const Fields w2g{{"BOX9", "234-56-7890"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"}, {"BOX1", "1500"},
                     {"BOX2", "06/15/2015"}};
    const Fields w2{{"SSN", "234-56-7890"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"}, {"BOX1", "50000"},
                    {"BOX2", "5000"},       {"BOX3", "50000"},    {"BOX4", "3100"},   {"BOX5", "50000"},
                    {"BOX6", "725"}};
    const Fields w2c{{"CORR_SSN", "234-56-7890"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"}};
    const Fields form3922{{"TIN", "234-56-7890"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"}, {"BOX1", "01/15/2014"}};
    const Fields sale{{"TIN", "234-56-7890"}, {"FIRSTNAME", "ANN"},        {"LASTNAME", "LEE"},
                      {"BOX1A", "XYZ"},       {"BOX1B", "01/02/2015"}, {"BOX1C", "02/02/2015"}, {"BOX1D", "1000"}};
    // Takes the base row by value, so a change for one case does not reach the next. A field
    // already there is overwritten, others are added.
    auto with = [](Fields fields, const Fields& changes) {
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            fields.insert(it.key(), it.value());
        return fields;
    };
    // Matches the code a check records, so only the check under test is refused, even if the row
    // sets off another one.
    const QString recorded = QStringLiteral("BEFORE INSERT ON PayeeCntErr WHEN NEW.CompName = '%1'");
    const QString listed = QStringLiteral("BEFORE INSERT ON TempPayeeErr WHEN NEW.NOTES = '%1'");
    // Fires for updates that set NOTES, whatever the row; updates of the list's other columns go
    // through.
    const QString noted = QStringLiteral("BEFORE UPDATE OF NOTES ON TempPayeeErr");
    // Has no condition, so the first statement that actually removes a row from the table is the
    // one refused. A case must therefore be built so that no other deletion finds a row earlier.
    const QString deleted = QStringLiteral("BEFORE DELETE ON %1");
    // The labels are compared letter for letter: Update NOTES and Update Notes are different
    // steps. Some labels serve several statements, so it is the row and the trigger together that
    // single one out.
    const struct {
        const char* what;
        const ImportForm& form;
        QList<Fields> rows;
        QString trigger;
        const char* label;
        // Defaults to false, so only the case about a household employer has to give it.
        bool household = false;
    } cases[] = {
        {"1099-DIV box 1b without box 1a", Import1099DIVForm(), {with(div, {{"BOX1A", ""}, {"BOX1B", "5"}})},
         recorded.arg("NeedBox1A"), "Record No Date"},
        {"1099-DIV boxes 2 above box 2a", Import1099DIVForm(), {with(div, {{"BOX2B", "5"}})}, recorded.arg("NotEqual"),
         "Record Wrong Box Used"},
        {"1099-DIV a TIN refused", Import1099DIVForm(), {with(div, {{"TIN", "666-12-3456"}})}, recorded.arg("Invalid TIN"),
         "Record Wrong TIN"},
        {"1099-DIV the codes' messages", Import1099DIVForm(), {with(div, {{"BOX2B", "5"}})}, noted, "Update NOTES"},
        {"W-2G no date won", ImportW2GForm(), {with(w2g, {{"BOX2", ""}})}, recorded.arg("No Date"), "Record No Date"},
        {"W-2G a date won after 2015", ImportW2GForm(), {with(w2g, {{"BOX2", "06/15/2016"}})},
         recorded.arg("Incorrect Date"), "Record Wrong Date"},
        {"W-2G one SSN under two names", ImportW2GForm(), {w2g, with(w2g, {{"FIRSTNAME", "BOB"}})},
         recorded.arg("Same TIN with different First and Last Name"), "Record Wrong TIN/Name"},
        {"W-2G an SSN repeated", ImportW2GForm(), {w2g, w2g}, listed.arg("Duplicate SSN"),
         "Record Dupes TempPayeeErr table"},
        {"W-2G the messages by SSN", ImportW2GForm(), {with(w2g, {{"BOX9", "666-12-3456"}})}, noted, "Update Notes"},
        {"W-2G the rows of a refused SSN", ImportW2GForm(), {with(w2g, {{"BOX9", "666-12-3456"}})},
         deleted.arg("y15W2G"), "Delete Wrong SSN"},
        {"W-2 the codes' messages", ImportW2Form(), {with(w2, {{"BOX5", ""}})}, noted, "Update NOTES"},
        {"W-2 a household employer's row without box 1", ImportW2Form(), {with(w2, {{"BOX1", ""}})}, deleted.arg("y15W2"),
         "Delete Wrong Date", true},
        {"W-2 box 5 below boxes 3 and 7", ImportW2Form(), {with(w2, {{"BOX5", "100"}})}, deleted.arg("y15W2"),
         "Delete Wrong Amount"},
        {"W-2 box 2 too long", ImportW2Form(), {with(w2, {{"BOX2", "1000000000"}})}, deleted.arg("y15W2"),
         "Delete Wrong Amt"},
        // Box 4 too long, and boxes 3 and 7 above the wage base: the wage base's mark in
        // box 4 writes over the length's, and the tax maximum's in box 3 goes first.
        {"W-2 box 4 too long beside boxes over the wage base", ImportW2Form(),
         {with(w2, {{"BOX3", "120000"}, {"BOX5", "120000"}, {"BOX4", "1000000000"}})}, deleted.arg("y15W2"),
         "Delete Wrong Amount"},
        {"W-2 one SSN under two names", ImportW2Form(), {w2, with(w2, {{"FIRSTNAME", "BOB"}})}, deleted.arg("y15W2"),
         "Delete Wrong TIN"},
        {"W-2C the rows of a refused SSN", ImportW2CForm(), {with(w2c, {{"CORR_SSN", "666-12-3456"}})},
         deleted.arg("y15W2C"), "Delete Wrong SSN"},
        {"W-2C one SSN under two names", ImportW2CForm(), {w2c, with(w2c, {{"FIRSTNAME", "BOB"}})},
         recorded.arg("Same SSN with different First and Last Name"), "Record Wrong TIN/Name"},
        {"3922 no grant date", Import3922Form(), {with(form3922, {{"BOX1", ""}})}, recorded.arg("No Date"),
         "Record No Date"},
        // A 1099-B row leaves by the column its fault marks: a date's and the use of boxes 8
        // to 11's as a wrong date, an amount too large's as a wrong amount, which writes over
        // the dates' mark in box 1d.
        {"1099-B no box 1b", Import1099BForm(), {with(sale, {{"BOX1B", ""}})}, deleted.arg("y151099B"), "Delete Wrong Date"},
        {"1099-B box 1d too large", Import1099BForm(), {with(sale, {{"BOX1D", "12345678901"}})}, deleted.arg("y151099B"),
         "Delete Wrong Amount"},
        {"1099-B box 1d too large and box 1b after box 1c", Import1099BForm(),
         {with(sale, {{"BOX1B", "03/02/2015"}, {"BOX1D", "12345678901"}})}, deleted.arg("y151099B"), "Delete Wrong Amount"},
        {"1099-B boxes 8 to 11 beside box 1b", Import1099BForm(), {with(sale, {{"BOX8", "5"}})}, deleted.arg("y151099B"),
         "Delete Wrong Date"},
        {"3922 a TIN repeated", Import3922Form(), {form3922, form3922}, listed.arg("Duplicate TIN"),
         "Record Dupes TempPayeeErr table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case in both directions; otherwise the household type would stay on
        // the company and change the outcome of the cases after it.
        exec("UPDATE COMPANY SET TYPE = ? WHERE COMPANYID = 1", {c.household ? "Household Employer" : "Agricultural"});
        // Has to come before the trigger is created, since a delete trigger would refuse this
        // clearing too. SQLErrors is emptied because labels repeat between cases, and an old entry
        // would satisfy the count below.
        for (const QString& table : {QStringLiteral("SQLErrors"), QStringLiteral("TempPayeeErr"), c.form.stagingTable()})
            exec("DELETE FROM " + table);
        exec("CREATE TRIGGER refuse " + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QList<QStringList> sheet;
        for (const Fields& row : c.rows)
            sheet.append(sheetRow(c.form, row));
        ImportRun run = runOf(c.form, 1);
        // Stands outside the try block, so a failure while staging ends the test instead of
        // passing for the expected one.
        StageImportRows(db, run, c.form, sheet);
        try {
            CleanUpImport(db, run, c.form, prefixes);
            ADD_FAILURE() << "the statement did not fail";
        } catch (const ImportFailure& failure) {
            EXPECT_EQ(failure.step(), QString::fromLatin1(c.label));
        }
        // The failed statement must leave its log entry behind as well as throw: the entry has to
        // be readable after the failure has been caught.
        EXPECT_GT(count("SQLErrors", "CalledFrom = '" + QString::fromLatin1(c.label) + "'"), 0);
        exec("DROP TRIGGER refuse");
    }
}

// The read that collects the TINs standing on several rows names, when it fails, the
// form's own step: the W-2G's and the W-2C's by their SSN columns, the others by TIN. A
// warning field that is not in the staging table makes the read fail.
TEST_F(ImportCleanUpTest, TheCollectionOfRepeatedTinsFailsUnderTheFormsOwnLabel)
{
    // The row is a clean one for its form; the failure comes from the form's field list, not from
    // the data.
    const struct {
        const ImportForm& form;
        QMap<QString, QString> row;
        const char* label;
    } cases[] = {
        {ImportW2GForm(), {{"BOX9", "234-56-7890"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"}, {"BOX2", "06/15/2015"}},
         "Collect Dup - SSN OF y15W2G"},
        {ImportW2CForm(), {{"CORR_SSN", "234-56-7890"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"}},
         "Collect Dup - CORR_SSN OF y15W2C"},
        {Import3922Form(), {{"TIN", "234-56-7890"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"}, {"BOX1", "01/15/2014"}},
         "Collect Dup - TIN OF y153922"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Works on a copy, so the extra field does not stay in the form that other code gets from
        // the same function.
        ImportForm form = c.form;
        form.tinWarningFields << QStringLiteral("NO_SUCH_FIELD");
        exec("DELETE FROM " + form.stagingTable());
        ImportRun run = runOf(form, 1);
        // Staging the same row twice makes its TIN stand on two rows, the situation this read is
        // there to find.
        StageImportRows(db, run, form, {sheetRow(form, c.row), sheetRow(form, c.row)});
        try {
            CleanUpImport(db, run, form, prefixes);
            ADD_FAILURE() << "the read did not fail";
        } catch (const ImportFailure& failure) {
            // The label names both the column and the staging table, so a form that collects by
            // the wrong column is caught here.
            EXPECT_EQ(failure.step(), QString::fromLatin1(c.label));
        }
    }
}
