// A 1095-C workbook import of 10,000 and of 100,000 employees (1 in 100 with a code that
// needs an amount and has none) for one payer of a data file holding 100 payers with 500
// recipients and 500 returns each: the workbook read, staged, cleaned and checked, and
// appended in add mode (recipients, returns with their continuation rows, the payer's
// block, the e-file log row), in one transaction. Each run checks that the import stored
// a return and its continuation row for every employee but those refused, and fails
// otherwise. Beside it a bare prepared insert of the same rows into [1095C] in one
// transaction; the import's median should stay within 25 times the bare insert's, and
// its time per employee at 100,000 within 1.5 times that at 10,000.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include "BenchDataFile.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "EinPrefixSet.h"
#include "HealthStagingLayout.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "ImportStatements.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "Transaction.h"
#include "modAppend1095C.h"

namespace {

// These two give 100 x 500 = 50,000 rows in each of PERSON, [1095C] and [1095C2] before the first
// import. Payer 1, the one the benchmarks add to, holds 500 of each.
constexpr int kPayers = 100;
constexpr int kReturnsPerPayer = 500;

// A distinct valid SSN for each person number up to 900,000.
QString tinOf(int person)
{
    // The number splits as person = 9000a + 100b + c, with b under 90 and c under 100, and each
    // part lands in its own group, so two numbers cannot share an SSN. For 100007, a is 11, b is
    // 10 and c is 7, which gives 111-20-1007.
    return QStringLiteral("%1-%2-%3").arg(100 + person / 9000).arg(10 + (person / 100) % 90).arg(1000 + person % 100);
}

// The sheet's cells of one employee, by field.
QString cellOf(const QString& field, int row)
{
    // Fields are matched by name, so the order of the import's columns does not matter here. The
    // bare insert draws on the same function, which keeps the two benchmarks on the same data.
    if (field == QLatin1String("R_FNAME"))
        return QStringLiteral("FIRST%1").arg(row);
    if (field == QLatin1String("R_LNAME"))
        return QStringLiteral("LAST%1").arg(row);
    // Employees take numbers from 100,000 and the covered children in PART3_17B from 200,000,
    // while fill() uses 1 to 500. Up to 100,000 rows the three ranges stay apart, so no employee
    // shares an SSN with a stored recipient or a child.
    if (field == QLatin1String("R_SSN"))
        return tinOf(100000 + row);
    if (field == QLatin1String("R_ADDR"))
        return QStringLiteral("%1 MAIN ST").arg(row);
    if (field == QLatin1String("R_CITY"))
        return QStringLiteral("DENVER");
    if (field == QLatin1String("R_STATE"))
        return QStringLiteral("CO");
    if (field == QLatin1String("R_POSTALCODE"))
        return QStringLiteral("80202");
    if (field == QLatin1String("FULL_TIME") || field == QLatin1String("PART3_COVERAGE")
        || field == QLatin1String("PART3_17D"))
        return QStringLiteral("TRUE");
    if (field == QLatin1String("MONTH_START"))
        return QStringLiteral("1");
    if (field == QLatin1String("CODE_14_ALL"))
        return QStringLiteral("1E");
    // Rows 7, 107, 207 and so on have code 1E but no amount. Over a multiple of 100 rows that is
    // exactly one in a hundred, the share BM_Import1095C subtracts to get its expected count. The
    // comma in the amount is part of the test data, and the bare insert has to strip it.
    if (field == QLatin1String("AMT_15_ALL"))
        return row % 100 == 7 ? QString() : QStringLiteral("1,234.56");
    if (field == QLatin1String("CODE_16_ALL"))
        return QStringLiteral("2C");
    if (field == QLatin1String("PART3_17A"))
        return QStringLiteral("CHILD %1").arg(row);
    if (field == QLatin1String("PART3_17B"))
        return tinOf(200000 + row);
    // Any other field is blank, and writeWorkbook() then leaves its cell out of the sheet.
    return QString();
}

// Holds one temporary data file shared by all the benchmarks in the process. Member order matters:
// the prompter must exist before the DBObj built on it, and the folder, declared ahead of both, is
// removed after the destructor has closed the database inside it.
class BenchFile {
public:
    static BenchFile& instance()
    {
        // Built on the first call and kept until the process ends, so the 50,000 returns are
        // filled in once, not for each size or repetition.
        static BenchFile file;
        return file;
    }
    // Null when the file could not be created or opened. Each benchmark tests this first and skips
    // with an error.
    DBObj* db() { return m_ready ? &m_db : nullptr; }
    // The workbook of `rows` employees, written the first time it is asked for.
    QString workbook(int rows)
    {
        // The row count is part of the name, so each size has its own workbook and later
        // repetitions reuse it.
        const QString path = m_folder.filePath(QStringLiteral("y151095C-%1.xlsx").arg(rows));
        if (!QFile::exists(path))
            writeWorkbook(path, rows);
        return path;
    }
    // The last rowids of the tables an import adds to, before any import.
    qint64 lastPerson = 0;
    qint64 lastReturn = 0;
    qint64 lastContinuation = 0;

private:
    BenchFile() : m_db(m_prompter)
    {
        const QString path = m_folder.filePath(DataFile::FileName());
        const QByteArray key = QByteArrayLiteral("bench key");
        if (!DataFile::Create(path, key, SchemaRegistry::instance()))
            return;
        // The key must be the one the file was created with, and it is set before the database is
        // opened.
        m_db.SetKey(key);
        m_db.DatabaseName(path);
        if (!m_db.OpenDB())
            return;
        fill();
        // Set last, after the fill, so an early return above leaves db() null.
        m_ready = true;
    }
    ~BenchFile() { m_db.CloseDB(); }

