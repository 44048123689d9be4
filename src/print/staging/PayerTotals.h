#pragma once

#include <QList>
#include <QString>

#include "Cents.h"
#include "ReportChoice.h"

class DBObj;

// The per-payer totals of the Totals Report: one row per form type, the values with
// which the one totals run fills its form's print table.

// How a summed column is printed.
enum class TotalsFormat {
    Money,      // "#,###,###,###,##0.00", "-0-" for zero
    W2Money,    // "##########0.00", "0.00" for zero
    Whole,      // "###########0", "-0-" for zero (1099-CAP shares)
    Shares,     // "-0-" for zero, otherwise the sum as it is (3921, 3922 shares)
};

struct TotalsAmount {
    QString column;          // the return table's column, summed into the print column of that name
    QString caption;         // the column head of the listings
    TotalsFormat format = TotalsFormat::Money;
};

// The run's steps a member leaves out.
enum TotalsStep : unsigned {
    DropQuery = 1,       // drop the report query before the run
    ClearTable = 2,      // empty the print table before the insert
    SortKeys = 4,        // ID_CLIENT "99" and the account number "ZZZZZZZ"
    FillTin = 8,         // the TIN column of the totals rows from the full-name column
};

struct TotalsMember {
    QString key;             // "1099MISC"
    QString table;           // "1099MISC"
    QString printTable;      // "Print99MISC"
    QString query;           // "99MISC_Info", "W3_Info"
    QString payerPrefix;     // "P_", "C_", "PA_", "E_"
    QString recipientPrefix; // "R_", "D_", "PO_", "EE_"
    QString countLabel;      // "Total number of payees: "
    QString countLabelColumn;   // "P_CSZ", "E_ADDRLN2"
    QString countColumn;     // "P_PHONE", "E_CSZ"
    QString yearColumn;      // where "YEAR-15" goes: "R_FULLNAME", "R_SSN", "EE_SSN"
    bool voidMark = true;    // "X" in VOID
    bool nameLine2Mark = true;   // "ZZZ" in the recipient's NAME2
    QList<TotalsAmount> amounts;
    unsigned steps = DropQuery | ClearTable | SortKeys | FillTin;
    QString accountColumn = QStringLiteral("ACCT_NO");   // the sort key "ZZZZZZZ"; CONTR_NO for W-2
    QString sortKeyTest;     // the column "ZZZ" picks totals rows by: "R_NAME2", "EE_LNAME"
    bool payerKeyUpdate = false;   // CompFedID and FederalId of the chosen payer (1099-MISC, W-2)
    bool w2 = false;         // counts YEAR = 'X', orders by the employer's names
    int quoteColumns = 7;    // the leading print-table columns turned into display form

    bool has(TotalsStep step) const { return (steps & step) != 0; }
    QString tinColumn() const { return recipientPrefix + QStringLiteral("SSN"); }
};

// The 25 members, in the reports screen's order ("1098" ... "W-2").
const QList<TotalsMember>& TotalsMembers();
const TotalsMember* TotalsMemberByKey(const QString& key);

// The printed text of a sum (none: no value) by the column's format, rounded once as
// that format prints: a sum that is exactly zero prints "-0-" (W-2: "0.00"), a count of
// shares prints the sum as it is ("0.25", "1500").
QString PrintedTotal(const std::optional<ExactAmountSum>& sum, TotalsFormat format);

// The totals run of a member: fills its print table with one totals row per payer (per
// payer and recipient when one recipient is chosen), formats the sums, marks the rows,
// turns the leading columns into display form and saves the report query over the
// print table. One unit of work: false, with the print table and query as they were,
// when a statement failed. An empty result leaves the print table empty and saves no
// query (the caller then reports that there is no data).
bool CreatePrintTotals(DBObj& db, const TotalsMember& member, const ReportChoice& choice);
