/*
 * Checks how a payer's 1094-C and 1094-B rows are built from its 1095 returns, loaded into a work
 * table and listed. Each test adds returns to the fixture's data, runs the functions on db and
 * reads the tables back with SQL. A rebuild passes its row through Temp1094C or Temp1094B before
 * the stored row is written, so several checks look at both. The 1094C table can hold two rows for
 * one payer, told apart by CORRECTED, empty or 'X', and each kind has its own build and load
 * function. Later steps in a test rely on what earlier ones stored.
 */
#include <gtest/gtest.h>

#include "FakePrompter.h"
#include "OpenDataFile.h"
#include "mod1094.h"

namespace {

// Payer 5 (Acme) with employees 1 to 4 and payer 6; returns are added per test.
class Mod1094 : public OpenDataFile {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the inserts below need the data file and its tables
        // to be there.
        OpenDataFile::SetUp();
        // NAME and NAME2 are both filled because the 1094-C joins them into one field, while the
        // 1094-B keeps NAME2 apart.
        insertRow(QStringLiteral("COMPANY"),
                  {{"COMPANYID", 5}, {"COMP_ID", "12-3456789"}, {"NAME", "ACME"}, {"NAME2", "HOLDINGS"},
                   {"ADDRESS1", "1 MAIN"}, {"ADDRESS2", "SUITE 2"}, {"CITY", "SPRINGFIELD"}, {"STATE", "IL"},
                   {"ZIP", "62701"}, {"CONTACTNAME", "PAT"}, {"TELEPHONE", "(555) 123-4567"},
                   {"COUNTRYNAME", "United States"}});
        insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 6}, {"COMP_ID", "45-6789012"}, {"NAME", "OTHER"}});
        // The last digit of the SSN is 5 - pers, so TIN order runs against PERSID order: person 1
        // gets 000-00-0004 and person 4 gets 000-00-0001. A list sorted by the wrong key then
        // shows up. CONTROLID holds a marker that the list tests look for afterwards.
        for (int pers = 1; pers <= 4; ++pers)
            insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", pers}, {"SSN", QStringLiteral("000-00-000%1").arg(5 - pers)},
                                                 {"FNAME", "ANN"}, {"LNAME", QStringLiteral("LEE%1").arg(pers)},
                                                 {"1095C", -1}, {"CONTROLID", "KEEP"}});
    }

    // The defaults describe a return that counts: FINISHED -1 means finished, ID_CLIENT '1' is the
    // recipient's first return and the payer is 5. The corrected argument is a QVariant so that a
    // test can pass a text, empty or 'X', or no value at all.
    void addReturn(const QString& table, qint64 pers, const QVariant& corrected, int finished = -1,
                   const QString& idClient = QStringLiteral("1"), qint64 payer = 5)
    {
        insertRow(table, {{"COMPFEDID", payer}, {"PERSID", pers}, {"ID_CLIENT", idClient}, {"FINISHED", finished},
                          {"CORRECTED", corrected}});
    }

    // Reads one column of payer 5's row; without a second argument it picks the uncorrected row,
    // whose CORRECTED is empty. The column name is joined into the SQL because a placeholder can
    // stand for a value but not for an identifier.
    QVariant stored(const QString& column, const QString& corrected = QString())
    {
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM [1094C] WHERE COMPFEDID = 5 AND CORRECTED = ?"),
                      {corrected});
    }

    FakePrompter prompter;
};

