#include "ImportCleanUp.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "TextImport.h"
#include "WorkbookFiles.h"
#include "modAppend1098.h"
#include "modAppend1098E.h"
#include "modAppend1098T.h"
#include "modAppend1099S.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Fields = QMap<QString, QString>;

// A good row of each form of the family; a case changes some of it.
Fields goodRow(const ImportForm& form, const QString& tin, const QString& last)
{
    Fields row{{"TIN", tin},         {"FIRSTNAME", "ANN"}, {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
               {"CITY", "DENVER"},   {"STATE", "CO"},      {"ZIP", "80202"},   {"ACCOUNT_NO", "AC-" + last}};
    if (form.formCode == QLatin1String("1098T") || form.formCode == QLatin1String("1098"))
        row.insert("BOX1", "2500");
    if (form.formCode == QLatin1String("1098E"))
        row.insert("BOX1", "300");
    if (form.formCode == QLatin1String("1099S"))
        row.insert({{"BOX1", "6/30/2015"}, {"BOX2", "250000"}});
    return row;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class Import1098FamilyTest : public ImportFixture {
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
    ImportRun cleanUpForm(const ImportForm& form, const QList<QStringList>& sheet, qint64 payer = 1)
    {
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM " + form.stagingTable());
        ImportRun run = runOf(form, payer);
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
};

// Tried as a new user would: a payer, Import, 1098-T, four records from row 10; two
// share a student SSN and one has no amounts.
TEST_F(Import1098FamilyTest, A1098TWorkbookKeepsOneStudentOfFour)
{
    const ImportForm& t = Import1098TForm();
    QTemporaryDir dir;
    const QString path = dir.filePath("students.xlsx");
    Fields none = goodRow(t, "401-12-3456", "NOAMOUNT");
    none.remove("BOX1");
    WriteTextWorkbook(path, t.worksheet,
                      {sheetRow(t, goodRow(t, "400-12-3456", "TWIN")), sheetRow(t, goodRow(t, "400123456", "TWIN")),
                       sheetRow(t, none), sheetRow(t, goodRow(t, "402-12-3456", "KEPT"))},
                      10);
    const ImportSheet sheet = ReadExcel1098T(path, 4);
    ASSERT_TRUE(sheet.read.ok());
    ImportRun run = importForm(t, sheet.rows);
    EXPECT_EQ(run.original, 4);
    EXPECT_EQ(run.errors, 3);
    EXPECT_EQ(run.total, 1);
    EXPECT_EQ(rows("SELECT SSN, LastName, NOTES, IDNUMBER FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{
                  {"401-12-3456", "NOAMOUNT", "An amount required in at least Box 1, 2, 4, 5, 6 or 10", "AmtRequired"},
                  {"400-12-3456", "TWIN", "Duplicate records. Allow only 1 record per student", "AC-TWIN"},
                  // The one SSN, each row's named as the sheet writes it.
                  {"400123456", "TWIN", "Duplicate records. Allow only 1 record per student", "AC-TWIN"}}));
    EXPECT_EQ(rows("SELECT p.SSN, t.ID_CLIENT, t.TUITION, t.ServiceProvider FROM [1098T] t "
                   "JOIN PERSON p ON p.PersID = t.PERSID AND p.COMPANYID = t.COMPFEDID"),
              (QList<QVariantList>{{"402-12-3456", "1", "2500.00", ""}}));
    EXPECT_EQ(rows("SELECT CompanyID, TaxForm, Pay_Year, Agency FROM EFileLog"),
              (QList<QVariantList>{{1, "1098T", "2015", "IRS"}}));
}

struct TCase {
    Fields cells;            // set on the checked row
    QStringList notes;       // its error rows' messages, or none when it is kept
    const char* storedTin;   // the kept row's TIN
};

// Each case stages one row beside a good row of another student: the row's codes give
// its error rows (several on one row), and nothing else changes.
TEST_F(Import1098FamilyTest, The1098TStudentAndAmountChecks)
{
    const QString incorrect = "The SSN is incorrect";
    const QString both = "Amount is required in either Box 1 or 2";
    const QString required = "An amount required in at least Box 1, 2, 4, 5, 6 or 10";
    const TCase cases[] = {
        {{{"TIN", "400123456"}}, {}, "400-12-3456"},
        {{{"TIN", "40-0123456"}}, {}, "400-12-3456"},
        // Ten digits are no SSN: never laid out into one of their first nine.
        {{{"TIN", "4001234567"}}, {incorrect}, ""},
        {{{"TIN", "400-12-345"}}, {incorrect}, ""},
        {{{"TIN", "N/A"}}, {incorrect}, ""},
        {{{"TIN", "APPLIED FOR"}}, {"The SSN is not in proper format"}, ""},
        {{{"TIN", "000-12-3456"}}, {"The SSN is invalid"}, ""},
        {{{"BOX1", "1,234.5"}}, {}, "400-12-3456"},
        {{{"BOX1", "9,999,999,999.99"}}, {}, "400-12-3456"},
        {{{"BOX1", "12345678901"}}, {"Maximum amount allowed in Box 1 is 9,999,999,999.99"}, ""},
        {{{"BOX1", "-1234567890"}}, {"Maximum amount allowed in Box 1 is 9,999,999,999.99"}, ""},
        {{{"BOX1", ""}, {"BOX10", "10000000000"}}, {"Maximum amount allowed in Box 10 is 9,999,999,999.99"}, ""},
        {{{"BOX2", "50"}}, {both}, ""},
        {{{"BOX1", "0.00"}, {"BOX2", "100"}}, {both}, ""},
        {{{"BOX1", "0"}, {"BOX3", "T"}}, {required}, ""},
        {{{"BOX1", ""}, {"BOX4", "n/a"}}, {"The amount in BOX4 is not a number"}, ""},
        {{{"ACCOUNT_NO", "AmtRequired"}}, {}, "400-12-3456"},
        {{{"TIN", "400-12-345"}, {"BOX1", ""}}, {incorrect, required}, ""},
        {{{"BOX1", "12345678901"}, {"BOX2", "5"}, {"BOX4", "99999999999"}},
         {"Maximum amount allowed in Box 1 is 9,999,999,999.99", "Maximum amount allowed in Box 4 is 9,999,999,999.99", both},
         ""},
    };
    const ImportForm& t = Import1098TForm();
    for (const TCase& c : cases) {
        const std::string label = QString(c.cells.keys().join(',') + '=' + c.cells.values().join(',')).toStdString();
        Fields row = goodRow(t, "400-12-3456", "CASE");
        for (auto it = c.cells.cbegin(); it != c.cells.cend(); ++it)
            row.insert(it.key(), it.value());
        const ImportRun run = cleanUpForm(t, {sheetRow(t, row), sheetRow(t, goodRow(t, "401-12-3456", "OTHER"))});
        EXPECT_EQ(notes("CASE"), sorted(c.notes)) << label;
        EXPECT_TRUE(notes("OTHER").isEmpty()) << label;
        QList<QVariantList> kept{{"401-12-3456", "OTHER"}};
        if (c.notes.isEmpty())
            kept.prepend({c.storedTin, "CASE"});
        EXPECT_EQ(rows("SELECT TIN, LASTNAME FROM y151098T ORDER BY TIN"), kept) << label;
        EXPECT_EQ(run.original, 2) << label;
        EXPECT_EQ(run.total, kept.size()) << label;
    }
    // The amounts and check boxes as the append takes them.
    Fields ticks = goodRow(t, "400-12-3456", "TICKS");
    ticks.insert({{"BOX1", "1,234.5"}, {"BOX3", "t"}, {"BOX7", "FALSE"}, {"BOX8", "TRUE"}, {"BOX9", "f"}});
    cleanUpForm(t, {sheetRow(t, ticks)});
    EXPECT_EQ(rows("SELECT BOX1, BOX3, BOX7, BOX8, BOX9 FROM y151098T"),
              (QList<QVariantList>{{"1234.50", "X", "", "X", ""}}));
}

// One row per student: a TIN on two rows (as typed or regrouped) rejects both; a TIN
// the rules reject is no duplicate; a row over the limit is listed, with the other row
// of its student, for the amount and as a duplicate.
TEST_F(Import1098FamilyTest, A1098TStudentOnTwoRowsIsRefusedWithBoth)
{
    const ImportForm& t = Import1098TForm();
    const QString duplicate = "Duplicate records. Allow only 1 record per student";
    const QString over = "Maximum amount allowed in Box 1 is 9,999,999,999.99";
    Fields big = goodRow(t, "401-12-3456", "BIG");
    big["BOX1"] = "12345678901";
    cleanUpForm(t, {sheetRow(t, goodRow(t, "400-12-3456", "A")), sheetRow(t, goodRow(t, "400123456", "B")),
                    sheetRow(t, goodRow(t, "12345", "SHORT1")), sheetRow(t, goodRow(t, "12345", "SHORT2")),
                    sheetRow(t, big), sheetRow(t, goodRow(t, "401-12-3456", "SMALL")),
                    sheetRow(t, goodRow(t, "402-12-3456", "KEPT"))});
    EXPECT_EQ(rows("SELECT LASTNAME FROM y151098T"), (QList<QVariantList>{{"KEPT"}}));
    EXPECT_EQ(notes("A"), QStringList{duplicate});
    EXPECT_EQ(notes("B"), QStringList{duplicate});
    EXPECT_EQ(notes("SHORT1"), (QStringList{"The SSN is incorrect", "The SSN is incorrect"}));
    EXPECT_EQ(notes("BIG"), sorted({duplicate, over}));
    EXPECT_EQ(notes("SMALL"), sorted({duplicate, over}));
    // The amount's rows come first, as the checks find it, then the duplicates'.
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr WHERE SSN = '401-12-3456' ORDER BY rowid"),
              (QList<QVariantList>{{"BIG", over}, {"SMALL", over}, {"BIG", duplicate}, {"SMALL", duplicate}}));
}

// Add mode twice: the student on file keeps his key, names and returns, the new
// returns are numbered on; another payer's two recipients of one TIN keep their links.
TEST_F(Import1098FamilyTest, A1098TImportInAddModeKeepsTheStudentOnFile)
{
    const ImportForm& t = Import1098TForm();
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 7}, {"SSN", "400-12-3456"}, {"FNAME", "ANNA"}, {"MNAME", ""},
                         {"LNAME", "OLD"}, {"NAME2", ""}, {"NameList", "400-12-3456   OLD, ANNA"}, {"1098T", -1}});
    insertRow("1098T", {{"COMPFEDID", 1}, {"PERSID", 7}, {"ID_CLIENT", "1"}, {"R_SSN", "400-12-3456"}, {"FINISHED", -1}});
    for (int persId : {1, 2})
        insertRow("PERSON", {{"COMPANYID", 2}, {"PersID", persId}, {"SSN", "400-12-3456"}, {"FNAME", "X"}, {"MNAME", ""},
                             {"LNAME", QString::number(persId)}, {"NAME2", ""}, {"NameList", ""}, {"1098T", -1}});
    insertRow("1098T", {{"COMPFEDID", 2}, {"PERSID", 2}, {"ID_CLIENT", "1"}, {"R_SSN", "400-12-3456"}, {"FINISHED", -1}});

    Fields row = goodRow(t, "400-12-3456", "NEW");
    row.insert({{"BOX4", "150"}, {"BOX8", "T"}, {"BOX10", "3"}});
    const QList<QStringList> sheet{sheetRow(t, row), sheetRow(t, goodRow(t, "401-12-3456", "SECOND"))};
    importForm(t, sheet, 1, true);
    importForm(t, sheet, 1, true);
    EXPECT_EQ(rows("SELECT PersID, SSN, FNAME, LNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{7, "400-12-3456", "ANNA", "OLD"}, {8, "401-12-3456", "ANN", "SECOND"}}));
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, BOX3, HALFTIME, BOX7 FROM [1098T] WHERE COMPFEDID = 1 ORDER BY PERSID, "
                   "ID_CLIENT"),
              (QList<QVariantList>{{7, "1", QVariant(), QVariant(), QVariant()},
                                   {7, "2", "150.00", "X", "3.00"},
                                   {7, "3", "150.00", "X", "3.00"},
                                   {8, "1", "", "", ""},
                                   {8, "2", "", "", ""}}));
    EXPECT_EQ(rows("SELECT PERSID FROM [1098T] WHERE COMPFEDID = 2"), (QList<QVariantList>{{2}}));
    EXPECT_EQ(scalar("SELECT count(*) FROM PERSON WHERE COMPANYID = 2").toInt(), 2);
    EXPECT_EQ(rows("SELECT PERSID, CLIENTID, ACCOUNTNUMBER FROM CONTROLID WHERE TAXFORM = '1098T' ORDER BY PERSID, CLIENTID"),
              (QList<QVariantList>{{7, "2", "AC-NEW"}, {7, "3", "AC-NEW"}, {8, "1", "AC-SECOND"}, {8, "2", "AC-SECOND"}}));
}

