#include "PendingCommands.h"

void ShowPriorYearImport(QWidget*) {}

void ShowCurrentYearImport(QWidget*) {}

void ShowTaxPrinterChoice(QWidget*) {}

void ShowTaxEfile(QWidget*, const QString&) {}
