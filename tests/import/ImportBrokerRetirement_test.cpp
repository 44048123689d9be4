#include "ImportCleanUp.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "WorkbookFiles.h"
#include "modAppend1099A.h"
#include "modAppend1099B.h"
#include "modAppend1099R.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The 1099-B, 1099-R and 1099-A imports: their own checks, what their appends write
// and the frame's pieces they brought (dates, exclusive boxes, row-only rejection).

namespace {

using Fields = QMap<QString, QString>;

Fields person(const QString& tin, const QString& last)
{
    return {{"TIN", tin},        {"FIRSTNAME", "ANN"}, {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
            {"CITY", "DENVER"},  {"STATE", "CO"},      {"ZIP", "80202"}};
}

Fields sale(const QString& tin, const QString& last)
{
    Fields row = person(tin, last);
    row.insert({{"BOX1B", "1/5/2015"}, {"BOX1C", "6/30/2015"}, {"BOX1D", "500"}, {"BOX1E", "400"}, {"FORM8949", "A"}});
    return row;
}

Fields distribution(const QString& tin, const QString& last)
{
    Fields row = person(tin, last);
    row.insert({{"BOX1", "1000"}, {"BOX2A", "800"}, {"BOX7_DIST_CODE", "7"}});
    return row;
}

Fields abandonment(const QString& tin, const QString& last)
{
    Fields row = person(tin, last);
    row.insert({{"BOX1", "3/1/2015"}, {"BOX2", "90000"}, {"BOX4", "85000"}});
    return row;
}

Fields with(Fields row, const Fields& cells)
{
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

const QString kBox811 = QStringLiteral("Boxes 8-11 are used.  Boxes 1b") + QChar(0x2013) + QStringLiteral("3 and 5-7 should not be used");

} // namespace

class ImportBrokerRetirementTest : public ImportFixture {
protected:
    ImportRun runOf(const ImportForm& form, qint64 payer, bool append = false)
    {
        ImportRun run = runFor(payer, append);
        run.formCode = form.formCode;
        return run;
    }
    ImportRun cleanUpRows(const ImportForm& form, const QList<QStringList>& sheet, bool allSsn = false)
    {
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM " + form.stagingTable());
        ImportRun run = runOf(form, 1);
        run.allSsn = allSsn;
        StageImportRows(db, run, form, sheet);
        CleanUpImport(db, run, form, prefixes);
        return run;
    }
    ImportRun importRows(const ImportForm& form, const QList<QStringList>& sheet, qint64 payer = 1, bool append = false)
    {
        ImportRun run = runOf(form, payer, append);
        const ImportOutcome outcome = RunImport(db, run, form, sheet, prefixes);
        EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        return run;
    }
};

// Each case stages a faulty row, a good row of the same TIN and a row of another TIN:
// the codes of the faulty row are listed once per row of its TIN; a TIN code takes out
// the whole TIN, any other code only the faulty row.
TEST_F(ImportBrokerRetirementTest, The1099BChecksListEachCodeAndRejectTheRightRows)
{
    struct Case {
        Fields cells;
        QStringList notes;   // the error list's notes for the faulty row's TIN, in order
        bool wholeTin;
    };
    QList<Case> cases = {
        {{}, {}, false},
        {{{"TIN", "400123456"}}, {"The TIN not in proper format"}, true},
        {{{"TIN", "400-123456"}}, {"The TIN not in proper format"}, true},
        {{{"TIN", "12-345678"}}, {"The TIN is incorrect"}, true},
        {{{"TIN", "400-12-34567"}}, {"The TIN is incorrect"}, true},
        {{{"TIN", "99-3456789"}}, {"The TIN is invalid"}, true},
        // A word in box 1b where box 1d asks for its date is named by the stage (the fit's
        // tests); an empty one is missing.
        {{{"BOX1B", ""}}, {"The Date (f1b_date) is missing"}, false},
        {{{"BOX1B", "VARIOUS"}, {"BOX5", "T"}}, {}, false},
        {{{"BOX1B", ""}, {"BOX1C", ""}, {"BOX1D", ""}}, {}, false},
        {{{"BOX1C", ""}, {"BOX5", "T"}}, {"The Date (f1c_date) is missing"}, false},
        {{{"BOX1B", "01/15/2016"}}, {"The Date (f1b_date) is wrong", "The date in Box 1c must be greater than box 1b"}, false},
        {{{"BOX1B", "01/15/2016"}, {"BOX1C", "1/16/2016"}}, {"The Date (f1b_date) is wrong", "The Date (f1c_date) is wrong"}, false},
        {{{"BOX1B", "12/31/2015"}, {"BOX1C", "12/31/2015"}}, {}, false},
        {{{"BOX1C", "7/1/2016"}}, {"The Date (f1c_date) is wrong"}, false},
        {{{"BOX1B", "3/1/2015"}, {"BOX1C", "2/27/2015"}}, {"The date in Box 1c must be greater than box 1b"}, false},
        {{{"BOX1B", ""}, {"BOX1C", "2/27/2015"}}, {"The Date (f1b_date) is missing"}, false},
        {{{"BOX8", "100"}, {"BOX11", "100"}}, {kBox811}, false},
        {{{"BOX8", "100"}}, {kBox811, "Box 11 must equal the total of boxes 8, 9 and 10"}, false},
        {{{"BOX1B", ""}, {"BOX1C", ""}, {"BOX1D", ""}, {"BOX1E", ""}, {"BOX2_1", "T"}, {"BOX8", "0.10"}, {"BOX9", "0.20"},
          {"BOX11", "0.30"}},
         {},
         false},
        {{{"BOX1B", ""}, {"BOX1C", ""}, {"BOX1D", ""}, {"BOX1E", ""}, {"BOX8", "0.10"}, {"BOX9", "0.20"}, {"BOX11", "0.31"}},
         {"Box 11 must equal the total of boxes 8, 9 and 10"},
         false},
        {{{"BOX1D", "9,999,999,999.99"}}, {}, false},
        {{{"BOX16_1", "10000000000"}}, {"The maximum amount allowed in this field is 9,999,999,999.99."}, false},
    };
    // An amount too large is listed before the use of boxes 8 to 11.
    for (const char* box : {"1D", "1E", "1G", "4", "8", "9", "10", "11", "13"}) {
        const QString field = QStringLiteral("BOX") + QLatin1String(box);
        QStringList notes{QStringLiteral("Maximum amount allowed in Box ") + QLatin1String(box)
                          + QStringLiteral(" is 9,999,999,999.99")};
        if (field == QLatin1String("BOX8") || field == QLatin1String("BOX9") || field == QLatin1String("BOX10")
            || field == QLatin1String("BOX11"))
            notes << kBox811 << QStringLiteral("Box 11 must equal the total of boxes 8, 9 and 10");
        cases.append({{{field, "-10000000000"}}, notes, false});
    }
    cases.append({{{"BOX1B", "01/15/2016"}, {"BOX1D", "10000000000"}, {"BOX8", "100"}, {"BOX11", "100"}},
                  {"The Date (f1b_date) is wrong", "The date in Box 1c must be greater than box 1b",
                   "Maximum amount allowed in Box 1D is 9,999,999,999.99", kBox811},
                  false});
    // Two amounts too large: each is listed.
    cases.append({{{"BOX1D", "10000000000"}, {"BOX4", "10000000000"}},
                  {"Maximum amount allowed in Box 1D is 9,999,999,999.99", "Maximum amount allowed in Box 4 is 9,999,999,999.99"},
                  false});
    const ImportForm& b = Import1099BForm();
    for (const Case& c : cases) {
        const std::string label = QString(c.cells.keys().join(QLatin1Char(',')) + QLatin1Char('=')
                                          + c.cells.values().join(QLatin1Char(',')))
                                      .toStdString();
        const Fields bad = with(sale("400-12-3456", "BAD"), c.cells);
        const bool ownTin = c.cells.contains("TIN");
        const ImportRun run = cleanUpRows(b, {sheetRow(b, bad), sheetRow(b, sale("400-12-3456", "GOOD")),
                                              sheetRow(b, sale("401-12-3456", "OTHER"))});
        QList<QVariantList> kept = rows("SELECT LASTNAME FROM y151099B ORDER BY rowid");
        QList<QVariantList> expectedKept{{"GOOD"}, {"OTHER"}};
        if (c.notes.isEmpty())
            expectedKept.prepend({"BAD"});
        else if (c.wholeTin && !ownTin)
            expectedKept = {{"OTHER"}};
        EXPECT_EQ(kept, expectedKept) << label;
        // Every row of the TIN is listed with each code, the rows in staged order.
        QList<QVariantList> expectedErrors;
        const QStringList listed = ownTin ? QStringList{"BAD"} : QStringList{"BAD", "GOOD"};
        for (const QString& last : listed)
            for (const QString& note : c.notes)
                expectedErrors.append({last, note, "1099B"});
        EXPECT_EQ(rows("SELECT LastName, NOTES, FILETYPE FROM TempPayeeErr ORDER BY rowid"), expectedErrors) << label;
        EXPECT_EQ(run.original, 3) << label;
        EXPECT_EQ(run.total, expectedKept.size()) << label;
    }
}

// The stage step keeps the dates mm/dd/yyyy and ticks a box only for "T"; a TIN that is
// no number is "APPLIED FOR" and skips the checks, but an amount too large still
// rejects it with an error row, which names the TIN as the sheet writes it.
TEST_F(ImportBrokerRetirementTest, The1099BStageKeepsDatesAndTicksAndAppliedForRowsSkipTheChecks)
{
    const ImportForm& b = Import1099BForm();
    cleanUpRows(b, {sheetRow(b, with(sale("400-12-3456", "A"), {{"BOX1B", "1/5/2015"}, {"BOX3", "t"}, {"BOX5", "TRUE"},
                                                               {"BOX7", "F"}, {"BOX2_1", "FALSE"}, {"BOX1A", "O'NEIL CO"},
                                                               {"CUSIP", "12'3"}, {"BOX1D", "1,234.5"}})),
                    sheetRow(b, with(sale("n/a", "B"), {{"BOX1B", "VARIOUS"}})),
                    sheetRow(b, with(sale("pending", "C"), {{"BOX4", "10000000000"}}))});
    EXPECT_EQ(rows("SELECT LASTNAME, TIN, BOX1B, BOX1C, BOX3, BOX5, BOX7, BOX2_1, BOX1A, CUSIP, BOX1D FROM y151099B "
                   "ORDER BY rowid"),
              (QList<QVariantList>{{"A", "400-12-3456", "01/05/2015", "06/30/2015", "X", "X", "", "", "O'NEIL CO", "12'3",
                                    "1234.50"},
                                   {"B", "APPLIED FOR", "VARIOUS", "06/30/2015", "", "", "", "", "", "", "500.00"}}));
    EXPECT_EQ(rows("SELECT SSN, LastName, NOTES FROM TempPayeeErr"),
              (QList<QVariantList>{{"pending", "C", "Maximum amount allowed in Box 4 is 9,999,999,999.99"}}));
}

// The example of a new user: three records from row 10, one with the date acquired
// after the date sold; the two returns carry their Form 8949 wording, boxes 2 and 6
// tick one box each, and the payer's e-file log row is new. The other payer's returns,
// recipients, wording and error rows stay as they were.
TEST_F(ImportBrokerRetirementTest, A1099BWorkbookImportAppendsTwoOfThreeWithTheirWording)
{
    const ImportForm& b = Import1099BForm();
    insertRow("1099B", {{"COMPFEDID", 2}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"R_SSN", "400-12-3456"},
                        {"FORM8949_0", "A"}, {"FINISHED", -1}});
    insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "400-12-3456"}, {"FILETYPE", "1099B"}, {"NOTES", "DateSmallC"}});
    insertRow("EFileLog", {{"CompanyID", 1}, {"TaxForm", "1099B"}, {"Pay_Year", "2015"}, {"FileIndicator", "FF"}});
    auto otherPayer = [&] {
        QList<QVariantList> all = rows("SELECT PERSID, ID_CLIENT, FORM8949_0, FORM8949_1 FROM [1099B] WHERE COMPFEDID = 2");
        all += rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 2");
        all += rows("SELECT count(*) FROM PERSON WHERE COMPANYID = 2");
        return all;
    };
    const QList<QVariantList> before = otherPayer();

    QTemporaryDir dir;
    const QString path = dir.filePath("b.xlsx");
    QList<QStringList> sheet;
    sheet.append(sheetRow(b, with(sale("400-12-3456", "DOE"), {{"BOX2_1", "T"}, {"BOX2_2", "T"},
                                                              {"BOX6_2", "T"}, {"ZIP", "2134"},
                                                              {"ACCOUNT_NO", "AB'12"}})));
    sheet.append(sheetRow(b, with(sale("401-12-3456", "ROE"), {{"FORM8949", "b"}})));
    sheet.append(sheetRow(b, with(sale("402-12-3456", "LATE"), {{"BOX1B", "3/1/2015"}, {"BOX1C", "2/27/2015"}})));
    WriteTextWorkbook(path, "y151099B", sheet, 10);
    const ImportSheet read = ReadExcel1099B(path, 3);
    ASSERT_TRUE(read.read.ok());
    const ImportRun run = importRows(b, read.rows);
    EXPECT_EQ(run.original, 3);
    EXPECT_EQ(run.errors, 1);   // this import's refused row, not the other payer's listed one
    EXPECT_EQ(run.total, 2);
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr WHERE CompanyID = 1"),
              (QList<QVariantList>{{"LATE", "The date in Box 1c must be greater than box 1b"}}));
    EXPECT_EQ(rows("SELECT R_LNAME, ID_CLIENT, ACCT_NO, R_CSZ, FORM8949_0, FORM8949_1, FORM8949_2, FORM8949_3, BOX2_1, "
                   "BOX2_2, BOX6_1, BOX6_2, BOX1B, BOX1C FROM [1099B] WHERE COMPFEDID = 1 ORDER BY R_LNAME"),
              (QList<QVariantList>{{"DOE", "1", "AB12", "DENVER, CO 02134", "A", "Short-term transactions",
                                    "reported on Form(s) 1099-B", "showing basis was reported to the IRS", "X", "", "",
                                    "X", "01/05/2015", "06/30/2015"},
                                   {"ROE", "1", "", "DENVER, CO 80202", "B", "Short-term transactions reported",
                                    "on Form(s) 1099-B showing", "basis was NOT reported to the IRS", "", "", "", "",
                                    "01/05/2015", "06/30/2015"}}));
    EXPECT_EQ(rows("SELECT ZIP FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"), (QList<QVariantList>{{"02134"}, {"80202"}}));
    EXPECT_EQ(rows("SELECT FileIndicator, Agency FROM EFileLog WHERE CompanyID = 1 AND TaxForm = '1099B'"),
              (QList<QVariantList>{{"OO", "IRS"}}));
    EXPECT_EQ(otherPayer(), before);
}

