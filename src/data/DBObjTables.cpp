// The database object's table builders and saved queries.
#include "DBObj.h"

#include "CoreTables.h"
#include "JetErrors.h"
#include "SqlScan.h"
#include "SqlStatement.h"
#include "TableDef.h"

bool DBObj::BuildTable(const TableDef& def)
{
    requireOpen();
    const QStringList statements = def.CreateStatements();
    // The table and its indexes arrive together or not at all. Outside a unit of work the
    // savepoint is the outermost transaction, and its release the commit.
    requireOwnTransaction(QStringLiteral("BuildTable"));
    const bool outermost = m_txDepth == 0;
    runQuiet(QStringLiteral("SAVEPOINT tallyform_build"));
    try {
        for (const QString& sql : statements) {
            SqlStatement statement = SqlStatement::Prepare(dbHandle, sql);
            statement.Run();
        }
        runQuiet(QStringLiteral("RELEASE tallyform_build"));
    } catch (const DbError& error) {
        noteError(error.number(), error.description(), error.engineCode());
        if (outermost) {
            // A release the file refuses leaves the savepoint open with its locks.
            rollBackEngine();
        } else {
            try {
                runQuiet(QStringLiteral("ROLLBACK TO tallyform_build"));
                runQuiet(QStringLiteral("RELEASE tallyform_build"));
            } catch (const DbError&) {
                // The builder's own failure is the one to report.
            }
        }
        throw;
    }
    return true;
}

bool DBObj::CreateID()
{
    return BuildTable(IDTableDef());
}

bool DBObj::CreateEINList()
{
    return BuildTable(EINValidationTableDef());
}

bool DBObj::CreateSQLErrors()
{
    return BuildTable(SQLErrorsTableDef());
}

bool DBObj::CreateNOXML()
{
    return false;
}

std::optional<QueryDef> DBObj::CreateQD(const QString& strName, const QString& strSQL)
{
    try {
        requireOpen();
        // Tables and saved queries share one name space, without regard to case.
        SqlStatement existing = SqlStatement::Prepare(
            dbHandle, QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE "
                                     "AND type IN ('table', 'view')"));
        existing.Bind({strName});
        if (existing.Step()) {
            const bool savedQuery = existing.Column(0).toString() == QLatin1String("view");
            existing.Finalize();
            if (savedQuery) {
                SqlStatement drop = SqlStatement::Prepare(dbHandle, QStringLiteral("DROP VIEW ") + QuoteIdentifier(strName));
                drop.Run();
            }
            throw DbError(JetError::ObjectExists, QStringLiteral("Object '%1' already exists.").arg(strName));
        }
        existing.Finalize();
        // The select must stand on its own first: a view over a bad statement would be
        // stored and fail only when read.
        SqlStatement::Prepare(dbHandle, strSQL);
        SqlStatement create = SqlStatement::Prepare(
            dbHandle, QStringLiteral("CREATE VIEW ") + QuoteIdentifier(strName) + QStringLiteral(" AS ") + strSQL);
        create.Run();
    } catch (const DbError& error) {
        noteError(error.number(), error.description());
        return std::nullopt;
    }
    qdLast = QueryDef{strName, strSQL};
    noteError(0, QString());
    return qdLast;
}

std::optional<QueryDef> DBObj::DeleteQD(const QString& strName)
{
    requireOpen();
    SqlStatement existing = SqlStatement::Prepare(
        dbHandle, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE"));
    existing.Bind({strName});
    const bool found = existing.Step();
    existing.Finalize();
    if (!found)
        throw DbError(JetError::ItemNotFound, QStringLiteral("Item not found in this collection."));
    SqlStatement drop = SqlStatement::Prepare(dbHandle, QStringLiteral("DROP VIEW ") + QuoteIdentifier(strName));
    drop.Run();
    return qdLast;
}
