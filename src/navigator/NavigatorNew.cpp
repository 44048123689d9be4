/*
 * Starts a new return from the navigator panel. The command passes three gates (a summary form, no
 * payer, unsaved edits on the entry screen), then empties as much of the screen as the form type's
 * NavigatorFormOptions and the boxes already filled call for, and last puts screen and panel into
 * new mode. An exit before that last step leaves the panel's mode and buttons as they were. What
 * gets cleared rests on the screen's box texts, read afresh at each test, so the order of the
 * tests matters.
 */
#include "Navigator.h"

#include "CoverageParts1095B.h"
#include "DBObj.h"
#include "NavigatorFormOptions.h"
#include "NavigatorView.h"
#include "PayerHandOver.h"
#include "Prompter.h"

#include <QStringBuilder>

namespace {

const int kExclamation = 48;
// Button set plus icon: 4 asks Yes/No, 3 asks Yes/No/Cancel, and 32 adds the question mark. No
// default-button value is added, so Yes, the first button, is the default.
const int kYesNoQuestionYesFirst = 4 + 32;
const int kYesNoCancelQuestionYesFirst = 3 + 32;

bool filled(const QString& text)
{
    return !text.isEmpty();
}

} // namespace

void Navigator::newCommand()
{
    // Null for a form key without options: the title is then empty, entryScreen stays null, and
    // past the payer check only the panel changes.
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    const QString title = options && !options->summary ? options->title : QString();
    if (options && options->summary)
        return;

    const bool payerChosen = NavigatorState::namesPayer(m_state.payerText);
    if (!payerChosen) {
        m_prompter.msgBox(QStringLiteral("Please select a payer/company."), kExclamation, title);
        return;
    }

    ReturnEntryScreen* entryScreen = options ? returnScreen() : nullptr;
    if (entryScreen) {
        if (entryScreen->bChange()) {
            const MsgResult answer = m_prompter.msgBox(
                QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue."),
                kYesNoQuestionYesFirst, title);
            // Yes keeps the user on the screen to save first; No goes on to the clears below.
            if (answer == MsgResult::Yes)
                return;
        }

        if (options->form1095B) {
            // The 1095-B screen: three tests on the employer, the issuer and the first
            // covered-individual box; no question.
            auto blankPart28 = [&] { return entryScreen->BoxText(QStringLiteral("txt28")).isEmpty(); };
            // Read at each call, so a test that follows a clear sees the boxes as that clear left
            // them.
            auto employer = [&] { return entryScreen->BoxText(QStringLiteral("txtCompName")); };
            auto issuer = [&] { return entryScreen->BoxText(QStringLiteral("txtIssuerName")); };
            CoverageParts1095B* parts = Offered<CoverageParts1095B>(entryScreen);
            if (blankPart28() && employer().isEmpty() && filled(issuer())) {
                entryScreen->RecipientClear();
                if (parts)
                    parts->ClearEmployerPart();
                entryScreen->FocusBox(options->focusBox);
            }
            if (blankPart28() && filled(employer()) && issuer().isEmpty()) {
                entryScreen->RecipientClear();
                if (parts)
                    parts->ClearIssuerPart();
                entryScreen->FocusBox(options->focusBox);
            }
            // With both parts filled neither is cleared, only the recipient. With both empty, or
            // with text in txt28, none of the three tests holds and the screen just enters new
            // mode.
            if (blankPart28() && filled(employer()) && filled(issuer())) {
                entryScreen->RecipientClear();
                entryScreen->FocusBox(options->focusBox);
            }
        } else {
            // First return: the whole screen emptied and the payer loaded.
            if (entryScreen->PayerBoxText().isEmpty()) {
                // Cleared before the load, since a clear afterwards would wipe the payer just
                // loaded.
                entryScreen->FullClear();
                switch (options->payerLoad) {
                case NewPayerLoad::TempInfoW2:
                case NewPayerLoad::TempInfoPhone: {
                    // The payer hand-over table is rebuilt and read onto the screen under the
                    // busy pointer.
                    const BusyPointerShown busy(m_view);
                    // The table has to be rebuilt before LoadPayer reads it, or the screen would
                    // read what an earlier hand-over left. The braces of the case end the busy
                    // pointer right after the load.
                    if (options->payerLoad == NewPayerLoad::TempInfoW2)
                        CreateTempInfoPayerW2(m_db, m_state.payerKey);
                    else
                        CreateTempInfoPayerPhone(m_db, m_state.payerKey);
                    entryScreen->LoadPayer();
                    break;
                }
                case NewPayerLoad::ScreenItself:
                    entryScreen->LoadPayer();
                    break;
                }
                entryScreen->FocusBox(options->payerLoad == NewPayerLoad::ScreenItself
                                          ? options->yesFocusBox : options->focusBox);
            }
            // New recipient: the payer shown, the TIN box empty.
            if (entryScreen->RecipientTinText().isEmpty() && filled(entryScreen->PayerBoxText())) {
                // This test is no else of the block above: a payer box that LoadPayer has just
                // filled, with the TIN box still empty, comes through here too, and the focus then
                // ends on focusBox.
                if (options->newRecipientClears)
                    entryScreen->RecipientClear();
                entryScreen->FocusBox(options->focusBox);
            } else if (filled(entryScreen->RecipientTinText()) && filled(entryScreen->PayerBoxText())) {
                // Same recipient or another one.
                switch (options->sameRecipient) {
                case NewSameRecipient::ClearRecipient:
                    entryScreen->RecipientClear();
                    entryScreen->FocusBox(options->focusBox);
                    break;
                case NewSameRecipient::TopListOnly:
                    // Unless the upper list is the active side nothing is cleared, yet the screen
                    // still enters new mode.
                    if (m_state.topList) {
                        entryScreen->RecipientClear();
                        entryScreen->FocusBox(options->recipientFocusBox);
                    }
                    break;
                case NewSameRecipient::Ask:
                    // With the upper list active the question is skipped and the recipient
                    // cleared, much as after No, but the focus goes to recipientFocusBox.
                    if (m_state.topList) {
                        entryScreen->RecipientClear();
                        entryScreen->FocusBox(options->recipientFocusBox);
                        break;
                    }
                    const MsgResult answer = m_prompter.msgBox(
                        QStringLiteral("Would you like to create a new \r\n") % options->questionLine,
                        kYesNoCancelQuestionYesFirst, title);
                    if (answer == MsgResult::Yes) {
                        // Yes means another return for the same recipient, so RecipientClear is
                        // not called here.
                        if (options->yesUsesTaxClear)
                            entryScreen->TaxClear();
                        else
                            entryScreen->ReturnClear();
                        entryScreen->FocusBox(options->yesFocusBox);
                        if (options->yesClearsBChange)
                            entryScreen->SetBChange(false);
                        m_state.bottomList = false;
                    } else if (answer == MsgResult::No) {
                        entryScreen->RecipientClear();
                        if (options->noHidesAmount)
                            entryScreen->HideAmount();
                        entryScreen->FocusBox(options->focusBox);
                    } else {
                        // Cancel leaves before EnterNewMode and the panel steps, so the panel
                        // keeps its mode.
                        return;
                    }
                    break;
                }
            }
        }
        entryScreen->EnterNewMode();
    }

    // The panel enters new mode; its lists, payer and sort stay usable.
    SetRecipientSelection(std::nullopt, false);
    SetFinishedSelection(std::nullopt, false);
    m_state.saveReadsEdit = false;
    m_state.mode = NavigatorMode::New;
    m_state.deleteEnabled = true;
    enablePanelAfterCommand();
    // Set after enablePanelAfterCommand, so that New ends up off whatever that call does to the
    // button.
    m_state.newEnabled = false;
}