// The wording of codes A, B, D and E of the returns an import adds to; code C and the
// other payer's returns keep theirs.
TEST_F(ImportBrokerRetirementTest, TheForm8949WordingFollowsTheCodeOfThePayersReturns)
{
    int id = 0;
    for (const char* code : {"A", "B", "C", "D", "E"})
        insertRow("1099B", {{"COMPFEDID", 1}, {"PERSID", 1}, {"ID_CLIENT", QString::number(++id)}, {"FORM8949_0", code},
                            {"FORM8949_1", QVariant()}, {"FINISHED", -1}});
    insertRow("1099B", {{"COMPFEDID", 2}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"FORM8949_0", "D"}, {"FORM8949_1", "mine"},
                        {"FINISHED", -1}});
    ImportRun run = runOf(Import1099BForm(), 1);
    run.append = true;
    Fill1099BForm8949Wording(db, run);
    EXPECT_EQ(rows("SELECT FORM8949_0, FORM8949_1, ifnull(FORM8949_2, 'null'), ifnull(FORM8949_3, 'null') FROM [1099B] "
                   "ORDER BY COMPFEDID, ID_CLIENT"),
              (QList<QVariantList>{
                  {"A", "Short-term transactions", "reported on Form(s) 1099-B", "showing basis was reported to the IRS"},
                  {"B", "Short-term transactions reported", "on Form(s) 1099-B showing", "basis was NOT reported to the IRS"},
                  {"C", "", "", ""},
                  {"D", "Long-term transaction for", "which the cost or other basis is", "being reported to the IRS"},
                  {"E", "Long-term transaction for", "which the cost or other basis is", "NOT being reported to the IRS"},
                  {"D", "mine", "null", "null"}}));
}

