#pragma once

#include <QString>

// Which folder a layout is looked up in: the answer to "Show only the last 4 digits of
// SSN on recipient's copy?". No answer leaves the bare file name, which names no layout.
enum class ReportFolder {
    None,
    Forms1,   // recipient TINs in full
    Forms2,   // recipient TINs masked on recipient copies
};

// The paper chosen on the print screen. "Outsource" stands outside the group of the
// other two and may be chosen beside either.
struct PaperChoice {
    bool preprinted = true;   // "Pre-printed"
    bool laser = false;       // "Laser Generated (Blank)"
    bool outsource = false;   // "Outsource"
};

// The form choice the alignment rules look at.
struct FormChoice {
    QString formKey;          // "1099MISC", "W2", "W3C", "1094C", ...
    bool twoUp = true;        // W-2 only: "2 UP (Traditional)"
    bool irsApproval = false; // W-2 only: "IRS Approval"
};

// The alignment in twips as the print screen's boxes hold it: the top value (first
// form), the bottom value (second form) and the left value.
struct ReportOffsets {
    QString top;
    QString bottom;
    QString left;
};

// One run of a form layout: what the runners read of the print screen.
struct ReportRequest {
    QString fileName;         // the layout's bare file name, "rpt99misc_b_pre.rpt"
    ReportFolder folder = ReportFolder::Forms1;
    PaperChoice paper;
    FormChoice form;
    ReportOffsets offsets;
};