// The new students are keyed on from the payer's highest key in the order of their rows,
// not in TIN order, each written whole from its row: names, address lines, city line
// fields, telephone, name list, TIN kind, flag, payer, the empty control number and,
// for a sheet without a country, the United States; a student on file is not written
// again, but takes the name list of the names imported for it.
TEST_F(Import1098FamilyTest, NewStudentsAreWrittenWholeInTheOrderOfTheirRows)
{
    const ImportForm& t = Import1098TForm();
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 7}, {"SSN", "402-12-3456"}, {"FNAME", "ON"}, {"MNAME", ""},
                         {"LNAME", "FILE"}, {"NAME2", ""}, {"NameList", "402-12-3456   FILE, ON"}, {"1098T", -1}});
    Fields last = goodRow(t, "403-12-3456", "O'HARA");
    last.insert({{"MIDNAME", "Q"}, {"SUFFIX", "JR"}, {"ADDR_LN1", "  9 ELM ST "}, {"ADDR_LN2", "APT 2"},
                 {"PHONE", "303-555-1234"}});
    const QList<QStringList> sheet{sheetRow(t, last), sheetRow(t, goodRow(t, "400123456", "FIRST")),
                                   sheetRow(t, goodRow(t, "402-12-3456", "AGAIN")),
                                   sheetRow(t, goodRow(t, "401-12-3456", "SECOND"))};
    EXPECT_EQ(importForm(t, sheet, 1, true).total, 4);
    EXPECT_EQ(rows("SELECT PersID, SSN, FNAME, MNAME, LNAME, SUFFIX, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP, PHONE, "
                   "PROVINCE, POSTALCODE, COUNTRYCODE, CountryName, ControlID, COMP_ID, NAMELIST, CHKSSN, [1098T] "
                   "FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{
                  {7, "402-12-3456", "ON", "", "FILE", QVariant(), "", "1 MAIN ST", "", "DENVER", "CO",
                   "80202", QVariant(), "", "", "US", "UNITED STATES", QVariant(), QVariant(),
                   "402-12-3456   AGAIN, ANN", -1, -1},
                  {8, "403-12-3456", "ANN", "Q", "O\"HARA", "JR", "", "9 ELM ST", "APT 2", "DENVER", "CO", "80202",
                   "(303) 555-1234", "", "", "US", "UNITED STATES", "", "12-3456789", "403-12-3456   O\"HARA, ANN Q",
                   -1, -1},
                  {9, "400-12-3456", "ANN", "", "FIRST", "", "", "1 MAIN ST", "", "DENVER", "CO", "80202", "", "", "",
                   "US", "UNITED STATES", "", "12-3456789", "400-12-3456   FIRST, ANN", -1, -1},
                  {10, "401-12-3456", "ANN", "", "SECOND", "", "", "1 MAIN ST", "", "DENVER", "CO", "80202", "", "", "",
                   "US", "UNITED STATES", "", "12-3456789", "401-12-3456   SECOND, ANN", -1, -1}}));
}

