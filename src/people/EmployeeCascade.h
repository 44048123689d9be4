#pragma once

#include <QtGlobal>

#include "RecipientRecord.h"

class DBObj;
class Prompter;

// Deleting a recipient with everything that hangs on it: its returns in every table
// the schema registry marks for a recipient delete (the covered individuals of its 1095
// returns and its corrected W-2s included), its account numbers per tax form
// (ControlID), and its PERSON row. Only the rows of that recipient of that payer go:
// the same PersID under another payer is another recipient. The recipient pool keeps
// the recipient.

// Deletes the recipient txtPersID of the payer txtCompanyID as one unit of work, after
// the user confirmed. True when its PERSON row was deleted; false without a message
// when no recipient is on the screen (txtPersID empty); false with a message, and
// nothing deleted, when a key is not a number, no PERSON row has those keys, or a
// statement fails.
bool DeleteEmpRec(DBObj& db, Prompter& prompter, const RecipientRecord& recipient);

// The steps of DeleteEmpRec, each false on the first statement that fails. Run them
// inside a transaction: on their own they leave what they deleted before a failure.
// The recipient's returns (every table marked for a recipient delete but ControlID).
bool DeleteEmpForms(DBObj& db, qint64 companyId, qint64 persId);
// The recipient's account numbers per tax form (ControlID).
bool DeleteEmpControlIDs(DBObj& db, qint64 companyId, qint64 persId);
