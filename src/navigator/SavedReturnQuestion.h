#pragma once

// A screen that asks the user about the return it has just stored (W-2C: "Is this W-2C
// completed?") and stores the answer. The navigator calls it once the save's unit of
// work is committed, so no transaction stays open while the question is shown.
class SavedReturnQuestion {
public:
    virtual ~SavedReturnQuestion() = default;
    // True when the save goes on to its closing steps: no question was due, or the
    // return is now marked completed.
    virtual bool AskAfterSave() = 0;
};
