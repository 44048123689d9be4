#include "ImportCleanUp.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "TextImport.h"
#include "WorkbookFiles.h"
#include "modAppend3921.h"
#include "modAppend5498.h"
#include "modAppend5498ESA.h"
#include "modAppend5498MSA.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Fields = QMap<QString, QString>;

// A good row of each form; a case changes some of it.
Fields goodRow(const ImportForm& form, const QString& tin, const QString& last)
{
    Fields row{{"TIN", tin},       {"FIRSTNAME", "ANN"}, {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
               {"CITY", "DENVER"}, {"STATE", "CO"},      {"ZIP", "80202"},   {"ACCOUNT_NO", "AC-" + last},
               {"BOX1", "100"}};
    if (form.formCode == QLatin1String("3921"))
        row.insert({{"BOX1", "6/30/2015"}, {"BOX2", "7/1/2015"}, {"BOX3", "10"}, {"BOX5", "100"}});
    return row;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

const ImportForm& ssa() { return Import5498MSAForm(); }
const ImportForm& esa() { return Import5498ESAForm(); }
const ImportForm& f5498() { return Import5498Form(); }
const ImportForm& f3921() { return Import3921Form(); }

} // namespace

class Import5498FamilyTest : public ImportFixture {
protected:
    ImportRun runOf(const ImportForm& form, qint64 payer, bool append = false)
    {
        ImportRun run = runFor(payer, append);
        run.formCode = form.formCode;
        return run;
    }
    ImportRun importForm(const ImportForm& form, const QList<QStringList>& sheet, qint64 payer = 1, bool append = false)
    {
        ImportRun run = runOf(form, payer, append);
        const ImportOutcome outcome = RunImport(db, run, form, sheet, prefixes);
        EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        return run;
    }
    ImportRun cleanUpForm(const ImportForm& form, const QList<QStringList>& sheet, bool allSsn = false)
    {
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM " + form.stagingTable());
        ImportRun run = runOf(form, 1);
        run.allSsn = allSsn;
        StageImportRows(db, run, form, sheet);
        CleanUpImport(db, run, form, prefixes);
        return run;
    }
    QStringList notes(const QString& lastName)
    {
        QStringList list;
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE LastName = ?", {lastName}))
            list.append(row.value(0).toString());
        return sorted(list);
    }
    QList<QVariantList> kept(const ImportForm& form)
    {
        return rows("SELECT TIN, LASTNAME FROM " + form.stagingTable() + " ORDER BY rowid");
    }
};

// Tried as a new user would: a payer, Import, 5498-SA, five records; two share an SSN
// and one has an EIN.
TEST_F(Import5498FamilyTest, A5498SAWorkbookOfFiveKeepsTwo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hsa.xlsx");
    Fields ticked = goodRow(ssa(), "402-12-3456", "HSA");
    ticked.insert({{"BOX2", "1,234.5"}, {"BOX5", "0"}, {"BOX6_1", "x"}, {"BOX6_3", "N"}, {"PHONE", "555-123-4567"}});
    WriteTextWorkbook(path, ssa().worksheet,
                      {sheetRow(ssa(), goodRow(ssa(), "400-12-3456", "TWIN")), sheetRow(ssa(), goodRow(ssa(), "400-12-3456", "TWIN")),
                       sheetRow(ssa(), goodRow(ssa(), "12-3456789", "FIRM")), sheetRow(ssa(), ticked),
                       sheetRow(ssa(), goodRow(ssa(), "403/12/3456", "SLASH")), sheetRow(ssa(), goodRow(ssa(), "404-12-3456", "BELOW"))},
                      2);
    const ImportSheet sheet = ReadExcel5498MSA(path, 5);
    ASSERT_TRUE(sheet.read.ok());
    ASSERT_EQ(sheet.rows.size(), 5);   // the sixth record is past the count
    const ImportRun run = importForm(ssa(), sheet.rows);
    EXPECT_EQ(run.original, 5);
    EXPECT_EQ(run.errors, 3);
    EXPECT_EQ(run.total, 2);
    EXPECT_EQ(rows("SELECT SSN, NOTES, FILETYPE, EmpName2 FROM TempPayeeErr ORDER BY NOTES, SSN"),
              (QList<QVariantList>{{"400-12-3456", "Duplicate TIN", "5498SA", ""},
                                   {"400-12-3456", "Duplicate TIN", "5498SA", ""},
                                   {"12-3456789", "SSN not in proper format", "5498SA", ""}}));
    EXPECT_EQ(rows("SELECT p.SSN, p.PHONE, t.ID_CLIENT, t.MSA_CONTRI, t.TOTAL_2000, t.MARKET, t.HSA, t.ArcherMSA, t.MSACHOICE, "
                   "t.DESC1, t.DESC2, t.R_NAME2 FROM [5498MSA] t JOIN PERSON p ON p.PersID = t.PERSID AND p.COMPANYID = t.COMPFEDID "
                   "ORDER BY p.SSN"),
              (QList<QVariantList>{{"402-12-3456", "(555) 123-4567", "1", "100.00", "1234.50", "", "X", "", "X", "", "", ""},
                                   {"403-12-3456", "", "1", "100.00", "", "", "", "", "", "", "", ""}}));
    EXPECT_EQ(rows("SELECT TAXFORM, ACCOUNTNUMBER FROM CONTROLID ORDER BY ACCOUNTNUMBER"),
              (QList<QVariantList>{{"5498MSA", "AC-HSA"}, {"5498MSA", "AC-SLASH"}}));
    EXPECT_EQ(rows("SELECT SSN, [5498MSA] FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"),
              (QList<QVariantList>{{"402-12-3456", -1}, {"403-12-3456", -1}}));
}

// A 5498 workbook end to end: a row without an RMD date is stored with no date, one
// with a date keeps it; the boxes reach their return columns as the clean-up shaped them.
TEST_F(Import5498FamilyTest, A5498RowWithoutAnRmdDateIsStoredWithNoDate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ira.xlsx");
    Fields dated = goodRow(f5498(), "401-12-3456", "DATED");
    dated.insert({{"BOX12A", "12/31/2015"}, {"BOX12B", "2,500"}, {"BOX7_IRA", "N"}, {"BOX11", "y"}, {"BOX6", "0"},
                  {"BOX13B", "2014"}, {"BOX13C", "PO"}, {"NAME2", "TRUST"}, {"LASTNAME", "O'NEIL"}});
    WriteTextWorkbook(path, f5498().worksheet,
                      {sheetRow(f5498(), goodRow(f5498(), "400-12-3456", "UNDATED")), sheetRow(f5498(), dated),
                       sheetRow(f5498(), goodRow(f5498(), "N/A", "APPLIED"))},
                      2);
    const ImportSheet sheet = ReadExcel5498(path, 3);
    ASSERT_TRUE(sheet.read.ok());
    const ImportRun run = importForm(f5498(), sheet.rows);
    EXPECT_EQ(run.total, 3);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(rows("SELECT R_SSN, R_LNAME, R_NAME2, RMDDATE, RMDAMOUNT, IRA_CONTRI, INSURANCE, IRA, SEP, RMD, TXT13B, TXT13C, "
                   "ID_CLIENT FROM [5498] ORDER BY R_SSN"),
              (QList<QVariantList>{{"400-12-3456", "UNDATED", "", QVariant(), "", "100.00", "", "", "", "", "", "", "1"},
                                   {"401-12-3456", "O\"NEIL", "TRUST", "2015-12-31", "2500.00", "100.00", "", "X", "", "X",
                                    "2014", "PO", "1"},
                                   {"APPLIED FOR", "APPLIED", "", QVariant(), "", "100.00", "", "", "", "", "", "", "1"}}));
    EXPECT_EQ(rows("SELECT SSN, CHKSSN, NAMELIST FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"),
              (QList<QVariantList>{{"400-12-3456", -1, "400-12-3456   UNDATED, ANN"},
                                   {"401-12-3456", -1, "401-12-3456   O\"NEIL, ANN  TRUST"},
                                   {"APPLIED FOR", 0, "APPLIED FOR   APPLIED, ANN"}}));
}

struct TinCase {
    const char* tin;
    const char* outcome;   // the stored TIN of a kept row, or the message of a refused one
    bool keeps;
};

// The TIN rules of each form, a row of the TIN beside a good row: the 5498 takes an
// EIN and "APPLIED FOR", the 5498-SA and 5498-ESA an SSN alone, the 3921 both kinds and
// regroups every TIN as an SSN when the file is "All SSN".
TEST_F(Import5498FamilyTest, EachFormsTinRules)
{
    const TinCase for5498[] = {
        {"400-12-3456", "400-12-3456", true},          {"400.12.3456", "400-12-3456", true},
        {"400/12/3456", "400-12-3456", true},          {"12A-45-6789", "Invalid TIN", false},
        {"N/A", "APPLIED FOR", true},                  {"12-3456789", "12-3456789", true},
        {"400123456", "TIN not in proper format", false}, {"4001234567", "TIN not in proper format", false},
        {"123-45-678", "TIN not in proper format", false}, {"12-345678", "Incorrect TIN", false},
        {"123-45-67", "Incorrect TIN", false},         {"46-3456789", "Invalid TIN", false},
        {"000-12-3456", "Invalid TIN", false},
    };
    const TinCase ssnOnly[] = {
        {"400-12-3456", "400-12-3456", true},           {"400/12/3456", "400-12-3456", true},
        {"400.12.3456", "SSN not in proper format", false}, {"400123456", "SSN not in proper format", false},
        {"12-3456789", "SSN not in proper format", false}, {"APPLIED FOR", "SSN not in proper format", false},
        {"123-45-67890", "Incorrect SSN", false},       {"000-12-3456", "Invalid SSN", false},
    };
    const TinCase for3921[] = {
        {"12-3456789", "12-3456789", true},             {"400/12/3456", "400-12-3456", true},
        {"APPLIED FOR", "TIN not in proper format", false}, {"400.12.3456", "TIN not in proper format", false},
        {"400-12-34567", "Incorrect TIN", false},
    };
    const TinCase for3921AllSsn[] = {
        {"40-0123456", "400-12-3456", true},
        {"400123456", "400-12-3456", true},
        {"N/A", "TIN not in proper format", false},
    };
    auto check = [&](const ImportForm& form, const auto& cases, bool allSsn) {
        for (const TinCase& c : cases) {
            const std::string label = form.formCode.toStdString() + ' ' + c.tin;
            const ImportRun run = cleanUpForm(form, {sheetRow(form, goodRow(form, QString::fromLatin1(c.tin), "CASE")),
                                                     sheetRow(form, goodRow(form, "401-12-3456", "OTHER"))},
                                              allSsn);
            QList<QVariantList> left{{"401-12-3456", "OTHER"}};
            if (c.keeps)
                left.prepend({c.outcome, "CASE"});
            EXPECT_EQ(kept(form), left) << label;
            EXPECT_EQ(notes("CASE"), c.keeps ? QStringList() : QStringList{c.outcome}) << label;
            EXPECT_TRUE(notes("OTHER").isEmpty()) << label;
            EXPECT_EQ(run.original, 2) << label;
            EXPECT_EQ(run.errors, c.keeps ? 0 : 1) << label;
            EXPECT_EQ(run.total, left.size()) << label;
        }
    };
    check(f5498(), for5498, false);
    check(ssa(), ssnOnly, false);
    check(esa(), ssnOnly, false);
    check(f3921(), for3921, false);
    check(f3921(), for3921AllSsn, true);
}

// A TIN on two rows: the 5498-SA and 5498-ESA refuse both rows as duplicates before any
// other check (names aside, and whatever the TIN rules would say); the 3921 lists them,
// with its name and second-name findings, and imports them all. In the 3921 every error
// row of a TIN reads the last finding: its name's, or the TIN rules'.
TEST_F(Import5498FamilyTest, DuplicatesAreRefusedByTheSsnFormsAndListedByThe3921)
{
    for (const ImportForm* form : {&ssa(), &esa(), &f3921()}) {
        SCOPED_TRACE(form->formCode.toStdString());
        const bool lists = form == &f3921();
        Fields jon = goodRow(*form, "401-12-3456", "NAMES");
        jon["FIRSTNAME"] = "JON";
        Fields upper = goodRow(*form, "402-12-3456", "CASE");
        upper["FIRSTNAME"] = "ann";
        Fields trust = goodRow(*form, "403-12-3456", "SECOND");
        trust["NAME2"] = "TRUST";
        Fields badJon = goodRow(*form, "000-22-3456", "BADNAMES");
        badJon["FIRSTNAME"] = "JON";
        cleanUpForm(*form, {sheetRow(*form, goodRow(*form, "400-12-3456", "SAME")), sheetRow(*form, goodRow(*form, "400-12-3456", "SAME")),
                            sheetRow(*form, goodRow(*form, "401-12-3456", "NAMES")), sheetRow(*form, jon),
                            sheetRow(*form, goodRow(*form, "402-12-3456", "CASE")), sheetRow(*form, upper),
                            sheetRow(*form, goodRow(*form, "403-12-3456", "SECOND")), sheetRow(*form, trust),
                            sheetRow(*form, goodRow(*form, "000-12-3456", "BADTWIN")), sheetRow(*form, goodRow(*form, "000-12-3456", "BADTWIN")),
                            sheetRow(*form, goodRow(*form, "000-22-3456", "BADNAMES")), sheetRow(*form, badJon),
                            sheetRow(*form, goodRow(*form, "404-12-3456", "SINGLE"))});
        const QString duplicate = "Duplicate TIN";
        const QString names = "Same TIN with different First and Last Name";
        const QString second = "Same TIN with different Second Name";
        if (lists) {
            EXPECT_EQ(count("y153921"), 9);
            EXPECT_EQ(notes("SAME"), (QStringList{duplicate, duplicate}));
            EXPECT_EQ(notes("NAMES"), QStringList(4, names));
            EXPECT_EQ(notes("CASE"), (QStringList{duplicate, duplicate}));
            EXPECT_EQ(notes("SECOND"), QStringList(4, second));
            // The duplicates are listed before the TIN rules take the rows out, and read
            // the rules' message.
            EXPECT_EQ(notes("BADTWIN"), QStringList(6, "Invalid TIN"));
            // A TIN the rules take out meets no name check.
            EXPECT_EQ(notes("BADNAMES"), QStringList(6, "Invalid TIN"));
        } else {
            EXPECT_EQ(kept(*form), (QList<QVariantList>{{"404-12-3456", "SINGLE"}}));
            EXPECT_EQ(notes("SAME"), (QStringList{duplicate, duplicate}));
            EXPECT_EQ(notes("NAMES"), (QStringList{duplicate, duplicate}));
            EXPECT_EQ(notes("CASE"), (QStringList{duplicate, duplicate}));
            EXPECT_EQ(notes("BADTWIN"), (QStringList{duplicate, duplicate}));
            EXPECT_EQ(notes("BADNAMES"), (QStringList{duplicate, duplicate}));
        }
        EXPECT_TRUE(notes("SINGLE").isEmpty());
    }
}

struct DateCase {
    const char* grant;
    // Listed for both rows of the TIN, in the order found, which then leave; none: both kept.
    QStringList notes;
    const char* stored = "";   // a kept date as the screen holds one
};

// The 3921 grant date: a row whose date is missing, no date or after 2015 (a year of
// two digits read in its century) takes out every row of its TIN, each listed for every
// finding, and the TIN's warnings, listed first, read its last finding; a date is kept
// as the screen holds one, other boxes as typed but boxes 3 and 4, whose zero stays a
// zero.
TEST_F(Import5498FamilyTest, The3921GrantDateTakesOutTheTin)
{
    const DateCase cases[] = {
        {"12/31/2015", {}, "12/31/2015"},
        {"1/1/16", {"Incorrect Date"}},
        {"1/1/15", {}, "01/01/2015"},
        {"2015-06-30", {}, "06/30/2015"},
        {"01/15/2016", {"Incorrect Date"}},
        {"13/45/2015", {"No Date"}},
        {"", {"No Date"}},
        {"13/45/2016", {"No Date", "Incorrect Date"}},
    };
    for (const DateCase& c : cases) {
        const std::string label = c.grant;
        Fields row = goodRow(f3921(), "400-12-3456", "DATE");
        row.insert({{"BOX1", c.grant}, {"BOX3", "1,234.5"}, {"BOX4", "0"}, {"BOX5", "1,000"}, {"BOX6_1", "ACME'S STOCK"}});
        const ImportRun run = cleanUpForm(f3921(), {sheetRow(f3921(), row), sheetRow(f3921(), goodRow(f3921(), "400-12-3456", "SAMETIN")),
                                                    sheetRow(f3921(), goodRow(f3921(), "401-12-3456", "OTHER"))});
        EXPECT_TRUE(notes("OTHER").isEmpty()) << label;
        if (c.notes.isEmpty()) {
            EXPECT_EQ(run.total, 3) << label;
            EXPECT_EQ(notes("DATE"), QStringList(2, "Same TIN with different First and Last Name")) << label;
            EXPECT_EQ(rows("SELECT BOX1, BOX3, BOX4, BOX5, BOX6_1 FROM y153921 WHERE LASTNAME = 'DATE'"),
                      (QList<QVariantList>{{c.stored, "1234.50", "0.00", "1000", "ACME\"S STOCK"}}))
                << label;
        } else {
            EXPECT_EQ(kept(f3921()), (QList<QVariantList>{{"401-12-3456", "OTHER"}})) << label;
            const QStringList warnings(2, c.notes.last());
            EXPECT_EQ(notes("DATE"), sorted(c.notes + warnings)) << label;
            EXPECT_EQ(notes("SAMETIN"), sorted(c.notes + warnings)) << label;
        }
    }
}

// A 5498 RMD date that reads as no date takes out its row alone, with its own error row;
// the recipient's other row, the other recipients and the error list stay as they were.
TEST_F(Import5498FamilyTest, ABad5498CellTakesOutItsRowAlone)
{
    insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "400-12-3456"}, {"FILETYPE", "5498"}, {"NOTES", "OTHER PAYER"}});
    Fields bad = goodRow(f5498(), "400-12-3456", "BAD");
    bad["BOX12A"] = "Thursday, ";
    ImportRun run = runOf(f5498(), 1);
    StageImportRows(db, run, f5498(),
                    {sheetRow(f5498(), bad), sheetRow(f5498(), goodRow(f5498(), "400-12-3456", "SAME")),
                     sheetRow(f5498(), goodRow(f5498(), "401-12-3456", "OTHER"))});
    CleanUpImport(db, run, f5498(), prefixes);
    EXPECT_EQ(kept(f5498()), (QList<QVariantList>{{"400-12-3456", "SAME"}, {"401-12-3456", "OTHER"}}));
    EXPECT_EQ(rows("SELECT CompanyID, LastName, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{2, QVariant(), "OTHER PAYER"}, {1, "BAD", "The RMD date in Box 12a is not a date"}}));
    EXPECT_EQ(rows("SELECT BOX12A FROM y155498 ORDER BY rowid"), (QList<QVariantList>{{"11/11/1111"}, {"11/11/1111"}}));
    EXPECT_EQ(run.total, 2);
}

// Add mode: the payer's two older recipients of one TIN both stay and the new returns
// are numbered on; the account-number rows carry each form's table name; another
// payer's recipients, returns and error rows stay as they were.
TEST_F(Import5498FamilyTest, AddModeKeepsOlderRecipientsAndNumbersOn)
{
    for (const ImportForm* form : {&f5498(), &ssa(), &esa(), &f3921()}) {
        SCOPED_TRACE(form->formCode.toStdString());
        const QString table = form->tableName;
        exec("DELETE FROM PERSON");
        exec("DELETE FROM " + form->returnTable());
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM CONTROLID");
        for (int persId : {3, 5}) {
            const QString first = persId == 3 ? "ANN" : "BOB";
            insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", persId}, {"SSN", "400-12-3456"}, {"FNAME", first}, {"MNAME", ""},
                                 {"LNAME", "LEE"}, {"NAME2", ""}, {"NameList", QString("400-12-3456   LEE, " + first)}, {table, -1}});
            insertRow(table, {{"COMPFEDID", 1}, {"PERSID", persId}, {"ID_CLIENT", persId == 3 ? "1" : "2"},
                              {"R_SSN", "400-12-3456"}, {"R_FNAME", first}, {"R_LNAME", "LEE"}, {"R_NAME2", ""}, {"FINISHED", -1}});
        }
        insertRow("PERSON", {{"COMPANYID", 2}, {"PersID", 1}, {"SSN", "400-12-3456"}, {"FNAME", "ZED"}, {"LNAME", "LEE"},
                             {"NameList", ""}, {"CountryCode", ""}, {"CountryName", ""}, {table, -1}});
        insertRow(table, {{"COMPFEDID", 2}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"R_SSN", "400-12-3456"}, {"FINISHED", -1}});
        insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "400-12-3456"}, {"FILETYPE", form->formCode}, {"NOTES", "KEPT"}});
        auto otherPayer = [&] {
            QList<QVariantList> all = rows("SELECT * FROM PERSON WHERE COMPANYID = 2");
            all += rows("SELECT * FROM " + form->returnTable() + " WHERE COMPFEDID = 2");
            all += rows("SELECT * FROM TempPayeeErr WHERE CompanyID = 2");
            return all;
        };
        const QList<QVariantList> before = otherPayer();

        Fields ann = goodRow(*form, "400-12-3456", "LEE");
        importForm(*form, {sheetRow(*form, ann), sheetRow(*form, goodRow(*form, "401-12-3456", "NEW"))}, 1, true);
        importForm(*form, {sheetRow(*form, ann)}, 1, true);

        // ANN imported again is the recipient on file, on every form: the new one takes key 6.
        const int newKey = 6;
        EXPECT_EQ(rows("SELECT PersID, SSN, FNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
                  (QList<QVariantList>{{3, "400-12-3456", "ANN"}, {5, "400-12-3456", "BOB"}, {newKey, "401-12-3456", "ANN"}}));
        // The new returns of the TIN go to the recipient whose names they carry (the
        // 5498) or to the lowest key of the TIN, numbered after its highest return.
        const QString numbers = form == &f5498() ? "2,3" : "3,4";
        EXPECT_EQ(scalar("SELECT group_concat(ID_CLIENT) FROM (SELECT ID_CLIENT FROM " + form->returnTable()
                         + " WHERE COMPFEDID = 1 AND PERSID = 3 AND R_FNAME = 'ANN' AND ID_CLIENT <> '1' "
                           "ORDER BY CAST(ID_CLIENT AS INTEGER))")
                      .toString(),
                  numbers);
        EXPECT_EQ(count(table, "COMPFEDID = 1"), 5);
        EXPECT_EQ(rows("SELECT DISTINCT TAXFORM FROM CONTROLID"), (QList<QVariantList>{{table}}));
        EXPECT_EQ(count("CONTROLID", "COMPANYID = 1"), 3);
        EXPECT_EQ(otherPayer(), before);
        // The payer's transmittal row of the form, rebuilt from its returns.
        EXPECT_EQ(count("1096", "COMPFEDID = 1 AND [" + table + "] = 'X'"), 1);
    }
}

