#pragma once

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
struct PayeeAnalysis;

// The print screen's copy boxes, orientation options and recipient count, arranged
// for the form type and paper chosen. The screen hands the setters its own controls;
// a null pointer is a control the screen does not have and is skipped.

// The six copy boxes: "Copy A" to "Copy D", "Copy 1", "Copy 2".
struct PrintCopyBoxes {
    QCheckBox* chkA = nullptr;
    QCheckBox* chkB = nullptr;
    QCheckBox* chkC = nullptr;
    QCheckBox* chkD = nullptr;
    QCheckBox* chk1 = nullptr;
    QCheckBox* chk2 = nullptr;
};

// The "Copy" frame, the frame of the two layout options and the continuation box.
struct PrintOrientationControls {
    QGroupBox* fraCopy = nullptr;
    QWidget* fraOrientation = nullptr;
    QRadioButton* optLandscape = nullptr;
    QRadioButton* optPortrait = nullptr;
    QCheckBox* chkContinuation = nullptr;
};

// The controls the recipient count replaces, and its label.
struct PayeeAnalysisControls {
    QCheckBox* chkSecondForm = nullptr;
    QCheckBox* chkTotal = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* lblAnalysis = nullptr;
};

// Heights of the "Copy" frame, in twips: with and without the continuation box below
// the copies.
constexpr int kCopyFrameTallTwips = 2460;
constexpr int kCopyFrameShortTwips = 2160;

// Copies A to D enabled, 1 and 2 disabled and captioned "Copy 1", "Copy 2"; ticks kept.
void EnableCopiesABCD(const PrintCopyBoxes& boxes);
// Copies 1 and 2 enabled and captioned; A to D untouched.
void EnableCopies12(const PrintCopyBoxes& boxes);
// Every copy box unticked, enabled or not.
void ClearCopyChecks(const PrintCopyBoxes& boxes);
// Layout options shown, neither chosen; continuation box unticked and shown; the
// "Copy" frame 2460 twips high.
void ShowOrientationOptions(const PrintOrientationControls& controls);
// Layout options hidden, neither chosen; continuation box unticked and hidden; the
// "Copy" frame 2160 twips high.
void HideOrientationOptions(const PrintOrientationControls& controls);
// Hides the second-form box, the count label and the totals box; shows the analysis
// label with the caption of `analysis`.
void ShowPayeeAnalysis(const PayeeAnalysisControls& controls, const PayeeAnalysis& analysis);

// A height in twips as pixels of `widget`'s screen (1,440 twips to the inch).
int CopyFrameHeightPixels(const QWidget& widget, int twips);
