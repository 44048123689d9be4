#include "SchemaRegistry.h"
#include "WalkUses.h"

#include <QList>

#include <stdexcept>
#include <string>

#include "CopyByName.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "FakePrompter.h"
#include "FreshProgramFolder.h"
#include "RecordSet.h"
#include "SchemaTables.h"

namespace {

const SchemaTable& registered(const char* name)
{
    const SchemaTable* table = SchemaRegistry::instance().table(QString::fromLatin1(name));
    if (!table)
        throw std::runtime_error(std::string("not registered: ") + name);
    return *table;
}

struct TableFacts {
    const char* name;
    TableKind kind;
    const char* formKey;
    int columns;
    const char* tinColumn;
    TableUses uses;
    const char* distinctive;   // a column only this family has
};

const TableUses kReturnUses = TableUse::PayerDelete | TableUse::PayerPropagation
    | TableUse::RecipientDelete | TableUse::RecipientPropagation;
const TableUses kContinuationUses = TableUse::PayerDelete | TableUse::RecipientDelete;
const TableUses kTransmittalUses = TableUse::PayerDelete | TableUse::PayerPropagation;

const QList<TableFacts> kFacts = {
    {"1095B", TableKind::Return, "1095B", 133, "R_SSN", kReturnUses, "POLICY_ORIGIN"},
    {"1095C", TableKind::Return, "1095C", 166, "R_SSN", kReturnUses, "AMT_15_SEPT"},
    {"1095B2", TableKind::Continuation, "1095B", 195, "", kContinuationUses, "PART4_40_DEC"},
    {"Print1095B2", TableKind::Print, "1095B", 195, "", {}, "PART4_29A"},
    {"1095C2", TableKind::Continuation, "1095C", 195, "", kContinuationUses, "PART3_34_JUNE"},
    {"Print1095C2", TableKind::Print, "1095C", 195, "", {}, "PART3_23A"},
    {"1094B", TableKind::Transmittal, "1094B", 14, "", kTransmittalUses, "TOTCOUNT"},
    {"Temp1094B", TableKind::Work, "1094B", 14, "", {}, "TOTCOUNT"},
    {"1094C", TableKind::Transmittal, "1094C", 169, "", kTransmittalUses, "BOX65_EIN"},
    {"Temp1094C", TableKind::Work, "1094C", 169, "", {}, "GOV_POSTALCODE"},
};

bool indexed(const SchemaTable& table, const QString& column)
{
    for (const IndexDef& index : table.Def.Indexes) {
        if (index.Fields == QStringList{column})
            return true;
    }
    return false;
}

} // namespace

TEST(HealthTables, AreRegisteredWithTheirFacts)
{
    for (const TableFacts& facts : kFacts) {
        SCOPED_TRACE(facts.name);
        const SchemaTable& table = registered(facts.name);
        EXPECT_EQ(table.name(), QString::fromLatin1(facts.name));
        EXPECT_EQ(table.Kind, facts.kind);
        EXPECT_EQ(table.FormKey, QString::fromLatin1(facts.formKey));
        EXPECT_EQ(table.Def.Fields.size(), facts.columns);
        EXPECT_EQ(table.TinColumn, QString::fromLatin1(facts.tinColumn));
        EXPECT_EQ(withoutTaxData(table.Uses), facts.uses);
        EXPECT_NE(table.Def.Field(QString::fromLatin1(facts.distinctive)), nullptr);
        EXPECT_EQ(table.PayerKeyColumn, QStringLiteral("COMPFEDID"));
        ASSERT_NE(table.Def.Field(QStringLiteral("COMPFEDID")), nullptr);
        EXPECT_EQ(table.Def.Field(QStringLiteral("COMPFEDID"))->Type, JetType::Long);
        EXPECT_NO_THROW(table.Def.CreateStatements());

        // Stored tables are indexed on their keys; print and work twins are not.
        const bool stored = facts.kind == TableKind::Return || facts.kind == TableKind::Continuation
            || facts.kind == TableKind::Transmittal;
        EXPECT_EQ(indexed(table, QStringLiteral("COMPFEDID")), stored);
        if (facts.kind == TableKind::Return || facts.kind == TableKind::Continuation) {
            EXPECT_TRUE(indexed(table, QStringLiteral("PERSID")) || indexed(table, QStringLiteral("PersID")));
            EXPECT_TRUE(indexed(table, QStringLiteral("ID_CLIENT")));
        }
    }
    EXPECT_EQ(SchemaRegistry::instance().returnTable(QStringLiteral("1095B"))->name(), QStringLiteral("1095B"));
    EXPECT_EQ(SchemaRegistry::instance().returnTable(QStringLiteral("1095C"))->name(), QStringLiteral("1095C"));
    EXPECT_EQ(registered("1095B").PayerPrefix, QStringLiteral("P_"));
    EXPECT_EQ(registered("1095C").RecipientPrefix, QStringLiteral("R_"));
    EXPECT_EQ(registered("1094C").PayerPrefix, QStringLiteral("P_"));
    EXPECT_TRUE(registered("1094C").RecipientKeyColumn.isEmpty());
}

