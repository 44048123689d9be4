#pragma once

#include <QString>

#include <functional>

#include "Prompter.h"

class DBObj;
class DataFileLock;
class Printers;
class Processes;
class Settings;

// The rules of the way from the program's start to its main window: the update client
// it waits for, the data file of the year, the refusal of network drives, the
// tax-form printer and the settings written at every start. The refusal of network
// drives and the repair's message are the data file's (NetworkDriveRefusal.h,
// DataFileRepair.h).
namespace Startup {

// "TF2015UpdateClient.exe": the update client in the program folder.
QString UpdateClientName();
// How long the wait for the update client pauses between two looks at the processes.
inline constexpr int UpdateClientPollMs = 100;

// Starts the update client from the program folder (no arguments; whether it started
// does not matter) and returns once no process of that name runs. Between two looks
// at the processes it calls `pause`, which by default waits UpdateClientPollMs while
// events are processed.
void WaitForUpdateClient(Processes& processes, const QString& programFolder,
                         const std::function<void()>& pause = {});

// The program folder + "w2015.mdb".
QString DataFilePath(const QString& programFolder);

// Opens the data file of the year through `db` (sets gDatabasePath first), holding
// `lock` on it while it is open (OpenDataFileForUse). When it does not open (an empty,
// table-less or damaged file does not), tells the user to keep the data file beside
// the program and answers false; when another copy of the program has it open, says
// so instead. The file itself is never created or changed.
bool OpenYearDataFile(DBObj& db, Prompter& prompter, const QString& programFolder, DataFileLock& lock);
// "Please save the Tallyform database (w2015.mdb) in the same directory with the program."
Message DataFileMissingMessage();

// The printer tax forms print on: with the setting "Tax Form Printer" empty the
// default printer; otherwise the first installed printer of exactly that name, or
// empty when none is installed.
QString ChooseTaxPrinter(const Settings& settings, const Printers& printers);
// Writes the setting "dataPath" (the next year's program finds this year's data by it).
void WriteDataPath(Settings& settings, const QString& dataFilePath);

// Section "Settings" of the per-user settings and its keys.
QString SettingsSection();
QString TaxPrinterKey();
QString DataPathKey();

} // namespace Startup
