#include "DataFileFixture.h"
#include "DbError.h"

namespace {

using DBObjTablesTest = DataFileTest;

TEST_F(DBObjTablesTest, CreateIDBuildsItsKeyedTableOnce)
{
    ASSERT_TRUE(db.CreateID());
    // Each row of table_info holds the column's name at 1, its declared type at 2 and its place in
    // the primary key at 5, where 0 means it is not part of the key.
    const QList<QVariantList> columns = rows(QStringLiteral("PRAGMA table_info(ID)"));
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(columns.at(0).at(1).toString(), QStringLiteral("ProgramName"));
    EXPECT_EQ(columns.at(0).at(2).toString(), QStringLiteral("TEXT(50)"));
    EXPECT_EQ(columns.at(1).at(2).toString(), QStringLiteral("SINGLE"));
    EXPECT_EQ(columns.at(2).at(2).toString(), QStringLiteral("INTEGER"));
    // Primary key over ProgramName then Version.
    EXPECT_EQ(columns.at(0).at(5).toInt(), 1);
    EXPECT_EQ(columns.at(1).at(5).toInt(), 2);
    EXPECT_EQ(columns.at(2).at(5).toInt(), 0);
    exec(QStringLiteral("INSERT INTO ID VALUES ('Tallyform', 1.5, 1)"));
    // The key compares ProgramName without case, so this counts as a duplicate of the row above.
    // Exec hands back the error number itself.
    EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO ID VALUES ('TALLYFORM', 1.5, 2)")), 3022);

    try {
        db.CreateID();
        ADD_FAILURE() << "a second CreateID must fail";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), 3010);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM ID")).toInt(), 1);
}

TEST_F(DBObjTablesTest, CreateEINListBuildsAnEmptyTableWithoutIndex)
{
    ASSERT_TRUE(db.CreateEINList());
    EXPECT_TRUE(db.TableExists(QStringLiteral("EIN_Validation")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM EIN_Validation")).toInt(), 0);
    EXPECT_TRUE(rows(QStringLiteral("PRAGMA index_list(EIN_Validation)")).isEmpty());
    EXPECT_THROW(db.CreateEINList(), DbError);
    EXPECT_FALSE(db.CreateNOXML());
}

// CreateQD on a name already in use by a query fails with 3012 but also drops the old query. The
// first call creates, the second only clears, and the third creates again.
TEST_F(DBObjTablesTest, CreateQDReplacesAQueryOnTheThirdCall)
{
    exec(QStringLiteral("CREATE TABLE Print98 (Name TEXT(20))"));
    exec(QStringLiteral("INSERT INTO Print98 VALUES ('one')"));
    const QString sql = QStringLiteral("SELECT Print98.* FROM Print98;");

    const std::optional<QueryDef> first = db.CreateQD(QStringLiteral("98_Info"), sql);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Name, QStringLiteral("98_Info"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Name FROM [98_Info]")).toString(), QStringLiteral("one"));

    // The other spelling still finds the query, since names match without case.
    EXPECT_FALSE(db.CreateQD(QStringLiteral("98_info"), sql).has_value());
    EXPECT_EQ(db.LastErrorNumber(), 3012);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view'")).toInt(), 0);

    ASSERT_TRUE(db.CreateQD(QStringLiteral("98_Info"), sql).has_value());
    EXPECT_EQ(db.DeleteQD(QStringLiteral("98_Info"))->Name, QStringLiteral("98_Info"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view'")).toInt(), 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(DBObjTablesTest, CreateQDRefusesBadStatementsAndTableNames)
{
    exec(QStringLiteral("CREATE TABLE Print98 (Name TEXT(20))"));
    EXPECT_FALSE(db.CreateQD(QStringLiteral("Bad"), QStringLiteral("SELECT * FROM NoSuchTable")).has_value());
    EXPECT_EQ(db.LastErrorNumber(), 3265);
    // SQLite accepts a view over an unknown table or column and complains only when it is used, so
    // this refusal depends on the select being checked when the query is created.
    EXPECT_FALSE(db.CreateQD(QStringLiteral("Bad"), QStringLiteral("SELECT Nope FROM Print98")).has_value());
    EXPECT_FALSE(db.CreateQD(QStringLiteral("Bad"), QStringLiteral("SELECT * FROM Print98; DROP TABLE Print98")).has_value());
    // A table's name is taken, and the table is left alone.
    EXPECT_FALSE(db.CreateQD(QStringLiteral("print98"), QStringLiteral("SELECT 1")).has_value());
    EXPECT_EQ(db.LastErrorNumber(), 3012);
    EXPECT_TRUE(db.TableExists(QStringLiteral("Print98")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view'")).toInt(), 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(DBObjTablesTest, DeleteQDOfAMissingQueryRaises3265)
{
    exec(QStringLiteral("CREATE TABLE Print98 (Name TEXT(20))"));
    // A table's name counts as a missing query too, so DeleteQD can't drop a table by mistake.
    for (const QString& name : {QStringLiteral("NoQuery"), QStringLiteral("Print98")}) {
        try {
            db.DeleteQD(name);
            ADD_FAILURE() << name.toStdString();
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), 3265);
        }
    }
    EXPECT_TRUE(db.TableExists(QStringLiteral("Print98")));
}

}
