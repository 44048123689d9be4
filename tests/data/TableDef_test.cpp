/*
 * Builds a table from a TableDef and checks which rules the resulting columns keep. The fixture
 * describes a table with columns of many kinds and passes it to db.BuildTable, so both tests start
 * from the same empty table. One test writes rows, compares the number Exec returns with the
 * expected one, and reads back what was stored. The other reads the declared types and the index
 * name from the schema, then checks that descriptions which cannot be built throw DbError.
 */
#include "DataFileFixture.h"
#include "DbError.h"
#include "TableDef.h"

namespace {

class TableDefTest : public DataFileTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because BuildTable below works on the db it prepares.
        DataFileTest::SetUp();
        // A name that begins with a digit has to stand in brackets in the SQL of the tests.
        TableDef def(QStringLiteral("1099MISC"));
        def.AppendLongField(QStringLiteral("PERSID"), true);
        def.AppendTextField(QStringLiteral("R_NAME"), 10, false, false);
        def.AppendText6Field(QStringLiteral("Code"), false, true);
        def.AppendTextFieldDefault(QStringLiteral("Zero"), 5, QStringLiteral("0"), false, true);
        // A null default text means no default: a row that leaves the column out holds NULL there,
        // not an empty text.
        def.AppendTextFieldDefault(QStringLiteral("NoDefault"), 5, QString(), false, true);
        def.AppendBooleanField(QStringLiteral("FINISHED"), false);
        def.AppendCurrencyField(QStringLiteral("Amount"), false);
        def.AppendDateField(QStringLiteral("Stamp"), false);
        def.AppendIntegerField(QStringLiteral("Small"), false);
        def.AppendDoubleField(QStringLiteral("Ratio"), false);
        def.AppendSingleField(QStringLiteral("Part"), false);
        def.AppendIndex({QStringLiteral("PersIndex"), {QStringLiteral("PERSID")}, false, false});
        // A fatal failure here keeps the test body from running against a table that was not
        // built.
        ASSERT_TRUE(db.BuildTable(def));
    }
};

