// The print screen's life: what it re-derives each time it becomes the active window
// (the form link, the commands' enabling from the payer, the lists and the transmittal
// totals, the alignment of the chosen form type) and what its closing resets.
#include "frmTaxPrint.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "HTMLHelp.h"
#include "NavigatorState.h"
#include "PrintScreenHost.h"

namespace {

bool isHealthCaption(const QString& caption)
{
    return caption == QLatin1String("1095-B") || caption == QLatin1String("1095-C")
           || caption == QLatin1String("1094-B") || caption == QLatin1String("1094-C");
}

} // namespace

void frmTaxPrint::Form_Activate()
{
    const PrintSetupState& s = m_setup.state();
    if (!s.formLink.isEmpty())
        m_host.setFormLink(s.formLink);

    // The payer: without one nothing can be previewed or printed.
    const QString payer = cboPayer->currentText();
    const bool payerChosen = NavigatorState::namesPayer(payer);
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

    // The 1094 forms are their own transmittals: no 1096.
    PrintSetupState& state = m_setup.state();
    if (m_setup.isChosen("1094B") || m_setup.isChosen("1094C")) {
        state.box1096 = false;
        state.box1096Enabled = false;
    }
    // The copies of the health forms: the IRS copy unticked, no layouts to choose.
    const bool health = isHealthCaption(cboTaxForm->currentText());
    if (health && state.copyTicked[CopyA])
        m_copies.setCopy(CopyA, false);
    state.formatFrameEnabled = !health;
    const char* captions[] = {health ? "IRS Copy" : "Copy A", health ? "Employee Copy" : "Copy B",
                              health ? "Employer Copy" : "Copy C"};
    for (int i = 0; i < 3; ++i)
        chkCopies[i]->setText(QLatin1String(captions[i]));
    applySetup();
    if (!lblMessage->isHidden())
        cmdPrint->setEnabled(false);

    ShowSecondFormAlignment();
    refreshAlignment();
    m_host.setPrintScreenInUse(true);
    if (!payerChosen) {
        const QSignalBlocker blocker(cboTaxForm);
        cboTaxForm->setCurrentIndex(-1);
    }
    // 1099-MISC offers the recipient TIN masking; the answer the user gave stays.
    if (cboTaxForm->currentText() == QLatin1String("1099-MISC") && !state.tinMaskingShown) {
        state.tinMaskingShown = true;
        applySetup();
    }
    Enable1094Commands();
}

void frmTaxPrint::cmdExit_Click()
{
    m_host.setFormLink(QString());
    m_host.closeLayoutNotes();
    m_host.closeTestPrintNotice();
    m_host.setPrintScreenInUse(false);
    PrintScreenHost& host = m_host;
    // In the workspace the screen's frame closes with it; an empty frame would stay.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
    host.turnTutorialTo(0);
}

void frmTaxPrint::cmdHelp_Click()
{
    m_host.showHelp(HelpTopics::Printing);
}

void frmTaxPrint::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted() || m_closed)
        return;
    m_closed = true;
    Form_Unload();
    Form_Terminate();
}

void frmTaxPrint::Form_Unload()
{
    m_host.setFormLink(QString());
    m_host.setStatusPanel(QString());
    m_host.setPayerIndexText(QStringLiteral("-1"));
    m_host.closeLayoutNotes();
    m_host.closeTestPrintNotice();
}

void frmTaxPrint::Form_Terminate()
{
    m_host.setPrintScreenInUse(false);
}

bool frmTaxPrint::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show)
        fitToContents();
    return handled;
}

void frmTaxPrint::fitToContents()
{
    if (!m_page || !m_page->layout())
        return;
    // The commands end where the page's boxes end, clear of the guidance panels at the
    // workspace's right when the screen is maximised.
    m_commands->setMaximumWidth(m_page->layout()->totalSizeHint().width());
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame && isWindow())
        frame = this;
    if (!frame || frame->isMaximized() || frame->isMinimized())
        return;
    QSize room;
    if (frame != this && frame->parentWidget())
        room = frame->parentWidget()->size() - QSize(frame->x(), frame->y());
    else if (screen())
        room = screen()->availableGeometry().size();
    else
        return;
    // The frame's title bar and borders; the page's own size as its layout wants it.
    const QSize borders = frame == this ? QSize(0, 0) : (frame->size() - size()).expandedTo(QSize(0, 0));
    const QSize page = m_page->layout()->totalSizeHint();
    const QSize commands = m_commands->sizeHint();
    const QSize whole(std::max(page.width(), commands.width()), page.height() + commands.height());
    QSize wanted = size().expandedTo(whole).boundedTo(room - borders);
    // A page higher than the room scrolls: the screen takes the scroll bar's width too.
    if (whole.height() > wanted.height())
        wanted.setWidth(std::min(room.width() - borders.width(),
                                 std::max(wanted.width(), page.width() + m_scroll->verticalScrollBar()->sizeHint().width())));
    if (wanted != size())
        frame->resize(wanted + borders);
}