// Of the eight returns, three count for the uncorrected row (persons 1, 2 and 3) and one for the
// corrected row (person 4). The other four differ in record number, FINISHED, CORRECTED or payer
// and count in neither.
TEST_F(Mod1094, TheRebuildsCountFinishedFirstReturnsOfTheirKind)
{
    addReturn(QStringLiteral("1095C"), 1, QString());
    addReturn(QStringLiteral("1095C"), 2, QString());
    addReturn(QStringLiteral("1095C"), 3, QString());
    addReturn(QStringLiteral("1095C"), 4, QStringLiteral("X"));
    addReturn(QStringLiteral("1095C"), 1, QString(), -1, QStringLiteral("2"));   // a second return
    addReturn(QStringLiteral("1095C"), 2, QString(), 0, QStringLiteral("3"));    // not finished
    addReturn(QStringLiteral("1095C"), 3, QVariant(), -1, QStringLiteral("4"));  // CORRECTED without value
    addReturn(QStringLiteral("1095C"), 1, QString(), -1, QStringLiteral("1"), 6);   // another payer

    QStringList shown;
    ASSERT_TRUE(Build1094C(db, 5, [&](const QString& text) { shown << text; }));
    ASSERT_TRUE(Build1094CCorrected(db, 5));
    // No 1094C row exists yet, so the text says Create; a rebuild of a stored row says Update. The
    // empty text at the end leaves a caller that displays each text with nothing on show.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Create 1094-C info"), QString()}));

    EXPECT_EQ(stored("TOTAL1095C").toInt(), 3);
    EXPECT_EQ(stored("BOX20").toInt(), 3);
    EXPECT_EQ(stored("P_NAME").toString(), QStringLiteral("ACME HOLDINGS"));
    EXPECT_EQ(stored("P_ADDRLN1").toString(), QStringLiteral("1 MAIN SUITE 2"));
    // COUNTRYNAME is 'United States' here, so STATE and ZIP are used. For a foreign country
    // PROVINCE and POSTALCODE take their place.
    EXPECT_EQ(stored("P_STATE").toString(), QStringLiteral("IL"));
    EXPECT_EQ(stored("P_POSTALCODE").toString(), QStringLiteral("62701"));
    EXPECT_EQ(stored("FEDERALID").toString(), QStringLiteral("12-3456789"));
    EXPECT_EQ(stored("GOV_CITY").toString(), QString());
    EXPECT_EQ(stored("BOX19").toString(), QString());

    const QString x = QStringLiteral("X");
    // The corrected row is created with BOX19 and BOX21_NO already marked, whereas BOX19 of the
    // uncorrected row stays empty.
    EXPECT_EQ(stored("TOTAL1095C", x).toInt(), 1);
    EXPECT_EQ(stored("BOX19", x).toString(), x);
    EXPECT_EQ(stored("BOX21_NO", x).toString(), x);
    EXPECT_EQ(count(QStringLiteral("1094C")), 2);
    EXPECT_EQ(count(QStringLiteral("Temp1094C")), 0);
}