TEST_F(TableDefTest, ColumnsKeepTheJetRules)
{
    struct Case {
        const char* what;
        QString sql;
        QVariantList params;
        int number;
    };
    // Only three columns are named, so the row with PERSID 1 also shows what the others receive
    // when left out.
    const QString insert = QStringLiteral("INSERT INTO [1099MISC] (PERSID, R_NAME, Code) VALUES (?, ?, ?)");
    // QVariant() is written as NULL but QString() as a zero-length text. R_NAME therefore takes
    // the first (row 5) and refuses the second with 3315 (row 4), while Code accepts a zero-length
    // text.
    const QList<Case> cases = {
        {"fits", insert, {1, QStringLiteral("0123456789"), QStringLiteral("ABCDEF")}, 0},
        {"too long", insert, {2, QStringLiteral("01234567890"), QString()}, 3163},
        {"too long for six", insert, {3, QStringLiteral("x"), QStringLiteral("ABCDEFG")}, 3163},
        {"zero length refused", insert, {4, QString(), QString()}, 3315},
        {"zero length allowed", insert, {5, QVariant(), QString()}, 0},
        {"required", insert, {QVariant(), QStringLiteral("x"), QString()}, 3314},
        {"yes/no is never null", QStringLiteral("INSERT INTO [1099MISC] (PERSID, FINISHED) VALUES (6, NULL)"), {}, 3314},
        // The length check counts characters of the whole value: a NUL would end it early,
        // so a text holding one never reaches the statement; an emoji is one character.
        {"NUL then 10,000 characters", insert, {7, QString(QStringLiteral("AB") + QChar(0) + QString(10000, u'x')), QString()}, 3900},
        {"ten emoji", insert, {8, QString::fromUtf8("\U0001F600").repeated(10), QString()}, 0},
        {"eleven emoji", insert, {9, QString::fromUtf8("\U0001F600").repeated(11), QString()}, 3163},
        {"ten right-to-left letters", insert, {10, QString(QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD").repeated(2) + QStringLiteral("ab")), QString()}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db.Exec(c.sql, c.params), c.number) << c.what;

    // Ten of these emoji take 20 UTF-16 units, so a limit of 10 counted in units would have
    // refused the row or cut it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_NAME FROM [1099MISC] WHERE PERSID = 8")).toString(),
              QString::fromUtf8("\U0001F600").repeated(10));
    // The error number alone would not show that no shortened text, such as the AB before the NUL,
    // was stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM [1099MISC] WHERE PERSID = 7")).toLongLong(), 0);

    const QList<QVariantList> stored = rows(
        QStringLiteral("SELECT Zero, NoDefault, FINISHED FROM [1099MISC] WHERE PERSID = 1"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().at(0), QVariant(QStringLiteral("0")));
    EXPECT_TRUE(stored.first().at(1).isNull());
    EXPECT_EQ(stored.first().at(2).toInt(), 0);

    // Text compares without case; Long and Integer hold 64 bits; true is stored as -1.
    exec(QStringLiteral("INSERT INTO [1099MISC] (PERSID, R_NAME, FINISHED, Small) VALUES (?, 'Smith', ?, ?)"),
         {qint64(5000000000), true, qint64(70000)});
    EXPECT_EQ(scalar(QStringLiteral("SELECT PERSID FROM [1099MISC] WHERE R_NAME = 'SMITH'")).toLongLong(),
              qint64(5000000000));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FINISHED FROM [1099MISC] WHERE R_NAME = 'smith'")).toInt(), -1);
    // True is stored as -1, so a test for truth has to be <> 0, not = 1. The other stored rows
    // left FINISHED at 0, which makes this row the only match.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Small FROM [1099MISC] WHERE FINISHED <> 0")).toLongLong(), 70000);
}

TEST_F(TableDefTest, DeclaresJetTypesAndNamedIndexes)
{
    QStringList types;
    // Position 2 of a table_info row is the type as declared; rows come in column order, so the
    // list below follows the order of the Append calls in SetUp.
    for (const QVariantList& column : rows(QStringLiteral("PRAGMA table_info([1099MISC])")))
        types.append(column.at(2).toString());
    EXPECT_EQ(types, (QStringList{QStringLiteral("LONG"), QStringLiteral("TEXT(10)"), QStringLiteral("TEXT(6)"),
                                  QStringLiteral("TEXT(5)"), QStringLiteral("TEXT(5)"), QStringLiteral("YESNO"),
                                  QStringLiteral("CURRENCY"), QStringLiteral("DATETIME"), QStringLiteral("INTEGER"),
                                  QStringLiteral("DOUBLE"), QStringLiteral("SINGLE")}));
    // The index is stored under the table's name, an underscore and its own name, as SQLite keeps
    // index names unique across the whole database.
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '1099MISC'")).toString(),
              QStringLiteral("1099MISC_PersIndex"));

    // A description the engine refuses leaves the file unchanged.
    TableDef twice(QStringLiteral("Twice"));
    twice.AppendLongField(QStringLiteral("A"), false);
    // SQLite compares column names without case, so A and a are duplicates.
    twice.AppendLongField(QStringLiteral("a"), false);
    EXPECT_THROW(db.BuildTable(twice), DbError);
    TableDef tooWide(QStringLiteral("TooWide"));
    // A Jet text field holds at most 255 characters; 256 is the first size past that.
    tooWide.AppendTextField(QStringLiteral("A"), 256, false, true);
    EXPECT_THROW(db.BuildTable(tooWide), DbError);
    TableDef badIndex(QStringLiteral("BadIndex"));
    badIndex.AppendLongField(QStringLiteral("A"), false);
    badIndex.AppendIndex({QStringLiteral("Idx"), {QStringLiteral("Missing")}, false, false});
    EXPECT_THROW(db.BuildTable(badIndex), DbError);
    EXPECT_FALSE(db.TableExists(QStringLiteral("Twice")));
    // Here the columns are valid and only the index fails, so a table created ahead of its index
    // must not remain.
    EXPECT_FALSE(db.TableExists(QStringLiteral("BadIndex")));
}

}
