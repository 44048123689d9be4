/*
 * Declares the e-file promotion dialog, whose Form_Load has to follow the constructor to bring in
 * the stored tick.
 */
#pragma once

#include <QDialog>

#include "EfileScreens.h"

class QCheckBox;
class QFrame;
class QPushButton;

// The e-file promotion (show-once flag LogFile.EfilePromote).
class frmEfilePromote : public QDialog {
    Q_OBJECT
public:
    explicit frmEfilePromote(const EfileScreenServices& services, QWidget* parent = nullptr);

    void Form_Load();

    QFrame* picTallyform;
    QPushButton* cmdVideo;
    QPushButton* cmdGuide;
    QPushButton* cmdClose;
    QCheckBox* chkDoNotShow;

public Q_SLOTS:
    void chkDoNotShow_Click();
    void cmdClose_Click();
    void cmdGuide_Click();
    void cmdVideo_Click();

private:
    void openArticle(const QString& path);

    // Held by reference: the services must outlive the dialog.
    const EfileScreenServices& m_services;
};
