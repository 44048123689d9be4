#pragma once

#include "ListLine.h"
#include "NavigatorState.h"

#include <QString>

#include <utility>
#include <vector>

// What an entry screen sees of the navigator beside it: the navigator's state (payer,
// recipient, record number, mode) and its three record buttons, which the screen's own
// New, Save and Delete buttons and its void box press.
class NavigatorLink {
public:
    virtual ~NavigatorLink() = default;
    virtual const NavigatorState& State() const = 0;
    virtual void PressNew() = 0;     // cmdNew_Click
    virtual void PressSave() = 0;    // cmdSave_Click
    virtual void PressDelete() = 0;  // cmdDelete_Click
    // Whether a press of Delete now would be taken: a navigator refuses the presses that
    // come while another of its commands runs. A void box that presses Delete leaves its
    // mark alone when the press would be refused.
    virtual bool TakesDeletePress() const { return true; }
    // The user edited the screen's boxes: what the screen shows is no longer the return a
    // void emptied, so an Undelete offered for it is withdrawn.
    virtual void ScreenEditedByUser() {}

    // What the transmittal screens do to the lists and labels beside them; a navigator
    // that shows no lists leaves these alone.
    // Both lists shown anew, with the captions of their count panels.
    virtual void ShowSummaryLists(std::vector<ListLine> upper, std::vector<ListLine> lower, const QString& count1,
                                  const QString& count2)
    {
        (void)upper, (void)lower, (void)count1, (void)count2;
    }
    // The count panels' captions (pnlCount1, pnlCount2).
    virtual void SetCountTexts(const QString& count1, const QString& count2) { (void)count1, (void)count2; }
    // The number of lines of the upper and the lower list.
    virtual std::pair<qsizetype, qsizetype> ListSizes() const { return {0, 0}; }
    // lbl1099: the form type the 1096 screen totals.
    virtual void SetSummarisedFormKey(const QString& formKey) { (void)formKey; }
    // List1096Payees for the payer and the form type in lbl1099.
    virtual void RefreshPayees1096() {}
    // The payer choice let go: "Select Payer" and no payer key.
    virtual void DropPayer() {}
    // The finished list refilled with the payer's returns, those of a corrected year only
    // when `year` is not empty (the W-3C's W-2Cs).
    virtual void ListFinishedOfYear(const QString& year) { (void)year; }
    // lblForm: the form type the navigator's commands act for.
    virtual void SetFormKey(const QString& formKey) { (void)formKey; }
    // lblFormLink: the form key the navigator hands to the print screen.
    virtual void SetFormLink(const QString& formKey) { (void)formKey; }
    // cmdNew and cmdDelete disabled: a transmittal has no returns to add or delete.
    virtual void DisableNewAndDelete() {}
};

// A count panel's caption: "0 record", "1 record", "2 records".
inline QString RecordCountText(qsizetype count)
{
    return QString::number(count) + (count < 2 ? QStringLiteral(" record") : QStringLiteral(" records"));
}
