/*
 * Tests how finished returns are moved into the e-file work tables, marked, summed up on the 1096
 * and moved back, using real SQL on an open data file. Collecting copies the eligible returns and
 * sets their EFILE to Y; the payer step then completes the copied rows, so it has to run second.
 * RebuildEfileTotals divides a payer's 1096 into an "E" and a "P" row according to those marks.
 * PrepareEfileData runs the whole chain as one unit, and ResetEfiledSelection undoes marks and
 * rebuilds the totals. Tests check both the work rows and the marks, since either could be right
 * without the other.
 */
#include "EfileCollection.h"

#include <gtest/gtest.h>

#include "EfileSubmission.h"
#include "EfileWorkTables.h"
#include "OpenDataFile.h"

namespace {

// Gives each test two payers, 5 and 6, with recipients whose addresses differ in the ways the
// collection has to handle. PersID repeats from payer to payer, so a recipient is identified by
// payer and PersID together.
class EfileCollectionTest : public OpenDataFile {
protected:
    void SetUp() override
    {
        OpenDataFile::SetUp();
        // Many checks read the work table without a filter, so it has to start empty whatever the
        // opened file holds.
        exec("DELETE FROM IRS_1099MISC");
        insertRow("COMPANY", {{"COMPANYID", 5}, {"NAME", "Acme"}, {"ADDRESS1", "1 Main St"}, {"ADDRESS2", "Suite 2"},
                              {"CITY", "Springfield"}, {"STATE", "IL"}, {"ZIP", "62701"}});
        insertRow("COMPANY", {{"COMPANYID", 6}, {"NAME", "Other"}, {"ADDRESS1", "9 Elm"}, {"CITY", "Dover"},
                              {"STATE", "DE"}, {"ZIP", "19901"}});
        // Recipient 3 of payer 5 has a second name line and only a ZIP; 4 has a postal code.
        insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", 3}, {"Name2", "Doe Family Trust"}, {"Address1", "3 Oak"},
                             {"City", "Austin"}, {"State", "TX"}, {"Zip", "73301"}, {"PostalCode", ""},
                             {"CountryCode", "US"}});
        insertRow("PERSON", {{"COMPANYID", 5}, {"PersID", 4}, {"Name2", ""}, {"Address1", "4 Rue"}, {"City", "Paris"},
                             {"Zip", "99999"}, {"PostalCode", "75001"}, {"CountryCode", "FR"}});
        insertRow("PERSON", {{"COMPANYID", 6}, {"PersID", 1}, {"Name2", ""}, {"Zip", "19901"}, {"PostalCode", ""}});
    }

    void addMisc(qint64 payer, qint64 person, const QString& idClient, const QVariantMap& extra = {})
    {
        // The defaults describe an eligible return: finished, not corrected and not yet e-filed. A
        // test therefore names just the column that should change the result. P_ADDRLN1
        // deliberately differs from the COMPANY address, so a work row showing "1 Main St" proves
        // where the address was taken from.
        QVariantMap row{{"COMPFEDID", payer}, {"PERSID", person}, {"ID_CLIENT", idClient}, {"FEDERALID", "12-3456789"},
                        {"P_NAME", "Acme"}, {"P_NAME2", ""}, {"P_ADDRLN1", "old street"}, {"P_PHONE", "(555) 123-4567"},
                        {"R_SSN", "123-45-6789"}, {"R_FNAME", "John"}, {"R_MNAME", ""}, {"R_LNAME", "Doe"},
                        {"R_SUFFIX", ""}, {"R_NAME2", ""}, {"ACCT_NO", "A1"}, {"TIN_2", "X"}, {"FATCA", ""},
                        {"DIR_SALES", ""}, {"RENTS", "100.00"}, {"CORRECTED", ""}, {"EFILE", "N"}, {"FINISHED", -1}, {"VOID", ""}};
        // Inserting an existing key replaces its value, so extra can override a default such as
        // FINISHED as well as add a column such as FEDTX_WH.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow("1099MISC", row);
    }

    // Gives one entry per 1099-MISC return as payer/recipient/number:mark, for example "5/3/1:Y".
    // The numbers sort as text, which puts "01" ahead of "1" in the expected lists.
    QStringList efileMarks()
    {
        QStringList marks;
        for (const QVariantList& row : rows("SELECT COMPFEDID, PERSID, ID_CLIENT, EFILE FROM [1099MISC] "
                                            "ORDER BY COMPFEDID, PERSID, ID_CLIENT"))
            marks.append(QStringLiteral("%1/%2/%3:%4").arg(row[0].toString(), row[1].toString(), row[2].toString(),
                                                           row[3].toString()));
        return marks;
    }

    const EfileForm& misc = *EfileFormByKey(QStringLiteral("1099MISC"));
};

} // namespace

