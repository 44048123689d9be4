#pragma once

#include "EntryScreen.h"
#include "ListLine.h"

#include <QString>

#include <optional>
#include <vector>

// The contract of a transmittal's entry screen (W3, W3C, 1096, 1094B, 1094C): one row
// per payer, shown beside the navigator's lists of the returns it totals. Besides the
// members every screen has (the full clear, the binder of the payer's row, the update
// and, for 1094-C, the check) the navigator names the payer on it, asks it for the
// lines of its lower list and hands it the filing method.
class SummaryEntryScreen : public EntryScreen {
public:
    // SetNameW3, SetName1094B, ...: the payer's entry as the navigator shows it.
    virtual void SetSummaryName(const QString& payerEntry) = 0;
    // SearchEmployeeW3, SearchEmployee1094B, ...: the lines of the navigator's lower list
    // (the payer's recipients with a return of the underlying form type); the navigator
    // then empties its upper list and shows these below. Nothing: the lists stay as they
    // are.
    virtual std::optional<std::vector<ListLine>> FillSummaryList() = 0;
    // cboMethod of the W-3 and 1096 screens: "All" or empty. Screens without the box
    // show nothing.
    virtual void SetFilingMethod(const QString& method) = 0;
};
