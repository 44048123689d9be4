#pragma once

#include <QObject>
#include <QPointer>

class FormScrollArea;
class QMdiSubWindow;

// Keeps a screen of the workspace inside the workspace. Its form is moved into a
// scrolling area (its record buttons, where the screen names their row, stay below it),
// so a form taller than the room scrolls inside the screen; and its window never stands
// past the workspace's right or bottom edge: wherever it is placed or sized, and when the
// workspace shrinks, it is made narrower (its captions wrap) and shorter (its form
// scrolls), down to the least its form needs.
class WorkspaceFit : public QObject {
    Q_OBJECT
public:
    // Moves the laid-out screen's form into the scrolling area and keeps the screen's
    // window inside the workspace from then on; nothing for a screen without a layout.
    // The screen must not be shown yet, and owns what this makes.
    static void Apply(QWidget& screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WorkspaceFit(QWidget& screen, FormScrollArea& area);
    void watchFrame();
    // Fits the screen's window into the workspace: on every move and resize of the window
    // and of the workspace; `grow` (when it is shown, or made narrower) also lets it take
    // the height its form then needs.
    void fit(bool grow);

    QWidget& m_screen;
    FormScrollArea& m_area;
    QPointer<QMdiSubWindow> m_frame;
    QPointer<QWidget> m_workspace;
    bool m_fitting = false;
};
