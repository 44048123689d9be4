#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class DBObj;
class DataFileLock;
class DriveFacts;
class Prompter;
class Settings;

// The rules of the open and repair dialog (frmOpen): which job it does, what OK does
// with the chosen folder and file name, and the two jobs themselves.

// The dialog's job (gOpenDialogMode): open the chosen file as the data file, or repair it.
enum OpenDialogMode : int { OpenDialogOpen = 1, OpenDialogRepair = 2 };

// "Open Tallyform for 2015" (open), "Open Corrupted Tallyform" (repair), otherwise
// "Open Tallyform for 2015 Database".
QString OpenDialogCaption(int mode);
// The file-type list: open offers "All files (*.*)" and "Access files (*.MDB)", repair
// only the second; another mode none.
QStringList OpenDialogFileTypes(int mode);
// The entry chosen at first: 1 (open), 0 (repair), -1 (none).
int OpenDialogInitialFileType(int mode);
// The file pattern of a file-type entry: the text between its first "(" and the next ")".
QString FileTypePattern(const QString& entry);
// The folder with exactly one "/" at its end.
QString FolderWithSlash(const QString& folder);

// What the dialog works with.
struct OpenDialogContext {
    DBObj& db;
    Prompter& prompter;
    Settings& settings;
    DriveFacts& drives;
    QByteArray key;                        // the data file's key, for the repair
    QString supportPhone;                  // named in the local-drive refusal
    std::function<void()> enterOpenState;  // the main window's SetDatabaseOpenState(-1)
    DataFileLock* lock = nullptr;          // held on the file the program has open (none: no lock is taken)
};

struct OpenDialogOkResult {
    bool closeDialog = false;   // false only when no file name was given
    QString path;               // the full path that was chosen (empty when none)
};

// The OK button: "No file is selected!" for an empty name (the dialog stays open);
// the local-drive refusal for a folder on a network drive or a network path; otherwise
// the job of the mode on folder + file name.
OpenDialogOkResult OpenDialogOk(int mode, const QString& folder, const QString& fileName,
                                const OpenDialogContext& context);

// Opens `path` as the data file (OpenDataFileForUse; entering the open state when it
// opened) and keeps the path in the setting "Last Opened" either way. A file another copy
// of the program has open is not opened, and the user is told so. True when it opened.
bool OpenSelectedDatabase(const QString& path, const OpenDialogContext& context);

// Repairs `path` (a sound or rebuilt file gets the "repaired" message, and a rebuilt one
// that lost rows the message saying which). Nothing happens, and nothing is said, when
// the file will not open or the database object or another copy holds it open.
void RepairSelectedDatabase(const QString& path, const OpenDialogContext& context);

// Section and key of "Last Opened" (section: the program title).
QString LastOpenedSection();
QString LastOpenedKey();