TEST_F(EfileCollectionTest, MultiplePayerModeTakesAndMarksOnlyThePayersEligibleReturns)
{
    addMisc(5, 3, "1");
    addMisc(5, 3, "2", {{"FINISHED", 0}});          // unfinished
    addMisc(5, 4, "1", {{"CORRECTED", "X"}});       // corrected
    addMisc(5, 4, "2", {{"EFILE", "Y"}});           // e-filed before
    addMisc(5, 4, "3", {{"VOID", "X"}});            // void, still taken
    addMisc(6, 1, "1", {{"R_LNAME", "ZZZ"}});       // another payer's recipient named ZZZ
    EfileCollection collection(db);
    // The scope holds the payer, the single-return switch, the recipient and the return number.
    // With the switch off the last two play no part and are passed as 0 and empty.
    ASSERT_TRUE(collection.CollectEfileData(misc, EfileScope{5, false, 0, {}}));
    ASSERT_TRUE(collection.UpdateEfilePayerInfo(misc, EfileScope{5, false, 0, {}}));

    EXPECT_EQ(rows("SELECT COMPFEDID, PersID FROM IRS_1099MISC ORDER BY PersID"),
              (QList<QVariantList>{{5, 3}, {5, 4}}));
    // Return 5/4/2 still reads Y from earlier but has no work row, so a Y does not by itself mean
    // that this run collected the return.
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:Y", "5/3/2:N", "5/4/1:N", "5/4/2:Y", "5/4/3:Y", "6/1/1:N"}));
    // A name that reads like the lists' old placeholder is a name: no payer's is emptied.
    EXPECT_EQ(scalar("SELECT R_LNAME FROM [1099MISC] WHERE COMPFEDID = 6").toString(), "ZZZ");

    // Recipient 3: second name line, ZIP for the missing postal code; 4: postal code.
    EXPECT_EQ(rows("SELECT rname1, rname2, raddress1, rcity, rcountry, rzip FROM IRS_1099MISC WHERE PersID = 3"),
              (QList<QVariantList>{{"Doe Family Trust", "Doe ", "3 Oak", "Austin", "US", "73301"}}));
    // The blank after "John" belongs to the value: first and middle name are joined with a blank,
    // and the middle name is empty. Recipient 4 has no second name line, so the name comes from
    // the return itself.
    EXPECT_EQ(rows("SELECT rname1, rzip FROM IRS_1099MISC WHERE PersID = 4"),
              (QList<QVariantList>{{"John ", "75001"}}));
    // Payer block from COMPANY, phone cleaned, form type written, marks as words.
    EXPECT_EQ(rows("SELECT FormType, pfin, pname, paddress1, paddress2, pcity, pstate, pzip, pphone, rphone, "
                   "r2notice, rfatca, f9_bit, f1, raccountno FROM IRS_1099MISC WHERE PersID = 3"),
              (QList<QVariantList>{{"1099-MISC", "12-3456789", "Acme ", "1 Main St", "Suite 2", "Springfield", "IL",
                                    "62701", "555-123-4567", "", "TRUE", "FALSE", "FALSE", "100.00", "A1"}}));
}

