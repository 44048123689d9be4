#pragma once

#include <QString>

class QWidget;

// Asks the user for a file to open, a file to save or a folder.
// Every choice answers a path, or empty text when the user cancels.
class FileChooser {
public:
    struct Request {
        QString title;
        QString startFolder;
        QString fileName;       // the name offered at first, if any
        QString filters;        // Qt filter text: "MS Excel (*.xls *.xlsx);;All files (*)"
        QString defaultSuffix;  // added to a typed name without one ("xls")
        bool confirmOverwrite = true;  // a save asks before an existing file is chosen
        // The window the dialog stands over; none: the program's active window, else the
        // main window (DialogOwner).
        QWidget* owner = nullptr;
    };

    virtual ~FileChooser() = default;

    // An existing file.
    virtual QString openFile(const Request& request) = 0;
    // A file to write; the dialog asks before an existing file is chosen, unless the
    // request says otherwise.
    virtual QString saveFile(const Request& request) = 0;
    // An existing folder; only the title and the start folder are used.
    virtual QString chooseFolder(const Request& request) = 0;
};
