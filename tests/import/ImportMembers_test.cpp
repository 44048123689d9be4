#include "ImportCleanUp.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "TextImport.h"
#include "TextRecords.h"
#include "WorkbookFiles.h"
#include "modAppend1099C.h"
#include "modAppend1099CAP.h"
#include "modAppend1099G.h"
#include "modAppend1099LTC.h"
#include "modAppend1098E.h"
#include "modAppend3921.h"
#include "modAppend3922.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Fields = QMap<QString, QString>;

// What a good row of each form holds; a case changes some of it.
Fields goodRow(const ImportForm& form, const QString& tin, const QString& last)
{
    Fields row{{"TIN", tin}, {"FIRSTNAME", "ANN"}, {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"}, {"CITY", "DENVER"},
               {"STATE", "CO"}, {"ZIP", "80202"}};
    if (form.formCode == QLatin1String("1099C"))
        row.insert({{"BOX1", "3/1/2015"}, {"BOX2", "500"}, {"BOX3", "20"}, {"BOX7", "100"}});
    else if (form.formCode == QLatin1String("1099CAP"))
        row.insert({{"BOX1", "3/1/2015"}, {"BOX2", "500"}, {"BOX3", "10"}});
    else if (form.formCode == QLatin1String("1099G"))
        row.insert({{"BOX1", "700"}, {"BOX2", "50"}, {"BOX3", "2014"}});
    else
        row.insert({{"BOX1", "1500"}, {"INSURED_NUM", "400-12-9999"}, {"DATE_CERTIFIED", "1/5/2015"}});
    return row;
}

enum class Rejects { Nothing, TheRow, TheRowListingTheTin, TheTin };

struct CellCase {
    const ImportForm& (*form)();
    Fields cells;          // set on the first of two rows of one TIN
    const char* error;     // the error list's note, or empty when the row is kept
    Rejects rejects;
};

} // namespace

class ImportMembersTest : public ImportFixture {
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
};

