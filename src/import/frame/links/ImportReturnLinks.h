#pragma once

#include <QString>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;

// The link of a payer's older returns to their recipients: the one step every form's
// import runs before it writes its own returns, the health-coverage forms' included.

// The return table a link goes through, and how a return there finds its person.
struct ImportLinkedReturns {
    QString table;                      // "1099DIV", the return table as the registry names it
    ReturnRecipientColumns recipient;   // its TIN and names; an empty name2: the table has no second name line
    // A recipient is its TIN alone: a return of a TIN other than "APPLIED FOR" finds the
    // recipients of its TIN, whatever their names.
    bool byTinAlone = false;
};

// Each of the payer's returns in the table that stands on another recipient than its own
// person's moves to that person, the lowest of its recipient keys: a return of the TIN
// applied for to the person of its key (ImportAppliedForKeys.h); another to the person
// its TIN and names are (ImportPeople, as a new return finds its recipient: its second
// name line where the table has one, its TIN alone where a recipient is). A return that
// finds no person keeps its key. The returns that move to one recipient are numbered after that
// recipient's highest return (or continuation row), in the order they stood (by the
// recipient they stood on, then their numbers), so no two returns share a key; every row
// of a moved return's continuation tables (the schema registry's) moves with it. A
// failure is ImportFailure `label`.
void LinkImportOlderReturns(DBObj& db, qint64 payer, const ImportLinkedReturns& returns, const QString& label);
