/*
 * Pins down, row by row, what the W-2G, 3922 and W-2C imports refuse, warn about, reshape and
 * store. Each test starts from a good row held as a field-to-text map, changes a few fields with
 * the helper for that, and turns it into a sheet row for the form. The three check tests run a
 * table of cases through the clean-up step and compare error notes and row totals, while the later
 * tests run mostly the whole import and read back the tables it fills. Expected values lean on the
 * good rows' exact text, so changing a default there changes results in several tests.
 */
#include "AmountMessages.h"
#include "ImportCleanUp.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "WorkbookFiles.h"
#include "modAppend3922.h"
#include "modAppendW2C.h"
#include "modAppendW2G.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Fields = QMap<QString, QString>;

// The row is taken by value, so the caller's base row stays unchanged and can be reused by the
// next case. QMap's insert replaces the value of a key already present and adds a missing one, so
// a case may override BOX2 or bring in PROVINCE the same way.
Fields with(Fields row, const Fields& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// Lets two lists compare equal whatever order their notes come in, while repeats still count.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList times(int n, const QString& text)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list.append(text);
    return list;
}

// The values are typed the way a user might, so the import has something to shape: "nv" is
// expected back as "NV", "1,500.00" as "1500.00", "bj" as "BJ" and "775.555.1234" as "(775)
// 555-1234". The staged BOX2 is a date and BOX4 an amount; the W2G table holds them the other way
// round, in Box4 and Box2.
Fields goodW2G(const QString& tin, const QString& last)
{
    return Fields{{"BOX9", tin},        {"FIRSTNAME", "ANN"},    {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
                  {"CITY", "RENO"},     {"STATE", "nv"},         {"ZIP", "89501"},   {"PHONE", "775.555.1234"},
                  {"BOX1", "1,500.00"}, {"BOX2", "06/15/2015"},  {"BOX4", "150"},    {"BOX3", "bj"}};
}

// The ZIP has four digits on purpose and is expected back as "07870". The apostrophe in the
// account number is expected to vanish, giving "A1-CHECKED" for the last name CHECKED, and "10.5"
// to become "10.50".
Fields good3922(const QString& tin, const QString& last)
{
    return Fields{{"TIN", tin},      {"FIRSTNAME", "ANN"},   {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
                  {"CITY", "AUSTIN"}, {"STATE", "TX"},       {"ZIP", "7870"},    {"ACCOUNT_NO", "A'1-" + last},
                  {"BOX1", "01/15/2014"}, {"BOX2", "12/1/2015"}, {"BOX3", "10.5"}, {"BOX6", "100"}};
}

// Covers both halves of a correction, the previous and the corrected values. Expected back are
// "111-22-3333" for the slashed SSN, "0.00" for "0", "1234.50" for "1,234.5", "DD" for "dd", and
// "X" for the "N" in PRE_STAT_EMP.
Fields goodW2C(const QString& ssn, const QString& last)
{
    return Fields{{"CORR_SSN", ssn},       {"FIRSTNAME", "ANN"},     {"LASTNAME", last},    {"ADDRESS1", "1 MAIN ST"},
                  {"CITY", "BOISE"},       {"STATE", "id"},          {"ZIP", "83702"},      {"INCORR_SSN", "111/22/3333"},
                  {"INCORR_NAME", "O'NEIL"}, {"PRE_BOX1", "0"},      {"CORR_BOX1", "1,234.5"}, {"PRE_STAT_EMP", "N"},
                  {"CORR_CODE12A", "dd"},  {"CORR_AMT12A", "5"}};
}

// The rows of one TIN a case stages beside a good row of another, what their error
// rows say and how many of them stay.
struct Case {
    // Must hold at least one row, since the failure label reads the first one. Each row needs the
    // last name CHECKED for its notes to be seen.
    QList<Fields> rows;
    // One entry per expected error row, repeats included, in any order.
    QStringList notes;
    // Leaves out the good row of the other TIN. It can be above zero beside notes, because a
    // finding such as a duplicate is listed without refusing the rows.
    int kept;
};

} // namespace

class ImportOtherWageFormsTest : public ImportFixture {
protected:
    // Runs each case beside a good row of another TIN (last name KEPT).
    void check(const ImportForm& form, Fields (*good)(const QString&, const QString&), const QList<Case>& cases,
               bool allSsn = false)
    {
        // Nothing is cleared between cases here, so the expectations hold only because each
        // clean-up run replaces the staged and error rows of the run before.
        for (const Case& c : cases) {
            QList<QStringList> sheet{sheetRow(form, good("345-67-8901", "KEPT"))};
            for (const Fields& row : c.rows)
                sheet.append(sheetRow(form, row));
            const ImportRun run = cleanUpForm(form, sheet, 1, allSsn);
            // The staged TIN column's name doubles as the key into the field map, so the label
            // shows the TIN as typed in the case's first row.
            const std::string label = QString(form.formCode + QLatin1Char(' ') + c.rows.first().value(form.staged.tin)).toStdString();
            QStringList notes;
            // Selecting by last name keeps the two TINs apart, which is why the cases provoke name
            // conflicts through FIRSTNAME or NAME2 and leave LASTNAME alone.
            for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE LastName = 'CHECKED'"))
                notes.append(row.value(0).toString());
            EXPECT_EQ(sorted(notes), sorted(c.notes)) << label;
            // A refused TIN must not drag its neighbour's row into the error list.
            EXPECT_EQ(count("TempPayeeErr", "LastName = 'KEPT'"), 0) << label;
            EXPECT_EQ(count("TempPayeeErr", "FILETYPE <> ?", {form.formCode}), 0) << label;
            // The 1 is the good row. For a pair of plain duplicates, kept is 2 and the total must
            // be 3, although both rows are also listed as errors.
            EXPECT_EQ(run.total, 1 + c.kept) << label;
        }
    }
};

// The note counts add up per finding. Two rows of one TIN give 2 duplicate notes, and a name
// conflict lists both again, making 4. "ann" against "ANN" is no conflict, so that pair stays at
// 2. The name conflict removes the rows, so a wrong date beside it adds nothing and the count
// stays 4. The text "abc2016" earns both date messages, so the year finding does not depend on a
// readable date.
TEST_F(ImportOtherWageFormsTest, W2GChecks)
{
    const Fields one = goodW2G("234-56-7890", "CHECKED");
    const QString names = "Same TIN with different First and Last Name";
    check(ImportW2GForm(), goodW2G,
          {
              {{one}, {}, 1},
              {{one, with(one, {{"FIRSTNAME", "ann"}})}, times(2, "Duplicate SSN"), 2},
              // The duplicates are listed before the later checks take their rows out, and
              // every error row of the TIN reads the last check's message; a TIN the name
              // check takes out meets no date check.
              {{one, with(one, {{"FIRSTNAME", "BOB"}})}, times(4, names), 0},
              {{one, with(one, {{"BOX2", "06/15/2016"}})}, times(4, "Incorrect Date"), 0},
              {{one, with(one, {{"FIRSTNAME", "BOB"}, {"BOX2", "06/15/2016"}})}, times(4, names), 0},
              {{with(one, {{"BOX2", "06/15/2016"}}), with(one, {{"FIRSTNAME", "BOB"}})}, times(4, names), 0},
              {{with(one, {{"BOX9", "234567890"}}), with(one, {{"BOX9", "234567890"}})},
               times(6, "TIN not in proper format"),
               0},
              // A TIN the rules refuse meets no later check.
              {{with(one, {{"BOX9", "234567890"}, {"BOX2", ""}})}, {"TIN not in proper format"}, 0},
              {{with(one, {{"BOX2", ""}})}, {"No Date"}, 0},
              {{with(one, {{"BOX2", "abc2016"}})}, {"No Date", "Incorrect Date"}, 0},
              {{with(one, {{"BOX9", "234567890"}})}, {"TIN not in proper format"}, 0},
              {{with(one, {{"BOX9", "12-345678"}})}, {"Incorrect TIN"}, 0},
              {{with(one, {{"BOX9", "99-1234567"}})}, {"Invalid TIN"}, 0},
              {{with(one, {{"BOX9", "234/56/7890"}})}, {}, 1},
          });
}

// Unlike on the W-2G, a name conflict here leaves the rows staged, so they go on to the date
// check: 2 duplicate notes, 2 for the names and 2 for the date make 6. With three rows named ANN,
// BOB and CARL there are 3 duplicate notes, then two findings of 3 rows each, making 9.
// "2/30/2015" is no calendar date and gets "No Date" alone.
TEST_F(ImportOtherWageFormsTest, Form3922Checks)
{
    const Fields one = good3922("234-56-7890", "CHECKED");
    check(Import3922Form(), good3922,
          {
              {{one}, {}, 1},
              {{one, with(one, {{"FIRSTNAME", "ann"}})}, times(2, "Duplicate TIN"), 2},
              // Every error row of a TIN reads the last check's message: the names', the
              // date's, the TIN rules'.
              {{one, with(one, {{"FIRSTNAME", "BOB"}})}, times(4, "Same TIN with different First and Last Name"), 2},
              {{one, with(one, {{"NAME2", "TRUST"}})}, times(4, "Same TIN with different Second Name"), 2},
              // Each row named otherwise than the first is a finding of its own, which
              // lists every row of the TIN again.
              {{one, with(one, {{"FIRSTNAME", "BOB"}}), with(one, {{"FIRSTNAME", "CARL"}})},
               times(9, "Same TIN with different First and Last Name"),
               3},
              {{one, with(one, {{"FIRSTNAME", "BOB"}, {"BOX1", "12/31/2016"}})}, times(6, "Incorrect Date"), 0},
              {{with(one, {{"TIN", "234567890"}}), with(one, {{"TIN", "234567890"}})},
               times(6, "TIN not in proper format"),
               0},
              {{with(one, {{"BOX1", "12/31/2016"}})}, {"Incorrect Date"}, 0},
              {{with(one, {{"BOX1", "2/30/2015"}})}, {"No Date"}, 0},
              {{with(one, {{"BOX1", "abc2016"}})}, {"No Date", "Incorrect Date"}, 0},
              {{with(one, {{"TIN", "234567890"}})}, {"TIN not in proper format"}, 0},
              {{with(one, {{"TIN", "123-45-678"}})}, {"TIN not in proper format"}, 0},
              {{with(one, {{"TIN", "12/3456789"}})}, {}, 1},
          });
    // "All SSN" regroups every TIN as an SSN.
    check(Import3922Form(), good3922, {{{with(one, {{"TIN", "234567890"}, {"BOX3", "0"}})}, {}, 1}}, true);
    // Reads what the run just above left staged. The same "234567890" was refused in the cases
    // before it, where the flag was off.
    EXPECT_EQ(rows("SELECT TIN, BOX3 FROM y153922 WHERE LASTNAME = 'CHECKED'"),
              (QList<QVariantList>{{"234-56-7890", "0.00"}}));
}

// Two badly formatted rows give 4 notes here, 2 for the duplicates and 2 for the format, where the
// other two forms give 6. Three rows with one differing first name give 3 and 3, since the one
// differing name makes a single finding.
TEST_F(ImportOtherWageFormsTest, W2CChecks)
{
    const Fields one = goodW2C("234-56-7890", "CHECKED");
    check(ImportW2CForm(), goodW2C,
          {
              {{one}, {}, 1},
              {{one, with(one, {{"FIRSTNAME", "ann"}})}, times(2, "Duplicate SSN"), 2},
              // The duplicates are listed before the later checks take their rows out,
              // and read the message of the check that does.
              {{one, with(one, {{"FIRSTNAME", "BOB"}})}, times(4, "Same SSN with different First and Last Name"), 0},
              {{one, with(one, {{"FIRSTNAME", "BOB"}}), one},
               times(6, "Same SSN with different First and Last Name"),
               0},
              {{with(one, {{"CORR_SSN", "234567890"}}), with(one, {{"CORR_SSN", "234567890"}})},
               times(4, "SSN not in proper format"),
               0},
              {{with(one, {{"CORR_SSN", "234567890"}})}, {"SSN not in proper format"}, 0},
              {{with(one, {{"CORR_SSN", "234-56-789"}})}, {"Incorrect SSN"}, 0},
              {{with(one, {{"CORR_SSN", "912-34-5678"}})}, {"Invalid SSN"}, 0},
              {{with(one, {{"CORR_SSN", "234/56/7890"}})}, {}, 1},
          });
    // Looks at the staging table as the last case left it, the one with "234/56/7890", so a case
    // added after that one would change what is read here.
    EXPECT_EQ(rows("SELECT CORR_SSN, INCORR_SSN, PRE_BOX1, CORR_BOX1, PRE_STAT_EMP, CORR_STAT_EMP, YEAR FROM y15W2C "
                   "WHERE LASTNAME = 'CHECKED'"),
              (QList<QVariantList>{{"234-56-7890", "111-22-3333", "0.00", "1234.50", "X", "", "2014"}}));
}

// Tried as a new user would: a W-2G workbook of two winners from row 2.
TEST_F(ImportOtherWageFormsTest, W2GWorkbookAppendsWinnersWithoutAccountNumbers)
{
    const ImportForm& w2g = ImportW2GForm();
    QTemporaryDir dir;
    const QString path = dir.filePath("winners.xlsx");
    // The last argument is the row the data starts on. The second winner has a blank STATE but
    // still carries the good row's ZIP, which lets the test see that the foreign address line uses
    // the postal code instead.
    WriteTextWorkbook(path, w2g.worksheet,
                      {sheetRow(w2g, goodW2G("234-56-7890", "O'HARA")),
                       sheetRow(w2g, with(goodW2G("12-3456780", "ABROAD"), {{"STATE", ""},
                                                                               {"PROVINCE", "ON"},
                                                                               {"POSTALCODE", "M5V 2T6"},
                                                                               {"COUNTRYCODE", "CA"}})),
                       sheetRow(w2g, goodW2G("456-78-9012", "PASTCOUNT"))},
                      2);
    // Three rows were written and the 2 limits the read to the first two; PASTCOUNT is a good row
    // and would be imported if it were read.
    const ImportSheet sheet = ReadExcelW2G(path, 2);
    // Stops the test here, since the rows of a failed read would make the later failures
    // misleading.
    ASSERT_TRUE(sheet.read.ok());
    const ImportRun run = importForm(w2g, sheet.rows);
    EXPECT_EQ(run.total, 2);
    // Taken from the country table so that the test does not fix the name's spelling. Trimming
    // below removes the trailing space that an empty name would leave.
    const QString canada = scalar("SELECT CountryName FROM SSA_Country WHERE CountryCode = 'CA'").toString();
    // The order is by text, so "12-3456780" comes before "234-56-7890". The apostrophe of O'HARA
    // is stored as a double quote.
    EXPECT_EQ(rows("SELECT EE_SSN, EE_LNAME, EE_CSZ, Box1, Box2, Box3, Box4, FINISHED, ID_CLIENT, VOID, YEAR, E_NAME "
                   "FROM W2G ORDER BY EE_SSN"),
              (QList<QVariantList>{
                  {"12-3456780", "ABROAD", QString("RENO, ON, M5V 2T6 " + canada).trimmed(), "1500.00", "150.00", "BJ",
                   "06/15/2015", -1, "1", "", "", "Acme"},
                  {"234-56-7890", "O\"HARA", "RENO, NV 89501", "1500.00", "150.00", "BJ", "06/15/2015", -1, "1", "", "",
                   "Acme"}}));
    // CHKSSN tells the two kinds of TIN apart: 0 for the one grouped 2-7 and -1 for the one
    // grouped 3-2-4.
    EXPECT_EQ(rows("SELECT SSN, CHKSSN, PHONE, [W2G] FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"),
              (QList<QVariantList>{{"12-3456780", 0, "(775) 555-1234", -1}, {"234-56-7890", -1, "(775) 555-1234", -1}}));
    EXPECT_EQ(count("CONTROLID"), 0);
    EXPECT_EQ(count("EFileLog"), 0);
    EXPECT_EQ(count("1096", "COMPFEDID = 1 AND W2G = 'X'"), 1);
}

// Add mode over a recipient on file; the account numbers of every 3922 of the payer.
TEST_F(ImportOtherWageFormsTest, Form3922AppendsAndRebuildsAccountNumbers)
{
    addRecipient(1, 4, "234-56-7890", "ANN", "CHECKED", "234-56-7890   CHECKED, ANN");
    // An older return of the same recipient, with its account number on the form but no CONTROLID
    // row inserted for it.
    insertRow("3922", {{"COMPFEDID", 1}, {"PERSID", 4}, {"ID_CLIENT", "1"}, {"R_SSN", "234-56-7890"},
                       {"ACCT_NO", "OLD"}, {"FINISHED", -1}});
    const ImportForm& form = Import3922Form();
    importForm(form, {sheetRow(form, good3922("234-56-7890", "CHECKED"))}, 1, true);
    // The older return keeps its number and its null fields, and the new one takes the next
    // ID_CLIENT, "2", under the same PERSID.
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, R_CSZ, ACCT_NO, BOX3, FINISHED FROM [3922] ORDER BY ID_CLIENT"),
              (QList<QVariantList>{{4, "1", QVariant(), "OLD", QVariant(), -1},
                                   {4, "2", "AUSTIN, TX 07870", "A1-CHECKED", "10.50", -1}}));
    // "OLD" must appear too, which shows the numbers are collected from the returns on file and
    // not just from the imported rows.
    EXPECT_EQ(rows("SELECT PERSID, CLIENTID, TAXFORM, ACCOUNTNUMBER FROM CONTROLID ORDER BY CLIENTID"),
              (QList<QVariantList>{{4, "1", "3922", "OLD"}, {4, "2", "3922", "A1-CHECKED"}}));
    // The recipient is matched to the one on file, so no second PERSON row appears.
    EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 1);
    EXPECT_EQ(count("EFileLog"), 0);
}

