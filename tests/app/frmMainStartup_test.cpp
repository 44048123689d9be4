#include "frmMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "BadDataFiles.h"
#include "DataFileCompaction.h"
#include "DataFileLock.h"
#include "DataFileMaker.h"
#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "SchemaRegistry.h"
#include "OpenDialogRules.h"
#include "SingleInstanceLock.h"
#include "WriterProcess.h"
#include "frmBackground.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"

namespace {

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

const QString kMissingText =
    QStringLiteral("Please save the Tallyform database (w2015.mdb) in the same directory with the program.");

} // namespace

using frmMainStartupTest = MainWindowTest;

TEST_F(frmMainStartupTest, ANormalStartOpensTheDataFileAndBringsUpTheWindow)
{
    installDataFile();
    frmMain& main = loadedWindow();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(gDatabasePath, dataFilePath());
    // The open state named the file; the load's own caption replaces it.
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Tallyform for 2015"));
    EXPECT_EQ(settings.GetSetting(QStringLiteral("Settings"), QStringLiteral("dataPath")), dataFilePath());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isMaximized());
    EXPECT_EQ(main.txtCompIndex->text(), QStringLiteral("-1"));
    // The button bar and the status box stay out of sight; their switches are unchecked.
    EXPECT_TRUE(main.PnlToolBar->isHidden());
    EXPECT_TRUE(main.PnlStatusBox->isHidden());
    EXPECT_FALSE(main.menuItem(QStringLiteral("mnuVtool"))->isChecked());
    EXPECT_FALSE(main.menuItem(QStringLiteral("mnuView"))->isVisible());
    // The background fills the workspace, behind the quick-help panel.
    EXPECT_TRUE(main.background->isVisible());
    EXPECT_EQ(main.background->geometry(), main.MDIClient->viewport()->rect());
    EXPECT_NE(main.findChild<QWidget*>(QStringLiteral("frmQuickHelp")), nullptr);
    EXPECT_TRUE(QFile::exists(inProgramFolder(SingleInstanceLock::FileName())));
}

// The window opens maximised at every start; its normal geometry (where nothing
// maximises it, as on a display without a window manager) covers the screen's free area
// from the normal position on, and no more.
TEST_F(frmMainStartupTest, TheWindowFillsTheScreenWhereNothingMaximisesIt)
{
    installDataFile();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        frmMain& main = loadedWindow();
        EXPECT_TRUE(main.isMaximized());
        const QRect free = main.screen()->availableGeometry();
        const QRect normal = main.normalGeometry();
        EXPECT_TRUE(free.contains(normal)) << normal.width() << "x" << normal.height();
        EXPECT_EQ(normal.bottomRight(), free.bottomRight());
        EXPECT_LE(normal.left() - free.left(), 2);
        EXPECT_LE(normal.top() - free.top(), 2);
        // A size the user gave it is not the next start's.
        main.showNormal();
        main.resize(400, 300);
        settle();
    }
}

TEST_F(frmMainStartupTest, TheBackgroundGoesWithTheDataFileAndComesBackWithTheNextOne)
{
    installDataFile();
    frmMain& main = loadedWindow();
    ASSERT_TRUE(main.background->isVisible());
    main.mnuClose_Click();
    EXPECT_FALSE(main.background->isVisible());
    main.mnuOpen_Click();
    settle();
    EXPECT_TRUE(main.background->isVisible());
    EXPECT_EQ(main.background->geometry(), main.MDIClient->viewport()->rect());
}

TEST_F(frmMainStartupTest, ADataFileThatWillNotOpenIsReportedAndLeftUntouched)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"missing", [] {}},
        {"not a data file",
         [this] {
             QFile file(dataFilePath());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(8192, 'x'));
         }},
        {"another key",
         [this] {
             ASSERT_TRUE(DataFile::Create(dataFilePath(), "another key", SchemaRegistry::instance()));
         }},
        {"no key kept",
         [this] {
             installDataFile();
             settings.DeleteSetting(QStringLiteral("Settings"), QStringLiteral("Database Password"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dataFilePath());
        settings.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Database Password"),
                             QString::fromLatin1(dataFileKey()));
        settings.DeleteSetting(QStringLiteral("Settings"), QStringLiteral("dataPath"));
        prompter.shown.clear();
        c.prepare();
        const QByteArray before = fileHash(dataFilePath());

        frmMain& main = newWindow();
        EXPECT_EQ(main.Form_Load(), frmMain::LoadOutcome::DataFileNotOpened);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].text, kMissingText);
        EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(prompter.shown[0].shownTitle(), QStringLiteral("Tallyform for 2015"));
        EXPECT_EQ(fileHash(dataFilePath()), before);
        const QStringList expected = before == "<missing>"
            ? QStringList{SingleInstanceLock::FileName()}
            : QStringList{SingleInstanceLock::FileName(), QStringLiteral("w2015.mdb")};
        EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files | QDir::Hidden), expected);
        EXPECT_FALSE(main.isVisible());
        EXPECT_TRUE(settings.GetSetting(QStringLiteral("Settings"), QStringLiteral("dataPath")).isEmpty());
    }
}

