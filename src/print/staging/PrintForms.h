#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "TinMask.h"

// Which pseudo record numbers a form's staging answers with filler or totals rows.
enum class PseudoKeys {
    None,                    // W-2C: every key is staged
    NinetyNine,              // "99": the two-way void row or the totals row
    NinetyEightAndNinetyNine // "98": a void row; "99": a void row or the totals row
};

// The points at which the print commands empty a form's print table: before the returns
// of a preview or a print are staged, and after its forms came out.
enum class PrintTableClearing { PreviewStart, PreviewEnd, PrintStart, PrintEnd };

// A state line of a return: the columns emptied when its state tax is the empty text.
struct StateLineRule {
    QStringList cleared;
    QString taxColumn;
};

// Everything the print staging varies by form type: tables, columns, labels and the
// shape of the filler and totals rows.
struct PrintForm {
    QString key;                 // "1099MISC"
    QString formTable;           // "1099MISC", "W2"
    QString printTable;          // "Print99MISC"
    QString recipientPrefix;     // R_, D_, PO_, EE_
    QString payerPrefix;         // P_, C_, PA_, E_
    QString tinColumn;           // R_SSN, D_SSN, PO_SSN, EE_SSN
    QString maskColumn;          // R_FULLNAME, D_FULLNAME, PO_FULLNAME, EE_FULLNAME
    TinMaskRules maskRules = TinMaskRules::AllFive;
    QString finishedCondition;   // over the form table; empty: every return (W-2C)
    QString copyLabel;           // "Create Print99MISC"
    QString maskLabel;           // "Update Print99"
    QString totalsLabel;         // the totals row's insert: the copy's label but in the 1099-OID
    // The labels of the emptying of the print table, by PrintTableClearing.
    QString previewStartLabel = QStringLiteral("Clear off");   // "Clear off Print1099MISC"
    QString previewEndLabel = QStringLiteral("Clear off");
    QString printStartLabel = QStringLiteral("Clear off");
    QString printEndLabel = QStringLiteral("Clear off");
    // The state lines emptied on the copies whose state tax is empty: the entry
    // screen's state lines for a form that has its screen, otherwise listed here.
    QList<StateLineRule> stateLines;
    // A state line that only the copies clear: its boxes are no state line on the
    // entry screen (the W-2G's boxes 13 and 14, emptied where box 15 is).
    QList<StateLineRule> copyOnlyStateLines;
    // The name and address columns whose double quotes the copies print as apostrophes.
    QStringList quotedColumns;
    // Further text columns of the return printed the same way (the 1099-OID's description).
    QStringList quotedTextColumns;

    // Filler rows.
    PseudoKeys pseudoKeys = PseudoKeys::NinetyNine;
    bool twoWayVoidRow = false;  // one member adds the void row or the blank first-slot row
    QString voidLabel;           // "Insert Void99MISC"
    QString accountColumn;       // ACCT_NO, CONTR_NO (W-2), empty (W-2G)
    bool hasSecondNameLine = true;
    bool blankRowHasRecordNumber = false;   // the W-2 blank first-slot row carries ID_CLIENT '99'

    // Totals row.
    QStringList totalAmounts;    // summed, in this order; every row's amounts are then printed
    QStringList wholeAmounts;    // those of them printed as whole numbers (a count of shares)
    QStringList storedCounts;    // those of them printed as stored, "0" as "-0-" (shares)
    QStringList keptAmounts;     // those of them summed but left as they stand (W-2 box 9)
    QString totalsNameColumn;    // P_NAME: the payer box text
    QString totalsCountTextColumn;  // P_CSZ: "Total number of payees: "
    QString totalsCountColumn;   // P_PHONE: the number of returns
    QString countText;           // "Total number of payees: " / "Total number of employees: "
    QString yearMarkColumn;      // the column that holds 'YEAR-15'
    QString totalsRecordNumber = QStringLiteral("99");
    QString totalsFederalId;     // W-2G: 'XXXXXXXXX'
    bool totalsVoidMark = true;  // the totals row prints VOID marked; the W-2G's has no VOID
    bool markAccountOnSecondName = false;  // ID_CLIENT '99', ACCT_NO 'ZZZZZZZ' where NAME2 = 'ZZZ'
    bool markControlNumber = false;        // W-2: CONTR_NO 'ZZZZZZZ' where EE_LNAME = 'ZZZ'
    bool tinFromMaskOnVoid = false;        // TIN = masked column where VOID = 'X'
    bool tinFromMaskOnFillerName = false;  // W-2G: EE_SSN = EE_FULLNAME where EE_FNAME = 'ZZZ'

    // "99MISC": the printed-flag labels' form part ("SetPrinted 99MISC").
    QString flagName() const { return printTable.mid(5); }
    QString firstNameColumn() const { return recipientPrefix + QStringLiteral("FNAME"); }
    QString lastNameColumn() const { return recipientPrefix + QStringLiteral("LNAME"); }
    QString secondNameColumn() const { return recipientPrefix + QStringLiteral("NAME2"); }
    bool hasTotals() const { return !totalAmounts.isEmpty(); }
    QString clearLabel(PrintTableClearing point) const
    {
        switch (point) {
        case PrintTableClearing::PreviewStart:
            return previewStartLabel;
        case PrintTableClearing::PreviewEnd:
            return previewEndLabel;
        case PrintTableClearing::PrintStart:
            return printStartLabel;
        case PrintTableClearing::PrintEnd:
            return printEndLabel;
        }
        return previewStartLabel;
    }
    // Every state line the copies clear: the screen's, then those of the copies only.
    QList<StateLineRule> clearedStateLines() const { return stateLines + copyOnlyStateLines; }
    // Every column the quote passes turn: the name and address columns, then the others.
    QStringList allQuotedColumns() const { return quotedColumns + quotedTextColumns; }
    // The SQL function that gives one of the total amounts its printed form; empty for
    // an amount left as it stands.
    QString amountFunction(const QString& column) const
    {
        if (keptAmounts.contains(column, Qt::CaseInsensitive))
            return {};
        if (storedCounts.contains(column, Qt::CaseInsensitive))
            return QStringLiteral("PrintedStoredCount");
        if (wholeAmounts.contains(column, Qt::CaseInsensitive))
            return QStringLiteral("PrintedWholeAmount");
        return QStringLiteral("PrintedAmount");
    }
};

// The 26 form types that stage returns for printing, in the print screen's order.
class PrintForms {
public:
    static const QList<PrintForm>& all();
    // The form of that key ("1099MISC"), compared exactly; null when none stages.
    static const PrintForm* byKey(const QString& key);
    // Every print table that the reset empties, with the label of its statement.
    struct ResetStep {
        QString table;
        QString label;
    };
    static const QList<ResetStep>& resetSteps();
};
