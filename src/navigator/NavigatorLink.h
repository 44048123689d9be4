#pragma once

#include "NavigatorState.h"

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
};