    void fill()
    {
        // One transaction covers the whole fill, which spares a commit for each of some 150,000
        // inserts.
        Transaction tx(m_db);
        SqlStatement payer = SqlStatement::Prepare(m_db.GetDBHandle(),
                                                   QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME, NAME2, COMP_ID, "
                                                                  "ADDRESS1, ADDRESS2, CITY, STATE, ZIP, TELEPHONE) VALUES "
                                                                  "(?, ?, '', '12-3456789', '1 OAK', '', 'Denver', 'CO', "
                                                                  "'80202', '3035551234')"));
        SqlStatement person = SqlStatement::Prepare(m_db.GetDBHandle(),
                                                    QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, FNAME, MNAME, "
                                                                   "LNAME, NAME2, NAMELIST, [1095C]) VALUES (?, ?, ?, ?, '', "
                                                                   "?, '', ?, -1)"));
        SqlStatement ret = SqlStatement::Prepare(m_db.GetDBHandle(),
                                                 QStringLiteral("INSERT INTO [1095C] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, "
                                                                "R_FNAME, R_LNAME, CODE_14_ALL, FINISHED) VALUES (?, ?, '1', "
                                                                "?, ?, ?, '1A', -1)"));
        SqlStatement more = SqlStatement::Prepare(m_db.GetDBHandle(),
                                                  QStringLiteral("INSERT INTO [1095C2] (COMPFEDID, PersID, ID_CLIENT) "
                                                                 "VALUES (?, ?, '1')"));
        for (int p = 1; p <= kPayers; ++p) {
            // A prepared statement that has run must be reset before new values can be bound to
            // it; the same three steps repeat for every insert below.
            payer.Reset();
            payer.Bind({p, QStringLiteral("Payer %1").arg(p)});
            payer.Run();
            for (int r = 1; r <= kReturnsPerPayer; ++r) {
                // Person numbers start again at 1 under each payer, so the same 500 SSNs and names
                // occur under all 100 payers.
                const QString tin = tinOf(r);
                const QString first = QStringLiteral("FIRST%1").arg(r);
                const QString last = QStringLiteral("LAST%1").arg(r);
                person.Reset();
                // The list text joins SSN, last and first name: person 1 gets "100-10-1001
                // LAST1, FIRST1".
                person.Bind({p, r, tin, first, last, QString(tin + QStringLiteral("   ") + last + QStringLiteral(", ") + first)});
                person.Run();
                ret.Reset();
                ret.Bind({p, r, tin, first, last});
                ret.Run();
                more.Reset();
                more.Bind({p, r});
                more.Run();
            }
        }
        tx.commit();
        // New rows normally get a rowid above the table's highest, so these marks separate the
        // filled rows from those a benchmark adds. reset() and addedRows() both rest on that, so
        // nothing that should survive a reset may be inserted after this point.
        auto last = [&](const char* table) {
            SqlStatement max = SqlStatement::Prepare(m_db.GetDBHandle(),
                                                     QStringLiteral("SELECT MAX(rowid) FROM ") + QLatin1String(table));
            max.Step();
            return max.Column(0).toLongLong();
        };
        lastPerson = last("PERSON");
        lastReturn = last("[1095C]");
        lastContinuation = last("[1095C2]");
    }

    static void writeWorkbook(const QString& path, int rows)
    {
        const QByteArray file = QFile::encodeName(path);
        lxw_workbook* book = workbook_new(file.constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "y151095C");
        const QList<ImportColumn>& columns = Import1095CForm().columns;
        for (int c = 0; c < columns.size(); ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c), columns[c].field.toUtf8().constData(), nullptr);
        // Sheet row 0 carries the field names and the employees begin at index 9, with the rows
        // between left empty. Employee 0 is therefore on the row Excel numbers 10.
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns.size(); ++c) {
                const QString text = cellOf(columns[c].field, r);
                if (!text.isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(9 + r), lxw_col_t(c), text.toUtf8().constData(), nullptr);
            }
        }
        // Closing is what writes the file to disk and frees the book; until then workbook() would
        // not find it.
        workbook_close(book);
    }

    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    bool m_ready = false;
};

