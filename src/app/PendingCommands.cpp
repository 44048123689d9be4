#include "PendingCommands.h"

void ShowAddressRebuild(QWidget*) {}

void ShowPriorYearImport(QWidget*) {}

void ShowCurrentYearImport(QWidget*) {}

void ShowTaxPrinterChoice(QWidget*) {}

void ShowEfileGuide(QWidget*, int) {}

void ShowEfileAccount(QWidget*) {}

void ShowEfileLogIn(QWidget*) {}

void CheckEfilePasswordRule(DBObj&) {}

void ShowPrintCriteria(QWidget*) {}