TEST_F(EfileCollectionTest, SinglePayerModeTakesExactlyTheChosenReturnComparingItsNumberAsText)
{
    addMisc(5, 3, "1");
    // "01" and "1" are equal as numbers but are two different returns. A numeric comparison would
    // take both for recipient 3.
    addMisc(5, 3, "01");
    addMisc(5, 4, "1", {{"R_SSN", "APPLIED FOR"}, {"DIR_SALES", "X"}});
    EfileCollection collection(db);
    // Single mode takes one return per call, so two chosen returns need two calls before the payer
    // step. The second call has to add to the work table, not replace what the first one put
    // there.
    ASSERT_TRUE(collection.CollectEfileData(misc, EfileScope{5, true, 3, "01"}));
    ASSERT_TRUE(collection.CollectEfileData(misc, EfileScope{5, true, 4, "1"}));
    // The payer step gets no recipient or number and still completes both collected rows, because
    // it works on what the payer has in the work table.
    ASSERT_TRUE(collection.UpdateEfilePayerInfo(misc, EfileScope{5, true, 0, {}}));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/01:Y", "5/3/1:N", "5/4/1:Y"}));
    // A number of "APPLIED FOR" becomes a single blank in rfin, while a real one is carried as it
    // is. The X in DIR_SALES becomes the word TRUE and an empty mark becomes FALSE.
    EXPECT_EQ(rows("SELECT PersID, rfin, f9_bit FROM IRS_1099MISC ORDER BY PersID"),
              (QList<QVariantList>{{3, "123-45-6789", "FALSE"}, {4, " ", "TRUE"}}));
    // A second payer step changes nothing.
    const QList<QVariantList> before = rows("SELECT * FROM IRS_1099MISC ORDER BY PersID");
    ASSERT_TRUE(collection.UpdateEfilePayerInfo(misc, EfileScope{5, true, 0, {}}));
    EXPECT_EQ(rows("SELECT * FROM IRS_1099MISC ORDER BY PersID"), before);
}

TEST_F(EfileCollectionTest, AFailedCollectStatementMarksNothing)
{
    addMisc(5, 3, "1");
    // Without its work table the copy cannot succeed. If the mark were set regardless, the return
    // would read as e-filed, and later collections would pass it over although it was never
    // collected.
    exec("DROP TABLE IRS_1099MISC");
    EfileCollection collection(db);
    EXPECT_FALSE(collection.CollectEfileData(misc, EfileScope{5, false, 0, {}}));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:N"}));
}

TEST_F(EfileCollectionTest, ResetClearsTheOneReturnOrEveryReturnOfThePayer)
{
    addMisc(5, 3, "1", {{"EFILE", "Y"}});
    addMisc(5, 3, "01", {{"EFILE", "Y"}});
    addMisc(5, 4, "1", {{"EFILE", "Y"}, {"FINISHED", 0}});
    addMisc(6, 1, "1", {{"EFILE", "Y"}});
    EfileCollection collection(db);
    // The number is compared as text here too, so "01" of the same recipient keeps its Y.
    ASSERT_TRUE(collection.ResetEfiled(misc, EfileScope{5, true, 3, "1"}));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/01:Y", "5/3/1:N", "5/4/1:Y", "6/1/1:Y"}));
    // Resetting a whole payer does not ask for eligibility: the unfinished return 5/4/1 loses its
    // mark as well. Payer 6 stays as it was.
    ASSERT_TRUE(collection.ResetEfiled(misc, EfileScope{5, false, 0, {}}));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/01:N", "5/3/1:N", "5/4/1:N", "6/1/1:Y"}));
}

TEST_F(EfileCollectionTest, DroppingTheWorkTablesAndRebuildingTheStateCodes)
{
    exec("INSERT INTO IRS_1099MISC (PersID, COMPFEDID) VALUES (1, 2)");
    // EfileLog is removed beforehand and expected to exist at the end, so the calls in between
    // have to create it when it is absent.
    exec("DROP TABLE EfileLog");
    DropEfileWorkTables(db);
    for (const EfileForm& form : EfileForms())
        EXPECT_FALSE(db.TableExists(form.WorkTable)) << form.WorkTable.toStdString();
    RebuildIrsPostal(db);
    // The second call shows that the rebuild replaces the rows. If it appended them, the count
    // below would be 66 instead of 33.
    RebuildIrsPostal(db);
    EXPECT_EQ(count("IRS_Postal"), 33);
    EXPECT_EQ(rows("SELECT Name, State, StateCode FROM IRS_Postal WHERE State IN ('AL', 'DE', 'WI')"),
              (QList<QVariantList>{{"Alabama", "AL", "01"}, {"Delaware", "DE", "10"}, {"Wisconsin", "WI", "55"}}));
    // GLOB '[A-Z]*' matches text that starts with a capital letter, so this catches a row whose
    // code column received the state's abbreviation instead of digits.
    EXPECT_EQ(count("IRS_Postal", "length(StateCode) = 2 AND StateCode GLOB '[A-Z]*'"), 0);
    EXPECT_EQ(count("IRS_Postal", "State IN ('AK', 'NY', 'WY', 'MP')"), 0);
    EXPECT_TRUE(db.TableExists("EfileLog"));
}

