#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Search Tax Transaction": the controls of a search (what to search by, the text,
// the top or the bottom list). No search is defined for it yet: Search leaves
// everything as it is; Close closes the window.
class frmSearch : public QWidget {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent);

    QComboBox* cboSort;
    QLineEdit* txtSearch;
    QGroupBox* fraLists;
    QRadioButton* optTop;
    QRadioButton* optBottom;
    QPushButton* cmdSearch;
    QPushButton* cmdClose;

public Q_SLOTS:
    void cmdSearch_Click();
    void cmdClose_Click();
};
