/*
 * Holds the state that one clean-up's steps share and builds the SQL they have in common. The
 * constructor derives the table name, payer key and statement label once, and the counting and
 * updating methods reuse them. Prefix lookups go through a cache that lasts as long as the run
 * object.
 */
#include "ImportCleanUpRun.h"

#include "ImportErrorList.h"
#include "ImportListedRows.h"
#include "ImportRun.h"
#include "ImportStatements.h"

ImportCleanUpRun::ImportCleanUpRun(DBObj& db, ImportRun& run, const ImportForm& form, EinPrefixLookup& prefixes)
    : db(db), run(run), form(form), fields(form.staged), staging(form.stagingTable()), payer(run.payer.key),
      payerText(QString::number(run.payer.key)), update(QStringLiteral("Update ") + form.stagingTable()),
      together(run.rowsTogether.isEmpty() ? staging : run.rowsTogether), m_prefixes(prefixes)
{
    ImportPrepareErrorRowsOfStagedRows(db);
}

QString ImportCleanUpRun::errorColumns() const
{
    return ImportErrorRowsOfStagedRows() + ImportErrorListSources(form, QStringLiteral("s")).join(QStringLiteral(", "));
}

qint64 ImportCleanUpRun::countStaged() const
{
    // Where every staged row is the payer's, the engine counts the table's rows without
    // reading one.
    if (run.stagedForPayerOnly)
        return ImportScalar(db, QStringLiteral("SELECT count(*) FROM ") + staging, {}, update).toLongLong();
    return ImportScalar(db, QStringLiteral("SELECT count(*) FROM ") + staging + QStringLiteral(" WHERE COMPFEDID = ?"),
                        {payer}, update)
        .toLongLong();
}

void ImportCleanUpRun::updateWhere(const QStringList& assignments, const QStringList& tests, const QString& label)
{
    // The parentheses keep the payer test over every alternative: tests a and b give COMPFEDID = ?
    // AND (a OR b). `tests` needs at least one entry, since empty parentheses are not valid SQL.
    ImportExec(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
                       + QStringLiteral(" WHERE COMPFEDID = ? AND (") + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
               {payer}, label);
}

bool ImportCleanUpRun::CachedPrefixes::hasPrefix(const QString& prefix)
{
    // A false answer is remembered too, so the key's presence, not its value, decides whether the
    // source is asked.
    const auto found = m_known.constFind(prefix);
    if (found != m_known.cend())
        return *found;
    const bool answer = m_source.hasPrefix(prefix);
    m_known.insert(prefix, answer);
    return answer;
}