// Each case stages a row with the cells and a good row of the same TIN: the bad cell
// gives its error row and takes out its row, or the whole TIN when the rule says so.
TEST_F(ImportMembersTest, EachFormsChecksKeepOrRejectTheRightRows)
{
    const CellCase cases[] = {
        {Import1099CForm, {{"BOX1", "12/31/2015"}}, "", Rejects::Nothing},
        {Import1099CForm, {{"BOX1", ""}}, "No Date", Rejects::TheRow},
        {Import1099CForm, {{"BOX1", "12/31/2016"}}, "Wrong Date", Rejects::TheRow},
        {Import1099CForm, {{"BOX1", "soon 2016"}}, "Wrong Date", Rejects::TheRow},
        {Import1099CForm, {{"BOX1", "13/45/2015"}}, "No Date", Rejects::TheRow},
        {Import1099CForm, {{"BOX1", "2/29/2015"}}, "No Date", Rejects::TheRow},
        {Import1099CForm, {{"BOX1", "2015-03-01"}}, "", Rejects::Nothing},
        {Import1099CForm, {{"BOX1", "3-1-15"}}, "", Rejects::Nothing},
        {Import1099CForm, {{"BOX2", "9,999,999,999.99"}}, "", Rejects::Nothing},
        {Import1099CForm, {{"BOX2", "10000000000"}}, "Maximum amount allowed in Box 2 is 9,999,999,999.99", Rejects::TheTin},
        {Import1099CForm, {{"BOX7", "10000000000"}}, "Maximum amount allowed in Box 7 is 9,999,999,999.99", Rejects::TheTin},
        {Import1099CForm, {{"BOX2", "500"}, {"BOX3", "500"}}, "", Rejects::Nothing},
        {Import1099CForm, {{"BOX2", ""}, {"BOX3", "10"}}, "Amount in Box 3 should be less than Box 2", Rejects::TheRow},
        {Import1099CAPForm, {{"BOX1", ""}}, "No Date", Rejects::TheTin},
        {Import1099CAPForm, {{"BOX1", "1/5/2016"}}, "Incorrect Date", Rejects::TheTin},
        // A two-digit year is read as a date of its century: 16 is 2016, 15 is 2015.
        {Import1099CAPForm, {{"BOX1", "1/5/16"}}, "Incorrect Date", Rejects::TheTin},
        {Import1099CAPForm, {{"BOX1", "1/5/15"}}, "", Rejects::Nothing},
        {Import1099CAPForm, {{"BOX1", "2016-01-05"}}, "Incorrect Date", Rejects::TheTin},
        {Import1099GForm, {{"BOX3", "2015"}}, "", Rejects::Nothing},
        {Import1099GForm, {{"BOX3", ""}}, "", Rejects::Nothing},
        {Import1099GForm, {{"BOX3", "2016"}}, "Wrong Year", Rejects::TheRow},
        {Import1099GForm, {{"BOX3", "9999"}}, "Wrong Year", Rejects::TheRow},
        {Import1099LTCForm, {{"INSURED_NUM", ""}}, "No SSN", Rejects::TheRowListingTheTin},
        {Import1099LTCForm, {{"INSURED_NUM", "400129999"}}, "Wrong SSN", Rejects::TheRowListingTheTin},
        // Nine digits laid out as an SSN are the insured's, whatever number they make; eleven
        // characters of another layout, a mask among them, are none.
        {Import1099LTCForm, {{"INSURED_NUM", "XXX-XX-9999"}}, "Wrong SSN", Rejects::TheRowListingTheTin},
        {Import1099LTCForm, {{"INSURED_NUM", "000-12-9999"}}, "", Rejects::Nothing},
        {Import1099LTCForm, {{"INSURED_NUM", "123-45-6789"}}, "", Rejects::Nothing},
        {Import1099LTCForm, {{"INSURED_NUM", "4001-2-9999"}}, "Wrong SSN", Rejects::TheRowListingTheTin},
        {Import1099LTCForm, {{"INSURED_NUM", "400/12/9999"}}, "", Rejects::Nothing},
        {Import1099LTCForm, {{"DATE_CERTIFIED", ""}}, "No Date", Rejects::TheRow},
        {Import1099LTCForm, {{"DATE_CERTIFIED", "1/5/2016"}}, "Wrong Date", Rejects::TheRow},
        {Import1099LTCForm, {{"DATE_CERTIFIED", "1/5/16"}}, "Wrong Date", Rejects::TheRow},
        {Import1099LTCForm, {{"DATE_CERTIFIED", "1/5/15"}}, "", Rejects::Nothing},
    };
    for (const CellCase& c : cases) {
        const ImportForm& form = c.form();
        const std::string label = QString(form.formCode + QLatin1Char(' ') + c.cells.keys().join(QLatin1Char(',')) + QLatin1Char('=')
                                   + c.cells.values().join(QLatin1Char(',')))
                                      .toStdString();
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM " + form.stagingTable());
        Fields bad = goodRow(form, "400-12-3456", "BAD");
        for (auto it = c.cells.cbegin(); it != c.cells.cend(); ++it)
            bad.insert(it.key(), it.value());
        const QList<QStringList> sheet{sheetRow(form, bad), sheetRow(form, goodRow(form, "400-12-3456", "GOOD")),
                                       sheetRow(form, goodRow(form, "401-12-3456", "OTHER"))};
        ImportRun run = runOf(form, 1);
        StageImportRows(db, run, form, sheet);
        CleanUpImport(db, run, form, prefixes);
        const QList<QVariantList> kept = rows("SELECT LASTNAME FROM " + form.stagingTable() + " ORDER BY rowid");
        // The 1099-CAP warnings of a TIN twice under two names are another test's.
        const QList<QVariantList> errors =
            rows("SELECT LastName, NOTES, FILETYPE FROM TempPayeeErr WHERE NOTES NOT IN ('Duplicate TIN', "
                 "'Same TIN with different First and Last Name') ORDER BY rowid");
        switch (c.rejects) {
        case Rejects::Nothing:
            EXPECT_EQ(kept, (QList<QVariantList>{{"BAD"}, {"GOOD"}, {"OTHER"}})) << label;
            EXPECT_TRUE(errors.isEmpty()) << label;
            break;
        case Rejects::TheRow:
            EXPECT_EQ(kept, (QList<QVariantList>{{"GOOD"}, {"OTHER"}})) << label;
            EXPECT_EQ(errors, (QList<QVariantList>{{"BAD", c.error, form.formCode}})) << label;
            break;
        case Rejects::TheRowListingTheTin:
            EXPECT_EQ(kept, (QList<QVariantList>{{"GOOD"}, {"OTHER"}})) << label;
            EXPECT_EQ(errors, (QList<QVariantList>{{"BAD", c.error, form.formCode}, {"GOOD", c.error, form.formCode}}))
                << label;
            break;
        case Rejects::TheTin:
            EXPECT_EQ(kept, (QList<QVariantList>{{"OTHER"}})) << label;
            ASSERT_FALSE(errors.isEmpty()) << label;
            EXPECT_EQ(errors.first().value(1).toString(), QString::fromLatin1(c.error)) << label;
            break;
        }
        EXPECT_EQ(run.original, 3) << label;
        EXPECT_EQ(run.total, kept.size()) << label;
    }
}

