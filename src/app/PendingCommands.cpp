#include "PendingCommands.h"

void ShowPriorYearImport(QWidget*) {}

void ShowTaxEfile(QWidget*, const QString&) {}

void ShowLayoutNotes(QWidget*, const LayoutNotes&) {}

void CloseLayoutNotes(QWidget*) {}
