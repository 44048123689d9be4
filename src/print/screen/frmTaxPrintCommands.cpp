// The print screen's Preview and Print commands: they read the controls into a
// PrintRequest and hand it to PrintJobs with the output the pages go to.
#include "frmTaxPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "PreviewReportOutput.h"
#include "PrintJobs.h"
#include "PrintScreenHost.h"
#include "PrinterReportOutput.h"
#include "Prompter.h"
#include "ReportEngine.h"
#include "SystemPrinters.h"
#include "frmACAmsg.h"

namespace {

const QString kSelectAllCaption = QStringLiteral("Select All Recipients");

bool anySelected(const QListWidget* list)
{
    return list && !list->selectedItems().isEmpty();
}

// The screen's own e-file members as the commands ask them.
class ScreenEfileChecks : public PrintEfileChecks {
public:
    explicit ScreenEfileChecks(frmTaxPrint& screen)
        : m_screen(screen)
    {
    }
    bool anyEfiled(const PrintContext& context) override
    {
        m_screen.CheckEfiled(context);
        return m_screen.efiled();
    }
    void warnEfiledCopyA() override { m_screen.WarnEfiledCopyA(); }
    bool showEfileNotice() override
    {
        m_screen.ShowEfileNotice();
        return m_screen.efileChosen();
    }
    // The screen goes with the other windows; the command ends at once after this.
    void openEfileFromPrint() override { m_screen.ShowEfileGuide(); }

private:
    frmTaxPrint& m_screen;
};

} // namespace

PrintRequest frmTaxPrint::request() const
{
    const PrintSetupState& s = m_setup.state();
    const bool printedList = !anySelected(lstPayees) && anySelected(lstPrinted);
    PrintRequest request;
    request.context = context(printedList ? lstPrinted : lstPayees);
    request.fromPrintedList = printedList;
    request.box1096 = opt1096->isChecked();
    request.context.voidForms = s.voidTicked ? CheckValue::Ticked : CheckValue::Unticked;
    request.context.filingMethod = m_setup.isChosen("W3") ? m_host.filingMethodW3() : m_host.filingMethod1096();
    request.paper = s.paper;
    request.layout = s.layout;
    request.orientation = s.orientation;
    request.yearW2C = cboYearW2C->currentText();
    request.irsApproval = s.irsApprovalTicked;
    request.copyB2 = chkB2->isChecked();
    request.copyB2Shown = !chkB2->isHidden();
    request.maskedFolder = s.tinMaskingYes;
    request.offsetTop = QString::number(m_twips.upDown1);
    request.offsetBottom = QString::number(m_twips.upDown2);
    request.offsetLeft = QString::number(m_twips.leftRight);
    request.page1094C = optPage1->isChecked()   ? Page1094C::PartsIAndII
        : optPage2->isChecked()                 ? Page1094C::PartIII
        : optPage3->isChecked()                 ? Page1094C::PartIV
                                                : Page1094C::None;
    return request;
}

void frmTaxPrint::cmdPreview_Click()
{
    runPrintCommand(true);
}

void frmTaxPrint::cmdPrint_Click()
{
    if (!lblMessage->isHidden())
        return;
    runPrintCommand(false);
}

void frmTaxPrint::runPrintCommand(bool preview)
{
    // A command arriving while one runs is refused.
    if (m_commandRunning)
        return;
    m_commandRunning = true;
    SetAlignmentTwips();
    std::unique_ptr<ReportOutput> output;
    if (reportOutputs) {
        output = reportOutputs(preview);
    } else if (preview) {
        output = std::make_unique<PreviewReportOutput>(this);
    } else {
        if (!m_printers)
            m_printers = std::make_unique<SystemPrinters>();
        output = std::make_unique<PrinterReportOutput>(*m_printers, m_host.taxPrinter(), this);
    }
    ReportEngine engine(m_db, m_prompter);
    ScreenEfileChecks ownChecks(*this);
    PrintJobs jobs(m_db, m_prompter, engine, efileChecks ? efileChecks : &ownChecks);
    bool updateChosen = false;
    jobs.showPrintReminder = [this, &updateChosen] {
        if (printReminder)
            updateChosen = !printReminder();
        else {
            frmACAmsg reminder(this);
            reminder.placePrintReminder();
            reminder.exec();
            updateChosen = reminder.updateChosen();
        }
        return !updateChosen;
    };
    const PrintRequest chosen = request();
    const PrintJobsResult result = preview ? jobs.Preview(chosen, *output) : jobs.Print(chosen, *output);
    m_commandRunning = false;
    // "Update Form": the 1094-C of the payer opens in place of the print.
    if (updateChosen) {
        m_host.open1094CKeeping(QStringLiteral("1095C"));
        return;
    }
    if (result.outcome == PrintOutcome::Refused || result.outcome == PrintOutcome::EfileRoute
        || result.outcome == PrintOutcome::Answered)
        return;
    if (result.outcome == PrintOutcome::MarkFailed)
        m_prompter.msgBox(QStringLiteral("The forms were printed, but they could not be marked as printed."),
                          int(MsgIcon::Critical), QStringLiteral("Print Tax Form"));
    cmdSelectAll->setText(kSelectAllCaption);
    refreshLists();
}
