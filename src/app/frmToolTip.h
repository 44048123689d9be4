#pragma once

#include <QWidget>

class QLabel;

// The small window beside the menus that describes the highlighted Tax Forms item:
// blue bold text on white, 5340 twips wide, as tall as its text needs.
class frmToolTip : public QWidget {
    Q_OBJECT
public:
    // Builds the window inside `holder` at top 500 twips, left mainClientWidthTwips / 3
    // + 600 twips.
    frmToolTip(QWidget* holder, qint64 mainClientWidthTwips);

    QLabel* lblToolTip;

    // Replaces the description and fits the window to it.
    void setDescription(const QString& text);

private:
    void fitToLabel();
};
