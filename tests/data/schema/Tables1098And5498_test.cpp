#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "SchemaRegistry.h"
#include "WalkUses.h"

namespace {

struct Expected {
    const char* name;
    TableKind kind;
    qsizetype columns;
    const char* distinctive;   // a column only this table has
    JetType distinctiveType;
    int distinctiveSize;       // Text only
};

const QList<Expected> kReturnTables = {
    {"1098", TableKind::Return, 31, "POINTPAID", JetType::Text, 20},
    {"1098E", TableKind::Return, 27, "FEE", JetType::Text, 1},
    {"1098T", TableKind::Return, 36, "ServiceProvider", JetType::Text, 20},
    {"3921", TableKind::Return, 34, "BOX6_4", JetType::Text, 41},
    {"3922", TableKind::Return, 33, "BOX8", JetType::Text, 20},
    {"5498", TableKind::Return, 49, "RMDDATE", JetType::Date, 0},
    {"5498ESA", TableKind::Return, 27, "ESA_CONTRI", JetType::Text, 20},
    {"5498MSA", TableKind::Return, 35, "TOTAL_2001", JetType::Text, 20},
};

const SchemaTable& registered(const char* name)
{
    const SchemaTable* table = SchemaRegistry::instance().table(QString::fromLatin1(name));
    if (!table)
        throw std::runtime_error(std::string("not registered: ") + name);
    return *table;
}

QStringList indexedColumns(const SchemaTable& table)
{
    QStringList columns;
    for (const IndexDef& index : table.Def.Indexes)
        columns.append(index.Fields.first());
    return columns;
}

// A plain SQLite file in a temporary folder, for running the creation statements.
class PlainFile {
public:
    PlainFile()
    {
        const QByteArray path = (m_dir.path() + QStringLiteral("/plain.db")).toUtf8();
        sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    ~PlainFile() { sqlite3_close(m_db); }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    // Runs one statement; answers the engine's message when it fails, empty when not.
    QString exec(const QString& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK)
            return QString();
        const QString message = QString::fromUtf8(error ? error : "failed");
        sqlite3_free(error);
        return message;
    }
    // The text of every column of every row of a query.
    QList<QStringList> rows(const QString& sql)
    {
        QList<QStringList> result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return result;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.append(text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
            }
            result.append(row);
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    QTemporaryDir m_dir;
    sqlite3* m_db = nullptr;
};

} // namespace

TEST(Tables1098And5498, ReturnTablesCarryTheirKeysFactsAndIndexes)
{
    const SchemaRegistry& registry = SchemaRegistry::instance();
    const TableUses everyCascade = TableUse::PayerDelete | TableUse::PayerPropagation
        | TableUse::RecipientDelete | TableUse::RecipientPropagation;
    for (const Expected& e : kReturnTables) {
        SCOPED_TRACE(e.name);
        const SchemaTable& table = registered(e.name);
        EXPECT_EQ(table.Kind, e.kind);
        EXPECT_EQ(table.FormKey, QString::fromLatin1(e.name));
        EXPECT_EQ(registry.returnTable(table.FormKey), &table);
        EXPECT_EQ(table.Def.Fields.size(), e.columns);
        EXPECT_EQ(withoutTaxData(table.Uses), everyCascade);
        EXPECT_FALSE(table.Uses.testFlag(TableUse::SsnPayerPurge));
        EXPECT_EQ(table.PayerKeyColumn, QStringLiteral("COMPFEDID"));
        EXPECT_EQ(table.RecipientKeyColumn, QStringLiteral("PERSID"));
        EXPECT_EQ(table.ReturnKeyColumn, QStringLiteral("ID_CLIENT"));
        EXPECT_EQ(table.TinColumn, QStringLiteral("R_SSN"));
        EXPECT_EQ(table.PayerPrefix, QStringLiteral("P_"));
        EXPECT_EQ(table.RecipientPrefix, QStringLiteral("R_"));

        // Every column the payer and recipient procedures copy exists under its prefix.
        for (const char* column : {"COMPFEDID", "PERSID", "ID_CLIENT", "FEDERALID", "P_NAME", "P_NAME2",
                                   "P_ADDRLN1", "P_ADDRLN2", "P_CSZ", "P_PHONE", "R_SSN", "R_FNAME",
                                   "R_LNAME", "R_MNAME", "R_SUFFIX", "R_NAME2", "R_ADDR", "R_CSZ", "ACCT_NO",
                                   "CORRECTED", "VOID", "FINISHED", "PRINTED", "EFILE", "YEAR"})
            EXPECT_NE(table.Def.Field(QString::fromLatin1(column)), nullptr) << column;
        EXPECT_EQ(table.Def.Field(QStringLiteral("COMPFEDID"))->Type, JetType::Long);
        EXPECT_EQ(table.Def.Field(QStringLiteral("PERSID"))->Type, JetType::Long);
        EXPECT_EQ(table.Def.Field(QStringLiteral("FINISHED"))->Type, JetType::Boolean);
        EXPECT_EQ(table.Def.Field(QStringLiteral("R_SSN"))->Size, 11);
        EXPECT_GE(table.Def.Field(QStringLiteral("ID_CLIENT"))->Size, 10);

        const FieldDef* distinctive = table.Def.Field(QString::fromLatin1(e.distinctive));
        ASSERT_NE(distinctive, nullptr);
        EXPECT_EQ(distinctive->Type, e.distinctiveType);
        if (e.distinctiveType == JetType::Text) {
            EXPECT_EQ(distinctive->Size, e.distinctiveSize);
        }

        QStringList keys{QStringLiteral("COMPFEDID"), QStringLiteral("PERSID"), QStringLiteral("ID_CLIENT"),
                         QStringLiteral("R_SSN")};
        if (table.Def.Field(QStringLiteral("VOID")))
            keys.append(QStringLiteral("VOID"));
        // Then the payer's recipients, and the payer's copied name and address lines.
        keys << QStringLiteral("COMPFEDID") << QStringLiteral("COMPFEDID");
        EXPECT_EQ(indexedColumns(table), keys);
    }
}

TEST(Tables1098And5498, ReportQuotePassesLeaveOnlyUntypedColumnsAtTheEnd)
{
    // The report passes rewrite every column but the last five; a typed text among those
    // five would reach the report with its stored double quotes.
    const QSet<QString> untyped = {QStringLiteral("COMPFEDID"), QStringLiteral("PERSID"),
                                   QStringLiteral("CORRECTED"), QStringLiteral("VOID"),
                                   QStringLiteral("FINISHED"), QStringLiteral("PRINTED"),
                                   QStringLiteral("EFILE"), QStringLiteral("YEAR")};
    for (const Expected& e : kReturnTables) {
        const QStringList names = registered(e.name).Def.FieldNames();
        for (qsizetype i = names.size() - 5; i < names.size(); ++i)
            EXPECT_TRUE(untyped.contains(names.at(i))) << e.name << ": " << names.at(i).toStdString();
    }
}

TEST(Tables1098And5498, The1096SummaryHoldsOneMarkPerFormTypeAndTheFiling)
{
    const SchemaTable& table = registered("1096");
    EXPECT_EQ(table.Kind, TableKind::Transmittal);
    EXPECT_EQ(table.FormKey, QStringLiteral("1096"));
    EXPECT_EQ(withoutTaxData(table.Uses), TableUse::PayerDelete | TableUse::PayerPropagation);
    EXPECT_EQ(table.PayerKeyColumn, QStringLiteral("COMPFEDID"));
    EXPECT_TRUE(table.RecipientKeyColumn.isEmpty());
    EXPECT_TRUE(table.TinColumn.isEmpty());
    EXPECT_EQ(indexedColumns(table), QStringList{QStringLiteral("COMPFEDID")});

    const QStringList names = table.Def.FieldNames();
    ASSERT_EQ(names.size(), 42);
    EXPECT_EQ(names.mid(0, 16),
              (QStringList{"COMPFEDID", "FEDERALID", "P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ",
                           "P_CONTACT", "P_EMAIL", "P_PHONE", "P_FAX", "P_SSN", "totCount", "FEDTAX", "TotalAmt",
                           "CHKFINAL"}));
    EXPECT_EQ(names.mid(16, 25),
              (QStringList{"W2G", "1098", "1098E", "1098T", "1099A", "1099B", "1099C", "1099CAP", "1099DIV",
                           "1099G", "1099H", "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR",
                           "1099Q", "1099R", "1099S", "3921", "3922", "5498", "5498ESA", "5498MSA"}));
    EXPECT_EQ(names.last(), QStringLiteral("FILING"));
    // The totals are text: a payer's sum can exceed what a double holds to the cent.
    EXPECT_EQ(table.Def.Field(QStringLiteral("TotalAmt"))->Type, JetType::Text);
    EXPECT_EQ(table.Def.Field(QStringLiteral("totCount"))->Type, JetType::Long);

    // A work row is appended whole, so every column of the work table must be here.
    if (const SchemaTable* work = SchemaRegistry::instance().table(QStringLiteral("Temp1096"))) {
        for (const QString& column : work->Def.FieldNames())
            EXPECT_NE(table.Def.Field(column), nullptr) << column.toStdString();
    }

    EXPECT_FALSE(SchemaRegistry::instance().tablesFor(TableUse::RecipientDelete).contains(&table));
    EXPECT_TRUE(SchemaRegistry::instance().tablesFor(TableUse::PayerDelete).contains(&table));
}

TEST(Tables1098And5498, TablesAreCreatedInOrderAndNewReturnsReadAsUnprintedPaperReturnOne)
{
    PlainFile file;
    QStringList names;
    for (const Expected& e : kReturnTables)
        names.append(QString::fromLatin1(e.name));
    names.append(QStringLiteral("1096"));

    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const SchemaTable& table = registered(name.toLatin1().constData());
        QStringList statements;
        ASSERT_NO_THROW(statements = table.Def.CreateStatements());
        for (const QString& statement : statements)
            ASSERT_EQ(file.exec(statement), QString()) << statement.toStdString();

        QStringList created;
        for (const QStringList& column : file.rows(QStringLiteral("PRAGMA table_info([%1])").arg(name)))
            created.append(column.at(1));
        EXPECT_EQ(created, table.Def.FieldNames());
    }

    // The screens insert a new return without its record number, flags or filing method,
    // and later steps find it as return "1", not printed, not finished, filed on paper.
    for (const Expected& e : kReturnTables) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(file.exec(QStringLiteral("INSERT INTO [%1] (COMPFEDID, PERSID, R_SSN) VALUES (3, 12, '123-45-6789')")
                                .arg(QString::fromLatin1(e.name))),
                  QString());
        const QList<QStringList> stored = file.rows(
            QStringLiteral("SELECT ID_CLIENT, PRINTED, FINISHED, EFILE, VOID FROM [%1]").arg(QString::fromLatin1(e.name)));
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored.first(), (QStringList{"1", "0", "0", "N", "<null>"}));
        // "APPLIED FOR" is the longest TIN text a return holds.
        EXPECT_EQ(file.exec(QStringLiteral("UPDATE [%1] SET R_SSN = 'APPLIED FOR', FEDERALID = 'APPLIED FOR'")
                                .arg(QString::fromLatin1(e.name))),
                  QString());
    }
}
