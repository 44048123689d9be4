#pragma once

// Tab and Shift+Tab in the open list of a combo close the list, as its own close does (the
// entry the box shows stays), and move the focus on as from the closed list, whichever way
// the list was opened (entering the box, F4, a click): an open list never holds a keyboard
// user up. The rule watches the whole application, so every list of every screen keeps
// it; it is installed with the focus watcher when the application starts.
void WatchOpenListKeys();
