/*
 * Brings an older data file up to date in place. The table steps read what the file itself
 * declares and change a table when the wanted shape is not there yet; the data steps correct
 * values with UPDATE statements. A step that opens a Transaction commits as its last act, so an
 * early return or an exception undoes that step whole. The runners at the end fix the order of the
 * steps, ask IsReady before going on and call betweenSteps after a step, because the data file may
 * be closed during that call.
 */
#include "ActivationUpgrades.h"

#include <QRegularExpression>
#include <QVariantList>

#include <algorithm>
#include <exception>
#include <optional>

#include "CopyByName.h"
#include "DBObj.h"
#include "DbError.h"
#include "JetErrors.h"
#include "RecordSet.h"
#include "ReferenceFills.h"
#include "SchemaUpgrade.h"
#include "SqlScan.h"
#include "TableBuilders.h"
#include "TableDef.h"
#include "Transaction.h"

namespace {

const QString kTempPayeeErr = QStringLiteral("TempPayeeErr");
// Exists only inside the rebuild's transaction: it is renamed to the old table's name before the
// commit, or rolled back with the rest.
const QString kRebuildName = QStringLiteral("TempPayeeErr_Rebuild");

// One column as the file declares it.
struct ColumnInfo {
    QString name;
    QString type;
    bool notNull = false;
    QVariant defaultLiteral;    // as SQLite keeps it: 'text', a number, or null
    int keyPosition = 0;        // 1, 2, ... in the primary key; 0 outside it
};

// The table's name as the file spells it and its CREATE statement; nullopt when the
// file has no table of that name (in any case).
struct StoredTable {
    QString name;
    QString createSql;
    QStringList indexSql;       // the CREATE INDEX statements of its own indexes
};

// Takes two queries. The first finds the table in any letter case; the second compares tbl_name
// exactly, so it must be given the spelling the first one found. A failure of either query gives
// nullopt, so a caller never gets a table whose index list could not be read.
std::optional<StoredTable> storedTable(DBObj& db, const QString& name)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                          "AND name = ? COLLATE NOCASE"),
                     {name}))
        return std::nullopt;
    std::optional<StoredTable> table;
    if (!snap.IsEOF())
        table = StoredTable{snap.Value(0).toString(), snap.Value(1).toString(), {}};
    db.CloseSnap(snap);
    if (!table)
        return table;
    // SQLite keeps a null sql for the indexes it makes itself for a key or UNIQUE constraint. They
    // have no statement to run again, so they are left out.
    if (!db.OpenSnap(snap, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' "
                                          "AND tbl_name = ? AND sql IS NOT NULL"),
                     {table->name}))
        return std::nullopt;
    while (!snap.IsEOF()) {
        table->indexSql.append(snap.Value(0).toString());
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    return table;
}

QList<ColumnInfo> tableColumns(DBObj& db, const QString& table)
{
    QList<ColumnInfo> columns;
    RecordSet info;
    if (!db.OpenSnap(info, QStringLiteral("PRAGMA table_info(") + QuoteIdentifier(table) + QLatin1Char(')')))
        return columns;
    while (!info.IsEOF()) {
        ColumnInfo column;
        column.name = info.Value(QStringLiteral("name")).toString();
        column.type = info.Value(QStringLiteral("type")).toString();
        column.notNull = info.Value(QStringLiteral("notnull")).toLongLong() != 0;
        column.defaultLiteral = info.Value(QStringLiteral("dflt_value"));
        column.keyPosition = int(info.Value(QStringLiteral("pk")).toLongLong());
        columns.append(column);
        info.MoveNext();
    }
    db.CloseSnap(info);
    return columns;
}

// The pointer leads into the list passed in: it holds only while that list lives unchanged.
// RebuildTempPayeeErrNotes relies on this when it recognises the Notes column by its address.
const ColumnInfo* findColumn(const QList<ColumnInfo>& columns, const QString& name)
{
    for (const ColumnInfo& column : columns) {
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return &column;
    }
    return nullptr;
}

