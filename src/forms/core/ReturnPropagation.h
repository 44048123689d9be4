#pragma once

#include <QHash>
#include <QString>

#include "PropagationLayout.h"

class DBObj;
struct ReturnForm;
struct ReturnValues;

// Every return row keeps its own copy of its payer's name and address lines and of its
// recipient's identity. After a return is saved, these copies are written from the
// entry screen into the tables the schema registry's propagation layout says a saved
// return reaches, each in that table's own columns: the payer's copy into every row of
// the payer, the recipient's into every row of that recipient under that payer. A
// column that names the forms whose saves write it is left alone by every other form.

// The screen's values the copies are made of, as the user typed them, by the role the
// layout names them with; each copy writes a value in the form its column keeps
// (StoredCopyText): the stored form of text, or as typed where that table's screen keeps
// the column so. A role without a value is not copied.
struct PropagationValues {
    // Name 1, name 2, address 1, address 2, and the TIN for the columns that name the form.
    QHash<CopyRole, QString> Payer;
    QHash<CopyRole, QString> Recipient;   // TIN, names, second name, street, city line, ...
    // What the form's own table receives besides the payer's lines (the payer's TIN),
    // and whether its rows of the recipient (the recipient's other returns) take the
    // recipient's copies too.
    QHash<CopyRole, QString> OwnPayer;
    bool OwnRecipientRows = false;
    // The form's own reach: tables reached only when named, columns left alone by table,
    // the recipient description on the W-2 family's tables (empty: "Update Employee").
    QStringList NamedTables;
    QList<std::pair<QString, CopyRole>> LeftColumns;
    QString EmployeeCopyLabel;
    QString CompanyId;             // payer key (numbers compared as numbers)
    QString PersId;                // recipient key
};

// The values of a return screen, read from the form's role boxes under its SaveCopies
// rules: a box whose save stores the stored form of text gives its text with the double
// quotes turned back into apostrophes (a reopened return shows some such boxes, the
// middle initial and the suffix, in their stored form), any other box its text as shown. A role the form does not have is not copied. A form that shows the second
// street line in a box of its own copies both lines joined as the street, and each line
// apart where a table keeps them apart.
PropagationValues PropagationValuesFromScreen(const ReturnForm& form, const ReturnValues& values);

// Writes the copies: the own table receives the payer's copy (and the recipient's when
// OwnRecipientRows), every other table a saved return reaches both. Rows that already
// hold the values are left alone. An empty or non-numeric payer key changes nothing; an
// empty recipient key only skips the recipient statements. True when every statement ran.
bool PropagateFromReturn(DBObj& db, const QString& ownTable, const PropagationValues& values);
