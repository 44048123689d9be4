#include "frmEmployees.h"

#include "FocusLeave.h"

#include "ScreenWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

#include "EmployeeKeys.h"
#include "EntryGuard.h"
#include "PayerScreenGlobals.h"
#include "Prompter.h"
#include "RecipientAccountNumbers.h"
#include "RecipientFieldRules.h"
#include "RecipientScreenHost.h"
#include "ScreenCombos.h"
#include "TextHelpers.h"
#include "TypedKey.h"
#include "modEmployee.h"

namespace {

constexpr int kInformation = static_cast<int>(MsgIcon::Information);
const QChar kBackspace(8);
const QChar kTab(9);
constexpr qsizetype kTinTypingLimit = 9;
constexpr qsizetype kAccountNumberLength = 20;

// The character a key press types, as the field rules see it: Backspace and Tab as
// characters 8 and 9, other characters as the shared key rule gives them; a null
// character for every other key (Delete, Enter, Escape, the arrows, the edit
// shortcuts), which the rules leave to the control.
QChar typedCharacter(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Tab)
        return kTab;
    const TypedKey typed = KeyTyped(*key);
    if (typed.none() || (typed.control() && !typed.backspace()))
        return QChar();
    return typed.unit();
}

std::optional<QChar> upperCase(QChar typed)
{
    return typed.toUpper();
}

}

