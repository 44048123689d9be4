#include "DataFileRepair.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QSet>

#include <limits>
#include <optional>

#include <sqlite3.h>

#include "AppInfo.h"
#include "DataFileLock.h"
#include "DataFilePlacement.h"
#include "KeyedConnection.h"

namespace {

constexpr qint64 kFirstRowid = std::numeric_limits<qint64>::min();
constexpr qint64 kLastRowid = std::numeric_limits<qint64>::max();

struct SchemaObject {
    QByteArray type;
    QByteArray name;
    QByteArray table;
    QByteArray sql;
};

// One prepared statement, finalized when it goes.
class Statement {
public:
    Statement(sqlite3* db, const QByteArray& sql) { sqlite3_prepare_v2(db, sql.constData(), -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return m_stmt != nullptr; }
    sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// The tables, indexes, views and triggers the damaged file still describes.
QList<SchemaObject> readableSchema(KeyedConnection& source)
{
    QList<SchemaObject> objects;
    Statement read(source.handle(), "SELECT type, name, tbl_name, sql FROM sqlite_master "
                                    "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'");
    if (!read.ok())
        return objects;
    while (sqlite3_step(read.get()) == SQLITE_ROW) {
        objects.append({reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 1)),
                        reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 2)),
                        reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 3))});
    }
    return objects;
}