// Two older recipients of one TIN, each with its return 1: where the recipient is the TIN
// alone, the returns of the TIN move to its lowest key, and the one that moved is numbered
// after that recipient's highest return, so no two returns share a key; the new return
// is numbered after both.
TEST_F(Import5498FamilyTest, ReturnsMovedToTheLowestKeyOfTheirTinAreNumberedOn)
{
    for (const ImportForm* form : {&ssa(), &esa(), &f3921()}) {
        SCOPED_TRACE(form->formCode.toStdString());
        const QString table = form->tableName;
        exec("DELETE FROM PERSON");
        exec("DELETE FROM " + form->returnTable());
        exec("DELETE FROM CONTROLID");
        for (int persId : {3, 5}) {
            const QString first = persId == 3 ? "ANN" : "BOB";
            insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", persId}, {"SSN", "400-12-3456"}, {"FNAME", first}, {"MNAME", ""},
                                 {"LNAME", "LEE"}, {"NAME2", ""}, {"NameList", QString("400-12-3456   LEE, " + first)}, {table, -1}});
            for (const QString& number : persId == 3 ? QStringList{"1"} : QStringList{"1", "2"})
                insertRow(table, {{"COMPFEDID", 1}, {"PERSID", persId}, {"ID_CLIENT", number}, {"R_SSN", "400-12-3456"},
                                  {"R_FNAME", first}, {"R_LNAME", "LEE"}, {"R_NAME2", ""}, {"FINISHED", -1}});
        }
        importForm(*form, {sheetRow(*form, goodRow(*form, "400-12-3456", "LEE"))}, 1, true);

        EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, R_FNAME FROM " + form->returnTable()
                       + " WHERE COMPFEDID = 1 ORDER BY PERSID, CAST(ID_CLIENT AS INTEGER)"),
                  (QList<QVariantList>{{3, "1", "ANN"}, {3, "2", "BOB"}, {3, "3", "BOB"}, {3, "4", "ANN"}}));
    }
}

