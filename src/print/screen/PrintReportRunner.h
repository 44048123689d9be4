#pragma once

#include <QString>

#include "ReportError.h"

class ReportEngine;
class ReportOutput;

// One report run of a print command in plain values, so that the commands need not see
// the engine's request types.
struct PrintRunChoice {
    QString fileName;
    QString caption;                // the copy the run shows ("Copy B")
    bool preprintedRunner = true;   // false: the blank-paper runner
    bool preview = false;
    bool maskedFolder = false;      // recipient TINs masked on recipient copies
    bool preprinted = false, laser = false, outsource = false;
    QString formKey;
    bool twoUp = true;
    bool irsApproval = false;
    QString top, bottom, left;      // the alignment in twips
};

// What came of it: whether the layout ran (without a row it adds no page), the pages it
// added, and whether nothing more of the document may go out (cancelled by the user,
// refused by the printer or the file, no printer), with the reason in `stop`.
struct PrintRunResult {
    bool produced = false;
    int pages = 0;
    bool stopsDocument = false;
    ReportError stop;
};

PrintRunResult RunPrintReport(ReportEngine& engine, const PrintRunChoice& choice, ReportOutput& output);