// Back to the file as filled: what an earlier run added goes again.
void reset(BenchFile& file)
{
    DBObj& db = *file.db();
    Transaction tx(db);
    db.Execute(QStringLiteral("DELETE FROM PERSON WHERE rowid > ") + QString::number(file.lastPerson), QStringLiteral("bench"));
    db.Execute(QStringLiteral("DELETE FROM [1095C] WHERE rowid > ") + QString::number(file.lastReturn), QStringLiteral("bench"));
    db.Execute(QStringLiteral("DELETE FROM [1095C2] WHERE rowid > ") + QString::number(file.lastContinuation),
               QStringLiteral("bench"));
    // These two tables are emptied whole, since fill() puts nothing in them. Without it
    // firstErrorNote() could return a note left by an earlier run.
    db.Execute(QStringLiteral("DELETE FROM TempPayeeErr"), QStringLiteral("bench"));
    db.Execute(QStringLiteral("DELETE FROM EFileLog"), QStringLiteral("bench"));
    tx.commit();
}

// The rows an import added after the file was filled: returns and continuation rows of
// payer 1.
qint64 addedRows(BenchFile& file, const char* table, qint64 after)
{
    // The filter is on COMPFEDID, which PERSON lacks in the inserts above (it has COMPANYID), so
    // this suits the two return tables. The table name is joined into the text because a name
    // cannot be bound.
    return BenchCount(*file.db(), QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)
                                      + QStringLiteral(" WHERE COMPFEDID = 1 AND rowid > ?"),
                      {after});
}

// The first note the import wrote into the error list, to say why it refused its rows.
QString firstErrorNote(BenchFile& file)
{
    SqlStatement note = SqlStatement::Prepare(file.db()->GetDBHandle(), QStringLiteral("SELECT NOTES FROM TempPayeeErr LIMIT 1"));
    // An empty list gives an empty string, so the error message then simply ends after its colon.
    return note.Step() ? note.Column(0).toString() : QString();
}