QByteArray quotedName(const QByteArray& name)
{
    QByteArray quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

// Copies the rows of one table that can be read, keeping their rowids.
class TableRescue {
public:
    TableRescue(KeyedConnection& source, KeyedConnection& target, const QByteArray& table)
        : m_source(source.handle())
        , m_table(table)
        , m_insert(target.handle(), insertStatement(target.handle(), table))
    {
    }

    // The rows read in rowid order; on a read that fails, on from the first rowid past
    // the damage. Then, when rows were skipped, every rowid an intact index names is
    // looked up on its own. Answers the rows lost (0, a count, or -1 when how many
    // cannot be told), or none when the new file would not take a row: then no copy
    // of the file can be trusted to hold what was read.
    std::optional<qint64> run()
    {
        if (!m_insert.ok())
            return std::nullopt;
        qint64 from = kFirstRowid;
        bool damaged = false;
        for (;;) {
            const Pass pass = copyFrom(from);
            if (m_refused)
                return std::nullopt;
            if (pass.reachedEnd)
                break;
            damaged = true;
            const std::optional<qint64> resume = firstReadableAfter(pass.lastCopied);
            if (!resume)
                break;
            from = *resume;
        }
        if (!damaged)
            return 0;
        const std::optional<QList<qint64>> named = rowidsOfAnIndex();
        if (!named)
            return -1;
        for (const qint64 rowid : *named) {
            if (!m_copied.contains(rowid))
                copyOne(rowid);
            if (m_refused)
                return std::nullopt;
        }
        qint64 lost = 0;
        for (const qint64 rowid : *named)
            lost += m_copied.contains(rowid) ? 0 : 1;
        return lost;
    }

private:
    // The insert of a row read by "SELECT rowid, *": with its rowid, unless a column of
    // the table is the rowid (an INTEGER PRIMARY KEY), which then carries it.
    QByteArray insertStatement(sqlite3* target, const QByteArray& table)
    {
        Statement columns(target, "PRAGMA table_info(" + quotedName(table) + ")");
        QByteArray names;
        QByteArray marks;
        int keyColumns = 0;
        bool integerKey = false;
        if (columns.ok()) {
            while (sqlite3_step(columns.get()) == SQLITE_ROW) {
                names += (names.isEmpty() ? "" : ", ")
                    + quotedName(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1)));
                marks += marks.isEmpty() ? "?" : ", ?";
                if (sqlite3_column_int(columns.get(), 5) > 0) {
                    ++keyColumns;
                    integerKey = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 2)))
                                     .toUpper()
                        == "INTEGER";
                }
            }
        }
        m_rowidColumn = !(keyColumns == 1 && integerKey);
        if (m_rowidColumn) {
            names = "rowid, " + names;
            marks = "?, " + marks;
        }
        return "INSERT INTO " + quotedName(table) + " (" + names + ") VALUES (" + marks + ")";
    }

    QByteArray selectFrom(const char* condition) const
    {
        return "SELECT rowid, * FROM " + quotedName(m_table) + " WHERE " + condition;
    }

    bool insertRow(sqlite3_stmt* read)
    {
        sqlite3_reset(m_insert.get());
        const int columns = sqlite3_column_count(read);
        const int first = m_rowidColumn ? 0 : 1;
        for (int i = first; i < columns; ++i)
            sqlite3_bind_value(m_insert.get(), i - first + 1, sqlite3_column_value(read, i));
        if (sqlite3_step(m_insert.get()) != SQLITE_DONE) {
            m_refused = true;
            return false;
        }
        m_copied.insert(sqlite3_column_int64(read, 0));
        return true;
    }

    struct Pass {
        bool reachedEnd = false;
        qint64 lastCopied = 0;   // the last rowid copied before the read failed (from - 1 when none was)
    };

    // Copies rows from `from` on in rowid order, to the table's end or the first read
    // that fails.
    Pass copyFrom(qint64 from)
    {
        Pass pass;
        pass.lastCopied = from == kFirstRowid ? kFirstRowid : from - 1;
        Statement read(m_source, selectFrom("rowid >= ? ORDER BY rowid"));
        if (!read.ok()) {
            m_refused = true;
            return pass;
        }
        sqlite3_bind_int64(read.get(), 1, from);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
            if (!insertRow(read.get()))
                return pass;
            pass.lastCopied = sqlite3_column_int64(read.get(), 0);
        }
        pass.reachedEnd = rc == SQLITE_DONE;
        return pass;
    }

    // True when a read starting at `rowid` gets its first row, or finds none.
    bool readsFrom(qint64 rowid)
    {
        Statement read(m_source, selectFrom("rowid >= ? ORDER BY rowid LIMIT 1"));
        if (!read.ok())
            return false;
        sqlite3_bind_int64(read.get(), 1, rowid);
        const int rc = sqlite3_step(read.get());
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

    // The first rowid after `last` from which the table reads again: reads start further
    // and further ahead until one succeeds, then the boundary is narrowed by halves.
    // Damaged pages hide one run of rowids each, so the boundary is that run's end.
    std::optional<qint64> firstReadableAfter(qint64 last)
    {
        qint64 failed = last;
        qint64 step = 1;
        qint64 good = 0;
        for (;;) {
            const qint64 probe = failed > kLastRowid - step ? kLastRowid : failed + step;
            if (readsFrom(probe)) {
                good = probe;
                break;
            }
            if (probe == kLastRowid)
                return std::nullopt;
            failed = probe;
            step = step > kLastRowid / 2 ? kLastRowid : step * 2;
        }
        while (good - failed > 1) {
            const qint64 middle = failed + (good - failed) / 2;
            if (readsFrom(middle))
                good = middle;
            else
                failed = middle;
        }
        return good;
    }

    void copyOne(qint64 rowid)
    {
        Statement read(m_source, selectFrom("rowid = ?"));
        if (!read.ok())
            return;
        sqlite3_bind_int64(read.get(), 1, rowid);
        if (sqlite3_step(read.get()) == SQLITE_ROW)
            insertRow(read.get());
    }

    // Every rowid of the table as an index of it names them, read from the index alone;
    // none when no index of the table reads to its end.
    std::optional<QList<qint64>> rowidsOfAnIndex()
    {
        Statement indexes(m_source, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                    "AND sql IS NOT NULL AND sql NOT LIKE '% WHERE %'");
        if (!indexes.ok())
            return std::nullopt;
        sqlite3_bind_text(indexes.get(), 1, m_table.constData(), int(m_table.size()), SQLITE_STATIC);
        QList<QByteArray> names;
        while (sqlite3_step(indexes.get()) == SQLITE_ROW)
            names.append(reinterpret_cast<const char*>(sqlite3_column_text(indexes.get(), 0)));
        for (const QByteArray& index : std::as_const(names)) {
            Statement read(m_source, "SELECT rowid FROM " + quotedName(m_table) + " INDEXED BY " + quotedName(index));
            if (!read.ok())
                continue;
            QList<qint64> rowids;
            int rc = SQLITE_ROW;
            while ((rc = sqlite3_step(read.get())) == SQLITE_ROW)
                rowids.append(sqlite3_column_int64(read.get(), 0));
            if (rc == SQLITE_DONE)
                return rowids;
        }
        return std::nullopt;
    }

    sqlite3* m_source;
    QByteArray m_table;
    bool m_rowidColumn = true;
    Statement m_insert;
    QSet<qint64> m_copied;
    bool m_refused = false;   // the new file would not take a row
};