TEST(HealthTables, TwinsMatchTheirTablesColumnForColumn)
{
    const QList<QPair<const char*, const char*>> twins = {
        {"1095B2", "Print1095B2"}, {"1095C2", "Print1095C2"}, {"1094B", "Temp1094B"}, {"1094C", "Temp1094C"}};
    for (const auto& [stored, twin] : twins) {
        SCOPED_TRACE(twin);
        const QList<FieldDef>& a = registered(stored).Def.Fields;
        const QList<FieldDef>& b = registered(twin).Def.Fields;
        ASSERT_EQ(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a.at(i).Name, b.at(i).Name);
            EXPECT_EQ(a.at(i).DeclaredType(), b.at(i).DeclaredType());
            EXPECT_EQ(a.at(i).Required, b.at(i).Required);
        }
    }
}

TEST(HealthTables, ContinuationColumnsStandWhereTheRowCopiesExpectThem)
{
    const TableDef& b2 = registered("1095B2").Def;
    const TableDef& c2 = registered("1095C2").Def;
    // Positions counted from 0.
    const QList<QPair<int, const char*>> b2Anchors = {
        {0, "PersID"}, {1, "COMPFEDID"}, {2, "PART4_29A"}, {6, "PART4_29_JAN"}, {11, "PART4_29_JUNE"},
        {14, "PART4_29_SEPT"}, {17, "PART4_29_DEC"}, {18, "PART4_30A"}, {178, "PART4_40A"},
        {193, "PART4_40_DEC"}, {194, "ID_CLIENT"}};
    for (const auto& [position, name] : b2Anchors)
        EXPECT_EQ(b2.Fields.at(position).Name, QString::fromLatin1(name)) << position;
    const QList<QPair<int, const char*>> c2Anchors = {
        {2, "PART3_23A"}, {17, "PART3_23_DEC"}, {18, "PART3_24A"}, {178, "PART3_34A"}, {193, "PART3_34_DEC"},
        {194, "ID_CLIENT"}};
    for (const auto& [position, name] : c2Anchors)
        EXPECT_EQ(c2.Fields.at(position).Name, QString::fromLatin1(name)) << position;

    EXPECT_TRUE(b2.Field("PersID")->Required);
    EXPECT_TRUE(c2.Field("COMPFEDID")->Required);
    EXPECT_EQ(b2.Field("PART4_35A")->DeclaredType(), QStringLiteral("TEXT(50)"));
    EXPECT_EQ(b2.Field("PART4_35C")->DeclaredType(), QStringLiteral("TEXT(11)"));
    EXPECT_EQ(c2.Field("PART3_30_JULY")->DeclaredType(), QStringLiteral("TEXT(1)"));
    EXPECT_FALSE(c2.Field("PART3_30B")->Required);
    // The 1095-C's continuation lines start as the empty text; the 1095-B's have no default.
    EXPECT_EQ(c2.Field("PART3_30B")->DefaultLiteral(), QStringLiteral("''"));
    EXPECT_TRUE(b2.Field("PART4_35B")->DefaultValue.isEmpty());
}

// The report quote passes convert every column of a 1095 return row but the last
// nineteen: those must hold nothing to convert, and every name column must come before.
TEST(HealthTables, ReturnRowsEndInTheColumnsTheQuotePassesLeaveAlone)
{
    const QList<QPair<const char*, const char*>> tables = {{"1095B", "PART4_28_"}, {"1095C", "PART3_22_"}};
    for (const auto& [name, lastLine] : tables) {
        SCOPED_TRACE(name);
        const QStringList columns = registered(name).Def.FieldNames();
        QStringList expected;
        for (const char* month : {"JAN", "FEB", "MAR", "APR", "MAY", "JUNE", "JULY", "AUG", "SEPT", "OCT", "NOV", "DEC"})
            expected.append(QString::fromLatin1(lastLine) + QString::fromLatin1(month));
        expected << "FINISHED" << "PRINTED" << "YEAR" << "EFILE" << "COMPFEDID" << "PERSID" << "ID_CLIENT";
        EXPECT_EQ(columns.mid(columns.size() - 19), expected);
        const QString lastName = QString::fromLatin1(lastLine).chopped(1) + QLatin1Char('A');
        EXPECT_LT(columns.indexOf(lastName), columns.size() - 19);
        EXPECT_GE(columns.indexOf(lastName), 0);
        EXPECT_EQ(columns.first(), QStringLiteral("CORRECTED"));
    }
}