// A TIN that is no number: 1099-C, 1099-G and 1099-LTC import it as "APPLIED FOR";
// 1099-CAP refuses it, "APPLIED FOR" typed in included. An over-limit amount rejects an
// "APPLIED FOR" row all the same, its error row naming the TIN as the sheet writes it.
TEST_F(ImportMembersTest, ATinThatIsNoNumberIsAppliedForExceptInTheCapitalForm)
{
    for (const ImportForm* form : {&Import1099CForm(), &Import1099GForm(), &Import1099LTCForm()}) {
        exec("DELETE FROM " + form->stagingTable());
        ImportRun run = runOf(*form, 1);
        StageImportRows(db, run, *form, {sheetRow(*form, goodRow(*form, "N/A", "KEPT"))});
        CleanUpImport(db, run, *form, prefixes);
        EXPECT_EQ(rows("SELECT TIN, LASTNAME FROM " + form->stagingTable()),
                  (QList<QVariantList>{{"APPLIED FOR", "KEPT"}}))
            << form->formCode.toStdString();
    }
    exec("DELETE FROM TempPayeeErr");
    const ImportForm& cap = Import1099CAPForm();
    ImportRun run = runOf(cap, 1);
    StageImportRows(db, run, cap,
                    {sheetRow(cap, goodRow(cap, "N/A", "A")), sheetRow(cap, goodRow(cap, "APPLIED FOR", "B")),
                     sheetRow(cap, goodRow(cap, "400.12.3456", "C"))});
    CleanUpImport(db, run, cap, prefixes);
    EXPECT_EQ(rows("SELECT LASTNAME FROM y151099CAP"), (QList<QVariantList>{}));
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr ORDER BY LastName"),
              (QList<QVariantList>{{"A", "TIN not in proper format"},
                                   {"B", "TIN not in proper format"},
                                   {"C", "TIN not in proper format"}}));

    exec("DELETE FROM TempPayeeErr");
    const ImportForm& c = Import1099CForm();
    Fields big = goodRow(c, "applied", "BIG");
    big["BOX3"] = "10000000000";
    run = runOf(c, 1);
    exec("DELETE FROM y151099C");
    StageImportRows(db, run, c, {sheetRow(c, big), sheetRow(c, goodRow(c, "n/a", "SMALL"))});
    CleanUpImport(db, run, c, prefixes);
    EXPECT_EQ(rows("SELECT LASTNAME FROM y151099C"), (QList<QVariantList>{{"SMALL"}}));
    EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr"),
              (QList<QVariantList>{{"applied", "Maximum amount allowed in Box 3 is 9,999,999,999.99"}}));
}

