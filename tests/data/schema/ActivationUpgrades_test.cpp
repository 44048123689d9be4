/*
 * Builds small data files in an old shape, runs the activation upgrades over them and compares
 * columns, declared types, rows and logged failures with what an upgraded file has to hold. The
 * table functions describe the old shapes, makeOldFile turns them into a file with awkward rows,
 * and the tests run either the whole sequence through RunActivationUpgrades or one step by itself.
 * The sequence takes a flag for the first activation and, where a test passes one, a callback that
 * counts the steps or closes the database between two of them.
 */
#include "ActivationUpgrades.h"

#include <QFile>

#include <gtest/gtest.h>

#include "DataFileHold.h"
#include "PersonAndLogFile.h"
#include "SchemaRegistry.h"

#include <algorithm>
#include "UpgradeFixture.h"

namespace {

// Both country columns are already here, so for this table the upgrade changes values and not the
// shape.
SchemaTable oldCompany()
{
    return TestTable("COMPANY", {{"COMPANYID", "LONG"}, {"NAME", "TEXT(50)"}, {"COUNTRYCODE", "TEXT(2)"},
                                 {"COUNTRYNAME", "TEXT(50)"}});
}

// PERSON before the health-coverage flags.
SchemaTable oldPerson()
{
    // The six columns matter to PersonGainsOnlyTheFlagItLacks, which skips that many to see what
    // was added behind them.
    return TestTable("PERSON", {{"PersID", "LONG"}, {"CompanyID", "LONG"}, {"SSN", "TEXT(11)"}, {"W2", "YESNO"},
                                {"COUNTRYCODE", "TEXT(2)"}, {"COUNTRYNAME", "TEXT(50)"}});
}

// TempPayeeErr with its old, shorter Notes column in the middle, a required column
// with a default that refuses the empty text, and an index.
SchemaTable oldTempPayeeErr(const char* notesType = "TEXT(50)")
{
    // The width of Notes decides what the rebuild does: 50 is widened, 75 is left alone, and 255
    // makes the new column the narrower one, so that long notes are cut.
    SchemaTable table = TestTable("TempPayeeErr", {{"CompanyID", "LONG"}, {"SSN", "TEXT(11)"}, {"Notes", notesType},
                                                   {"ErrorField", "TEXT(20)"}});
    table.Def.AppendTextFieldDefault("Kind", 10, "\"X\"", true, false);
    // The index gives the rebuild something besides columns and rows to carry over; the first test
    // counts it afterwards.
    table.Def.AppendIndex(IndexDef{"ixSSN", {"SSN"}, false, false});
    return table;
}

// LogFile before the notice flags.
SchemaTable oldLogFile()
{
    return TestTable("LogFile", {{"ComputerName", "TEXT(20)"}, {"CorrectionMsg", "TEXT(2)"}});
}

// No test puts rows in this table, so the 241 countries counted after a run all come from the
// upgrade.
SchemaTable countryTable()
{
    return TestTable("SSA_Country", {{"CountryName", "TEXT(50)"}, {"CountryCode", "TEXT(2)"}, {"IDNumber", "TEXT(3)"}});
}

// FilingDeadlines and the e-file tables are missing on purpose: creating them belongs to the first
// activation, and a later one must not do it.
QList<SchemaTable> oldShapeTables()
{
    return {oldCompany(), oldPerson(), oldTempPayeeErr(), oldLogFile(), countryTable()};
}

// What the program builds at the first activation, as a registry describes it.
QList<SchemaTable> activationTables()
{
    QList<SchemaTable> tables;
    // One shape serves all five, because the tests ask only whether these tables exist.
    for (const char* name : {"EfileAccount", "1095B2", "Print1095B2", "1095C2", "Print1095C2"})
        tables.append(TestTable(name, {{"PersID", "LONG"}, {"COMPFEDID", "LONG"}, {"ID_CLIENT", "TEXT(2)"}}));
    // This table gets its full set of columns because the first activation also fills it, with 31
    // rows.
    tables.append(TestTable("FilingDeadlines", {{"ID_Number", "LONG"},
                                                {"FormType", "TEXT(20)"},
                                                {"RecipientCopy", "TEXT(20)"},
                                                {"PaperFiling", "TEXT(20)"},
                                                {"ElectronicFiling", "TEXT(20)"},
                                                {"SoftwareVersion", "TEXT(20)"}}));
    return tables;
}

// Spelling out the row type keeps nested braces in an expected list from being taken for another
// QList constructor, which matters most when the list holds a single row.
QVariantList row(std::initializer_list<QVariant> values)
{
    return QVariantList(values);
}

// An empty QVariant stands for SQL NULL in expected rows. It does not compare equal to an empty
// string, so a NULL that turned into '' would fail the test.
const QVariant kNull;

} // namespace

