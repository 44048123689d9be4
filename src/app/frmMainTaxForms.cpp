// The Tax Forms items: each opens its form type's screen beside the return navigator.

#include "frmMain.h"

#include <QLabel>

#include "DBObj.h"
#include "GuidanceWindows.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorState.h"
#include "Prompter.h"
#include "Record1096.h"
#include "ShowOnceFlags.h"
#include "TaxFormGuards.h"
#include "TaxFormItems.h"
#include "WaitMs.h"
#include "WorkspaceScreens.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"

namespace {

// A call that nothing handles is reported, never passed over.
void reportRefused(Prompter& prompter, ScreenCallResult result, const QString& call, const QString& title)
{
    // Results other than Refused pass without a message.
    if (result == ScreenCallResult::Refused)
        prompter.msgBox(QStringLiteral("The command could not be completed: nothing handles ") + call
                            + QLatin1Char('.'),
                        int(MsgIcon::Critical), title);
}

// A refused call is reported under the item's caption and nothing is handed back, so the caller
// goes on with its remaining calls.
void runCall(WorkspaceScreens& screens, Prompter& prompter, const TaxFormItem& item, CarryOverCall call)
{
    reportRefused(prompter, screens.RunProcedure(call), CarryOverCallName(call), item.Caption);
}

} // namespace

void frmMain::OpenTaxFormItem(const QString& control)
{
    // The control name is the lookup key. A name without an item ends here, silently and before
    // any open screen is asked about its edits.
    const TaxFormItem* item = TaxFormItemByControl(control);
    if (!item)
        return;
    // The screens open now make way for the form's: they ask about their unsaved edits
    // first, and an answer that keeps one stops the item.
    if (!m_services.screens.ScreensMayClose())
        return;
    if (item->Procedure == TaxFormProcedure::Entry)
        openEntryForm(*item);
    else
        openTransmittalForm(*item);
}

// True means stop: there is no payer, and the message has been shown under the item's caption.
// False lets the caller go on.
bool frmMain::guardNoPayer(const TaxFormItem& item)
{
    if (HasAnyPayer(m_services.db))
        return false;
    m_services.prompter.msgBox(NoPayerText(), int(MsgIcon::Critical), item.Caption);
    return true;
}

void frmMain::ShowDataList()
{
    m_services.screens.ShowDataList();
    // The tutorial moves on to its tax-form step even while closed: created if needed, not shown.
    m_guidance->tutorial().tabTutorial->setCurrentIndex(3);
}

void frmMain::unloadTutorial()
{
    // The null check covers the case of no open tutorial; ShowDataList asks tutorial() instead,
    // which creates one when needed.
    if (frmTutorial* tutorial = m_guidance->openTutorial())
        tutorial->close();
}

void frmMain::unloadNotice()
{
    if (frmRollOverMsg* notice = m_guidance->openNotice())
        notice->close();
}

// Closes the old screens, gives the navigator the item's form key, then shows the item's screen
// and runs its clear member. The steps that differ between entry variants follow once the screen
// is up.
void frmMain::openEntryForm(const TaxFormItem& item)
{
    WorkspaceScreens& screens = m_services.screens;
    // Checked before the first change, so without a payer the print flag, the open screens and the
    // navigator's form key stay as they were.
    if (guardNoPayer(item))
        return;
    gPrintFromForm = false;
    processEvents();
    // Runs before ShowScreen, so it cannot close the screen this item is about to open.
    closeChildForms();
    screens.SetNavigatorFormKey(item.FormKey);
    ShowDataList();
    screens.ShowScreen(item.Screen, item.NavigatorHeight);
    // The clear member runs on the screen just shown. A refusal is reported as screen, dot, member
    // name, and the opening still continues.
    reportRefused(m_services.prompter, screens.RunScreenMember(item.Screen, item.ClearMember),
                  item.Screen + QLatin1Char('.') + item.ClearMember.name, item.Caption);

    // The navigator's payer counts as chosen when the form opens beside it.
    const bool payerShown = NavigatorState::namesPayer(screens.NavigatorPayerText());
    // W2C and W2G can only raise gPayerChosen; the other entry forms overwrite it. If it was true
    // and the navigator names no payer, it stays true after W2C but becomes false after W2.
    if (item.Entry == EntryVariant::W2C || item.Entry == EntryVariant::W2G) {
        if (payerShown)
            gPayerChosen = true;
    } else {
        gPayerChosen = payerShown;
    }
    if (item.Entry == EntryVariant::W2) {
        processEvents();
        screens.HideScreen(QStringLiteral("frmTaxPrint"));
    }

    // An item without a wait still lets pending events run before the placeholder names are
    // cleared.
    if (item.WaitAfterClearMs > 0)
        WaitMs(item.WaitAfterClearMs);
    else
        processEvents();
    ClearPlaceholderNames(m_services.db);

    if (item.Entry == EntryVariant::W2)
        m_guidance->turnTutorialTo(3);
    else
        HideLingeringForms();
    if (item.Entry == EntryVariant::W2C)
        ShowCorrectionNotice(*m_guidance, item.FormKey);
    // Has to come after ShowDataList, which creates the tutorial when there is none; unloading it
    // earlier would leave that new one behind.
    if (item.UnloadsTutorial)
        unloadTutorial();
}

