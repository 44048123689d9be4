#pragma once

#include <QIcon>

// The program's icon: a form sheet in the red ink of the paper returns. Every window of
// the program carries it in its title bar, the workspace's screens on their frames.
const QIcon& ProgramIcon();

// Makes the program's icon every window's, those made before the main window and those
// made without it included: the first step of the start, once the application exists.
void InstallProgramIcon();
