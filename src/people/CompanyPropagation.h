#pragma once

#include <QStringList>

#include "PayerRecord.h"

class DBObj;
class Prompter;
struct SchemaTable;

// Every form table keeps its own copy of the payer's name, TIN, address and contact
// beside the payer's key. After a stored payer was saved, these copies are rewritten
// from the payer screen's values in every table the schema registry marks for payer
// propagation, in the columns its propagation layout names for a payer edit; a payer
// whose TIN is an SSN loses its rows in the tables marked for the SSN purge (W-2, W-3,
// W-3C), and when it had W-2 rows its recipients' W-2 flag.

// Rewrites the copies of the payer `payer.lblCo` as one unit of work. False when the
// payer number is empty or not a number (nothing written), or when a statement fails
// (nothing written, and a message says so). Sets payer.txtTINEnabled when W-3 or W-3C
// rows of an SSN payer were deleted. The W-2 family (W-2, W-2C, W-3, W-3C) is updated
// only for a payer with an EIN, not "APPLIED FOR".
bool UpdateCompanyAllForms(DBObj& db, Prompter& prompter, PayerRecord& payer);
// The same statements without the message, for an action that writes more in the same
// unit of work: false when the payer number is not a number or a statement failed
// (nothing of them is kept). `tinBoxFreed` says whether the TIN box is to be enabled
// again. Throws DbError when no data file is open.
bool CopyCompanyIntoForms(DBObj& db, const PayerRecord& payer, bool& tinBoxFreed);

// The columns of `table` that UpdateCompanyAllForms writes, in the order it sets them;
// empty for a table it does not touch.
QStringList PayerCopyColumns(const SchemaTable& table);
