#pragma once

class QWidget;

// The e-file screens the main window's E-File items open. They are still to be built:
// each does nothing yet; the main window already calls it where its command belongs.

// The guide (frmEfileGuide, modeless, its tabPayers at `payerTab` unless that is
// negative), the account screen (frmEfileAccount, modal) and the log-in screen
// (frmEfileLogIn, modal).
void ShowEfileGuide(QWidget* mainWindow, int payerTab);
void ShowEfileAccount(QWidget* mainWindow);
void ShowEfileLogIn(QWidget* mainWindow);
