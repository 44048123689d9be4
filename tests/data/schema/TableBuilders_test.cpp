#include "TableBuilders.h"

#include <gtest/gtest.h>

#include "DbError.h"
#include "UpgradeFixture.h"

namespace {

using RegistryBuilder = bool (*)(DBObj&, const SchemaRegistry&);

struct BuilderCase {
    const char* table;
    RegistryBuilder build;
};

const BuilderCase kTrapped[] = {
    {"EfileAccount", CreateEfileAccount}, {"y15W2C", Createy15W2C},   {"1095B2", Create1095B2},
    {"Print1095B2", CreatePrint1095B2},   {"1095C2", Create1095C2},   {"Print1095C2", CreatePrint1095C2},
};

const BuilderCase kUntrapped[] = {
    {"StateID", CreateStateID},
    {"FilingDeadlines", CreateFilingDeadlines},
    {"EfileLog", CreateEfileLog},
    {"IRS_Postal", CreateIRSPostal},
};

// Small stand-ins for the registry's descriptions: each has a first text column the
// tests write into, and one index, so that a build can be seen to bring its indexes.
QList<SchemaTable> describedTables()
{
    QList<SchemaTable> tables;
    auto add = [&tables](const char* name) {
        SchemaTable table = TestTable(QString::fromLatin1(name), {{"Marker", "TEXT(20)"}, {"COMPFEDID", "LONG"}});
        table.Def.AppendIndex(IndexDef{QStringLiteral("ixCOMPFEDID"), {QStringLiteral("COMPFEDID")}, false, false});
        tables.append(table);
    };
    for (const BuilderCase& builder : kTrapped)
        add(builder.table);
    for (const BuilderCase& builder : kUntrapped)
        add(builder.table);
    return tables;
}

} // namespace

using TableBuildersTest = UpgradeTest;

