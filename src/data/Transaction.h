#pragma once

#include <QtGlobal>

class DBObj;

// One unit of work on the database object:
//     Transaction tx(db); ... tx.commit();
// Whatever was not committed is rolled back when the object goes. A transaction
// opened inside another is a savepoint of it. While any is open no event-loop pass
// runs (WaitMs only sleeps), so no other action can start in the middle.
class Transaction {
public:
    // Throws DbError when no database is open or the transaction cannot start.
    explicit Transaction(DBObj& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes the work permanent (for a nested one: part of the enclosing one). Throws
    // DbError when that fails: the outermost one is then rolled back whole before the
    // throw, holding no lock; a nested one is rolled back by the destructor. The commit
    // of the outermost one ends it and then runs what DBObj::WhenCommitted was handed in it.
    void commit();
    bool committed() const { return m_done; }

private:
    DBObj& m_db;
    int m_level = 0;
    bool m_savepoint = false;
    quint64 m_generation = 0;
    bool m_done = false;
    bool m_ended = false;   // the no-event-processing span is over
};
