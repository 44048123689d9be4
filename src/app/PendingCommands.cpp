#include "PendingCommands.h"

void ShowAddressRebuild(QWidget*) {}

void ShowPriorYearImport(QWidget*) {}

void ShowCurrentYearImport(QWidget*) {}

void ShowTaxPrinterChoice(QWidget*) {}

void ShowPrintCriteria(QWidget*) {}

void ShowTaxEfile(QWidget*, const QString&) {}