TEST_F(frmMainStartupTest, AProgramFolderOnANetworkFileSystemIsRefused)
{
    installDataFile();
    DriveFacts::Volume share;
    share.driveType = DriveFacts::NetworkDrive;
    share.fileSystem = QStringLiteral("nfs4");
    drives.volumes.insert(programFolder(), share);
    settings.SaveSetting(QStringLiteral("Support"), QStringLiteral("SupportPhone"), QStringLiteral("1-800-555-0142"));

    frmMain& main = newWindow();
    EXPECT_EQ(main.Form_Load(), frmMain::LoadOutcome::NetworkDrive);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("Tallyform for 2015 can only be installed on a local machine.\r\n"
                             "Please Click OK and re-install your software on a local drive.\r\n"
                             "\r\n"
                             "If you need further assistance please contact customer service at 1-800-555-0142."));
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKOnly);
    EXPECT_EQ(prompter.shown[0].shownTitle(), QStringLiteral("Tallyform for 2015"));
    EXPECT_TRUE(drives.asked.contains(programFolder()));
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(settings.GetSetting(QStringLiteral("Settings"), QStringLiteral("dataPath")).isEmpty());
}

TEST_F(frmMainStartupTest, TheTaxFormPrinterIsTheSavedOneWhenInstalledTheDefaultWhenNoneIsSaved)
{
    installDataFile();
    struct Case {
        QString saved;
        QString chosen;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Office Laser")},
        {QStringLiteral("Label Printer"), QStringLiteral("Label Printer")},
        {QStringLiteral("label printer"), QString()},   // names compare exactly
        {QStringLiteral("Removed Printer"), QString()},
    };
    for (const Case& c : cases) {
        settings.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Tax Form Printer"), c.saved);
        gTaxPrinter = QStringLiteral("<before>");
        frmMain& main = newWindow();
        EXPECT_EQ(main.Form_Load(), frmMain::LoadOutcome::Loaded);
        EXPECT_EQ(gTaxPrinter, c.chosen) << c.saved.toStdString();
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(frmMainStartupTest, ASecondCopyFromTheSameFolderEndsSilentlyBeforeItTouchesTheDataFile)
{
    installDataFile();
    frmMain& first = loadedWindow();
    prompter.shown.clear();
    DBObj otherDb(prompter);
    frmMain second(MainWindowServices{otherDb, prompter, settings, drives, printers, shell, screens}, programFolder());
    EXPECT_EQ(second.Form_Load(), frmMain::LoadOutcome::SecondCopy);
    EXPECT_FALSE(otherDb.IsOpen());
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(first.isVisible());
}

TEST_F(frmMainStartupTest, ALockLeftByACopyThatCrashedIsTakenOver)
{
    installDataFile();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A copy that takes the lock and dies without letting it go.
        SingleInstanceLock lock(programFolder());
        _exit(lock.tryAcquire() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(inProgramFolder(SingleInstanceLock::FileName())));

    frmMain& main = newWindow();
    EXPECT_EQ(main.Form_Load(), frmMain::LoadOutcome::Loaded);
    EXPECT_TRUE(db.IsOpen());
}

TEST_F(frmMainStartupTest, TheBackgroundFollowsTheWorkspaceSize)
{
    installDataFile();
    frmMain& main = loadedWindow();
    main.showNormal();
    for (const QSize size : {QSize(900, 640), QSize(500, 300), QSize(1200, 900)}) {
        main.resize(size);
        settle();
        EXPECT_EQ(main.background->geometry(), main.MDIClient->viewport()->rect());
        EXPECT_EQ(main.background->picBackground->geometry(), main.background->rect());
    }
    main.showMinimized();
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty());
}

namespace {

// Every file of the program folder, folders too, with its bytes.
QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> all;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QFile file(folder + name);
        all.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return all;
}

} // namespace

