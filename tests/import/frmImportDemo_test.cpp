#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "ControlCharacters.h"
#include "DataFileMaker.h"
#include "DemoData.h"
#include "LabelPaints.h"
#include "DemoDataFile.h"
#include "EinPrefixSet.h"
#include "FakeFileChooser.h"
#include "ImportErrorRows.h"
#include "ImportPayer.h"
#include "ImportRecipientList.h"
#include "ImportRun.h"
#include "IniSettings.h"
#include "OpenDataFile.h"
#include "SchemaRegistry.h"
#include "frmImportDemo.h"
#include "modRollOverData.h"

namespace {

// The data file with a little of everything the testing-data import replaces or keeps.
class DemoImport : public OpenDataFile {
protected:
    void SetUp() override
    {
        OpenDataFile::SetUp();
        insertRow("COMPANY", {{"COMPANYID", 1}, {"COMP_ID", "99-9999999"}, {"NAME", "Mine"}});
        insertRow("PERSON", {{"PersID", 1}, {"COMPANYID", 1}, {"SSN", "999-99-9999"}});
        insertRow("1095C", {{"COMPFEDID", 1}, {"PERSID", 1}});
        insertRow("1095C2", {{"COMPFEDID", 1}, {"PERSID", 1}});
        insertRow("EfileAccount", {{"Efile_FIRSTNAME", "Mine"}});
        insertRow("EfileLog", {{"CompanyID", 1}});
        insertRow("CompanyNotes", {{"CompanyID", 1}, {"Notes", "Keep"}});
        kept = keptRows();
        keptOfThePayers = count("EfileLog") + count("CompanyNotes");
        screen = std::make_unique<frmImportDemo>(db, prompter, files, key(), programFolder());
    }
    void TearDown() override
    {
        screen.reset();
        OpenDataFile::TearDown();
    }

    qint64 keptRows()
    {
        return count("EfileAccount") + count("EfileLog") + count("LogFile") + count("CompanyNotes");
    }
    // A testing file of this year made with the sample rows.
    QString makeTestingFile(const QString& name, const QByteArray& fileKey)
    {
        const QString made = inProgramFolder(name);
        QFile sample(QStringLiteral(DEMO_SAMPLE));
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
        QString why;
        EXPECT_TRUE(DemoDataFile::Create(made, fileKey, sample.readAll(), SchemaRegistry::instance(), &why))
            << why.toStdString();
        return made;
    }
    void process(const QString& chosen)
    {
        files.answers.enqueue(chosen);
        screen->cmdOpen->click();
        screen->cmdProcess->click();
    }
    QList<QVariantList> payers() { return rows("SELECT COMPANYID, NAME FROM COMPANY ORDER BY COMPANYID"); }
    void expectUnlinked()
    {
        EXPECT_TRUE(DemoLinks(db).isEmpty());
        for (const QVariantList& schema : rows("PRAGMA database_list"))
            EXPECT_TRUE(schema.value(1) == "main" || schema.value(1) == "temp") << schema.value(1).toString().toStdString();
    }

