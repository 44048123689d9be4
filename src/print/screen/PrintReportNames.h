#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "OrientationRules.h"
#include "PrintSetup.h"

// The copies a print job can run, in the order the print screen lists them; B2 is
// "B && 2  (w. Instructions)", Copy B and Copy 2 with the instructions on one sheet.
enum class FormCopy { A, B, C, D, One, Two, B2 };

// Which runner draws a layout: the pre-printed one, aligned by the user's offsets, or
// the blank-paper one, never aligned.
enum class ReportRunner { Preprinted, Blank };

// One report a job runs: the layout's file name, its runner, and the copy it shows as
// the print screen names it ("Copy B"; empty for a transmittal).
struct ReportRun {
    QString fileName;
    ReportRunner runner = ReportRunner::Preprinted;
    QString caption = {};
};

// The print screen's name of a copy: "Copy A" .. "Copy 2", "B & 2"; for the 1094 and
// 1095 forms Copies A, B and C are "IRS Copy", "Employee Copy" and "Employer Copy".
QString CopyCaption(FormCopy copy, bool health = false);

// The page of the 1094-C a transmittal prints ("Part I && II", "Part III", "Part IV").
enum class Page1094C { None, PartsIAndII, PartIII, PartIV };

// One row of the table of report names: the layouts one copy of a form type prints on
// pre-printed forms and on blank paper. A row of layout SheetLayout::None serves every
// layout; a row for one layout comes before it. An empty name: the copy prints nothing
// on that paper.
struct ReportNameRow {
    QString formKey;
    FormCopy copy = FormCopy::A;
    SheetLayout layout = SheetLayout::None;
    QString preprinted;
    QString blank;
};

// The table of every report name the preview and print commands run, over every form
// type, copy, paper and layout. A form's faces are added to the face registry under
// these names; the table itself never changes for that.
const QList<ReportNameRow>& ReportNameRows();

// The report for a copy of a form type on the paper and layout given: the pre-printed
// layout on pre-printed forms, the blank-paper one on blank paper. A layout a row names
// for both papers (Copy A, filed only on the red form) always runs through the
// pre-printed runner. None when the form has no such copy on that paper.
std::optional<ReportRun> ReportNameFor(const QString& formKey, FormCopy copy, bool blankPaper,
                                       SheetLayout layout = SheetLayout::None);

// The report of a copy of the 1095-B or 1095-C ("1095B", "1095C") by paper,
// orientation and the continuation box: pre-printed forms through the pre-printed
// runner, blank paper through the blank-paper one. None without an orientation, for a
// copy other than A, B and C, and for Copy A outside the pre-printed landscape layouts.
std::optional<ReportRun> HealthReportNameFor(const QString& formKey, FormCopy copy, bool blankPaper,
                                             PageOrientation orientation, bool continuation);

// The pre-printed layout of a 1094-C page; empty for none. The 1094-B has one page, in
// the table above.
QString Report1094CPage(Page1094C page);
