#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct FormType;
class DBObj;

// A recipient's account numbers: one general number (PERSON.ControlID) and one per
// return of a tax form (a ControlID row keyed by payer, recipient, client number and
// form key), copied into the return's account column (ACCT_NO; CONTR_NO on the W-2).
// The recipient screen's tax-form and account-number combos work through these.
//
// Stored text keeps the program's convention (apostrophes stored as double quotes),
// except a form's account number, which its ControlID rows and its return keep in the
// form the return's column stores it (StoredCopyText); every value reaches SQL as a
// bound parameter.

// The rows of the tax-form combo: an empty row, then the 24 form keys the selector
// offers ("W2", "1098", ..., "1099SA", ..., "5498SA").
QStringList TaxFormListKeys();

// The form type a selector key stands for: the form of that key, or the one whose
// caption without its dash is the key ("1099SA" is the 1099-SA, key 1099MSA). Null
// for the empty row or a key no form has.
const FormType* AccountFormType(const QString& selectorKey);
// The key ControlID.TaxForm stores for a selector key ("1099SA" -> "1099MSA"); the
// text itself when no form has it.
QString AccountTaxFormKey(const QString& selectorKey);

// One entry of the account-number list: the number shown and the client number of the
// return it belongs to (empty for the general number), which travels with the entry.
struct AccountNumberEntry {
    QString number;
    QString clientId;
};

// The account numbers listed for a selector key: the recipient's ControlID rows of
// that form with a number, in the text order of their client numbers ("1", "10",
// "2"); for the empty key, the recipient's general account number when it has one.
// An empty list when the look-up fails.
QList<AccountNumberEntry> AccountNumbersOf(DBObj& db, qint64 companyId, qint64 persId, const QString& selectorKey);

// The account number chosen on the recipient screen for one return.
struct ControlIdChoice {
    qint64 companyId = 0;
    qint64 persId = 0;
    QString selectorKey;     // the tax-form combo's text; empty: the general number
    QString clientId;        // the return's client number; empty for a new number
    QString accountNumber;   // the account-number combo's text
};

// Records the chosen number of a form: replaces the ControlID row of that return (a
// number typed for a form without one goes with client number "1", written back into
// `choice.clientId`), removes it when the number is empty, and copies the number into
// the return's account column. One unit of work: false, with nothing changed, when a
// statement fails. Nothing to do, and true, for the empty selector key (the general
// number is written with the PERSON row).
bool RecordControlID(DBObj& db, ControlIdChoice& choice);
