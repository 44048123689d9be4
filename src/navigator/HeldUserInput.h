#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QEvent;

// Holds the user's input to the program's windows while a command lets events run: a
// click, a key, a wheel turn or a shortcut is kept, in its order, and handed to its window
// again once the hold is released and nothing runs any more, one after the other, as if
// it came then. Input that `passes` lets through runs at once (a press and its release go
// together), and so does everything while a modal window or a popup of the command is up
// (the command asks something).
class HeldUserInput : public QObject {
public:
    // Whether input may run now: a click or a key for the window `receiver`, or a
    // shortcut (a button's mnemonic, a menu's key) for the object `receiver`.
    using Passes = std::function<bool(QObject& receiver, const QEvent& event)>;
    // `running`: whether a command still runs, so that what was kept must wait.
    HeldUserInput(Passes passes, std::function<bool()> running);
    ~HeldUserInput() override;

    // From now on, until release(); holding again changes nothing.
    void hold();
    bool holding() const { return m_holding; }
    // Ends the hold; what it kept comes at the next pass of the event loop in which no
    // command runs.
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keep(QObject* receiver, const QEvent& event);
    void handOn();

    Passes m_passes;
    std::function<bool()> m_running;
    bool m_holding = false;
    bool m_pressPassed = false;
    std::vector<std::function<void()>> m_kept;
};
