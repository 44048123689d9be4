#pragma once

// A window of the main window's workspace with steps of its own for becoming the active
// window (Form_Activate) and for handing that over to another window of the workspace
// (Form_Deactivate): the navigator panel and the entry screens. The workspace runs them
// whenever the user moves from one of its windows to another; a step a window does not
// have does nothing.
class ScreenActivation {
public:
    virtual ~ScreenActivation() = default;
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
};
