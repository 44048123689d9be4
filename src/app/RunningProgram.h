#pragma once

#include <memory>

#include "IniSettings.h"
#include "MessageBoxPrompter.h"
#include "NavigatorScreens.h"
#include "SummaryProcedureTable.h"
#include "SystemDriveFacts.h"
#include "SystemPrinters.h"
#include "SystemShell.h"

class frmMain;

// The program as its start puts it together: the system's own services (real message
// boxes, the settings, drives, printers and shell), the workspace's screens and the main
// window over them and over the program's one database object. The window is loaded by
// whoever holds this.
class RunningProgram {
public:
    RunningProgram();
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    frmMain& window() { return *m_window; }
    NavigatorScreens& screens() { return m_screens; }

private:
    MessageBoxPrompter m_prompter;
    IniSettings m_settings;
    SystemDriveFacts m_drives;
    SystemPrinters m_printers;
    SystemShell m_shell;
    SummaryProcedureTable m_summaries;
    NavigatorScreens m_screens;
    std::unique_ptr<frmMain> m_window;
};