// A statement refused half way through the append leaves every table as it was.
TEST_F(Import1098FamilyTest, ARefusedReturnLeavesEveryTableAsItWas)
{
    const ImportForm& t = Import1098TForm();
    exec("CREATE TRIGGER refuse BEFORE INSERT ON [1098T] WHEN NEW.R_LNAME = 'BOOM' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto snapshot = [&] {
        QList<QVariantList> all = rows("SELECT * FROM PERSON");
        all += rows("SELECT * FROM [1098T]");
        all += rows("SELECT * FROM TempPayeeErr");
        all += rows("SELECT * FROM EFileLog");
        all += rows("SELECT * FROM CONTROLID");
        return all;
    };
    importForm(t, {sheetRow(t, goodRow(t, "400-12-3456", "FIRST"))});
    const QList<QVariantList> before = snapshot();
    ImportRun run = runOf(t, 1);
    const ImportOutcome outcome = RunImport(db, run, t,
                                            {sheetRow(t, goodRow(t, "401-12-3456", "OK")),
                                             sheetRow(t, goodRow(t, "402-12-3456", "BOOM")), sheetRow(t, goodRow(t, "N/A", "BAD"))},
                                            prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(outcome.failedStep, "Recording 1098T record");
    EXPECT_EQ(snapshot(), before);
}

enum class Rejects { Nothing, TheRowAlone, TheRowListingTheTin, TheTin };

struct AmountCase {
    const char* box;
    const char* written;
    const char* stored;    // as the kept row holds it
    Rejects rejects;
};

// A 1098 amount: stored shaped (the sheet's thousands separators left out), or refused
// as too long for its value; box 1 takes out every row of its borrower, boxes 2 to 4
// only their row while the borrower's other rows stay and are listed with the message;
// a cell that is no number takes out its row alone.
TEST_F(Import1098FamilyTest, The1098AmountsAreStoredOrRefusedAsNumbers)
{
    const AmountCase cases[] = {
        {"BOX1", "123,456,789", "123456789.00", Rejects::Nothing},
        {"BOX1", "1,234,567,890.12", "1234567890.12", Rejects::Nothing},
        {"BOX1", "123,456,789.00", "123456789.00", Rejects::Nothing},
        {"BOX1", "12345678901", "", Rejects::TheTin},
        {"BOX1", "12345678901.5", "", Rejects::TheTin},
        {"BOX1", "1234567890.5", "1234567890.50", Rejects::Nothing},
        {"BOX1", "short", "", Rejects::TheRowAlone},
        {"BOX1", "1,234.5", "1234.50", Rejects::Nothing},
        {"BOX2", "123,456,789", "123456789.00", Rejects::Nothing},
        {"BOX2", "12,345,678,901", "", Rejects::TheRowListingTheTin},
        {"BOX2", "1,234.5", "1234.50", Rejects::Nothing},
        {"BOX3", "abcdefghijk", "", Rejects::TheRowAlone},
        {"BOX4", "99999999999", "", Rejects::TheRowListingTheTin},
        {"BOX4", "0.00", "0.00", Rejects::Nothing},
    };
    const ImportForm& f = Import1098Form();
    for (const AmountCase& c : cases) {
        const std::string label = std::string(c.box) + '=' + c.written;
        Fields bad = goodRow(f, "400-12-3456", "BAD");
        bad.insert(QString::fromLatin1(c.box), QString::fromLatin1(c.written));
        const ImportRun run = cleanUpForm(f, {sheetRow(f, bad), sheetRow(f, goodRow(f, "400-12-3456", "GOOD")),
                                              sheetRow(f, goodRow(f, "401-12-3456", "OTHER"))});
        const QString message = QStringLiteral("Amount in Box ") + QString::fromLatin1(c.box).right(1) + " is invalid";
        const QList<QVariantList> kept = rows("SELECT LASTNAME FROM y151098 ORDER BY rowid");
        const QList<QVariantList> errors = rows("SELECT LastName, NOTES FROM TempPayeeErr ORDER BY rowid");
        switch (c.rejects) {
        case Rejects::Nothing:
            EXPECT_EQ(kept, (QList<QVariantList>{{"BAD"}, {"GOOD"}, {"OTHER"}})) << label;
            EXPECT_EQ(scalar("SELECT " + QString::fromLatin1(c.box) + " FROM y151098 WHERE LASTNAME = 'BAD'").toString(),
                      QString::fromLatin1(c.stored))
                << label;
            EXPECT_TRUE(errors.isEmpty()) << label;
            break;
        case Rejects::TheRowListingTheTin:
            EXPECT_EQ(kept, (QList<QVariantList>{{"GOOD"}, {"OTHER"}})) << label;
            EXPECT_EQ(errors, (QList<QVariantList>{{"BAD", message}, {"GOOD", message}})) << label;
            break;
        case Rejects::TheRowAlone:
            EXPECT_EQ(kept, (QList<QVariantList>{{"GOOD"}, {"OTHER"}})) << label;
            EXPECT_EQ(errors,
                      (QList<QVariantList>{{"BAD", QString("The amount in " + QString::fromLatin1(c.box) + " is not a number")}}))
                << label;
            break;
        case Rejects::TheTin:
            EXPECT_EQ(kept, (QList<QVariantList>{{"OTHER"}})) << label;
            EXPECT_EQ(errors, (QList<QVariantList>{{"BAD", message}, {"GOOD", message}})) << label;
            break;
        }
        EXPECT_EQ(run.total, kept.size()) << label;
    }
}

// One of boxes 1 to 3 is required: a borrower with a row of box 4 alone leaves with all
// his rows, the row listed with the code as account number; an "APPLIED FOR" row leaves
// alone, listed so too.
TEST_F(Import1098FamilyTest, A1098RowWithoutBoxes1To3IsRefused)
{
    const ImportForm& f = Import1098Form();
    Fields box4 = goodRow(f, "400-12-3456", "BOX4ONLY");
    box4.insert({{"BOX1", "0"}, {"BOX4", "10"}});
    Fields applied = goodRow(f, "N/A", "NOBOX");
    applied.remove("BOX1");
    cleanUpForm(f, {sheetRow(f, box4), sheetRow(f, goodRow(f, "400-12-3456", "SAMETIN")), sheetRow(f, applied),
                    sheetRow(f, goodRow(f, "n/a", "APPLIED"))});
    EXPECT_EQ(rows("SELECT TIN, LASTNAME FROM y151098"), (QList<QVariantList>{{"APPLIED FOR", "APPLIED"}}));
    const QString message = "Amount required in at least one Box 1, 2, or 3";
    EXPECT_EQ(rows("SELECT LastName, NOTES, IDNUMBER FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{"NOBOX", message, "MissingAmount"},
                                   {"BOX4ONLY", message, "MissingAmount"},
                                   {"SAMETIN", message, "AC-SAMETIN"}}));
}

