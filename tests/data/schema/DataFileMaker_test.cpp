/*
 * Makes new data files from a small registry and opens them again with the right and the wrong
 * key, to show that Create writes an encrypted, complete file or none at all. The last test covers
 * the key itself, which is made on first request and then read from the settings.
 */
#include "DataFileMaker.h"

#include <QFile>

#include <sqlite3.h>

#include "CopyByName.h"
#include "DBObj.h"
#include "FakePrompter.h"
#include "FakeSettings.h"
#include "FreshProgramFolder.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"

namespace {

// Two tables are enough: PERSON has an index and a column name that starts with a digit, and
// States brings seed rows.
SchemaRegistry smallRegistry()
{
    SchemaTable people;
    people.Def.Name = QStringLiteral("PERSON");
    people.Def.AppendLongField(QStringLiteral("PersID"), true);
    people.Def.AppendTextField(QStringLiteral("SSN"), 11, false, true);
    people.Def.AppendBooleanField(QStringLiteral("1099MISC"), false);
    people.Def.AppendIndex(IndexDef{QStringLiteral("ixSSN"), {QStringLiteral("SSN")}, false, false});

    SchemaTable states;
    states.Def.Name = QStringLiteral("States");
    states.Def.AppendTextField(QStringLiteral("Code"), 2, false, true);
    states.SeedColumns = {QStringLiteral("Code")};
    // One inner list per row, its values in the order of SeedColumns.
    states.SeedRows = {{QStringLiteral("AL")}, {QStringLiteral("AK")}};
    return SchemaRegistry({people, states});
}

} // namespace

using DataFileMakerTest = FreshProgramFolder;

TEST_F(DataFileMakerTest, MakesAnEncryptedFileWithEveryTableInOrderAndItsSeedRows)
{
    const QString path = inProgramFolder(DataFile::FileName());
    const SchemaRegistry registry = smallRegistry();
    QString why;
    ASSERT_TRUE(DataFile::Create(path, "k3y", registry, &why)) << why.toStdString();
    EXPECT_FALSE(QFile::exists(path + ".new"));

    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // An SQLite file without encryption starts with this text in its first 16 bytes, so its
    // absence shows that the header is encrypted too.
    EXPECT_FALSE(raw.read(16).startsWith("SQLite format 3"));

    FakePrompter prompter;
    DBObj db(prompter);
    db.SetKey("k3y");
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    EXPECT_TRUE(db.TableExists("PERSON"));
    EXPECT_EQ(TableColumnNames(db, "PERSON"), (QStringList{"PersID", "SSN", "1099MISC"}));
    RecordSet rs;
    ASSERT_TRUE(db.OpenSnap(rs, "SELECT COUNT(*) FROM States"));
    // Both seed rows, AL and AK, have to be there.
    EXPECT_EQ(rs.Value(0).toLongLong(), 2);
    db.CloseSnap(rs);
    db.CloseDB();

    // A second connection with another key: OpenDB itself has to report failure, before a query is
    // tried.
    DBObj wrong(prompter);
    wrong.SetKey("other");
    wrong.DatabaseName(path);
    EXPECT_FALSE(wrong.OpenDB());
}

TEST_F(DataFileMakerTest, NeverTouchesAnExistingFileAndLeavesNoPartialFile)
{
    const QString path = inProgramFolder(DataFile::FileName());
    {
        // The inner scope closes the file, so its content is on disk before Create runs.
        QFile existing(path);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("precious");
    }
    QString why;
    EXPECT_FALSE(DataFile::Create(path, "k", smallRegistry(), &why));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "precious");

    // A table the engine refuses: nothing is left behind.
    SchemaTable bad;
    bad.Def.Name = QStringLiteral("Bad");
    bad.Def.AppendTextField(QStringLiteral("A"), 10, false, true);
    // The table itself is ordinary, but its seed row names a column it does not have, so filling
    // it fails.
    bad.SeedColumns = {QStringLiteral("NoSuchColumn")};
    bad.SeedRows = {{1}};
    const QString other = inProgramFolder("other.mdb");
    EXPECT_FALSE(DataFile::Create(other, "k", SchemaRegistry({bad}), &why));
    // The reason starts with the name of the table that failed.
    EXPECT_TRUE(why.startsWith("Bad: ")) << why.toStdString();
    EXPECT_FALSE(QFile::exists(other));
    // The file is built under the .new name first, so that name must be gone after a failure as
    // well.
    EXPECT_FALSE(QFile::exists(other + ".new"));
}

TEST(DataFileKey, IsMadeOnceAndKeptInTheSettings)
{
    FakeSettings settings;
    // Merely asking for the key does not make one.
    EXPECT_TRUE(DataFile::Key(settings).isEmpty());
    const QByteArray key = DataFile::EnsureKey(settings);
    EXPECT_EQ(key.size(), 64);
    // A second call must give the same key: a data file made with the first could not be opened
    // with another.
    EXPECT_EQ(DataFile::EnsureKey(settings), key);
    EXPECT_EQ(DataFile::Key(settings), key);
}
