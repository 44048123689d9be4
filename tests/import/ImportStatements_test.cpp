#include "ImportFixture.h"
#include "ImportFrame.h"
#include "ImportStatements.h"

#include "SqlStatement.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

// The statement helpers the import steps bind their rows through: a row of texts, a row
// bound value by value with values taken straight from a read, and the staging copy
// whose indexes wait until the rows are in.
class ImportStatementsTest : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        exec(QStringLiteral("CREATE TEMP TABLE t (a TEXT, b TEXT, c)"));
    }
    QList<QVariantList> stored() { return rows(QStringLiteral("SELECT a, typeof(a), b, typeof(b), c FROM temp.t ORDER BY rowid")); }
};

TEST_F(ImportStatementsTest, TextsAreBoundAsTheVariantsOfThemWere)
{
    {
        ImportRows insert(db, QStringLiteral("INSERT INTO temp.t VALUES (?, ?, ?)"), QStringLiteral("Insert t"));
        insert.run(QStringList{QString(), QStringLiteral("O'HARA")}, {7});
        insert.run(QVariantList{QString(), QStringLiteral("ÄBC"), QVariant()});
        insert.run(QStringList{QStringLiteral(""), QStringLiteral("x")}, {QStringLiteral("y")});
        // A text with a NUL is refused and thrown as the step that failed, nothing stored.
        EXPECT_THROW(insert.run(QStringList{QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("z")}, {1}),
                     ImportFailure);
    }
    EXPECT_EQ(stored(), (QList<QVariantList>{{"", "text", "O'HARA", "text", 7},
                                             {"", "text", "ÄBC", "text", QVariant()},
                                             {"", "text", "x", "text", "y"}}));
}

TEST_F(ImportStatementsTest, ValuesTakenStraightFromAReadStoreWhatTheirTextWould)
{
    exec(QStringLiteral("CREATE TEMP TABLE s (a, b)"));
    exec(QStringLiteral("INSERT INTO temp.s VALUES (NULL, 'JOHN'), ('Ü', 12), (x'41', 'B')"));
    ImportRows insert(db, QStringLiteral("INSERT INTO temp.t VALUES (?, ?, ?)"), QStringLiteral("Insert t"));
    SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT a, b FROM temp.s ORDER BY rowid"));
    QList<bool> straight;
    while (read.Step()) {
        bool bound = true;
        for (int column = 0; column < 2; ++column) {
            const bool copied = insert.bindColumn(column, read.handle(), column);
            straight.append(copied);
            if (!copied)
                bound = bound && insert.bindText(column, ImportColumnText(read.handle(), column));
        }
        bound = bound && insert.bindValue(2, straight.size());
        insert.step(bound, [] { return QVariantList(); });
    }
    // Only texts and nulls go straight; a number or a blob goes through its text.
    EXPECT_EQ(straight, (QList<bool>{true, true, true, false, false, true}));
    EXPECT_EQ(stored(), (QList<QVariantList>{{"", "text", "JOHN", "text", 2},
                                             {"Ü", "text", "12", "text", 4},
                                             {"A", "text", "B", "text", 6}}));
}

TEST_F(ImportStatementsTest, AStagingCopyMakesItsIndexesOnceTheRowsAreIn)
{
    // The temporary store belongs to the connection the import runs on.
    auto countOf = [&](const QString& condition) {
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE tbl_name = 'y151099DIV'") + condition);
        return read.Step() ? read.Column(0).toLongLong() : -1;
    };
    auto indexes = [&] { return countOf(QStringLiteral(" AND type = 'index'")); };
    {
        ImportStagingCopy later(db, QStringLiteral("y151099DIV"), true);
        EXPECT_EQ(indexes(), 0);
        later.addIndexes();
        EXPECT_GT(indexes(), 0);
    }
    EXPECT_EQ(countOf(QString()), 0);
    const ImportStagingCopy now(db, QStringLiteral("y151099DIV"));
    EXPECT_GT(indexes(), 0);
}