// The description of a column the table toolkit made, read back from the file; nullopt
// for a declared type the toolkit does not make.
std::optional<FieldDef> fieldFromColumn(const ColumnInfo& column, const QString& createSql)
{
    // A text column needs its length to match: TEXT(40) gives Text of size 40, while a bare TEXT
    // matches nothing here or in the list below and makes the result nullopt.
    static const QRegularExpression text(QStringLiteral("^TEXT\\((\\d+)\\)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const struct {
        const char* declared;
        JetType type;
    } fixed[] = {
        {"YESNO", JetType::Boolean}, {"INTEGER", JetType::Integer}, {"LONG", JetType::Long},
        {"CURRENCY", JetType::Currency}, {"SINGLE", JetType::Single}, {"DOUBLE", JetType::Double},
        {"DATETIME", JetType::Date},
    };
    FieldDef field;
    field.Name = column.name;
    const QString declared = column.type.trimmed();
    const QRegularExpressionMatch match = text.match(declared);
    bool known = false;
    if (match.hasMatch()) {
        field.Type = JetType::Text;
        field.Size = match.captured(1).toInt();
        known = true;
    }
    for (const auto& candidate : fixed) {
        if (!known && declared.compare(QLatin1String(candidate.declared), Qt::CaseInsensitive) == 0) {
            field.Type = candidate.type;
            field.Size = FieldDef::SizeOf(candidate.type);
            known = true;
        }
    }
    if (!known)
        return std::nullopt;
    // A NOT NULL on a Yes/No column is not carried over as Required, in line with yesNoField,
    // which makes such fields not required.
    field.Required = column.notNull && field.Type != JetType::Boolean;
    field.AllowZeroLength =
        !createSql.contains(QuoteIdentifier(QLatin1String(CheckName::ZeroLength) + column.name));
    // A quoted SQLite literal becomes a double-quoted one: 'it''s' loses its outer quotes, the
    // doubled quote becomes single, and DefaultValue is "it's". A number such as 0 is passed on as
    // it stands. The word NULL counts as no default, the same as a column that declares none.
    if (!column.defaultLiteral.isNull()) {
        QString literal = column.defaultLiteral.toString().trimmed();
        if (literal.size() >= 2 && literal.startsWith(QLatin1Char('\'')) && literal.endsWith(QLatin1Char('\''))) {
            literal = literal.mid(1, literal.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
            field.DefaultValue = QLatin1Char('"') + literal + QLatin1Char('"');    // stays a text
        } else if (literal.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0) {
            field.DefaultValue = literal;
        }
    }
    return field;
}

FieldDef yesNoField(const QString& name)
{
    FieldDef field;
    field.Name = name;
    field.Type = JetType::Boolean;
    field.Size = FieldDef::SizeOf(JetType::Boolean);
    field.Required = false;
    return field;
}

// Adds one column when the table exists and lacks it; quiet.
void addColumnWhenMissing(DBObj& db, const QString& table, const FieldDef& field)
{
    if (!db.IsOpen())
        return;
    try {
        Transaction tx(db);
        const QStringList columns = TableColumnNames(db, table);
        if (columns.isEmpty() || HasColumn(columns, field.Name))
            return;
        if (AddColumn(db, table, field))
            tx.commit();
    } catch (const DbError&) {
    } catch (const std::exception&) {
    }
}

// Calling an empty std::function throws, so this test is what lets the runners have {} as their
// default callback.
void between(const BetweenSteps& betweenSteps)
{
    if (betweenSteps)
        betweenSteps();
}

} // namespace

// Two calls mean two transactions: when the first column is refused, the second is still tried.
void AddPerson1095Fields(DBObj& db)
{
    addColumnWhenMissing(db, QStringLiteral("Person"), yesNoField(QStringLiteral("1095B")));
    addColumnWhenMissing(db, QStringLiteral("Person"), yesNoField(QStringLiteral("1095C")));
}

// SQLite cannot change a column's type in place, so the table is built anew beside the old one and
// takes over its name. With columns ID, Notes TEXT(255), Code the result is ID, Notes2 TEXT(255),
// Code, Notes TEXT(75). SQLite's DROP, CREATE and ALTER take part in transactions, so a return at
// any point before the commit brings the old table back with its rows and indexes.
void RebuildTempPayeeErrNotes(DBObj& db)
{
    if (!db.IsOpen())
        return;
    try {
        Transaction tx(db);
        // Read before anything changes: the DROP below takes the table's indexes with it, and
        // their statements are then found nowhere but in this copy.
        const std::optional<StoredTable> stored = storedTable(db, kTempPayeeErr);
        if (!stored)
            return;
        const QList<ColumnInfo> columns = tableColumns(db, stored->name);
        const ColumnInfo* notes = findColumn(columns, QStringLiteral("Notes"));
        if (findColumn(columns, QStringLiteral("Notes2")) || !notes)
            return;
        if (notes->type.compare(QLatin1String("TEXT(75)"), Qt::CaseInsensitive) == 0)
            return;    // already the new column

        // The new shape: every column where it was, the old Notes renamed Notes2, and
        // the new Notes last.
        TableDef rebuilt(kRebuildName);
        // The two lists run in parallel, entry by entry, and form the column lists of the INSERT
        // ... SELECT. Both are filled in the same pass so that a value cannot land in a
        // neighbouring column. The new Notes is in neither; the UPDATE at the end fills it.
        QStringList copiedTo;
        QStringList copiedFrom;
        QList<const ColumnInfo*> keyColumns;
        for (const ColumnInfo& column : columns) {
            std::optional<FieldDef> field = fieldFromColumn(column, stored->createSql);
            if (!field)
                return;    // a column the toolkit did not make: leave the table alone
            if (&column == notes)
                field->Name = QStringLiteral("Notes2");
            rebuilt.Fields.append(*field);
            copiedTo.append(QuoteIdentifier(field->Name));
            copiedFrom.append(QuoteIdentifier(column.name));
            if (column.keyPosition > 0)
                keyColumns.append(&column);
        }
        if (!keyColumns.isEmpty()) {
            std::sort(keyColumns.begin(), keyColumns.end(),
                      [](const ColumnInfo* a, const ColumnInfo* b) { return a->keyPosition < b->keyPosition; });
            QStringList key;
            // A key over the old Notes follows its values to Notes2; the new Notes is still
            // without its text when the rows are copied.
            for (const ColumnInfo* column : keyColumns)
                key.append(column == notes ? QStringLiteral("Notes2") : column->name);
            rebuilt.AppendPrimaryKey(key);
        }
        // Added after the loop, so the old columns keep their positions and the name Notes is
        // free, the old one having been renamed above.
        rebuilt.Fields.append(OptionalTextField(QStringLiteral("Notes"), 75));

        db.BuildTable(rebuilt);
        const QString quotedOld = QuoteIdentifier(stored->name);
        if (db.Exec(QStringLiteral("INSERT INTO ") + QuoteIdentifier(kRebuildName) + QStringLiteral(" (")
                    + copiedTo.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ")
                    + copiedFrom.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + quotedOld)
            != 0)
            return;
        // Comes after the copy, which reads the old table, and before the rename, which needs the
        // old name to be free.
        if (db.Exec(QStringLiteral("DROP TABLE ") + quotedOld) != 0)
            return;
        if (db.Exec(QStringLiteral("ALTER TABLE ") + QuoteIdentifier(kRebuildName) + QStringLiteral(" RENAME TO ")
                    + quotedOld)
            != 0)
            return;
        // These statements name the table by its old name, so they can run only after the rename.
        // One that names Notes now covers the new column.
        for (const QString& index : stored->indexSql) {
            if (db.Exec(index) != 0)
                return;
        }
        // A longer note goes into the new column cut to its 75 characters; Notes2 keeps
        // it whole.
        if (db.Execute(QStringLiteral("UPDATE [TempPayeeErr] SET Notes = substr(Notes2, 1, 75)"),
                       QStringLiteral("Alter Notes"))
            != 0)
            return;
        // The sole point at which the rebuild is kept.
        tx.commit();
    } catch (const DbError&) {
        // Quiet by design: the transaction takes the table back to what it was.
    } catch (const std::exception&) {
    }
}

// Each table has its own try block and transaction, so a failure on COMPANY does not keep PERSON
// from being done. There is no test for finished work: the WHERE clauses alone choose the rows at
// each run.
void SetDefaultCountryUS(DBObj& db)
{
    const QString label = QStringLiteral("UpdateUSA");
    for (const QString& table : {QStringLiteral("COMPANY"), QStringLiteral("PERSON")}) {
        try {
            Transaction tx(db);
            const QString update = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
            // The statements run left to right and && stops at the first that fails, which leaves
            // done false and the table rolled back. The order counts: the last statement picks its
            // rows by the code US, so it must follow the one that writes that code.
            const bool done =
                db.Execute(update + QStringLiteral("COUNTRYCODE = ? WHERE COUNTRYCODE IS NULL"), {QString()}, label) == 0
                && db.Execute(update + QStringLiteral("COUNTRYNAME = ? WHERE COUNTRYNAME IS NULL"), {QString()}, label) == 0
                && db.Execute(update + QStringLiteral("COUNTRYCODE = ? WHERE COUNTRYCODE = ?"),
                              {QStringLiteral("US"), QString()}, label)
                    == 0
                && db.Execute(update + QStringLiteral("COUNTRYNAME = ? WHERE COUNTRYCODE = ?"),
                              {QStringLiteral("UNITED STATES"), QStringLiteral("US")}, label)
                    == 0;
            if (done)
                tx.commit();
        } catch (const DbError&) {
            // No database open: nothing to default.
        } catch (const std::exception&) {
        }
    }
}

// The absence of a column is the sign that its first values are still to be set. Columns and
// values therefore share one transaction: if a column were kept while its UPDATE failed, the next
// run would find the column there and skip the values for good.
void UpgradeLogFile(DBObj& db)
{
    if (!db.IsOpen())
        return;
    const QString label = QStringLiteral("InsertRec");
    try {
        Transaction tx(db);
        const QStringList columns = TableColumnNames(db, QStringLiteral("LogFile"));
        if (columns.isEmpty())
            return;
        const QString flags[] = {QStringLiteral("Tutorials"), QStringLiteral("EfileGuide"),
                                 QStringLiteral("TestPrint"), QStringLiteral("EfileMsg"),
                                 QStringLiteral("EfilePromote"), QStringLiteral("CheckAddress")};
        // Runs parallel to flags, and the fixed indexes below depend on that order: 0 is
        // Tutorials, 2 TestPrint, 3 EfileMsg, 4 EfilePromote, 5 CheckAddress. Index 1, EfileGuide,
        // has no statement of its own. A file that lacks just CheckAddress sets only missing[5],
        // so one UPDATE runs and no row is inserted.
        bool missing[std::size(flags)] = {};
        for (std::size_t i = 0; i < std::size(flags); ++i) {
            if (HasColumn(columns, flags[i]))
                continue;
            if (!AddColumn(db, QStringLiteral("LogFile"), OptionalTextField(flags[i], 2, QStringLiteral("-1"))))
                return;
            missing[i] = true;
        }
        const auto run = [&](const QString& sql, const QVariantList& params) {
            return db.Execute(sql, params, label) == 0;
        };
        // Goes before the UPDATE statements, which have no WHERE clause, so that the new row gets
        // their values along with the rows already there.
        if (missing[0] && !run(QStringLiteral("INSERT INTO LogFile (ComputerName) VALUES (?)"), {QStringLiteral("SINGLE")}))
            return;
        if (missing[2] && !run(QStringLiteral("UPDATE LOGFILE SET TESTPRINT = ?"), {QStringLiteral("-1")}))
            return;
        if (missing[3] && !run(QStringLiteral("UPDATE LOGFILE SET EfileMsg = ?"), {QStringLiteral("-1")}))
            return;
        if (missing[4] && !run(QStringLiteral("UPDATE LOGFILE SET EfilePromote = ?"), {QStringLiteral("-1")}))
            return;
        // Differs from the column's default of -1: the rows present now get 0, while a row added
        // later without a value gets the default.
        if (missing[5] && !run(QStringLiteral("UPDATE LOGFILE SET CheckAddress = ?"), {QStringLiteral("0")}))
            return;
        tx.commit();
    } catch (const DbError&) {
    } catch (const std::exception&) {
    }
}

// The callback also runs after the last step, so a caller may find the file closed on return and
// must ask IsReady again, as RunActivationUpgrades does.
void RunEveryActivationUpgrades(DBObj& db, const BetweenSteps& betweenSteps)
{
    // Each step runs on a data file that is ready: a command that closed it in the event
    // pass between two steps (a backup, a restore) ends the run there.
    const std::function<void(DBObj&)> steps[] = {
        AddPerson1095Fields,
        RebuildTempPayeeErrNotes,
        [](DBObj& file) { FillSSACountry(file); },
        SetDefaultCountryUS,
    };
    for (const std::function<void(DBObj&)>& step : steps) {
        if (!db.IsReady())
            return;
        step(db);
        between(betweenSteps);
    }
}

// A builder's bool result is not looked at, and the try block sits inside the loop, so neither a
// false nor a DbError stops the tables that follow.
void CreateMissingActivationTables(DBObj& db, const SchemaRegistry& registry, const BetweenSteps& betweenSteps)
{
    using Builder = bool (*)(DBObj&, const SchemaRegistry&);
    const struct {
        const char* table;
        Builder build;
    } steps[] = {
        {"EfileAccount", CreateEfileAccount}, {"1095B2", Create1095B2},   {"Print1095B2", CreatePrint1095B2},
        {"1095C2", Create1095C2},             {"Print1095C2", CreatePrint1095C2},
        {"FilingDeadlines", CreateFilingDeadlines},
    };
    for (const auto& step : steps) {
        if (!db.IsReady())
            return;
        try {
            if (!db.TableExists(QString::fromLatin1(step.table)))
                step.build(db, registry);
        } catch (const DbError&) {
            // The untrapped FilingDeadlines builder: the program runs on without the
            // table, as after a trapped builder's failure.
        }
        between(betweenSteps);
    }
}

// Opens no transaction of its own, so a refused statement does not take back the indexes made
// before it. Tables the file lacks are passed over, which is why this has to run after the missing
// tables are built.
void CreateMissingIndexes(DBObj& db, const SchemaRegistry& registry)
{
    for (const SchemaTable& table : registry.tables()) {
        if (!db.TableExists(table.name()))
            continue;
        for (const QString& statement : table.Def.MissingIndexStatements()) {
            // A file whose rows break a unique index keeps working without the index.
            db.Execute(statement, QStringLiteral("Create ") + table.name() + QStringLiteral(" index"));
        }
    }
}

void RunActivationUpgrades(DBObj& db, bool firstActivation, const SchemaRegistry& registry,
                           const BetweenSteps& betweenSteps)
{
    RunEveryActivationUpgrades(db, betweenSteps);
    if (!firstActivation || !db.IsReady())
        return;
    UpgradeLogFile(db);
    between(betweenSteps);
    // No IsReady test is needed in front of this call, since the function asks before each of its
    // own steps. The calls further down do not, so they are guarded here.
    CreateMissingActivationTables(db, registry, betweenSteps);
    if (!db.IsReady())
        return;
    CreateMissingIndexes(db, registry);
    between(betweenSteps);
    if (!db.IsReady())
        return;
    // Follows the table builders because FilingDeadlines may have been created only a moment ago.
    FillFilingDeadlines(db);
    between(betweenSteps);
}
