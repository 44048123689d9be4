#pragma once

#include <QWidget>

#include "EfileScreens.h"

class ClickableLabel;
class QLabel;
class RichTextBox;

// "Important Notes about E-filing", shown modeless beside the e-file screen each time
// that screen loads.
class frmEfileNotice : public QWidget {
    Q_OBJECT
public:
    explicit frmEfileNotice(const EfileScreenServices& services, QWidget* parent = nullptr);

    void Form_Load();

    RichTextBox* msg1_1;
    RichTextBox* msg1_2;
    RichTextBox* msg1_4;
    QLabel* lblStep3;
    ClickableLabel* lblStep3Link;

public Q_SLOTS:
    void lblStep3Link_Click();

private:
    const EfileScreenServices& m_services;
};