// Add mode numbers a recipient's new return after its older ones; a statement made to
// fail in the append (the wording of an older return) leaves every table as it was.
TEST_F(ImportBrokerRetirementTest, AddModeNumbersOnAndAFailedAppendChangesNothing)
{
    const ImportForm& b = Import1099BForm();
    importRows(b, {sheetRow(b, sale("400-12-3456", "DOE")), sheetRow(b, sale("400-12-3456", "DOE"))});
    importRows(b, {sheetRow(b, sale("400-12-3456", "DOE"))}, 1, true);
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT FROM [1099B] WHERE COMPFEDID = 1 ORDER BY rowid"),
              (QList<QVariantList>{{1, "1"}, {1, "2"}, {1, "3"}}));
    EXPECT_EQ(NextImportClientID1099B(db, 1, "1"), "4");
    EXPECT_EQ(NextImportClientID1099B(db, 1, "400-12-3456"), "1");
    EXPECT_EQ(NextImportPersID1099B(db, 1), "2");

    auto state = [&] {
        QList<QVariantList> all = rows("SELECT PersID, SSN, [1099B] FROM PERSON ORDER BY rowid");
        all += rows("SELECT PERSID, ID_CLIENT, FORM8949_1 FROM [1099B] ORDER BY rowid");
        all += rows("SELECT SSN, NOTES FROM TempPayeeErr ORDER BY rowid");
        all += rows("SELECT AccountNumber FROM CONTROLID ORDER BY rowid");
        all += rows("SELECT CompanyID, TaxForm FROM EFileLog ORDER BY rowid");
        all += rows("SELECT count(*) FROM y151099B");
        return all;
    };
    // An older return without its wording: the step after the append words it.
    insertRow("1099B", {{"COMPFEDID", 1}, {"PERSID", 1}, {"ID_CLIENT", "9"}, {"R_SSN", "400-12-3456"},
                        {"FORM8949_0", "D"}, {"FINISHED", -1}});
    const QList<QVariantList> before = state();
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF FORM8949_1 ON [1099B] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ImportRun run = runOf(b, 1, true);
    const ImportOutcome outcome = RunImport(
        db, run, b, {sheetRow(b, sale("402-12-3456", "NEW")), sheetRow(b, with(sale("403-12-3456", "BAD"), {{"BOX1B", ""}}))},
        prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, "Update FORM8949 fields in 1099B table");
    EXPECT_EQ(state(), before);
}