// A 1098 import end to end: capitals where the form keeps them, the borrower on file
// takes the address of the row with his names, the return's boxes and the e-file log.
TEST_F(Import1098FamilyTest, A1098ImportWritesItsReturnsAndRefreshesTheBorrowersAddress)
{
    const ImportForm& f = Import1098Form();
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 3}, {"SSN", "400-12-3456"}, {"FNAME", "ANN"}, {"MNAME", "Q"},
                         {"LNAME", "LEE"}, {"NAME2", ""}, {"ADDRESS1", "OLD ST"}, {"NameList", "400-12-3456   LEE, ANN Q"}});
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 4}, {"SSN", "400-12-3456"}, {"FNAME", "BOB"}, {"MNAME", ""},
                         {"LNAME", "LEE"}, {"NAME2", ""}, {"ADDRESS1", "BOBS ST"}, {"NameList", "400-12-3456   LEE, BOB"}});
    insertRow("EFileLog", {{"CompanyID", 1}, {"TaxForm", "1098"}, {"Filed", -1}});
    Fields row = goodRow(f, "400-12-3456", "LEE");
    // Every letter is upper-cased, not only the ASCII ones; ß has no capital of one letter.
    row.insert({{"MIDNAME", "q"}, {"ADDR_LN1", "9 rue ßé"}, {"CITY", "montréal"}, {"STATE", "co"}, {"BOX1", "1,250"},
                {"BOX4", "30"}, {"BOX5_1", "LOT 9"}});
    ImportRun run = importForm(f, {sheetRow(f, row)}, 1, true);
    EXPECT_EQ(run.total, 1);
    EXPECT_EQ(rows("SELECT PersID, ADDRESS1 FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{3, "9 RUE ßÉ"}, {4, "BOBS ST"}}));
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, R_MNAME, R_ADDR, R_CSZ, INTEREST, POINTPAID, INSURANCE, DESC1, DESC2 FROM [1098]"),
              (QList<QVariantList>{{3, "1", "Q", "9 RUE ßÉ", "MONTRÉAL, CO 80202", "1250.00", "", "30.00", "LOT 9", ""}}));
    EXPECT_EQ(rows("SELECT TaxForm, Agency, ifnull(Filed, 0) FROM EFileLog WHERE CompanyID = 1"),
              (QList<QVariantList>{{"1098", "IRS", 0}}));
}

