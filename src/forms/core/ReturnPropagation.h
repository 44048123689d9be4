#pragma once

#include <QString>
#include <QStringList>

class DBObj;
struct ReturnForm;
struct ReturnValues;

// Every return row keeps its own copy of its payer's name and address lines and of its
// recipient's identity. After a return is saved, these copies are written from the
// entry screen into the tables the schema registry's propagation layout says a saved
// return reaches, each in that table's own columns: the payer's copy into every row of
// the payer, the recipient's into every row of that recipient under that payer.

// The screen's values the copies are made of, in their stored form (QuoteForSql).
struct PropagationValues {
    QStringList Payer;             // name 1, name 2, address 1, address 2
    QStringList Recipient;         // TIN, first, last, middle, suffix, name 2, address, city line
    QString CompanyId;             // payer key (numbers compared as numbers)
    QString PersId;                // recipient key
};

// The values of a return screen, read from the form's role boxes.
PropagationValues PropagationValuesFromScreen(const ReturnForm& form, const ReturnValues& values);

// Writes the copies: the own table receives the payer's copy only, every other table a
// saved return reaches both. Rows that already hold the values are left alone. An empty
// or non-numeric payer key changes nothing; an empty recipient key only skips the
// recipient statements. True when every statement ran.
bool PropagateFromReturn(DBObj& db, const QString& ownTable, const PropagationValues& values);
