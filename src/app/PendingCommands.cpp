#include "PendingCommands.h"

void ShowPriorYearImport(QWidget*) {}

void ShowTaxPrinterChoice(QWidget*) {}

void ShowTaxEfile(QWidget*, const QString&) {}
