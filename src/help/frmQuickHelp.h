#pragma once

#include <QWidget>

class ClickableLabel;
class Shell;

// The quick-help panel: a small borderless white panel at the lower left of the
// workspace with a picture and the label "Quick Help"; a click on either opens
// QuickHelp.pdf from the program folder. It keeps to the lower left whenever its parent
// changes its size.
class frmQuickHelp : public QWidget {
    Q_OBJECT
public:
    // Builds the panel inside `parent` and places it at the parent's lower left.
    frmQuickHelp(QWidget* parent, Shell& shell);

    ClickableLabel* picHelp;
    ClickableLabel* lblHelp;

    // Places the panel again at the lower left of its parent (after the parent changed
    // its size, for example when the toolbar is shown or hidden).
    void placeAtBottom();

public Q_SLOTS:
    void lblHelp_Click();
    void picHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Shell& m_shell;
};