struct SCase {
    Fields cells;          // set on the checked row
    QStringList notes;     // its messages, also listed for the other row of its TIN
};

// A 1099-S row whose checks fail leaves alone, each failure listed for every row of its
// TIN; an "APPLIED FOR" row skips every check.
TEST_F(Import1098FamilyTest, The1099SChecksTakeOutOnlyTheRowThatFails)
{
    const QString missing = "The Date is missing";
    const QString wrong = "The Date is wrong";
    const QString amounts = "Amount required in Box 2 and (or) Box 5";
    const SCase cases[] = {
        {{{"BOX1", "12/31/2015"}}, {}},
        {{{"BOX1", "1/15/2016"}}, {wrong}},
        {{{"BOX1", "12/31/15"}}, {}},
        {{{"BOX1", "2016-01-15"}}, {wrong}},
        {{{"BOX1", ""}}, {missing}},
        {{{"BOX1", "13/45/2016"}}, {missing, wrong}},
        {{{"BOX1", "42369"}}, {missing, wrong}},
        {{{"BOX2", ""}}, {amounts}},
        {{{"BOX2", "0"}}, {amounts}},
        {{{"BOX2", "0.00"}}, {}},
        {{{"BOX2", ""}, {"BOX5", "12"}}, {}},
        {{{"BOX1", "1/15/2016"}, {"BOX2", ""}}, {wrong, amounts}},
    };
    const ImportForm& s = Import1099SForm();
    for (const SCase& c : cases) {
        const std::string label = QString(c.cells.keys().join(',') + '=' + c.cells.values().join(',')).toStdString();
        Fields row = goodRow(s, "400-12-3456", "CASE");
        for (auto it = c.cells.cbegin(); it != c.cells.cend(); ++it)
            row.insert(it.key(), it.value());
        const ImportRun run = cleanUpForm(s, {sheetRow(s, row), sheetRow(s, goodRow(s, "400-12-3456", "SAME")),
                                              sheetRow(s, goodRow(s, "401-12-3456", "OTHER"))});
        EXPECT_EQ(notes("CASE"), sorted(c.notes)) << label;
        EXPECT_EQ(notes("SAME"), sorted(c.notes)) << label;
        EXPECT_TRUE(notes("OTHER").isEmpty()) << label;
        QList<QVariantList> kept{{"SAME"}, {"OTHER"}};
        if (c.notes.isEmpty())
            kept.prepend({"CASE"});
        EXPECT_EQ(rows("SELECT LASTNAME FROM y151099S ORDER BY rowid"), kept) << label;
        EXPECT_EQ(run.total, kept.size()) << label;
    }

    // The TIN rules with their own messages, and an "APPLIED FOR" row without date or
    // amounts imported as it is.
    Fields applied = goodRow(s, "APPLIED FOR", "APPLIED");
    applied.insert({{"BOX1", ""}, {"BOX2", ""}, {"BOX4", "t"}});
    Fields noAmounts = goodRow(s, "123456789", "UNFORMATTED");
    noAmounts.insert("BOX2", "");
    cleanUpForm(s, {sheetRow(s, applied), sheetRow(s, noAmounts), sheetRow(s, goodRow(s, "12-34567", "SHORT")),
                    sheetRow(s, goodRow(s, "46-1234567", "NOPREFIX"))});
    EXPECT_EQ(rows("SELECT TIN, LASTNAME, BOX4 FROM y151099S"), (QList<QVariantList>{{"APPLIED FOR", "APPLIED", "X"}}));
    EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr ORDER BY SSN, NOTES"),
              (QList<QVariantList>{{"12-34567", "The SSN is incorrect"},
                                   {"123456789", amounts},
                                   {"123456789", "The TIN not in proper format"},
                                   {"46-1234567", "The TIN is invalid"}}));
}

