#pragma once

#include <QWidget>

#include "EfileScreens.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "E-filed Recipient List": one payer's recipients of a form type it has e-filed, from
// TempInfo, by TIN; the user may switch to another payer that e-filed the form type
// and preview the list. Modeless beside the e-file screen.
class frmEfiledList : public QWidget {
    Q_OBJECT
public:
    explicit frmEfiledList(const EfileScreenServices& services, QWidget* parent = nullptr);

    QLineEdit* txtPayerName;
    QComboBox* cboPayer;
    QTableWidget* gridEfiledRecipients;
    QPushButton* cmdView;
    QPushButton* cmdClose;

    // The payer and form key the e-file screen hands over, and the payer entry shown.
    void Form_Load(qint64 payerId, const QString& formKey, const QString& payerText);
    void cboPayer_Click();
    void cmdView_Click();
    void cmdClose_Click();

    qint64 payerId() const { return m_payerId; }

private:
    // Top 4000 twips, left the e-file screen's inner width less 800, from the e-file
    // screen's top left corner, inside the screen's work area.
    void placeBesideEfileScreen();
    // A wide e-file screen, or one near the screen's edge, would put the list partly off
    // the screen: it is moved back inside the work area.
    void keepInsideWorkArea();
    void bindGrid();

    const EfileScreenServices& m_services;
    qint64 m_payerId = 0;
    QString m_formKey;
};