// GoogleTest makes a new fixture object for each test, so no test sees the registry or the data
// file of another through these members.
class ActivationUpgradesTest : public UpgradeTest {
protected:
    void makeOldFile()
    {
        makeFile(oldShapeTables());
        // One company for each case of the country default: NULL, a foreign country, and empty
        // text, which has to be treated like NULL.
        exec("INSERT INTO COMPANY VALUES (1, 'Acme', NULL, NULL), (2, 'Maple', 'CA', 'CANADA'), (3, 'Blank', '', '')");
        // Person 2 has the right code with another spelling of the name, so the test can see 'USA'
        // become 'UNITED STATES'. Person 3 is foreign and must stay as it is.
        exec("INSERT INTO PERSON VALUES (1, 1, '111-22-3333', 0, NULL, NULL), (2, 1, '222-33-4444', -1, 'US', 'USA'), "
             "(3, 2, '333-44-5555', 0, 'CA', 'CANADA')");
        // The three notes are a plain one, a NULL, and one with a double quote and a colon that
        // would break if the copy pasted values into SQL text. The last row also has an empty SSN,
        // which must not come back as NULL.
        exec("INSERT INTO TempPayeeErr (CompanyID, SSN, Notes, ErrorField, Kind) VALUES "
             "(1, '111-22-3333', 'bad zip', 'ZIP', 'X'), (1, '222-33-4444', NULL, 'SSN', 'X'), "
             "(2, '', 'O\"Brien: no TIN', 'NAME', 'Y')");
    }

    const SchemaRegistry registry{activationTables()};
};

