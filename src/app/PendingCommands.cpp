#include "PendingCommands.h"

void ShowAddressRebuild(QWidget*) {}

void ShowPriorYearImport(QWidget*) {}

void ShowTaxPrinterChoice(QWidget*) {}

void ShowPrintCriteria(QWidget*) {}
