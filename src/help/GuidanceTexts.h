#pragma once

#include <QList>

#include "TextEmphasis.h"

// The fixed texts of the tutorial panel and of the notice window.

// The step texts of the tutorial panel's Step 1 to Step 4 tabs, by box name
// ("msg1_1" .. "msgPrint_10"), in tab order.
const QList<NamedText>& TutorialStepTexts();

// The correction notice: "CANNOT" bold in the first box; the NOTE all bold red.
EmphasizedText CorrectionNoticeText();
EmphasizedText CorrectionNoteText();
