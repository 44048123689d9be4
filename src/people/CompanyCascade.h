#pragma once

#include <QDate>

#include "PayerRecord.h"
#include "modCompany.h"

class DBObj;
class Prompter;

// Deleting a payer with everything that belongs to it: its returns, transmittals and
// continuation rows, its recipients and their account numbers, its e-file log, state
// ID, payer-error and notes rows, and its COMPANY row; the deletion is recorded in
// LogDeleted. The tables are the ones the schema registry marks for a payer delete.

// Asks the user to confirm, then deletes the payer on the screen as one unit of work.
// True when it was deleted (payer.pnlStatus then reads " Record deleted."); false when
// no payer is on the screen, the user declines, or a statement fails, in which case
// nothing is deleted and a message says so. `today` dates the LogDeleted row.
bool DeleteCoRec(DBObj& db, Prompter& prompter, PayerRecord& payer, const QDate& today);

// The steps of DeleteCoRec, each false on the first statement that fails. Run them
// inside a transaction: on their own they leave what they deleted before a failure.
// The payer's rows of every form, work and side table marked for a payer delete,
// other than the recipients, their account numbers and the notes. State ID rows are
// keyed by the payer's TIN: an EIN, or an SSN; a payer whose TIN is "APPLIED FOR"
// keeps them, since that text does not tell payers apart.
bool DeleteCompanyForms(DBObj& db, const CompanyRec& rec);
// The payer's recipients (PERSON).
bool DeleteCompanyPersons(DBObj& db, const CompanyRec& rec);
// The payer's recipients' account numbers (ControlID).
bool DeleteCompanyControlIDs(DBObj& db, const CompanyRec& rec);