TEST_F(ImportOtherWageFormsTest, W2CAppendTakesTheYearAndNoAccountNumbers)
{
    // One W3C row for the importing payer and one for another, so the last check can tell whether
    // the removal is limited to the payer.
    insertRow("W3C", {{"COMPFEDID", 1}});
    insertRow("W3C", {{"COMPFEDID", 2}});
    const ImportForm& w2c = ImportW2CForm();
    // Two corrections for one SSN under the same name are duplicates, which are noted but still
    // appended.
    importForm(w2c, {sheetRow(w2c, goodW2C("234-56-7890", "CHECKED")),
                     sheetRow(w2c, with(goodW2C("234-56-7890", "CHECKED"), {{"CORR_BOX1", "99"}}))});
    const QVariantList payer = rows("SELECT CITY, STATE, ZIP FROM COMPANY WHERE COMPANYID = 1").value(0);
    const QString payerLine = payer.value(0).toString().trimmed() + ", " + payer.value(1).toString() + ' '
                              + payer.value(2).toString();
    // The staged year "2014" lands in YR_CORR, while YEAR holds the mark "X". Both returns share
    // PERSID 1 and are numbered "1" and "2" by ID_CLIENT.
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, YR_CORR, YEAR, EE_CSZ, E_CSZ, INCOR_SSN, INCOR_NAM, WAGES, CORR_WAGE, "
                   "STAT_EE, CORR_CODE12A, CORR_AMT12A, FORM_CORR, VOID FROM W2C ORDER BY ID_CLIENT"),
              (QList<QVariantList>{{1, "1", "2014", "X", "BOISE, ID 83702", payerLine, "111-22-3333", "O\"NEIL", "0.00",
                                    "1234.50", "X", "DD", "5.00", "", ""},
                                   {1, "2", "2014", "X", "BOISE, ID 83702", payerLine, "111-22-3333", "O\"NEIL", "0.00",
                                    "99.00", "X", "DD", "5.00", "", ""}}));
    EXPECT_EQ(rows("SELECT PersID, SSN, [W2C] FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{1, "234-56-7890", -1}}));
    EXPECT_EQ(count("CONTROLID"), 0);
    EXPECT_EQ(count("EFileLog"), 0);
    EXPECT_EQ(rows("SELECT COMPFEDID FROM W3C"), (QList<QVariantList>{{2}}));
}

// A W-2C amount too large for any box is shaped like the others and refused with its
// row's SSN; the other employees are imported.
TEST_F(ImportOtherWageFormsTest, AW2CAmountTooLargeRejectsItsSsnOnly)
{
    const ImportForm& w2c = ImportW2CForm();
    const ImportRun run = importForm(w2c, {sheetRow(w2c, with(goodW2C("234-56-7890", "CHECKED"),
                                                                {{"CORR_ST_WAGE2", "1,234,567,890,123"}})),
                                           sheetRow(w2c, goodW2C("345-67-8901", "KEPT"))});
    EXPECT_EQ(run.total, 1);
    // No filter on the query, so it also shows that the other employee has no error row. The text
    // comes from the shared message, so rewording it does not break the test.
    EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr"),
              (QList<QVariantList>{{"234-56-7890", MaxAmountMessage().text}}));
    EXPECT_EQ(rows("SELECT EE_SSN FROM W2C"), (QList<QVariantList>{{"345-67-8901"}}));
}

