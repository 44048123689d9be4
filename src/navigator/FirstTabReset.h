#pragma once

// A screen laid out on tabs (W-2C: tabW2C) that the navigator turns back to its first
// tab before it shows another return.
class FirstTabReset {
public:
    virtual ~FirstTabReset() = default;
    virtual void ShowFirstTab() = 0;
};