// Moves the payer across a navigator reload. Its text and key are parked in pnlDataList and
// m_dataListPayerKey, the navigator is set back to "Select Payer", and the parked payer is then
// written back. carryPayerInto decides last whether the form takes that payer over, judging by the
// screen the user came from.
void frmMain::openTransmittalForm(const TaxFormItem& item)
{
    WorkspaceScreens& screens = m_services.screens;
    const TransmittalVariant variant = item.Transmittal;
    if (variant == TransmittalVariant::Form1096) {
        gFormCaption.clear();
        gFormLink.clear();
    }
    if (variant == TransmittalVariant::Form1096 || variant == TransmittalVariant::W3)
        gPrintFromForm = false;
    if (guardNoPayer(item))
        return;
    // These two variants reset the flag only once a payer is known to exist, so a stop at the
    // guard leaves it unchanged; Form1096 and W3 have reset it before the guard.
    if (variant == TransmittalVariant::Health1094 || variant == TransmittalVariant::W3C)
        gPrintFromForm = false;

    // The payer panel takes the navigator's current payer, with its key; a navigator back
    // at "Select Payer" leaves it no payer to carry.
    if (const std::optional<NavigatorPayer> current = screens.CurrentPayer(); current && !current->text.isEmpty()) {
        pnlDataList->clear();
        pnlDataList->setText(current->text);
        m_dataListPayerKey = current->key;
    } else {
        // Text and key are reset together, so the key of an earlier payer cannot be written back
        // to the navigator further down.
        pnlDataList->clear();
        pnlDataList->setText(SelectPayerText());
        m_dataListPayerKey.reset();
    }
    // The form key of the screen the user comes from survives the navigator's reload here.
    const QString previousKey = m_keptFormKey.value_or(screens.NavigatorFormKey());
    // The kept key serves one opening only; from here on previousKey holds it.
    m_keptFormKey.reset();
    // The status bar holds the key while the navigator reloads; it is read back from there once
    // the screen is shown.
    StatusBar1->setText(previousKey);

    ClearPlaceholderNames(m_services.db);
    closeChildForms();
    processEvents();
    ShowDataList();
    processEvents();
    // The point at which lingering forms are hidden depends on the variant: Form1096 before its
    // screen is shown, W3 and W3C just after, Health1094 near the end.
    if (variant == TransmittalVariant::Form1096)
        HideLingeringForms();
    screens.ShowScreen(item.Screen, false);
    if (variant == TransmittalVariant::W3 || variant == TransmittalVariant::W3C) {
        HideLingeringForms();
        unloadNotice();
    }
    screens.SetNavigatorPayerText(SelectPayerText());
    screens.SetNavigatorFormKey(StatusBar1->text());

    if (variant == TransmittalVariant::Form1096) {
        screens.SetSummarisedFormKey(previousKey);
        static const QStringList dropsPayer = {QString(), QStringLiteral("W3C"), QStringLiteral("W2C"),
                                               QStringLiteral("W3"), QStringLiteral("W2")};
        // For these previous keys the 1096 starts without a payer. Coming from "W2", for example,
        // the navigator and the transmitter caption go back to "Select Payer" and the summarised
        // form key is emptied. The panel and its key are emptied too, because the step below would
        // otherwise put the payer back into the navigator.
        if (dropsPayer.contains(previousKey)) {
            screens.SelectNavigatorPayer(SelectPayerText(), std::nullopt);
            screens.SetNavigatorPayerText(SelectPayerText());
            screens.SetTransmitterPayerCaption(SelectPayerText());
            pnlDataList->clear();
            m_dataListPayerKey.reset();
            screens.SetSummarisedFormKey(QString());
        }
    }

    if (NavigatorState::namesPayer(pnlDataList->text())) {
        screens.SetNavigatorPayerText(pnlDataList->text());
        if (m_dataListPayerKey)
            screens.SetNavigatorPayerKey(*m_dataListPayerKey);
    }
    // Needs the payer already written back, since it reads the payer from the navigator's text.
    carryPayerInto(item, previousKey);

    if (variant == TransmittalVariant::Form1096)
        processEvents();
    // The item's own key goes in only after carryPayerInto; the navigator was given the previous
    // screen's key for the steps before this.
    screens.SetNavigatorFormKey(item.FormKey);
    processEvents();

    if (variant != TransmittalVariant::W3C) {
        // The navigator is read again because carryPayerInto may have put "Select Payer" back, as
        // it does for a W3 opened from a screen other than its CarryFromKey. The lists are then
        // cleared.
        if (!NavigatorState::namesPayer(screens.NavigatorPayerText())) {
            screens.ClearNavigatorLists();
            if (variant == TransmittalVariant::Form1096)
                Show1096Instructions(m_services.prompter);
        }
        // Saving depends on the payer box of the form itself, not on the navigator's text.
        if (!screens.ScreenBoxText(item.Screen, item.PayerBox).isEmpty())
            screens.EnableNavigatorSave();
    }
    if (variant == TransmittalVariant::Health1094) {
        HideLingeringForms();
        unloadNotice();
    }
    // The screen became the active window when it was shown; its activation steps run
    // again now the item's steps are done, with the payer the item carried into the
    // navigator (the W-3C lists that payer's years).
    screens.ActivateScreen(item.Screen);
}