// A statement refused half way through the append leaves every table as it was.
TEST_F(Import5498FamilyTest, ARefusedReturnLeavesEveryTableAsItWas)
{
    exec("CREATE TRIGGER refuse BEFORE INSERT ON [5498] WHEN NEW.R_LNAME = 'BOOM' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto snapshot = [&] {
        QList<QVariantList> all = rows("SELECT * FROM PERSON");
        all += rows("SELECT * FROM [5498]");
        all += rows("SELECT * FROM TempPayeeErr");
        all += rows("SELECT * FROM CONTROLID");
        all += rows("SELECT * FROM [1096]");
        all += rows("SELECT * FROM y155498");
        return all;
    };
    importForm(f5498(), {sheetRow(f5498(), goodRow(f5498(), "400-12-3456", "FIRST"))});
    const QList<QVariantList> before = snapshot();
    ImportRun run = runOf(f5498(), 1);
    const ImportOutcome outcome = RunImport(db, run, f5498(),
                                            {sheetRow(f5498(), goodRow(f5498(), "401-12-3456", "OK")),
                                             sheetRow(f5498(), goodRow(f5498(), "402-12-3456", "BOOM")),
                                             sheetRow(f5498(), goodRow(f5498(), "123", "BAD"))},
                                            prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, "Recording 5498 record");
    EXPECT_EQ(snapshot(), before);
}

