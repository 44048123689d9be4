#pragma once

class QString;
struct LayoutNotes;
class QWidget;

// Commands of the main window whose screens and modules are still to be built. Each
// does nothing yet; the main window already calls it where its command belongs.

// The prior-year import: reads PriorVersionLocation and the prior programs' "dataPath"
// and shows the import screen (frmImport) modally.
void ShowPriorYearImport(QWidget* mainWindow);
// The layout notes window of the 1095 copies (frmACAprintMsg): shown modeless beside
// the print screen, and closed.
void ShowLayoutNotes(QWidget* mainWindow, const LayoutNotes& notes);
void CloseLayoutNotes(QWidget* mainWindow);