// The panel's example: five 1099-G records, the third naming 2016 in box 3, replace then
// add; the other payer's rows stay as they were.
TEST_F(ImportMembersTest, A1099GImportKeepsFourOfFiveAndAddModeNumbersOn)
{
    const ImportForm& g = Import1099GForm();
    insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "1"}, {"FILETYPE", "1099G"}, {"NOTES", "Wrong Year"}});
    insertRow("1099G", {{"COMPFEDID", 2}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"R_SSN", "400-12-3456"}, {"FINISHED", -1}});
    auto otherPayer = [&] {
        QList<QVariantList> all = rows("SELECT PERSID, ID_CLIENT, R_SSN FROM [1099G] WHERE COMPFEDID = 2");
        all += rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 2");
        all += rows("SELECT count(*) FROM PERSON WHERE COMPANYID = 2");
        return all;
    };
    const QList<QVariantList> before = otherPayer();

    QList<QStringList> sheet;
    for (int i = 0; i < 5; ++i) {
        Fields row = goodRow(g, i < 3 ? "400-12-3456" : "401-12-3456", i < 3 ? "DOE" : "ROE");
        row["BOX1"] = QString::number(100 + i);
        row["BOX8"] = i == 0 ? "T" : "";
        row["BOX10A_1"] = "co";
        row["ACCOUNT_NO"] = "A" + QString::number(i);
        if (i == 2)
            row["BOX3"] = "2016";
        sheet.append(sheetRow(g, row));
    }
    ImportRun run = importForm(g, sheet);
    EXPECT_EQ(run.original, 5);
    EXPECT_EQ(run.errors, 1);   // this import's row, not the other payer's older one
    EXPECT_EQ(run.total, 4);
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr WHERE CompanyID = 1"),
              (QList<QVariantList>{{"DOE", "Wrong Year"}}));
    EXPECT_EQ(rows("SELECT PERSID, ID_CLIENT, R_SSN, R_LNAME, UNEMPLOY, CHKBOX, STATE, BOX2AMT FROM [1099G] "
                   "WHERE COMPFEDID = 1 ORDER BY PERSID, CAST(ID_CLIENT AS INTEGER)"),
              (QList<QVariantList>{{1, "1", "400-12-3456", "DOE", "100.00", "X", "CO", "2014"},
                                   {1, "2", "400-12-3456", "DOE", "101.00", "", "CO", "2014"},
                                   {2, "1", "401-12-3456", "ROE", "103.00", "", "CO", "2014"},
                                   {2, "2", "401-12-3456", "ROE", "104.00", "", "CO", "2014"}}));
    EXPECT_EQ(scalar("SELECT count(*) FROM CONTROLID WHERE CompanyID = 1 AND TAXFORM = '1099G'").toInt(), 4);
    EXPECT_EQ(scalar("SELECT count(*) FROM EFileLog WHERE TaxForm = '1099G'").toInt(), 0);

    run = importForm(g, sheet, 1, true);
    EXPECT_EQ(rows("SELECT PersID, SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{1, "400-12-3456"}, {2, "401-12-3456"}}));
    EXPECT_EQ(rows("SELECT PERSID, max(CAST(ID_CLIENT AS INTEGER)), count(*) FROM [1099G] WHERE COMPFEDID = 1 GROUP BY PERSID"),
              (QList<QVariantList>{{1, 4, 4}, {2, 4, 4}}));
    EXPECT_EQ(otherPayer(), before);
}

// A 1099-C import writes the debtor's columns, the creditor's, the e-file log row and the
// account numbers; a 1099-LTC import the insured's columns and its check boxes.
TEST_F(ImportMembersTest, DebtAndLongTermCareReturnsTakeTheirOwnColumns)
{
    const ImportForm& c = Import1099CForm();
    Fields debt = goodRow(c, "400-12-3456", "O'NEIL");
    debt.insert({{"BOX4_1", "CARD"}, {"YESCHK", "t"}, {"BOX6", "g"}, {"ACCOUNT_NO", "D1"}});
    importForm(c, {sheetRow(c, debt)});
    EXPECT_EQ(rows("SELECT C_NAME, D_SSN, D_LNAME, TXTDATE, DEBTAMT, INTEREST, DESC1, DESC2, YESCHK, NOCHK, BOX6, "
                   "FAIRMARKET, PERSID, ID_CLIENT FROM [1099C]"),
              (QList<QVariantList>{{"Acme", "400-12-3456", "O\"NEIL", "03/01/2015", "500.00", "20.00", "CARD", "", "X", "",
                                    "G", "100.00", 1, "1"}}));
    EXPECT_EQ(rows("SELECT CompanyID, TaxForm FROM EFileLog"), (QList<QVariantList>{{1, "1099C"}}));
    EXPECT_EQ(rows("SELECT AccountNumber FROM CONTROLID WHERE TaxForm = '1099C'"), (QList<QVariantList>{{"D1"}}));
    EXPECT_EQ(scalar("SELECT [1099C] FROM PERSON WHERE COMPANYID = 1").toInt(), -1);

    const ImportForm& ltc = Import1099LTCForm();
    Fields care = goodRow(ltc, "400-12-3456", "ROE");
    care.insert({{"BOX3_PERDIEM", "F"}, {"BOX4", "T"}, {"BOX5_TERMINALLY", "1"}, {"INSURED_NAME1", " SAM ROE "}});
    importForm(ltc, {sheetRow(ltc, care)}, 2);
    EXPECT_EQ(rows("SELECT PA_NAME, PO_SSN, PO_LNAME, GROSS_LTC, PERDIEM, REIMBURSED, CONTRACT, TERMINALLY, INS_SSN, "
                   "INS_NAME, TXTDATE FROM [1099LTC]"),
              (QList<QVariantList>{{"Other", "400-12-3456", "ROE", "1500.00", "X", "", "X", "X", "400-12-9999",
                                    "SAM ROE", "01/05/2015"}}));
}

// The 1099-C sheet starts at row 10; the others at row 2.
TEST_F(ImportMembersTest, TheSheetsAreReadFromTheirFirstDataRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.xlsx"));
    QList<QStringList> sheet;
    for (int row = 2; row <= 9; ++row)
        sheet.append(QStringList{QStringLiteral("HEADING")});
    sheet.append(sheetRow(Import1099CForm(), goodRow(Import1099CForm(), "400-12-3456", "FIRST")));
    sheet.append(sheetRow(Import1099CForm(), goodRow(Import1099CForm(), "401-12-3456", "SECOND")));
    WriteTextWorkbook(path, QStringLiteral("y151099C"), sheet, 2);
    const ImportSheet read = ReadExcel1099C(path, 2);
    ASSERT_TRUE(read.read.ok());
    ASSERT_GE(read.rows.size(), 2);
    EXPECT_EQ(read.rows[0][2], QStringLiteral("FIRST"));
    EXPECT_EQ(read.rows[1][2], QStringLiteral("SECOND"));
    EXPECT_EQ(read.rows[0].size(), 23);

    const QString gPath = dir.filePath(QStringLiteral("g.xlsx"));
    WriteTextWorkbook(gPath, QStringLiteral("y151099G"),
                      {sheetRow(Import1099GForm(), goodRow(Import1099GForm(), "400-12-3456", "ONLY"))}, 2);
    const ImportSheet g = ReadExcel1099G(gPath, 1);
    ASSERT_TRUE(g.read.ok());
    EXPECT_EQ(g.rows.value(0).value(2), QStringLiteral("ONLY"));
    EXPECT_EQ(g.rows.value(0).size(), 31);
}

// An insert of a return that fails leaves every table as it was.
TEST_F(ImportMembersTest, AFailedReturnInsertLeavesEveryTableAsBefore)
{
    const ImportForm& g = Import1099GForm();
    importForm(g, {sheetRow(g, goodRow(g, "400-12-3456", "DOE"))});
    auto state = [&] {
        QList<QVariantList> all = rows("SELECT PersID, SSN, [1099G] FROM PERSON ORDER BY rowid");
        all += rows("SELECT PERSID, ID_CLIENT, UNEMPLOY FROM [1099G] ORDER BY rowid");
        all += rows("SELECT SSN, NOTES FROM TempPayeeErr ORDER BY rowid");
        all += rows("SELECT AccountNumber FROM CONTROLID ORDER BY rowid");
        all += rows("SELECT count(*) FROM y151099G");
        return all;
    };
    const QList<QVariantList> before = state();
    exec("CREATE TRIGGER refuse BEFORE INSERT ON [1099G] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Fields other = goodRow(g, "401-12-3456", "ROE");
    other["BOX3"] = "2016";
    ImportRun run = runOf(g, 1, true);
    const ImportOutcome outcome =
        RunImport(db, run, g, {sheetRow(g, goodRow(g, "402-12-3456", "NEW")), sheetRow(g, other)}, prefixes);
    EXPECT_EQ(outcome.result, ImportResult::Failed);
    EXPECT_EQ(state(), before);
}

// 1099-CAP: a TIN twice, once under another name, is listed and imported, every error
// row of it noted with the name warning; the
// shareholder is his TIN, so adding the sheet again adds no recipient and numbers on,
// and two older recipients of one TIN under two names both stay.
TEST_F(ImportMembersTest, TheCapitalFormListsRepeatedTinsAndKeysRecipientsByTin)
{
    const ImportForm& cap = Import1099CAPForm();
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 4}, {"SSN", "401-12-3456"}, {"FNAME", "ROB"}, {"LNAME", "ROE"},
                         {"NAME2", ""}, {"NameList", "401-12-3456   ROE, ROB"}});
    insertRow("PERSON", {{"COMPANYID", 1}, {"PersID", 7}, {"SSN", "401-12-3456"}, {"FNAME", "BOB"}, {"LNAME", "ROE"},
                         {"NAME2", ""}, {"NameList", "401-12-3456   ROE, BOB"}});
    insertRow("1099CAP", {{"COMPFEDID", 1}, {"PERSID", 7}, {"ID_CLIENT", "1"}, {"R_SSN", "401-12-3456"},
                          {"R_FNAME", "BOB"}, {"R_LNAME", "ROE"}, {"FINISHED", -1}});
    Fields shares = goodRow(cap, "400-12-3456", "DOE");
    shares.insert({{"BOX2", "1,234.5"}, {"BOX3", "12.5"}});
    Fields slashed = shares;
    slashed["TIN"] = "400/12/3456";
    Fields renamed = shares;
    renamed["LASTNAME"] = "DOW";
    const QList<QStringList> sheet{sheetRow(cap, shares), sheetRow(cap, slashed), sheetRow(cap, renamed),
                                   sheetRow(cap, goodRow(cap, "401-12-3456", "ROE"))};
    ImportRun run = importForm(cap, sheet, 1, true);
    EXPECT_EQ(run.total, 4);
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr WHERE FILETYPE = '1099CAP' ORDER BY NOTES, rowid"),
              (QList<QVariantList>{{"DOE", "Same TIN with different First and Last Name"},
                                   {"DOE", "Same TIN with different First and Last Name"},
                                   {"DOW", "Same TIN with different First and Last Name"},
                                   {"DOE", "Same TIN with different First and Last Name"},
                                   {"DOE", "Same TIN with different First and Last Name"},
                                   {"DOW", "Same TIN with different First and Last Name"}}));
    EXPECT_EQ(rows("SELECT PersID, SSN, FNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
              (QList<QVariantList>{{4, "401-12-3456", "ROB"}, {7, "401-12-3456", "BOB"}, {8, "400-12-3456", "ANN"}}));
    const QList<QVariantList> numbered{{4, "401-12-3456", 2, 2}, {8, "400-12-3456", 3, 3}};
    EXPECT_EQ(rows("SELECT PERSID, R_SSN, max(CAST(ID_CLIENT AS INTEGER)), count(*) FROM [1099CAP] "
                   "WHERE COMPFEDID = 1 GROUP BY PERSID ORDER BY PERSID"),
              numbered);
    EXPECT_EQ(NextImportClientID1099CAP(db, 1, "400-12-3456"), QStringLiteral("4"));
    EXPECT_EQ(rows("SELECT DISTINCT BOX2, BOX3 FROM [1099CAP] WHERE R_SSN = '400-12-3456'"),
              (QList<QVariantList>{{"1234.50", "13"}}));

    importForm(cap, sheet, 1, true);
    EXPECT_EQ(scalar("SELECT count(*) FROM PERSON WHERE COMPANYID = 1").toInt(), 3);
    EXPECT_EQ(rows("SELECT PERSID, max(CAST(ID_CLIENT AS INTEGER)), count(*) FROM [1099CAP] WHERE COMPFEDID = 1 "
                   "GROUP BY PERSID ORDER BY PERSID"),
              (QList<QVariantList>{{4, 3, 3}, {8, 6, 6}}));
}

