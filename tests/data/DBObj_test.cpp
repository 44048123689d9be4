/*
 * Tests the database object through its whole life: opening with a key, running statements,
 * reporting failures and closing. Execute returns 0 or -1 and logs a failure in SQLErrors, while
 * Exec returns the error number and leaves the log alone. Messages go to a fake prompter whose
 * list shows what the user would have seen, so an empty list means a silent failure. CloseDB
 * clears the file name, which is why a test that opens the file again first calls DatabaseName.
 */
#include <QFile>
#include <QFileInfo>

#include "DataFileFixture.h"
#include "DataFileHold.h"
#include "DbError.h"
#include "RecordSet.h"
#include "Transaction.h"

namespace {

using DBObjTest = DataFileTest;

TEST_F(DBObjTest, OpensWithTheRightKeyOnceAndHidesTheKey)
{
    sqlite3* handle = db.GetDBHandle();
    ASSERT_NE(handle, nullptr);
    // Opening an open database succeeds and keeps the same connection, so handles obtained earlier
    // stay valid.
    EXPECT_TRUE(db.OpenDB());
    EXPECT_EQ(db.GetDBHandle(), handle);
    EXPECT_EQ(db.GetDBName(), path);
    EXPECT_FALSE(db.GetConnect().contains(QString::fromUtf8(key())));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(DBObjTest, RefusesAWrongKeyAndAMissingFileSilently)
{
    db.CloseDB();
    DBObj other(prompter);
    other.SetKey("not the key");
    other.DatabaseName(path);
    EXPECT_FALSE(other.OpenDB());
    EXPECT_FALSE(other.IsOpen());
    EXPECT_EQ(other.GetDBHandle(), nullptr);
    EXPECT_EQ(other.LastErrorNumber(), 3031);

    const QString missing = inProgramFolder(QStringLiteral("missing.mdb"));
    // The key is now the right one, so that only the missing file can be the reason for the
    // refusal.
    other.SetKey(key());
    other.DatabaseName(missing);
    EXPECT_FALSE(other.OpenDB());
    // A failed open must not leave a new, empty database behind under the mistyped name.
    EXPECT_FALSE(QFileInfo::exists(missing));

    // No key at all would mean an unencrypted file.
    DBObj keyless(prompter);
    keyless.DatabaseName(path);
    EXPECT_FALSE(keyless.OpenDB());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(DBObjTest, NameChangesOnlyWhileClosed)
{
    // The new name is refused with a message and the old one stays, so the name can't drift away
    // from the open connection.
    db.DatabaseName(inProgramFolder(QStringLiteral("other.mdb")));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Application Error: The Database object is already open!"));
    EXPECT_EQ(prompter.shown.first().buttons, MsgButtons::OKOnly);
    EXPECT_TRUE(prompter.shown.first().title.isEmpty());
    EXPECT_EQ(db.GetDBName(), path);

    db.CloseDB();
    EXPECT_TRUE(db.GetDBName().isEmpty());
    EXPECT_EQ(db.GetDBHandle(), nullptr);
    // Closing twice is allowed and does nothing more.
    db.CloseDB();
    // These calls have no failure value to return, so without an open file they throw.
    EXPECT_THROW(db.TableExists(QStringLiteral("SQLErrors")), DbError);
    EXPECT_THROW(db.GetNumberOfRowsAffected(), DbError);
}

TEST_F(DBObjTest, FailedMultiRowUpdateChangesNothingAndLogsOnlyPlaceholders)
{
    const QString ssn = QStringLiteral("987-65-4321");
    // The CHECK makes the update fail on its last row: 'Ann-x' has 5 characters and 'Bo-x' has 4,
    // but 'Carolyn-x' has 9, over the limit of 8.
    exec(QStringLiteral("CREATE TABLE Payees (Name TEXT(8) CHECK (length(Name) <= 8), Note TEXT(20))"));
    exec(QStringLiteral("INSERT INTO Payees (Name) VALUES ('Ann'), ('Bo'), ('Carolyn')"));
    struct Case {
        const char* verb;
    };
    // Plain UPDATE undoes its own changes on failure. UPDATE OR FAIL keeps the rows changed before
    // the failing one, so here Ann and Bo stay as they were only if Execute rolls the statement
    // back itself.
    const Case cases[] = {{"UPDATE"}, {"UPDATE OR FAIL"}};
    // PartOf holds the Entry number of a statement's first piece. Each statement takes two pieces,
    // so the first starts at 1 and the second at 3.
    qint64 expectedFirst = 1;
    for (const Case& c : cases) {
        const QString sql = QString::fromLatin1(c.verb)
            + QStringLiteral(" Payees SET Note = ?, Name = Name || '-x' WHERE Name IS NOT NULL AND Name <> ? "
                             "AND (Note IS NULL OR Note <> ?)");
        // The log cuts statements into pieces of 100 characters, so a longer one is needed to see
        // the split.
        ASSERT_GT(sql.size(), 100);
        EXPECT_EQ(db.Execute(sql, {ssn, ssn, ssn}, QStringLiteral("Update Payees")), -1) << c.verb;
        EXPECT_EQ(db.LastErrorNumber(), 3317);
        const QList<QVariantList> names = rows(QStringLiteral("SELECT Name, Note FROM Payees ORDER BY rowid"));
        ASSERT_EQ(names.size(), 3);
        EXPECT_EQ(names.at(0).at(0).toString(), QStringLiteral("Ann")) << c.verb;
        EXPECT_EQ(names.at(1).at(0).toString(), QStringLiteral("Bo")) << c.verb;
        EXPECT_TRUE(names.at(0).at(1).isNull()) << c.verb;

        const QList<QVariantList> log = rows(
            QStringLiteral("SELECT Entry, PartOf, SQLNum, strSQL, Procedure, CalledFrom, Err, Error "
                           "FROM SQLErrors WHERE PartOf = ? ORDER BY SQLNum"),
            {expectedFirst});
        ASSERT_EQ(log.size(), 2) << c.verb;
        QString joined;
        for (const QVariantList& piece : log) {
            EXPECT_EQ(piece.at(1).toLongLong(), expectedFirst);
            EXPECT_EQ(piece.at(4).toString(), QStringLiteral("Execute"));
            EXPECT_EQ(piece.at(5).toString(), QStringLiteral("Update Payees"));
            EXPECT_EQ(piece.at(6).toInt(), 3317);
            EXPECT_FALSE(piece.at(7).toString().isEmpty());
            joined += piece.at(3).toString();
        }
        EXPECT_EQ(joined, sql);
        expectedFirst += 2;
    }
    // Looks through every column of every log row, so a bound value would be found in the error
    // text as well as in the statement.
    for (const QVariantList& row : rows(QStringLiteral("SELECT * FROM SQLErrors"))) {
        for (const QVariant& value : row)
            EXPECT_FALSE(value.toString().contains(QStringLiteral("987"))) << value.toString().toStdString();
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(DBObjTest, LogNumbersPiecesAcrossStatements)
{
    // Each statement fails on its missing table; its length is made up with a comment.
    const auto failing = [](int length) {
        QString sql = QStringLiteral("DELETE FROM NoSuchTable /*");
        // The opening text is 26 characters long and the closing mark 2. For a length of 40 that
        // leaves 12 fill characters.
        sql += QString(length - sql.size() - 2, QLatin1Char('x')) + QStringLiteral("*/");
        return sql;
    };
    const QString s250 = failing(250);
    const QString s40 = failing(40);
    const QString s100 = failing(100);
    EXPECT_EQ(db.Execute(s250, QStringLiteral("first")), -1);
    EXPECT_EQ(db.Execute(s40, QStringLiteral("second")), -1);
    EXPECT_EQ(db.Execute(s100, QStringLiteral("third")), -1);
    EXPECT_EQ(db.LastErrorNumber(), 3265);

    const QList<QVariantList> log
        = rows(QStringLiteral("SELECT Entry, PartOf, SQLNum, length(strSQL), Err, \"When\" FROM SQLErrors ORDER BY Entry"));
    // The columns are Entry, PartOf, SQLNum and piece length. 250 characters give pieces of 100,
    // 100 and 50 that all point to entry 1. Exactly 100 characters give one piece, with no empty
    // one after it. Entry runs on across statements, while SQLNum starts again at 1.
    const QList<QList<qint64>> expected = {
        {1, 1, 1, 100}, {2, 1, 2, 100}, {3, 1, 3, 50}, {4, 4, 1, 40}, {5, 5, 1, 100},
    };
    ASSERT_EQ(log.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        for (qsizetype j = 0; j < 4; ++j)
            EXPECT_EQ(log.at(i).at(j).toLongLong(), expected.at(i).at(j)) << "row " << i << " column " << j;
        EXPECT_EQ(log.at(i).at(4).toInt(), 3265);
        EXPECT_EQ(log.at(i).at(5).toDate(), QDate::currentDate());
    }
    EXPECT_EQ(db.DynCount(), 0);
    EXPECT_EQ(db.SnapCount(), 0);
}

TEST_F(DBObjTest, ExecuteWithoutADatabaseOrLogStillFails)
{
    // No SQLErrors table: the failure is still -1, silently.
    exec(QStringLiteral("DROP TABLE SQLErrors"));
    EXPECT_EQ(db.Execute(QStringLiteral("DELETE FROM Nowhere"), QStringLiteral("x")), -1);
    EXPECT_TRUE(prompter.shown.isEmpty());

    // With no file open there is nowhere to log, so this time the user is told.
    db.CloseDB();
    EXPECT_EQ(db.Execute(QStringLiteral("DELETE FROM Nowhere"), QStringLiteral("x")), -1);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Trying to open a snapshot when the database is not open!"));
}

// A command that closes the data file for its work holds it: meanwhile the file is not
// ready, and what still reaches it once closed fails with its number but without the
// not-open message, also after the command (which may end the program) until the next
// open. A file closed by no command still says so.
TEST_F(DBObjTest, AFileACommandHoldsIsNotReadyAndFailsQuietlyOnceItClosedIt)
{
    const QString select = QStringLiteral("SELECT count(*) FROM SQLErrors");
    RecordSet rows;
    EXPECT_TRUE(db.IsReady());
    {
        const DataFileHold hold(db);
        EXPECT_TRUE(DataFileHold::Held(db));
        // The hold alone does not close anything: the file stays open but is reported as not
        // ready.
        EXPECT_TRUE(db.IsOpen());
        EXPECT_FALSE(db.IsReady());
        {
            // Holds nest. When the inner one ends, the outer one must still keep the file from
            // being ready.
            const DataFileHold inner(db);
            EXPECT_FALSE(db.IsReady());
        }
        EXPECT_FALSE(db.IsReady());
        db.CloseDB();
        EXPECT_FALSE(db.OpenSnap(rows, select));
        EXPECT_EQ(db.LastErrorNumber(), 91);
        EXPECT_EQ(db.Execute(QStringLiteral("DELETE FROM SQLErrors"), QStringLiteral("x")), -1);
    }
    EXPECT_FALSE(DataFileHold::Held(db));
    // The hold is gone, but the command closed the file, so it is still not ready and the calls
    // below still fail without a message.
    EXPECT_FALSE(db.IsReady());
    EXPECT_FALSE(db.OpenDyn(rows, select));
    EXPECT_FALSE(db.OpenRecordSet(rows, select, 4));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // Opening again ends the quiet state, so the next close, made outside any hold, brings the
    // message back.
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    EXPECT_TRUE(db.IsReady());
    db.CloseDB();
    EXPECT_FALSE(db.OpenSnap(rows, select));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("|Trying to open a snapshot when the database is not open!")});
}

// A statement the engine cannot write into the data file, because it cannot make its
// journal beside the file (as in a program folder that takes no new files: here the
// journal's name is a link into a folder that is not there), fails with the engine's
// reason in the message and in the log. SQLErrors cannot take the row then, so it goes
// to error.log. Inside a unit of work the message waits until the unit has ended; a
// reason already told while the file is open is logged only.
TEST_F(DBObjTest, AWriteTheDataFileCannotTakeTellsAndLogsTheEnginesReason)
{
    exec(QStringLiteral("CREATE TABLE Payers (Name TEXT)"));
    // Creating the journal follows the link into the folder that does not exist and fails, while
    // the database file itself can still be read and opened.
    ASSERT_TRUE(QFile::link(inProgramFolder(QStringLiteral("no such folder/journal")), path + QStringLiteral("-journal")));
    const QString insert = QStringLiteral("INSERT INTO Payers (Name) VALUES (?)");
    const QString told = QStringLiteral("The change could not be written to the Tallyform database:\r\n") + path
        + QStringLiteral("\r\nThe database engine reports: unable to open database file (error 14).\r\n"
                         "While it saves, the engine keeps a journal file beside the database; "
                         "the folder that holds the database may be read-only.");
    // The line carries the caller, both error numbers, the engine's reason and the statement with
    // its placeholder. The bracketed end tells why SQLErrors has no such row. The value 'Acme'
    // does not appear.
    const QString logged = QStringLiteral("DBObj.Execute InsertCoRec: error 3024 (engine 14) unable to open database file: "
                                          "INSERT INTO Payers (Name) VALUES (?) [not in SQLErrors: unable to open database file]");
    const auto logLines = [this] {
        QFile log(inProgramFolder(QStringLiteral("error.log")));
        QStringList lines;
        if (log.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Drops the first two tab-separated fields, so that only the text after them is compared.
        for (QString& line : lines)
            line = line.section(QLatin1Char('\t'), 2);
        return lines;
    };

    EXPECT_EQ(db.Execute(insert, {QStringLiteral("Acme")}, QStringLiteral("InsertCoRec")), -1);
    EXPECT_EQ(db.LastErrorNumber(), 3024);
    EXPECT_EQ(db.LastErrorDescription(), QStringLiteral("unable to open database file"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, told);
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Exclamation);
    EXPECT_EQ(logLines(), QStringList{logged});
    // The same failure while the file is still open adds a log line but no second message.
    EXPECT_EQ(db.Execute(insert, {QStringLiteral("Beta")}, QStringLiteral("InsertCoRec")), -1);
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(logLines(), (QStringList{logged, logged}));

    // Opened again, inside a unit of work.
    db.CloseDB();
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    prompter.shown.clear();
    {
        // The unit is never committed. Its message is held back while it is open and appears once
        // the block has ended, so no dialog waits on an open transaction.
        Transaction tx(db);
        EXPECT_EQ(db.Execute(insert, {QStringLiteral("Acme")}, QStringLiteral("InsertCoRec")), -1);
        EXPECT_TRUE(prompter.shown.isEmpty());
    }
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, told);
    EXPECT_EQ(logLines().size(), 3);

    // With its journal possible again the file takes the write; nothing else was kept.
    ASSERT_TRUE(QFile::remove(path + QStringLiteral("-journal")));
    EXPECT_EQ(db.Execute(insert, {QStringLiteral("Acme")}, QStringLiteral("InsertCoRec")), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT Name FROM Payers")), (QList<QVariantList>{{QStringLiteral("Acme")}}));
    // The failed log rows were not kept for later: they exist only in error.log.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM SQLErrors")).toLongLong(), 0);
    EXPECT_EQ(prompter.shown.size(), 1);
}

TEST_F(DBObjTest, RefusesStatementsItCannotRunAsOne)
{
    exec(QStringLiteral("CREATE TABLE T (a LONG)"));
    struct Case {
        QString sql;
        QVariantList params;
        int number;
    };
    // Each case gives the number Exec must return. A wrong count of values yields 3061 whether
    // there are too few or too many. Creating t fails with 3010 because T exists and table names
    // match without case.
    const QList<Case> cases = {
        {QStringLiteral("UPDATE T SET a = 1; DELETE FROM T"), {}, 3142},
        {QStringLiteral("SELECT a FROM T"), {}, 3065},
        {QStringLiteral("UPDATE T SET a = ?"), {}, 3061},
        {QStringLiteral("UPDATE T SET a = 1"), {1}, 3061},
        {QStringLiteral("   "), {}, 3129},
        {QStringLiteral("UPDATE Missing SET a = 1"), {}, 3265},
        {QStringLiteral("UPDATE T SET nope = 1"), {}, 3265},
        {QStringLiteral("CREATE TABLE t (b LONG)"), {}, 3010},
        {QStringLiteral("UPDATE T SET a = NoFunction(1)"), {}, 3085},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db.Exec(c.sql, c.params), c.number) << c.sql.toStdString();
    // A trailing semicolon or comment is not a second statement.
    EXPECT_EQ(db.Exec(QStringLiteral("UPDATE T SET a = 1; -- all rows")), 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
    // Exec leaves reporting to its caller: all these failures added neither a message nor a log
    // row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM SQLErrors")).toInt(), 0);
}

TEST_F(DBObjTest, StoresHostileTextVerbatimAndRefusesItAsStatementText)
{
    exec(QStringLiteral("CREATE TABLE T (Name TEXT(100))"));
    const QString hostile = QStringLiteral("O'Neil'); DROP TABLE T;--");
    const QString insert = QStringLiteral("INSERT INTO T (Name) VALUES (?)");
    ASSERT_EQ(db.Execute(insert, {hostile}, QStringLiteral("hostile")), 0);
    // The cached statement takes new values on its next run.
    ASSERT_EQ(db.Execute(insert, {QStringLiteral("Plain")}, QStringLiteral("plain")), 0);
    // Pasted into the statement, the quote in O'Neil ends the literal early and the rest no longer
    // parses. Bound as a value, the same text was stored unchanged above.
    EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO T (Name) VALUES ('") + hostile + QStringLiteral("')"),
                         QStringLiteral("concatenated")),
              -1);
    ASSERT_TRUE(db.TableExists(QStringLiteral("T")));
    const QList<QVariantList> stored = rows(QStringLiteral("SELECT Name FROM T ORDER BY rowid"));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(0).at(0).toString(), hostile);
    EXPECT_EQ(stored.at(1).at(0).toString(), QStringLiteral("Plain"));
}

TEST_F(DBObjTest, ATextHoldingNulIsRefusedWithAMessageAndNothingIsWritten)
{
    exec(QStringLiteral("CREATE TABLE T (Name TEXT(40), Raw BLOB)"));
    exec(QStringLiteral("INSERT INTO T (Name) VALUES ('kept')"));
    // The NUL sits in the middle, where a C string would end, and the long run of z is easy to
    // look for in the log afterwards.
    const QString hostile = QString(QStringLiteral("Ann") + QChar(0) + QString(10000, u'z'));
    const QString nul = QStringLiteral("A text holds a control character (NUL), which the database cannot take. "
                                       "Nothing was written.");

    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE T SET Name = ?"), {hostile}, QStringLiteral("Save")), -1);
    EXPECT_EQ(db.LastErrorNumber(), 3900);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, nul);
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Exclamation);
    EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO T (Name) VALUES (?)"), {hostile}), 3900);
    RecordSet dyn;
    ASSERT_TRUE(db.OpenDyn(dyn, QStringLiteral("SELECT * FROM T")));
    dyn.AddNew();
    // The value is only held in the record here; the refusal comes when Update tries to write it.
    dyn.SetValue(QStringLiteral("Name"), hostile);
    EXPECT_THROW(dyn.Update(), DbError);
    db.CloseDyn(dyn);
    RecordSet snap;
    // A value used only to search is refused too, although nothing would be written.
    EXPECT_FALSE(db.OpenSnap(snap, QStringLiteral("SELECT * FROM T WHERE Name = ?"), {hostile}));
    // Of the refusals so far, only two reached the user, the first being that of Execute.
    EXPECT_EQ(prompter.shown.size(), 2);

