#pragma once

// The W-3 screen's state part: the states of the payer's W-2s with their counts and
// totals.
class W3StateSummary {
public:
    virtual ~W3StateSummary() = default;
    // DisplayStateInfoAll: the state totals over every filing method.
    virtual void DisplayStateInfoAll() = 0;
    // StateListW3: the state choice filled from the payer's W-2s.
    virtual void FillStateList() = 0;
    // StateDupeRemove: duplicate states removed from the choice.
    virtual void RemoveDuplicateStates() = 0;
};
