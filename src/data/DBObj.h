#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "QueryDef.h"
#include "RecordSet.h"
#include "DbError.h"
#include "SqlStatement.h"

class Prompter;
class TableDef;
struct sqlite3;

// The one database object: opens the password-protected data file (SQLCipher), runs
// statements with bound values, opens record sets, logs failed statements in
// SQLErrors, keeps saved queries (views) and builds the tables the program adds.
// The key is handed to it (SetKey) and never shown, logged or handed out again.
//
// Booleans are C++ bool; Execute answers 0 or -1, Exec 0 or the error number.
// Failures that reach the caller are thrown as DbError.
class DBObj {
public:
    explicit DBObj(Prompter& prompter);
    ~DBObj();
    DBObj(const DBObj&) = delete;
    DBObj& operator=(const DBObj&) = delete;

    // Where messages go (message boxes with an OK button and the program title).
    void SetPrompter(Prompter& prompter);
    // The same, for rules that hold only the database object and report a failure of
    // their own (a total too large to hold).
    Prompter& GetPrompter() const { return *m_prompter; }
    // The key OpenDB opens the file with; kept for later opens.
    void SetKey(const QByteArray& key);

    // Builds the table ID. Throws DbError (3010 when it exists).
    bool CreateID();
    // Creates the saved query (a view) strName over strSQL, which is prepared first
    // so that a bad statement is refused. None on any failure, with LastErrorNumber()
    // set; when an object of that name exists (3012) a saved query of that name is
    // deleted first, so the next call succeeds.
    std::optional<QueryDef> CreateQD(const QString& strName, const QString& strSQL);
    // Deletes the saved query strName; answers qdLast. Throws DbError 3265 when no
    // saved query has that name.
    std::optional<QueryDef> DeleteQD(const QString& strName);
    // Sets the file OpenDB opens; refused with a message while a database is open.
    void DatabaseName(const QString& NewDBName);
    // Builds EIN_Validation, empty. Throws DbError (3010 when it exists).
    bool CreateEINList();
    // Does nothing; false.
    bool CreateNOXML();
    // Opens strDBName read-write (a missing file is a failure, never a new file), sets
    // the key, proves it by reading the schema and registers the SQL functions. True
    // when a database is open afterwards; an open database is kept as it is.
    bool OpenDB();
    // The open connection, or null.
    sqlite3* GetDBHandle() const;
    // Closes the open database, its record sets and statements; clears the name.
    void CloseDB();

    // Runs one statement, all or nothing: 0 on success; -1 on failure, after logging
    // it in SQLErrors under strFrom (with its placeholders, never its values).
    int Execute(const QString& strSQL, const QString& strFrom);
    int Execute(const QString& strSQL, const QVariantList& params, const QString& strFrom);

    // The record-set openers (OpenDyn, OpenSnap, OpenRecordSet) open a set over a
    // statement that returns rows. One that returns none (an INSERT, UPDATE, DELETE, a
    // table change) is refused before it runs: error 3219 through HandleDbError, false.
    bool OpenDyn(RecordSet& Dyn, const QString& strSQL, const QVariantList& params = {});
    // Throws DbError 91 when Dyn holds no set (after counting the close).
    bool CloseDyn(RecordSet& Dyn);
    bool OpenSnap(RecordSet& snap, const QString& strSQL, const QVariantList& params = {});
    bool CloseSnap(RecordSet& snap);

    // Rows changed by the last statement Execute or Exec ran. Throws DbError when closed.
    qint64 GetNumberOfRowsAffected() const;

    bool CloseRecordSet(RecordSet& recs);
    // iSetType: 1 table, 2 dynaset (default), 4 snapshot.
    bool OpenRecordSet(RecordSet& recs, const QString& strSQL, int iSetType = 2);
    bool OpenRecordSet(RecordSet& recs, const QString& strSQL, const QVariantList& params,
                       int iSetType = 2);

