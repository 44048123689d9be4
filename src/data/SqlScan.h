#pragma once

#include <QString>
#include <QStringView>

// What a record-set opener needs to know about a statement's text, read with a small
// tokenizer that skips literals, quoted names and comments.

// When the whole text is one table name (plain, "quoted" or [bracketed]), that name.
// Record sets accept a table name as their source.
bool IsBareTableName(QStringView sql, QString* name);

// Where a keyed dynaset can add the row id to a select: the position right after the
// leading SELECT (and ALL), or -1 when the statement is not a plain select of rows
// (no SELECT first, or DISTINCT, GROUP BY, a compound select or an aggregate function
// at the outer level): its rows then cannot be written back one by one.
qsizetype KeyInsertPosition(QStringView sql);

// The first word of the statement, in capitals (SELECT, UPDATE, ...); empty when none.
QString FirstKeyword(QStringView sql);

// The text as an SQL name: in double quotes, inner double quotes doubled.
QString QuoteIdentifier(const QString& name);
// `count` parameter marks for a statement's values: "?, ?, ?".
QString ParameterMarks(qsizetype count);
// A table or column name of the program's own in Jet's brackets: "[1099MISC]".
QString Bracketed(const QString& name);
