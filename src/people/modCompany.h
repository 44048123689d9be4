#pragma once

#include <QString>
#include <QtGlobal>

#include "PayerRecord.h"

class DBObj;
class Prompter;
class RecordSet;

// The payer module: loads a payer (a COMPANY row) into the payer screen's values,
// blanks them for a new payer, reads them back into a payer record, checks them and
// updates or inserts the row. Every message it shows has the title "Payer Data".
//
// Stored text keeps the program's convention: an apostrophe is stored as a double
// quote (QuoteForSql) and shown as an apostrophe again (UnquoteFromSql). Values reach
// SQL as bound parameters.

// The apostrophe statements once wrapped around text values, and the empty text screens
// assign when they clear a control. The main window sets both when it loads and when
// another data file is opened.
extern QString gQuote;
extern QString gEmptyText;

// The payer record the insert and the delete build their statements from: the screen's
// values with blanks cut at both ends and every text through QuoteForSql.
struct CompanyRec {
    qint64 CompanyID = 0;
    QString Comp_ID;      // the EIN; empty for an SSN or "APPLIED FOR"
    QString E_SSN;        // the SSN or "APPLIED FOR"
    QString Name;
    QString Name2;
    QString Address1;
    QString Address2;
    QString Telephone;
    QString City;
    QString State;
    QString Zip;
    QString Province;     // from the province combo (Canada)
    QString Locale;       // from the region box (other foreign countries)
    QString PostalCode;
    QString CountryCode;
    QString CountryName;
    QString OfficeCode;
    QString ContactName;
    QString Email;
    QString Type;
    QString Kind;
    bool SelComp = false;
};

// Blanks every payer value: empty texts, the placeholders "City", "ZIP", "ST",
// "Type (For W2 Only)", "Kind (For W3 Only)", the country "UNITED STATES" ("US").
// The payer number stays only when an entry screen opened the payer screen.
void ClearCompanyFields(PayerRecord& payer, bool payerEditFromForm);
// ClearCompanyFields, then the new-payer mode (chkNewRec 1, chkChgMade 0).
void StartNewCompany(PayerRecord& payer, bool payerEditFromForm);
// The stored-payer mode: chkChgMade 1, chkNewRec 0.
void MarkCompanyLoaded(PayerRecord& payer);

// The payer number the payer screen loads: the overview's payer when the overview
// opened it (payerEditFromForm false), else the navigator's payer when an entry
// screen opened it (payerEditFromMaster false), else "0".
QString PayerNumberToLoad(bool payerEditFromForm, bool payerEditFromMaster, const QString& overviewPayerID,
                          const QString& navigatorCompID);
// Loads the COMPANY row of that payer number into `payer` and puts it in the
// stored-payer mode, also when no row has that number. A number that is not a whole
// number, or a query that cannot be opened, ends it quietly with `payer` as it was.
// True when a row was loaded.
bool LoadCurrentCompany(DBObj& db, PayerRecord& payer, const QString& payerNumber);
// Copies the current row of a COMPANY query into `payer` (Null columns as empty text,
// texts through UnquoteFromSql) and sets the address captions by the country code.
// Throws DbError when the row lacks a payer column. The country combo of a payer
// outside the United States is left to the screen.
void LoadCompanyFields(const RecordSet& row, PayerRecord& payer);

// The payer record of the screen's values; the TIN goes into Comp_ID only for an EIN
// that is not "APPLIED FOR", into E_SSN otherwise.
CompanyRec ReadCompanyFields(const PayerRecord& payer);

// True when no other payer has the same name, second name line and TIN (a stored
// payer: another name than the one loaded). False when the name is empty or the query
// cannot be opened; true with neither TIN kind chosen or neither mode set.
bool CheckDupCompanyName(DBObj& db, const PayerRecord& payer);
// True when no other payer has the same location code and TIN (a new payer: and the
// same name). Like CheckDupCompanyName when it cannot tell, and false when the payer
// number is not a whole number; no query runs then.
bool CheckDupLocationCode(DBObj& db, const PayerRecord& payer);

// Rewrites the stored payer's COMPANY row from the screen's values after both
// duplicate tests. False, with a message, when a test fails or the row could not be
// written; nothing is written then. While the data file is closed (a backup or a
// restore holds it so) false without a message: no test runs and nothing is written.
// So too the saves below.
bool SaveCompData(DBObj& db, Prompter& prompter, const PayerRecord& payer);
// Save of a stored payer as one action: SaveCompData's duplicate tests, then its row
// and the copies UpdateCompanyAllForms writes into every form table, in one
// transaction: both kept or neither. False, with a message, when a test refuses or a
// statement fails; nothing is written then. Sets payer.txtTINEnabled as
// UpdateCompanyAllForms does.
bool SaveCompDataAndForms(DBObj& db, Prompter& prompter, PayerRecord& payer);
// Checks `rec` and inserts it as a new COMPANY row. False, with a message, when a
// check fails (the address, telephone, TIN and contact checks also set payer.Timer1)
// or the row could not be written; nothing is written then. Empties the fields of
// `rec` that do not belong to its country.
bool InsertCoRec(DBObj& db, Prompter& prompter, PayerRecord& payer, CompanyRec& rec);
// ReadCompanyFields and InsertCoRec; after the insert the stored-payer mode.
bool SaveNewCompany(DBObj& db, Prompter& prompter, PayerRecord& payer);

// The payer screen knows some of these by other names.
inline void ClearPayerFields(PayerRecord& payer, bool payerEditFromForm)
{
    ClearCompanyFields(payer, payerEditFromForm);
}
inline void SetNewPayerMode(PayerRecord& payer, bool payerEditFromForm)
{
    StartNewCompany(payer, payerEditFromForm);
}
inline bool LoadCurrentPayer(DBObj& db, PayerRecord& payer, const QString& payerNumber)
{
    return LoadCurrentCompany(db, payer, payerNumber);
}
inline CompanyRec GatherPayerFields(const PayerRecord& payer)
{
    return ReadCompanyFields(payer);
}
inline bool AddNewPayer(DBObj& db, Prompter& prompter, PayerRecord& payer)
{
    return SaveNewCompany(db, prompter, payer);
}
