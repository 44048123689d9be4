/*
 * Answers the print screen's requests from the main window's state and commands. Form, payer and
 * filing-method values live in program-wide globals, so a change made here is seen at once by
 * other code that reads them. The object itself keeps the layout notes window and the print screen
 * it was made for, and builds the window anew when that screen has changed. Starting the e-file
 * guide first closes the main window's child windows and goes no further if that fails.
 */
#include "MainPrintScreenHost.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "EfileLoginFlags.h"
#include "EfileScreens.h"
#include "GuidanceWindows.h"
#include "HTMLHelp.h"
#include "HelpBrowser.h"
#include "HelpWindow.h"
#include "MainWindowServices.h"
#include "Shell.h"
#include "frmEfileMsg.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"
#include "WorkspaceScreens.h"

#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorState.h"
#include "frmACAprintMsg.h"
#include "frmMain.h"
#include "frmTaxPrint.h"

MainPrintScreenHost::MainPrintScreenHost(frmMain& main)
    : m_main(main)
{
}

// Defined where frmACAprintMsg is a complete type, which deleting the owned notes window requires.
MainPrintScreenHost::~MainPrintScreenHost() = default;

QString MainPrintScreenHost::formCaption() const
{
    return gFormCaption;
}

void MainPrintScreenHost::setFormCaption(const QString& key)
{
    gFormCaption = key;
}

QString MainPrintScreenHost::formLink() const
{
    return gFormLink;
}

void MainPrintScreenHost::setFormLink(const QString& key)
{
    gFormLink = key;
}

QString MainPrintScreenHost::payerIndexText() const
{
    return m_main.txtCompIndex->text();
}

void MainPrintScreenHost::setPayerIndexText(const QString& text)
{
    m_main.setCompanyIndex(text);
}

// Gives a key only when the payer panel and the navigator agree: the panel must name a payer, and
// its trimmed text must equal that of the navigator's current payer. Otherwise the result is
// empty, so a key never comes with a different payer's name on the panel.
std::optional<qint64> MainPrintScreenHost::handedOverPayer() const
{
    const QString panel = m_main.pnlPayer->text().trimmed();
    if (!NavigatorState::namesPayer(panel))
        return std::nullopt;
    const std::optional<NavigatorPayer> payer = m_main.m_services.screens.CurrentPayer();
    if (!payer || payer->text.trimmed() != panel)
        return std::nullopt;
    return payer->key;
}

void MainPrintScreenHost::setStatusPanel(const QString& text)
{
    m_main.setStatusPanel(text);
}

void MainPrintScreenHost::setUpdateStatus(const QString& text)
{
    m_main.showUpdateStatus(text);
}

void MainPrintScreenHost::setPrintScreenInUse(bool inUse)
{
    gPrintFromForm = inUse;
    // Cleared whichever value is passed, so both entering and leaving forget an earlier choice of
    // payer.
    gPayerChosen = false;
}

void MainPrintScreenHost::setCurrentPayer(const QString& text)
{
    gCurrentPayer = text;
}

QString MainPrintScreenHost::filingMethod1096() const
{
    return g1096FilingMethod;
}

QString MainPrintScreenHost::filingMethodW3() const
{
    return gW3FilingMethod;
}

void MainPrintScreenHost::setFilingMethods(const QString& letter)
{
    g1096FilingMethod = letter;
    gW3FilingMethod = letter;
}

void MainPrintScreenHost::showLayoutNotes(const LayoutNotes& notes)
{
    frmTaxPrint* screen = m_main.findChild<frmTaxPrint*>();
    // Without a print screen the window is made anew at each call. Assigning the new one deletes
    // the old.
    if (!m_layoutNotes || !screen || m_notesScreen != screen) {
        m_layoutNotes = std::make_unique<frmACAprintMsg>(screen);
        m_notesScreen = screen;
        // The notes' parent is the print screen's top-level window, not the print screen, so its
        // destruction would otherwise leave them showing.
        if (screen) {
            // The notes go with the print screen.
            QObject::connect(screen, &QObject::destroyed, m_layoutNotes.get(), &QWidget::hide);
        }
        // The notes can outlive the print screen and ask again when activated. The weak pointer
        // then yields two false values, on which FillTexts leaves the texts alone.
        QPointer<frmTaxPrint> copies(screen);
        m_layoutNotes->copiesTicked = [copies]() -> std::pair<bool, bool> {
            if (!copies)
                return {false, false};
            return {copies->chkCopies[CopyB]->isChecked(), copies->chkCopies[CopyC]->isChecked()};
        };
    }
    // Comes after copiesTicked is set, because showing fills the texts through it. The height is
    // divided by 15 there: 2970 twips give 198 pixels.
    m_layoutNotes->ShowLayoutNotes(notes.caption,
                                   notes.landscape ? frmACAprintMsg::Layout::Landscape : frmACAprintMsg::Layout::Portrait,
                                   notes.heightTwips);
}

void MainPrintScreenHost::closeLayoutNotes()
{
    if (m_layoutNotes)
        m_layoutNotes->CloseLayoutNotes();
}

void MainPrintScreenHost::showTestPrintNotice()
{
    ShowTestPrintNotice(m_main.guidance());
}

void MainPrintScreenHost::showTestPrintHelp()
{
    // The print screen's help keeps the notice window's own place.
    if (frmRollOverMsg* notice = m_main.guidance().notice())
        notice->ShowTestPrintPanel(8000);
}

void MainPrintScreenHost::closeTestPrintNotice()
{
    if (frmRollOverMsg* notice = m_main.guidance().openNotice())
        notice->close();
}

void MainPrintScreenHost::turnTutorialTo(int tab)
{
    m_main.guidance().turnTutorialTo(tab);
}

void MainPrintScreenHost::showHelp(const QString& topic)
{
    ShowHelpTopic(topic, m_main.m_services.prompter, *m_main.m_helpBrowser);
}

void MainPrintScreenHost::openInstructionSheet(const QString& sheet)
{
    // filePath puts in the separator where needed, so the program folder may come with or without
    // a closing slash.
    const QString folder = QDir(m_main.m_programFolder).filePath(QStringLiteral("Instructions"));
    m_main.m_services.shell.open(QDir(folder).filePath(sheet));
}

// The prompt's answer comes back through a global, which is read only after the modal window has
// ended.
bool MainPrintScreenHost::askToEfile()
{
    frmEfileMsg prompt(m_main.efileServices(), &m_main);
    prompt.Form_Load();
    prompt.PrepareAsWhyEfilePrompt();
    m_main.efileServices().showModal(prompt);
    return gEfileMsgChoseEfile;
}

void MainPrintScreenHost::startEfileGuide(bool accountExists)
{
    if (!m_main.closeChildWindowsForEfile())
        return;
    // Lets events left by the closing be handled before the guide appears.
    m_main.processEvents();
    m_main.showEfileGuide(0);
    if (accountExists) {
        // Set before the log-in window opens; the account branch leaves the flag as it was.
        gLoginToEfile = true;
        ShowEfileLogIn(m_main.efileServices());
    } else {
        ShowEfileAccount(m_main.efileServices());
    }
}

QString MainPrintScreenHost::taxPrinter() const
{
    return gTaxPrinter;
}

void MainPrintScreenHost::open1094CKeeping(const QString& keptFormKey)
{
    m_main.Open1094CKeeping(keptFormKey);
}