// A 1099-S import end to end: a transferor of another name under the TIN on file is
// another person, who keeps the address on file; the return's boxes and the e-file log row.
TEST_F(Import1098FamilyTest, A1099SImportWritesItsReturns)
{
    const ImportForm& s = Import1099SForm();
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 1}, {"SSN", "400-12-3456"}, {"FNAME", "JOHN"}, {"MNAME", ""},
                         {"LNAME", "SMITH"}, {"NAME2", ""}, {"ADDRESS1", "OLD"}, {"ADDRESS2", "  KEEP"},
                         {"NameList", "400-12-3456   SMITH, JOHN"}});
    Fields row = goodRow(s, "400-12-3456", "SMITH");
    row.insert({{"FIRSTNAME", "JON"}, {"BOX3_1", "PARCEL 12 OF SMITH'S ADDITION"}, {"BOX3_2", "LOT #4"},
                {"BOX4", "T"}, {"BOX5", "1,200.5"}});
    Fields second = goodRow(s, "400-12-3456", "SMITH");
    second.insert({{"FIRSTNAME", "JON"}, {"BOX1", "7/1/2015"}});
    const ImportRun run = importForm(s, {sheetRow(s, row), sheetRow(s, second)}, 1, true);
    EXPECT_EQ(run.total, 2);
    EXPECT_EQ(rows("SELECT PersID, FNAME, ADDRESS1, ADDRESS2 FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{1, "JOHN", "OLD", "  KEEP"}, {2, "JON", "1 MAIN ST", ""}}));
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, TXTDATE, GROSS_PROC, TXT_NOTE1, TXT_NOTE2, CHKBOX4, REAL_TAX FROM [1099S] "
                   "ORDER BY ID_CLIENT"),
              (QList<QVariantList>{{2, "1", "06/30/2015", "250000.00", "PARCEL 12 OF SMITH\"S ADDITION", "LOT #4", "X", "1200.50"},
                                   {2, "2", "07/01/2015", "250000.00", "", "", "", ""}}));
    EXPECT_EQ(rows("SELECT TaxForm FROM EFileLog WHERE CompanyID = 1"), (QList<QVariantList>{{"1099S"}}));
}