// Selects the payer and runs the item's carry-over calls when the previous screen's key fits the
// form. Otherwise W3, Health1094 and W3C put the navigator back to "Select Payer", while Form1096
// leaves its text alone.
void frmMain::carryPayerInto(const TaxFormItem& item, const QString& previousKey)
{
    WorkspaceScreens& screens = m_services.screens;
    const QString payer = screens.NavigatorPayerText();
    const bool payerShown = payer != SelectPayerText();
    // Pairs the navigator's text with the key parked by openTransmittalForm, so that method must
    // have set the key first.
    const auto selectPayer = [&] { screens.SelectNavigatorPayer(payer, m_dataListPayerKey); };

    switch (item.Transmittal) {
    case TransmittalVariant::Form1096:
        if (SummarisedBy1096(previousKey) && payerShown) {
            selectPayer();
            // BuildTemp1096, then the totals over every filing method, then the lists.
            for (qsizetype i = 0; i < item.CarryOverCalls.size(); ++i) {
                const CarryOverCall call = item.CarryOverCalls.at(i);
                // Events run between calls, not before the first: three calls give two rounds. The
                // filing method is set right before the totals call, wherever that stands in the
                // list.
                if (i > 0)
                    processEvents();
                if (call == CarryOverCall::Create1096Totals)
                    g1096FilingMethod = QStringLiteral("A");
                runCall(screens, m_services.prompter, item, call);
            }
        }
        // Coming from any other screen, the payer stays in the navigator without totals.
        return;
    case TransmittalVariant::W3:
        if (payerShown && previousKey == item.CarryFromKey) {
            selectPayer();
            gW3FilingMethod = QStringLiteral("A");
            const QList<CarryOverCall>& calls = item.CarryOverCalls;
            for (qsizetype i = 0; i < calls.size(); ++i) {
                runCall(screens, m_services.prompter, item, calls.at(i));
                // Events run once, after the second call; a list with a single call never gets
                // here with i at 1.
                if (i == 1)
                    processEvents();
            }
        } else {
            screens.SetNavigatorPayerText(SelectPayerText());
        }
        return;
    case TransmittalVariant::Health1094:
    case TransmittalVariant::W3C:
        if (payerShown && previousKey == item.CarryFromKey) {
            selectPayer();
            for (const CarryOverCall call : item.CarryOverCalls)
                runCall(screens, m_services.prompter, item, call);
        } else {
            screens.SetNavigatorPayerText(SelectPayerText());
        }
        return;
    }
}

// ---- The click handlers ---------------------------------------------------------------