TEST_F(TableBuildersTest, BuildEachTableFromTheRegistryUnderItsExactNameWithItsIndexes)
{
    makeFile({});
    const SchemaRegistry registry(describedTables());
    QList<BuilderCase> all(std::begin(kTrapped), std::end(kTrapped));
    all.append(QList<BuilderCase>(std::begin(kUntrapped), std::end(kUntrapped)));
    for (const BuilderCase& builder : all) {
        const QString name = QString::fromLatin1(builder.table);
        EXPECT_TRUE(builder.build(db, registry)) << builder.table;
        EXPECT_TRUE(db.TableExists(name)) << builder.table;
        EXPECT_EQ(columns(name), (QStringList{"Marker", "COMPFEDID"})) << builder.table;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ?", {name}).toInt(), 1)
            << builder.table;
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(TableBuildersTest, ATrappedBuilderOnAnExistingTableAnswersFalseAndKeepsTheRows)
{
    makeFile(describedTables());
    const SchemaRegistry registry(describedTables());
    for (const BuilderCase& builder : kTrapped) {
        const QString name = QString::fromLatin1(builder.table);
        exec("INSERT INTO \"" + name + "\" (Marker, COMPFEDID) VALUES (?, ?)", {"kept", 7});
        EXPECT_FALSE(builder.build(db, registry)) << builder.table;
        EXPECT_EQ(rows("SELECT Marker, COMPFEDID FROM \"" + name + "\""),
                  (QList<QVariantList>{{QStringLiteral("kept"), 7}}))
            << builder.table;
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(loggedFailures().isEmpty());
}

TEST_F(TableBuildersTest, AnUntrappedBuilderOnAnExistingTableThrows3010AndKeepsTheRows)
{
    makeFile(describedTables());
    const SchemaRegistry registry(describedTables());
    for (const BuilderCase& builder : kUntrapped) {
        const QString name = QString::fromLatin1(builder.table);
        exec("INSERT INTO \"" + name + "\" (Marker) VALUES (?)", {"kept"});
        try {
            builder.build(db, registry);
            ADD_FAILURE() << builder.table << " did not throw";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), 3010) << builder.table;
        }
        EXPECT_EQ(scalar("SELECT Marker FROM \"" + name + "\"").toString(), "kept") << builder.table;
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(TableBuildersTest, ATableTheRegistryLacksIsNotFoundAndNothingIsBuilt)
{
    makeFile({});
    const SchemaRegistry empty(QList<SchemaTable>{});
    for (const BuilderCase& builder : kTrapped)
        EXPECT_FALSE(builder.build(db, empty)) << builder.table;
    for (const BuilderCase& builder : kUntrapped) {
        try {
            builder.build(db, empty);
            ADD_FAILURE() << builder.table << " did not throw";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), 3265) << builder.table;
        }
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sqlite_master WHERE name <> 'SQLErrors' AND type = 'table'").toInt(), 0);
}

TEST_F(TableBuildersTest, WithNoDatabaseOpenTrappedBuildersAnswerFalseAndUntrappedOnesThrow91)
{
    const SchemaRegistry registry(describedTables());
    for (const BuilderCase& builder : kTrapped)
        EXPECT_FALSE(builder.build(db, registry)) << builder.table;
    for (const BuilderCase& builder : kUntrapped) {
        try {
            builder.build(db, registry);
            ADD_FAILURE() << builder.table << " did not throw";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), 91) << builder.table;
        }
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(TableBuildersTest, WorkTableCreatorsBuildTheirOwnShortColumnSets)
{
    makeFile({});
    ASSERT_TRUE(CreateTempW3(db));
    const QStringList w3 = columns("TempW3");
    EXPECT_EQ(w3.size(), 39);
    EXPECT_EQ(w3.first(), "COMPFEDID");
    EXPECT_EQ(w3.at(16), "WAGES");
    EXPECT_EQ(w3.at(27), "DEF_COMP");
    EXPECT_EQ(w3.last(), "BOX15");
    for (const char* absent : {"FILING", "E_NAME2", "HIRE_WAGE", "SICKPAYTX"})
        EXPECT_FALSE(w3.contains(absent)) << absent;
    EXPECT_EQ(declaredType("TempW3", "COMPFEDID"), "INTEGER");
    EXPECT_EQ(declaredType("TempW3", "BOX15"), "DOUBLE");
    EXPECT_EQ(declaredType("TempW3", "ESTAB_NUM"), "TEXT(25)");

    ASSERT_TRUE(CreateTempW3C(db));
    const QStringList w3c = columns("TempW3C");
    EXPECT_EQ(w3c.size(), 80);
    EXPECT_EQ(w3c.at(41), "CORR_WAGES");
    EXPECT_EQ(w3c.at(56), "CHNG_WAGES");
    EXPECT_EQ(w3c.at(75), "DATEFILED");
    EXPECT_EQ(w3c.last(), "EMAIL");
    // DATEFILED is the one required column.
    EXPECT_NE(db.Exec("INSERT INTO TempW3C (COMPFEDID) VALUES (1)"), 0);
    EXPECT_EQ(db.Exec("INSERT INTO TempW3C (COMPFEDID, DATEFILED) VALUES (1, '2016-01-31')"), 0);

    ASSERT_TRUE(CreateTemp1096(db));
    const QStringList t1096 = columns("Temp1096");
    EXPECT_EQ(t1096.size(), 31);
    EXPECT_EQ(t1096.at(12), "W2G");
    EXPECT_EQ(t1096.last(), "5498MSA");
    for (const char* absent : {"P_NAME2", "P_ADDRLN2", "P_EMAIL", "P_FAX", "1099CAP", "1099H", "1099Q", "3921", "3922",
                               "5498ESA", "FILING"})
        EXPECT_FALSE(t1096.contains(absent)) << absent;

    ASSERT_TRUE(CreatePrintW2(db));
    const QStringList w2 = columns("PrintW2");
    EXPECT_EQ(w2.size(), 49);
    EXPECT_EQ(w2.first(), "FEDERALID");
    EXPECT_EQ(w2.at(5), "EE_FULL");
    EXPECT_EQ(w2.at(35), "STATE_LN1");
    EXPECT_EQ(w2.last(), "LOCTX_LN2");
    for (const char* absent : {"COMPFEDID", "PERSID", "VOID", "ID_CLIENT", "EE_FULLNAME", "BX13_COD4"})
        EXPECT_FALSE(w2.contains(absent)) << absent;
    EXPECT_EQ(declaredType("PrintW2", "WAGES"), "DOUBLE");

    // A second call finds the table there: 3010, and the table keeps its row.
    try {
        CreateTempW3C(db);
        ADD_FAILURE() << "CreateTempW3C did not throw";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), 3010);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TempW3C").toInt(), 1);
    for (auto creator : {CreateTempW3, CreateTemp1096, CreatePrintW2})
        EXPECT_THROW(creator(db), DbError);
}

TEST(TableBuilders, TheProgramsRegistryDescribesEveryTableTheBuildersTakeFromIt)
{
    QList<BuilderCase> all(std::begin(kTrapped), std::end(kTrapped));
    all.append(QList<BuilderCase>(std::begin(kUntrapped), std::end(kUntrapped)));
    for (const BuilderCase& builder : all) {
        const SchemaTable* table = SchemaRegistry::instance().table(builder.table);
        ASSERT_NE(table, nullptr) << builder.table;
        EXPECT_EQ(table->name(), builder.table);
    }
}