TEST_F(Mod1094, ARefreshChangesOnlyThePayerBlockAndCountsAndTheLastReturnGoneDeletesTheRow)
{
    addReturn(QStringLiteral("1095C"), 1, QString());
    addReturn(QStringLiteral("1095C"), 2, QStringLiteral("X"));
    ASSERT_TRUE(Build1094C(db, 5));
    ASSERT_TRUE(Build1094CCorrected(db, 5));
    // What the screen saved.
    exec(QStringLiteral("UPDATE [1094C] SET TITLE = 'BOSS', BOX19 = 'X', BOX23_YES = 'X', BOX36_NAME = 'SISTER', "
                        "FEDERALID = '99-9999999', BOX21_YES = 'X', BOX21_NO = ''"));
    // The payer moves abroad between the builds, so P_STATE now comes from PROVINCE, and
    // P_POSTALCODE becomes the country name, a space and POSTALCODE.
    exec(QStringLiteral("UPDATE COMPANY SET NAME = 'ACME NEW', COUNTRYNAME = 'CANADA', PROVINCE = 'ON', "
                        "POSTALCODE = 'K1A 0B1' WHERE COMPANYID = 5"));
    addReturn(QStringLiteral("1095C"), 3, QString());
    QStringList shown;
    ASSERT_TRUE(Build1094C(db, 5, [&](const QString& text) { shown << text; }));
    ASSERT_TRUE(Build1094CCorrected(db, 5));
    EXPECT_EQ(shown.first(), QStringLiteral("Update 1094-C info"));

    EXPECT_EQ(stored("P_NAME").toString(), QStringLiteral("ACME NEW HOLDINGS"));
    EXPECT_EQ(stored("P_STATE").toString(), QStringLiteral("ON"));
    EXPECT_EQ(stored("P_POSTALCODE").toString(), QStringLiteral("CANADA K1A 0B1"));
    EXPECT_EQ(stored("P_CITY").toString(), QStringLiteral("SPRINGFIELD"));
    // Persons 1 and 3 make two; person 2's return is corrected and belongs to the other row.
    EXPECT_EQ(stored("TOTAL1095C").toInt(), 2);
    for (const char* kept : {"TITLE", "BOX23_YES", "BOX36_NAME", "FEDERALID", "BOX21_YES"})
        EXPECT_NE(stored(QString::fromLatin1(kept)).toString(), QString()) << kept;
    // FEDERALID is filled when the row is created but not refreshed, so the saved 99-9999999 stays
    // although the payer's COMP_ID is 12-3456789. The loop above shows only that it is not empty.
    EXPECT_EQ(stored("FEDERALID").toString(), QStringLiteral("99-9999999"));
    // The corrected row's marks come back.
    const QString x = QStringLiteral("X");
    // The first UPDATE has no WHERE, so it swapped these marks on the corrected row too. The
    // rebuild sets them again there, while BOX21_YES on the uncorrected row stays as saved.
    EXPECT_EQ(stored("BOX21_NO", x).toString(), x);
    EXPECT_EQ(stored("BOX21_YES", x).toString(), QString());
    EXPECT_EQ(stored("TITLE", x).toString(), QStringLiteral("BOSS"));

    // Record numbers other than '1' count nothing: the rows go.
    exec(QStringLiteral("UPDATE [1095C] SET ID_CLIENT = '2'"));
    // With a count of zero a build still returns true and removes the stored row of its own kind,
    // so both calls are needed to empty the table.
    ASSERT_TRUE(Build1094C(db, 5));
    ASSERT_TRUE(Build1094CCorrected(db, 5));
    EXPECT_EQ(count(QStringLiteral("1094C")), 0);
}

// PROVINCE and POSTALCODE are emptied below, so treating a blank country as a foreign one would
// lose both fields. The first pass creates the row and the second refreshes it.
TEST_F(Mod1094, APayerWithoutACountryNameKeepsItsStateAndZip)
{
    addReturn(QStringLiteral("1095C"), 1, QString());
    for (const QVariant& country : {QVariant(QString()), QVariant()}) {
        SCOPED_TRACE(country.isNull() ? "no country" : "empty country");
        exec(QStringLiteral("UPDATE COMPANY SET COUNTRYNAME = ?, PROVINCE = '', POSTALCODE = '' WHERE COMPANYID = 5"),
             {country});
        ASSERT_TRUE(Build1094C(db, 5));
        EXPECT_EQ(stored("P_STATE").toString(), QStringLiteral("IL"));
        EXPECT_EQ(stored("P_POSTALCODE").toString(), QStringLiteral("62701"));
    }
}

// Without a payer a rebuild takes only its first steps: the work table emptied and, for
// the 1094-B, every e-mail without value given text.
TEST_F(Mod1094, ARebuildWithoutAPayerOnlyEmptiesItsWorkTable)
{
    exec(QStringLiteral("UPDATE COMPANY SET EMAIL = NULL"));
    insertRow(QStringLiteral("Temp1094C"), {{"COMPFEDID", 5}});
    insertRow(QStringLiteral("Temp1094B"), {{"COMPFEDID", 5}});
    // The 1094-C build has to run first: it leaves both e-mails null, which could no longer be
    // seen once the 1094-B build has filled them for both payers.
    EXPECT_FALSE(Build1094C(db, std::nullopt));
    EXPECT_EQ(count(QStringLiteral("Temp1094C")), 0);
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("EMAIL IS NULL")), 2);
    EXPECT_FALSE(Build1094B(db, std::nullopt));
    EXPECT_EQ(count(QStringLiteral("Temp1094B")), 0);
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("EMAIL IS NULL")), 0);
}