    FakeFileChooser files;
    std::unique_ptr<frmImportDemo> screen;
    qint64 kept = 0;
    qint64 keptOfThePayers = 0;   // the payers' own: their e-file log and notes
};

TEST_F(DemoImport, TheMadeTestingFileReplacesPayersRecipientsAndReturns)
{
    // The installation's own testing file, made by the data-file program with the key it
    // keeps in the settings.
    QProcess tool;
    tool.start(QStringLiteral(TALLYFORM_DATAFILE_TOOL), {QStringLiteral("--demo")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QString made = inProgramFolder(QStringLiteral("Demo2015.mdb"));
    ASSERT_TRUE(QFileInfo::exists(made));
    screen = std::make_unique<frmImportDemo>(db, prompter, files, DataFile::Key(IniSettings()), programFolder());

    files.answers.enqueue(made);
    screen->cmdOpen->click();
    EXPECT_EQ(files.asked.first().request.title, "Open Testing Database ");
    EXPECT_EQ(files.asked.first().request.startFolder, programFolder());
    EXPECT_EQ(screen->lblMessage->text(), " Click PROCESS to continue . . .");
    EXPECT_EQ(screen->cmdClose->text(), "&Cancel");
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    LabelPaints messages(screen->lblMessage);
    screen->cmdProcess->click();
    EXPECT_EQ(messages.texts, (QStringList{"Import Testing Data...", "Delete temp files...",
                                           "Collecting payers' and payees' data...", "Collecting tax data...",
                                           "Delete temp files...", " Testing data has been imported."}));

    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(payers(), (QList<QVariantList>{{1, "Demo Hardware Supply"}, {2, "Sample Property Management"},
                                             {3, "Jordan Example"}}));
    EXPECT_EQ(count("PERSON"), 6);
    EXPECT_EQ(count("1099MISC", "FINISHED <> 0"), 6);
    EXPECT_EQ(count("StateID"), 1);
    // The e-file account and the notice flags stay; the old payers' health returns and
    // their second pages, their e-file log and their notes go with them, so that none of
    // them shows under the testing payer of the same key.
    EXPECT_EQ(count("EfileAccount") + count("LogFile"), kept - keptOfThePayers);
    EXPECT_EQ(count("1095C") + count("1095C2"), 0);
    EXPECT_EQ(count("EfileLog") + count("CompanyNotes"), 0);
    EXPECT_EQ(screen->lblMessage->text(), " Testing data has been imported.");
    EXPECT_FALSE(screen->cmdProcess->isEnabled());
    EXPECT_EQ(screen->cmdClose->text(), "&Close");
    EXPECT_EQ(screen->txtPath->text(), made);
    expectUnlinked();
}

TEST_F(DemoImport, AFileThatIsNoTestingFileLeavesEveryRowInPlace)
{
    const QString otherKey = makeTestingFile("other.mdb", "another key");
    const QString notData = inProgramFolder("notes.mdb");
    QFile text(notData);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no data file");
    text.close();
    const QString lacking = inProgramFolder("lacking.mdb");
    ASSERT_TRUE(DataFile::Create(lacking, key(), SchemaRegistry::instance()));
    {
        DBObj other(prompter);
        other.SetKey(key());
        other.DatabaseName(lacking);
        ASSERT_TRUE(other.OpenDB());
        ASSERT_EQ(other.Execute("DROP TABLE [3921]", "fixture"), 0);
        other.CloseDB();
    }
    for (const QString& chosen : {otherKey, notData, lacking}) {
        SCOPED_TRACE(chosen.toStdString());
        prompter.shown.clear();
        process(chosen);
        EXPECT_EQ(shown(), (QStringList{"Import Testing Data|This file is not a testing database of this version. Please "
                                        "select another file."}));
        EXPECT_EQ(payers(), (QList<QVariantList>{{1, "Mine"}}));
        EXPECT_EQ(count("PERSON") + count("1095C") + count("1095C2"), 3);
        EXPECT_EQ(keptRows(), kept);
        expectUnlinked();
    }

    // A copy that fails half-way puts everything back.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON [1099MISC] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    prompter.shown.clear();
    process(makeTestingFile("Demo2015.mdb", key()));
    EXPECT_EQ(shown(), (QStringList{"Import Testing Data|The testing data could not be imported. The current data has "
                                    "not been changed."}));
    EXPECT_EQ(payers(), (QList<QVariantList>{{1, "Mine"}}));
    EXPECT_EQ(count("PERSON") + count("1095C") + count("1095C2"), 3);
    expectUnlinked();
}

// The import error list goes with the payers the testing data replaces: the rows a
// recipient list refused for the old payer 2 do not show under the testing file's payer 2,
// nor the old payer 1's under its payer 1.
TEST_F(DemoImport, TheErrorListOfTheReplacedPayersGoesWithThem)
{
    insertRow("COMPANY", {{"COMPANYID", 2}, {"COMP_ID", "45-6789012"}, {"NAME", "Old Two"}});
    EinPrefixSet prefixes{QStringList{QStringLiteral("45")}};
    // Columns A to P of the list: TIN, first name, middle name, last name, then the rest.
    const auto listRow = [](const QString& tin, const QString& last) {
        QStringList row(16);
        row[0] = tin;
        row[1] = QStringLiteral("PAT");
        row[3] = last;
        return row;
    };
    for (const qint64 payer : {1, 2}) {
        ImportRun run;
        run.payer = *LoadImportPayer(db, payer);
        run.formCode = QStringLiteral("1099MISC");
        const RecipientListOutcome outcome = ImportRecipientList(
            db, run, {listRow("401-12-3456", "KEPT"), listRow("123456789", "REFUSED"), listRow("666-12-3456", "REFUSED")},
            prefixes);
        ASSERT_EQ(outcome.result, RecipientListResult::Imported) << outcome.failedStep.toStdString();
    }
    ASSERT_EQ(count("TempPayeeErr", "CompanyID = 2"), 2);
    ASSERT_EQ(LoadErrorPayers(db).size(), 2u);

    process(makeTestingFile("Demo2015.mdb", key()));
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(" / ").toStdString();
    EXPECT_EQ(payers().value(1), (QVariantList{2, "Sample Property Management"}));
    EXPECT_TRUE(LoadErrorPayers(db).empty());
    EXPECT_TRUE(ImportErrorRows(db, {2, QStringLiteral("Recipients List")}).empty());
    EXPECT_EQ(count("TempPayeeErr"), 0);
}

// A testing file may hold what typing cannot give (a tab, a DEL, a C1 control, a line
// separator) in a name, an address, a code or an ID, in a payer, a recipient or a return:
// it comes in without them, every other value and every key as the file holds it.
TEST_F(DemoImport, TextComesInWithoutControlCharacters)
{
    const QString made = makeTestingFile("Demo2015.mdb", key());
    {
        DBObj other(prompter);
        other.SetKey(key());
        other.DatabaseName(made);
        ASSERT_TRUE(other.OpenDB());
        const auto text = [](const char16_t* value) { return QString::fromUtf16(value); };
        ASSERT_EQ(other.Execute("UPDATE COMPANY SET NAME = ?, ADDRESS1 = ? WHERE COMPANYID = 1",
                                {text(u"Demo\tHardware\x7f Supply"), text(u"1\x85 Main\u2028")}, "fixture"),
                  0);
        ASSERT_EQ(other.Execute("UPDATE PERSON SET LNAME = 'L' || char(9) || LNAME, CITY = CITY || char(8232)", "fixture"), 0);
        ASSERT_EQ(other.Execute("UPDATE [1099MISC] SET R_LNAME = R_LNAME || char(127), ACCT_NO = char(133) || 'A-1'",
                                "fixture"),
                  0);
        other.CloseDB();
    }
    process(made);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join(" / ").toStdString();
    EXPECT_EQ(rows("SELECT NAME, ADDRESS1 FROM COMPANY WHERE COMPANYID = 1"),
              (QList<QVariantList>{{"DemoHardware Supply", "1 Main"}}));
    EXPECT_EQ(count("PERSON"), 6);
    EXPECT_EQ(count("PERSON", "LNAME NOT LIKE 'L%'"), 0);
    EXPECT_EQ(count("1099MISC", "ACCT_NO = 'A-1'"), 6);
    for (const char* table : {"COMPANY", "PERSON", "1099MISC"}) {
        SCOPED_TRACE(table);
        for (const QVariantList& row : rows(QStringLiteral("SELECT * FROM [") + table + "]")) {
            for (const QVariant& value : row)
                EXPECT_FALSE(value.typeId() == QMetaType::QString && HoldsControlCharacter(value.toString()))
                    << value.toString().toStdString();
        }
    }
    expectUnlinked();
}

// The path box takes a typed path as well as the chosen one.
TEST_F(DemoImport, APathTypedIntoTheBoxIsImportedWithoutBrowsing)
{
    const QString made = makeTestingFile("Typed2015.mdb", key());
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    screen->txtPath->setFocus();
    QTest::keyClicks(screen->txtPath, made);
    EXPECT_EQ(screen->txtPath->text(), made);
    screen->cmdProcess->click();
    EXPECT_TRUE(files.asked.isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(payers().size(), 3);
    EXPECT_EQ(screen->lblMessage->text(), " Testing data has been imported.");
    expectUnlinked();
}

// A typed path that is no testing database on disk is refused with its message before
// anything is attached: a missing file is not made, a folder or the data file in use is
// not read as testing data, and the current data stays.
TEST_F(DemoImport, ATypedPathThatIsNoFileOrTheOpenDataFileIsRefused)
{
    const QString missing = inProgramFolder(QStringLiteral("Missing2015.mdb"));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {missing, QStringLiteral("The file \"") + missing
                      + QStringLiteral("\" was not found. Please select the testing database to import.")},
        {programFolder(), QStringLiteral("The file \"") + programFolder()
                              + QStringLiteral("\" was not found. Please select the testing database to import.")},
        {db.GetDBName(),
         QStringLiteral("This is the data file in use, not a testing database. Please select another file.")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path.toStdString());
        prompter.shown.clear();
        screen->txtPath->setText(each.path);
        screen->cmdProcess->click();
        EXPECT_EQ(shownTexts(prompter), QStringList{each.message});
        EXPECT_FALSE(QFileInfo::exists(missing));
        EXPECT_EQ(payers(), (QList<QVariantList>{{1, "Mine"}}));
        EXPECT_EQ(keptRows(), kept);
        expectUnlinked();
    }
}

TEST_F(DemoImport, ProcessNeedsAFileAndCancelForgetsIt)
{
    screen->cmdProcess->click();
    EXPECT_EQ(shown(), (QStringList{"Testing DB Need|Please select the testing database to import."}));

    files.answers.enqueue(inProgramFolder("Demo2015.mdb"));
    screen->cmdOpen->click();
    screen->cmdClose->click();   // Cancel
    EXPECT_EQ(screen->txtPath->text(), "");
    EXPECT_EQ(screen->lblMessage->text(), " Import Testing Data Process is canceled.");
    EXPECT_EQ(screen->cmdClose->text(), "&Close");
    EXPECT_TRUE(screen->cmdProcess->isEnabled());
    screen->cmdProcess->click();
    EXPECT_EQ(shown().size(), 2);
    EXPECT_EQ(payers(), (QList<QVariantList>{{1, "Mine"}}));

    // A cancelled dialog changes nothing.
    screen->cmdOpen->click();
    EXPECT_EQ(screen->lblMessage->text(), " Import Testing Data Process is canceled.");

    screen->show();
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(DemoImport, TheStartWarnsOnlyWhenPayersExist)
{
    prompter.answers.enqueue(MsgResult::Cancel);
    EXPECT_FALSE(StartDemoImport(db, prompter));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, "Test Data Import");
    EXPECT_EQ(prompter.shown[0].text, "You have data already entered in this version.\r\nAll data will be deleted if "
                                      "you choose to import test data.");
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKCancel);
    prompter.answers.enqueue(MsgResult::OK);
    EXPECT_TRUE(StartDemoImport(db, prompter));

    exec("DELETE FROM COMPANY");
    EXPECT_TRUE(StartDemoImport(db, prompter));
    EXPECT_EQ(prompter.shown.size(), 2);
}

TEST(DemoTables, EveryListedTableIsInTheRegistryAndTheKeptOnesAreNot)
{
    // A misspelt name in the lists would drop a table without a word.
    const SchemaRegistry& registry = SchemaRegistry::instance();
    EXPECT_EQ(registry.tablesFor(TableUse::DemoCopy).size(), 39);
    EXPECT_EQ(registry.tablesFor(TableUse::DemoClear).size(), 44);
    for (const char* kept : {"EfileAccount", "LogFile", "SQLErrors"}) {
        const SchemaTable* table = registry.table(QString::fromLatin1(kept));
        ASSERT_NE(table, nullptr) << kept;
        EXPECT_FALSE(table->Uses.testFlag(TableUse::DemoClear)) << kept;
    }
    // The payers' own rows go with them and are not copied.
    for (const char* cleared : {"EfileLog", "CompanyNotes", "TempPayeeErr"}) {
        const SchemaTable* table = registry.table(QString::fromLatin1(cleared));
        ASSERT_NE(table, nullptr) << cleared;
        EXPECT_TRUE(table->Uses.testFlag(TableUse::DemoClear)) << cleared;
        EXPECT_FALSE(table->Uses.testFlag(TableUse::DemoCopy)) << cleared;
    }
}

TEST(DemoScreenPlace, ItSitsOverTheMainWindowAndNeverOffIt)
{
    const DemoScreenPlace place = PlaceDemoScreen(9000, 15000, 1400, 7400);
    EXPECT_EQ(place.top, 1800);
    EXPECT_EQ(place.left, 600);
    const DemoScreenPlace small = PlaceDemoScreen(3000, 8000, 1400, 7400);
    EXPECT_EQ(small.top, 0);
    EXPECT_EQ(small.left, 0);
}

} // namespace
