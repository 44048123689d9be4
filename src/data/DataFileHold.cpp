#include "DataFileHold.h"

#include "DBObj.h"

DataFileHold::DataFileHold(DBObj& db)
    : m_db(db)
{
    ++m_db.m_holds;
}

DataFileHold::~DataFileHold()
{
    --m_db.m_holds;
}

bool DataFileHold::Held(const DBObj& db)
{
    return db.m_holds > 0;
}
