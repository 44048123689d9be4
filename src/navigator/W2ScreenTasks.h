#pragma once

#include <QString>

// What the W-2 screen does besides the return contract: the navigator asks for it after
// a payer choice, a save and a void of a W-2, and after a recipient pick.
class W2ScreenTasks {
public:
    virtual ~W2ScreenTasks() = default;
    // W3Task: recomputes the payer's W-3 totals, as one unit of work (part of the one
    // open). False where they could not be: nothing of it is kept and nothing is told,
    // so that the command it is a step of tells what it did not do.
    virtual bool W3Task() = 0;
    // StateInfoMessageW2: the notice about the W-2's state lines.
    virtual void StateInfoMessage() = 0;
    // Empties the notice before the question about unsaved edits of a recipient pick.
    virtual void ClearStateNotice() = 0;
};

// Why a W-2 command that could not recompute the W-3 totals was not done.
inline QString W3NotRebuilt()
{
    return QStringLiteral("the W-3 totals of this payer could not be brought up to date.");
}
