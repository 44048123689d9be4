/*
 * Drives the prior year import screen through its own widgets, with a current data file and last
 * year's file behind it, and checks the texts shown as well as the rows stored. A test builds a
 * screen with open, brings it up with activateWith and queues the Browse answer in files before
 * the click that asks for it. The PriorVersionLocation row, the link views and the attached file
 * live in the database and not in the screen, so tests that open a second screen start from what
 * the first one left unless they delete it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

#include "FakeFileChooser.h"
#include "LabelPaints.h"
#include "PriorYearFixture.h"
#include "frmImport.h"

namespace {

// Holds one screen at a time over the two data files. A test that needs another key or a fresh
// start calls open again, which replaces the screen instead of resetting it.
class PriorYearScreen : public PriorYearFile {
protected:
    void SetUp() override
    {
        // The base set-up runs first because open hands the database, the prompter and the key on
        // to the new screen.
        PriorYearFile::SetUp();
        open(priorKey);
    }

    void open(const QByteArray& key)
    {
        // The new screen is constructed before the assignment destroys the old one, so both exist
        // for a moment. The old one's destructor has finished by the time Form_Load runs on the
        // new one.
        screen = std::make_unique<frmImport>(db, prompter, files, key);
        screen->Form_Load();
    }
    // The screen as FindPriorVersion shows it with a path from last year's settings.
    void activateWith(const QString& shownPath)
    {
        screen->txtPath->setText(shownPath);
        // Browse and a known path exclude each other here: an empty path shows the button, a given
        // path hides it.
        screen->cmdBrowse->setVisible(shownPath.isEmpty());
        screen->show();
        // Activation is called by hand, so the test does not wait for the window system to deliver
        // it.
        screen->Form_Activate();
    }
    // The Status starts empty, so a later "Not Now" or "Imported" was written by the screen.
    void recordLinked() { exec("INSERT INTO PriorVersionLocation VALUES ('Tallyform for 2014', ?, '')", {priorPath}); }
    // Tests compare the whole table with a list of one row, which also fails if the screen adds a
    // row where it should change the existing one.
    QList<QVariantList> location() { return rows("SELECT SoftwareName, DirectoryName, Status FROM PriorVersionLocation"); }
    QStringList items(const QListWidget* list)
    {
        QStringList texts;
        // The blanks between TIN and name are kept, as trimmed takes them off the ends alone; the
        // expected texts therefore spell out the column gap.
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text().trimmed();
        return texts;
    }
    void choose(const QString& tin)
    {
        // Rows are matched by the start of their text, which is the TIN. Without a match the
        // current row stays as it was, and with several the last one ends up chosen.
        for (int i = 0; i < screen->lstCompany->count(); ++i) {
            if (screen->lstCompany->item(i)->text().startsWith(tin))
                screen->lstCompany->setCurrentRow(i);
        }
    }
    // No link view and no attached file remain.
    void expectUnlinked()
    {
        EXPECT_TRUE(PriorYearLinks(db).isEmpty());
        EXPECT_FALSE(attached());
    }

    // Declared before the screen, which is constructed with it: members are destroyed in reverse
    // order, so the chooser outlives the screen.
    FakeFileChooser files;
    std::unique_ptr<frmImport> screen;
};

TEST_F(PriorYearScreen, AnEmptyFileRollsOverEveryPayerAndShowsTheTotals)
{
    // The row has to be there before activation: the path box is left empty, so the recorded path
    // is the one source the screen can open from.
    recordLinked();
    activateWith(QString());

    // The recorded path is opened; every payer is listed, all selected.
    EXPECT_EQ(screen->txtPath->text(), priorPath);
    EXPECT_TRUE(screen->lstCompany->isHidden());
    EXPECT_EQ(items(screen->lstCompanies),
              (QStringList{"12-3456789         Acme Supply", "98-7654321         Baker Co", "55-5555555         Cole & Sons",
                           "123-45-6789        Cole & Sons"}));
    EXPECT_EQ(screen->lstCompanies->selectedItems().size(), 4);
    screen->lstCompanies->item(1)->setSelected(false);   // a click never leaves one out
    EXPECT_EQ(screen->lstCompanies->selectedItems().size(), 4);
    EXPECT_TRUE(screen->optAllCompanies->isChecked());
    EXPECT_TRUE(screen->cmdImport->isEnabled());
    EXPECT_EQ(screen->lblMessage->text(), "Total Payers:  4\nTotal Payees:  11");
    EXPECT_EQ(screen->lblDatabase->text(), "Click Import to roll over all prior year data.");
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Not Now"}}));

    // A window that is not exposed paints nothing, so the captions below could not be caught; the
    // test stops here instead of failing on each of them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    // Recording starts before the click because the steps overwrite each other's caption in one
    // label. Reading the label afterwards would show just the last text.
    LabelPaints messages(screen->lblMessage);
    screen->cmdImport->click();
    // The steps' captions show as they run.
    for (const char* step : {"Import 2014 Data...", "Collecting payers' data...", "Create payees' index.... Please wait.",
                             "Roll forward StateID and Alignment data...", "Tallyform for 2014 data has been imported."})
        EXPECT_TRUE(messages.texts.contains(QString::fromLatin1(step))) << step;
    EXPECT_TRUE(screen->picImport[0]->isHidden());
    EXPECT_FALSE(screen->picImport[1]->isHidden());
    EXPECT_EQ(screen->lblHeader->text(), "All previous year data has been imported successfully.");
    EXPECT_EQ(screen->lblTotalPayers->text(), "4");
    EXPECT_EQ(screen->lblTotalPayees->text(), "11");
    // Four payers are listed but three rows are stored: Cole & Sons is one COMPANY row that
    // appears twice in the list, once under its EIN 55-5555555 and once under its SSN 123-45-6789.
    EXPECT_EQ(count("COMPANY"), 3);
    EXPECT_EQ(count("PERSON"), 11);
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Imported"}}));
    expectUnlinked();
    EXPECT_TRUE(prompter.shown.isEmpty());

    screen->cmdDone->click();
    EXPECT_TRUE(screen->leftByButton());
    // Leaving must not overwrite the status: Close without an import writes "Not Now", while here
    // "Imported" has to survive Done.
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Imported"}}));
    expectUnlinked();
}

// Collecting last year's payers says so while it runs, on Open and when an option
// collects them again, and the caption gives way to the count.
TEST_F(PriorYearScreen, CollectingThePayersSaysSoWhileItRuns)
{
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    LabelPaints messages(screen->lblMessage);
    // The answer is queued first because the chooser is asked during the click itself.
    files.answers.enqueue(priorPath);
    screen->cmdBrowse->click();
    EXPECT_TRUE(messages.texts.contains(QStringLiteral("Collecting payers ...")));
    EXPECT_EQ(screen->lblMessage->text(), "Total Payers:  4\nTotal Payees:  11");

    // Emptied so that entry 0 is the first caption painted after the option is clicked. If nothing
    // was painted, value(0) gives an empty string and the comparison fails without reading past
    // the end.
    messages.texts.clear();
    screen->optSingleCompany->click();
    EXPECT_EQ(messages.texts.value(0), QStringLiteral("Collecting payers ..."));
    // The payee total disappears in single mode until a payer is chosen, when that payer's own
    // count takes its place.
    EXPECT_EQ(screen->lblMessage->text(), "Total Payers:  4");
}

TEST_F(PriorYearScreen, PayersRollOverOneAtATimeBesideTheCurrentOnes)
{
    // The same TIN under another office code is offered.
    insertRow("COMPANY", {{"COMPANYID", 7}, {"COMP_ID", "12-3456789"}, {"OFFICECODE", "0002"}, {"NAME", "Acme East"}});
    activateWith(QString());
    files.answers.enqueue(priorPath);
    screen->cmdBrowse->click();

    // The current file already holds a payer, which rules out rolling over everything at once, so
    // the screen falls back to one payer at a time.
    EXPECT_FALSE(screen->optAllCompanies->isEnabled());
    EXPECT_TRUE(screen->optSingleCompany->isChecked());
    EXPECT_TRUE(screen->lstCompanies->isHidden());
    EXPECT_EQ(screen->lstCompany->count(), 4);
    EXPECT_FALSE(screen->cmdImport->isEnabled());
    EXPECT_EQ(screen->lblMessage->text(), "Total Payers:  4");
    EXPECT_EQ(files.asked.first().request.title, "Open Tallyform for 2015 Database (W2014.mdb)");
    EXPECT_EQ(files.asked.first().request.startFolder, QDir::homePath());

    choose("98-7654321");
    EXPECT_TRUE(screen->cmdImport->isEnabled());
    EXPECT_EQ(screen->lblMessage->text(), "Total Payees:  1");
    // The box holds the payer's key from last year's file, 41 for Baker Co.
    EXPECT_EQ(screen->txtCompID->text(), "41");
    screen->cmdImport->click();
    EXPECT_EQ(shown(), (QStringList{"Import Prior Year Data|Payer: Baker Co has been imported."}));
    // Key 41 is not carried over. The payer is stored under 8, the next after the 7 already on
    // file, and the one imported after it gets 9.
    EXPECT_EQ(rows("SELECT COMPANYID, NAME FROM COMPANY ORDER BY COMPANYID"),
              (QList<QVariantList>{{7, "Acme East"}, {8, "Baker Co"}}));
    // The imported payer leaves the list, so it cannot be picked a second time: 4 become 3.
    EXPECT_EQ(screen->lstCompany->count(), 3);
    EXPECT_EQ(screen->lblMessage->text(), "Total Payers:  3");
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Imported"}}));
    // The links stay for the next payer; Import without one asks for it.
    EXPECT_FALSE(PriorYearLinks(db).isEmpty());
    // A disabled button ignores click(), so it is switched on by hand to be sure that the click
    // reaches the check for a missing payer.
    screen->cmdImport->setEnabled(true);
    screen->cmdImport->click();
    EXPECT_EQ(shown().last(), "Import Prior Year Data|Please select a payer from the list to import.");

    choose("12-3456789");
    screen->cmdImport->click();
    EXPECT_EQ(rows("SELECT COMPANYID, OFFICECODE FROM COMPANY WHERE NAME = 'Acme Supply'"),
              (QList<QVariantList>{{9, "0001"}}));

    screen->cmdClose->click();
    EXPECT_TRUE(screen->leftByButton());
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Imported"}}));
    expectUnlinked();
}

// A payer's name and a recipient's address of 1 MB of bytes: the roll-over takes the
// rest and the screen names what it left out, by table, row and column.
TEST_F(PriorYearScreen, TheRollOverNamesTheValuesItLeftOut)
{
    // 1 << 20 is 1048576, the length quoted in the messages below, against columns that take 40
    // and 50 characters.
    const QByteArray megabyte(1 << 20, 'B');
    // The first value belongs to a payer's own row, which also keeps back its recipients; the
    // second belongs to a recipient of payer 40, who is left out alone.
    inPriorFile("UPDATE COMPANY SET NAME = CAST(? AS BLOB) WHERE COMPANYID = 41", {megabyte}, true);
    inPriorFile("UPDATE PERSON SET Address1 = CAST(? AS BLOB) WHERE SSN = '111-11-1005'", {megabyte}, true);
    const QString why = "Import Prior Year Data|These rows of last year's file were not rolled over: each holds a value "
                        "longer than the column that takes it. The recipients of a payer named here were not rolled over "
                        "either.\n\n";
    const QString payer = "Last year's table Company, row CompanyID 41: Name holds 1048576 characters, more than the 40 it "
                          "takes.";
    recordLinked();
    activateWith(QString());
    ASSERT_TRUE(screen->optAllCompanies->isChecked());
    screen->cmdImport->click();
    EXPECT_EQ(shown(), (QStringList{why + payer + "\nLast year's table Person, row CompanyID 40, PersID 105: Address1 "
                                              "holds 1048576 characters, more than the 50 it takes."}));
    EXPECT_EQ(prompter.shown.value(0).icon, MsgIcon::Exclamation);
    EXPECT_FALSE(screen->picImport[1]->isHidden());
    EXPECT_EQ(rows("SELECT NAME FROM COMPANY ORDER BY COMPANYID"), (QList<QVariantList>{{"Acme Supply"}, {"Cole & Sons"}}));
    // Eleven recipients less the one of Baker Co, who stays behind with the payer, less the one
    // with the long address makes nine.
    EXPECT_EQ(count("PERSON"), 9);
    // A roll-over that left out some rows but stored payers is still recorded as done.
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Imported"}}));

    // The one payer whose own row is left out has not been imported, and the screen says so.
    prompter.shown.clear();
    // A second screen over the same files: the payer that did not come in has to be on offer
    // although the status says "Imported".
    open(priorKey);
    activateWith(priorPath);
    choose("98-7654321");
    ASSERT_TRUE(screen->cmdImport->isEnabled());
    screen->cmdImport->click();
    // The report covers the payer being imported, so the recipient of payer 40 with the long
    // address is not named again.
    EXPECT_EQ(shown(), (QStringList{why + payer}));
    EXPECT_EQ(count("COMPANY"), 2);
}

// A payer whose own row is left out does not come in: the roll-over is not recorded as
// done, one payer at a time or all at once, and with every payer left out the screen
// says nothing came in rather than that the data has been imported.
TEST_F(PriorYearScreen, APayerLeftOutIsNotRecordedAsImported)
{
    const QByteArray megabyte(1 << 20, 'B');
    const QString why = "Import Prior Year Data|These rows of last year's file were not rolled over";
    inPriorFile("UPDATE COMPANY SET NAME = CAST(? AS BLOB) WHERE COMPANYID = 41", {megabyte}, true);
    recordLinked();
    activateWith(QString());
    // The current file is empty, so the screen starts on all payers; the single option has to be
    // clicked before one can be chosen.
    screen->optSingleCompany->click();
    choose("98-7654321");
    ASSERT_TRUE(screen->cmdImport->isEnabled());
    screen->cmdImport->click();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(why)) << shown().first().left(200).toStdString();
    EXPECT_EQ(count("COMPANY"), 0);
    // The status is checked after Import and again after Close, since either of them could write
    // "Imported".
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Not Now"}}));
    screen->cmdClose->click();
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Not Now"}}));

    // Without a WHERE the name of each payer becomes too long, so no payer is left to roll over.
    inPriorFile("UPDATE COMPANY SET NAME = CAST(? AS BLOB)", {megabyte}, true);
    prompter.shown.clear();
    open(priorKey);
    activateWith(priorPath);
    ASSERT_TRUE(screen->optAllCompanies->isChecked());
    screen->cmdImport->click();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(why));
    EXPECT_EQ(screen->lblMessage->text(), "Tallyform for 2014 data has not been imported: no payer could be rolled over.");
    EXPECT_TRUE(screen->picImport[1]->isHidden());
    EXPECT_FALSE(screen->cmdImport->isEnabled());
    EXPECT_EQ(count("COMPANY"), 0);
    EXPECT_EQ(count("PERSON"), 0);
    expectUnlinked();
    screen->cmdClose->click();
    // This pins what must not be recorded and leaves the rest open; value() gives an invalid
    // variant if the row is missing, which passes as well.
    EXPECT_NE(location().value(0).value(2), "Imported");
}

TEST_F(PriorYearScreen, AFileThatIsNotLastYearsChangesNothing)
{
    const QString text = QFileInfo(path).dir().filePath("notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a data file");
    file.close();
    insertRow("COMPANY", {{"COMPANYID", 1}, {"COMP_ID", "99-9999999"}, {"NAME", "Current"}});
    struct Case {
        const char* what;
        QByteArray key;
        QString file;
    };
    // One case has the right file with a wrong key, the other the right key with a file that is no
    // database. Both must end in the same message and state.
    const Case cases[] = {{"another key", "not last year's key", priorPath}, {"no data file", priorKey, text}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.shown.clear();
        open(c.key);
        activateWith(QString());
        files.answers.enqueue(c.file);
        screen->cmdBrowse->click();
        EXPECT_EQ(shown(), (QStringList{"Import Prior Year Data|This database is not correct. Please select other W2014.mdb."}));
        EXPECT_FALSE(screen->optAllCompanies->isEnabled());
        EXPECT_FALSE(screen->optSingleCompany->isEnabled());
        EXPECT_FALSE(screen->cmdBrowse->isHidden());
        EXPECT_FALSE(screen->cmdImport->isEnabled());
        // The rejected path is recorded all the same, as "Not Now", and still in a single row when
        // the second case has run.
        EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", c.file, "Not Now"}}));
        EXPECT_EQ(rows("SELECT COMPANYID, NAME FROM COMPANY"), (QList<QVariantList>{{1, "Current"}}));
        expectUnlinked();
    }

    // A folder that cannot be reached: back to Browse, with the path emptied.
    prompter.shown.clear();
    // The recorded row is removed so that the unreachable path in the box is what activation has
    // to deal with.
    exec("DELETE FROM PriorVersionLocation");
    open(priorKey);
    activateWith(QFileInfo(path).dir().filePath("gone/W2014.mdb"));
    EXPECT_EQ(shown(), (QStringList{"Import Prior Year Data|Please click Browse to select the prior year data that you "
                                    "want to import."}));
    EXPECT_EQ(screen->txtPath->text(), "");
    EXPECT_FALSE(screen->cmdBrowse->isHidden());
}

TEST_F(PriorYearScreen, EveryWayOutLeavesNoLinkBehind)
{
    insertRow("COMPANY", {{"COMPANYID", 1}, {"COMP_ID", "99-9999999"}, {"NAME", "Current"}});
    struct Case {
        const char* way;
        // Takes the screen as a parameter, so the cases can be written down before any of the
        // screens they act on is opened.
        std::function<void(frmImport&)> leave;
        bool byButton;
    };
    const Case cases[] = {
        {"Close", [](frmImport& s) { s.cmdClose->click(); }, true},
        {"close box", [](frmImport& s) { s.close(); }, false},
        {"Escape", [](frmImport& s) { s.reject(); }, false},
        {"destroyed", [this](frmImport&) { screen.reset(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Each way out starts without a recorded row, so the "Not Now" found afterwards comes from
        // this round.
        exec("DELETE FROM PriorVersionLocation");
        open(priorKey);
        activateWith(priorPath);
        // The links must exist before leaving; otherwise their absence afterwards would prove
        // nothing.
        ASSERT_FALSE(PriorYearLinks(db).isEmpty());
        c.leave(*screen);
        // The "destroyed" case empties the pointer, so there is no screen left to ask how it was
        // left.
        if (screen) {
            EXPECT_EQ(screen->leftByButton(), c.byButton);
        }
        expectUnlinked();
        EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Not Now"}}));
    }

    // A roll-over that fails half-way leaves the data file as it was, says why, and keeps
    // the payer chosen for the same Import; Close leaves no link.
    open(priorKey);
    activateWith(priorPath);
    choose("98-7654321");
    // The trigger refuses a write inside the roll-over, which must then undo what it stored
    // before. SQLite reports an abort raised by a trigger as extended code 1811, that is 19 + 7 *
    // 256.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON ControlID BEGIN SELECT RAISE(ABORT, 'refused'); END");
    screen->cmdImport->click();
    EXPECT_EQ(shown().last(), "Import Prior Year Data|The prior year data could not be imported. The current data has "
                              "not been changed.\r\nThe database engine reports: refused (error 1811).");
    EXPECT_EQ(rows("SELECT COMPANYID, NAME FROM COMPANY"), (QList<QVariantList>{{1, "Current"}}));
    EXPECT_EQ(count("PERSON"), 0);
    EXPECT_FALSE(screen->importDone());
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Not Now"}}));
    EXPECT_TRUE(screen->cmdImport->isEnabled());
    // The chosen payer and the enabled button are kept, so Import can be pressed again without a
    // new choice.
    EXPECT_EQ(screen->txtCompID->text(), "41");
    EXPECT_FALSE(PriorYearLinks(db).isEmpty());
    screen->cmdClose->click();
    expectUnlinked();
}

TEST_F(PriorYearScreen, ClosingBeforeAnyFileMarksNoPriorProgramFound)
{
    // A placeholder row with a blank folder stands for no program found. Closing changes its
    // status and leaves the name and the folder alone.
    exec("INSERT INTO PriorVersionLocation VALUES ('NoName', ' ', ' ')");
    activateWith(QString());
    EXPECT_FALSE(screen->optAllCompanies->isEnabled());
    EXPECT_FALSE(screen->cmdBrowse->isHidden());
    screen->cmdClose->click();
    EXPECT_EQ(location(), (QList<QVariantList>{{"NoName", " ", "Not Found"}}));

    // Every payer already on file: nothing to offer, and the row says so.
    exec("DELETE FROM PriorVersionLocation");
    // These three rows cover the four payers listed elsewhere, because the last one carries both
    // TINs of Cole & Sons. The office codes must fit too: the same TIN under another code would
    // still be offered.
    insertRow("COMPANY", {{"COMPANYID", 1}, {"COMP_ID", "12-3456789"}, {"OFFICECODE", "0001"}});
    insertRow("COMPANY", {{"COMPANYID", 2}, {"COMP_ID", "98-7654321"}, {"OFFICECODE", "0002"}});
    insertRow("COMPANY", {{"COMPANYID", 3}, {"COMP_ID", "55-5555555"}, {"E_SSN", "123-45-6789"}, {"OFFICECODE", ""}});
    open(priorKey);
    activateWith(priorPath);
    EXPECT_EQ(shown().last(), "Import Prior Year Data|All previous year data has already been imported.");
    EXPECT_EQ(screen->lblDatabase->text(), "All previous year data has already been imported.");
    EXPECT_EQ(location(), (QList<QVariantList>{{"Tallyform for 2014", priorPath, "Imported"}}));
}

} // namespace
