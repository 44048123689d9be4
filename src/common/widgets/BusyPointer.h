#pragma once

#include <Qt>

// A pointer over the whole program while a long step runs: the arrow with the
// hourglass (Qt::BusyCursor) or the hourglass alone (Qt::WaitCursor). The pointer
// before it comes back when the guard goes out of scope, however the step ends, or
// earlier through release(), before a message the user is to answer. Guards nest.
class BusyPointer {
public:
    explicit BusyPointer(Qt::CursorShape shape = Qt::BusyCursor);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    // The pointer before it again; nothing more when the guard goes.
    void release();

private:
    bool m_shown = false;
};
