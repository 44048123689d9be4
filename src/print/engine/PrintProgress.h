#pragma once

class QProgressDialog;
class QWidget;

// The progress window of a print of `pages` pages (0 where the count is not known):
// "Printing ...", its Cancel, over `parent`'s window, shown once the print takes more than
// a moment. It is wide enough that the window manager shows its title, the program's
// name, whole.
QProgressDialog* NewPrintProgress(int pages, QWidget* parent);