TEST_F(EfileCollectionTest, ASubmissionsDataPartCollectsEachPayerAndRebuildsBothTransmittals)
{
    // FEDTX_WH is written as "10" and comes out of the totals as "10.00". Payer 6 leaves the
    // column out and gets "0.00", so a missing amount adds nothing and the sum is still formatted.
    addMisc(5, 3, "1", {{"RENTS", "100.00"}, {"FEDTX_WH", "10"}});
    // This unfinished return counts on neither side. Payer 5 is therefore left without a finished
    // paper return, and its stale paper summary has to disappear instead of being updated.
    addMisc(5, 4, "1", {{"RENTS", "50.00"}, {"FINISHED", 0}});
    addMisc(6, 1, "1", {{"RENTS", "7.00"}, {"P_NAME", "Other"}});
    // A stale paper summary of payer 5 that the paper builder must replace.
    insertRow("1096", {{"COMPFEDID", 5}, {"1099MISC", "X"}, {"FILING", "P"}, {"TOTALAMT", "999.00"}});
    // A leftover row that the preparation has to clear first; otherwise the returned count would
    // be 3 and not 2.
    exec("INSERT INTO IRS_1099MISC (pname, PersID, COMPFEDID) VALUES ('left from before', 9, 9)");
    EfileSelection selection;
    selection.Payers = {5, 6};
    // This local hides the fixture's rows() for the rest of the test, which is why the queries
    // below go through this->.
    const std::optional<int> rows = PrepareEfileData(db, misc, selection);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, 2);
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:Y", "5/4/1:N", "6/1/1:Y"}));
    EXPECT_EQ(this->rows("SELECT COMPFEDID, FILING, TOTCOUNT, TOTALAMT, FEDTAX FROM [1096] WHERE [1099MISC] = 'X' "
                         "ORDER BY COMPFEDID, FILING"),
              (QList<QVariantList>{{5, "E", 1, "100.00", "10.00"}, {6, "E", 1, "7.00", "0.00"}}));
    EXPECT_EQ(count("Temp1096"), 0);
    // A row in SQLErrors fails the test with its cells as the message, so a recorded error shows
    // up even when the preparation itself reported success.
    for (const QVariantList& row : this->rows("SELECT * FROM SQLErrors"))
        ADD_FAILURE() << QVariant(row).toStringList().join('|').toStdString();
}

TEST_F(EfileCollectionTest, AFailingStepRollsTheWholeDataPartBack)
{
    addMisc(5, 3, "1");
    addMisc(6, 1, "1");
    // The preparation clears the work table before it collects, so finding this row again
    // afterwards shows that the clearing is rolled back along with the rest.
    exec("INSERT INTO IRS_1099MISC (pname, PersID, COMPFEDID) VALUES ('left from before', 9, 9)");
    exec("DROP TABLE Temp1096");   // the totals of the first payer fail
    EfileSelection selection;
    selection.Payers = {5, 6};
    EXPECT_FALSE(PrepareEfileData(db, misc, selection).has_value());
    // The totals come after the collecting, so payer 5's return had already been marked when the
    // failure came. N here means the mark was taken back.
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:N", "6/1/1:N"}));
    EXPECT_EQ(rows("SELECT pname FROM IRS_1099MISC"), (QList<QVariantList>{{"left from before"}}));
    EXPECT_EQ(count("1096"), 0);
}

