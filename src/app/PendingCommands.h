#pragma once

class QWidget;
class frmMain;

// Commands of the main window whose screens and modules are still to be built. Each
// does nothing yet; the main window already calls it where its command belongs.

// The backup of the data file, offered when the main window closes.
void BackupDatabase(frmMain& mainWindow);
// The payers and recipients overview (frmMasterPayers), opened by "Manage Payers &&
// Recipients" for editing from the overview.
void ShowMasterPayers(QWidget* workspace);
// The viewer of the import error list (frmPayeesErr).
void ShowImportErrorList(QWidget* workspace);
// The rebuild of the payers' and recipients' address lines with its progress window,
// shown modally at the first activation while LogFile asks for it.
void ShowAddressRebuild(QWidget* mainWindow);
// The payer screens' flags every run starts with (edited from a form and from the
// overview): set at the first activation.
void MarkPayerScreensFresh();
