#include "Transaction.h"

#include "DBObj.h"
#include "DbError.h"
#include "JetErrors.h"
#include "WaitMs.h"

Transaction::Transaction(DBObj& db)
    : m_db(db)
{
    m_level = m_db.beginTransaction(m_savepoint);
    m_generation = m_db.connectionGeneration();
    BeginNoEventProcessing();
}

Transaction::~Transaction()
{
    // A connection closed (or replaced) meanwhile took its transaction with it.
    if (!m_done && m_db.connectionGeneration() == m_generation)
        m_db.rollbackTransaction(m_level, m_savepoint);
    if (!m_ended)
        EndNoEventProcessing();
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_db.connectionGeneration() != m_generation)
        throw DbError(JetError::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
    try {
        m_db.commitTransaction(m_level, m_savepoint);
    } catch (const DbError&) {
        // A refused commit of the outermost unit has undone it already: no transaction is
        // open while its failure is told.
        if (!m_db.InTransaction() && !m_ended) {
            m_ended = true;
            EndNoEventProcessing();
        }
        throw;
    }
    m_done = true;
    if (m_db.InTransaction())
        return;
    // The work is in the data file: the unit is over, and what it tells of it is told.
    m_ended = true;
    EndNoEventProcessing();
    for (const std::function<void()>& told : m_db.takeCommitted()) {
        try {
            told();
        } catch (const DbError&) {
            // What is told after the commit changes nothing of it; the failure was logged.
        }
    }
}
