#include "PendingCommands.h"

void ShowPriorYearImport(QWidget*) {}

void ShowLayoutNotes(QWidget*, const LayoutNotes&) {}

void CloseLayoutNotes(QWidget*) {}
