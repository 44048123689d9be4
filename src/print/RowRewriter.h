#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DBObj;

// Rewrites text columns of every row of a table in place, row by row, through one
// statement prepared once on the open connection: the masks and printed amounts of a
// print table of 10,000 rows cost milliseconds. `convert` gets the row's source texts
// (a Null as the empty text) and answers the new texts of the target columns, or
// false to leave the row alone. A failed write is logged under `label` by the
// database object (the statement is run again through Execute) and answers false.
class RowRewriter {
public:
    using Convert = std::function<bool(const QStringList& source, QStringList& target)>;

    static bool rewrite(DBObj& db, const QString& table, const QStringList& sourceColumns,
                        const QStringList& targetColumns, const QString& label, const Convert& convert);
};