    EXPECT_EQ(rows(QStringLiteral("SELECT Name FROM T")), (QList<QVariantList>{{QStringLiteral("kept")}}));
    // The log names the statement, never the value.
    for (const QVariantList& row : rows(QStringLiteral("SELECT strSQL, Error FROM SQLErrors"))) {
        EXPECT_FALSE(row.at(0).toString().contains(QStringLiteral("zzz")));
        EXPECT_FALSE(row.at(1).toString().contains(QStringLiteral("zzz")));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM SQLErrors WHERE Err = 3900")).toLongLong(), 1);

    // Bytes are no text: a blob keeps its NUL.
    const QByteArray raw("a\0b", 3);
    exec(QStringLiteral("UPDATE T SET Raw = ?"), {raw});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Raw FROM T")).toByteArray(), raw);
}

TEST_F(DBObjTest, CountsRowsAffectedPast16Bits)
{
    exec(QStringLiteral("CREATE TABLE T (a LONG)"));
    // The recursive query yields 1 to 40000, more than the 32767 a signed 16-bit count can hold.
    ASSERT_EQ(db.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                                        "INSERT INTO T (a) SELECT i FROM n"),
                         QStringLiteral("fill")),
              0);
    EXPECT_EQ(db.GetNumberOfRowsAffected(), 40000);
    // The values run from 1 to 40000, so 39991 to 40000 match, which is 10 rows.
    ASSERT_EQ(db.Execute(QStringLiteral("UPDATE T SET a = a + 1 WHERE a > ?"), {39990}, QStringLiteral("some")), 0);
    EXPECT_EQ(db.GetNumberOfRowsAffected(), 10);
    ASSERT_EQ(db.Execute(QStringLiteral("CREATE TABLE U (b LONG)"), QStringLiteral("ddl")), 0);
    // SQLite's own change counter keeps its last value after a CREATE TABLE, so the 10 from the
    // update must not show through here.
    EXPECT_EQ(db.GetNumberOfRowsAffected(), 0);
}

