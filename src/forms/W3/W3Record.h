#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "ListLine.h"
#include "modW3.h"

class DBObj;
class Prompter;

// The W-3 screen's record rules: which box shows which column, the save, the state
// boxes and the navigator's list of the payer's W-2s. The screen reads its boxes into a
// W3BoxTexts and hands it here.

// The boxes' texts by control name ("txtControl", "txt941", "Label66", ...).
using W3BoxTexts = QHash<QString, QString>;

// A bound column of TempW3 and its box, in the binding's order.
struct W3BoundColumn {
    const char* column;
    const char* control;
    bool number = false;   // TOT_FORMS
};
const QList<W3BoundColumn>& W3BoundColumns();

// The kind-of-payer boxes in the save's order (941, 943, military, 944, CT-1, household,
// Medicare, sick pay) and the kind-of-employer boxes with their COMPANY.KIND texts.
const QStringList& W3PayerTypeBoxes();
const QList<std::pair<QString, QString>>& W3EmployerKindBoxes();
// The 25 return tables and the column of the payer's telephone the W-3 save writes.
const QList<std::pair<QString, QString>>& W3PhoneColumns();

// What UpdateW3 came to.
struct W3SaveResult {
    enum class Outcome {
        NoEmployer,       // box f empty: nothing written, nothing shown
        MissingContact,   // the message was shown; the focus belongs in txtContact
        MissingPhone,     // ... in txtPhone
        AmountRefused,    // the message was shown; the focus belongs in refusedBox
        Saved,            // written; "Tax form has been saved." told once committed
        Failed,           // a statement failed; nothing was kept
    };
    Outcome outcome = Outcome::NoEmployer;
    bool headerWritten = false;   // the W-3 row was written ("W-3 form updated.")
    QString refusedBox;           // the amount box that holds no amount W-3 takes
};

// UpdateW3: writes what the user may change on the W-3 into the payer's W3 row of the
// filing (both rows for "A"), the kinds, contact, phone and fax into the payer's COMPANY
// row, the contact into its [1096] rows, the phone into its rows of the 25 form tables
// and the e-mail into COMPANY, then turns the Null state totals of W3 into empty texts.
// Box c is not written. One unit of work; a failure is told with its reason, the saved
// message once the work is committed. Before anything is written, box 12b or 14
// holding what is no amount ("-0-" among them) or more than ten digits before the point
// is refused with the message that says so (AmountRefused, the box in refusedBox).
W3SaveResult SaveW3(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, const QString& method,
                    const W3BoxTexts& boxes);

// StateListW3: the empty entry, then the distinct state codes of line 1 and then of
// line 2 of the W-2s with the employer's EIN under the filing ("P", "E", "A"), each in
// ascending order, empty codes left out.
QStringList StateListW3(DBObj& db, const QString& ein, const QString& method);
// StateDupeRemove: every code after the first entry kept once (compared without regard
// to case, the earlier kept).
QStringList StateDupeRemove(const QStringList& states);
// The payer's state ID row for a state: its State and StateID; none without a row.
std::optional<std::pair<QString, QString>> W3StateId(DBObj& db, const QString& ein, const QString& state);

// Box c and boxes 16 to 19 as the screen shows them.
struct W3StateBoxes {
    QString count;        // txtC: empty for none
    QString stateWages;   // txt16 ... txt19: "###,###,##0.00", empty for zero
    QString stateTax;
    QString localWages;
    QString localTax;
};
// DisplayStateInfoAll / DisplayStateInfoFiling: the payer's finished W-2s of the filing
// counted and their state lines summed for a state (a W-2 with the state on both lines
// counts twice) or, with the state blank, over every state line.
W3StateBoxes StateTotalsW3(DBObj& db, qint64 payerKey, const QString& method, const QString& state);

// SearchEmployeeW3: one line per W-2 of the payer under the filing of a recipient whose
// W-2 flag is set, ordered by the account number of the recipient's first W-2 (as an
// expression; PERSON is not rewritten), SSN and filing. RecipientTemp is emptied.
std::vector<ListLine> SearchEmployeeW3(DBObj& db, qint64 payerKey, const QString& method);