namespace {

// Turns a result into text so that two tables compare by what they show and not by the type of
// each value: the number 1 and the text "1" both become "[1]". A null reads "<null>" and an empty
// text "[]", so those two stay distinct.
QString asText(const QList<QVariantList>& table)
{
    QStringList lines;
    for (const QVariantList& row : table) {
        QStringList cells;
        for (const QVariant& cell : row)
            cells.append(cell.isNull() ? QStringLiteral("<null>") : QLatin1Char('[') + cell.toString() + QLatin1Char(']'));
        lines.append(cells.join(QLatin1Char(' ')));
    }
    return lines.join(QLatin1Char('\n'));
}

// One form's sample return and the work row it must produce. The expected values stand in the
// order of workColumns, since the two are compared cell by cell.
struct MemberCase {
    const char* key;
    QVariantMap returnColumns;            // beyond the keys and the eligibility marks
    const char* workColumns;              // read back from the work row
    QVariantList expected;
};

} // namespace

// The totals rebuild after returns changed sides: the e-file builder brings the payer's
// e-mail to its e-file 1096 and says what it writes; the paper builder updates its row's
// totals but keeps the e-mail the row was created with, and says only that it creates.
TEST_F(EfileCollectionTest, ThePaperBuilderKeepsItsRowsEmailAndTheEfileBuilderTakesThePayers)
{
    // One return on each side: recipient 3 is already marked and belongs to the "E" row, recipient
    // 4 is not and belongs to the "P" row. Both summaries start with a wrong count of 9 and
    // 999.00, so a total left untouched is noticed.
    addMisc(5, 3, "1", {{"RENTS", "100.00"}, {"EFILE", "Y"}});
    addMisc(5, 4, "1", {{"RENTS", "20.00"}});
    exec("UPDATE COMPANY SET EMAIL = 'new@acme.test' WHERE COMPANYID = 5");
    // Payer 6 is not the one being rebuilt, yet its null e-mail is expected to become an empty
    // text. The rebuild thus reaches beyond the payer it is given.
    exec("UPDATE COMPANY SET EMAIL = NULL WHERE COMPANYID = 6");
    for (const char* filing : {"E", "P"})
        insertRow("1096", {{"COMPFEDID", 5}, {"1099MISC", "X"}, {"FILING", filing}, {"P_EMAIL", "old@acme.test"},
                           {"TOTCOUNT", 9}, {"TOTALAMT", "999.00"}});
    QStringList captions;
    // Empty captions are skipped, so the test fixes the wording that is announced and not how
    // often the caption is cleared.
    ASSERT_TRUE(RebuildEfileTotals(db, misc, 5, [&](const QString& text) {
        if (!text.isEmpty())
            captions << text;
    }));
    EXPECT_EQ(asText(rows("SELECT FILING, TOTCOUNT, TOTALAMT, P_EMAIL FROM [1096] WHERE COMPFEDID = 5 ORDER BY FILING")),
              asText({{"E", 1, "100.00", "new@acme.test"}, {"P", 1, "20.00", "old@acme.test"}}));
    EXPECT_EQ(captions, QStringList{"Update 1096 info"});
    EXPECT_EQ(scalar("SELECT EMAIL FROM COMPANY WHERE COMPANYID = 6").toString(), "");
    // A null also converts to an empty string, so the comparison above cannot tell the two apart
    // and this second check is needed.
    EXPECT_FALSE(scalar("SELECT EMAIL FROM COMPANY WHERE COMPANYID = 6").isNull());

    // No paper return left: the paper builder deletes its row, the e-file row stays.
    exec("UPDATE [1099MISC] SET EFILE = 'Y'");
    captions.clear();
    ASSERT_TRUE(RebuildEfileTotals(db, misc, 5, [&](const QString& text) {
        if (!text.isEmpty())
            captions << text;
    }));
    // With both returns on the e-file side the sum is 100.00 + 20.00 = 120.00. The query has no
    // filter on FILING, so a paper row left behind would appear as a second line.
    EXPECT_EQ(asText(rows("SELECT FILING, TOTCOUNT, TOTALAMT FROM [1096] WHERE COMPFEDID = 5")),
              asText({{"E", 2, "120.00"}}));
    EXPECT_EQ(captions, QStringList{"Update 1096 info"});
}

