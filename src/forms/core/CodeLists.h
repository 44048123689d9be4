#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DBObj;

// The entries of a code list kept in a column of a reference table: an empty entry
// first, then each stored code once (Nulls left out), in code order. The table and
// column come from a box row, never from what the user typed. None when the query
// failed (the database object has logged it).
std::optional<QStringList> FillListFromColumn(DBObj& db, const QString& table, const QString& column);
