#pragma once

#include <QList>
#include <QString>

#include "ReportChoice.h"

class DBObj;

// The report sources of the Summary and Totals reports: one row per form type of the
// reports screen, with the saved query its summary layout reads and what that query
// filters and sorts on.

// The ORDER BY pieces a form's summary query takes for the sort option.
enum class SortSet { PayerFirst, RecipientOnly, Form1099C, Form1099LTC, FormW2G, Form1098E, Form1098T, FormW2,
                     Health, HealthContinuation };

struct ReportSource {
    QString formText;        // the reports screen's text: "1099-MISC"
    QString key;             // "1099MISC": the suffix of its named procedures
    QString table;           // the return table
    QString query;           // "99MISC_Info"
    QString tinColumn;       // the recipient's TIN: "R_SSN", "D_SSN", "EE_SSN", ...; empty: no TIN test
    SortSet sort = SortSet::PayerFirst;
    QString summaryLayout;   // "info99misc.rpt"
    QString totalsLayout;    // "info99miscTotals.rpt"; empty for the 1095 forms
    QString printTable;      // "Print99MISC"; empty for the 1095 forms
    QString totalsQuery;     // the query the totals run saves: "99MISC_Info", "W3_Info" for W-2
    // The continuation of the 1095 forms: its table, query and layout.
    QString continuationTable;
    QString continuationQuery;
    QString continuationLayout;
    QString continuationTest;   // the column a continuation row needs: "PART4_29A"

    bool health() const { return !continuationTable.isEmpty(); }
};

// Every form of the reports screen's form list, in its order: "1095-B" ... "W-2".
const QList<ReportSource>& ReportSources();
// The row of a form text or key; null when none.
const ReportSource* ReportSourceByText(const QString& formText);
const ReportSource* ReportSourceByKey(const QString& key);

// The ORDER BY piece of a sort set for the sort text; empty when the text is none of the
// options the set knows.
QString ReportSortPiece(SortSet set, const QString& sortText);

// How many leading columns of a table (in the registry's order) the report reads in
// display form: all but the last five, six for [W2] and [1099R], the first sixteen of
// [W2G], all but the last nineteen of the 1095 tables.
int DisplayFormColumns(const QString& table);

// A select list over the table's columns in the registry's order, the first `columns`
// of its text columns in display form (each double quote read as an apostrophe); the
// alias keeps the column's name and, as the table's text does, compares without case,
// so the queries sort the names as the table would.
QString DisplayFormSelect(const QString& table, int columns);

// Writes the payer and recipient keys and the TIN of the choice into ReportFilter,
// bound, for the saved queries to read. False when a statement failed.
bool WriteReportFilter(DBObj& db, const ReportChoice& choice);

// Drops a saved query ("Delete Query"); a query that does not exist is no failure.
void DropSavedQuery(DBObj& db, const QString& name);
// Saves the query, replacing one of the same name. False when it could not be saved.
bool SaveQuery(DBObj& db, const QString& name, const QString& sql);

// The summary query of a form for the choice: drops and saves its saved query (both
// queries of a 1095 form's main builder and continuation builder are separate). The
// prompt sort text becomes "TIN" in `choice`. False when the query could not be saved.
bool CreateInfoQuery(DBObj& db, const ReportSource& source, ReportChoice& choice, bool continuation = false);
// Whether the source of the report kind has a row: the summary query for "Summary
// Report", the print table for "Totals Report" (the 1095 forms: summary only).
bool HasReportData(DBObj& db, const ReportSource& source, const ReportChoice& choice, bool continuation = false);
