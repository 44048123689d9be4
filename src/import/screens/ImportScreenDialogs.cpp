/*
 * Passes prompts and file choosers on to the wrapped Prompter and FileChooser, giving them an
 * owner window where the request can carry one and has none, and counting them while they are
 * open. Windows handed to watch are counted in the same shared OpenDialogs state. From that count
 * and the focus seen when the first dialog opened, activationIsTheirs tells whether an activation
 * belongs to the dialogs. standOver has to come first for an owner to be found.
 */
#include "ImportScreenDialogs.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

// Owned by ImportScreenDialogs and held weakly by each ShownWindow. Each opening() needs exactly
// one closing(), or the count never returns to 0.
struct ImportScreenDialogs::OpenDialogs {
    std::function<bool()> screenHasFocus;
    int count = 0;
    bool tookFromScreen = false;
    bool returning = false;

    void opening()
    {
        // A dialog opened from another of the dialogs took the focus from that one.
        if (count++ == 0)
            tookFromScreen = screenHasFocus();
    }
    void closing()
    {
        // Only the last closing decides. With the screen focused, A opens (count 1, focus taken),
        // B opens from A (2), B closes (1, nothing set), A closes (0): returning becomes true,
        // unless the screen already has the focus back.
        if (--count == 0)
            returning = tookFromScreen && !screenHasFocus();
    }
};

namespace {

// Counts a window among the open dialogs while it is shown; it goes with the window.
class ShownWindow : public QObject {
public:
    ShownWindow(QWidget& window, std::weak_ptr<ImportScreenDialogs::OpenDialogs> open)
        : QObject(&window), m_open(std::move(open))
    {
        // The window is the QObject parent and so deletes this filter. One already visible has had
        // its Show event, so it is counted here.
        window.installEventFilter(this);
        if (window.isVisible())
            shown();
    }
    // A window destroyed while still counted is taken off here; after a Hide event this does
    // nothing.
    ~ShownWindow() override { hidden(); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown();
        else if (event->type() == QEvent::Hide)
            hidden();
        return false;
    }

private:
    void shown()
    {
        // m_counted keeps repeated Show or Hide events from counting one window twice.
        if (m_counted)
            return;
        // The lock fails once the ImportScreenDialogs is gone; the window is then left uncounted.
        if (const auto open = m_open.lock()) {
            open->opening();
            m_counted = true;
        }
    }
    void hidden()
    {
        if (!m_counted)
            return;
        m_counted = false;
        if (const auto open = m_open.lock())
            open->closing();
    }

    std::weak_ptr<ImportScreenDialogs::OpenDialogs> m_open;
    bool m_counted = false;
};

} // namespace

ImportScreenDialogs::ImportScreenDialogs(Prompter& prompter, FileChooser& files, std::function<bool()> screenHasFocus)
    : m_prompter(prompter), m_files(files), m_open(std::make_shared<OpenDialogs>())
{
    // Must hold a callable: opening() and closing() call it without checking.
    m_open->screenHasFocus = std::move(screenHasFocus);
}

template <typename Run>
auto ImportScreenDialogs::around(Run run)
{
    // Has to precede run(), since the dialog takes the focus that opening() looks at. The Closing
    // guard lowers the count on return and also when run() throws.
    m_open->opening();
    struct Closing {
        OpenDialogs& open;
        ~Closing() { open.closing(); }
    } closing{*m_open};
    return run();
}

QWidget* ImportScreenDialogs::owner() const
{
    if (!m_screen)
        return nullptr;
    QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible())
        return m_screen;
    // The active window becomes the owner only if the screen is that window or one of its
    // ancestors, so a dialog opened from another stands over it. An unrelated active window yields
    // the screen.
    for (QWidget* up = active; up; up = up->parentWidget()) {
        if (up == m_screen)
            return active;
    }
    return m_screen;
}

void ImportScreenDialogs::standOver(QWidget& screen)
{
    m_screen = &screen;
}

MsgResult ImportScreenDialogs::show(const Message& message)
{
    // Works on a copy because the argument is const; an owner set by the caller is kept.
    Message over = message;
    if (!over.owner)
        over.owner = owner();
    return around([&] { return m_prompter.show(over); });
}

QString ImportScreenDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return around([&] { return m_prompter.inputBox(prompt, title, defaultText); });
}

QString ImportScreenDialogs::openFile(const Request& request)
{
    Request over = request;
    if (!over.owner)
        over.owner = owner();
    return around([&] { return m_files.openFile(over); });
}

QString ImportScreenDialogs::saveFile(const Request& request)
{
    Request over = request;
    if (!over.owner)
        over.owner = owner();
    return around([&] { return m_files.saveFile(over); });
}

QString ImportScreenDialogs::chooseFolder(const Request& request)
{
    Request over = request;
    if (!over.owner)
        over.owner = owner();
    return around([&] { return m_files.chooseFolder(over); });
}

void ImportScreenDialogs::watch(QWidget& window)
{
    new ShownWindow(window, m_open);
}

bool ImportScreenDialogs::activationIsTheirs()
{
    if (m_open->count > 0)
        return true;
    // Reading clears the mark, so one closing accounts for one activation at most.
    const bool returning = m_open->returning;
    m_open->returning = false;
    return returning;
}
