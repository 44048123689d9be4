#pragma once

#include <QString>

#include "RecipientRecord.h"

class DBObj;
class Prompter;

// Writing the recipient on the screen: a new PERSON row, or the stored recipient's
// PERSON row with its recipient-pool rows and its account number for the chosen tax
// form; and the PersID the next new recipient of a payer gets.
//
// Both writes fit the address to its country first, on the screen as in the row: a
// Canadian address keeps the province combo and the postal code, another foreign one
// the region box (txtLocale) and the postal code, a United States one state and ZIP. A
// recipient without a country code and name is stored as one in the United States
// ("US", "UNITED STATES"), as the start-up would store it.
// Stored text keeps the program's convention (an apostrophe is stored as a double
// quote), except the general account number, which is kept as every return's account
// box stores one (StoredAccountNumber); every value reaches SQL as a bound parameter.
// Messages have the title "Recipient Data".

// Inserts the new recipient txtNewPersID of the payer txtCompanyID. First rebuilds the
// list name, then checks telephone (empty or 14 characters), street, city, and for the
// United States state and ZIP, for Canada the province, for a country other than the
// United States and Hong Kong the postal code; the first failure shows its message,
// names the box to focus in recipient.focusTo and answers false before anything is
// written. The general account number (cboControlID) is stored only while no tax form
// is chosen. An EIN recipient's TIN is marked as an EIN (CHKSSN 0) on the rows of every
// payer that carry it. One unit of work: false, with a message and nothing written,
// when a key is not a number or a statement fails. Clears bRecipientChanged on success.
bool InsertLine(DBObj& db, Prompter& prompter, RecipientRecord& recipient);

enum class UpdateLineResult {
    NothingDone,  // no recipient on the screen (txtPersID empty)
    Updated,
    Failed,       // nothing was written; a message said so
};

// Rewrites the stored recipient txtPersID of the payer txtCompanyID, found by the TIN
// it was loaded with (txtOldSSN; insertedSSN for a row this save inserted), and every
// recipient-pool row with the TIN it was loaded with, from the screen's texts as they
// stand; the general account number only while no tax form is chosen. Then records the
// account number chosen for a tax form (RecordControlID), which sets txtClientID to the
// client number it used. One unit of work; a recipient the data file no longer holds
// under that TIN (its row not updated) fails it, as a refused statement does. On
// success pnlCount reads "recipient/payee updated.", Timer1 runs and bRecipientChanged
// is cleared.
UpdateLineResult UpdateLine(DBObj& db, Prompter& prompter, RecipientRecord& recipient);

// The PersID the next new recipient of the payer txtCompanyID gets, as text: the
// payer's highest PersID plus one, "1" for a payer without recipients or when it cannot
// be read, and empty without a payer number.
QString NextPersID(DBObj& db, const RecipientRecord& recipient);