// A correction keeps the employee's name, suffix and address as typed, special
// characters and all, in the return and on the recipient, a recipient on file included;
// a W-2G still drops them.
TEST_F(ImportOtherWageFormsTest, AW2CKeepsTheSpecialCharactersOfNamesAndAddresses)
{
    // Puts the second employee on file first, so that both paths are covered: a recipient the
    // import creates and one it updates.
    addRecipient(1, 4, "345-67-8901", "ANN", "ON FILE", "345-67-8901   ON FILE, ANN");
    const ImportForm& w2c = ImportW2CForm();
    const Fields special{{"LASTNAME", "SMITH (JR)"}, {"SUFFIX", "J#R"}, {"ADDRESS1", "12 MAIN ST #4"},
                         {"ADDRESS2", "C/O [ACME]"}, {"CITY", "ST. PAUL!"}};
    importForm(w2c, {sheetRow(w2c, with(goodW2C("234-56-7890", "X"), special)),
                     sheetRow(w2c, with(goodW2C("345-67-8901", "ON FILE"), {{"ADDRESS1", "9 ELM #2"}}))});
    EXPECT_EQ(rows("SELECT EE_LNAME, EE_SUFFIX, EE_ADDR1, EE_ADDR2, EE_CSZ FROM W2C WHERE EE_SSN = '234-56-7890'"),
              (QList<QVariantList>{{"SMITH (JR)", "J#R", "12 MAIN ST #4", "C/O [ACME]", "ST. PAUL!, ID 83702"}}));
    EXPECT_EQ(rows("SELECT LNAME, SUFFIX, ADDRESS1, ADDRESS2, CITY FROM PERSON WHERE SSN = '234-56-7890'"),
              (QList<QVariantList>{{"SMITH (JR)", "J#R", "12 MAIN ST #4", "C/O [ACME]", "ST. PAUL!"}}));
    EXPECT_EQ(rows("SELECT ADDRESS1 FROM PERSON WHERE SSN = '345-67-8901'"), (QList<QVariantList>{{"9 ELM #2"}}));

    const ImportForm& w2g = ImportW2GForm();
    // The same name and street as the W-2C row above, so the two results differ by form alone: the
    // parentheses and the "#" go, the letters and spaces stay.
    importForm(w2g, {sheetRow(w2g, with(goodW2G("234-56-7890", "SMITH (JR)"), {{"ADDR_LN1", "12 MAIN ST #4"}}))});
    EXPECT_EQ(rows("SELECT EE_LNAME, EE_ADDR1 FROM W2G"), (QList<QVariantList>{{"SMITH JR", "12 MAIN ST 4"}}));
}