// The 1099-R box rules, each row's codes in order.
TEST_F(ImportBrokerRetirementTest, The1099RBoxRulesGiveTheirCodes)
{
    struct Case {
        StagedValues cells;
        QStringList codes;
    };
    const Case cases[] = {
        {{{"BOX1", "1000.00"}, {"BOX2A", "800.00"}, {"BOX7_DIST_CODE", "7"}}, {}},
        {{}, {"Box1All", "Box7Code"}},
        {{{"BOX2A", "5.00"}, {"BOX7_DIST_CODE", "7"}}, {"Box1"}},
        {{{"BOX1", "1000.00"}, {"BOX7_DIST_CODE", "G4"}}, {"Box2", "Box2a"}},
        {{{"BOX1", "1000.00"}, {"BOX7_DIST_CODE", "7"}, {"BOX2B_TOTAL_DISTRIBUTION", "X"}}, {"Box2a"}},
        {{{"BOX1", "1000.00"}, {"BOX7_DIST_CODE", "7"}, {"BOX2B_NOT_DETERMINED", "X"}}, {}},
        {{{"BOX1", "1000.00"}, {"BOX2A", "800.00"}}, {"Box7Code"}},
        {{{"BOX1", "1000.00"}, {"BOX2A", "100.00"}, {"BOX7_DIST_CODE", "7"}, {"BOX2B_NOT_DETERMINED", "X"}}, {"Box2Zero"}},
        {{{"BOX1", "1000.00"}, {"BOX2A", "100.00"}, {"BOX7_DIST_CODE", "7"}, {"BOX2B_NOT_DETERMINED", "X"},
          {"BOX7_IRA_SEP_SIMPLE", "X"}},
         {}},
        {{{"BOX1", "1000.00"}, {"BOX2A", "0.00"}, {"BOX7_DIST_CODE", "7"}, {"BOX2B_NOT_DETERMINED", "X"}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check1099RRow(c.cells), c.codes) << c.cells.keys().join(',').toStdString();
}

// A 1099-R rule breaks only its row: both rows of the TIN are listed, the row's last
// code shown as account number; a real account number "Box1" is no fault. An amount
// too large rejects an "APPLIED FOR" row with its error row. "All SSN" regroups TINs.
TEST_F(ImportBrokerRetirementTest, The1099RCleanUpRejectsOnlyTheFaultyRowAndRegroupsWithAllSsn)
{
    const ImportForm& r = Import1099RForm();
    cleanUpRows(r, {sheetRow(r, with(distribution("400-12-3456", "BAD"), {{"BOX2A", ""}, {"ACCOUNT_NO", "ACC1"}})),
                    sheetRow(r, with(distribution("400-12-3456", "GOOD"), {{"ACCOUNT_NO", "Box1"}})),
                    sheetRow(r, with(distribution("n/a", "BIG"), {{"BOX12_1", "99999999999"}})),
                    sheetRow(r, with(distribution("40-1123456", "SSN"), {{"BOX2B_NOT_DETERMINED", "t"},
                                                                        {"BOX2A", "0"}}))},
                true);
    EXPECT_EQ(rows("SELECT LASTNAME, TIN, ACCOUNT_NO, BOX2B_NOT_DETERMINED FROM y151099R ORDER BY rowid"),
              (QList<QVariantList>{{"GOOD", "400-12-3456", "Box1", ""}, {"SSN", "401-12-3456", "", "X"}}));
    EXPECT_EQ(rows("SELECT LastName, SSN, IDNUMBER, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{
                  {"BIG", "n/a", "", "The maximum amount allowed in this field is 9,999,999,999.99."},
                  {"BAD", "400-12-3456", "Box2a", "Taxable amount not determined box 2b is required"},
                  {"BAD", "400-12-3456", "Box2a", "Box 2b (taxable amount not determined) and box 7 are required"},
                  {"GOOD", "400-12-3456", "Box1", "Taxable amount not determined box 2b is required"},
                  {"GOOD", "400-12-3456", "Box1", "Box 2b (taxable amount not determined) and box 7 are required"}}));

    cleanUpRows(r, {sheetRow(r, with(distribution("400-12-3456", "BIG"), {{"BOX1", "10000000000"}})),
                    sheetRow(r, distribution("400-12-34", "SHORT"))});
    EXPECT_EQ(rows("SELECT count(*) FROM y151099R"), (QList<QVariantList>{{0}}));
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{"SHORT", "The TIN is incorrect"},
                                   {"BIG", "Maximum amount allowed in Box 1 is 9,999,999,999.99"}}));

    // A row's amount too large is listed before its box rules.
    cleanUpRows(r, {sheetRow(r, with(distribution("400-12-3456", "ORDER"), {{"BOX1", "10000000000"}, {"BOX7_DIST_CODE", ""}}))});
    const QList<QVariantList> listed = rows("SELECT NOTES FROM TempPayeeErr ORDER BY rowid");
    ASSERT_GE(listed.size(), 2);
    EXPECT_EQ(listed.first(), QVariantList{"Maximum amount allowed in Box 1 is 9,999,999,999.99"});
    EXPECT_TRUE(listed.contains(QVariantList{"Distribution code box 7 is required"}));
}

