#pragma once

#include <QRect>
#include <QWidget>

class QFrame;
class QLabel;
class QTextEdit;
class QToolButton;

// The 1095-C code descriptions beside the 1095-C entry screen: the line 14 codes
// (1A to 1I) in fraCode14 and the line 16 codes (2A to 2I) in fraCode16, one frame
// shown at a time at the window's left edge. Both texts are filled once, at load.
// Opened inside the workspace it has no frame of its own: its caption and close box
// are its top line.
class frmCodeDescription : public QWidget {
    Q_OBJECT
public:
    // Builds and loads the window inside `parent` (the workspace; the screen for a window
    // without one), placed beside `entryScreen` (CodeDescriptionPlace).
    explicit frmCodeDescription(QWidget* parent, const QWidget* entryScreen = nullptr);

    QFrame* fraCode14;
    QFrame* fraCode16;
    QTextEdit* msgCode14;
    QTextEdit* msgCode16;
    QLabel* lblCaption;
    QToolButton* cmdCloseBox;

    // What a click in a line 14 or line 16 code list does: caption, frame, show.
    void ShowCode14();
    void ShowCode16();

private:
    QFrame* buildFrame(const QString& frameName, const QString& title, QTextEdit*& box, const QString& boxName);
    void FillCode14Text();
    void FillCode16Text();
    void placeBeside(const QWidget& entryScreen);
    void showCaption(const QString& caption);
};

// Where the descriptions stand in `area` beside the entry screen's frame `screen`,
// `gap` apart, at most `size`: to the screen's right at the top where they fit, as the
// window is meant to stand; else below the screen where at least `least` pixels are
// left; else over the strip left of the screen (the navigator's) where it is `least`
// wide; else at the area's right edge.
QRect CodeDescriptionPlace(const QRect& area, const QRect& screen, const QSize& size, int gap, int least);