// The 1098-E: every TIN regrouped as an SSN and checked ("APPLIED FOR" refused); a TIN
// on several rows or under several names is listed and imported all the same, every
// error row of a TIN under several names noted with the name warning; the payer's
// earlier 1098-E error rows leave the list, nobody else's.
TEST_F(Import1098FamilyTest, The1098EListsDuplicatesAndNamesAndRefusesOnlyBadTins)
{
    const ImportForm& e = Import1098EForm();
    insertRow("TempPayeeErr", {{"CompanyID", 1}, {"SSN", "1"}, {"FILETYPE", "1098E"}, {"NOTES", "EARLIER"}});
    insertRow("TempPayeeErr", {{"CompanyID", 1}, {"SSN", "2"}, {"FILETYPE", "1099S"}, {"NOTES", "OTHER FORM"}});
    insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "3"}, {"FILETYPE", "1098E"}, {"NOTES", "OTHER PAYER"}});
    Fields ein = goodRow(e, "40-0123456", "LEE");
    ein.insert({{"BOX1", "1234.5"}, {"BOX2", "N"}});
    Fields lower = goodRow(e, "400123456", "lee");
    lower.insert({{"FIRSTNAME", "ann"}, {"BOX1", "0"}});
    Fields rob = goodRow(e, "401-12-3456", "RAY");
    rob["FIRSTNAME"] = "ROB";
    ImportRun run = runOf(e, 1);
    StageImportRows(db, run, e,
                    {sheetRow(e, ein), sheetRow(e, lower), sheetRow(e, goodRow(e, "401-12-3456", "RAY")), sheetRow(e, rob),
                     sheetRow(e, goodRow(e, "APPLIED FOR", "APPLIED")), sheetRow(e, goodRow(e, "12345678", "EIGHT"))});
    CleanUpImport(db, run, e, prefixes);
    EXPECT_EQ(rows("SELECT TIN, FIRSTNAME, LASTNAME, BOX1, BOX2 FROM y151098E ORDER BY rowid"),
              (QList<QVariantList>{{"400-12-3456", "ANN", "LEE", "1234.50", "X"},
                                   {"400-12-3456", "ann", "lee", "", ""},
                                   {"401-12-3456", "ANN", "RAY", "300.00", ""},
                                   {"401-12-3456", "ROB", "RAY", "300.00", ""}}));
    const QString names = "Same TIN with different First and Last Name";
    EXPECT_EQ(rows("SELECT CompanyID, SSN, FirstName, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{1, "2", QVariant(), "OTHER FORM"},
                                   {2, "3", QVariant(), "OTHER PAYER"},
                                   // Each TIN named as the sheet writes it.
                                   {1, "12345678", "ANN", "TIN not in proper format"},
                                   {1, "APPLIED FOR", "ANN", "TIN not in proper format"},
                                   {1, "40-0123456", "ANN", "Duplicate TIN"},
                                   {1, "400123456", "ann", "Duplicate TIN"},
                                   {1, "401-12-3456", "ANN", names},
                                   {1, "401-12-3456", "ROB", names},
                                   {1, "401-12-3456", "ANN", names},
                                   {1, "401-12-3456", "ROB", names}}));
    EXPECT_EQ(run.original, 6);
    EXPECT_EQ(run.total, 4);
}