// The 1099-R return: the box 2b boxes exclusive, the columns of the older box numbers,
// one blank in BLANK1, the street line in R_ADDR1 and the city line of a foreign
// recipient without a province.
TEST_F(ImportBrokerRetirementTest, The1099RAppendWritesItsOwnColumns)
{
    const ImportForm& r = Import1099RForm();
    insertRow("SSA_Country", {{"CountryCode", "QQ"}, {"CountryName", "QLAND"}});
    importRows(r, {sheetRow(r, with(distribution("400-12-3456", "BOTH"),
                                    {{"BOX2B_NOT_DETERMINED", "T"}, {"BOX2B_TOTAL_DISTRIBUTION", "T"}, {"BOX2A", ""},
                                     {"BOX10", "10"}, {"BOX11", "2012"}, {"BOX12_2", "12.2"}, {"BOX16_1", "O'HARE"},
                                     {"BOX17_2", "17.2"}, {"STATE1", "co"}, {"STATE_ID1", "A'1"}, {"ADDR_LN2", "APT 4"},
                                     {"STATE", ""}, {"POSTALCODE", "10115"}, {"COUNTRYCODE", "QQ"}, {"CITY", "BERLIN"}})),
                   sheetRow(r, with(distribution("401-12-3456", "TOTAL"), {{"BOX2B_TOTAL_DISTRIBUTION", "T"}}))});
    EXPECT_EQ(rows("SELECT R_LNAME, TXT2b_1, TXT2b_2, BLANK2, Year_Roth, TXT10_2, TXT14_1, TXT15_2, TXTSTATE_1, "
                   "TXTSTATELN_1, BLANK1, R_ADDR1, R_CSZ, TXTGROSSDIST, TXT7 FROM [1099R] ORDER BY R_LNAME"),
              (QList<QVariantList>{{"BOTH", "X", "", "10.00", "2012", "12.20", "O\"HARE", "17.20", "CO", "A\"1", " ",
                                    "1 MAIN ST APT 4", "BERLIN, 10115 QLAND", "1000.00", "7"},
                                   {"TOTAL", "", "X", "", "", "", "", "", "", "", " ", "1 MAIN ST", "DENVER, CO 80202",
                                    "1000.00", "7"}}));
    EXPECT_EQ(rows("SELECT count(*) FROM EFileLog WHERE CompanyID = 1 AND TaxForm = '1099R'"), (QList<QVariantList>{{1}}));
}

