#include "PendingCommands.h"

void BackupDatabase(frmMain&) {}

void ShowMasterPayers(QWidget*) {}

void ShowImportErrorList(QWidget*) {}

void ShowAddressRebuild(QWidget*) {}

void MarkPayerScreensFresh() {}
