#pragma once

#include <QWidget>

class QLabel;

// The background of the main window's workspace: a borderless white window covering
// the whole client area behind every other window, with a picture stretched over it.
// The placement routines measure other windows against its inner size.
class frmBackground : public QWidget {
    Q_OBJECT
public:
    explicit frmBackground(QWidget* parent);

    QLabel* picBackground;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
