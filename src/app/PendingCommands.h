#pragma once

class QWidget;

// Commands of the main window whose screens and modules are still to be built. Each
// does nothing yet; the main window already calls it where its command belongs. The
// e-file ones are the e-file folder's (EfileScreens.h, EfilePasswordRule.h).

// The rebuild of the payers' and recipients' address lines with its progress window,
// shown modally at the first activation while LogFile asks for it.
void ShowAddressRebuild(QWidget* mainWindow);
// The prior-year import: reads PriorVersionLocation and the prior programs' "dataPath"
// and shows the import screen (frmImport) modally.
void ShowPriorYearImport(QWidget* mainWindow);
// The tax-form printer choice (frmTaxPrinter), shown modally.
void ShowTaxPrinterChoice(QWidget* mainWindow);
// The report criteria screen (frmPrintCriteria), shown modeless.
void ShowPrintCriteria(QWidget* mainWindow);
