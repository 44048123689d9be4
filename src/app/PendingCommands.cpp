#include "PendingCommands.h"

void ShowPriorYearImport(QWidget*) {}
