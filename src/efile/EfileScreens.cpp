#include "EfileScreens.h"

void ShowEfileGuide(QWidget*, int) {}

void ShowEfileAccount(QWidget*) {}

void ShowEfileLogIn(QWidget*) {}