// A TIN the TIN rules take out, on two rows under two first (or second) names, is listed
// for its repeats (two rows) and its TIN (each row for each of its two findings), each
// error row reading the rules' message, and meets no name check: six rows, for the two
// returns the count says were refused.
TEST_F(ImportMembersTest, ARefusedTinIsListedWithoutItsNames)
{
    const Fields grant{{"TIN", "666-12-3456"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "REFUSED"}, {"NAME2", "TRUST"},
                       {"BOX1", "01/15/2014"}, {"BOX2", "500"}, {"BOX3", "10"}};
    const struct {
        const ImportForm& form;
        const char* field;   // the one the second row names otherwise
    } cases[] = {
        {Import1099CAPForm(), "FIRSTNAME"}, {Import3921Form(), "FIRSTNAME"}, {Import3921Form(), "NAME2"},
        {Import3922Form(), "FIRSTNAME"},    {Import3922Form(), "NAME2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.formCode.toStdString() + " " + c.field);
        Fields given = grant;
        // The 3921's and 3922's box 2 is the date the option was exercised.
        if (c.form.formCode != QLatin1String("1099CAP"))
            given["BOX2"] = "02/15/2014";
        Fields renamed = given;
        renamed[c.field] = "BOB";
        const ImportRun run = cleanUpForm(c.form, {sheetRow(c.form, given), sheetRow(c.form, renamed)});
        EXPECT_EQ(rows("SELECT NOTES FROM TempPayeeErr WHERE FILETYPE = ?", {c.form.formCode}),
                  QList<QVariantList>(6, {"Invalid TIN"}));
        EXPECT_EQ(run.errors, 2);
        EXPECT_EQ(count(c.form.stagingTable()), 0);
    }
}

// Every row of a TIN named otherwise than its first is a finding of its own, listing the
// TIN's rows again: of three rows under three names, the two later give six error rows
// beside the three of the repeats; of AB CD, ab cd and EF CD, only EF CD differs. Every
// row reads the name's message, and all are imported: no return is refused.
TEST_F(ImportMembersTest, EachRowOfATinUnderAnotherNameIsListedForItsTin)
{
    const struct {
        QList<QPair<const char*, const char*>> names;
        int listed;
    } cases[] = {
        {{{"AB", "CD"}, {"GH", "CD"}, {"EF", "CD"}}, 9},
        {{{"AB", "CD"}, {"ab", "cd"}, {"EF", "CD"}}, 6},
    };
    for (const ImportForm* form : {&Import1099CAPForm(), &Import1098EForm()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(form->formCode.toStdString() + " " + std::to_string(c.listed));
            QList<QStringList> sheet;
            for (const auto& [first, last] : c.names) {
                // A date of grant and shares, or the interest paid.
                Fields row = form->formCode == QLatin1String("1099CAP")
                                 ? Fields{{"BOX1", "3/1/2015"}, {"BOX2", "500"}, {"BOX3", "10"}}
                                 : Fields{{"BOX1", "300"}};
                row["TIN"] = "400-12-3456";
                row["FIRSTNAME"] = first;
                row["LASTNAME"] = last;
                sheet.append(sheetRow(*form, row));
            }
            exec("DELETE FROM PERSON");
            exec("DELETE FROM " + form->returnTable());
            const ImportRun run = importForm(*form, sheet);
            EXPECT_EQ(rows("SELECT NOTES FROM TempPayeeErr WHERE FILETYPE = ?", {form->formCode}),
                      QList<QVariantList>(c.listed, {"Same TIN with different First and Last Name"}));
            EXPECT_EQ(run.errors, 0);
            EXPECT_EQ(run.total, 3);
        }
    }
}

// "All SSN" regroups every 1099-C TIN as an SSN before the TIN rules; "APPLIED FOR"
// stays. Without it a TIN of nine digits fails.
TEST_F(ImportMembersTest, AllSsnRegroupsTheDebtorsTins)
{
    const ImportForm& c = Import1099CForm();
    const QList<QStringList> sheet{sheetRow(c, goodRow(c, "234567890", "A")), sheetRow(c, goodRow(c, "23-4567890", "B")),
                                   sheetRow(c, goodRow(c, "12345678", "C")), sheetRow(c, goodRow(c, "1234567", "D")),
                                   sheetRow(c, goodRow(c, "none", "E"))};
    ImportRun run = runOf(c, 1);
    run.allSsn = true;
    StageImportRows(db, run, c, sheet);
    CleanUpImport(db, run, c, prefixes);
    EXPECT_EQ(rows("SELECT TIN, LASTNAME FROM y151099C ORDER BY rowid"),
              (QList<QVariantList>{{"234-56-7890", "A"}, {"234-56-7890", "B"}, {"APPLIED FOR", "E"}}));
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr ORDER BY LastName"),
              (QList<QVariantList>{{"C", "TIN not in proper format"}, {"D", "Incorrect TIN"}}));

    exec("DELETE FROM y151099C");
    exec("DELETE FROM TempPayeeErr");
    run = runOf(c, 1);
    StageImportRows(db, run, c, {sheet.first()});
    CleanUpImport(db, run, c, prefixes);
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr"), (QList<QVariantList>{{"A", "TIN not in proper format"}}));
}

