#pragma once

// The bare insert an import is measured against: the rows the import of the same input
// stores, every table it writes with every column as it leaves it, read back once from a
// file after the import and then stored straight, through one prepared insert per table
// in one transaction. What the import costs beyond it is what the import adds: staging,
// clean-up and checks, working out the recipients, the returns' payer blocks and lines,
// the account numbers and the totals. Before the first timed run the file the bare insert
// leaves is compared with the one the import left, table by table.

#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "BenchDataFile.h"
#include "DbError.h"
#include "ImportStatements.h"
#include "SqlScan.h"
#include "SqlStatement.h"
#include "Transaction.h"

#include <sqlite3.h>

// One table of the data file with its rows, in rowid order, each its columns' values.
struct ImportBenchTable {
    QString name;
    QStringList columns;
    bool held = false;   // a new file holds rows of it, which the import's rows replace
    QList<QVariantList> rows;
};

// What an import leaves in the data file: the tables it changed, as it left them, and a
// digest of every table of the file.
struct ImportBenchStoredRows {
    QList<ImportBenchTable> tables;
    QHash<QString, QByteArray> digests;
};

// The tables of the open data file, each with its columns in their order. Throws DbError.
inline QList<QPair<QString, QStringList>> ImportBenchTableColumns(DBObj& db)
{
    QList<QPair<QString, QStringList>> tables;
    SqlStatement names = SqlStatement::Prepare(
        db.GetDBHandle(), QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name"));
    while (names.Step())
        tables.append({names.Column(0).toString(), {}});
    for (auto& [table, columns] : tables) {
        SqlStatement info =
            SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("PRAGMA main.table_info(") + QuoteIdentifier(table) + QLatin1Char(')'));
        while (info.Step())
            columns.append(info.Column(1).toString());
    }
    return tables;
}

// Every table of the open data file by its name, as a digest of its rows in rowid order:
// the rowid and each value as the engine quotes it, which tells its kind and bytes apart
// (a number from its digits, "ABC" from "abc"). Throws DbError.
inline QHash<QString, QByteArray> ImportBenchDigests(DBObj& db)
{
    QHash<QString, QByteArray> digests;
    for (const auto& [table, columns] : ImportBenchTableColumns(db)) {
        QStringList quoted{QStringLiteral("quote(rowid)")};
        for (const QString& column : columns)
            quoted.append(QStringLiteral("quote(") + QuoteIdentifier(column) + QLatin1Char(')'));
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", "))
                                                                        + QStringLiteral(" FROM main.") + QuoteIdentifier(table)
                                                                        + QStringLiteral(" ORDER BY rowid"));
        QCryptographicHash hash(QCryptographicHash::Sha1);
        qint64 rows = 0;
        while (read.Step()) {
            ++rows;
            for (int i = 0; i <= columns.size(); ++i) {
                const auto* quotedValue = reinterpret_cast<const char*>(sqlite3_column_text(read.handle(), i));
                hash.addData(QByteArrayView(quotedValue, sqlite3_column_bytes(read.handle(), i) + 1));   // with its NUL
            }
        }
        digests.insert(table, QByteArray::number(rows) + ':' + hash.result().toHex());
    }
    return digests;
}

// The rows of `table` of the open data file in rowid order, every column; texts alike
// share one copy. Throws DbError.
inline QList<QVariantList> ImportBenchTableRows(DBObj& db, const QString& table, const QStringList& columns)
{
    QStringList named;
    for (const QString& column : columns)
        named.append(QuoteIdentifier(column));
    SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ") + named.join(QStringLiteral(", "))
                                                                    + QStringLiteral(" FROM main.") + QuoteIdentifier(table)
                                                                    + QStringLiteral(" ORDER BY rowid"));
    QSet<QString> texts;
    QList<QVariantList> rows;
    while (read.Step()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i) {
            QVariant value = read.Column(i);
            if (value.typeId() == QMetaType::QString)
                value = *texts.insert(value.toString());
            row.append(value);
        }
        rows.append(row);
    }
    return rows;
}