// Rows checked by the statement itself while the engine's checks are off: what fits
// (counted in characters, as the engine counts them) goes in; a text too long for its
// column is refused as the engine would refuse it, and the engine checks again after.
TEST_F(ImportStatementsTest, RowsCheckedByTheStatementGoInOrAreRefusedAsTheEngineWould)
{
    const QString sql = QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, SSN, CountryCode) VALUES (?, ?, ?, ?)");
    const QStringList columns{"PersID", "COMPANYID", "SSN", "CountryCode"};
    const QString twentyAccents(20, QChar(0x00E9));
    QString twentyPairs;
    for (int i = 0; i < 20; ++i)
        twentyPairs += QString::fromUcs4(U"\U0001F600", 1);
    struct Case {
        QString ssn;
        QString country;
        bool stored;
    };
    const QList<Case> cases = {
        {QStringLiteral("12345678901234567890"), QStringLiteral("CA"), true},
        {twentyAccents, QStringLiteral(""), true},
        {twentyPairs, QString(), true},
        {QStringLiteral("123456789012345678901"), QStringLiteral("CA"), false},
        {QStringLiteral("1"), QStringLiteral("CAN"), false},
    };
    qint64 key = 100;
    for (const Case& each : cases) {
        ImportRows insert(db, sql, QStringLiteral("Insert PERSON"));
        ASSERT_TRUE(insert.checkAs(QStringLiteral("PERSON"), columns));
        const ImportOwnChecks own(db);
        ++key;
        if (each.stored)
            EXPECT_NO_THROW(insert.run(QVariantList{key, 7, each.ssn, each.country})) << each.ssn.toStdString();
        else
            EXPECT_THROW(insert.run(QVariantList{key, 7, each.ssn, each.country}), ImportFailure) << each.ssn.toStdString();
        EXPECT_EQ(count("PERSON", QStringLiteral("PersID = %1").arg(key)), each.stored ? 1 : 0) << each.ssn.toStdString();
    }

    // A text taken straight from a read is counted in characters too.
    exec(QStringLiteral("CREATE TEMP TABLE s (a)"));
    {
        SqlStatement put = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("INSERT INTO temp.s VALUES (?)"));
        put.Bind(QVariantList{QString(twentyAccents + QStringLiteral("x"))});
        put.Run();
    }
    {
        ImportRows insert(db, sql, QStringLiteral("Insert PERSON"));
        ASSERT_TRUE(insert.checkAs(QStringLiteral("PERSON"), columns));
        const ImportOwnChecks own(db);
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT a FROM temp.s"));
        ASSERT_TRUE(read.Step());
        const bool bound = insert.bindValue(0, 200) && insert.bindValue(1, 7) && insert.bindColumn(2, read.handle(), 0)
                           && insert.bindText(3, QStringLiteral("CA"));
        EXPECT_THROW(insert.step(bound, [] { return QVariantList{200, 7, QStringLiteral("x"), QStringLiteral("CAN")}; }),
                     ImportFailure);
    }
    EXPECT_EQ(count("PERSON", QStringLiteral("PersID = 200")), 0);

    // Inside the scope the engine checks nothing; once it is over, every statement again.
    {
        const ImportOwnChecks own(db);
        EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, CountryCode) VALUES (299, 7, 'CAN')")), 0);
    }
    EXPECT_NE(db.Exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, CountryCode) VALUES (300, 7, 'CAN')")), 0);

    // Rows that cannot be checked here: the caller keeps the engine's checks.
    ImportRows other(db, sql, QStringLiteral("Insert PERSON"));
    EXPECT_FALSE(other.checkAs(QStringLiteral("NoSuchTable"), columns));
    EXPECT_FALSE(other.checkAs(QStringLiteral("PERSON"), columns.mid(0, 3)));
    // nor where the table the connection reaches is not made as the program makes it
    exec(QStringLiteral("CREATE TEMP TABLE PERSON (PersID LONG, COMPANYID LONG, SSN TEXT CHECK (length(SSN) <= 9), "
                        "CountryCode TEXT)"));
    EXPECT_FALSE(other.checkAs(QStringLiteral("PERSON"), columns));
    exec(QStringLiteral("DROP TABLE temp.PERSON"));
    EXPECT_TRUE(other.checkAs(QStringLiteral("PERSON"), columns));
}

