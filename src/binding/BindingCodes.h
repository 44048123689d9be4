#pragma once

// The codes a screen passes when it binds a control to a column.

// Field types: how a bound value is written into a statement.
inline constexpr int FSTR = 2;      // text
inline constexpr int FINT = 3;      // whole number
inline constexpr int FLONG = 4;     // long whole number (payer and recipient numbers)
inline constexpr int FDATE = 5;     // date
inline constexpr int FBOOL = 6;     // yes/no value with a true and a false text
inline constexpr int FAMOUNT = 7;   // amount with two decimals
inline constexpr int FDECIMAL = 8;  // number; an empty caption counts as 0.00

// Display types: what kind of control (or grid cell) holds the value.
inline constexpr int DTEXT = 1;     // text box; combo boxes and labels are bound this way too
inline constexpr int DBUTTON = 2;   // button
inline constexpr int DCHECK = 3;    // check box
inline constexpr int DPICTURE = 4;  // image
inline constexpr int DCOMBO = 5;    // combo box, written by choosing an entry
inline constexpr int DLABEL = 6;    // label
inline constexpr int DROWNUM = 7;   // the grid row number (grids only)
inline constexpr int DAMOUNT = 8;   // amount caption