TEST_F(ActivationUpgradesTest, TheFirstActivationBringsAnOldFileUpToDate)
{
    makeOldFile();
    int steps = 0;
    // The callback stands where the program lets other events run. A transaction still open at
    // that point would take in whatever those events write, so each step has to have finished its
    // own.
    RunActivationUpgrades(db, true, registry, [&] {
        EXPECT_FALSE(db.InTransaction());
        ++steps;
    });
    // A later activation makes 4 of these calls, as LaterActivationsRunOnlyTheEveryActivationSteps
    // shows; the other 9 belong to the first activation. Adding or removing a step changes one
    // count or both.
    EXPECT_EQ(steps, 13);

    // PERSON: the two flags at the end, False on every row.
    EXPECT_EQ(columns("PERSON"),
              (QStringList{"PersID", "CompanyID", "SSN", "W2", "COUNTRYCODE", "COUNTRYNAME", "1095B", "1095C"}));
    EXPECT_EQ(declaredType("PERSON", "1095B"), "YESNO");
    // A flag left NULL is not equal to 0 and would drop its row from the count, so 3 proves that
    // the existing rows were given a value.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PERSON WHERE [1095B] = 0 AND [1095C] = 0").toInt(), 3);

    // TempPayeeErr: the old Notes, as it was, under the name Notes2; the new one last.
    EXPECT_EQ(columns("TempPayeeErr"), (QStringList{"CompanyID", "SSN", "Notes2", "ErrorField", "Kind", "Notes"}));
    EXPECT_EQ(declaredType("TempPayeeErr", "Notes2"), "TEXT(50)");
    EXPECT_EQ(declaredType("TempPayeeErr", "Notes"), "TEXT(75)");
    // Ordering by rowid shows that the rows also kept the sequence in which they were inserted.
    EXPECT_EQ(rows("SELECT CompanyID, SSN, Notes2, ErrorField, Kind, Notes FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{row({1, "111-22-3333", "bad zip", "ZIP", "X", "bad zip"}),
                                   row({1, "222-33-4444", kNull, "SSN", "X", kNull}),
                                   row({2, "", "O\"Brien: no TIN", "NAME", "Y", "O\"Brien: no TIN"})}));
    // A count of 1 means the index was made again after the rebuild, and made once. The table has
    // no primary key here, so SQLite adds no automatic index to the count.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'TempPayeeErr'").toInt(), 1);
    EXPECT_TRUE(db.TableExists("TempPayeeErr"));
    // A table left under this working name would mean that the rebuild stopped partway.
    EXPECT_FALSE(db.TableExists("TempPayeeErr_Rebuild"));
    // The kept columns keep their definitions: Kind is required, defaults to X and
    // refuses the empty text; the new Notes takes 75 characters.
    exec("INSERT INTO TempPayeeErr (CompanyID, Notes) VALUES (3, ?)", {QString(75, 'n')});
    // The insert above does not mention Kind, so the X can only come from the column's default.
    EXPECT_EQ(scalar("SELECT Kind FROM TempPayeeErr WHERE CompanyID = 3").toString(), "X");
    // Exec answers 0 when a statement succeeds, so any other value here means the engine refused
    // the change.
    EXPECT_NE(db.Exec("UPDATE TempPayeeErr SET Kind = '' WHERE CompanyID = 3"), 0);
    EXPECT_NE(db.Exec("UPDATE TempPayeeErr SET Kind = NULL WHERE CompanyID = 3"), 0);
    // One character over the 50 that Notes2 brought along from the old Notes: the wider limit
    // belongs to the new column only.
    EXPECT_NE(db.Exec("UPDATE TempPayeeErr SET Notes2 = ? WHERE CompanyID = 3", {QString(51, 'n')}), 0);
    exec("DELETE FROM TempPayeeErr WHERE CompanyID = 3");

    // LogFile: six flags and the single row.
    EXPECT_EQ(columns("LogFile"), (QStringList{"ComputerName", "CorrectionMsg", "Tutorials", "EfileGuide", "TestPrint",
                                               "EfileMsg", "EfilePromote", "CheckAddress"}));
    EXPECT_EQ(declaredType("LogFile", "EfilePromote"), "TEXT(2)");
    // LogFile started empty, so the upgrade inserted this row itself. The flags are text: five
    // start at "-1" and CheckAddress, the last, at "0", while CorrectionMsg gets no value.
    EXPECT_EQ(rows("SELECT * FROM LogFile"),
              (QList<QVariantList>{row({"SINGLE", kNull, "-1", "-1", "-1", "-1", "-1", "0"})}));

    // Country list and country defaults.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SSA_Country").toInt(), 241);
    // Companies 1 and 3, NULL and blank, end up alike; company 2 keeps its foreign country.
    EXPECT_EQ(rows("SELECT COUNTRYCODE, COUNTRYNAME FROM COMPANY ORDER BY COMPANYID"),
              (QList<QVariantList>{row({"US", "UNITED STATES"}), row({"CA", "CANADA"}), row({"US", "UNITED STATES"})}));
    EXPECT_EQ(rows("SELECT COUNTRYCODE, COUNTRYNAME FROM PERSON ORDER BY PersID"),
              (QList<QVariantList>{row({"US", "UNITED STATES"}), row({"US", "UNITED STATES"}), row({"CA", "CANADA"})}));

    // The tables of the first activation, and the deadlines.
    for (const char* table : {"EfileAccount", "1095B2", "Print1095B2", "1095C2", "Print1095C2", "FilingDeadlines"})
        EXPECT_TRUE(db.TableExists(table)) << table;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FilingDeadlines").toInt(), 31);

    // A failing step is logged and does not throw, so the run can look finished when a step
    // failed. The joined log becomes the message of the failed test.
    EXPECT_TRUE(loggedFailures().isEmpty()) << loggedFailures().join('\n').toStdString();
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Whole dumps are compared, so a repeated column, row or index anywhere in the file would show.
// The middle run is a later activation, the last one a first activation over a file already
// upgraded.
TEST_F(ActivationUpgradesTest, RunningAgainChangesNothing)
{
    makeOldFile();
    RunActivationUpgrades(db, true, registry);
    const QString upgraded = dump();
    RunActivationUpgrades(db, false, registry);
    EXPECT_EQ(dump(), upgraded);
    RunActivationUpgrades(db, true, registry);    // the next program run
    EXPECT_EQ(dump(), upgraded);
    EXPECT_TRUE(loggedFailures().isEmpty());
}

