#pragma once

#include <functional>

class DBObj;

// Drops every e-file work table (and the older ones a data file may still hold), so the
// form type picked next gets a new, empty table. A table that is not there leaves its
// row in the SQL error log and the next one is dropped all the same.
void DropEfileWorkTables(DBObj& db, const std::function<void()>& processEvents = {});
// Rebuilds IRS_Postal with its 33 states and creates EfileLog when the data file has
// none. Failures of the table builders reach the caller as DbError.
void RebuildIrsPostal(DBObj& db, const std::function<void()>& processEvents = {});
