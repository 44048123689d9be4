#pragma once

#include "ReportChoice.h"

class DBObj;
class Prompter;
class ReportEngine;
class ReportOutput;

// The reports screen's View / Print command without its window: prepares the data the
// chosen report's layouts read, previews them through the listing runner and removes
// what it prepared. The stored payer, recipient and return rows are never rewritten.

// How a run ended.
enum class ReportRunResult {
    Shown,        // every layout of the report ran (its own errors reported by the engine)
    NoData,       // the no-data message was shown
    Nothing,      // the choice names no report (or the Payer/Recipient Report found no rows)
    Failed,       // the data could not be prepared; the failure was reported
};

// "There is no " + the form text + " data found.", titled with the form text.
void ShowNoReportData(Prompter& prompter, const QString& formText);

// Runs the report of the choice. The sort prompt becomes "TIN" in `choice` where the
// Summary Report's query builders set it.
ReportRunResult RunReport(DBObj& db, ReportEngine& engine, ReportOutput& output, Prompter& prompter,
                          ReportChoice& choice);
