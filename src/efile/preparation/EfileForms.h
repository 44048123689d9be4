#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What the e-file collection needs to know of one form type that can be e-filed: its
// tables, how a return row becomes a work row, and which work columns hold check marks.
struct EfileForm {
    QString Key;           // "1099MISC": the form key, also the return table's name
    QString Name;          // "1099-MISC": the form choice's text and the file name
    QString OptionCaption; // "1099-MISC", "W2", "1099 C": the caption of its hidden option button
    QString WorkTable;     // "IRS_1099MISC"
    QString FormTypeText;  // what the payer step writes into FormType
    QString MarkLabel;     // "99MISC": the tail of the e-filed flag's statement labels
    // Work column and the SQL expression over the return table that fills it, in the
    // insert's order. Expressions use the return table's own column names.
    QList<QPair<QString, QString>> Columns;
    // Check-mark columns of the work table, in the order the bit step converts them.
    QStringList BitColumns;
    bool SecondNameLine = true;   // rname1 takes PERSON.NAME2 when one is recorded
    bool TestsCorrected = true;   // only uncorrected returns are e-filed (not the W-2)
    bool W2 = false;              // the W-2: SSA_W2, kind letters and the payer's city line

    // The condition on the return table that selects the returns a collection takes:
    // finished, not corrected, not yet e-filed.
    QString eligibleCondition() const;
};

// Whether a work column of the form holds its text in the stored form of text (an
// apostrophe kept as a double quote), which the workbook turns back. False where a part
// of it comes from a return column that the form's screen keeps as typed (the account
// number; the middle initial and suffix of a form that keeps them as typed): the
// collection writes such a column as it reads, its other parts turned back, and the
// workbook takes it as it stands. The entry screens' rule of stored forms decides
// (StoredCopyText); a column the form does not fill from its return table (the address
// lines from the recipient's and payer's rows) holds the stored form.
bool EfileColumnInStoredForm(const EfileForm& form, const QString& workColumn);
// The expression that fills the work column, as the collection runs it: that of Columns,
// where the column is not in the stored form with each of its stored parts turned back.
QString EfileColumnSource(const EfileForm& form, const QString& workColumn);

// The ten form types of the e-file screen, in the order of its form choice.
const QList<EfileForm>& EfileForms();
// By form key ("1099MISC") or form name ("1099-MISC"); null when none.
const EfileForm* EfileFormByKey(const QString& key);
const EfileForm* EfileFormByName(const QString& name);
