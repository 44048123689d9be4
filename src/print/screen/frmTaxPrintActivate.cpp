// What the print screen re-derives each time it becomes the active window: the form
// link, the commands' enabling from the payer, the lists and the transmittal totals, and
// the alignment of the chosen form type.
#include "frmTaxPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "PrintScreenHost.h"

namespace {

bool isHealthCaption(const QString& caption)
{
    return caption == QLatin1String("1095-B") || caption == QLatin1String("1095-C")
           || caption == QLatin1String("1094-B") || caption == QLatin1String("1094-C");
}

} // namespace

void frmTaxPrint::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmTaxPrint::Form_Activate()
{
    const PrintSetupState& s = m_setup.state();
    if (!s.formLink.isEmpty())
        m_host.setFormLink(s.formLink);

    // The payer: without one nothing can be previewed or printed.
    const QString payer = cboPayer->currentText();
    const bool payerChosen = !payer.isEmpty() && payer != QLatin1String("Select Payer");
    cmdPreview->setEnabled(payerChosen);
    cmdPrint->setEnabled(payerChosen);
    if (!payerChosen)
        EnablePrintFrames(false);
    else if (!isHealthCaption(cboTaxForm->currentText()))
        EnablePrintFrames(true);

    // The lists: nothing to choose, nothing to do.
    const bool listed = lstPayees->count() > 0 || lstPrinted->count() > 0;
    for (QPushButton* command : {cmdSelectAll, cmdUp, cmdDown, cmdPrint, cmdPreview})
        command->setEnabled(listed && (payerChosen || (command != cmdPrint && command != cmdPreview)));

    // A transmittal prints once every return it totals is printed.
    const bool transmittal = (s.box1096 && !fra96Info->isHidden()) || m_setup.isChosen("W3") || m_setup.isChosen("W3C");
    if (transmittal && txtCount->text() != txtPrinted->text())
        cmdPrint->setEnabled(false);
    if (s.box1096 || m_setup.isChosen("W3") || m_setup.isChosen("W3C")) {
        cmdUp->setEnabled(false);
        cmdDown->setEnabled(false);
    }
    if (!lblMessage->isHidden())
        cmdPrint->setEnabled(false);

    ShowSecondFormAlignment();
    refreshAlignment();
    Enable1094Commands();
}
