#pragma once

#include <QWidget>

class QFrame;
class QTextEdit;

// The 1095-C code descriptions beside the 1095-C entry screen: the line 14 codes
// (1A to 1I) in fraCode14 and the line 16 codes (2A to 2I) in fraCode16, one frame
// shown at a time at the window's left edge. Both texts are filled once, at load.
class frmCodeDescription : public QWidget {
    Q_OBJECT
public:
    // Builds and loads the window at top 0, to the right of the 1095-C entry screen and
    // the navigator: left = their outer widths + 5 twips (a missing one counts 0).
    frmCodeDescription(QWidget* parent, const QWidget* entryScreen = nullptr,
                       const QWidget* navigator = nullptr);

    QFrame* fraCode14;
    QFrame* fraCode16;
    QTextEdit* msgCode14;
    QTextEdit* msgCode16;

    // What a click in a line 14 or line 16 code list does: caption, frame, show.
    void ShowCode14();
    void ShowCode16();

private:
    QFrame* buildFrame(const QString& frameName, const QString& title, QTextEdit*& box, const QString& boxName);
    void FillCode14Text();
    void FillCode16Text();
};
