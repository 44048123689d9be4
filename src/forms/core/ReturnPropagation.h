#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DBObj;
struct ReturnValues;

// Every return row keeps its own copy of its payer's name and address lines and of its
// recipient's identity. After a return is saved, these copies are written from the
// entry screen into the return tables that carry them, each table with its own
// column names (recorded here as data): the payer's copy into every row of the payer,
// the recipient's into every row of that recipient under that payer.

// The copy columns of one return table. An empty recipient column is not written.
struct PropagationTarget {
    QString Table;
    QStringList PayerColumns;      // name 1, name 2, address 1, address 2
    // TIN, first, last, middle, suffix, name 2, address, city line
    QStringList RecipientColumns;
    QString RecipientDescription;  // "Update Person" or "Update Employee"
};

// The 24 return tables a 1099 family save writes, in their order.
const QList<PropagationTarget>& ReturnPropagationTargets();

// The screen's values the copies are made of, in their stored form (QuoteForSql).
struct PropagationValues {
    QStringList Payer;             // name 1, name 2, address 1, address 2
    QStringList Recipient;         // TIN, first, last, middle, suffix, name 2, address, city line
    QString CompanyId;             // payer key (numbers compared as numbers)
    QString PersId;                // recipient key
};

// The values of a 1099 screen with the usual box names (txtPayer, txt_EE_SSN, ...).
PropagationValues PropagationValuesFromScreen(const ReturnValues& values);

// Writes the copies: the own table receives the payer's copy only, every other target
// both. An empty or non-numeric payer key changes nothing; an empty recipient key only
// skips the recipient statements. True when every statement ran.
bool PropagateFromReturn(DBObj& db, const QString& ownTable, const QList<PropagationTarget>& targets,
                         const PropagationValues& values);
