#pragma once

#include <functional>
#include <memory>

#include <QPointer>

#include "FileChooser.h"
#include "Prompter.h"

class QWidget;

// The import screen's own message boxes and file dialogs: every one of them runs through
// this, which hands it on to the program's prompter or file chooser. Closing such a
// dialog makes the window system activate a window again, the screen itself or first
// another of the program's windows; that activation is the dialog's doing, not the
// user's coming back to the screen, and must not reset the screen's choices. The same
// holds for a window of the screen's own that does not wait, its text import wizard.
class ImportScreenDialogs : public Prompter, public FileChooser {
public:
    // `screenHasFocus` says whether the screen's window holds the focus.
    ImportScreenDialogs(Prompter& prompter, FileChooser& files, std::function<bool()> screenHasFocus);

    MsgResult show(const Message& message) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const Request& request) override;
    QString saveFile(const Request& request) override;
    QString chooseFolder(const Request& request) override;

    // The dialogs stand over `screen`, or over one of its own windows while that is the
    // active window (the text import wizard), not over whatever window the program has
    // active: right after a dialog closes no window is active for a moment.
    void standOver(QWidget& screen);

    // Counts `window` among the dialogs while it is shown, from now until it is gone:
    // the screen's own window that does not wait, through which the user goes back and
    // forth to the screen while it is open.
    void watch(QWidget& window);

    // Asked when the screen's window gets the focus: true while one of the dialogs is
    // open, and once when the focus comes back after a dialog that took it from the
    // screen.
    bool activationIsTheirs();

    // How many of the dialogs are open, and whether the last to close took the focus
    // from the screen; shared with the watched windows, which may outlive this.
    struct OpenDialogs;

private:
    template <typename Run>
    auto around(Run run);
    // The window a dialog asked for without an owner stands over.
    QWidget* owner() const;

    Prompter& m_prompter;
    FileChooser& m_files;
    std::shared_ptr<OpenDialogs> m_open;
    QPointer<QWidget> m_screen;
};