// The numbering routines: the 5498 numbers a recipient's returns by his key, the others
// by TIN; another payer's returns never count.
TEST_F(Import5498FamilyTest, TheNumberingRoutinesCountThePayersReturnsOfTheirKey)
{
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 9}, {"SSN", "400-12-3456"}, {"NameList", ""}});
    for (const ImportForm* form : {&f5498(), &ssa(), &esa(), &f3921()})
        for (const char* number : {"1", "3"})
            insertRow(form->tableName, {{"COMPFEDID", 1}, {"PERSID", 9}, {"ID_CLIENT", number}, {"R_SSN", "400-12-3456"}});
    insertRow("3921", {{"COMPFEDID", 2}, {"PERSID", 9}, {"ID_CLIENT", "7"}, {"R_SSN", "401-12-3456"}});
    EXPECT_EQ(NextImportPersID5498(db, 1), "10");
    EXPECT_EQ(NextImportPersID3921(db, 2), "1");
    EXPECT_EQ(NextImportClientID5498(db, 1, "9"), "4");
    EXPECT_EQ(NextImportClientID5498(db, 1, "400-12-3456"), "1");
    EXPECT_EQ(NextImportClientID5498MSA(db, 1, "400-12-3456"), "4");
    EXPECT_EQ(NextImportClientID5498ESA(db, 1, "400-12-3456"), "4");
    EXPECT_EQ(NextImportClientID3921(db, 1, "401-12-3456"), "1");
    EXPECT_EQ(NextImportClientID3921(db, 1, ""), "1");
}

