#pragma once

// A screen that removes its return itself when the navigator's Delete is pressed
// (W-2C: DeleteW2C; W-3C: DeleteW3C) instead of the navigator's void.
class OwnReturnDelete {
public:
    virtual ~OwnReturnDelete() = default;
    // False when the data file did not take the delete: nothing was changed, the screen
    // shows what it showed, and the user has been told what was not done and why. True
    // otherwise, whether or not the user let it delete.
    virtual bool DeleteReturn() = 0;
};