TEST_F(Mod1094, AFailedRebuildChangesNothing)
{
    addReturn(QStringLiteral("1095C"), 1, QString());
    ASSERT_TRUE(Build1094C(db, 5));
    // Without its work table the build fails on a statement, and the stored row must still show
    // the name from before the change to COMPANY.
    exec(QStringLiteral("DROP TABLE Temp1094C"));
    exec(QStringLiteral("UPDATE COMPANY SET NAME = 'CHANGED'"));
    EXPECT_FALSE(Build1094C(db, 5));
    EXPECT_EQ(stored("P_NAME").toString(), QStringLiteral("ACME HOLDINGS"));
}

// The rebuilds' single statements act on the payer's row of their kind alone, and a
// failed one is logged under its own label.
TEST_F(Mod1094, TheKeptRowStepsTouchOnlyThePayersRowOfTheirKind)
{
    addReturn(QStringLiteral("1095C"), 1, QString());
    addReturn(QStringLiteral("1095C"), 2, QStringLiteral("X"));
    addReturn(QStringLiteral("1095C"), 1, QString(), -1, QStringLiteral("1"), 6);
    ASSERT_TRUE(Build1094C(db, 5));
    ASSERT_TRUE(Build1094CCorrected(db, 5));
    // Payer 6 gets a row of its own to show that the steps for payer 5 leave it alone. It has no
    // NAME2, so its joined name is 'OTHER ' with the space at the end.
    ASSERT_TRUE(Build1094C(db, 6));
    exec(QStringLiteral("UPDATE [1094C] SET TITLE = 'BOSS'"));

    ASSERT_TRUE(Delete1094CCorrected(db, 5));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, CORRECTED FROM [1094C] ORDER BY COMPFEDID")),
              (QList<QVariantList>{{5, QString()}, {6, QString()}}));

    // The work row of payer 5, as a rebuild leaves it before the kept row is written.
    insertRow(QStringLiteral("Temp1094C"), {{"COMPFEDID", 5}, {"P_NAME", "ACME NEW"}, {"TOTAL1095C", 7},
                                            {"CORRECTED", ""}, {"TITLE", "TEMP"}});
    // The update takes the name and count from the work row but leaves TITLE, so 'BOSS' stays. The
    // insert further down takes TITLE from the work row too, which gives 'TEMP'.
    ASSERT_TRUE(Update1094C_FromTemp(db, 5));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, P_NAME, TOTAL1095C, TITLE FROM [1094C] ORDER BY COMPFEDID")),
              (QList<QVariantList>{{5, QStringLiteral("ACME NEW"), 7, QStringLiteral("BOSS")},
                                   {6, QStringLiteral("OTHER "), 1, QStringLiteral("BOSS")}}));
    ASSERT_TRUE(Delete1094C(db, 5));
    ASSERT_TRUE(Insert1094C(db, 5));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, TITLE FROM [1094C] ORDER BY COMPFEDID")),
              (QList<QVariantList>{{5, QStringLiteral("TEMP")}, {6, QStringLiteral("BOSS")}}));

    // SQLite fires the trigger for each row about to be inserted, so the next insert into 1094C
    // fails. Sorting SQLErrors by Entry downwards then picks the latest record.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON [1094C] BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(Insert1094CCorrected(db, 5));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CalledFrom FROM SQLErrors ORDER BY Entry DESC LIMIT 1")).toString(),
              QStringLiteral("Create 1094c record"));
}

