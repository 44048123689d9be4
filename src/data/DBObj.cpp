#include "DBObj.h"

#include <sqlite3.h>

#include "ErrorLog.h"
#include "JetErrors.h"
#include "KeyedConnection.h"
#include "Prompter.h"
#include "SqlFunctions.h"
#include "SqlScan.h"
#include "SqlStatement.h"

namespace {

// The program reaches its data files from its one thread alone. The engine is set, before
// its first use, to take none of its locks: it took one for each allocation and each page
// of its cache. Should the engine have been used first, it keeps its locks.
[[maybe_unused]] const bool kEngineWithoutLocks = sqlite3_config(SQLITE_CONFIG_SINGLETHREAD) == SQLITE_OK;

// The statement cache holds the statements Execute and Exec have run, by their text.
constexpr int kStatementCacheLimit = 256;

DbError notSet()
{
    return DbError(JetError::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
}

// Failures in which the engine could not write the data file: its journal or the file
// itself could not be made, opened or written.
bool isWriteFailure(int engineCode)
{
    switch (engineCode & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return true;
    default:
        return false;
    }
}

QString writeFailureText(const QString& path, const DbError& error)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = QStringLiteral("The change could not be written to the Tallyform database:") + lineBreak
        + path + lineBreak + QStringLiteral("The database engine reports: ") + error.description()
        + QStringLiteral(" (error ") + QString::number(error.engineCode()) + QStringLiteral(").");
    const int primary = error.engineCode() & 0xff;
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM)
        text += lineBreak + QStringLiteral("While it saves, the engine keeps a journal file beside the database; ")
            + QStringLiteral("the folder that holds the database may be read-only.");
    return text;
}

// Messages of the program-wide object before the program names its Prompter.
class SilentPrompter : public Prompter {
public:
    MsgResult show(const Message& message) override
    {
        const QList<MsgResult> buttons = message.buttonResults();
        const int index = message.defaultButton;
        return index >= 0 && index < buttons.size() ? buttons.at(index) : buttons.first();
    }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override
    {
        return defaultText;
    }
};

}

DBObj::DBObj(Prompter& prompter)
    : m_prompter(&prompter)
{
}

DBObj::~DBObj()
{
    try {
        CloseDB();
    } catch (const DbError&) {
        // Nothing is left to report to at the end of the run.
    }
    m_key.fill('\0');
}

void DBObj::SetPrompter(Prompter& prompter)
{
    m_prompter = &prompter;
}

void DBObj::SetKey(const QByteArray& key)
{
    m_key.fill('\0');
    m_key = key;
    m_key.detach();
}

void DBObj::DatabaseName(const QString& NewDBName)
{
    if (bOpen) {
        m_prompter->msgBox(QStringLiteral("Application Error: The Database object is already open!"), 0);
        return;
    }
    strDBName = NewDBName;
}

