#pragma once

// A screen that removes its return itself when the navigator's Delete is pressed
// (W-2C: DeleteW2C; W-3C: DeleteW3C) instead of the navigator's void.
class OwnReturnDelete {
public:
    virtual ~OwnReturnDelete() = default;
    virtual void DeleteReturn() = 0;
};