// A W-2C row of a refused SSN is listed once for its errors however many its SSN has,
// besides its duplicate's row, which reads the same message; the error count is the
// returns refused, not another payer's rows.
TEST_F(ImportOtherWageFormsTest, ARefusedW2CRowIsListedOnceAndCountedForItsPayer)
{
    // Present before the run, so an error count taken over the whole table would come out too
    // high.
    insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "999-99-9999"}, {"FILETYPE", "W2C"}, {"NOTES", "other payer"}});
    const ImportForm& w2c = ImportW2CForm();
    const Fields bad = goodW2C("234567890", "CHECKED");
    const ImportRun run = cleanUpForm(w2c, {sheetRow(w2c, bad), sheetRow(w2c, bad), sheetRow(w2c, goodW2C("345-67-8901", "KEPT"))});
    // Each of the two bad rows appears once as a duplicate and once for its format, 2 x 2 = 4.
    EXPECT_EQ(rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1"),
              (QList<QVariantList>(4, {"SSN not in proper format"})));
    // Counts the 2 refused returns, not their 4 listed rows.
    EXPECT_EQ(run.errors, 2);
    EXPECT_EQ(run.total, 1);
}

// A W-2C import leaves the TIN kind of the payer's "APPLIED FOR" recipients of other
// forms as it was.
TEST_F(ImportOtherWageFormsTest, AnAppliedForRecipientKeepsItsTinKindAfterAW2CImport)
{
    // Starts with CHKSSN at -1, so a run that reset the flag for this payer's recipients would
    // show.
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 7}, {"SSN", "APPLIED FOR"}, {"LNAME", "WAITING"}, {"CHKSSN", -1}});
    const ImportForm& w2c = ImportW2CForm();
    importForm(w2c, {sheetRow(w2c, goodW2C("234-56-7890", "CHECKED"))}, 1, true);
    // Proves the import really appended a return; otherwise an unchanged flag would mean nothing.
    EXPECT_EQ(count("W2C", "COMPFEDID = 1"), 1);
    EXPECT_EQ(rows("SELECT CHKSSN FROM PERSON WHERE PersID = 7 AND COMPANYID = 1"), (QList<QVariantList>{{-1}}));
}
