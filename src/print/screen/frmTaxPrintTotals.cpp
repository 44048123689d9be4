// The print screen's transmittal totals panel and its year and state filters.
#include "frmTaxPrint.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "CorrectedTransmittal.h"
#include "PrintScreenHost.h"
#include "Prompter.h"
#include "TransmittalTotals.h"
#include "YearStateFills.h"

void frmTaxPrint::showTotalsOf(const TransmittalTotals& totals)
{
    // A count that could not be read leaves the count shown.
    if (totals.printedRead)
        txtPrinted->setText(totals.printed.value_or(QString()));
    if (!totals.totalsRead) {
        // The panel stays as it was but for the printed count, its amounts in currency.
        txtPrinted->setVisible(bool(totals.printed));
        Label8->setVisible(bool(totals.printed));
        txtAmt->setText(CurrencyText(txtAmt->text()));
        txtFedTax->setText(CurrencyText(txtFedTax->text()));
        return;
    }
    fra96Info->setTitle(totals.caption);
    // A form type that cannot be e-filed shows no filing-method choice.
    lblMethod->setVisible(totals.methodFirst);
    cboMethod->setVisible(totals.methodFirst);
    txtCount->setText(totals.count);
    txtAmt->setText(totals.amount);
    txtFedTax->setText(totals.fedTax);
    txtPrinted->setVisible(bool(totals.printed));
    Label8->setVisible(bool(totals.printed));
    lblMessage->setText(totals.message);
    lblMessage->setVisible(!totals.found);
}

void frmTaxPrint::Display96Corrected()
{
    const std::optional<qint64> payer = payerKey();
    const QString key = m_setup.state().formLink;
    if (!payer || key.isEmpty())
        return;
    fraPayees->hide();
    std::optional<TransmittalTotals> totals = Corrected1096Totals(m_db, key, *payer);
    if (totals) {
        totals->methodFirst = m_setup.state().efile;
        showTotalsOf(*totals);
        cmdPrint->setEnabled(totals->found);
        cmdPreview->setEnabled(totals->found);
        fra96Info->show();
    }
    txtPrinted->hide();
    Label8->hide();
}

namespace {

// Puts the entries of a fill into a list; a list without a fill keeps its entries.
void setEntries(QComboBox* combo, const std::optional<QStringList>& entries)
{
    if (!entries)
        return;
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(*entries);
}

} // namespace

void frmTaxPrint::fillYearsAndStates(qint64 payer)
{
    const PrintSetupState& s = m_setup.state();
    if (m_setup.isChosen("W2C"))
        setEntries(cboYearW2C, FillW2CYears(m_db, payer));
    if (m_setup.isChosen("W3C") && !s.box1096)
        setEntries(cboYear, FillW3CYears(m_db, payer));
    if (m_setup.isChosen("W3") && !s.box1096) {
        setEntries(cboState, FillW2States(m_db, payer));
        cboState->setVisible(cboState->count() > 1);
        lblState->setVisible(cboState->count() > 1);
    }
}

void frmTaxPrint::cboYear_Click()
{
    const QString year = cboYear->currentText();
    if (year.trimmed().isEmpty())
        return;
    const std::optional<QStringList> states = FillW2CStates(m_db, payerKey(), year);
    if (!states) {
        m_prompter.msgBox(QStringLiteral("The states of the year %1 could not be read.").arg(year), int(MsgIcon::Exclamation));
        return;
    }
    setEntries(cboState3C, states);
    cboState3C->setVisible(cboState3C->count() > 0);
    refreshLists();
}

void frmTaxPrint::cboYearW2C_Click()
{
    refreshLists();
}

void frmTaxPrint::cboState_Click()
{
    const QString method = cboMethod->currentData().toString();
    const QString after = FilingMethodAfterStateChoice(cboState->currentText(), method);
    if (after == method)
        return;
    const QSignalBlocker blocker(cboMethod);
    cboMethod->setCurrentIndex(cboMethod->findData(after));
    m_host.setFilingMethods(after);
}
