#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class DBObj;
class Prompter;

// The 1096 screen's rules: its form-type boxes, which box shows which Temp1096 column,
// the totals over every filing, the view of one stored filing, the e-mail shared by the
// payer's rows and the save.

// One form-type box of the 1096 screen.
struct FormBox1096 {
    const char* control;        // "txtMISC"
    const char* key;            // "1099MISC"; null for the boxes that do nothing
    bool payerFromName = false; // the payer test reads the navigator's payer-name box, not its label
    bool school = false;        // the message without a payer names a school
    bool methodEnabled = true;  // the filing-method list afterwards (Select1096FormBox)
    bool storedView = true;     // Paper and E-File show its stored rows (not 1097BTC)
};
// Every form-type box in screen order (txt1098Q, txt1099K and txt1099H have no key).
const QList<FormBox1096>& FormBoxes1096();
// The live box of a form key; null for none.
const FormBox1096* FormBox1096ForKey(const QString& formKey);
// The keys written to the navigator's print form key as the screen is left, in the order
// tested (the last marked one wins).
const QStringList& DeactivateOrder1096();

// A bound column of Temp1096 and its box, in the binding's order.
struct Bound1096Column {
    QString column;
    QString control;
    bool number = false;   // COMPFEDID, totCount
};
const QList<Bound1096Column>& Bound1096Columns();

// "No information of 1099MISC for this payer." and the request to pick the proper box.
QString NoInformation1096Text(const QString& formKey);
// Show1096Instructions: the two steps that lead to a 1096 summary.
void Show1096Instructions(Prompter& prompter);

// Create1096Totals: Temp1096 := the payer's totals of its finished, not void returns of
// the form type over every filing (FILING left Null) with the final mark of its stored
// 1096 row of the type. True when Temp1096 holds a row (the screen binds it); otherwise
// the no-information message was shown (also for 1097BTC, 1098C and any key without a
// totals rule, which run no statement). A total too large to hold: its message, False.
bool Create1096Totals(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, const QString& formKey);
// Load1096Data: Temp1096 := the payer's stored 1096 row of the form type and filing
// ("P" or "E"). True when there is one; without one the screen is emptied before it
// shows NoInformation1096Text.
bool Load1096Data(DBObj& db, std::optional<qint64> payerKey, const QString& formKey, const QString& filing);
// Update1096Email: with the screen's e-mail box empty (`shownEmail`), the first stored
// e-mail of the payer's 1096 rows (in e-mail order) is written to all of them. Returns
// what the e-mail box shows afterwards.
QString Update1096Email(DBObj& db, qint64 payerKey, const QString& shownEmail);

// The boxes' texts by control name ("txtPayer", "txtMISC", ...).
using Boxes1096 = QHash<QString, QString>;

// What Update1096 came to.
struct Save1096Result {
    enum class Outcome {
        NoPayer,          // txtPayer empty: nothing written, nothing shown
        MissingContact,   // the message was shown; the focus belongs in txtContact
        MissingPhone,     // ... in txtPhone
        Saved,            // written; "Tax form has been saved." told once committed
        Failed,           // a statement failed; nothing was kept
    };
    Outcome outcome = Outcome::NoPayer;
    bool rowWritten = false;   // the shown row was written (the member's result)
};

// Update1096 (its record side): with the payer, contact and phone given, writes the
// shown row into the payer's [1096] rows of the navigator's form type (under "P" or "E"
// only the row of that filing; under "A" the payer block, contact, final mark and marks
// of both, not the totals, which hold both filings together; a payer without a stored row
// of the type has none to write there) when the count box holds a count, then the contact into the payer's [1096] and W3 rows and its COMPANY row, the
// phone into its [1098E] and [1098T] returns and a typed e-mail into COMPANY. One unit
// of work. The name and address boxes are taken trimmed. Once the save is committed
// (with the unit of work it runs in), `kept` runs (the screen shows its saved notice)
// before "Tax form has been saved." is shown. A failure is told with its reason.
Save1096Result Save1096(DBObj& db, Prompter& prompter, std::optional<qint64> navigatorPayer, const QString& formKey,
                        const QString& method, const Boxes1096& boxes, const std::function<void()>& kept = {});