bool DBObj::OpenDB()
{
    if (bOpen)
        return true;
    sqlite3* db = nullptr;
    try {
        if (strDBName.isEmpty())
            throw DbError(JetError::FileNotFound, QStringLiteral("Could not find file ''."));
        // An empty key would open (or leave) the file unencrypted.
        if (m_key.isEmpty())
            throw DbError(JetError::BadPassword, QStringLiteral("Not a valid password."));
        // The connection is used from the program's one thread only, so the engine
        // takes no lock of its own around every call on it.
        int rc = sqlite3_open_v2(strDBName.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK)
            throw DbErrorFromEngine(db, rc);
        // Before the first statement, so that the read proving the key waits for another
        // process's write lock as long as every later statement does.
        sqlite3_busy_timeout(db, DataFileBusyTimeoutMs);
        if (sqlite3_db_readonly(db, "main") == 1)
            throw DbError(JetError::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
        rc = sqlite3_key(db, m_key.constData(), int(m_key.size()));
        if (rc != SQLITE_OK)
            throw DbErrorFromEngine(db, rc);
        // Only the right key reads the schema.
        SqlStatement proof = SqlStatement::Prepare(db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        proof.Run();
        proof.Finalize();
        rc = RegisterSqlFunctions(db);
        if (rc != SQLITE_OK)
            throw DbErrorFromEngine(db, rc);
        m_executeSavepoint = SqlStatement::Prepare(db, QStringLiteral("SAVEPOINT tallyform_execute"));
        m_executeRelease = SqlStatement::Prepare(db, QStringLiteral("RELEASE tallyform_execute"));
    } catch (const DbError& error) {
        m_executeSavepoint.Finalize();
        m_executeRelease.Finalize();
        if (db)
            sqlite3_close_v2(db);
        noteError(error.number(), error.description());
        HandleDbError(error.number(), error.description());
        return false;
    }
    dbHandle = db;
    bOpen = true;
    // The connection text names the password without giving it.
    strConnect = QStringLiteral(";pwd=");
    m_txDepth = 0;
    m_rowsAffected = 0;
    ++m_generation;
    m_closedForCommand = false;
    m_pendingWriteFailure.clear();
    m_writeFailuresShown.clear();
    noteError(0, QString());
    return true;
}

sqlite3* DBObj::GetDBHandle() const
{
    return bOpen ? dbHandle : nullptr;
}

void DBObj::CloseDB()
{
    if (!bOpen)
        return;
    try {
        // Closing undoes an open transaction; do it first so that the failures logged
        // inside it are written.
        rollBackEngine();
        flushPendingLog();
    } catch (const DbError&) {
        // The log is best effort; closing goes on.
    }
    m_pendingLog.clear();
    closeSets();
    clearStatementCache();
    m_executeSavepoint.Finalize();
    m_executeRelease.Finalize();
    const int rc = sqlite3_close_v2(dbHandle);
    sqlite3* closed = dbHandle;
    dbHandle = nullptr;
    bOpen = false;
    strDBName.clear();
    m_txDepth = 0;
    m_unitLostBy.reset();
    m_whenCommitted.clear();
    ++m_generation;
    if (m_holds > 0)
        m_closedForCommand = true;
    if (rc != SQLITE_OK)
        throw DbErrorFromEngine(closed, rc);
}

void DBObj::requireOpen() const
{
    if (!bOpen || !dbHandle)
        throw notSet();
}

void DBObj::noteError(int number, const QString& description, int engineCode)
{
    m_lastError = number;
    m_lastErrorText = description;
    m_lastEngineCode = number == 0 ? 0 : engineCode;
}

QString DBObj::TakeFailureReason()
{
    if (!m_pendingWriteFailure.isEmpty())
        return std::exchange(m_pendingWriteFailure, QString());
    if (m_lastError == 0)
        return QString();
    QString reason = QStringLiteral("The database engine reports: ") + m_lastErrorText;
    if (m_lastEngineCode != 0)
        reason += QStringLiteral(" (error ") + QString::number(m_lastEngineCode) + QLatin1Char(')');
    if (!reason.endsWith(QLatin1Char('.')))
        reason += QLatin1Char('.');
    return reason;
}

void DBObj::WhenCommitted(std::function<void()> told)
{
    if (m_txDepth == 0) {
        told();
        return;
    }
    m_whenCommitted.emplace_back(m_txDepth, std::move(told));
}

std::vector<std::function<void()>> DBObj::takeCommitted()
{
    std::vector<std::function<void()>> told;
    for (auto& [level, each] : std::exchange(m_whenCommitted, {}))
        told.push_back(std::move(each));
    return told;
}

const DBObj::CachedStatement& DBObj::cachedStatement(const QString& sql)
{
    auto found = m_statements.constFind(sql);
    if (found != m_statements.constEnd())
        return found.value();
    SqlStatement statement = SqlStatement::Prepare(dbHandle, sql);
    if (statement.ColumnCount() > 0)
        throw DbError(JetError::SelectNotExecutable, QStringLiteral("Cannot execute a select query."));
    if (m_statements.size() >= kStatementCacheLimit)
        clearStatementCache();
    const QString keyword = FirstKeyword(sql);
    CachedStatement entry;
    entry.changesRows = keyword == QLatin1String("INSERT") || keyword == QLatin1String("UPDATE")
        || keyword == QLatin1String("DELETE") || keyword == QLatin1String("REPLACE")
        || keyword == QLatin1String("WITH");
    entry.stmt = statement.Release();
    return m_statements.insert(sql, entry).value();
}

void DBObj::clearStatementCache()
{
    for (const CachedStatement& entry : std::as_const(m_statements))
        sqlite3_finalize(entry.stmt);
    m_statements.clear();
    m_snapshotStatements.clear();
}

SqlStatement& DBObj::snapshotStatement(const QString& sql)
{
    const auto found = m_snapshotStatements.find(sql);
    if (found != m_snapshotStatements.end())
        return found->second;
    SqlStatement statement = RecordSet::PrepareSnapshot(dbHandle, sql);
    if (m_snapshotStatements.size() >= std::size_t(kStatementCacheLimit))
        m_snapshotStatements.clear();
    return m_snapshotStatements.emplace(sql, std::move(statement)).first->second;
}

void DBObj::stepCached(sqlite3_stmt* stmt)
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        sqlite3_reset(stmt);
        return;
    }
    const DbError error = DbErrorFromEngine(dbHandle, rc);
    sqlite3_reset(stmt);
    throw error;
}