// The copy object by object, for a file whose damage stops the whole export: the
// schema as far as it is described, then every table's readable rows, then the
// indexes, views and triggers. The tables that lost rows are listed in `lost`.
bool copyObjectByObject(KeyedConnection& source, const QString& targetPath, const QByteArray& key,
                        QList<LostRows>& lost)
{
    const QList<SchemaObject> objects = readableSchema(source);
    if (objects.isEmpty())
        return false;
    KeyedConnection target;
    if (!MakeOwnerOnlyFile(targetPath) || !target.open(targetPath, key, SQLITE_OPEN_READWRITE))
        return false;
    // A new file that is thrown away unless it is finished and checked needs no journal.
    if (!target.exec("PRAGMA journal_mode = OFF") || !target.exec("PRAGMA cache_size = -65536")
        || !target.exec("BEGIN"))
        return false;
    for (const SchemaObject& object : objects) {
        if (object.type == "table" && !target.exec(object.sql.constData()))
            return false;
    }
    for (const SchemaObject& object : objects) {
        if (object.type != "table")
            continue;
        const std::optional<qint64> rows = TableRescue(source, target, object.name).run();
        if (!rows)
            return false;
        if (*rows != 0)
            lost.append({QString::fromUtf8(object.name), *rows});
    }
    for (const SchemaObject& object : objects) {
        // An index the copied rows no longer satisfy is left out rather than losing the rows.
        if (object.type != "table")
            target.exec(object.sql.constData());
    }
    return target.exec("COMMIT");
}

bool exportWhole(KeyedConnection& source, const QString& targetPath, const QByteArray& key)
{
    if (!MakeOwnerOnlyFile(targetPath)
        || !source.exec("ATTACH DATABASE ? AS rebuilt KEY ?", {QFile::encodeName(targetPath), key}))
        return false;
    const bool exported = source.exec("SELECT sqlcipher_export('rebuilt')");
    source.exec("DETACH DATABASE rebuilt");
    return exported;
}

} // namespace

RepairResult RepairDataFile(const QString& path, const QByteArray& key)
{
    RepairResult result;
    const QFileInfo file(path);
    // An empty key would read the file as a plain database; a missing file is never made.
    if (key.isEmpty() || !file.exists() || !file.isFile())
        return result;
    DataFileLock lock;
    if (!lock.tryLock(path))
        return result;

    const QString rebuiltPath = ResolvedFilePath(path) + QStringLiteral(".rebuild");
    QList<LostRows> lost;
    {
        KeyedConnection source;
        // Create-if-missing only for the attached copy: the file itself exists. A file
        // without the program's tables (a zero-byte one among them) is no data file.
        if (source.openDataFile(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, DataFileCheck::Tables)
            != DataFileState::Usable)
            return result;
        if (source.integrityOk()) {
            result.outcome = RepairOutcome::Sound;
            return result;
        }
        result.outcome = RepairOutcome::NotRepaired;
        if (!RemoveScratchFile(rebuiltPath))
            return result;
        if (!exportWhole(source, rebuiltPath, key)) {
            RemoveScratchFile(rebuiltPath);
            if (!copyObjectByObject(source, rebuiltPath, key, lost)) {
                RemoveScratchFile(rebuiltPath);
                return result;
            }
        }
    }
    if (InspectDataFile(rebuiltPath, key, DataFileCheck::Integrity) != DataFileState::Usable) {
        RemoveScratchFile(rebuiltPath);
        return result;
    }
    const Placement placement = PutDataFileInPlace(rebuiltPath, path, QStringLiteral(".damaged"), true);
    if (!placement.placed) {
        RemoveScratchFile(rebuiltPath);
        return result;
    }
    result.outcome = RepairOutcome::Rebuilt;
    result.damagedCopy = placement.keptAs;
    result.lost = lost;
    return result;
}

Message RepairedMessage()
{
    Message message;
    message.text = AppInfo::title() + QStringLiteral(" database is repaired.") + QStringLiteral("\r\n")
        + QStringLiteral("Please re-open the ") + AppInfo::title() + QStringLiteral(" program.");
    message.icon = MsgIcon::Exclamation;
    return message;
}

Message LostRowsMessage(const RepairResult& result)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = QStringLiteral("Some rows of the damaged database could not be read and are not in the repaired one:")
        + lineBreak;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const LostRows& table : result.lost) {
        if (table.rows < 0)
            text += table.table + QStringLiteral(": rows, how many is not known") + lineBreak;
        else
            text += table.table + QStringLiteral(": ") + english.toString(table.rows)
                + (table.rows == 1 ? QStringLiteral(" row") : QStringLiteral(" rows")) + lineBreak;
    }
    text += QStringLiteral("The damaged database was kept as: ") + lineBreak + result.damagedCopy + lineBreak
        + QStringLiteral("If you have a backup, you may restore it instead.");
    Message message;
    message.text = text;
    message.icon = MsgIcon::Exclamation;
    return message;
}

void ReportRepair(Prompter& prompter, const RepairResult& result)
{
    if (result.outcome != RepairOutcome::Sound && result.outcome != RepairOutcome::Rebuilt)
        return;
    prompter.show(RepairedMessage());
    if (result.outcome == RepairOutcome::Rebuilt && !result.lost.isEmpty())
        prompter.show(LostRowsMessage(result));
}
