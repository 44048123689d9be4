#pragma once

#include <QChar>
#include <QObject>

#include "ClickWatch.h"

class QWidget;

// What a screen does with the events of its boxes.
class BoxEventSink {
public:
    virtual ~BoxEventSink() = default;
    // A character typed into a box, as KeyTyped gives it (Backspace as code 8, a
    // character outside the basic plane as U+FFFD, which the box puts in whole when the
    // sink leaves the key to it); true when the key is used up (dropped, or typed by the
    // screen itself).
    virtual bool boxKeyTyped(QWidget* box, QChar typed) = 0;
    virtual void boxEntered(QWidget* box) = 0;
    // Leaving a box for another box of the window; false when the box refused what it
    // holds and took the focus back.
    virtual bool boxLeft(QWidget* box) = 0;
    virtual void boxClicked(QWidget* box) = 0;
};

// Watches the boxes of a screen and hands their events to the screen: typed
// characters (keys that type nothing, Delete among them, and Tab pass untouched), focus
// in and out, and left-button clicks (a double click is one click). Only focus moving to
// another control of the screen is leaving a box (LeftForAnotherControl); the way back
// into a box that refused (`refocus`) is not. Only the focus the user moves into a box is entering it
// (EnteredByUser): the focus a closing drop-down or message box gives back is not.
class BoxEventFilter : public QObject {
    Q_OBJECT
public:
    // `screen` holds the boxes; the filter is its child.
    BoxEventFilter(BoxEventSink& sink, QWidget* screen);

    void watch(QWidget* box);
    // Puts the focus back into a box (its text selected, unless `selected` says not)
    // without running the leave step of the box the focus comes from nor the entry step of
    // the box. Done while the box loses the focus (a refused leave), the box comes back as
    // this leaves it: its own focus-out, which would take the selection away, does not run.
    void refocus(QWidget* box, bool selected = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoxEventSink& m_sink;
    QWidget& m_screen;
    ClickWatch m_clicks;
    bool m_refocusing = false;
    // The box the last refocus put the focus back into.
    QWidget* m_refocused = nullptr;
};