TEST_F(Mod1094, TheLoadsCopyTheStoredRowOfTheirKindOrSayThereIsNone)
{
    // Nothing has been built yet, so the load finds no row: it tells the user through the prompter
    // and returns false.
    EXPECT_FALSE(Load1094C(db, prompter, 5));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("No 1094-C information for this employer."));
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("1094-C"));
    EXPECT_EQ(count(QStringLiteral("Temp1094C")), 0);

    addReturn(QStringLiteral("1095C"), 1, QString());
    addReturn(QStringLiteral("1095C"), 2, QStringLiteral("X"));
    ASSERT_TRUE(Build1094C(db, 5));
    ASSERT_TRUE(Build1094CCorrected(db, 5));
    exec(QStringLiteral("UPDATE [1094C] SET TITLE = 'O\"NEIL', GOV_STATE = NULL WHERE CORRECTED = ''"));
    ASSERT_TRUE(Load1094C(db, prompter, 5));
    // Joining with || gives null as soon as one part is null, so this text also proves that the
    // null GOV_STATE reached the work table as an empty text. The double quote in TITLE is copied
    // unchanged.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TITLE || '|' || GOV_STATE || '|' || CORRECTED FROM Temp1094C")).toString(),
              QStringLiteral("O\"NEIL||"));
    ASSERT_TRUE(Load1094CCorrected(db, prompter, 5));
    // One row comes back although the uncorrected one was loaded just before: a load replaces what
    // the work table held.
    EXPECT_EQ(rows(QStringLiteral("SELECT CORRECTED, TOTAL1095C FROM Temp1094C")),
              (QList<QVariantList>{{QStringLiteral("X"), 1}}));
    EXPECT_EQ(prompter.shown.size(), 1);
}

// Persons 1 and 2 count, whatever their CORRECTED says. Person 3's return is unfinished and person
// 1's other one has record number '2', so TOTCOUNT is 2.
TEST_F(Mod1094, The1094BCountsEveryFinishedFirstReturnAndKeepsWhatTheScreenSaved)
{
    addReturn(QStringLiteral("1095B"), 1, QString());
    addReturn(QStringLiteral("1095B"), 2, QStringLiteral("X"));
    addReturn(QStringLiteral("1095B"), 3, QString(), 0);
    addReturn(QStringLiteral("1095B"), 1, QString(), -1, QStringLiteral("2"));
    exec(QStringLiteral("UPDATE COMPANY SET COUNTRYNAME = 'CANADA', PROVINCE = 'ON', EMAIL = NULL"));
    ASSERT_TRUE(Build1094B(db, 5));
    // Unlike the 1094-C, this row has a separate P_NAME2 and takes STATE and ZIP even for a payer
    // in Canada.
    EXPECT_EQ(rows(QStringLiteral("SELECT TOTCOUNT, P_NAME, P_NAME2, P_STATE, P_POSTALCODE FROM [1094B]")),
              (QList<QVariantList>{{2, QStringLiteral("ACME"), QStringLiteral("HOLDINGS"), QStringLiteral("IL"),
                                    QStringLiteral("62701")}}));
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("EMAIL IS NULL")), 0);

    exec(QStringLiteral("UPDATE [1094B] SET TITLE = 'BOSS', P_CONTACT = 'TYPED'"));
    // The load rebuilds before it copies: the typed contact has already given way to the payer's
    // CONTACTNAME, 'PAT', in the work table.
    ASSERT_TRUE(Load1094B(db, prompter, 5));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CONTACT FROM Temp1094B")).toString(), QStringLiteral("PAT"));
    ASSERT_TRUE(Build1094B(db, 5));
    EXPECT_EQ(rows(QStringLiteral("SELECT TITLE, P_CONTACT FROM [1094B]")),
              (QList<QVariantList>{{QStringLiteral("BOSS"), QStringLiteral("PAT")}}));

    // No counted return: the load deletes the stored row and says so.
    exec(QStringLiteral("UPDATE [1095B] SET FINISHED = 0"));
    EXPECT_FALSE(Load1094B(db, prompter, 5));
    EXPECT_EQ(count(QStringLiteral("1094B")), 0);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("No 1094-B information for this filer."));
}

