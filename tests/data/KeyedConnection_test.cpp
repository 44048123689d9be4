/*
 * Runs the keyed connection, the inspection, placing and copying of data files, and the data file
 * lock against real files in the test's program folder. MakeEncryptedFile makes a bare encrypted
 * file and makeDataFile adds tables through a KeyedConnection, while bytesOf and writeFile go
 * round SQLite to compare contents or plant chosen ones. Table-driven cases carry a name that
 * shows up in the failure output. Where a second process must hold a lock, WriterProcess::start
 * has to return its expected word before the test acts, or the two would race.
 */
#include "KeyedConnection.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>
#include <unistd.h>

#include "DataFileFixture.h"
#include "DataFileLock.h"
#include "DataFilePlacement.h"
#include "WriterProcess.h"

namespace {

class KeyedConnectionTest : public FreshProgramFolder {
protected:
    const QByteArray key = QByteArrayLiteral("keyed connection test key");
};

TEST_F(KeyedConnectionTest, OpenExistingRefusesWhatIsNotAKeyedDataFileAndMakesNothing)
{
    const QString file = inProgramFolder(QStringLiteral("w2015.mdb"));
    MakeEncryptedFile(file, key);
    const QString missing = inProgramFolder(QStringLiteral("missing.mdb"));
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("folder.mdb")));
    // The create flag is passed on purpose: openExisting has to refuse a missing path even when
    // the flags alone would let SQLite make the file.
    const int create = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

    const struct {
        const char* name;
        QString path;
        QByteArray key;
        bool opens;
    } cases[] = {
        {"the right key", file, key, true},
        {"a wrong key", file, QByteArrayLiteral("not the key"), false},
        {"an empty key", file, QByteArray(), false},
        {"a missing file", missing, key, false},
        {"a folder", inProgramFolder(QStringLiteral("folder.mdb")), key, false},
    };
    for (const auto& c : cases) {
        KeyedConnection connection;
        EXPECT_EQ(connection.openExisting(c.path, c.key, create), c.opens) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(missing));

    KeyedConnection sound;
    ASSERT_TRUE(sound.openExisting(file, key, SQLITE_OPEN_READONLY));
    EXPECT_TRUE(sound.integrityOk());
}

