#pragma once

#include <QMargins>
#include <QSizeF>
#include <QWidget>

#include "PanelPlacement.h"

class QLabel;
class QPushButton;
class QTabWidget;

// The guide's place along the right edge of the work area, in whole twips, never
// negative: top 10, left = background width - guide width - 100, height = background
// height - 10.
PanelPlacement EfileGuidePlacement(QSizeF backgroundInner, double guideInnerWidth);
// The cost note both tabs show.
QString EfileGuideCostNote();

// The on-screen e-file instructions beside the account and e-file screens: one tab for
// a single payer, one for multiple payers. Modeless.
class frmEfileGuide : public QWidget {
    Q_OBJECT
public:
    explicit frmEfileGuide(QWidget* mainWindow);

    // Places the window at the right edge of the main window's background and sets the
    // caption and the cost notes.
    void Form_Load();
    void selectTab(int tab);

    QTabWidget* tabPayers;
    QLabel* lblEfileCost;
    QLabel* lblEfileCost_Multi;
    QLabel* pic1;
    QPushButton* cmdClose;

public Q_SLOTS:
    void cmdClose_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Its place at the right edge of the main window's background, the frame `frame` (its
    // margins) included, kept inside the screen's work area; as wide as its caption needs.
    void placeBesideBackground(QMargins frame);

    QWidget* m_mainWindow;
};