TEST_F(Mod1094, TheFinishedListOrdersByAccountThenTinAndLeavesPersonAlone)
{
    addReturn(QStringLiteral("1095C"), 1, QString());
    addReturn(QStringLiteral("1095C"), 1, QString(), -1, QStringLiteral("2"));
    addReturn(QStringLiteral("1095C"), 2, QString(), 0);
    addReturn(QStringLiteral("1095C"), 3, QString());
    addReturn(QStringLiteral("1095C"), 4, QStringLiteral("X"));
    exec(QStringLiteral("UPDATE PERSON SET LNAME = 'O\"BRIEN', FNAME = NULL WHERE PERSID = 3"));
    // Person 2 alone has an account number, and lines without one sort first. So person 2 comes
    // last although its TIN, 000-00-0003, lies between the other two.
    insertRow(QStringLiteral("ControlID"), {{"CompanyID", 5}, {"PersID", 2}, {"ClientID", "1"}, {"TaxForm", "1095C"},
                                            {"AccountNumber", "A1"}});

    const std::optional<std::vector<Finished1095CLine>> list = List1094CReturns(db, 5, Transmittal1094C::Uncorrected);
    ASSERT_TRUE(list);
    // The lines are persons 3, 1 and 2: person 1 has two returns but one line, and person 2 is
    // listed with FINISHED 0.
    ASSERT_EQ(list->size(), 3u);
    // Without an account number first, by TIN (person 3 has 000-00-0002, person 1 000-00-0004).
    EXPECT_EQ(list->at(0).text, QStringLiteral("  000-00-0002 :  O'BRIEN, \t\t\t\t3"));
    EXPECT_EQ(list->at(1).persId, 1);
    EXPECT_EQ(list->at(2).persId, 2);
    const std::optional<std::vector<Finished1095CLine>> corrected = List1094CReturns(db, 5, Transmittal1094C::Corrected);
    ASSERT_TRUE(corrected);
    ASSERT_EQ(corrected->size(), 1u);
    EXPECT_EQ(corrected->at(0).persId, 4);
    // The account number comes from the ControlID table, and PERSON.CONTROLID must still hold the
    // fixture's marker in all four rows.
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("CONTROLID = 'KEEP'")), 4);
}

// Building a transmittal's list empties the navigator's hand-over table RecipientTemp,
// and nothing else.
TEST_F(Mod1094, TheFinishedListsEmptyTheHandOverTable)
{
    addReturn(QStringLiteral("1095B"), 1, QString());
    exec(QStringLiteral("UPDATE PERSON SET [1095B] = -1 WHERE PERSID = 1"));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The row is put back on each pass because the list built in the first pass has emptied
        // the table.
        insertRow(QStringLiteral("RecipientTemp"), {{"SSN", "000-00-0004"}, {"PersID", 1}, {"LastName", "LEE1"}});
        const auto list = pass == 0 ? List1094BReturns(db, 5) : List1094CReturns(db, 5, Transmittal1094C::Uncorrected);
        ASSERT_TRUE(list);
        // Person 1 has a 1095B return but no 1095C one, so the lists hold one line and none. The
        // hand-over table is emptied even when the list is empty.
        EXPECT_EQ(list->size(), pass == 0 ? 1u : 0u);
        EXPECT_EQ(count(QStringLiteral("RecipientTemp")), 0);
    }
    EXPECT_EQ(count(QStringLiteral("PERSON")), 4);
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("CONTROLID = 'KEEP'")), 4);
}

} // namespace
