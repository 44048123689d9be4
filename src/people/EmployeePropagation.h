#pragma once

#include <QString>
#include <QStringList>

#include "PropagationLayout.h"
#include "RecipientRecord.h"

class DBObj;
class Prompter;
struct SchemaTable;

// Every return keeps its own copy of its recipient's names, TIN and address, and most
// the recipient's account number. After a recipient was saved these copies are
// rewritten from the recipient screen's values in every table the schema registry
// marks for recipient propagation, in the columns its propagation layout names for a
// recipient edit, for the returns of that recipient with that payer only, whatever
// their state (printed, filed, corrected, void). The account number is filled only
// into returns whose account column holds the empty text.
//
// The address copied: for the United States (txtCountryName "UNITED STATES", or no
// name at all) the state combo and the ZIP box; for any other country the province
// combo and the country name with the postal code ("CANADA, M5V 2T6"). The city loses
// its commas abroad, and at home only when it ends in one. The city line reads city,
// ", ", state, a blank and ZIP.

// Each copy is written in the stored form its column keeps (StoredCopyText).

// Rewrites the copies of the recipient txtPersID of the payer txtCompanyID as one unit
// of work. False when either key is empty or not a number (nothing written), or when a
// statement fails (nothing written, and a message says so).
bool UpdateEmployeeAllForms(DBObj& db, Prompter& prompter, const RecipientRecord& recipient);

// The columns of `table` that UpdateEmployeeAllForms rewrites, in the order it sets
// them; empty for a table it does not touch.
QStringList RecipientCopyColumns(const SchemaTable& table);
// The column of `table` that receives the account number (ACCT_NO; CONTR_NO on the
// W-2), and how many of its characters; empty and 0 when the table has none.
QString RecipientAccountColumn(const SchemaTable& table, int* length = nullptr);
