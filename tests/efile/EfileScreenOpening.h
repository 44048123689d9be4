#pragma once

#include <QComboBox>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include "frmTaxEfile.h"

// Opens the e-file screen as the user does: loaded and shown, the filing mode clicked and
// the form type chosen in the form list.
inline void OpenEfileScreen(frmTaxEfile& screen, bool single, const QString& formName)
{
    screen.Form_Load();
    screen.show();
    QTest::mouseClick(single ? screen.optSingle : screen.optMultiple, Qt::LeftButton);
    const int form = screen.cboTaxForms->findText(formName);
    screen.cboTaxForms->setCurrentIndex(form);
    Q_EMIT screen.cboTaxForms->activated(form);
}
