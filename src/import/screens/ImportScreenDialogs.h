#pragma once

#include <functional>

#include "FileChooser.h"
#include "Prompter.h"

// The import screen's own message boxes and file dialogs: every one of them runs through
// this, which hands it on to the program's prompter or file chooser. Closing such a
// dialog makes the window system activate a window again, the screen itself or first
// another of the program's windows; that activation is the dialog's doing, not the
// user's coming back to the screen, and must not reset the screen's choices.
class ImportScreenDialogs : public Prompter, public FileChooser {
public:
    // `screenHasFocus` says whether the screen's window holds the focus.
    ImportScreenDialogs(Prompter& prompter, FileChooser& files, std::function<bool()> screenHasFocus);

    MsgResult show(const Message& message) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const Request& request) override;
    QString saveFile(const Request& request) override;
    QString chooseFolder(const Request& request) override;

    // Asked when the screen's window gets the focus: true while one of the dialogs is
    // open, and once when the focus comes back after a dialog that took it from the
    // screen.
    bool activationIsTheirs();

private:
    template <typename Run>
    auto around(Run run);

    Prompter& m_prompter;
    FileChooser& m_files;
    std::function<bool()> m_screenHasFocus;
    int m_open = 0;
    bool m_tookFromScreen = false;
    bool m_returning = false;
};
