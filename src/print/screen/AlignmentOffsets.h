#pragma once

#include <QString>

#include "AlignmentStore.h"

// What the print screen shows when the alignment offsets are worked out.
struct AlignmentScreenChoice {
    QString formKey;            // the form type's key: "1099MISC", "W2", "5498ESA", ...
    bool form1096 = false;      // the 1096 box is ticked
    bool irsApproval = false;   // "IRS approval" ticked (W-2 and W-3 on approved paper)
    bool twoUpEnabled = false;  // the 2-up layout can be chosen
    bool twoUp = false;         // the 2-up layout is chosen
    bool threeUp = false;       // the 3-up layout is chosen
    bool blankPaper = false;    // blank paper: no offsets at all
    AlignmentTexts texts;       // the three lists' texts
};

// The offsets the print runs read, in twips, and the texts the three lists show after:
// a text the conversion does not know counts as no shift and is shown as its zero text.
struct AlignmentTwips {
    int upDown1 = 0;
    int upDown2 = 0;
    int leftRight = 0;
    int secondForm = 0;
    AlignmentTexts shown;
};

AlignmentTwips SetAlignmentTwips(const AlignmentScreenChoice& choice);

// The shift of one list text in twips; a text the list does not know gives 0 and
// `known` false.
int AlignmentLineTwips(const QString& text, bool* known);
int AlignmentColumnTwips(const QString& text, bool* known);
int AlignmentSecondFormTwips(const QString& text, bool* known);
