/*
 * Switches the print screen's copy boxes, layout options and recipient count between their states,
 * working on the controls passed in and keeping no state itself. Showing and hiding the layout
 * options share one helper, so both reset the choice and the continuation tick and differ in
 * visibility and frame height. Enabling or disabling copies leaves ticks standing; a caller that
 * wants a fresh start clears them as a separate step.
 */
#include "PrintOptionSetters.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <initializer_list>

#include "RecipientAnalysis.h"

namespace {

void setEnabled(std::initializer_list<QCheckBox*> boxes, bool enabled)
{
    for (QCheckBox* box : boxes) {
        if (box)
            box->setEnabled(enabled);
    }
}

void captionCopies12(const PrintCopyBoxes& boxes)
{
    if (boxes.chk1)
        boxes.chk1->setText(QStringLiteral("Copy 1"));
    if (boxes.chk2)
        boxes.chk2->setText(QStringLiteral("Copy 2"));
}

// Option buttons of one group cannot all be cleared while the group is exclusive.
void clearChoice(QRadioButton* option)
{
    if (!option || !option->isChecked())
        return;
    QButtonGroup* group = option->group();
    if (group && group->exclusive()) {
        // Exclusivity is lifted for this one change and restored at once, so the user can still
        // pick just one option afterwards.
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(true);
        return;
    }
    // Without a button group, radio buttons under one parent exclude each other through this
    // property, which blocks unchecking in the same way. The earlier value is put back rather than
    // assumed to be true.
    const bool autoExclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(autoExclusive);
}

void arrangeOrientation(const PrintOrientationControls& controls, bool shown)
{
    if (controls.fraOrientation)
        controls.fraOrientation->setVisible(shown);
    clearChoice(controls.optLandscape);
    clearChoice(controls.optPortrait);
    if (controls.chkContinuation) {
        controls.chkContinuation->setCheckState(Qt::Unchecked);
        controls.chkContinuation->setVisible(shown);
    }
    if (controls.fraCopy) {
        const int twips = shown ? kCopyFrameTallTwips : kCopyFrameShortTwips;
        controls.fraCopy->setFixedHeight(CopyFrameHeightPixels(*controls.fraCopy, twips));
    }
}

} // namespace

int CopyFrameHeightPixels(const QWidget& widget, int twips)
{
    // Adding 720, half of 1440, rounds to the nearest pixel: at 100 dpi, 2460 twips are 170.8
    // pixels and give 171. The product is taken in 64 bits so that it cannot overflow an int.
    return int((qint64(twips) * widget.logicalDpiY() + 720) / 1440);
}

void EnableCopiesABCD(const PrintCopyBoxes& boxes)
{
    setEnabled({boxes.chkA, boxes.chkB, boxes.chkC, boxes.chkD}, true);
    setEnabled({boxes.chk1, boxes.chk2}, false);
    captionCopies12(boxes);
}

void EnableCopies12(const PrintCopyBoxes& boxes)
{
    setEnabled({boxes.chk1, boxes.chk2}, true);
    captionCopies12(boxes);
}

void ClearCopyChecks(const PrintCopyBoxes& boxes)
{
    // Disabled boxes are included because disabling a box does not remove its tick.
    for (QCheckBox* box : {boxes.chkA, boxes.chkB, boxes.chkC, boxes.chkD, boxes.chk1, boxes.chk2}) {
        if (box)
            box->setCheckState(Qt::Unchecked);
    }
}

void ShowOrientationOptions(const PrintOrientationControls& controls)
{
    arrangeOrientation(controls, true);
}

void HideOrientationOptions(const PrintOrientationControls& controls)
{
    arrangeOrientation(controls, false);
}

void ShowPayeeAnalysis(const PayeeAnalysisControls& controls, const PayeeAnalysis& analysis)
{
    if (controls.chkSecondForm)
        controls.chkSecondForm->setVisible(false);
    if (controls.lblCount)
        controls.lblCount->setVisible(false);
    if (controls.chkTotal)
        controls.chkTotal->setVisible(false);
    if (controls.lblAnalysis) {
        controls.lblAnalysis->setVisible(true);
        controls.lblAnalysis->setText(analysis.caption());
    }
}