TEST_F(EfileCollectionTest, EachMemberMapsItsOwnColumnsAndMarks)
{
    // Several samples carry a neighbouring value that must not be picked up, such as DESC2 on the
    // 1098 or STATE2 on the 1099-DIV. Joined texts keep the blanks of their empty parts: four
    // notes with just the first one filled give "12 Elm St" and three blanks. The recipient's
    // second name line replaces the name on the 1099-C but not on the 1098-T, where "John " stays.
    const QList<MemberCase> cases = {
        {"1098", {{"INSURANCE", "120.00"}, {"DESC1", "Taxes"}, {"DESC2", "not carried"}}, "FormType, f4",
         {"1098", "120.00 Taxes"}},
        {"1098T", {{"TUITION", "900"}, {"METHOD2006", "X"}, {"HALFTIME", ""}}, "FormType, rname1, f1, f3_bit, f8_bit",
         {"1098-T", "John ", "900", "TRUE", "FALSE"}},
        {"1099B", {{"BOX1B", "03/15/2015"}, {"BOX13", "5"}, {"BOX2_1", "X"}, {"TIN_2", ""}},
         "FormType, f1b_date, F13, f2a_bit, r2notice", {"1099-B", "03/15/2015", "5", "TRUE", "FALSE"}},
        {"1099C", {{"C_NAME", "Bank"}, {"C_NAME2", ""}, {"D_SSN", "APPLIED FOR"}, {"D_FNAME", "Ann"}, {"D_MNAME", "B"},
                   {"DESC1", "Loan"}, {"DESC2", ""}, {"YESCHK", "X"}},
         "FormType, pname, rfin, rname1, f4, f5_bit", {"1099-C", "Bank ", " ", "Doe Family Trust", "Loan ", "TRUE"}},
        {"1099DIV", {{"ORD_DIV", "10"}, {"STATE", "CO"}, {"STATE2", "NY"}, {"FATCA", "X"}},
         "FormType, f1a, f12a, rfatca", {"1099-DIV", "10", "CO", "TRUE"}},
        {"1099INT", {{"P_RTN", "123456789"}, {"TAX_EXEMPT_BOND", "7"}, {"STATE", "CO"}},
         "FormType, prtn, f13, f15a", {"1099-INT", "123456789", "7", "CO"}},
        {"1099R", {{"TXT10_2", "12"}, {"TXTSTATE_2", "NY"}, {"TXT8PERCENT", "50"}, {"TXTIRA", "X"}},
         "FormType, f12b, f13b, F8b, f7b_bit", {"1099-R", "12", "NY", "50", "TRUE"}},
        {"1099S", {{"TXT_NOTE1", "12 Elm St"}, {"TXT_NOTE2", ""}, {"TXT_NOTE3", ""}, {"TXT_NOTE4", ""}, {"CHKBOX4", ""}},
         "FormType, f3, f4_bit", {"1099-S", "12 Elm St   ", "FALSE"}},
    };
    EfileCollection collection(db);
    for (const MemberCase& c : cases) {
        const EfileForm* form = EfileFormByKey(QString::fromLatin1(c.key));
        ASSERT_NE(form, nullptr) << c.key;
        QVariantMap row{{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"CORRECTED", ""}, {"EFILE", "N"},
                        {"FINISHED", -1}, {"VOID", ""}};
        // The 1099-C sample brings its names in C_ and D_ columns, so it does not get the P_ and
        // R_ names the other forms share.
        if (form->Key != QLatin1String("1099C"))
            row.insert({{"P_NAME", "Acme"}, {"P_NAME2", ""}, {"R_FNAME", "John"}, {"R_MNAME", ""}, {"R_LNAME", "Doe"}});
        // The case's own columns go in last, so they would win over a shared default of the same
        // name.
        row.insert(c.returnColumns);
        insertRow(form->Key, row);
        ASSERT_TRUE(collection.CollectEfileData(*form, EfileScope{5, false, 0, {}})) << c.key;
        ASSERT_TRUE(collection.UpdateEfilePayerInfo(*form, EfileScope{5, false, 0, {}})) << c.key;
        // Read without a filter, so the form's work table must hold exactly the one row this case
        // collected.
        EXPECT_EQ(asText(rows(QStringLiteral("SELECT %1 FROM %2").arg(QString::fromLatin1(c.workColumns), form->WorkTable))),
                  asText({c.expected}))
            << c.key;
        EXPECT_EQ(scalar(QStringLiteral("SELECT EFILE FROM [%1]").arg(form->Key)).toString(), "Y") << c.key;
    }
}