TEST_F(KeyedConnectionTest, OpenMakesANewKeyedFileThatStatementsWriteAndRead)
{
    const QString file = inProgramFolder(QStringLiteral("rebuilt.mdb"));
    {
        KeyedConnection connection;
        ASSERT_TRUE(connection.open(file, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        ASSERT_TRUE(connection.exec("CREATE TABLE Notes (Note TEXT)"));
        ASSERT_TRUE(connection.exec("INSERT INTO Notes VALUES (?), (?)", {"first", "second"}));
        // A failing statement only returns false; the connection stays usable, as the query after
        // it shows.
        EXPECT_FALSE(connection.exec("INSERT INTO Missing VALUES (1)"));
        QList<QByteArray> notes;
        ASSERT_TRUE(connection.column("SELECT Note FROM Notes ORDER BY Note", notes));
        EXPECT_EQ(notes, (QList<QByteArray>{"first", "second"}));
        QList<QByteArray> none;
        EXPECT_FALSE(connection.column("SELECT Note FROM Missing", none));
    }
    KeyedConnection wrongKey;
    EXPECT_FALSE(wrongKey.openExisting(file, QByteArrayLiteral("not the key"), SQLITE_OPEN_READONLY));
}

} // namespace

namespace {

// The key also travels to the writer process as text made with QString::fromLatin1, so it has to
// stay plain ASCII to arrive as the same bytes.
const QByteArray kKey = QByteArrayLiteral("keyed connection test key");

// An encrypted file holding the payer and recipient tables and `rows` recipients.
void makeDataFile(const QString& path, int rows = 0)
{
    // The file has to exist first, because the open below passes no create flag.
    MakeEncryptedFile(path, kKey);
    // The transaction opened here makes all inserts one commit; without it SQLite would commit
    // once per row. With zero rows it is simply empty.
    QByteArray sql = "CREATE TABLE COMPANY (COMPANYID LONG); CREATE TABLE Person (PersID LONG, LName TEXT);"
                     "CREATE INDEX ixName ON Person (LName); BEGIN;";
    // Each name is 120 equal letters: row 1 gets 'b', row 25 'z', row 26 'a' again. The index
    // stores the names a second time, so 2000 rows hold about 480000 bytes of names and spread
    // over many pages.
    for (int i = 1; i <= rows; ++i)
        sql += "INSERT INTO Person VALUES (" + QByteArray::number(i) + ", '" + QByteArray(120, char('a' + i % 26)) + "');";
    sql += "COMMIT;";
    KeyedConnection connection;
    // A failed ASSERT returns from this helper only; the failure is recorded, but the calling test
    // goes on.
    ASSERT_TRUE(connection.open(path, kKey, SQLITE_OPEN_READWRITE));
    ASSERT_EQ(sqlite3_exec(connection.handle(), sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
}

// A file that can't be opened gives the same empty array as a file of zero bytes, so a test that
// has to know whether a file exists asks QFileInfo as well.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content and returns false on a short write. Empty input makes a zero-byte
// file and returns true, since 0 bytes written equals size 0. The file is flushed and closed when
// it goes out of scope.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

using DataFileChecks = FreshProgramFolder;

TEST_F(DataFileChecks, EachKindOfFileIsToldApartAndNoneIsChanged)
{
    const QString sound = inProgramFolder(QStringLiteral("sound.mdb"));
    makeDataFile(sound, 2000);
    QByteArray damagedBytes = bytesOf(sound);
    // Overwrites the bytes from size-300 up to size-268. SQLite pages are at least 512 bytes, so
    // this stays inside the last page, and the equal length keeps the file size. The tables check
    // still passes, and only the integrity check meets the damage.
    damagedBytes.replace(damagedBytes.size() - 300, 32, QByteArray(32, '\0'));
    const QString damaged = inProgramFolder(QStringLiteral("damaged.mdb"));
    ASSERT_TRUE(writeFile(damaged, damagedBytes));
    const QString tableless = inProgramFolder(QStringLiteral("tableless.mdb"));
    MakeEncryptedFile(tableless, kKey);
    const QString plain = inProgramFolder(QStringLiteral("plain.mdb"));
    {
        // Written without sqlite3_key, so the file has both tables but no encryption; opening it
        // with a key has to fail although the content is sound.
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(plain).constData(), &db);
        sqlite3_exec(db, "CREATE TABLE COMPANY (A); CREATE TABLE PERSON (B);", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // SQLite takes a file of zero bytes for an empty database, so the expected state is NoTables
    // and not NotOpened.
    const QString empty = inProgramFolder(QStringLiteral("empty.mdb"));
    ASSERT_TRUE(writeFile(empty, QByteArray()));
    const QString noise = inProgramFolder(QStringLiteral("noise.mdb"));
    ASSERT_TRUE(writeFile(noise, QByteArray(8192, '\x5a')));
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("folder.mdb")));

    const struct {
        const char* name;
        QString path;
        QByteArray key;
        // Expected from the tables check and from the writable open alike; only the damaged file
        // differs between this column and the integrity one.
        DataFileState tables;
        DataFileState integrity;
    } cases[] = {
        {"sound", sound, kKey, DataFileState::Usable, DataFileState::Usable},
        {"damaged last page", damaged, kKey, DataFileState::Usable, DataFileState::Damaged},
        {"zero bytes", empty, kKey, DataFileState::NoTables, DataFileState::NoTables},
        {"no tables", tableless, kKey, DataFileState::NoTables, DataFileState::NoTables},
        {"plain SQLite", plain, kKey, DataFileState::NotOpened, DataFileState::NotOpened},
        {"wrong key", sound, QByteArrayLiteral("not the key"), DataFileState::NotOpened, DataFileState::NotOpened},
        {"empty key", sound, QByteArray(), DataFileState::NotOpened, DataFileState::NotOpened},
        {"random bytes", noise, kKey, DataFileState::NotOpened, DataFileState::NotOpened},
        {"missing", inProgramFolder(QStringLiteral("missing.mdb")), kKey, DataFileState::Missing, DataFileState::Missing},
        {"a folder", inProgramFolder(QStringLiteral("folder.mdb")), kKey, DataFileState::NotAFile, DataFileState::NotAFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = bytesOf(c.path);
        EXPECT_EQ(InspectDataFile(c.path, c.key, DataFileCheck::Tables), c.tables);
        EXPECT_EQ(InspectDataFile(c.path, c.key, DataFileCheck::Integrity), c.integrity);
        KeyedConnection writable;
        EXPECT_EQ(writable.openDataFile(c.path, c.key, SQLITE_OPEN_READWRITE, DataFileCheck::Tables), c.tables);
        // A handle is left only after a usable result; every refusal leaves the connection without
        // one.
        EXPECT_EQ(writable.handle() != nullptr, c.tables == DataFileState::Usable);
        writable.close();
        EXPECT_EQ(bytesOf(c.path), before);
    }
    // bytesOf gives an empty array for a missing file and for one newly created empty, so the name
    // is looked up directly.
    EXPECT_FALSE(QFileInfo::exists(inProgramFolder(QStringLiteral("missing.mdb"))));
}

TEST_F(DataFileChecks, AnOpenWaitsForAWriteLockHeldByAnotherProcess)
{
    const QString path = inProgramFolder(QStringLiteral("w2015.mdb"));
    makeDataFile(path);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        // The key has to be given before the first statement, or SQLite would read the encrypted
        // file as a plain one.
        sqlite3_key(db, kKey.constData(), int(kKey.size()));
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE CompanyNotes (CompanyID LONG, Notes TEXT)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // The writer keeps its exclusive lock for a second; both ways of opening wait for it.
    for (const char* way : {"database object", "keyed connection"}) {
        SCOPED_TRACE(way);
        WriterProcess writer;
        // Waiting for the word 'locked' makes sure the lock is held before the open begins.
        // Without that the open could come first and prove nothing about waiting.
        ASSERT_EQ(writer.start({QStringLiteral("hold-write"), path, QString::fromLatin1(kKey), QStringLiteral("1000")}),
                  QStringLiteral("locked"));
        if (QByteArray(way) == "database object") {
            FakePrompter prompter;
            DBObj db(prompter);
            db.SetKey(kKey);
            db.DatabaseName(path);
            EXPECT_TRUE(db.OpenDB()) << db.LastErrorDescription().toStdString();
            db.CloseDB();
            EXPECT_TRUE(prompter.shown.isEmpty());
        } else {
            KeyedConnection connection;
            EXPECT_EQ(connection.openDataFile(path, kKey, SQLITE_OPEN_READWRITE, DataFileCheck::Tables),
                      DataFileState::Usable);
        }
        writer.finish();
        EXPECT_EQ(writer.exitCode(), 0);
    }
}

TEST_F(DataFileChecks, ANewFileTakesTheOldOnesPlaceWithoutItsJournal)
{
    const QString data = inProgramFolder(QStringLiteral("w2015.mdb"));
    // The kept column is the expected outcome: the old file survives as '.old' when a journal or
    // log lies beside it or when the caller asks, and otherwise no kept name is reported.
    const struct {
        const char* name;
        QStringList companions;
        bool alwaysKeep;
        bool kept;
    } cases[] = {
        {"nothing beside it", {}, false, false},
        {"a journal", {QStringLiteral("-journal")}, false, true},
        {"a log and its index", {QStringLiteral("-wal"), QStringLiteral("-shm")}, false, true},
        {"kept when asked", {}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An '.old' file left by the case before would force another name for the kept copy, so
        // every case starts with no files.
        for (const QString& name : QDir(programFolder()).entryList(QDir::Files))
            QFile::remove(inProgramFolder(name));
        ASSERT_TRUE(writeFile(data, "old"));
        for (const QString& suffix : c.companions)
            ASSERT_TRUE(writeFile(data + suffix, "old" + suffix.toLatin1()));
        ASSERT_TRUE(writeFile(data + QStringLiteral(".part"), "new"));

        const Placement placement = PutDataFileInPlace(data + QStringLiteral(".part"), data, QStringLiteral(".old"),
                                                       c.alwaysKeep);

        ASSERT_TRUE(placement.placed);
        EXPECT_EQ(bytesOf(data), QByteArray("new"));
        // An old journal or log left beside the new file could be taken by SQLite for its own and
        // applied to it.
        EXPECT_TRUE(DataFileCompanions(data).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral(".part")));
        EXPECT_EQ(placement.keptAs, c.kept ? data + QStringLiteral(".old") : QString());
        if (c.kept) {
            EXPECT_EQ(bytesOf(placement.keptAs), QByteArray("old"));
            for (const QString& suffix : c.companions)
                EXPECT_EQ(bytesOf(placement.keptAs + suffix), "old" + suffix.toLatin1());
        }
    }
    // A name already taken is not reused.
    ASSERT_TRUE(writeFile(data + QStringLiteral("-journal"), "journal"));
    ASSERT_TRUE(writeFile(data + QStringLiteral(".part"), "newer"));
    // The last case kept a file as '.old', so that name is taken. The file replaced here holds
    // 'new' and must not overwrite the 'old' kept there.
    const Placement again = PutDataFileInPlace(data + QStringLiteral(".part"), data, QStringLiteral(".old"));
    ASSERT_TRUE(again.placed);
    EXPECT_NE(again.keptAs, data + QStringLiteral(".old"));
    EXPECT_EQ(bytesOf(again.keptAs + QStringLiteral("-journal")), QByteArray("journal"));
    EXPECT_EQ(bytesOf(data + QStringLiteral(".old")), QByteArray("old"));

    // A copy that cannot be put in place moves nothing.
    ASSERT_TRUE(writeFile(data + QStringLiteral("-journal"), "journal"));
    // The journal has to stay with its file: had it been moved before the failure showed, an
    // unfinished transaction could no longer be rolled back.
    EXPECT_FALSE(PutDataFileInPlace(inProgramFolder(QStringLiteral("no such copy")), data, QStringLiteral(".old")).placed);
    EXPECT_EQ(bytesOf(data + QStringLiteral("-journal")), QByteArray("journal"));
    EXPECT_EQ(bytesOf(data), QByteArray("newer"));
}

TEST_F(DataFileChecks, ACopyFollowsALinkAndIsNeverTakenOfALoggedFile)
{
    QDir(programFolder()).mkdir(QStringLiteral("real"));
    const QString real = inProgramFolder(QStringLiteral("real/w2015.mdb"));
    const QString linked = inProgramFolder(QStringLiteral("w2015.mdb"));
    makeDataFile(real, 10);
    ASSERT_TRUE(QFile::link(real, linked));
    const QString backup = inProgramFolder(QStringLiteral("backup.bkp"));

    ASSERT_TRUE(SnapshotDataFile(linked, backup, kKey));
    EXPECT_EQ(bytesOf(backup), bytesOf(real));
    // Copying back onto the link has to write to the file behind it; a rename onto the link's own
    // name would replace the link with a plain file.
    ASSERT_TRUE(SnapshotDataFile(backup, linked, kKey));
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    EXPECT_EQ(bytesOf(real), bytesOf(backup));
    EXPECT_FALSE(SnapshotDataFile(inProgramFolder(QStringLiteral("missing.mdb")), backup, kKey));

    // A file kept with a write-ahead log has commits outside its bytes: no copy is made.
    {
        KeyedConnection logged;
        ASSERT_TRUE(logged.open(real, kKey, SQLITE_OPEN_READWRITE));
        // The WAL mode is stored in the file itself, so it outlasts this connection and the copy
        // attempted after the block meets it.
        ASSERT_TRUE(logged.exec("PRAGMA journal_mode = WAL"));
    }
    const QByteArray before = bytesOf(backup);
    EXPECT_FALSE(SnapshotDataFile(linked, backup, kKey));
    EXPECT_EQ(bytesOf(backup), before);
    EXPECT_EQ(QDir(programFolder()).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
}

TEST_F(DataFileChecks, TheLockOfADataFileCoversEveryNameOfTheFile)
{
    const QString path = inProgramFolder(QStringLiteral("w2015.mdb"));
    makeDataFile(path);
    const QString linkedFolder = QDir::cleanPath(programFolder() + QStringLiteral("../linked"));
    ASSERT_TRUE(QFile::link(QDir::cleanPath(programFolder()), linkedFolder));
    const QString linkedFile = inProgramFolder(QStringLiteral("other.mdb"));
    ASSERT_TRUE(QFile::link(path, linkedFile));
    // A second name of the file itself, in another folder.
    const QString otherFolder = QDir::cleanPath(programFolder() + QStringLiteral("../elsewhere"));
    ASSERT_TRUE(QDir().mkpath(otherFolder));
    const QString hardLink = otherFolder + QStringLiteral("/w2015.mdb");
    // A hard link is an equal second entry for the same file. Resolving paths can't lead from one
    // entry to the other, so the lock has to go by the file's identity as well.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QStringList names{path, linkedFolder + QStringLiteral("/w2015.mdb"), linkedFile,
                            programFolder() + QStringLiteral("./../program/w2015.mdb"), hardLink};
    // Hidden files are listed too, so a lock file whose name starts with a dot would show in the
    // comparison near the end.
    const QStringList before = QDir(programFolder()).entryList(QDir::Files | QDir::Hidden);

    DataFileLock first;
    ASSERT_TRUE(first.tryLock(path));
    for (const QString& name : names) {
        EXPECT_TRUE(first.holds(name)) << name.toStdString();
        // The refusal has to work within one process as well, where plain POSIX record locks would
        // not conflict with each other.
        DataFileLock second;
        EXPECT_FALSE(second.tryLock(name)) << name.toStdString();
    }
    first.unlock();
    DataFileLock second;
    EXPECT_TRUE(second.tryLock(hardLink));
    EXPECT_TRUE(second.holds(path));
    second.unlock();

    // Another process holds it by one name: no other name gets it, and once that process
    // is gone, however it ended, the lock is free again. No lock file is left anywhere.
    {
        WriterProcess writer;
        ASSERT_EQ(writer.start({QStringLiteral("save-loop"), hardLink, QString::fromLatin1(kKey)}),
                  QStringLiteral("saving"));
        for (const QString& name : names) {
            DataFileLock other;
            EXPECT_FALSE(other.tryLock(name)) << name.toStdString();
        }
        // Killed and not finished, so the holder gets no chance to clean up after itself.
        writer.kill();
    }
    for (const QString& name : names) {
        // Declared inside the loop so that each lock is released before the next name is tried;
        // all the names stand for one lock.
        DataFileLock after;
        EXPECT_TRUE(after.tryLock(name)) << name.toStdString();
    }
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(QDir(otherFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("w2015.mdb")});

    // A name that names nothing has nothing to lock; the open that follows fails by itself.
    DataFileLock missing;
    EXPECT_TRUE(missing.tryLock(inProgramFolder(QStringLiteral("missing.mdb"))));
    EXPECT_FALSE(missing.holds(inProgramFolder(QStringLiteral("missing.mdb"))));
    QFile::remove(linkedFolder);
}

} // namespace

namespace {

// Another data file renamed onto the name of the one held: the lock still holds for the
// name, in this process and from another one, by the name and by a link to it; the lock
// on the file itself still holds for the file, whatever it is called now. Once let go,
// nothing of the lock is left in the folder; a lock file a killed holder left is taken
// and removed by the next one.
TEST_F(DataFileChecks, TheLockHoldsTheNameWhenAnotherFileIsRenamedOntoIt)
{
    const QString path = inProgramFolder(QStringLiteral("w2015.mdb"));
    const QString replacement = inProgramFolder(QStringLiteral("other.mdb"));
    const QString moved = inProgramFolder(QStringLiteral("moved.mdb"));
    makeDataFile(path);
    makeDataFile(replacement);
    const QString otherFolder = QDir::cleanPath(programFolder() + QStringLiteral("../elsewhere"));
    ASSERT_TRUE(QDir().mkpath(otherFolder));
    const QString linked = otherFolder + QStringLiteral("/w2015.mdb");
    ASSERT_TRUE(QFile::link(path, linked));
    // std::rename replaces an existing target in one step; QFile::rename refuses when the target
    // exists.
    const auto renameOnto = [](const QString& from, const QString& to) {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    };

    {
        DataFileLock first;
        ASSERT_TRUE(first.tryLock(path));
        // The held file keeps a name of its own.
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(moved).constData()), 0);
        // From here the path names a different file, while the one that was locked lives on as
        // moved.mdb.
        ASSERT_TRUE(renameOnto(replacement, path));
        for (const QString& name : {path, linked}) {
            DataFileLock second;
            EXPECT_FALSE(second.tryLock(name)) << name.toStdString();
        }
        // moved.mdb is a hard link to the file locked first, so this refusal rests on the file and
        // not on its name.
        DataFileLock byFile;
        EXPECT_FALSE(byFile.tryLock(moved));
    }
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("moved.mdb"), QStringLiteral("w2015.mdb")}));
    ASSERT_TRUE(QFile::remove(moved));

    {
        // Another process holds it by the link, as the program does; a file renamed onto
        // the name is still held from here by the name and by the link.
        WriterProcess writer;
        ASSERT_EQ(writer.start({QStringLiteral("save-loop"), linked, QString::fromLatin1(kKey)}), QStringLiteral("saving"));
        makeDataFile(replacement);
        ASSERT_TRUE(renameOnto(replacement, path));
        for (const QString& name : {path, linked}) {
            DataFileLock other;
            EXPECT_FALSE(other.tryLock(name)) << name.toStdString();
        }
        writer.kill();
    }
    for (const QString& name : {path, linked}) {
        DataFileLock after;
        EXPECT_TRUE(after.tryLock(name)) << name.toStdString();
    }
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("w2015.mdb")});
    EXPECT_EQ(QDir(otherFolder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("w2015.mdb")});
    QFile::remove(linked);
}

} // namespace
