#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "PrintContext.h"

class DBObj;

// Small rules of the print screen's recipient lists and its e-file checks.

// The number of list entries Select All selects for the batch size box's text: every
// entry when the text is exactly "0" or blank after trimming, else the first
// min(batch size, entries) ("00" is the value 0: none).
qint64 SelectAllCount(const QString& batchText, qint64 entries);

// The notice the print commands show about Copy A of e-filed returns.
enum class CopyANotice {
    None,            // Copy A not ticked
    DuplicateWarning,   // a chosen return is marked for e-file
    EfileNotice,     // none is: the show-once e-file notice
};

// Whether a chosen return of the payer is marked for e-file (EFILE "Y"), read line by
// line in the list's order, each return by its payer, PERSID and record number. A line
// whose row cannot be read, or is no longer there, changes nothing: a later line never
// takes back the mark an earlier one set. The void and totals lines of a print run
// (record 99999, returns "98" and "99") are no returns and are not looked at.
bool AnyChosenEfiled(DBObj& db, const PrintContext& context);
// The notice for the chosen returns.
CopyANotice CopyANoticeFor(DBObj& db, const PrintContext& context);

QString EfiledCopyAWarningText();

// The void, total and second-form boxes: the total ticks the void, clearing either
// clears both, and the second form excludes both. Each change runs the rule of the box
// it changes, as a click would.
struct VoidTotalBoxes {
    bool voidForms = false;
    bool totalForm = false;
    bool secondForm = false;

    void setTotal(bool ticked);
    void setVoid(bool ticked);
    void setSecondForm(bool ticked);
};

// Whether "Print on second form (2 UP forms only)" is offered: one return chosen whose
// line does not start with "(", pre-printed paper on the 2-up layout, and W-2, or
// W-2G, 5498, 1099-R, 1099-MISC, 1099-INT, 1099-DIV or 1099-B without the 1096 box.
bool SecondFormOffered(qint64 selectedCount, const QString& lastSelectedLine, bool preprinted, bool twoUp,
                       const QString& formKey, bool box1096);

// The recipient instruction sheet of the chosen form type and copies, in the program's
// Instructions folder, or the message asking for a copy first (1099-R, and W-2 on the
// 2-up layout, need Copy B or C). Both empty: nothing to open (1094-B, 1094-C, W-2C,
// W-3, W-3C, W-2 without a layout).
struct InstructionSheet {
    QString sheet;     // "1099misc.pdf"
    QString message;
};
// `layout`: 0 none, 2 "2 UP (Traditional)", 3 "3 UP (Horizontal)", 4 "4 UP (Horizontal)",
// 5 "4 UP (Box)".
InstructionSheet InstructionSheetFor(const QString& formKey, int layout, bool copyB, bool copyC);