void DBObj::runQuiet(const QString& sql)
{
    stepCached(cachedStatement(sql).stmt);
}

void DBObj::runStatement(const QString& sql, const QVariantList& params)
{
    requireOpen();
    requireOwnTransaction(QStringLiteral("Execute"));
    if (!m_pendingLog.isEmpty() && sqlite3_get_autocommit(dbHandle))
        flushPendingLog();
    const CachedStatement entry = cachedStatement(sql);
    sqlite3_stmt* stmt = entry.stmt;

    RefuseTextWithNul(params);
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size())
        throw DbError(JetError::TooFewParameters, QStringLiteral("Too few parameters. Expected %1.").arg(expected));
    for (int i = 0; i < expected; ++i) {
        const int rc = BindSqlValue(stmt, i + 1, params.at(i));
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(stmt);
            throw DbErrorFromEngine(dbHandle, rc);
        }
    }

    // Outside a transaction a statement that changes rows runs in a savepoint, so that
    // one failing row leaves every row as it was (even under OR FAIL). That savepoint is
    // the outermost unit: its release is the commit.
    const bool wrap = entry.changesRows && sqlite3_get_autocommit(dbHandle);
    const int before = sqlite3_total_changes(dbHandle);
    m_rowsAffected = 0;
    if (wrap)
        stepCached(m_executeSavepoint.handle());
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        const DbError error = DbErrorFromEngine(dbHandle, rc);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (wrap)
            rollBackEngine();
        else if (m_txDepth > 0 && sqlite3_get_autocommit(dbHandle))
            m_unitLostBy = error;   // the engine rolled the whole unit back on this failure
        throw error;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (wrap) {
        try {
            stepCached(m_executeRelease.handle());
        } catch (const DbError&) {
            // A release the file refuses (another program reads it) leaves the savepoint
            // open, holding the write lock: all of it is undone, which needs no lock.
            rollBackEngine();
            throw;
        }
    }
    m_rowsAffected = sqlite3_total_changes(dbHandle) - before;
}