// A 1099-CAP import clears the payer's 1099-CAP error rows of earlier imports before its
// own checks list anything; other payers' rows and the payer's rows of other forms stay,
// and the other forms keep their earlier rows.
TEST_F(ImportMembersTest, TheCapitalFormClearsThePayersEarlierErrorRowsOfTheForm)
{
    auto seed = [&] {
        insertRow("TempPayeeErr", {{"CompanyID", 1}, {"SSN", "409-12-3456"}, {"FILETYPE", "1099CAP"}, {"NOTES", "Old"}});
        insertRow("TempPayeeErr", {{"CompanyID", 1}, {"SSN", "409-12-3456"}, {"FILETYPE", "1099C"}, {"NOTES", "C"}});
        insertRow("TempPayeeErr", {{"CompanyID", 2}, {"SSN", "409-12-3456"}, {"FILETYPE", "1099CAP"}, {"NOTES", "P2"}});
    };
    const QString listed = QStringLiteral("SELECT CompanyID, FILETYPE, NOTES FROM TempPayeeErr ORDER BY CompanyID, FILETYPE, NOTES");

    seed();
    const ImportForm& cap = Import1099CAPForm();
    Fields undated = goodRow(cap, "401-12-3456", "ROE");
    undated["BOX1"] = "";
    importForm(cap, {sheetRow(cap, goodRow(cap, "400-12-3456", "DOE")), sheetRow(cap, undated)});
    EXPECT_EQ(rows(listed), (QList<QVariantList>{{1, "1099C", "C"}, {1, "1099CAP", "No Date"}, {2, "1099CAP", "P2"}}));

    // A clean sheet leaves the payer no 1099-CAP error row at all.
    importForm(cap, {sheetRow(cap, goodRow(cap, "400-12-3456", "DOE"))}, 1, true);
    EXPECT_EQ(rows(listed), (QList<QVariantList>{{1, "1099C", "C"}, {2, "1099CAP", "P2"}}));

    // A 1099-C import keeps what earlier imports listed.
    const ImportForm& debt = Import1099CForm();
    Fields undatedDebt = goodRow(debt, "401-12-3456", "ROE");
    undatedDebt["BOX1"] = "";
    importForm(debt, {sheetRow(debt, undatedDebt)});
    EXPECT_EQ(scalar("SELECT count(*) FROM TempPayeeErr WHERE CompanyID = 1 AND FILETYPE = '1099C'").toInt(), 2);
}