    QString GetDBName() const;
    // The connection text, without the key.
    QString GetConnect() const;
    // True when the file holds a table of exactly that name (case-sensitive; views
    // are not tables). Throws DbError when closed.
    bool TableExists(const QString& strName) const;
    // Runs one statement quietly: 0, or the error number.
    int Exec(const QString& strSQL);
    int Exec(const QString& strSQL, const QVariantList& params);

    // Creates a table (and its indexes) from its description, all or nothing.
    // Throws DbError (3010 when it exists).
    bool BuildTable(const TableDef& def);

    bool IsOpen() const { return bOpen; }
    // Whether the data file is there for the program's work: it is open, and no command
    // holds it for its own (DataFileHold: a backup, a restore, a compaction, a repair, an
    // open). What runs by itself (an activation, a timer, a queued call) asks this first
    // and does nothing when it answers false.
    bool IsReady() const { return bOpen && m_holds == 0; }
    bool InTransaction() const { return m_txDepth > 0; }
    // The number and text of the last failure Execute, Exec, CreateQD or a record-set
    // open met (0 and empty after a success).
    int LastErrorNumber() const { return m_lastError; }
    QString LastErrorDescription() const { return m_lastErrorText; }
    // Why the last failure happened, in the engine's words, for a message that tells the
    // user what was not done: "The database engine reports: database is locked (error
    // 5)."; empty after a success. Where the failure is one the data file's write-failure
    // message tells at the end of the unit of work (with the file's path), that message
    // is the reason, taken here so that it is told once.
    QString TakeFailureReason();

    // A failure the engine gave a statement a caller runs on the handle itself (the
    // import's bulk insert), `rc` its result: kept as the last failure, and as what ended
    // the open unit of work's transaction where the engine ended it with this failure, so
    // that it stays the reason the unit's failure is told with.
    void NoteEngineFailure(int rc);

    // Runs `told` once the unit of work open now is committed with the outermost one it
    // is part of, after that one has ended; at once when none is open. It never runs when
    // the unit it was handed in is rolled back (its own, an enclosing one, or the file
    // closed meanwhile). What a save tells of its success goes through here, so that it
    // follows the commit.
    void WhenCommitted(std::function<void()> told);
    // Sets opened through this object and not closed yet.
    qint64 DynCount() const { return iDynCount; }
    qint64 SnapCount() const { return iSnapCount; }
    qint64 RecCount() const { return iRecCount; }

private:
    friend class Transaction;
    friend class DataFileHold;
    friend class DBObjTestAccess;

    struct CachedStatement {
        sqlite3_stmt* stmt = nullptr;
        bool changesRows = false;    // INSERT, UPDATE, DELETE: run inside a savepoint
    };

    struct PendingLog {
        int number;
        QString description;
        QString procedure;
        QString sql;
        QString from;
        int engineCode;
    };

    bool HandleDbError(int number, const QString& description);
    // A row that cannot be written to SQLErrors (the file takes no writes) goes to
    // error.log in the program folder, with the engine's code.
    void LogSqlError(int number, const QString& description, const QString& procedure,
                     const QString& statement, const QString& from, int engineCode = 0);
    bool CreateSQLErrors();

