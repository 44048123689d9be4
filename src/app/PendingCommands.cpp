#include "PendingCommands.h"

void ShowPriorYearImport(QWidget*) {}

void ShowTaxEfile(QWidget*, const QString&) {}