TEST_F(EfileCollectionTest, AW2TakesOnlyFinishedYearsAndItsKindLettersFromTheW3)
{
    const EfileForm& w2 = *EfileFormByKey(QStringLiteral("W2"));
    // A W-2 counts as finished by an X in YEAR, not by a FINISHED column. SICKPAY is set to "Y" to
    // show that a mark other than X or empty passes through unchanged, which is why f13c_bit is
    // expected as "Y" and not TRUE.
    const QVariantMap base{{"COMPFEDID", 5}, {"PERSID", 3}, {"EFILE", "N"}, {"YEAR", "X"}, {"E_NAME", "Acme"},
                           {"E_NAME2", "Inc"}, {"EE_SSN", "APPLIED FOR"}, {"EE_FNAME", "Jo"}, {"EE_MNAME", ""},
                           {"STAT_EE", "X"}, {"RET_PLN", ""}, {"SICKPAY", "Y"}};
    QVariantMap done = base;
    done.insert("ID_CLIENT", "1");
    insertRow("W2", done);
    QVariantMap open = base;
    open.insert({{"ID_CLIENT", "2"}, {"YEAR", ""}});
    insertRow("W2", open);
    // Several boxes are ticked at once, but the work row has room for one letter in payerkind and
    // one in employerkind. The expected H and S therefore fix which ticked box wins, and testing
    // the boxes in another order could change the letters.
    insertRow("W3", {{"COMPFEDID", 5}, {"941_CHKBX", ""}, {"942_CHKBX", "X"}, {"MDGVT_CHKBX", "X"},
                     {"StateNon501c", "X"}, {"FederalGovt", "X"}});
    // The W-2 takes its phone from COMPANY, where the 1099-MISC test has it on the return. The
    // second blank is dropped and not turned into a dash, so "(555) 123 4567" becomes
    // "555-1234567".
    exec("UPDATE COMPANY SET TELEPHONE = '(555) 123 4567' WHERE COMPANYID = 5");
    EfileCollection collection(db);
    ASSERT_TRUE(collection.CollectEfileData(w2, EfileScope{5, false, 0, {}}));
    ASSERT_TRUE(collection.UpdateEfilePayerInfo(w2, EfileScope{5, false, 0, {}}));
    EXPECT_EQ(asText(rows("SELECT FormType, pname, pcity, pphone, rfin, rzip, f13a_bit, f13b_bit, f13c_bit, payerkind, "
                          "employerkind, IsTerminated FROM SSA_W2")),
              asText({{"W-2", "Acme Inc", "Springfield", "555-1234567", " ", "73301", "TRUE", "FALSE", "Y", "H", "S",
                       "FALSE"}}));
    EXPECT_EQ(rows("SELECT ID_CLIENT, EFILE FROM W2 ORDER BY ID_CLIENT"),
              (QList<QVariantList>{{"1", "Y"}, {"2", "N"}}));
}

