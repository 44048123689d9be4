#pragma once

#include <QString>

// A saved query of the data file: a view with its name and its select statement.
struct QueryDef {
    QString Name;
    QString SQL;
};