// 1099-A: exactly the count of records is read from row 2; box 1 "1/1/15" is stored
// as the screen holds a date, a box 5 of FALSE ticks nothing, and 13/45/2016 gives one
// "Wrong Date" row and takes out only its row; a TIN rejected on
// two rows gives four error rows. The append writes no e-file log row and no city line
// for a foreign recipient without a province.
TEST_F(ImportBrokerRetirementTest, A1099AImportChecksItsDatesAndTinsAndAppends)
{
    const ImportForm& a = Import1099AForm();
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xlsx");
    QList<QStringList> sheet{
        sheetRow(a, with(abandonment("400-12-3456", "ONE"), {{"BOX1", "1/1/15"}, {"BOX5_YES", "FALSE"},
                                                             {"BOX6_1", "LOT 4'S HOUSE"}})),
        sheetRow(a, with(abandonment("400-12-3456", "TWO"), {{"BOX1", "13/45/2016"}})),
        sheetRow(a, abandonment("99-3456789", "BAD1")),
        sheetRow(a, abandonment("99-3456789", "BAD2")),
        sheetRow(a, with(abandonment("401-12-3456", "FOREIGN"), {{"STATE", ""}, {"POSTALCODE", "10115"}})),
        sheetRow(a, abandonment("402-12-3456", "PAST")),
    };
    WriteTextWorkbook(path, "y151099A", sheet, 2);
    const ImportSheet read = ReadExcel1099A(path, 5);
    ASSERT_TRUE(read.read.ok());
    EXPECT_EQ(read.rows.size(), 5);
    const ImportRun run = importRows(a, read.rows);
    EXPECT_EQ(run.original, 5);
    EXPECT_EQ(run.total, 2);
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{"BAD1", "Invalid TIN"},
                                   {"BAD1", "Invalid TIN"},
                                   {"BAD2", "Invalid TIN"},
                                   {"BAD2", "Invalid TIN"},
                                   {"TWO", "Wrong Date"}}));
    EXPECT_EQ(rows("SELECT R_LNAME, DATE_ACQUISITION, BALANCE, MARKET, YESCHK, NOCHK, DESC1, R_CSZ FROM [1099A] "
                   "ORDER BY R_LNAME"),
              (QList<QVariantList>{{"FOREIGN", "03/01/2015", "90000.00", "85000.00", "", "", "", ""},
                                   {"ONE", "01/01/2015", "90000.00", "85000.00", "", "", "LOT 4\"S HOUSE", "DENVER, CO 80202"}}));
    EXPECT_EQ(rows("SELECT count(*) FROM EFileLog"), (QList<QVariantList>{{0}}));
}