// The W-2's own steps: in single-payer mode only the chosen W-2 is taken, with the
// employee's address from the recipient file; a payer without a W-3 gets the kind
// letters R and N, as one whose W-3 ticks its boxes with a small x; the bit step turns
// only "X" and the empty mark into TRUE and FALSE.
TEST_F(EfileCollectionTest, TheW2sOwnStepsCollectCompleteAndMarkItsRows)
{
    // The two W-2s differ in nothing but their number and both are eligible, so a single work row
    // proves that the chosen number was respected. The "stale" address on the form must lose to
    // the one in PERSON.
    for (const char* id : {"1", "2"})
        insertRow("W2", {{"COMPFEDID", 5}, {"PERSID", 4}, {"ID_CLIENT", id}, {"EFILE", "N"}, {"YEAR", "X"},
                         {"EE_SSN", "123-45-6789"}, {"EE_ADDR1", "stale"}, {"STAT_EE", "X"}, {"RET_PLN", ""},
                         {"SICKPAY", "X"}});
    EfileCollection collection(db);
    ASSERT_TRUE(collection.CollectEfileW2(EfileScope{5, true, 4, QStringLiteral("2")}));
    EXPECT_EQ(asText(rows("SELECT raddress1, rcity, rcountry, rzip, PersID FROM SSA_W2")),
              asText({{"4 Rue", "Paris", "FR", "75001", 4}}));
    // The empty string stands for a payer without a W-3 row, and the small x for a row whose boxes
    // are filled with something other than a capital X. Both passes work on the same collected
    // row, so the second also shows that bits already turned into TRUE and FALSE stay as they are.
    for (const char* w3 : {"", "x"}) {
        SCOPED_TRACE(w3);
        exec("DELETE FROM W3");
        if (*w3)
            insertRow("W3", {{"COMPFEDID", 5}, {"MIL_CHKBX", w3}, {"FederalGovt", w3}});
        ASSERT_TRUE(collection.UpdateEfilePayerW2(EfileScope{5, false, 0, {}}));
        EXPECT_EQ(asText(rows("SELECT FormType, pcity, payerkind, employerkind, f13a_bit, f13b_bit, f13c_bit "
                              "FROM SSA_W2")),
                  asText({{"W-2", "Springfield", "R", "N", "TRUE", "FALSE", "TRUE"}}));
    }
    // The payer step has already turned the bits into words, so raw marks are written back here to
    // let the bit step be tested alone.
    exec("UPDATE SSA_W2 SET f13a_bit = 'Y', f13b_bit = 'X', f13c_bit = ''");
    ASSERT_TRUE(collection.SetEfileBitsW2());
    EXPECT_EQ(asText(rows("SELECT f13a_bit, f13b_bit, f13c_bit FROM SSA_W2")), asText({{"Y", "TRUE", "FALSE"}}));
}

TEST_F(EfileCollectionTest, ResettingAPayerMovesItsReturnsBackToPaperAndClearsItsFiledMark)
{
    addMisc(5, 3, "1", {{"RENTS", "100.00"}});
    addMisc(5, 4, "1", {{"RENTS", "20.00"}});
    EfileSelection all;
    all.Payers = {5};
    // After this both returns are marked and counted on the "E" row, which is the state the two
    // resets below start from.
    ASSERT_TRUE(PrepareEfileData(db, misc, all).has_value());
    insertRow("EfileLog", {{"CompanyID", 5}, {"TaxForm", "1099MISC"}, {"Filed", -1}});
    ASSERT_TRUE(SetPayerFiled(db, 5, "1099MISC", true));

    EfileSelection one;
    one.SinglePayer = true;
    one.Payers = {5};
    // The number is given with a leading blank and must still find return "1", so blanks around a
    // selected number do not matter to the reset.
    one.Returns = {{4, QStringLiteral(" 1")}};
    ASSERT_TRUE(ResetEfiledSelection(db, misc, one));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:Y", "5/4/1:N"}));
    // The reset rebuilds the totals itself: 20.00 leaves the e-file row for a new paper row, and
    // 100.00 stays behind.
    EXPECT_EQ(asText(rows("SELECT FILING, TOTCOUNT, TOTALAMT FROM [1096] WHERE COMPFEDID = 5 ORDER BY FILING")),
              asText({{"E", 1, "100.00"}, {"P", 1, "20.00"}}));
    // Taking back one return is enough to clear the payer's filed mark, even though recipient 3's
    // return is still marked as e-filed.
    EXPECT_EQ(scalar("SELECT Filed FROM EfileLog WHERE CompanyID = 5").toInt(), 0);

    // Without SinglePayer the same call takes back what is left of the payer. No e-filed return
    // remains, so the "E" row goes and the paper row holds both returns, 120.00 in all.
    ASSERT_TRUE(ResetEfiledSelection(db, misc, all));
    EXPECT_EQ(efileMarks(), (QStringList{"5/3/1:N", "5/4/1:N"}));
    EXPECT_EQ(asText(rows("SELECT FILING, TOTCOUNT, TOTALAMT FROM [1096] WHERE COMPFEDID = 5")),
              asText({{"P", 2, "120.00"}}));
}