TEST_F(frmMainStartupTest, EachBadDataFileIsReportedAndKeptAsItWasOrRepairedBesideIt)
{
    const QString sound = configFolder() + QStringLiteral("/sound.mdb");
    installDataFile();
    ASSERT_TRUE(AppendRowsAtTheEnd(dataFilePath(), dataFileKey()));
    ASSERT_TRUE(QFile::rename(dataFilePath(), sound));
    for (const BadDataFile& bad : BadDataFiles()) {
        SCOPED_TRACE(bad.name);
        QDir(dataFilePath()).removeRecursively();
        for (const QString& name : QDir(programFolder()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(inProgramFolder(name));
        ASSERT_TRUE(bad.make(sound, dataFilePath(), dataFileKey()));
        const QByteArray badBytes = fileHash(dataFilePath());
        QMap<QString, QByteArray> before = contentsOf(programFolder());
        before.insert(SingleInstanceLock::FileName(), QByteArray());
        prompter.shown.clear();

        frmMain& main = newWindow();
        EXPECT_EQ(main.Form_Load(), frmMain::LoadOutcome::DataFileNotOpened);
        ASSERT_GE(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].text, kMissingText);
        EXPECT_FALSE(db.IsOpen());
        if (!bad.repairable) {
            EXPECT_EQ(prompter.shown.size(), 1);
            QMap<QString, QByteArray> after = contentsOf(programFolder());
            after.insert(SingleInstanceLock::FileName(), QByteArray());   // this copy's lock, whatever it holds
            EXPECT_EQ(after, before);
            continue;
        }
        // A damaged file that still opens is repaired: the original is kept beside the
        // rebuilt file, as it was, and the user is told which rows could not be read.
        ASSERT_EQ(prompter.shown.size(), 3);
        EXPECT_EQ(prompter.shown[1].text,
                  QStringLiteral("Tallyform for 2015 database is repaired.\r\nPlease re-open the Tallyform for 2015 program."));
        EXPECT_TRUE(prompter.shown[2].text.startsWith(
            QStringLiteral("Some rows of the damaged database could not be read and are not in the repaired one:\r\n"
                           "CompanyNotes: ")));
        EXPECT_EQ(fileHash(dataFilePath() + QStringLiteral(".damaged")), badBytes);
        EXPECT_TRUE(IsSoundDataFile(dataFilePath(), dataFileKey()));
    }
}

TEST_F(frmMainStartupTest, ACopyThatReachesADataFileOpenInAnotherCopyDoesNotOpenIt)
{
    installDataFile();
    const QString other = QDir::cleanPath(programFolder() + QStringLiteral("../other")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(other));
    // Another program folder whose data file is a link to this one's, and a link to this folder.
    ASSERT_TRUE(QFile::link(dataFilePath(), other + QStringLiteral("w2015.mdb")));
    const QString linkedFolder = QDir::cleanPath(programFolder() + QStringLiteral("../linked")) + QLatin1Char('/');
    ASSERT_TRUE(QFile::link(QDir::cleanPath(programFolder()), QDir::cleanPath(linkedFolder)));
    // A third program folder whose data file is a second name of this one's (a hard link).
    const QString hardLinked = QDir::cleanPath(programFolder() + QStringLiteral("../hard")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(hardLinked));
    ASSERT_EQ(::link(QFile::encodeName(dataFilePath()).constData(),
                     QFile::encodeName(hardLinked + QStringLiteral("w2015.mdb")).constData()),
              0);
    const QByteArray before = fileHash(dataFilePath());

    {
        // The other process holds the file open: no folder, link or name gets it. A copy of
        // that folder (by its name or a link to it) ends silently; one of another folder
        // says its data file is open there.
        WriterProcess first;
        ASSERT_EQ(first.start({QStringLiteral("hold-open"), programFolder(), QString::fromLatin1(dataFileKey())}),
                  QStringLiteral("open"));
        const QString inUse = QStringLiteral("This Tallyform database is already open in another copy of the program:\r\n");
        const struct {
            QString folder;
            QString message;
        } copies[] = {
            {other, inUse + other + QStringLiteral("w2015.mdb")},
            {linkedFolder, QString()},
            {hardLinked, inUse + hardLinked + QStringLiteral("w2015.mdb")},
            {programFolder(), QString()},
        };
        for (const auto& copy : copies) {
            SCOPED_TRACE(copy.folder.toStdString());
            prompter.shown.clear();
            DBObj secondDb(prompter);
            frmMain second(MainWindowServices{secondDb, prompter, settings, drives, printers, shell, screens},
                           copy.folder);
            EXPECT_EQ(second.Form_Load(), frmMain::LoadOutcome::SecondCopy);
            EXPECT_FALSE(secondDb.IsOpen());
            // A copy of this very folder ends without a word.
            if (copy.message.isEmpty()) {
                EXPECT_TRUE(prompter.shown.isEmpty());
                continue;
            }
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_TRUE(prompter.shown[0].text.startsWith(copy.message)) << prompter.shown[0].text.toStdString();
        }
        prompter.shown.clear();
        // Reached through the open dialog of a copy that started without it: told so.
        DBObj secondDb(prompter);
        secondDb.SetKey(dataFileKey());
        DataFileLock lock;
        OpenDialogContext context{secondDb, prompter, settings, drives, dataFileKey(), QString(), {}, &lock};
        const QString spelled = other + QStringLiteral("./w2015.mdb");
        EXPECT_FALSE(OpenSelectedDatabase(spelled, context));
        EXPECT_FALSE(secondDb.IsOpen());
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].text,
                  QStringLiteral("This Tallyform database is already open in another copy of the program:\r\n") + spelled
                      + QStringLiteral("\r\nClose it there first; it was not opened here."));
        EXPECT_EQ(first.finish(), QStringLiteral(""));
    }
    EXPECT_EQ(fileHash(dataFilePath()), before);

    // This copy holds it now: the other process is the second copy.
    prompter.shown.clear();
    frmMain& main = newWindow();
    ASSERT_EQ(main.Form_Load(), frmMain::LoadOutcome::Loaded);
    for (const QString& folder : {other, hardLinked}) {
        WriterProcess second;
        EXPECT_EQ(second.start({QStringLiteral("hold-open"), folder, QString::fromLatin1(dataFileKey())}),
                  QStringLiteral("second copy"))
            << folder.toStdString();
    }
    // Closing the data file lets it go.
    main.mnuClose_Click();
    WriterProcess third;
    EXPECT_EQ(third.start({QStringLiteral("hold-open"), other, QString::fromLatin1(dataFileKey())}),
              QStringLiteral("open"));
    third.finish();
    QFile::remove(QDir::cleanPath(linkedFolder));
}