// A table without rows takes an import's rows with its plain indexes left out, and has
// them again, as they were, once the rows are in; a unique index stays throughout, and a
// table that holds rows keeps every index.
TEST_F(ImportStatementsTest, AnEmptyTableTakesItsRowsWithoutItsIndexesAndHasThemAgainAfter)
{
    exec(QStringLiteral("CREATE TABLE r (k TEXT COLLATE NOCASE, v TEXT)"));
    exec(QStringLiteral("CREATE INDEX r_k ON r (k)"));
    exec(QStringLiteral("CREATE INDEX r_kv ON r (k, v COLLATE BINARY)"));
    exec(QStringLiteral("CREATE UNIQUE INDEX r_v ON r (v)"));
    auto indexes = [&] {
        return rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'r' ORDER BY name"));
    };
    const QList<QVariantList> all = indexes();
    ASSERT_EQ(all.size(), 3);
    {
        ImportIndexesAfterRows later(db, QStringLiteral("r"), QStringLiteral("Insert r"));
        EXPECT_EQ(indexes(), (QList<QVariantList>{all[2]}));
        exec(QStringLiteral("INSERT INTO r VALUES ('a', '1'), ('B', '2')"));
        EXPECT_NE(db.Exec(QStringLiteral("INSERT INTO r VALUES ('c', '2')")), 0);   // the unique index still holds
        later.restore();
        EXPECT_EQ(indexes(), all);
        EXPECT_EQ(rows(QStringLiteral("SELECT v FROM r INDEXED BY r_k WHERE k = 'b'")), (QList<QVariantList>{{"2"}}));
    }
    EXPECT_EQ(indexes(), all);

    // Left without `restore()`, as a failing import leaves it, it makes them again all the same.
    exec(QStringLiteral("DELETE FROM r"));
    {
        const ImportIndexesAfterRows later(db, QStringLiteral("r"), QStringLiteral("Insert r"));
        EXPECT_EQ(indexes().size(), 1);
    }
    EXPECT_EQ(indexes(), all);

    exec(QStringLiteral("INSERT INTO r VALUES ('a', '1')"));
    {
        ImportIndexesAfterRows later(db, QStringLiteral("r"), QStringLiteral("Insert r"));
        EXPECT_EQ(indexes(), all);
        later.restore();
    }
    EXPECT_EQ(indexes(), all);
}

// An import into return, recipient and account-number tables without rows, and one that
// fails on them, leave the tables with the indexes they had.
TEST_F(ImportStatementsTest, AnImportLeavesTheTablesItFillsWithTheirIndexes)
{
    auto indexes = [&] {
        return rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name IN "
                                   "('1099DIV', 'ControlID', 'PERSON') ORDER BY name"));
    };
    const QList<QVariantList> all = indexes();
    ASSERT_GT(all.size(), 6);
    ASSERT_EQ(count(QStringLiteral("1099DIV")) + count(QStringLiteral("CONTROLID")) + count(QStringLiteral("PERSON")), 0);
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON [1099DIV] WHEN NEW.R_LNAME = 'REFUSED' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ImportRun run = runFor(1);
    const ImportOutcome refused =
        RunImport(db, run, form(),
                  {divRecipient(QStringLiteral("400-12-3456"), QStringLiteral("ANN"), QStringLiteral("POE")),
                   divRecipient(QStringLiteral("401-12-3456"), QStringLiteral("JOE"), QStringLiteral("REFUSED"))},
                  prefixes);
    EXPECT_EQ(refused.failedStep, QStringLiteral("Recording 1099DIV record"));
    EXPECT_EQ(count(QStringLiteral("1099DIV")), 0);
    EXPECT_EQ(indexes(), all);
    exec(QStringLiteral("DROP TRIGGER refuse"));
    import({divRow({{"TIN", "400-12-3456"}, {"LASTNAME", "POE"}, {"ACCOUNT_NO", "AC1"}, {"BOX1A", "1"}})});
    EXPECT_EQ(count(QStringLiteral("1099DIV")), 1);
    EXPECT_EQ(count(QStringLiteral("PERSON")), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT ACCOUNTNUMBER FROM CONTROLID")), (QList<QVariantList>{{"AC1"}}));
    EXPECT_EQ(indexes(), all);
}
