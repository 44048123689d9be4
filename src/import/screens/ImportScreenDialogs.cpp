#include "ImportScreenDialogs.h"

ImportScreenDialogs::ImportScreenDialogs(Prompter& prompter, FileChooser& files, std::function<bool()> screenHasFocus)
    : m_prompter(prompter), m_files(files), m_screenHasFocus(std::move(screenHasFocus))
{
}

template <typename Run>
auto ImportScreenDialogs::around(Run run)
{
    // A dialog opened from another of the dialogs took the focus from that one.
    if (m_open++ == 0)
        m_tookFromScreen = m_screenHasFocus();
    struct Closing {
        ImportScreenDialogs& dialogs;
        ~Closing()
        {
            if (--dialogs.m_open == 0)
                dialogs.m_returning = dialogs.m_tookFromScreen && !dialogs.m_screenHasFocus();
        }
    } closing{*this};
    return run();
}

MsgResult ImportScreenDialogs::show(const Message& message)
{
    return around([&] { return m_prompter.show(message); });
}

QString ImportScreenDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return around([&] { return m_prompter.inputBox(prompt, title, defaultText); });
}

QString ImportScreenDialogs::openFile(const Request& request)
{
    return around([&] { return m_files.openFile(request); });
}

QString ImportScreenDialogs::saveFile(const Request& request)
{
    return around([&] { return m_files.saveFile(request); });
}

QString ImportScreenDialogs::chooseFolder(const Request& request)
{
    return around([&] { return m_files.chooseFolder(request); });
}

bool ImportScreenDialogs::activationIsTheirs()
{
    if (m_open > 0)
        return true;
    const bool returning = m_returning;
    m_returning = false;
    return returning;
}
