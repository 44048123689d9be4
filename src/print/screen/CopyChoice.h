#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

#include "PrintSetup.h"

// The click rules of the print screen's copy boxes and print options over the set-up's
// state: the six copies, "B & 2", the void, total and second-form boxes, the
// continuation form, and the recipient TIN masking question. A box that a rule changes
// runs its own rule at once, as a click would; setting a box to the state it has runs
// nothing.
class CopyChoice {
public:
    // The set-up's own presets of the copies then go through these rules too.
    explicit CopyChoice(PrintSetup& setup);
    ~CopyChoice();
    CopyChoice(const CopyChoice&) = delete;
    CopyChoice& operator=(const CopyChoice&) = delete;

    // The screen's steps the rules call.
    std::function<void()> closeLayoutNotes;
    std::function<void()> processEvents;
    // Chooses "Landscape Layout"; its own handling runs.
    std::function<void()> chooseLandscape;
    // The reminder that Copy A prints in landscape.
    std::function<void()> remindLandscapeCopy;
    std::function<void()> payerRefresh;

    void setCopy(CopyBox copy, bool ticked);
    void setLaserCopy(bool ticked);       // "B & 2  (w. Instructions)"
    void setTotal(bool ticked);           // "Print total on last blank form "
    void setVoid(bool ticked);            // "Print Void (X) on blank form"
    void setSecondForm(bool ticked);      // "Print on second form (2 UP forms only)"
    void setContinuation(bool ticked);

    // Shows or hides the masking question; either way its answer goes back to "No".
    void showTinMasking(bool shown);

    // Shows, hides and clears the total and void boxes for the chosen form type and the
    // number of selected lines of the active list (none: that list is not active).
    // Returns the new selected count.
    qint64 updateVoidTotalOptions(std::optional<qint64> topSelected, std::optional<qint64> bottomSelected);

private:
    void copyAClicked();
    void copyBClicked();
    void copyCClicked();
    void laserCopyClicked();
    void showOrientationOptions(bool shown);
    bool healthChosen() const;   // 1094-B, 1094-C, 1095-B or 1095-C
    bool health1095Chosen() const;
    bool maskedOnCopyB() const;
    static void call(const std::function<void()>& step);

    PrintSetup& m_setup;
};
