#pragma once

// The W-3 screen for a payer without a finished W-2: every box empty and its filing-method
// box at "All" and disabled. The navigator's payer choice, the main window's W-3 item and
// the screen's own method box all end there when the totals find no W-2.
class W3WithoutTotals {
public:
    virtual ~W3WithoutTotals() = default;
    virtual void ShowWithoutTotals() = 0;
};
