#pragma once

#include <QString>

#include "OrientationRules.h"
#include "PrintContext.h"
#include "PrintReportNames.h"
#include "PrintSetup.h"

// What the print screen's Preview and Print commands read of its controls: the print
// job's context (form, payer, chosen returns in list order, copies, void and totals
// boxes) and the choices only the commands look at. The commands never read a widget.
struct PrintRequest {
    PrintContext context;
    bool fromPrintedList = false;    // the chosen returns come from the list of printed ones
    bool listActive = true;          // the user worked in a recipient list since they were filled
    bool box1096 = false;            // "1096": the transmittal of the chosen form type
    bool copyB2 = false;             // "B && 2  (w. Instructions)", ticked
    bool copyB2Shown = false;        // and shown
    Paper paper = Paper::None;       // "Pre-printed" or "Laser Generated (Blank)"
    bool outsource = false;          // "Outsource", beside either
    SheetLayout layout = SheetLayout::TwoUp;
    PageOrientation orientation = PageOrientation::None;
    QString yearW2C;                 // the year a W-2C reports
    bool irsApproval = false;        // W-2 "IRS Approval"
    bool maskedFolder = false;       // recipient TINs masked on recipient copies
    QString offsetTop, offsetBottom, offsetLeft;   // the alignment in twips
    Page1094C page1094C = Page1094C::PartsIAndII;

    // The chosen returns come from the list of returns not yet printed.
    bool fromPayeeList() const { return !fromPrintedList && !context.returns.isEmpty(); }

    bool anyCopy() const
    {
        return context.copyA || context.copyB || context.copyC || context.copyD || context.copy1 || context.copy2
            || copyB2;
    }
};
