#pragma once

#include <QString>

#include "RecipientRecord.h"

class DBObj;
class Prompter;

// The recipient module's services around a recipient's TIN: the TIN-layout flag of the
// payer's recipients, the duplicate counts the New and Save commands check, and the
// look-up that fills a new recipient's name and address from a recipient already on
// file with the same TIN.
//
// Stored text keeps the program's convention (an apostrophe is stored as a double
// quote); every value reaches SQL as a bound parameter.

// Sets PERSON.CHKSSN of every recipient of the payer txtCompanyID by the layout of its
// TIN: -1 for an SSN (a dash fourth), 0 for an EIN (a dash third) and "APPLIED FOR";
// another TIN keeps its flag. One unit of work: false when the payer number is not a
// number, or, with a message and nothing changed, when a statement fails.
bool CheckTINformat(DBObj& db, Prompter& prompter, const RecipientRecord& recipient);

// True when a recipient of the payer txtCompanyID has this TIN and the screen's first
// name, initial, last name and second name line (texts as they stand; a stored Null
// never equals an empty box). False when it cannot tell.
bool CountDupPerson(DBObj& db, const RecipientRecord& recipient, const QString& tin);
// The same, leaving out the recipient txtPersID; with no txtPersID (a new recipient)
// every recipient of the payer counts. Callers pass txtSSN as the TIN.
bool CountDupPersonOther(DBObj& db, const RecipientRecord& recipient, const QString& tin);

// Looks a TIN up among every payer's recipients and, when none has it, in the recipient
// pool. A recipient with it fills the screen (LoadPersonFields); a pool entry fills it
// from the navigator's RecipientTemp (LoadRecipientTempFields), which may not hold it
// yet: the screen then stays as it was. True when the TIN was found. txtSSN must hold
// the same TIN. A failure ends it quietly with what was found so far.
bool LookupTIN(DBObj& db, RecipientRecord& recipient, const QString& tin);

// Fills the names and address from a PERSON row with the TIN txtSSN (the payer's own
// recipient first, else the one of the lowest payer number), then shows its country (a
// row without one in the United States, FillUnitedStatesCountry):
// Canada with its province in the province combo, another country code with the
// province in txtLocale, and for any country but the United States the state emptied
// and disabled and the postal code in the ZIP row. The names are taken as stored (no
// list stores a sort placeholder, so a recipient named "ZZZ" keeps the name). False when
// no row has the TIN; throws DbError when the row cannot be read.
bool LoadPersonFields(DBObj& db, RecipientRecord& recipient);
// Fills the names and address from the RecipientTemp row with the TIN txtSSN, taken
// as stored apart from the names and address lines; country and layout stay. False
// when no row has the TIN; throws DbError when the row cannot be read.
bool LoadRecipientTempFields(DBObj& db, RecipientRecord& recipient);