using HealthTablesFile = FreshProgramFolder;

TEST_F(HealthTablesFile, TablesTakeTheRowsTheProgramWrites)
{
    QList<SchemaTable> tables;
    AddHealthTables(tables);
    const QString path = inProgramFolder(QStringLiteral("health.mdb"));
    QString why;
    ASSERT_TRUE(DataFile::Create(path, "k", SchemaRegistry(tables), &why)) << why.toStdString();

    FakePrompter prompter;
    DBObj db(prompter);
    db.SetKey("k");
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    for (const SchemaTable& table : tables)
        EXPECT_EQ(TableColumnNames(db, table.name()), table.Def.FieldNames()) << table.name().toStdString();

    // A new 1095-B first stores the whole line-8 entry; its continuation row is key-only.
    EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO [1095B] (PersID, CompFedID, POLICY_ORIGIN, ID_CLIENT) "
                                     "VALUES (1, 3, ?, '1')"),
                      {QStringLiteral("F. Other designated minimum essential coverage")}),
              0);
    EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO [1095B2] (PersID, CompFedID, ID_Client) VALUES (1, 3, '1')")), 0);
    // A hundredth return of one recipient keeps its number.
    EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO [1095C2] (PersID, CompFedID, ID_Client) VALUES (1, 3, '100')")), 0);
    // The keys of a continuation row are required; a name longer than its column is refused.
    EXPECT_NE(db.Exec(QStringLiteral("INSERT INTO [1095C2] (CompFedID, ID_Client) VALUES (3, '2')")), 0);
    EXPECT_NE(db.Exec(QStringLiteral("UPDATE [1095C2] SET PART3_23A = ?"), {QString(51, QLatin1Char('N'))}), 0);
    EXPECT_EQ(db.Exec(QStringLiteral("UPDATE [1095B2] SET PART4_29A = '' WHERE PART4_29A IS NULL")), 0);

    // Print staging copies whole continuation rows by position.
    EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO Print1095B2 SELECT [1095B2].* FROM [1095B2]")), 0);
    EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO Print1095C2 SELECT [1095C2].* FROM [1095C2]")), 0);
    RecordSet rs;
    ASSERT_TRUE(db.OpenSnap(rs, QStringLiteral("SELECT ID_CLIENT, PART3_23A FROM Print1095C2")));
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("100"));
    // A key-only 1095-C continuation row holds the empty text in its lines, not Null.
    EXPECT_FALSE(rs.Value(1).isNull());
    EXPECT_EQ(rs.Value(1).toString(), QString());
    db.CloseSnap(rs);
    ASSERT_TRUE(db.OpenSnap(rs, QStringLiteral("SELECT count(*) FROM [1095C2] WHERE PART3_34_DEC IS NULL "
                                               "OR PART3_28B IS NULL OR PART3_23D IS NULL")));
    EXPECT_EQ(rs.Value(0).toInt(), 0);
    db.CloseSnap(rs);

    // Status columns start unset, e-file mark "N".
    ASSERT_TRUE(db.OpenSnap(rs, QStringLiteral("SELECT FINISHED, PRINTED, EFILE FROM [1095B]")));
    EXPECT_EQ(rs.Value(0).toInt(), 0);
    EXPECT_EQ(rs.Value(1).toInt(), 0);
    EXPECT_EQ(rs.Value(2).toString(), QStringLiteral("N"));
    db.CloseSnap(rs);

    // The 1094 rebuild copies its work row into the stored table whole.
    EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO Temp1094C (COMPFEDID, TOTAL1095C, CORRECTED, GOV_STATE) "
                                     "VALUES (3, 4, '', 'SAINT VINCENT AND THE GRENADINES')")),
              0);
    EXPECT_EQ(db.Exec(QStringLiteral("UPDATE Temp1094C SET BOX20 = TOTAL1095C")), 0);
    EXPECT_EQ(db.Exec(QStringLiteral("INSERT INTO [1094C] SELECT Temp1094C.* FROM Temp1094C")), 0);
    ASSERT_TRUE(db.OpenSnap(rs, QStringLiteral("SELECT BOX20 FROM [1094C] WHERE COMPFEDID = 3 AND CORRECTED = ''")));
    EXPECT_EQ(rs.Value(0).toLongLong(), 4);
    db.CloseSnap(rs);
    db.CloseDB();
}