// A 1099-CAP date that fails both tests is listed for each.
TEST_F(ImportMembersTest, ACapitalFormDateFailingBothTestsIsListedForEach)
{
    const ImportForm& form = Import1099CAPForm();
    Fields bad = goodRow(form, "400-12-3456", "BAD");
    bad["BOX1"] = "abc2016";
    cleanUpForm(form, {sheetRow(form, bad), sheetRow(form, goodRow(form, "401-12-3456", "OTHER"))});
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{"BAD", "No Date"}, {"BAD", "Incorrect Date"}}));
    EXPECT_EQ(rows("SELECT LASTNAME FROM y151099CAP"), (QList<QVariantList>{{"OTHER"}}));
}

// A 1099-CAP text file carries the fields of the form's sheet alone, not the staging
// table's check box and second name line after them: a record that fills every field is
// imported with its last value where the sheet has it, the loss box unticked and no second
// name; one that goes on into those two fields is named, never stored with them.
TEST_F(ImportMembersTest, TheCapitalFormsLossBoxStaysUntickedFromAnyFile)
{
    const ImportForm& cap = Import1099CAPForm();
    ASSERT_EQ(TextImportLayoutFields(cap), cap.columns.size());
    Fields cells = goodRow(cap, "400-12-3456", "DOE");
    cells.insert("BOX5_2", "SECOND LINE");
    QStringList record;
    for (const ImportColumn& column : cap.columns)
        record.append(cells.value(column.field));
    ASSERT_EQ(record.last(), "SECOND LINE");
    QStringList longer = record;
    longer[record.indexOf("400-12-3456")] = QStringLiteral("401-12-3456");
    longer << QStringLiteral("X") << QStringLiteral("ACME");
    ImportRun run = runOf(cap, 1);
    const ImportOutcome outcome = RunTextImport(db, run, cap, LineRecords({record, longer}), prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_EQ(rows("SELECT R_SSN, DESC2, CHKLOSS, R_NAME2 FROM [1099CAP] WHERE COMPFEDID = 1"),
              (QList<QVariantList>{{"400-12-3456", "SECOND LINE", "", ""}}));
    EXPECT_EQ(rows("SELECT ifnull(NAME2, '') FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{""}}));
    EXPECT_EQ(rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1"),
              (QList<QVariantList>{{QStringLiteral("Line 2 holds %1 values for %2 fields and was not imported")
                                        .arg(longer.size())
                                        .arg(record.size())}}));
    EXPECT_EQ(run.original, 2);
    EXPECT_EQ(run.errors, 1);
    EXPECT_EQ(run.total, 1);
}
