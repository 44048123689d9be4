#pragma once

// Waits the given number of milliseconds while the event loop keeps running, so windows
// repaint and other handlers may run in between. Zero or less returns at once.
// Never call it while a database transaction is open.
void WaitMs(int milliseconds);
