#pragma once

#include <QString>

#include "Prompter.h"

// The page orientation of the 1095 copies, the layout notes window that goes with it,
// the landscape reminders and the paper options' tool tips.

enum class PageOrientation { None, Landscape, Portrait };

// The layout notes window beside the print screen: its caption, which panel it shows
// and its place, in twips.
struct LayoutNotes {
    QString caption;
    bool landscape = true;
    int widthTwips = 5025;
    int heightTwips = 2500;
    int topTwips = 4360;
};

// What choosing an orientation does with the notes window and whether the landscape
// reminder follows.
struct OrientationStep {
    enum class Notes { Leave, Close, Show };
    Notes notes = Notes::Leave;
    LayoutNotes shown;     // with Notes::Show
    bool remind = false;
};

// `health`: a 1095-B or 1095-C is chosen; the copy flags are the ticks of Copies A, B, C.
OrientationStep ChooseOrientation(PageOrientation orientation, bool health, bool copyA, bool copyB, bool copyC);

// Whether ticking Copy A of a health-coverage form reminds of landscape: Copy A is
// ticked and one of the two recipient lists has lines.
bool RemindsLandscapeCopy(bool copyA, bool listsHaveLines);

// "Printer Settings Reminder" messages, information icon and OK.
Message LandscapeCopyReminder();
Message LandscapeReminder();

// The tool tips of the paper options.
QString PreprintedToolTip();
QString LaserToolTip();
