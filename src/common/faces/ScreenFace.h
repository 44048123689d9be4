#pragma once

// The faces the screens draw their text in, by the names the paper forms and the old
// screens give them. ScreenFonts finds the nearest face this system has for each.
enum class ScreenFace {
    Arial,        // the forms' boxes and captions, the navigator
    ArialNarrow,  // the boxes that hold long numbers in little room
    SansSerif,    // the plain dialog face of the old screens ("MS Sans Serif")
    TimesNewRoman, // a serif face: the tabs of the 1095-C screen
};