// A command that closes the data file in the event pass between two steps (a backup
// started meanwhile) ends the run there: the steps left do not run, and nothing is said.
TEST_F(ActivationUpgradesTest, ACommandThatClosesTheFileBetweenTwoStepsEndsTheRun)
{
    // Both kinds of run have to stop in the same way, so the whole scenario is played once for
    // each on a new file.
    for (const bool firstActivation : {false, true}) {
        SCOPED_TRACE(firstActivation);
        makeOldFile();
        int steps = 0;
        {
            // While a command holds the file, no step starts at all.
            DataFileHold backup(db);
            // The hold lasts until the closing brace. It must be gone before the next run, which
            // otherwise would not start a step either.
            RunActivationUpgrades(db, firstActivation, registry, [&] { ++steps; });
        }
        EXPECT_EQ(steps, 0);
        EXPECT_FALSE(columns("PERSON").contains("1095C"));
        // The callback comes after a step: by its first call PERSON already has its flags, which
        // is checked below once the file is open again.
        RunActivationUpgrades(db, firstActivation, registry, [&] {
            if (++steps == 1)
                db.CloseDB();
        });
        // Still 1, so closing the file kept the second step from being reached.
        EXPECT_EQ(steps, 1);
        EXPECT_TRUE(prompter.shown.isEmpty());
        // The run left the database closed, so the file is opened again to read what was really
        // stored in it.
        db.DatabaseName(path);
        ASSERT_TRUE(db.OpenDB());
        // The first step ran; the notes, the countries and the rest did not.
        EXPECT_TRUE(columns("PERSON").contains("1095C"));
        EXPECT_FALSE(columns("TempPayeeErr").contains("Notes2"));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM SSA_Country").toInt(), 0);
        EXPECT_EQ(columns("LogFile"), (QStringList{"ComputerName", "CorrectionMsg"}));
        db.CloseDB();
        // The next pass builds its file at the same path. Should the removal fail, the test stops
        // here and does not go on with a file that is half upgraded.
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(ActivationUpgradesTest, LaterActivationsRunOnlyTheEveryActivationSteps)
{
    makeOldFile();
    int steps = 0;
    RunActivationUpgrades(db, false, registry, [&] { ++steps; });
    // These four calls are the part shared with the first activation; the checks below show that
    // it covers PERSON, TempPayeeErr and the country list.
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(columns("PERSON").contains("1095C"));
    EXPECT_TRUE(columns("TempPayeeErr").contains("Notes2"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SSA_Country").toInt(), 241);
    // Not the first activation's: LogFile, the tables and the deadlines stay as they were.
    EXPECT_EQ(columns("LogFile"), (QStringList{"ComputerName", "CorrectionMsg"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogFile").toInt(), 0);
    EXPECT_FALSE(db.TableExists("FilingDeadlines"));
    EXPECT_FALSE(db.TableExists("EfileAccount"));
}

TEST_F(ActivationUpgradesTest, PersonGainsOnlyTheFlagItLacks)
{
    SchemaTable person = oldPerson();
    // The flag is there in lower case. SQLite does not tell column names apart by case, so adding
    // 1095B next to it would fail.
    person.Def.AppendBooleanField("1095b", false);
    makeFile({person});
    exec("INSERT INTO PERSON (PersID, [1095b]) VALUES (1, -1)");
    AddPerson1095Fields(db);
    // Skips the six columns of oldPerson, leaving the flag that was there, with its own spelling,
    // and the one that was added.
    EXPECT_EQ(columns("PERSON").mid(6), (QStringList{"1095b", "1095C"}));
    // The stored -1 has to survive, while the new flag reads 0 for the same row.
    EXPECT_EQ(rows("SELECT [1095B], [1095C] FROM PERSON"), (QList<QVariantList>{row({-1, 0})}));
}

TEST_F(ActivationUpgradesTest, TheNotesRebuildLeavesTablesThatNeedNoneAlone)
{
    struct Case {
        const char* what;
        QList<SchemaTable> tables;
    };
    SchemaTable lowerNotes2 = oldTempPayeeErr();
    // Notes is still 50 wide in this table, so its width alone would call for a rebuild. A column
    // named notes2, in whatever case, is enough to mark the work as done.
    lowerNotes2.Def.AppendTextField("notes2", 75, false, true);
    SchemaTable noNotes = TestTable("TempPayeeErr", {{"SSN", "TEXT(11)"}});
    const Case cases[] = {
        {"a column notes2 in lower case", {lowerNotes2}},
        {"Notes already 75 characters", {oldTempPayeeErr("TEXT(75)")}},
        {"no Notes column", {noNotes}},
        {"no TempPayeeErr table", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeFile(c.tables);
        // The last case has no such table, and inserting into it would fail the test before the
        // rebuild is tried.
        if (db.TableExists("TempPayeeErr"))
            exec("INSERT INTO TempPayeeErr (SSN) VALUES ('111-22-3333')");
        // The dump is taken after the insert, so it covers the row as well as the shape of the
        // table.
        const QString before = dump();
        RebuildTempPayeeErrNotes(db);
        EXPECT_EQ(dump(), before);
        EXPECT_TRUE(loggedFailures().isEmpty());
        db.CloseDB();
        // Each case builds its file at the same path, so the old one has to go first.
        QFile::remove(path);
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// A stored note longer than the new column: the new Notes takes its first 75
// characters and Notes2 keeps it whole, so the rebuild is done at the first activation
// and the next one finds nothing to do.
TEST_F(ActivationUpgradesTest, ANoteTooLongForTheNewColumnIsCutThereAndKeptWholeInTheOld)
{
    QList<SchemaTable> tables = oldShapeTables();
    // The loop goes by reference to swap the one table in place; the others stay as in every old
    // file.
    for (SchemaTable& table : tables) {
        if (table.name() == "TempPayeeErr")
            table = oldTempPayeeErr("TEXT(255)");
    }
    makeFile(tables);
    // 120 characters, with the change from a to b at 70. The first 75 are therefore 70 a's and 5
    // b's, and a cut at another length or from the other end would give a different text.
    const QString note = QString(70, 'a') + QString(50, 'b');
    exec("INSERT INTO TempPayeeErr (CompanyID, SSN, Notes) VALUES (1, '111-22-3333', ?), (2, '', 'short')", {note});

    RunEveryActivationUpgrades(db);
    EXPECT_EQ(columns("TempPayeeErr"), (QStringList{"CompanyID", "SSN", "Notes2", "ErrorField", "Kind", "Notes"}));
    // The old column keeps its own width of 255, without which it could not hold the note whole.
    EXPECT_EQ(declaredType("TempPayeeErr", "Notes2"), "TEXT(255)");
    EXPECT_EQ(rows("SELECT Notes2, Notes FROM TempPayeeErr ORDER BY CompanyID"),
              (QList<QVariantList>{row({note, note.left(75)}), row({"short", "short"})}));
    EXPECT_FALSE(db.TableExists("TempPayeeErr_Rebuild"));
    EXPECT_TRUE(loggedFailures().isEmpty()) << loggedFailures().join('\n').toStdString();

    // After the cut, Notes and Notes2 differ in the first row. A second run must not take that for
    // unfinished work.
    const QString upgraded = dump();
    RunEveryActivationUpgrades(db);
    EXPECT_EQ(dump(), upgraded);
    EXPECT_TRUE(loggedFailures().isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ActivationUpgradesTest, TheNotesRebuildKeepsAPrimaryKey)
{
    SchemaTable table = oldTempPayeeErr();
    // The key includes the very column that the rebuild renames, so its definition has to follow
    // the new name.
    table.Def.AppendPrimaryKey({"CompanyID", "Notes"});
    makeFile({table});
    exec("INSERT INTO TempPayeeErr (CompanyID, SSN, Notes) VALUES (1, 'a', 'n')");
    RebuildTempPayeeErrNotes(db);
    ASSERT_TRUE(columns("TempPayeeErr").contains("Notes2"));
    // The key now runs over the old column under its new name.
    EXPECT_NE(db.Exec("INSERT INTO TempPayeeErr (CompanyID, SSN, Notes2) VALUES (1, 'b', 'n')"), 0);
    // Only the note differs from the refused insert, so Notes2 really is part of the key and
    // CompanyID alone does not decide.
    EXPECT_EQ(db.Exec("INSERT INTO TempPayeeErr (CompanyID, SSN, Notes2) VALUES (1, 'b', 'm')"), 0);
}

TEST_F(ActivationUpgradesTest, LogFileWithSomeFlagsGainsTheRestWithoutANewRow)
{
    // Five of the six flags are here and only CheckAddress is missing.
    makeFile({TestTable("LogFile", {{"ComputerName", "TEXT(20)"},
                                    {"Tutorials", "TEXT(2)"},
                                    {"EfileGuide", "TEXT(2)"},
                                    {"TestPrint", "TEXT(2)"},
                                    {"EfileMsg", "TEXT(2)"},
                                    {"EfilePromote", "TEXT(2)"}})});
    exec("INSERT INTO LogFile VALUES ('SINGLE', '0', '-1', '0', '-1', '0')");
    UpgradeLogFile(db);
    // The row keeps its mixed values, with CheckAddress added as "0". Had the starting values been
    // written again, Tutorials would read "-1"; a second insert would show as another row.
    EXPECT_EQ(rows("SELECT * FROM LogFile"),
              (QList<QVariantList>{row({"SINGLE", "0", "-1", "0", "-1", "0", "0"})}));
}

TEST_F(ActivationUpgradesTest, AFailedLogFileUpgradeAddsNoColumn)
{
    // No ComputerName: the single row cannot be inserted.
    makeFile({TestTable("LogFile", {{"CorrectionMsg", "TEXT(2)"}})});
    UpgradeLogFile(db);
    // The flags that were missing are not there either: adding the columns and inserting the row
    // succeed or fail together, so the next activation finds the table as it was and can try
    // again.
    EXPECT_EQ(columns("LogFile"), (QStringList{"CorrectionMsg"}));
    // The log names the statement with its placeholder, not the value that was bound to it.
    EXPECT_EQ(loggedFailures(), (QStringList{"InsertRec: INSERT INTO LogFile (ComputerName) VALUES (?)"}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ActivationUpgradesTest, AFailedCountryDefaultLeavesItsTableAsItWasAndTheOtherIsStillDone)
{
    // COMPANY has a code column but no name column, so its first update can work while the second
    // must fail.
    makeFile({TestTable("COMPANY", {{"COMPANYID", "LONG"}, {"COUNTRYCODE", "TEXT(2)"}}), oldPerson()});
    exec("INSERT INTO COMPANY VALUES (1, NULL)");
    exec("INSERT INTO PERSON (PersID, COUNTRYCODE) VALUES (1, NULL)");
    SetDefaultCountryUS(db);
    // The code is NULL again although its own update was valid: the two updates of one table are
    // undone together. PERSON, handled separately, is still filled.
    EXPECT_TRUE(scalar("SELECT COUNTRYCODE FROM COMPANY").isNull());
    EXPECT_EQ(rows("SELECT COUNTRYCODE, COUNTRYNAME FROM PERSON"), (QList<QVariantList>{row({"US", "UNITED STATES"})}));
    EXPECT_EQ(loggedFailures(), (QStringList{"UpdateUSA: UPDATE COMPANY SET COUNTRYNAME = ? WHERE COUNTRYNAME IS NULL"}));
}

TEST_F(ActivationUpgradesTest, EachMissingTableIsBuiltAndAFailedBuilderDoesNotStopTheRest)
{
    QList<SchemaTable> described;
    for (const SchemaTable& table : activationTables()) {
        // Without a description in the registry these two tables cannot be built, which provides
        // the failing builders.
        if (table.name() != "1095B2" && table.name() != "FilingDeadlines")
            described.append(table);
    }
    // An existing table with a quite different shape: its name alone must keep the builder away,
    // or the row below would be lost.
    makeFile({TestTable("Print1095C2", {{"Marker", "TEXT(10)"}})});
    exec("INSERT INTO Print1095C2 VALUES ('kept')");
    CreateMissingActivationTables(db, SchemaRegistry(described));
    for (const char* table : {"EfileAccount", "Print1095B2", "1095C2"})
        EXPECT_TRUE(db.TableExists(table)) << table;
    // 1095C2 comes after this table in the list and was built all the same, so one failure does
    // not end the loop.
    EXPECT_FALSE(db.TableExists("1095B2"));
    EXPECT_FALSE(db.TableExists("FilingDeadlines"));
    EXPECT_EQ(rows("SELECT * FROM Print1095C2"), (QList<QVariantList>{row({"kept"})}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ActivationUpgradesTest, WithoutAnOpenDatabaseNothingThrows)
{
    // No test file has been made at this point, so db is not open and each call has to return
    // without work.
    EXPECT_NO_THROW(RunEveryActivationUpgrades(db));
    EXPECT_NO_THROW(UpgradeLogFile(db));
    EXPECT_NO_THROW(CreateMissingActivationTables(db, registry));
}

TEST_F(ActivationUpgradesTest, ANewDataFileActivatedTwiceKeepsTheRegistrysTablesAndColumns)
{
    const SchemaRegistry& program = SchemaRegistry::instance();
    QList<SchemaTable> tables = program.tables();
    // SQLErrors is left out of the new file, yet the checks below go through the whole registry,
    // so the table has to exist by the time they run.
    tables.removeIf([](const SchemaTable& table) { return table.name() == "SQLErrors"; });
    makeFile(tables);
    RunActivationUpgrades(db, true, program);
    RunActivationUpgrades(db, false, program);
    // FieldNames gives the order as well as the names, so an upgrade that moved a column or added
    // one the registry does not know fails here.
    for (const SchemaTable& table : program.tables())
        EXPECT_EQ(columns(table.name()), table.Def.FieldNames()) << table.name().toStdString();
    // The equal count rules out extra tables, such as one left behind by a rebuild.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), program.tables().size());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SSA_Country").toInt(), 241);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FilingDeadlines").toInt(), 31);
    EXPECT_TRUE(LogFileFlagIsSet(db, LogFileFlag::Tutorials));
    EXPECT_TRUE(loggedFailures().isEmpty()) << loggedFailures().join('\n').toStdString();
}

// A file made by an earlier build lacks indexes the registry has since gained: the first
// activation adds them, and leaves the ones it has alone.
TEST_F(ActivationUpgradesTest, TheFirstActivationAddsTheIndexesAnOldFileLacks)
{
    const SchemaTable* returns = SchemaRegistry::instance().table(QStringLiteral("1099MISC"));
    // The pointer is followed on the next line, so a missing table has to end the test here.
    ASSERT_NE(returns, nullptr);
    SchemaTable oldShape = *returns;
    // Dropping the indexes over more than one field gives the older shape; those over a single
    // field stay, to show that they are not built twice.
    oldShape.Def.Indexes.erase(std::remove_if(oldShape.Def.Indexes.begin(), oldShape.Def.Indexes.end(),
                                              [](const IndexDef& index) { return index.Fields.size() > 1; }),
                               oldShape.Def.Indexes.end());
    makeFile({oldShape});
    // Sorted by name, so that the two lists can be compared whole at the end.
    const QString indexes = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '1099MISC' "
                                           "ORDER BY name");
    const qsizetype before = rows(indexes).size();

    // This local registry hides the fixture's member of the same name and describes 1099MISC only,
    // so the run has just this table's indexes to add.
    const SchemaRegistry registry{{*returns}};
    RunActivationUpgrades(db, true, registry);
    const QList<QVariantList> after = rows(indexes);
    // Two more than before: exactly the two indexes named below, with none built a second time
    // under another name.
    EXPECT_EQ(after.size(), before + 2);
    EXPECT_TRUE(after.contains(QVariantList{QStringLiteral("1099MISC_ixPayerCopy")}));
    EXPECT_TRUE(after.contains(QVariantList{QStringLiteral("1099MISC_ixPayerRecipient")}));
    // The payer's lines are ordered exactly, case included.
    EXPECT_TRUE(scalar("SELECT sql FROM sqlite_master WHERE name = '1099MISC_ixPayerCopy'")
                    .toString()
                    .contains(QStringLiteral("\"P_NAME\" COLLATE BINARY")));
    RunActivationUpgrades(db, true, registry);
    EXPECT_EQ(rows(indexes), after);
}
