#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <optional>

#include "BoxTable.h"

class DBObj;
struct ReturnForm;
struct ReturnValues;

// One statement with its values, ready for DBObj::Execute. Table and column names come
// from the box table and the form's facts only; every value is a bound parameter.
struct BoundStatement {
    QString Sql;
    QVariantList Params;
    QString Description;   // the label a failure is logged under
};

// Runs it; true when the database object answered 0.
bool RunStatement(DBObj& db, const BoundStatement& statement);

// The stored value of one box in a statement of the return: amounts (and boxes stored
// as amounts) without separators, text through QuoteForSql, a box stored as held in that
// statement as it stands.
QString StoredValue(const Box& box, const ReturnValues& values, BoxWrite statement = BoxWrite::Update);
// Whether the return's full write (the update) stores the box's text in the stored form
// of text, an apostrophe as a double quote; false for a box the save keeps as typed, and
// for one bound to no column.
bool StoresQuotedText(const ReturnForm& form, const Box& box);
// The same of the form's column: true for a column no box of the form is bound to, which
// every other route writes in the stored form of text.
bool StoresQuotedColumn(const ReturnForm& form, const QString& column);
// The stored text of the box of a role (empty for a role the form lacks): through
// QuoteForSql, or as it stands for a box stored as held. What the recipient's row and
// the copies into other returns take of the form's boxes.
QString StoredRoleText(const ReturnForm& form, const ReturnValues& values, const QString& roleBox);
// The value a statement binds for the box: its stored text, or for a date column its
// date or Null.
QVariant BoundValue(const Box& box, const ReturnValues& values, BoxWrite statement = BoxWrite::Update);
// Whether a statement that writes the box writes it now: a box written as a date only
// while it holds a valid date.
bool WritesColumn(const Box& box, const ReturnValues& values);

// INSERT of a return row: the payer, recipient and record-number keys, then every box
// the statement writes (BoxWrite::Insert or BoxWrite::Create) in their stored form.
// None when a key is not a number.
std::optional<BoundStatement> ReturnInsertStatement(const ReturnForm& form, const ReturnValues& values,
                                                    BoxWrite statement, const QString& description);

// The TIN change: every return of the recipient at the payer (all record numbers)
// stored under the remembered TIN takes the TIN on the screen ("Update TIN").
std::optional<BoundStatement> TinChangeStatement(const ReturnForm& form, const ReturnValues& values);

// The main UPDATE: every box written by BoxWrite::Update and the form's emptied
// columns, on the row of the screen's TIN (the stored TIN for a form whose update finds
// it so), PERSID, record number, payer TIN and the navigator's payer key.
std::optional<BoundStatement> ReturnUpdateStatement(const ReturnForm& form, const ReturnValues& values,
                                                    qint64 navigatorPayerKey);