void BM_Import1095C(benchmark::State& state)
{
    BenchFile& file = BenchFile::instance();
    if (!file.db()) {
        state.SkipWithError("no data file");
        return;
    }
    const int rows = int(state.range(0));
    // 10,000 employees leave 9,900 and 100,000 leave 99,000. This holds for multiples of 100: with
    // 50 rows the division gives 0, though row 7 still lacks its amount.
    const qint64 kept = rows - rows / 100;
    // Called ahead of the loop, so writing the workbook is not timed.
    const QString workbook = file.workbook(rows);
    // Matches the EIN 12-3456789 that fill() gives every payer.
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    for (auto _ : state) {
        // The reset and the loading of the payer stay out of the measured time; reading the
        // workbook and running the import are in it.
        state.PauseTiming();
        reset(file);
        ImportRun run;
        // Dereferenced without a test because fill() numbers its payers from 1.
        run.payer = *LoadImportPayer(*file.db(), 1);
        run.formCode = QStringLiteral("1095C");
        run.append = true;
        state.ResumeTiming();
        const ImportSheet sheet = ReadExcel1095C(workbook, rows);
        const ImportOutcome outcome = RunImport(*file.db(), run, Import1095CForm(), sheet.rows, prefixes);
        state.PauseTiming();
        const qint64 returns = addedRows(file, "[1095C]", file.lastReturn);
        const qint64 continuations = addedRows(file, "[1095C2]", file.lastContinuation);
        // The outcome, the run's own total and the two table counts must all agree, so an import
        // that is fast because it dropped rows cannot pass as a result.
        if (outcome.result != ImportResult::Imported || run.total != kept || returns != kept || continuations != kept) {
            const QString why = outcome.result != ImportResult::Imported
                                    ? QStringLiteral("the import failed at: ") + outcome.failedStep
                                    : QStringLiteral("the import stored %1 returns and %2 continuation rows of %3 employees, "
                                                     "not %4; the error list begins: ")
                                              .arg(returns)
                                              .arg(continuations)
                                              .arg(rows)
                                              .arg(kept)
                                          + firstErrorNote(file);
            // SkipWithError does not leave a range-for loop by itself, hence the return.
            state.SkipWithError(why.toUtf8().constData());
            return;
        }
        // The timer must be running again when the loop ends, because the library stops it there.
        state.ResumeTiming();
    }
    ReportTimePerItem(state, rows);
}
// Each repetition times one whole import, and the three are reported as aggregates, the median
// among them.
BENCHMARK(BM_Import1095C)
    ->Apply(BenchAtTwoSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Measures the floor for the import: rows prepared in memory go straight into [1095C], with no
// workbook, checks, recipients or continuation rows. Nothing is refused, so all rows are stored,
// including those without an amount.
void BM_BareInsert1095C(benchmark::State& state)
{
    BenchFile& file = BenchFile::instance();
    if (!file.db()) {
        state.SkipWithError("no data file");
        return;
    }
    // The same rows as the sheet's cells, into the return columns of the same names.
    QStringList columns;
    // Each layout field name serves twice, as the column in the INSERT and as the key to cellOf().
    for (const HealthStagingField& field : Staging1095CLayout())
        columns.append(field.field);
    const int count = int(state.range(0));
    QList<QVariantList> rows;
    for (int r = 0; r < count; ++r) {
        QVariantList values;
        for (const QString& column : columns) {
            // The stored forms of the cells: marks "X", the month "01", amounts without separators.
            QString value = cellOf(column, r);
            if (value == QLatin1String("TRUE"))
                value = QStringLiteral("X");
            else if (column == QLatin1String("MONTH_START"))
                value = QStringLiteral("01");
            // Turns "1,234.56" into "1234.56"; no other cell contains a comma.
            values.append(value.remove(QLatin1Char(',')));
        }
        // These four follow the order of the columns at the end of the INSERT: payer 1, person,
        // client, finished. Person ids from 1000 stay clear of the 1 to 500 that payer 1 already
        // has.
        values << 1 << 1000 + r << QStringLiteral("1") << -1;
        rows.append(values);
    }
    // The four extra placeholders belong to the fixed columns; the count must change with them.
    const QString sql = QStringLiteral("INSERT INTO [1095C] (%1, COMPFEDID, PERSID, ID_CLIENT, FINISHED) VALUES (%2)")
                            .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size() + 4, QStringLiteral("?")).join(QStringLiteral(", ")));
    for (auto _ : state) {
        state.PauseTiming();
        reset(file);
        // Declared before the transaction, so it lasts until after the transaction object is gone.
        const ImportPageCache cache(*file.db());
        state.ResumeTiming();
        Transaction tx(*file.db());
        SqlStatement insert = SqlStatement::Prepare(file.db()->GetDBHandle(), sql);
        for (const QVariantList& values : rows) {
            insert.Reset();
            insert.Bind(values);
            insert.Run();
        }
        insert.Finalize();
        // The commit falls inside the measured time, as the import's own transaction does.
        tx.commit();
    }
    ReportTimePerItem(state, count);
}
// The same settings as for the import, so the two medians can be compared size by size.
BENCHMARK(BM_BareInsert1095C)
    ->Apply(BenchAtTwoSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
