#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The keys of one chosen return: the recipient within the payer and the return's
// record number. Keys travel as values, never cut from a list's display text.
struct PrintReturnKey {
    qint64 persId = 0;
    QString idClient;
};

// The value of a print-screen check box: 0 unticked, 1 ticked, 2 greyed. A greyed
// box counts as neither ticked nor unticked where the staging tests for exactly 1 or 0.
enum class CheckValue { Unticked = 0, Ticked = 1, Greyed = 2 };

// What the print screen has chosen for one print job, read from its controls by the
// screen and handed to the staging, which never reads a widget.
struct PrintContext {
    QString formKey;                 // the form type: "1099MISC", "W2", ...
    qint64 payerKey = 0;             // the chosen payer's COMPANYID (compared with COMPFEDID)
    QString payerText;               // the payer box's text, printed on the totals form
    QList<PrintReturnKey> returns;   // the chosen returns, in list order (no pseudo lines)

    CheckValue voidForms = CheckValue::Unticked;   // "Print Void (X) on blank form"
    CheckValue totalForm = CheckValue::Unticked;   // "Print total on last blank form "
    CheckValue secondForm = CheckValue::Unticked;  // "Print on second form (2 UP forms only)"

    bool corrected = false;          // "Correction"
    bool copyA = false, copyB = false, copyC = false, copyD = false, copy1 = false, copy2 = false;
    bool continuation = false;       // the 1095 continuation form
    bool maskRecipientTin = true;    // "Show only the last 4 digits of SSN on recipient's copy?"
    QString filingMethod = QStringLiteral("P");   // "P" paper, "E" e-file, "A" all
    QString w3State;                 // the W-3 state; empty for all states
    QString w3cYear;                 // the W-3C corrected year
    QString w3cState;                // the W-3C state; blank for none
};
