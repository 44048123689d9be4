#include "RunningProgram.h"

#include "DBObj.h"
#include "EmployeePropagation.h"
#include "ReturnForms.h"
#include "frmMain.h"

RunningProgram::RunningProgram()
    : m_screens(gDBObj(), m_prompter, m_summaries)
{
    // A recipient's edit copies its texts into each return as the return's screen stores them.
    SetCopiedColumnRule(&ReturnForms::storesQuotedColumn);
    DBObj& db = gDBObj();
    db.SetPrompter(m_prompter);
    m_window = std::make_unique<frmMain>(
        MainWindowServices{db, m_prompter, m_settings, m_drives, m_printers, m_shell, m_screens});
    m_prompter.setMainWindow(m_window.get());
}

RunningProgram::~RunningProgram() = default;