// SQLite finds a table under any case, but TableExists asks for the exact spelling and does not
// count a view.
TEST_F(DBObjTest, TableExistsIsExactAndIgnoresViews)
{
    exec(QStringLiteral("CREATE TABLE [1099MISC] (a LONG)"));
    exec(QStringLiteral("CREATE VIEW PayerView AS SELECT a FROM [1099MISC]"));
    EXPECT_TRUE(db.TableExists(QStringLiteral("SQLErrors")));
    EXPECT_FALSE(db.TableExists(QStringLiteral("sqlerrors")));
    EXPECT_TRUE(db.TableExists(QStringLiteral("1099MISC")));
    EXPECT_FALSE(db.TableExists(QStringLiteral("1099misc")));
    EXPECT_FALSE(db.TableExists(QStringLiteral("PayerView")));
}

TEST_F(DBObjTest, FileIsEncrypted)
{
    const QString ssn = QStringLiteral("123-45-6789");
    exec(QStringLiteral("CREATE TABLE PERSON (SSN TEXT(11), Name TEXT(50))"));
    for (int i = 0; i < 50; ++i)
        exec(QStringLiteral("INSERT INTO PERSON (SSN, Name) VALUES (?, ?)"), {ssn, QStringLiteral("Plaintext Person")});
    db.CloseDB();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 1024);
    // A plain SQLite file begins with this text, so its absence shows that the header is encrypted
    // too.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains(ssn.toLatin1()));
    EXPECT_FALSE(bytes.contains("123456789"));
    EXPECT_FALSE(bytes.contains("Plaintext Person"));

    // And it still reads back with the key.
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    // Finding all 50 rows shows that the data really was in the file, so the searches above did
    // not miss it merely because it was never written.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM PERSON WHERE SSN = ?"), {ssn}).toInt(), 50);
}