// Stores the rows straight: one prepared insert per table, each row bound and run, in one
// transaction; a table a new file holds rows of is emptied first. Throws DbError.
inline void StoreImportBenchRows(DBObj& db, const ImportBenchStoredRows& stored)
{
    Transaction tx(db);
    for (const ImportBenchTable& table : stored.tables) {
        if (table.held)
            SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("DELETE FROM main.") + QuoteIdentifier(table.name)).Run();
        QStringList named;
        for (const QString& column : table.columns)
            named.append(QuoteIdentifier(column));
        SqlStatement insert = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("INSERT INTO main.") + QuoteIdentifier(table.name) + QStringLiteral(" (")
                                  + named.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                                  + QStringList(named.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'));
        for (const QVariantList& row : table.rows) {
            insert.Reset();
            insert.Bind(row);
            insert.Run();
        }
        insert.Finalize();
    }
    tx.commit();
}

// Runs `import` on a new file and reads back what it stored: every table whose rows differ
// from a new file's (the engine's own sqlite_sequence is kept by the inserts themselves).
// Then stores those rows on another new file, as the bare insert does, and compares the
// two files table by table. Empty, with the benchmark skipped, when the import failed or
// the two files differ.
inline std::shared_ptr<const ImportBenchStoredRows> ReadImportBenchStoredRows(benchmark::State& state,
                                                                              const std::function<bool(DBObj&)>& import)
{
    auto stored = std::make_shared<ImportBenchStoredRows>();
    try {
        DBObj* db = BenchDataFile::instance().renew();
        if (!db) {
            state.SkipWithError("no data file");
            return {};
        }
        const QHash<QString, QByteArray> fresh = ImportBenchDigests(*db);
        if (!import(*db))
            return {};
        stored->digests = ImportBenchDigests(*db);
        for (const auto& [table, columns] : ImportBenchTableColumns(*db)) {
            if (table == QLatin1String("sqlite_sequence") || stored->digests.value(table) == fresh.value(table))
                continue;
            stored->tables.append({table, columns, !fresh.value(table).startsWith("0:"), ImportBenchTableRows(*db, table, columns)});
        }
        db = BenchDataFile::instance().renew();
        if (!db) {
            state.SkipWithError("no data file");
            return {};
        }
        {
            const ImportPageCache cache(*db);
            StoreImportBenchRows(*db, *stored);
        }
        const QHash<QString, QByteArray> bare = ImportBenchDigests(*db);
        QStringList differ;
        for (auto table = stored->digests.cbegin(); table != stored->digests.cend(); ++table) {
            if (bare.value(table.key()) != table.value())
                differ.append(table.key());
        }
        if (!differ.isEmpty() || bare.size() != stored->digests.size()) {
            differ.sort();
            state.SkipWithError(QString(QStringLiteral("the bare insert leaves these tables otherwise than the import: ")
                                        + differ.join(QStringLiteral(", ")))
                                    .toStdString()
                                    .c_str());
            return {};
        }
    } catch (const DbError& error) {
        state.SkipWithError(
            QString(QStringLiteral("the rows the import stores could not be read or stored again: ") + error.description())
                .toStdString()
                .c_str());
        return {};
    }
    return stored;
}

// The bare insert beside an import: the rows `import` stores (read once per run of the
// program under the name `pair`, untimed), stored on a new file each repetition under the
// page cache the import sets for itself (`ImportPageCache`), so that the two write their
// rows under the same conditions: on the connection's default cache the pages of 100,000
// rows spill to the file inside the transaction, each spill syncing the journal first, and
// the bare insert would measure the disk.
inline void RunStoredRowsBenchmark(benchmark::State& state, const QString& pair, const std::function<bool(DBObj&)>& import)
{
    static std::map<QString, std::shared_ptr<const ImportBenchStoredRows>> read;
    auto found = read.find(pair);
    if (found == read.end()) {
        found = read.emplace(pair, ReadImportBenchStoredRows(state, import)).first;
        state.counters.clear();   // the import's own
    } else if (!found->second) {
        state.SkipWithError("the rows the import stores could not be read");
    }
    const std::shared_ptr<const ImportBenchStoredRows> stored = found->second;
    if (!stored)
        return;
    qint64 rows = 0;
    for (const ImportBenchTable& table : stored->tables)
        rows += table.rows.size();
    for (auto _ : state) {
        state.PauseTiming();
        DBObj* db = BenchDataFile::instance().renew();
        if (!db) {
            state.SkipWithError("no data file");
            return;
        }
        const ImportPageCache cache(*db);
        state.ResumeTiming();
        try {
            StoreImportBenchRows(*db, *stored);
        } catch (const DbError& error) {
            state.SkipWithError(QString(QStringLiteral("the bare insert failed: ") + error.description()).toStdString().c_str());
            return;
        }
    }
    state.counters["rows"] = double(rows);
    state.counters["tables"] = double(stored->tables.size());
}
