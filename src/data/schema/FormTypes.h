#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How a return of a form type is marked finished.
enum class FinishedTest {
    None,          // summary forms: one row per payer, nothing to finish
    FinishedFlag,  // the Yes/No column FINISHED is true
    YearMark,      // the text column YEAR holds "X" (W-2, W-2C)
};

// The facts of one form type that the navigator, the cascades, the propagations,
// print staging and e-file preparation share.
struct FormType {
    QString Key;                     // "1099MISC": the form key the navigator dispatches on
    QString Caption;                 // "1099-MISC": the printed name, the title of its messages
    QString EntryScreen;             // "frm1099MISC"
    QString Table;                   // "1099MISC": the return or summary table
    QString PrintTable;              // "Print99MISC", "TempPrint1096", ...
    QString EfileTable;              // "IRS_1099MISC", "SSA_W2"; empty when not e-filed
    QString ContinuationTable;       // "1095B2" for the 1095 forms; empty otherwise
    QString ContinuationPrintTable;  // "Print1095B2"; empty otherwise
    QString PersonFlagColumn;        // the PERSON Yes/No column; empty for summaries
    QString PayerPrefix;             // prefix of the payer's copied columns: "P_", "E_", ...
    QString RecipientPrefix;         // prefix of the recipient's copied columns; empty for summaries
    QString TinColumn;               // the recipient's TIN in the return table; empty for summaries
    QStringList NameColumns;         // the recipient's name columns in the return table
    FinishedTest Finished = FinishedTest::None;
    bool Summary = false;            // a transmittal: one row per payer
    QString SummaryKey;              // the summary the returns are totalled on: "1096", "W3", ...
    QString ClearMember;             // the entry screen's member that clears it for the next recipient
    // The clear member empties the holder or employee (the 1095 screens: the recipient
    // clear) rather than the whole screen.
    bool ClearKeepsPayer = false;

    // The condition that selects finished returns ("FINISHED <> 0", "YEAR = 'X'");
    // empty for summary forms.
    QString finishedCondition() const;
};

// The form types, one row per form key: the 28 return forms, then the 5 summary forms.
class FormTypes {
public:
    static const QList<FormType>& all();
    // The form type of that key, compared exactly; null when none.
    static const FormType* byKey(const QString& key);
};
