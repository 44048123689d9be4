#pragma once

#include <QString>

#include "DBObj.h"
#include "OpenDataFile.h"

// Reaches the database object's private error handling and log builder for tests.
class DBObjTestAccess {
public:
    static bool HandleDbError(DBObj& db, int number, const QString& description)
    {
        return db.HandleDbError(number, description);
    }
    static bool CreateSQLErrors(DBObj& db) { return db.CreateSQLErrors(); }
};

// The storage layer's tests start from a data file holding only the SQLErrors log.
class DataFileTest : public OpenDataFile {
protected:
    DataFileTest() : OpenDataFile(Start::ErrorLogOnly) {}
};