    // Whether the open file's engine is inside a transaction, whoever began it: what is
    // written now would go with its rollback, so log rows and the write-failure message
    // wait until it has ended.
    bool engineInTransaction() const;
    void writeSqlErrorRows(const PendingLog& entry);
    void flushPendingLog();
    // A statement the engine could not write to the data file (its journal cannot be made
    // in a read-only folder, the disk is full or fails) is told to the user with the
    // engine's reason: once the outermost unit of work has ended, and once for each
    // reason while the file is open, so that a window that fails each time it is
    // activated does not ask again and again.
    void noteWriteFailure(const DbError& error);
    void showWriteFailure();
    void requireOpen() const;
    const CachedStatement& cachedStatement(const QString& sql);
    // The kept statement a snapshot over `sql` reads through; prepared on first use.
    SqlStatement& snapshotStatement(const QString& sql);
    void stepCached(sqlite3_stmt* stmt);
    void runStatement(const QString& sql, const QVariantList& params);
    void runQuiet(const QString& sql);
    bool openSet(RecordSet& target, const QString& sql, const QVariantList& params, RecordSetType type,
                 const QString& notOpenMessage);
    void closeSets();
    void clearStatementCache();
    void noteError(int number, const QString& description, int engineCode = 0);
    // What WhenCommitted was handed, each under the level of the unit it was handed in;
    // the outermost unit's commit hands them over, in order, to run.
    std::vector<std::function<void()>> takeCommitted();

    // Transactions: level 1 is the outermost.
    int beginTransaction(bool& savepoint);
    void commitTransaction(int level, bool savepoint);
    void rollbackTransaction(int level, bool savepoint) noexcept;
    // Ends unit `level` undone: the outermost one takes the engine's whole transaction with
    // it. What it handed to WhenCommitted goes; its log rows are written once no unit is
    // open, and the write-failure message is shown then where `tell` says so (not where
    // the failure's own message is still to come).
    void endUnit(int level, bool tell) noexcept;
    // Rolls back whatever transaction the engine is in: it needs no lock.
    void rollBackEngine() noexcept;
    // Where no unit of this object is open but the engine is inside a transaction, rolls
    // it back and throws DbError: a unit is never built on a transaction it did not open.
    // Where a unit is open but its transaction is gone (the engine rolled it back on a
    // failure: a full disk), throws that failure again: nothing more of the unit is
    // written, not even each statement on its own.
    void requireOwnTransaction(const QString& from);
    // A statement, a begin or a commit the data file refused: logged, and why kept for the
    // message that tells what was not done.
    void noteRefusal(const DbError& error, const QString& procedure, const QString& sql, const QString& from);
    quint64 connectionGeneration() const { return m_generation; }

    sqlite3* dbHandle = nullptr;
    bool bOpen = false;
    QString strDBName;
    qint64 iDynCount = 0;
    qint64 iSnapCount = 0;
    qint64 iRecCount = 0;
    QString strConnect;
    std::optional<QueryDef> qdLast;

    Prompter* m_prompter;
    QByteArray m_key;
    QHash<QString, CachedStatement> m_statements;
    // Snapshots read every row before they open, so one statement per text serves them
    // all; kept apart from the statements Execute runs, which never return rows.
    std::unordered_map<QString, SqlStatement> m_snapshotStatements;
    // Around a statement that changes rows outside a transaction.
    SqlStatement m_executeSavepoint;
    SqlStatement m_executeRelease;
    std::vector<std::weak_ptr<RecordSetData>> m_openSets;
    QList<PendingLog> m_pendingLog;
    QString m_pendingWriteFailure;
    QSet<int> m_writeFailuresShown;
    qint64 m_rowsAffected = 0;
    int m_txDepth = 0;
    // The failure with which the engine ended the open unit's transaction itself.
    std::optional<DbError> m_unitLostBy;
    // DataFileHold objects alive now.
    int m_holds = 0;
    // The file was closed while a command held it, and has not been opened since: what
    // still reaches the object fails without the not-open messages, which on a desktop
    // would bring the main window's activation, and with it the same call, back again.
    bool m_closedForCommand = false;
    quint64 m_generation = 0;
    int m_lastError = 0;
    QString m_lastErrorText;
    int m_lastEngineCode = 0;
    std::vector<std::pair<int, std::function<void()>>> m_whenCommitted;
};

// The program's database object, created on first use and kept until the program
// ends. Its messages go to the Prompter the program sets with SetPrompter at
// start-up; until then they are dropped. Rules code takes a DBObj& instead.
DBObj& gDBObj();