bool frmEmployees::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (keyPressed(watched, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        // The focus a closing list or message box or the window's activation gives back
        // is no entering of the box.
        if (EnteredByUser(*static_cast<QFocusEvent*>(event)))
            gotFocus(watched);
        break;
    case QEvent::FocusOut: {
        // Focus lost to another window (a message box, another program) or to a popup
        // is not leaving the box.
        if (!MovedByWindowOrPopup(*static_cast<QFocusEvent*>(event)) && !m_refocusing) {
            m_refused = nullptr;
            lostFocus(watched);
            // The box refused what it holds and took the focus back with its text selected:
            // its own focus-out, which drops the selection, does not run.
            if (m_refused == watched) {
                m_refused = nullptr;
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool frmEmployees::keyPressed(QObject* box, QKeyEvent* event)
{
    const QChar key = typedCharacter(event);
    if (key.isNull())
        return false;
    if (key == kTab && box != cboState && box != cboControlID)
        return false;

    if (box == txtFName || box == txtLName) {
        const QString formKey = m_host ? m_host->navigatorFormKey() : QString();
        const bool dropped = NameKeyDropped(key, gPayerEditFromForm, gPayerEditFromMaster, formKey);
        stopBlink();
        setBackground(static_cast<QWidget*>(box), false);
        return dropped;
    }
    if (box == txtMI || box == txtSuffix) {
        auto* line = static_cast<QLineEdit*>(box);
        const std::optional<QChar> letter = LetterBoxKey(key);
        if (!letter)
            return true;
        if (*letter == key)
            return false;
        ScreenWidgets::typeWithinLimit(line, QString(*letter));
        return true;
    }
    if (box == txtSSN) {
        // Every key ends the blink, a key that no longer fits too.
        stopBlink();
        setBackground(txtSSN, false);
        if (key != kBackspace && txtSSN->text().size() - txtSSN->selectedText().size() + 1 > kTinTypingLimit)
            return true;
        if (key != kBackspace && key.toUpper() != key) {
            txtSSN->insert(QString(key.toUpper()));
            return true;
        }
        return false;
    }
    if (box == txtPostal || box == txtCity) {
        stopBlink();
        cmdNew->setEnabled(true);
        cmdSave->setEnabled(true);
        // The postal code goes in as capitals; no key of it marks unsaved data.
        if (box == txtPostal && key.toUpper() != key) {
            ScreenWidgets::typeWithinLimit(txtPostal, QString(key.toUpper()));
            return true;
        }
        return false;
    }
    if (box == txtPhone)
        return maskedKey(txtPhone, MaskKind::Phone, key);
    if (box == txtZip) {
        const bool handled = maskedKey(txtZip, MaskKind::Zip, key);
        stopBlink();
        cmdNew->setEnabled(true);
        cmdSave->setEnabled(true);
        return handled;
    }
    if (box == cboState) {
        if (key == kBackspace || key == kTab)
            return false;
        // A key over a whole code empties the box first, even where the key itself goes in
        // as nothing.
        if (cboState->currentText().size() == 2)
            cboState->setEditText(QString());
        // A letter in either case goes in as a capital; the combo itself adds nothing.
        const bool capital = key >= QLatin1Char('A') && key <= QLatin1Char('Z');
        if (capital || (key >= QLatin1Char('a') && key <= QLatin1Char('z')))
            cboState->lineEdit()->insert(QString(key.toUpper()));
        return true;
    }
    if (box == cboProvince)
        return true;
    if (box == cboCountry) {
        if (key == kBackspace)
            return false;
        const QLineEdit* edit = cboCountry->lineEdit();
        const BoxTyping at{edit->text(), edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition(),
                           edit->selectedText().size()};
        return typingStep(cboCountry, at, QString(key)).kind != TypingStep::Kind::Taken;
    }
    if (box == cboControlID) {
        if (key == kBackspace || key == kTab)
            return false;
        // A key typed over a selection replaces it.
        return cboControlID->currentText().size() - cboControlID->lineEdit()->selectedText().size()
               >= kAccountNumberLength;
    }
    return false;
}

void frmEmployees::guardEntries()
{
    for (QLineEdit* line : findChildren<QLineEdit*>()) {
        QObject* box = line;
        if (auto* combo = qobject_cast<QComboBox*>(line->parentWidget()); combo && combo->lineEdit() == line)
            box = combo;
        const int limit = box == txtSSN         ? int(kTinTypingLimit)
                          : box == cboControlID ? int(kAccountNumberLength)
                                                : ScreenWidgets::typingLimit(line);
        line->setValidator(new EntryGuard(
            *line, [this, box](const BoxTyping& at, QStringView c) { return typingStep(box, at, c); },
            EntryMode::AsTyped, limit));
    }
}

TypingStep frmEmployees::typingStep(QObject* box, const BoxTyping& at, QStringView character) const
{
    const QChar key = character.size() == 1 ? character.at(0) : QChar(QChar::ReplacementCharacter);
    const auto filtered = [&](std::optional<QChar> kept) {
        if (!kept)
            return TypingStep::dropped();
        return TypingStep::taken(TypedOver(at, *kept == key ? character : QStringView(&*kept, 1)));
    };
    if (box == txtFName || box == txtLName) {
        const QString formKey = m_host ? m_host->navigatorFormKey() : QString();
        return filtered(NameKeyDropped(key, gPayerEditFromForm, gPayerEditFromMaster, formKey) ? std::nullopt
                                                                                               : std::optional(key));
    }
    if (box == txtMI || box == txtSuffix)
        return filtered(LetterBoxKey(key));
    if (box == txtSSN || box == txtPostal)
        return filtered(upperCase(key));
    if (box == txtPhone || box == txtZip) {
        auto* line = static_cast<QLineEdit*>(box);
        const std::optional<MaskedText> masked = MaskedKey(box == txtPhone ? MaskKind::Phone : MaskKind::Zip, at.text,
                                                           at.start, at.selected, key, ScreenWidgets::typingLimit(line));
        return masked ? TypingStep::taken({masked->text, masked->cursor, 0}) : TypingStep::dropped();
    }
    if (box == cboState) {
        if (!((key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z')))
            return TypingStep::dropped();
        // A third letter starts a new code.
        const BoxTyping from = at.text.size() == 2 && at.selected == 0 ? BoxTyping{} : at;
        return TypingStep::taken(TypedOver(from, QString(key.toUpper())));
    }
    if (box == cboProvince)
        return TypingStep::dropped();
    if (box == cboCountry) {
        // The list takes only its entries: typed text always begins one of them.
        BoxTyping after = TypedOver(at, character);
        if (FirstEntryStartingWith(ComboEntries(*cboCountry), after.text) < 0)
            return TypingStep::dropped();
        return TypingStep::taken(std::move(after));
    }
    return TypingStep::taken(TypedOver(at, character));
}

// Rebuilds a masked box's text with the typed key; the key itself is then dropped.
// Backspace passes to the box unformatted.
bool frmEmployees::maskedKey(QLineEdit* box, MaskKind kind, QChar key)
{
    if (key == kBackspace)
        return false;
    const qsizetype start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const qsizetype selected = box->selectedText().size();
    const std::optional<MaskedText> masked =
        MaskedKey(kind, box->text(), start, selected, key, ScreenWidgets::typingLimit(box));
    if (!masked)
        return true;
    box->setText(masked->text);
    box->setCursorPosition(int(masked->cursor));
    return true;
}

void frmEmployees::gotFocus(QObject* box)
{
    const bool opening = std::exchange(m_openingFocus, false);
    // The state code is selected as the boxes are, once its blanks are gone: the first key
    // or a Backspace replaces the whole code, the prompt "ST" too.
    if (box == cboState) {
        cboState->setEditText(cboState->currentText().trimmed());
        SelectWhenEntered(*cboState);
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(box);
    if (!line)
        return;
    if (line == txtAddress2 && line->text().isEmpty())
        line->setText(QStringLiteral("Address 2"));
    if (line == txtCity && line->text().toUpper() == QLatin1String("CITY"))
        line->clear();
    if (line == txtZip && line->text() == QLatin1String("ZIP"))
        line->clear();
    // The TIN is edited as bare digits. The rewrite changes the TIN, which marks the screen
    // changed as every change of the TIN does, except in the focus the screen opens in:
    // that belongs to its showing, after which nothing is changed yet.
    if (line == txtSSN && line->text().contains(QLatin1Char('-'))) {
        const bool changedBefore = bRecipientChanged;
        line->setText(StripDashes(line->text()));
        if (opening)
            bRecipientChanged = changedBefore;
    }
    SelectWhenEntered(*line);
}

void frmEmployees::lostFocus(QObject* box)
{
    if (box == txtSSN)
        txtSSN_LostFocus();
    else if (box == txtFName)
        txtFName_LostFocus();
    else if (box == txtLName)
        txtLName_LostFocus();
    else if (box == txtAddress2)
        txtAddress2_LostFocus();
    else if (box == txtCity)
        txtCity_LostFocus();
    else if (box == txtZip)
        txtZip_LostFocus();
    else if (box == cboState)
        cboState_LostFocus();
    else if (box == cboCountry)
        cboCountry_LostFocus();
}

void frmEmployees::txtSSN_LostFocus()
{
    if (txtSSN->text().isEmpty())
        return;
    const RecipientTinOutcome outcome = RecipientTinBoxLeft(txtSSN->text(), tinKind(), m_einPrefixes, m_prompter);
    if (txtSSN->text() != outcome.tin)
        txtSSN->setText(outcome.tin);
    if (outcome.chooseEin)
        chooseTinKind(TinKind::EIN);
    if (!outcome.accepted || !chkNewRec->isChecked())
        return;
    RecipientRecord recipient = recipientFromScreen();
    const bool found = LookupTIN(m_db, recipient, outcome.tin);
    showRecipient(recipient);
    if (found)
        cmdSave->setEnabled(true);
}

void frmEmployees::txtFName_LostFocus()
{
    setBackground(txtFName, false);
}

void frmEmployees::txtLName_LostFocus()
{
    setBackground(txtLName, false);
}

void frmEmployees::txtAddress2_LostFocus()
{
    if (txtAddress2->text() == QLatin1String("Address 2"))
        txtAddress2->clear();
}

void frmEmployees::txtCity_LostFocus()
{
    cmdNew->setEnabled(true);
    cmdSave->setEnabled(true);
    if (txtCity->text().trimmed().isEmpty())
        txtCity->setText(QStringLiteral("City"));
}

void frmEmployees::txtZip_LostFocus()
{
    if (txtZip->text().trimmed().isEmpty())
        txtZip->setText(QStringLiteral("ZIP"));
    if (txtZip->text().endsWith(QLatin1Char('-')))
        txtZip->setText(txtZip->text().chopped(1));
}

void frmEmployees::cboState_Click()
{
    chooseListEntry(cboState);
}

// A country typed and left is the entry it begins, as if picked, so that the code and
// the name saved are those of the country shown. A list left empty, or holding a text no
// entry begins (a Delete, a Backspace or a cut in the middle of a name), shows the
// screen's country again: the one it keeps and saves.
void frmEmployees::cboCountry_LostFocus()
{
    const QString typed = cboCountry->currentText();
    if (cboCountry->currentIndex() >= 0 && cboCountry->itemText(cboCountry->currentIndex()) == typed)
        return;
    if (typed.trimmed().isEmpty() || FirstEntryStartingWith(ComboEntries(*cboCountry), typed) < 0)
        cboCountry->setEditText(txtCountryName->text());
    cboCountry_Click();
}

void frmEmployees::cboState_LostFocus()
{
    chooseListEntry(cboState);
    const QString code = cboState->currentText();
    if (code.isEmpty() || code == QLatin1String("ST"))
        return;
    const std::optional<bool> known = IsKnownState(m_db, code);
    if (known && !*known) {
        say(QStringLiteral("Please select a proper state."), kInformation);
        refocus(cboState);
    }
}

void frmEmployees::optEIN_Click()
{
    const TinOutcome outcome = EinChosen(txtSSN->text(), m_prompter);
    applyChosenTin(outcome.tin);
}

void frmEmployees::optSSN_Click()
{
    const TinOutcome outcome = SsnChosen(txtSSN->text(), m_prompter);
    applyChosenTin(outcome.tin);
    if (outcome.choose)
        chooseTinKind(*outcome.choose);
}

void frmEmployees::applyChosenTin(const QString& tin)
{
    if (txtSSN->text() == tin)
        return;
    txtSSN->setText(tin);
}

void frmEmployees::optLastName_Click()
{
    sortChosen();
}

void frmEmployees::optName2_Click()
{
    sortChosen();
}

void frmEmployees::optControlID_Click()
{
    sortChosen();
}

// Each sort option binds the screen afresh and blanks it for the next recipient.
void frmEmployees::sortChosen()
{
    SetComp();
    ClearLine();
    bPersonOpen = false;
    EnableRecipientFields();
}

// --- Account numbers per tax form ---

void frmEmployees::cboTaxForm_Click()
{
    cboControlID->clear();
    cboControlID->setEnabled(true);
    txtClientID->clear();
    const std::optional<qint64> payer = recipientKey(txtCompanyID->text());
    const std::optional<qint64> recipient = recipientKey(txtPersID->text());
    if (payer && recipient) {
        for (const AccountNumberEntry& entry : AccountNumbersOf(m_db, *payer, *recipient, cboTaxForm->currentText()))
            cboControlID->addItem(entry.number, entry.clientId);
    }
    SizeDropDown(*cboControlID);
    if (cboControlID->count() > 0) {
        cboControlID->setCurrentIndex(0);
        cboControlID_Click();
    }
}

void frmEmployees::cboControlID_Click()
{
    // The client number travels with the entry chosen.
    if (cboControlID->currentText().isEmpty() || cboTaxForm->currentText().isEmpty())
        return;
    txtClientID->setText(cboControlID->currentIndex() >= 0 ? cboControlID->currentData().toString() : QString());
}

// --- Unsaved edits ---

void frmEmployees::markEdited()
{
    if (!txtSSN->text().isEmpty())
        bRecipientChanged = true;
}

void frmEmployees::address2Edited()
{
    const QString text = txtAddress2->text();
    if (!text.isEmpty() && text != QLatin1String("Address 2"))
        markEdited();
}

void frmEmployees::tinEdited()
{
    bRecipientChanged = !txtSSN->text().isEmpty();
}

// --- TIN kind ---

TinKind frmEmployees::tinKind() const
{
    return ScreenWidgets::ShownTinKind(optEIN, optSSN);
}

// Selecting an option by code runs its click rule, as a click does.
void frmEmployees::chooseTinKind(TinKind kind)
{
    ScreenWidgets::ChooseTinKind(optEIN, optSSN, kind);
}

// --- The blink timer ---

void frmEmployees::startBlink()
{
    m_blinkTicks = 0;
    Timer1->start();
}

void frmEmployees::stopBlink()
{
    Timer1->stop();
}

void frmEmployees::Timer1_Timer()
{
    switch (ScreenWidgets::NextBlinkStep(m_blinkTicks)) {
    case ScreenWidgets::BlinkStep::On:
        for (QLineEdit* box : {txtFName, txtLName, txtSSN}) {
            if (box->text().isEmpty()) {
                setBackground(box, true);
                return;
            }
        }
        if (pnlCount->text() == QLatin1String("Employee (payee) added.")
            || pnlCount->text() == QLatin1String("recipient/payee updated."))
            setStatusRed(true);
        break;
    case ScreenWidgets::BlinkStep::Off:
        for (QLineEdit* box : {txtFName, txtLName, txtSSN})
            setBackground(box, false);
        setStatusRed(false);
        break;
    case ScreenWidgets::BlinkStep::End:
        setStatusRed(false);
        break;
    case ScreenWidgets::BlinkStep::None:
        break;
    }
}

void frmEmployees::setBackground(QWidget* box, bool red)
{
    ScreenWidgets::paintBackgroundRed(box, red, this);
}

void frmEmployees::setStatusRed(bool red)
{
    ScreenWidgets::paintTextRed(pnlCount, red, this);
}

void frmEmployees::refocus(QWidget* box, bool refused)
{
    m_refocusing = true;
    box->setFocus(Qt::OtherFocusReason);
    m_refocusing = false;
    if (refused) {
        SelectRefusedText(*box);
        m_refused = box;
    }
}