// Another data file moved onto the name of the one a copy has open: a copy started from
// another program folder, whose data file is a link to that name, finds the file held
// and says so, rather than opening the new file beside the first copy.
TEST_F(frmMainStartupTest, AFileMovedOntoTheOpenDataFileIsStillHeldForASecondCopy)
{
    installDataFile();
    const QString other = QDir::cleanPath(programFolder() + QStringLiteral("../other")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QFile::link(dataFilePath(), other + QStringLiteral("w2015.mdb")));
    const QString replacement = QDir::cleanPath(programFolder() + QStringLiteral("../replacement.mdb"));
    ASSERT_TRUE(DataFile::Create(replacement, dataFileKey(), SchemaRegistry::instance()));

    WriterProcess first;
    ASSERT_EQ(first.start({QStringLiteral("hold-open"), programFolder(), QString::fromLatin1(dataFileKey())}),
              QStringLiteral("open"));
    ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(dataFilePath()).constData()), 0);

    prompter.shown.clear();
    DBObj secondDb(prompter);
    frmMain second(MainWindowServices{secondDb, prompter, settings, drives, printers, shell, screens}, other);
    EXPECT_EQ(second.Form_Load(), frmMain::LoadOutcome::SecondCopy);
    EXPECT_FALSE(secondDb.IsOpen());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.startsWith(
        QStringLiteral("This Tallyform database is already open in another copy of the program:\r\n") + other
        + QStringLiteral("w2015.mdb")))
        << prompter.shown[0].text.toStdString();
    WriterProcess third;
    EXPECT_EQ(third.start({QStringLiteral("hold-open"), other, QString::fromLatin1(dataFileKey())}),
              QStringLiteral("second copy"));
    third.finish();
    EXPECT_EQ(first.finish(), QStringLiteral(""));
}
