// Files that are no data file, or a damaged one, through restore and the open dialog:
// the message the command has for them (or its silence), no crash, the user's files as
// they were and no new file beside them.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "BackupRestore.h"
#include "BadDataFiles.h"
#include "DBObj.h"
#include "DataFileFixture.h"
#include "DataFileGlobals.h"
#include "FakeDriveFacts.h"
#include "FakeFileChooser.h"
#include "FakePrompter.h"
#include "FakeSettings.h"
#include "frmOpen.h"

namespace {

// Each test starts from an installed data file with rows appended at its end, and puts the bad
// files one after another at a single path in the program folder. A snapshot of that folder before
// the command and one after it show whether anything was changed, added or removed. The fakes and
// the database object live through all turns of a loop, so each turn clears the recorded messages
// before it acts.
class BadDataFileTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        installDataFile();
        ASSERT_TRUE(AppendRowsAtTheEnd(dataPath(), key()));
        DriveFacts::Volume fixed;
        fixed.driveType = DriveFacts::FixedDrive;
        drives.volumes.insert(QStringLiteral("/"), fixed);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body early, perhaps with the database still open, so it
        // is closed here before the base class tears down.
        db.CloseDB();
        DataFileTest::TearDown();
    }

    QString badPath() const { return inProgramFolder(QStringLiteral("chosen.mdb")); }
    // Every file and folder of the program folder with its bytes.
    QMap<QString, QByteArray> contents() const
    {
        // The map sorts by name, so comparing two snapshots does not depend on the order of the
        // directory listing.
        QMap<QString, QByteArray> all;
        // Without the Hidden flag, a new dot file left beside the data file would go unnoticed.
        for (const QString& name : QDir(programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            all.insert(name, bytesOf(inProgramFolder(name)));
        return all;
    }
    void makeBad(const BadDataFile& bad)
    {
        // The last turn may have left a folder or a plain file at this path; each of the two calls
        // removes only its own kind.
        QDir(badPath()).removeRecursively();
        QFile::remove(badPath());
        ASSERT_TRUE(bad.make(dataPath(), badPath(), key()));
    }

    FakePrompter prompter;
    FakeSettings settings;
    FakeDriveFacts drives;
    FakeFileChooser chooser;
    // Declared after prompter because it is constructed with it; members are built in declaration
    // order and destroyed in reverse.
    DBObj db{prompter};
};

TEST_F(BadDataFileTest, RestoreRefusesEachAndKeepsTheDataFileOpenAndUnchanged)
{
    for (const BadDataFile& bad : BadDataFiles()) {
        SCOPED_TRACE(bad.name);
        makeBad(bad);
        db.SetKey(key());
        db.DatabaseName(dataPath());
        ASSERT_TRUE(db.OpenDB());
        const QMap<QString, QByteArray> before = contents();
        prompter.shown.clear();
        chooser.answers.enqueue(badPath());
        bool closed = false;
        DataFileSteps steps;
        // The step really closes the database besides setting the flag, so both checks below fail
        // if restore gets this far before refusing.
        steps.close = [&] {
            closed = true;
            db.CloseDB();
        };

        EXPECT_EQ(RestoreDatabase(db, prompter, chooser, steps, programFolder(), key()), ArchiveOutcome::Failed);

        EXPECT_FALSE(closed);
        EXPECT_TRUE(db.IsOpen());
        // Fatal, because first() must not be called on an empty list.
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.first().text,
                  QStringLiteral("The chosen file is not a Tallyform database that opens with this program: \r\n")
                      + badPath() + QStringLiteral("\r\nNothing was restored."));
        db.CloseDB();
        EXPECT_EQ(contents(), before);
    }
}

TEST_F(BadDataFileTest, TheOpenDialogOpensNoneAndRepairsNoneThatWillNotOpen)
{
    for (const BadDataFile& bad : BadDataFiles()) {
        SCOPED_TRACE(bad.name);
        makeBad(bad);
        const QMap<QString, QByteArray> before = contents();
        for (const int mode : {int(OpenDialogOpen), int(OpenDialogRepair)}) {
            // Only the repair turn is skipped; a repairable file must still be refused by plain
            // open.
            if (mode == OpenDialogRepair && bad.repairable)
                continue;   // rebuilt: DataFileRepair_test
            prompter.shown.clear();
            int openStates = 0;
            db.SetKey(key());
            OpenDialogContext context{db, prompter, settings, drives, key(), QStringLiteral("1-800-555-0100"),
                                      [&openStates] { ++openStates; }};
            // QPointer becomes null if the dialog deletes itself on the click, and deleting null
            // does nothing, so there is no double delete.
            QPointer<frmOpen> dialog = new frmOpen(mode, context, programFolder());
            dialog->show();
            dialog->txtFileName->setText(QStringLiteral("chosen.mdb"));
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            delete dialog.data();

            // Unlike restore, the dialog is expected to turn the file down without a message.
            EXPECT_TRUE(prompter.shown.isEmpty());
            EXPECT_FALSE(db.IsOpen());
            EXPECT_EQ(openStates, 0);
            EXPECT_EQ(contents(), before);
        }
    }
}

} // namespace