// A malformed TIN on two rows is listed as a repeat and then refused: every error row of
// it, its repeats included, reads the refusal.
TEST_F(Import1098FamilyTest, A1098ETinOnTwoRowsThatIsRefusedIsListedByTheRefusal)
{
    const ImportForm& e = Import1098EForm();
    ImportRun run = runOf(e, 1);
    StageImportRows(db, run, e, {sheetRow(e, goodRow(e, "12345678", "EIGHT")), sheetRow(e, goodRow(e, "12345678", "EIGHT"))});
    CleanUpImport(db, run, e, prefixes);
    EXPECT_EQ(count("y151098E"), 0);
    const QList<QVariantList> notes = rows("SELECT SSN, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid");
    EXPECT_EQ(notes.size(), 6);
    for (const QVariantList& note : notes)
        EXPECT_EQ(note, (QVariantList{"12345678", "TIN not in proper format"}));
}

// A 1098-E import in add mode: a borrower on file keeps his key and his returns are
// numbered on by TIN; two new rows of one TIN under two names give one borrower with two
// returns; no e-file log row is written.
TEST_F(Import1098FamilyTest, A1098EImportNumbersReturnsByTinAndWritesNoEfileLog)
{
    const ImportForm& e = Import1098EForm();
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 5}, {"SSN", "231-45-6789"}, {"FNAME", "JOHN"}, {"MNAME", ""},
                         {"LNAME", "SMITH"}, {"NAME2", ""}, {"NameList", "231-45-6789   SMITH, JOHN"}, {"1098E", -1}});
    for (const char* number : {"1", "2"})
        insertRow("1098E", {{"COMPFEDID", 1}, {"PERSID", 5}, {"ID_CLIENT", number}, {"R_SSN", "231-45-6789"},
                            {"FINISHED", -1}});
    Fields jon = goodRow(e, "231456789", "SMITH");
    jon["FIRSTNAME"] = "JON";
    Fields bob = goodRow(e, "401-12-3456", "RAY");
    bob["FIRSTNAME"] = "BOB";
    importForm(e, {sheetRow(e, jon), sheetRow(e, jon), sheetRow(e, goodRow(e, "401-12-3456", "RAY")), sheetRow(e, bob)}, 1,
               true);
    EXPECT_EQ(rows("SELECT PersID, SSN, FNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{5, "231-45-6789", "JOHN"}, {6, "401-12-3456", "ANN"}}));
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, INTEREST FROM [1098E] ORDER BY PERSID, CAST(ID_CLIENT AS INTEGER)"),
              (QList<QVariantList>{{5, "1", QVariant()}, {5, "2", QVariant()}, {5, "3", "300.00"}, {5, "4", "300.00"},
                                   {6, "1", "300.00"}, {6, "2", "300.00"}}));
    EXPECT_EQ(scalar("SELECT count(*) FROM EFileLog").toInt(), 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM CONTROLID WHERE TAXFORM = '1098E'").toInt(), 4);
}

// A text file fills a staging table by position: the four tables hold the sheet's
// columns first, in the sheet's order, so a record of the sheet's values lands as the
// sheet's row would.
TEST_F(Import1098FamilyTest, ATextRecordFillsTheStagingTableAsTheSheetWould)
{
    for (const ImportForm* form : {&Import1098Form(), &Import1098EForm(), &Import1098TForm(), &Import1099SForm()}) {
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
        for (const QString& field : form->emptyFields)
            EXPECT_TRUE(scalar("SELECT ifnull(" + field + ", '') FROM " + form->stagingTable()).toString().isEmpty())
                << form->formCode.toStdString() << ' ' << field.toStdString();
    }
}

// Earlier error rows of a student who has a 1098-T of the payer leave the list; those of
// other students, and this import's, stay.
TEST_F(Import1098FamilyTest, EarlierErrorRowsOfAStudentWithAReturnLeaveTheList)
{
    const ImportForm& t = Import1098TForm();
    insertRow("1098T", {{"COMPFEDID", 1}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"R_SSN", "400-12-3456"}, {"FINISHED", -1}});
    for (const char* ssn : {"400-12-3456", "401-12-3456"})
        insertRow("TempPayeeErr", {{"CompanyID", 1}, {"SSN", ssn}, {"FILETYPE", "1098T"}, {"NOTES", "earlier"}});
    exec("DELETE FROM " + t.stagingTable());
    ImportRun run = runOf(t, 1);
    StageImportRows(db, run, t, {sheetRow(t, goodRow(t, "402-12-345", "BAD"))});
    CleanUpImport(db, run, t, prefixes);
    EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{"401-12-3456", "earlier"}, {"402-12-345", "The SSN is incorrect"}}));
}
