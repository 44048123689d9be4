// The print screen's Preview and Print commands: they read the controls into a
// PrintRequest and hand it to PrintJobs with the output the pages go to.
#include "frmTaxPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "AppPath.h"
#include "DBObj.h"
#include "DbError.h"
#include "PreviewReportOutput.h"
#include "PrintJobs.h"
#include "PrintScreenHost.h"
#include "PrinterReportOutput.h"
#include "ProgramOwnFiles.h"
#include "Prompter.h"
#include "ReportEngine.h"
#include "SystemPrinters.h"
#include "frmACAmsg.h"

namespace {

const QString kSelectAllCaption = QStringLiteral("Select All Recipients");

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

QListWidget* frmTaxPrint::activeList() const
{
    return m_topListActive ? lstPayees : (m_bottomListActive ? lstPrinted : nullptr);
}

PrintRequest frmTaxPrint::request() const
{
    const PrintSetupState& s = m_setup.state();
    // The chosen returns are those of the list the user worked in last.
    QListWidget* list = activeList();
    PrintRequest request;
    request.context = context(list);
    request.fromPrintedList = list == lstPrinted;
    request.listActive = list != nullptr;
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
    runPrintCommand(false);
}

void frmTaxPrint::printInstructions()
{
    // The selection of the list in use is cleared: the only list with lines, else the
    // list the user worked in last.
    QListWidget* list = nullptr;
    if (lstPrinted->count() > 0 && lstPayees->count() == 0)
        list = lstPrinted;
    else if (lstPayees->count() > 0 && lstPrinted->count() == 0)
        list = lstPayees;
    else if (lstPayees->count() > 0)
        list = activeList();
    if (list)
        changeSelection(list, [list] { list->clearSelection(); });
    ShowInstructions();
    chkPrintInstructions->setChecked(false);
    cmdSelectAll->setText(kSelectAllCaption);
}

void frmTaxPrint::runPrintCommand(bool preview)
{
    // A command arriving while one runs is refused.
    if (m_commandRunning)
        return;
    // A ticked instruction box opens the sheet, shown or not.
    if (chkPrintInstructions->isChecked()) {
        printInstructions();
        return;
    }
    if (!preview && !lblMessage->isHidden())
        return;
    m_commandRunning = true;
    const QPointer<frmTaxPrint> self(this);
    try {
        runChosenCommand(preview);
    } catch (const DbError& error) {
        // A failure of the data file outside the jobs (reading the lists afresh after
        // them): the user is told, and the screen takes commands again.
        if (!self)
            return;
        m_commandRunning = false;
        TellJobOutcome(m_prompter, PrintFailure(!preview, error.number(), error.description()));
    }
}

void frmTaxPrint::runChosenCommand(bool preview)
{
    // What an earlier command learnt of e-filed returns and of the e-file choice is not
    // this command's.
    m_efiled = false;
    m_efileChosen = false;
    SetAlignmentTwips();
    std::unique_ptr<ReportOutput> output;
    if (reportOutputs) {
        output = reportOutputs(preview);
    } else if (preview) {
        auto preview = std::make_unique<PreviewReportOutput>(this);
        preview->dataFile = m_db.GetDBName();
        preview->ownFiles = ProgramOwnFiles(AppPathSlash());
        preview->prompter = &m_prompter;
        output = std::move(preview);
    } else {
        if (!m_printers)
            m_printers = std::make_unique<SystemPrinters>();
        auto printer = std::make_unique<PrinterReportOutput>(*m_printers, m_host.taxPrinter(), this);
        printer->dataFile = m_db.GetDBName();
        printer->ownFiles = ProgramOwnFiles(AppPathSlash());
        if (printDialog)
            printer->printDialog = printDialog;
        output = std::move(printer);
    }
    ReportEngine engine(m_db, m_prompter);
    // "Printing ..." while the printer's report runs, drawn at once: the run lets no
    // events through to draw it.
    const auto progressLine = [line = QPointer<QLabel>(lblProgress)](const QString& text) {
        if (!line)
            return;
        line->setText(text);
        line->repaint();
    };
    engine.setStatusSink(progressLine);
    ScreenEfileChecks ownChecks(*this);
    PrintJobs jobs(m_db, m_prompter, engine, efileChecks ? efileChecks : &ownChecks);
    jobs.showStatus = [this](const QString& text) { m_host.setUpdateStatus(text); };
    jobs.showProgress = progressLine;
    // The progress line stands in view while a print of more than one key runs.
    jobs.keysCollected = [frame = QPointer<QFrame>(fraProgress), progressLine](qsizetype keys) {
        if (!frame || keys <= 1)
            return;
        frame->show();
        progressLine(QString());
        frame->repaint();
    };
    bool updateChosen = false;
    jobs.showPrintReminder = [this, &updateChosen] {
        if (printReminder) {
            updateChosen = !printReminder();
            return;
        }
        frmACAmsg reminder(this);
        reminder.placePrintReminder();
        reminder.exec();
        updateChosen = reminder.updateChosen();
    };
    const PrintRequest chosen = request();
    // The e-file route closes this screen with the other windows, and the events let run
    // then delete it: the command ends with it.
    const QPointer<frmTaxPrint> self(this);
    const PrintJobsResult result = preview ? jobs.Preview(chosen, *output) : jobs.Print(chosen, *output);
    if (!self)
        return;
    m_commandRunning = false;
    endPrintCommand(chosen, result, preview);
    // "Update Form" let the print go on; the payer's 1094-C opens once it has ended. The
    // main window's 1094-C command closes this screen, so nothing may follow it here.
    if (updateChosen)
        m_host.open1094CKeeping(QStringLiteral("1095C"));
}

void frmTaxPrint::endPrintCommand(const PrintRequest& chosen, const PrintJobsResult& result, bool preview)
{
    // A command refused, answered with Cancel, sent to e-filing, stopped by the user or
    // failed (the user was told what failed, the marks among it) marked nothing, so the
    // screen stands as it was before it: the lists, the user's selection in them and the
    // count shown. Only the progress frame, shown once the keys were collected, goes.
    if (result.outcome == PrintOutcome::Refused || result.outcome == PrintOutcome::EfileRoute
        || result.outcome == PrintOutcome::Answered || result.outcome == PrintOutcome::Cancelled
        || result.outcome == PrintOutcome::Failed || result.outcome == PrintOutcome::MarkFailed) {
        hideProgress();
        return;
    }
    if (chosen.context.formKey == QLatin1String("W3") && !chosen.box1096)
        afterW3Job();
    commonEnd(preview);
}

void frmTaxPrint::hideProgress()
{
    fraProgress->hide();
    lblProgress->clear();
    lblProgress->repaint();
}

void frmTaxPrint::afterW3Job()
{
    PrintSetupState& s = m_setup.state();
    s.irsApprovalTicked = false;
    if (!s.copyTicked[CopyA])
        m_copies.setCopy(CopyA, true);
    m_setup.choosePaper(Paper::Preprinted);
    applySetup();
}

void frmTaxPrint::commonEnd(bool preview)
{
    if (!preview)
        hideProgress();
    PrintSetupState& s = m_setup.state();
    s.secondFormTicked = false;
    cmdSelectAll->setText(kSelectAllCaption);
    refreshPayeeAnalysis();
    if (!preview)
        Enable1094Commands();
    applySetup();
}