void DBObj::rollBackEngine() noexcept
{
    if (!dbHandle || sqlite3_get_autocommit(dbHandle))
        return;
    // Never cached: a statement that failed may hold the cache's entries mid-step.
    sqlite3_exec(dbHandle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void DBObj::requireOwnTransaction(const QString& from)
{
    const bool engineInside = !sqlite3_get_autocommit(dbHandle);
    if (m_txDepth > 0) {
        if (m_unitLostBy)
            throw *m_unitLostBy;
        if (engineInside)
            return;
        // The unit's work so far is gone: the engine ended it on a failure met outside the
        // statements this object runs (a record set's write on a full disk), which stays the
        // reason; or a statement run on the handle itself ended it.
        if (m_lastError != 0) {
            m_unitLostBy = DbError(m_lastError, m_lastErrorText, m_lastEngineCode);
        } else {
            m_unitLostBy = DbError(JetError::TransactionNotOurs,
                                   QStringLiteral("The unit of work's transaction was ended outside it"));
            WriteErrorLog(false, QStringLiteral("DBObj.") + from + QStringLiteral(": ") + m_unitLostBy->description());
        }
        throw *m_unitLostBy;
    }
    if (!engineInside)
        return;
    // No unit of this object is open, yet the engine is inside a transaction: whatever it
    // holds would never reach the file, and it keeps the file locked from every other
    // program. It is undone before anything is built on it, and the work that found it
    // fails with the reason, so that nothing is told as saved on top of it.
    rollBackEngine();
    const DbError error(JetError::TransactionNotOurs,
                        QStringLiteral("The data file was left inside a transaction, which was rolled back"));
    WriteErrorLog(false, QStringLiteral("DBObj.") + from + QStringLiteral(": ") + error.description());
    noteError(error.number(), error.description());
    throw error;
}

void DBObj::NoteEngineFailure(int rc)
{
    if (!bOpen || !dbHandle || rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        return;
    const DbError error = DbErrorFromEngine(dbHandle, rc);
    noteError(error.number(), error.description(), error.engineCode());
    if (m_txDepth > 0 && !m_unitLostBy && sqlite3_get_autocommit(dbHandle))
        m_unitLostBy = error;
}

void DBObj::noteRefusal(const DbError& error, const QString& procedure, const QString& sql, const QString& from)
{
    LogSqlError(error.number(), error.description(), procedure, sql, from, error.engineCode());
    noteError(error.number(), error.description(), error.engineCode());
    noteWriteFailure(error);
}

int DBObj::Execute(const QString& strSQL, const QString& strFrom)
{
    return Execute(strSQL, QVariantList(), strFrom);
}

int DBObj::Execute(const QString& strSQL, const QVariantList& params, const QString& strFrom)
{
    try {
        runStatement(strSQL, params);
    } catch (const DbError& error) {
        HandleDbError(error.number(), error.description());
        noteRefusal(error, QStringLiteral("Execute"), strSQL, strFrom);
        return -1;
    }
    noteError(0, QString());
    return 0;
}

int DBObj::Exec(const QString& strSQL)
{
    return Exec(strSQL, QVariantList());
}

int DBObj::Exec(const QString& strSQL, const QVariantList& params)
{
    try {
        runStatement(strSQL, params);
    } catch (const DbError& error) {
        noteError(error.number(), error.description());
        return error.number();
    }
    noteError(0, QString());
    return 0;
}

qint64 DBObj::GetNumberOfRowsAffected() const
{
    requireOpen();
    return m_rowsAffected;
}

QString DBObj::GetDBName() const
{
    return strDBName;
}

QString DBObj::GetConnect() const
{
    return strConnect;
}

bool DBObj::TableExists(const QString& strName) const
{
    requireOpen();
    SqlStatement tables = SqlStatement::Prepare(dbHandle, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (tables.Step()) {
        if (tables.Column(0).toString() == strName)
            return true;
    }
    return false;
}

bool DBObj::HandleDbError(int number, const QString&)
{
    if (number == 0)
        return false;
    if (number == 3204)
        m_prompter->msgBox(QStringLiteral("The Database ") + strDBName
                               + QStringLiteral(" already exists. Please choose another name."),
                           0);
    else if (number == 3219)
        m_prompter->msgBox(QStringLiteral("The Database ") + strDBName
                               + QStringLiteral(" reports an invalid operation.  Please investigate"),
                           0);
    else if (number == JetError::TextHoldsNul)
        m_prompter->msgBox(TextHoldsNulDescription(), int(MsgIcon::Exclamation));
    return true;
}

void DBObj::LogSqlError(int number, const QString& description, const QString& procedure,
                        const QString& statement, const QString& from, int engineCode)
{
    const PendingLog entry{number, description, procedure, statement, from, engineCode};
    // Inside a transaction the rows would go with its rollback: they are written when
    // the outermost transaction has ended, committed or not.
    if (engineInTransaction()) {
        m_pendingLog.append(entry);
        return;
    }
    writeSqlErrorRows(entry);
}

bool DBObj::engineInTransaction() const
{
    return bOpen && dbHandle && !sqlite3_get_autocommit(dbHandle);
}

void DBObj::flushPendingLog()
{
    if (!GetDBHandle() || engineInTransaction())
        return;
    const QList<PendingLog> pending = std::exchange(m_pendingLog, {});
    for (const PendingLog& entry : pending)
        writeSqlErrorRows(entry);
}

void DBObj::writeSqlErrorRows(const PendingLog& entry)
{
    // The log's own statements leave the failure they record as the last one.
    struct KeepLastError {
        DBObj& db;
        const int number = db.m_lastError;
        const QString text = db.m_lastErrorText;
        const int engineCode = db.m_lastEngineCode;
        ~KeepLastError() { db.noteError(number, text, engineCode); }
    } keep{*this};
    const auto toErrorLog = [&entry](const QString& why) {
        WriteErrorLog(false, QStringLiteral("DBObj.") + entry.procedure + QStringLiteral(" ") + entry.from
                                 + QStringLiteral(": error ") + QString::number(entry.number) + QStringLiteral(" (engine ")
                                 + QString::number(entry.engineCode) + QStringLiteral(") ") + entry.description
                                 + QStringLiteral(": ") + entry.sql + QStringLiteral(" [not in SQLErrors: ") + why
                                 + QLatin1Char(']'));
    };
    // A failure another program's lock caused would meet the same lock in the log, after
    // the wait every statement gives a lock: it goes to error.log at once.
    const int primary = entry.engineCode & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        toErrorLog(QStringLiteral("the data file is locked"));
        return;
    }
    RecordSet snap;
    if (!OpenSnap(snap, QStringLiteral("SELECT MAX(Entry) From SQLErrors")))
        return;
    qint64 base = 0;
    try {
        if (!snap.IsEOF())
            base = snap.Value(0).toLongLong();
    } catch (const DbError&) {
        base = 0;
    }
    CloseSnap(snap);

    RecordSet dyn;
    if (!OpenDyn(dyn, QStringLiteral("SELECT * FROM SQLERRORS")))
        return;
    const qint64 first = base + 1;
    qint64 next = first;
    qint64 piece = 1;
    QString remaining = entry.sql;
    const QDate today = QDate::currentDate();
    try {
        while (!remaining.isEmpty()) {
            dyn.AddNew();
            dyn.SetValue(QStringLiteral("When"), today);
            dyn.SetValue(QStringLiteral("Entry"), next);
            dyn.SetValue(QStringLiteral("PartOf"), first);
            dyn.SetValue(QStringLiteral("Err"), entry.number);
            dyn.SetValue(QStringLiteral("Procedure"), entry.procedure.left(50));
            dyn.SetValue(QStringLiteral("CalledFrom"), entry.from.left(50));
            dyn.SetValue(QStringLiteral("SQLNum"), piece);
            dyn.SetValue(QStringLiteral("strSQL"), remaining.left(100));
            dyn.SetValue(QStringLiteral("Error"), entry.description.left(100));
            dyn.Update();
            ++next;
            ++piece;
            remaining = remaining.mid(100);
        }
    } catch (const DbError& failure) {
        // The log could not be written (locked, full, damaged, or a folder that takes no
        // journal): the failure goes to error.log instead, and the statement's own
        // failure is still reported to its caller.
        if (dyn.EditMode() != 0)
            dyn.CancelUpdate();
        toErrorLog(failure.description());
    }
    CloseDyn(dyn);
}

void DBObj::noteWriteFailure(const DbError& error)
{
    if (!isWriteFailure(error.engineCode()) || m_writeFailuresShown.contains(error.engineCode()))
        return;
    m_writeFailuresShown.insert(error.engineCode());
    m_pendingWriteFailure = writeFailureText(strDBName, error);
    // Inside a unit of work (which the engine may have rolled back already on a full
    // disk) the reason waits for its end, or for the message that tells what failed.
    if (!engineInTransaction() && m_txDepth == 0)
        showWriteFailure();
}

void DBObj::showWriteFailure()
{
    if (m_pendingWriteFailure.isEmpty())
        return;
    const QString text = std::exchange(m_pendingWriteFailure, QString());
    m_prompter->msgBox(text, int(MsgIcon::Exclamation));
}

int DBObj::beginTransaction(bool& savepoint)
{
    requireOpen();
    requireOwnTransaction(QStringLiteral("Transaction"));
    const int level = m_txDepth + 1;
    // The outermost unit begins a transaction of its own; one inside it is a savepoint.
    savepoint = m_txDepth > 0;
    const QString sql = savepoint ? QStringLiteral("SAVEPOINT tallyform_tx%1").arg(level) : QStringLiteral("BEGIN IMMEDIATE");
    try {
        runQuiet(sql);
    } catch (const DbError& error) {
        // The unit cannot begin (another program holds a write of the file): why is kept
        // for the message that tells what was not done, as for a refused commit.
        noteRefusal(error, QStringLiteral("Begin"), sql, QStringLiteral("Transaction"));
        throw;
    }
    m_txDepth = level;
    return level;
}

void DBObj::commitTransaction(int level, bool savepoint)
{
    requireOpen();
    if (level != m_txDepth)
        throw DbError(JetError::InvalidOperation, QStringLiteral("Invalid operation."));
    const QString sql = savepoint ? QStringLiteral("RELEASE tallyform_tx%1").arg(level) : QStringLiteral("COMMIT");
    try {
        // A unit whose transaction the engine ended on a failure has nothing to commit.
        if (m_unitLostBy)
            throw *m_unitLostBy;
        runQuiet(sql);
    } catch (const DbError& error) {
        // The work stays undone (the unit is rolled back); why is kept as for a statement.
        noteRefusal(error, QStringLiteral("Commit"), sql, QStringLiteral("Transaction"));
        // A COMMIT the file refuses leaves the transaction open, holding its locks: the
        // whole unit is undone now, before its failure is told, so that no lock stays
        // held while the user reads why. Why stays for the message that tells it.
        if (level == 1)
            endUnit(level, false);
        throw;
    }
    m_txDepth = level - 1;
    // What was handed in this unit now belongs to the one around it.
    for (auto& entry : m_whenCommitted) {
        if (entry.first > m_txDepth)
            entry.first = m_txDepth;
    }
    if (m_txDepth == 0) {
        flushPendingLog();
        showWriteFailure();
    }
}

void DBObj::rollbackTransaction(int level, bool savepoint) noexcept
{
    if (!bOpen || !dbHandle)
        return;
    if (level > m_txDepth) {
        // Undone already, when its commit was refused: what it kept to tell is told now.
        if (m_txDepth == 0)
            showWriteFailure();
        return;
    }
    if (savepoint) {
        try {
            if (!sqlite3_get_autocommit(dbHandle)) {
                runQuiet(QStringLiteral("ROLLBACK TO tallyform_tx%1").arg(level));
                runQuiet(QStringLiteral("RELEASE tallyform_tx%1").arg(level));
            }
        } catch (const DbError&) {
            // What cannot be undone to the savepoint goes with the enclosing unit.
        }
    }
    endUnit(level, true);
}

void DBObj::endUnit(int level, bool tell) noexcept
{
    if (level == 1) {
        rollBackEngine();
        m_unitLostBy.reset();
    }
    m_txDepth = level - 1;
    // What this unit would have told of its work goes with it.
    std::erase_if(m_whenCommitted, [level](const auto& entry) { return entry.first >= level; });
    if (m_txDepth == 0) {
        try {
            flushPendingLog();
        } catch (const DbError&) {
        }
        if (tell)
            showWriteFailure();
    }
}

DBObj& gDBObj()
{
    static SilentPrompter silent;
    static DBObj instance(silent);
    return instance;
}