void frmMain::mnu1098_Click() { OpenTaxFormItem(QStringLiteral("mnu1098")); }
// In each handler the string must be a control name that TaxFormItemByControl knows; with an
// unknown one the click does nothing.
void frmMain::mnu1098E_Click() { OpenTaxFormItem(QStringLiteral("mnu1098E")); }
void frmMain::mnu1098T_Click() { OpenTaxFormItem(QStringLiteral("mnu1098T")); }
void frmMain::mnu1099A_Click() { OpenTaxFormItem(QStringLiteral("mnu1099A")); }
void frmMain::mnu1099B_Click() { OpenTaxFormItem(QStringLiteral("mnu1099B")); }
void frmMain::mnu1099C_Click() { OpenTaxFormItem(QStringLiteral("mnu1099C")); }
void frmMain::mnu1099CAP_Click() { OpenTaxFormItem(QStringLiteral("mnu1099CAP")); }
void frmMain::mnu1099DIV_Click() { OpenTaxFormItem(QStringLiteral("mnu1099DIV")); }
void frmMain::mnu1099G_Click() { OpenTaxFormItem(QStringLiteral("mnu1099G")); }
void frmMain::mnu1099INT_Click() { OpenTaxFormItem(QStringLiteral("mnu1099INT")); }
void frmMain::MNU1099LTC_Click() { OpenTaxFormItem(QStringLiteral("MNU1099LTC")); }
void frmMain::mnu1099MISC_Click() { OpenTaxFormItem(QStringLiteral("mnu1099MISC")); }
void frmMain::mnu1099OID_Click() { OpenTaxFormItem(QStringLiteral("mnu1099OID")); }
void frmMain::mnu1099PATR_Click() { OpenTaxFormItem(QStringLiteral("mnu1099PATR")); }
void frmMain::mnu1099Q_Click() { OpenTaxFormItem(QStringLiteral("mnu1099Q")); }
void frmMain::mnu1099R_Click() { OpenTaxFormItem(QStringLiteral("mnu1099R")); }
void frmMain::mnu1099S_Click() { OpenTaxFormItem(QStringLiteral("mnu1099S")); }
void frmMain::mnu1099MSA_Click() { OpenTaxFormItem(QStringLiteral("mnu1099MSA")); }
void frmMain::mnu3921_Click() { OpenTaxFormItem(QStringLiteral("mnu3921")); }
void frmMain::mnu3922_Click() { OpenTaxFormItem(QStringLiteral("mnu3922")); }
void frmMain::mnu5498_Click() { OpenTaxFormItem(QStringLiteral("mnu5498")); }
void frmMain::mnu5498ESA_Click() { OpenTaxFormItem(QStringLiteral("mnu5498ESA")); }
void frmMain::mnu5498MSA_Click() { OpenTaxFormItem(QStringLiteral("mnu5498MSA")); }
void frmMain::mnu1095B_Click() { OpenTaxFormItem(QStringLiteral("mnu1095B")); }
void frmMain::mnu1095C_Click() { OpenTaxFormItem(QStringLiteral("mnu1095C")); }
void frmMain::mnuW2_Click() { OpenTaxFormItem(QStringLiteral("mnuW2")); }
void frmMain::mnuW2C_Click() { OpenTaxFormItem(QStringLiteral("mnuW2C")); }
void frmMain::mnuW2G_Click() { OpenTaxFormItem(QStringLiteral("mnuW2G")); }
void frmMain::mnu1094B_Click() { OpenTaxFormItem(QStringLiteral("mnu1094B")); }
void frmMain::mnu1094C_Click() { OpenTaxFormItem(QStringLiteral("mnu1094C")); }

// Opens the 1094-C as if the user came from the screen with keptFormKey, whatever key the
// navigator holds. That key then decides whether carryPayerInto takes the payer over.
void frmMain::Open1094CKeeping(const QString& keptFormKey)
{
    m_keptFormKey = keptFormKey;
    OpenTaxFormItem(QStringLiteral("mnu1094C"));
    // Needed although openTransmittalForm resets the key itself: the item can stop earlier, at
    // unsaved edits or a missing payer, and a key left behind would be used by the next
    // transmittal form.
    m_keptFormKey.reset();
}
void frmMain::mnu1096_Click() { OpenTaxFormItem(QStringLiteral("mnu1096")); }
void frmMain::mnuW3_Click() { OpenTaxFormItem(QStringLiteral("mnuW3")); }
void frmMain::mnuW3C_Click() { OpenTaxFormItem(QStringLiteral("mnuW3C")); }