TEST_F(DBObjTest, HandleDbErrorShowsOnlyTheTwoDatabaseMessages)
{
    // Zero means no error and gives false. Any other number tried here gives true, whether or not
    // it has a message.
    EXPECT_FALSE(DBObjTestAccess::HandleDbError(db, 0, QString()));
    EXPECT_TRUE(DBObjTestAccess::HandleDbError(db, 3010, QStringLiteral("table exists")));
    EXPECT_TRUE(prompter.shown.isEmpty());

    EXPECT_TRUE(DBObjTestAccess::HandleDbError(db, 3204, QString()));
    EXPECT_TRUE(DBObjTestAccess::HandleDbError(db, 3219, QString()));
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown.at(0).text,
              QStringLiteral("The Database ") + path + QStringLiteral(" already exists. Please choose another name."));
    EXPECT_EQ(prompter.shown.at(1).text,
              QStringLiteral("The Database ") + path + QStringLiteral(" reports an invalid operation.  Please investigate"));
    for (const Message& message : prompter.shown) {
        EXPECT_EQ(message.buttons, MsgButtons::OKOnly);
        EXPECT_TRUE(message.title.isEmpty());
    }
}

// Uses the program-wide object without the fixture, so no file is ever opened here.
TEST(DBObjGlobal, IsOneInstanceCreatedOnFirstUse)
{
    DBObj& first = gDBObj();
    EXPECT_EQ(&first, &gDBObj());
    EXPECT_FALSE(first.IsOpen());
    // Its messages go nowhere until the program names a Prompter.
    first.CloseDB();
    RecordSet snap;
    EXPECT_FALSE(first.OpenSnap(snap, QStringLiteral("SELECT 1")));
    // Static because the global object goes on using this prompter after the test has returned.
    static FakePrompter prompter;
    first.SetPrompter(prompter);
    EXPECT_FALSE(first.OpenSnap(snap, QStringLiteral("SELECT 1")));
    // Only the second call is counted; the first came before the prompter was set.
    EXPECT_EQ(prompter.shown.size(), 1);
}

}
