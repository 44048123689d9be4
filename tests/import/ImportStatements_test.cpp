#include "ImportFixture.h"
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