// A text file fills a staging table by position: the sheet's columns come first, in the
// sheet's order, so a record of the sheet's values lands as the sheet's row would.
TEST_F(Import5498FamilyTest, ATextRecordFillsTheStagingTableAsTheSheetWould)
{
    const QList<QPair<const ImportForm*, int>> forms{{&f5498(), 39}, {&ssa(), 23}, {&esa(), 17}, {&f3921(), 22}};
    for (const auto& [form, width] : forms) {
        EXPECT_EQ(form->columns.size(), width) << form->formCode.toStdString();
        // Each value as wide as its column takes at most: a text file's value is never cut.
        QStringList record;
        for (qsizetype i = 0; i < form->columns.size(); ++i)
            record.append(QStringLiteral("v%1").arg(i).left(form->columns[i].width > 0 ? form->columns[i].width : -1));
        exec("DELETE FROM " + form->stagingTable());
        StageTextRecords(db, form->stagingTable(), {record});
        for (qsizetype i = 0; i < form->columns.size(); ++i) {
            const ImportColumn& column = form->columns[i];
            EXPECT_EQ(scalar("SELECT " + column.field + " FROM " + form->stagingTable()).toString(),
                      record[i].left(column.width))
                << form->formCode.toStdString() << ' ' << column.field.toStdString();
        }
    }
}

// A text file's 5498 record passes the whole clean-up: an empty RMD date takes the
// stand-in there, which the append stores as no date.
TEST_F(Import5498FamilyTest, ATextRecordWithoutAnRmdDateIsStoredWithNoDate)
{
    Fields cells = goodRow(f5498(), "400.12.3456", "TEXT");
    cells.insert({{"BOX1", "1234.5"}, {"BOX7_SEP", "yes"}});
    StageTextRecords(db, f5498().stagingTable(), {sheetRow(f5498(), cells)}, 1, nullptr, &f5498());
    ImportRun run = runOf(f5498(), 1);
    EinPrefixSet none{QStringList()};
    CleanUp5498Import(db, run, none);
    EXPECT_EQ(rows("SELECT TIN, BOX1, BOX7_SEP, BOX12A FROM y155498"),
              (QList<QVariantList>{{"400-12-3456", "1234.50", "X", "11/11/1111"}}));
    Append5498Import(db, run);
    EXPECT_EQ(rows("SELECT R_SSN, IRA_CONTRI, SEP, RMDDATE FROM [5498]"),
              (QList<QVariantList>{{"400-12-3456", "1234.50", "X", QVariant()}}));
}
