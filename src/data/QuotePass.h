#pragma once

#include <QString>
#include <QStringList>

class DBObj;

// Names and addresses are stored with every apostrophe as a double quote and printed
// with the apostrophe. A quote pass turns the listed columns of every row of a table
// (staged print copies) from one form into the other in one statement; a Null becomes
// the empty text and the other columns keep their text.
enum class QuoteDirection {
    ToDisplay,   // double quotes become apostrophes
    ToStored,    // apostrophes become double quotes
};

// False, with nothing changed, when the statement fails.
bool ConvertQuotedColumns(DBObj& db, const QString& table, const QStringList& columns, QuoteDirection direction,
                          const QString& label);
