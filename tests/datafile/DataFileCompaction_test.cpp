/*
 * Runs CompactDataFile on a real encrypted data file and checks the outcome through raw SQLCipher
 * access, apart from the code under test. The setup fills CompanyNotes so that there is space to
 * give back and 100 rows that must survive. The tests cover success, a forced failure at a chosen
 * step, a leftover temporary copy, a file held open through DBObj, and a file that is missing or
 * has another key. Where a compaction fails or is refused, the data file's bytes are compared with
 * those read before the call.
 */
#include "DataFileCompaction.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <gtest/gtest.h>

#include "DBObj.h"
#include "DataFileFixture.h"
#include "FakePrompter.h"

namespace {

class DataFileCompactionTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        installDataFile();
        // Rows to keep, and deleted ones whose pages the compaction gives back.
        QByteArray sql = "BEGIN;";
        for (int i = 1; i <= 400; ++i)
            sql += "INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (" + QByteArray::number(i) + ", '"
                + QByteArray(200, char('a' + i % 26)) + "');";
        // Rows 1 to 100 stay; the other 300 notes of 200 characters, 60,000 bytes of text, become
        // free space inside the file. user_version gets a value other than its default 0 so that
        // its loss would show.
        sql += "DELETE FROM CompanyNotes WHERE CompanyID > 100; PRAGMA user_version = 7; COMMIT;";
        ASSERT_TRUE(run(dataPath(), key(), sql));
    }

    qint64 notes(const QString& path) const
    {
        const QVariant rows = value(path, key(), "SELECT count(*) FROM CompanyNotes");
        // -1 keeps a file that cannot be read apart from an empty table, whose count is 0.
        return rows.isValid() ? rows.toLongLong() : -1;
    }

    QString temporaryPath() const { return inProgramFolder(QStringLiteral("w20152.mdb")); }

    FakePrompter prompter;
    DBObj db{prompter};
};

TEST_F(DataFileCompactionTest, CompactsIntoASmallerFileHoldingEveryRow)
{
    const qint64 sizeBefore = QFile(dataPath()).size();
    const qint64 tablesBefore = value(dataPath(), key(), "SELECT count(*) FROM sqlite_master").toLongLong();

    EXPECT_EQ(CompactDataFile(programFolder(), key(), db), CompactOutcome::Compacted);

    EXPECT_EQ(notes(dataPath()), 100);
    EXPECT_EQ(value(dataPath(), key(), "SELECT count(*) FROM sqlite_master").toLongLong(), tablesBefore);
    // user_version is kept in the database header and not in a table, so copying the tables alone
    // would lose it.
    EXPECT_EQ(value(dataPath(), key(), "PRAGMA user_version").toLongLong(), 7);
    EXPECT_EQ(value(dataPath(), key(), "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    EXPECT_LT(QFile(dataPath()).size(), sizeBefore);
    EXPECT_EQ(FileModeBits(dataPath()), 0600);
    EXPECT_FALSE(QFile::exists(temporaryPath()));
    // Still encrypted with the same key.
    EXPECT_FALSE(bytesOf(dataPath()).startsWith("SQLite format 3"));
    EXPECT_FALSE(value(dataPath(), "another key", "SELECT count(*) FROM sqlite_master").isValid());
}

TEST_F(DataFileCompactionTest, AFailureAtAnyStepLeavesTheDataFileWhole)
{
    const QByteArray before = bytesOf(dataPath());
    for (const CompactStep step :
         {CompactStep::RemoveTemporary, CompactStep::Export, CompactStep::Check, CompactStep::Replace}) {
        SCOPED_TRACE(int(step));
        // A leftover copy from an earlier run that ended half-way.
        ASSERT_TRUE(writeFile(temporaryPath(), "half a copy"));
        // True for the step under test alone, so the steps that come before it run for real.
        const auto failAt = [step](CompactStep asked) { return asked == step; };

        EXPECT_EQ(CompactDataFile(programFolder(), key(), db, failAt), CompactOutcome::Failed);

        EXPECT_EQ(bytesOf(dataPath()), before);
        EXPECT_EQ(notes(dataPath()), 100);
        // When the removal itself is made to fail, the leftover may still stand, so its absence is
        // required for the other steps alone.
        if (step != CompactStep::RemoveTemporary) {
            EXPECT_FALSE(QFile::exists(temporaryPath()));
        }
    }
}

TEST_F(DataFileCompactionTest, ALeftoverTemporaryCopyIsReplaced)
{
    ASSERT_TRUE(writeFile(temporaryPath(), "half a copy"));
    EXPECT_EQ(CompactDataFile(programFolder(), key(), db), CompactOutcome::Compacted);
    EXPECT_EQ(notes(dataPath()), 100);
    EXPECT_FALSE(QFile::exists(temporaryPath()));
}

TEST_F(DataFileCompactionTest, TouchesNothingWhileTheDatabaseObjectHoldsTheFile)
{
    // By its own name, and by a second name of the file in another folder.
    const QString otherFolder = QDir::cleanPath(programFolder() + QStringLiteral("../elsewhere"));
    ASSERT_TRUE(QDir().mkpath(otherFolder));
    const QString hardLink = otherFolder + QStringLiteral("/w2015.mdb");
    // Both names lead to the same file on disk while their paths differ, so comparing paths would
    // miss that the second one is in use.
    ASSERT_EQ(::link(QFile::encodeName(dataPath()).constData(), QFile::encodeName(hardLink).constData()), 0);
    db.SetKey(key());
    for (const QString& name : {dataPath(), hardLink}) {
        SCOPED_TRACE(name.toStdString());
        db.DatabaseName(name);
        ASSERT_TRUE(db.OpenDB());
        const QByteArray before = bytesOf(dataPath());

        EXPECT_TRUE(DBObjHoldsFile(db, dataPath()));
        EXPECT_EQ(CompactDataFile(programFolder(), key(), db), CompactOutcome::FileInUse);

        EXPECT_EQ(bytesOf(dataPath()), before);
        EXPECT_FALSE(QFile::exists(temporaryPath()));
        db.CloseDB();
    }
    // The same call succeeds once the connection is closed, which ties the refusals above to the
    // open file.
    EXPECT_EQ(CompactDataFile(programFolder(), key(), db), CompactOutcome::Compacted);
}

TEST_F(DataFileCompactionTest, ACompactionOfAnotherFileThanTheOpenOneGoesAhead)
{
    const QString other = inProgramFolder(QStringLiteral("other.mdb"));
    installDataFile(other);
    db.SetKey(key());
    db.DatabaseName(other);
    ASSERT_TRUE(db.OpenDB());
    EXPECT_EQ(CompactDataFile(programFolder(), key(), db), CompactOutcome::Compacted);
    EXPECT_EQ(notes(dataPath()), 100);
    db.CloseDB();
}

TEST_F(DataFileCompactionTest, AMissingOrForeignDataFileIsLeftAlone)
{
    const QByteArray before = bytesOf(dataPath());
    EXPECT_EQ(CompactDataFile(programFolder(), "another key", db), CompactOutcome::NoDataFile);
    EXPECT_EQ(bytesOf(dataPath()), before);

    ASSERT_TRUE(QFile::remove(dataPath()));
    EXPECT_EQ(CompactDataFile(programFolder(), key(), db), CompactOutcome::NoDataFile);
    EXPECT_FALSE(QFile::exists(dataPath()));
    EXPECT_FALSE(QFile::exists(temporaryPath()));
}

} // namespace
