#pragma once

// What the W-2 screen does besides the return contract: the navigator asks for it after
// a payer choice, a save and a void of a W-2, and after a recipient pick.
class W2ScreenTasks {
public:
    virtual ~W2ScreenTasks() = default;
    // W3Task: recomputes the payer's W-3 totals.
    virtual void W3Task() = 0;
    // StateInfoMessageW2: the notice about the W-2's state lines.
    virtual void StateInfoMessage() = 0;
    // Empties the notice before the question about unsaved edits of a recipient pick.
    virtual void ClearStateNotice() = 0;
};
