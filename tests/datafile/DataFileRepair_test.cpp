/*
 * Damages chosen pages of a large encrypted data file and checks what RepairDataFile saves, what
 * it reports as lost and what ReportRepair then shows. One costly fixture is built on first use
 * and shared; every test works on its own copy of it, so the original stays sound. The fixture
 * records which pages hold recipients, returns and indexes, and this lets a test aim its damage at
 * one kind of content. The rows a repair must keep are measured on the damaged file beforehand, by
 * looking up each row alone, and then compared with the repaired file.
 */
#include "DataFileRepair.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "DataFileFixture.h"
#include "DataFileMaker.h"
#include "FakePrompter.h"
#include "SchemaRegistry.h"

namespace {

const QByteArray kKey = QByteArrayLiteral("repair test key");
// Turns page numbers into file offsets, so it must equal the page size the data file is created
// with; otherwise the damage lands in other pages than intended.
constexpr int kPageSize = 1024;
constexpr int kRecipients = 3000;
constexpr int kReturns = 3000;

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// One keyed connection held for several statements and closed with the object. When opening fails
// the handle is null, and exec, number and texts then report failure through their results: false,
// -1 and an empty list.
class Keyed {
public:
    Keyed(const QString& path, int flags = SQLITE_OPEN_READWRITE)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK
            || sqlite3_key(m_db, kKey.constData(), int(kKey.size())) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~Keyed() { sqlite3_close(m_db); }
    bool exec(const QByteArray& sql) { return m_db && sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    qint64 number(const QByteArray& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        qint64 value = -1;
        if (m_db && sqlite3_prepare_v2(m_db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return value;
    }
    QList<QByteArray> texts(const QByteArray& sql)
    {
        QList<QByteArray> values;
        sqlite3_stmt* stmt = nullptr;
        if (m_db && sqlite3_prepare_v2(m_db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            // An error ends the loop just as the last row does, so a list cut short looks like a
            // complete one.
            while (sqlite3_step(stmt) == SQLITE_ROW)
                values.append(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        return values;
    }
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// A data file of the whole schema with 3,000 recipients and 3,000 1099-MISC returns,
// made once: the recipients' and the returns' rows are written while their tables have
// no index, so that each table's pages follow each other and the indexes' pages come
// after them all.
struct Fixture {
    QTemporaryDir folder;
    QString path;
    // The page ranges hold the first and the last page, both included, counted from 1 as SQLite
    // does.
    qint64 recipientPages[2] = {0, 0};
    qint64 returnPages[2] = {0, 0};
    qint64 indexPages[2] = {0, 0};
};

std::unique_ptr<Fixture> g_fixture;

const Fixture& fixture()
{
    if (g_fixture)
        return *g_fixture;
    auto made = std::make_unique<Fixture>();
    made->path = made->folder.filePath(QStringLiteral("fixture.mdb"));
    QString why;
    if (!DataFile::Create(made->path, kKey, SchemaRegistry::instance(), &why)) {
        ADD_FAILURE() << why.toStdString();
        // The unfinished fixture is kept so that later calls do not try again. Its page ranges are
        // still 0, which makes the size check in SetUp stop each test.
        g_fixture = std::move(made);
        return *g_fixture;
    }
    Keyed db(made->path);
    // The CREATE INDEX statements are read before the indexes are dropped, as they vanish from
    // sqlite_master with them. Indexes that SQLite makes itself for a constraint have no sql and
    // cannot be dropped, so they are left out.
    const QList<QByteArray> indexes = db.texts("SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                               "AND tbl_name IN ('PERSON', '1099MISC')");
    for (const QByteArray& name : db.texts("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                           "AND tbl_name IN ('PERSON', '1099MISC')"))
        db.exec("DROP INDEX \"" + name + "\"");
    // Gives back the pages the dropped indexes used. Otherwise the new rows would fill those gaps
    // first, and the page counts taken below would not mark where the rows went.
    db.exec("VACUUM");
    QByteArray sql = "BEGIN;";
    for (int n = 1; n <= kRecipients; ++n)
        sql += "INSERT INTO PERSON (PersID, COMPANYID, SSN, LName, FName) VALUES (" + QByteArray::number(n) + ", 1, '"
            + QByteArray::number(100000000 + n) + "', 'RECIPIENT " + QByteArray::number(n) + "', 'PAT');";
    sql += "COMMIT;";
    // The file grows at its end, so the first new page is one past the present count: with 200
    // pages before the inserts, the recipients' range starts at 201. The count after the commit is
    // its last page.
    made->recipientPages[0] = db.number("PRAGMA page_count") + 1;
    EXPECT_TRUE(db.exec(sql));
    made->recipientPages[1] = db.number("PRAGMA page_count");
    sql = "BEGIN;";
    for (int n = 1; n <= kReturns; ++n)
        sql += "INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_LNAME, RENTS) VALUES (1, "
            + QByteArray::number(n) + ", '1', '" + QByteArray::number(100000000 + n) + "', 'RECIPIENT "
            + QByteArray::number(n) + "', '" + QByteArray::number(n) + ".00');";
    sql += "COMMIT;";
    made->returnPages[0] = made->recipientPages[1] + 1;
    EXPECT_TRUE(db.exec(sql));
    made->returnPages[1] = db.number("PRAGMA page_count");
    made->indexPages[0] = made->returnPages[1] + 1;
    // The indexes come back last, filled from the finished tables, so their pages form a range of
    // their own behind the rows.
    for (const QByteArray& index : indexes)
        EXPECT_TRUE(db.exec(index));
    made->indexPages[1] = db.number("PRAGMA page_count");
    g_fixture = std::move(made);
    return *g_fixture;
}

// The rowid and key column of every row that a look-up of that row alone reads.
QMap<qint64, QByteArray> readableRows(const QString& path, const QByteArray& table, const QByteArray& column, int rows)
{
    QMap<qint64, QByteArray> found;
    Keyed db(path, SQLITE_OPEN_READONLY);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = "SELECT " + column + " FROM " + table + " WHERE rowid = ?";
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return found;
    // A plain scan would stop at the first damaged page and miss the sound rows behind it. A
    // look-up by rowid reads just the pages leading to that row, so damage elsewhere does not hide
    // it. Counting from 1 to rows works because the fixture's rows were inserted into empty tables
    // and number from 1 without gaps.
    for (qint64 rowid = 1; rowid <= rows; ++rowid) {
        // The statement has to be reset before it can be bound again, also after a step that
        // failed on a damaged page.
        sqlite3_reset(stmt);
        sqlite3_bind_int64(stmt, 1, rowid);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            found.insert(rowid, reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return found;
}

QMap<qint64, QByteArray> allRows(const QString& path, const QByteArray& table, const QByteArray& column)
{
    QMap<qint64, QByteArray> found;
    Keyed db(path, SQLITE_OPEN_READONLY);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = "SELECT rowid, " + column + " FROM " + table;
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return found;
    // One scan is enough for a repaired file. Should it stop early at an error, the map comes out
    // short and the comparison with the expected rows fails.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        found.insert(sqlite3_column_int64(stmt, 0), reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    sqlite3_finalize(stmt);
    return found;
}

class DataFileRepairTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Asks for more than 100 pages of returns, so that the early, middle and late pages lie
        // well apart. It also catches a fixture that could not be made, where 0 is not greater
        // than 100.
        ASSERT_GT(fixture().returnPages[1], fixture().returnPages[0] + 100);
        path = folder.filePath(QStringLiteral("w2015.mdb"));
        ASSERT_TRUE(QFile::copy(fixture().path, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Overwrites part of one page (pages count from 1).
    void damagePage(qint64 page)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Page 3 starts at byte 2048, so bytes 2548 to 2579 are overwritten; the file keeps its
        // size and its other pages.
        ASSERT_TRUE(file.seek((page - 1) * kPageSize + 500));
        file.write(QByteArray(32, '\0'));
    }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir folder;
    QString path;
    FakePrompter prompter;
};

TEST_F(DataFileRepairTest, ASoundFileIsLeftAsItIsAndOnlyTheRepairedMessageIsShown)
{
    const QByteArray before = bytesOf(path);
    const RepairResult result = RepairDataFile(path, kKey);
    EXPECT_EQ(result.outcome, RepairOutcome::Sound);
    EXPECT_TRUE(result.lost.isEmpty());
    ReportRepair(prompter, result);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text,
              QStringLiteral("Tallyform for 2015 database is repaired.\r\nPlease re-open the Tallyform for 2015 program."));
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(files(), QStringList{QStringLiteral("w2015.mdb")});
}

TEST_F(DataFileRepairTest, EveryReadableRowIsKeptAndTheLostOnesAreCounted)
{
    const Fixture& f = fixture();
    // An index holds nothing that its table does not, so damage there must cost no rows. A middle
    // page is the rounded-down mean of its range: 201 and 900 give 550.
    const struct {
        const char* where;
        qint64 page;
        bool losesRows;
    } cases[] = {
        {"early in the returns' pages", f.returnPages[0] + 2, true},
        {"in the middle of the returns' pages", (f.returnPages[0] + f.returnPages[1]) / 2, true},
        {"late in the returns' pages", f.returnPages[1] - 1, true},
        {"in the middle of the recipients' pages", (f.recipientPages[0] + f.recipientPages[1]) / 2, true},
        {"an index page", (f.indexPages[0] + f.indexPages[1]) / 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        QFile::remove(path);
        // The previous round left its kept original here. With that name taken, this round's copy
        // could not be expected under ".damaged" again.
        for (const QString& name : files())
            QFile::remove(folder.filePath(name));
        ASSERT_TRUE(QFile::copy(f.path, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        damagePage(c.page);
        const QByteArray damaged = bytesOf(path);
        // Taken before the repair, these maps are the exact rows that must survive; what they lack
        // of the 3,000 is the loss the repair has to report.
        const QMap<qint64, QByteArray> recipients = readableRows(path, "PERSON", "SSN", kRecipients);
        const QMap<qint64, QByteArray> returns = readableRows(path, "[1099MISC]", "R_SSN", kReturns);
        const qint64 lostRecipients = kRecipients - recipients.size();
        const qint64 lostReturns = kReturns - returns.size();
        EXPECT_EQ(lostRecipients + lostReturns > 0, c.losesRows);
        prompter.shown.clear();

        const RepairResult result = RepairDataFile(path, kKey);
        ReportRepair(prompter, result);

        ASSERT_EQ(result.outcome, RepairOutcome::Rebuilt);
        EXPECT_EQ(Keyed(path).texts("PRAGMA integrity_check"), QList<QByteArray>{"ok"});
        EXPECT_EQ(allRows(path, "PERSON", "SSN"), recipients);
        EXPECT_EQ(allRows(path, "[1099MISC]", "R_SSN"), returns);
        EXPECT_EQ(result.damagedCopy, path + QStringLiteral(".damaged"));
        EXPECT_EQ(bytesOf(result.damagedCopy), damaged);
        // Tables without losses are not listed, and the comparison below goes by position, so
        // PERSON has to come before 1099MISC.
        QList<LostRows> expected;
        if (lostRecipients > 0)
            expected.append({QStringLiteral("PERSON"), lostRecipients});
        if (lostReturns > 0)
            expected.append({QStringLiteral("1099MISC"), lostReturns});
        ASSERT_EQ(result.lost.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(result.lost.at(i).table, expected.at(i).table);
            EXPECT_EQ(result.lost.at(i).rows, expected.at(i).rows);
        }
        ASSERT_EQ(prompter.shown.size(), c.losesRows ? 2 : 1);
        EXPECT_EQ(prompter.shown.first().text,
                  QStringLiteral("Tallyform for 2015 database is repaired.\r\nPlease re-open the Tallyform for 2015 program."));
        if (c.losesRows) {
            QString text = QStringLiteral("Some rows of the damaged database could not be read and are not in the "
                                          "repaired one:\r\n");
            // The wording follows the count: "PERSON: 1 row", but "PERSON: 7 rows".
            for (const LostRows& lost : expected)
                text += lost.table + QStringLiteral(": ") + QString::number(lost.rows)
                    + (lost.rows == 1 ? QStringLiteral(" row\r\n") : QStringLiteral(" rows\r\n"));
            text += QStringLiteral("The damaged database was kept as: \r\n") + result.damagedCopy
                + QStringLiteral("\r\nIf you have a backup, you may restore it instead.");
            EXPECT_EQ(prompter.shown.at(1).text, text);
            EXPECT_EQ(prompter.shown.at(1).icon, MsgIcon::Exclamation);
        }
    }
}

TEST_F(DataFileRepairTest, AFileThatWillNotOpenIsNeitherChangedNorMadeAndNothingIsSaid)
{
    const QByteArray sound = bytesOf(path);
    damagePage(1);   // the schema's first page
    const QByteArray schemaDamaged = bytesOf(path);
    // SQLite itself takes a file of zero bytes for a new, empty database, so the refusal expected
    // in that case cannot rest on SQLite's opening alone.
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray key;
    } cases[] = {
        {"a damaged schema page", schemaDamaged, kKey},
        {"another key", sound, QByteArrayLiteral("wrong key")},
        {"no key", sound, QByteArray()},
        {"zero bytes", QByteArray(), kKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(path, c.bytes));
        const RepairResult result = RepairDataFile(path, c.key);
        EXPECT_EQ(result.outcome, RepairOutcome::NotOpened);
        ReportRepair(prompter, result);
        EXPECT_TRUE(prompter.shown.isEmpty());
        EXPECT_EQ(bytesOf(path), c.bytes);
        EXPECT_EQ(files(), QStringList{QStringLiteral("w2015.mdb")});
    }
    QFile::remove(path);
    EXPECT_EQ(RepairDataFile(path, kKey).outcome, RepairOutcome::NotOpened);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DataFileRepairTest, ASecondRepairKeepsTheFirstDamagedOriginalToo)
{
    damagePage(fixture().returnPages[0] + 10);
    const QByteArray first = bytesOf(path);
    const RepairResult result = RepairDataFile(path, kKey);
    ASSERT_EQ(result.outcome, RepairOutcome::Rebuilt);
    ASSERT_GT(QFile(path).size(), 8 * kPageSize);
    // The rebuilt file need not have the fixture's layout, so the page is chosen from its own
    // size: 900 pages give page 898. The size check above keeps that number well clear of the
    // first page.
    damagePage(QFile(path).size() / kPageSize - 2);
    const RepairResult again = RepairDataFile(path, kKey);
    ASSERT_EQ(again.outcome, RepairOutcome::Rebuilt);
    // The second copy has to take another name, or it would replace the one original that still
    // holds the first damage.
    EXPECT_NE(again.damagedCopy, result.damagedCopy);
    EXPECT_EQ(bytesOf(result.damagedCopy), first);
}

// The rebuilt data file and the damaged original kept beside it are their owner's only,
// also when the original was readable by everyone.
TEST_F(DataFileRepairTest, TheRebuiltFileAndTheKeptOriginalAreTheOwnersOnly)
{
    // Starts from mode 0644, so a repair that carried the original's permissions over to either
    // file would fail the checks for 0600.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::ReadOther));
    damagePage(fixture().returnPages[0] + 10);
    const RepairResult result = RepairDataFile(path, kKey);
    ASSERT_EQ(result.outcome, RepairOutcome::Rebuilt);
    EXPECT_EQ(FileModeBits(path), 0600);
    EXPECT_EQ(FileModeBits(result.damagedCopy), 0600);
}

} // namespace
