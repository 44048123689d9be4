#pragma once

class QString;
class QWidget;

// Commands of the main window whose screens and modules are still to be built. Each
// does nothing yet; the main window already calls it where its command belongs.

// The prior-year import: reads PriorVersionLocation and the prior programs' "dataPath"
// and shows the import screen (frmImport) modally.
void ShowPriorYearImport(QWidget* mainWindow);
