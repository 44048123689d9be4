/*
 * Runs the payer screen's rules for typing in, entering and leaving its boxes, and paints its red
 * blink. Key presses and focus changes come in through eventFilter and go to keyPressed, gotFocus
 * and lostFocus, while the validators set by guardEntries put an entered character to typingStep,
 * which applies matching rules. An empty lblCo means that no payer is on the screen, and many
 * boxes then take no typing. A leaving rule can refuse a box by calling refocus, which tells
 * eventFilter so through m_refused and holds back further leaving rules with m_refocusing.
 */
#include "frmCompany.h"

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

#include "EntryGuard.h"
#include "Prompter.h"
#include "ScreenCombos.h"
#include "TypedKey.h"

namespace {

constexpr int kInformation = static_cast<int>(MsgIcon::Information);
const QChar kBackspace(8);

// The character a key press types, as the field rules see it: Backspace as character 8,
// other characters as the shared key rule gives them; a null character for every other
// key (Tab, Delete, Enter, Escape, the arrows, the edit shortcuts), which the rules
// leave to the control.
QChar typedCharacter(const QKeyEvent* key)
{
    const TypedKey typed = KeyTyped(*key);
    // Backspace is let through even where control() holds for it, because the key rules compare
    // with kBackspace to tell a deletion from typing.
    if (typed.none() || (typed.control() && !typed.backspace()))
        return QChar();
    return typed.unit();
}

}

bool frmCompany::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // The answer is final for a key press: true drops the key, false lets the box handle it.
        return keyPressed(watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // The focus a closing list or message box or the window's activation gives back
        // is no entering of the box.
        if (EnteredByUser(*static_cast<QFocusEvent*>(event)))
            gotFocus(watched);
        break;
    case QEvent::FocusOut: {
        // Focus lost to another window (a message box, another program) or to a
        // popup is not leaving the box.
        if (!MovedByWindowOrPopup(*static_cast<QFocusEvent*>(event)) && !m_refocusing) {
            // Cleared before the rule runs, so that a box found here afterwards was refused during
            // this very leave.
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

// True drops the key and false leaves it to the box. The TIN, postal and state boxes are settled
// here, other line edits go to guardedKey, and any other widget takes its keys unchanged.
bool frmCompany::keyPressed(QObject* box, QKeyEvent* event)
{
    const QChar key = typedCharacter(event);
    if (key.isNull())
        return false;

    if (box == txtTIN) {
        // Every key ends the blink and the status text, a key that no longer fits too.
        stopBlink();
        setBackground(txtTIN, false);
        pnlStatus->clear();
        // Counts the length after the key, where selected characters are replaced and so do not
        // count. Nine characters with none selected give 9 - 0 + 1 = 10 and the key is dropped;
        // with two of them selected the result is 8 and it goes in.
        if (key != kBackspace && txtTIN->text().size() - txtTIN->selectedText().size() + 1 > 9)
            return true;
        if (key != kBackspace && key.toUpper() != key) {
            // The insert comes first because tinEdited looks at the text: called earlier, a first
            // letter typed in an empty box would leave the screen marked as unchanged.
            txtTIN->insert(QString(key.toUpper()));
            tinEdited();
            return true;
        }
        return false;
    }
    if (box == txtPostal) {
        // Only a character with a different capital is rewritten. Digits, capitals and Backspace
        // are their own upper case and go to the box as typed.
        if (key.toUpper() != key) {
            ScreenWidgets::typeWithinLimit(txtPostal, QString(key.toUpper()));
            return true;
        }
        return false;
    }
    if (box == cboState) {
        if (key == kBackspace)
            return false;
        // A full code makes way for a new one: after N and Y, a typed T leaves T and not NYT. The
        // placeholder ST goes the same way.
        if (cboState->currentText().size() == 2)
            cboState->setEditText(QString());
        // A letter in either case goes in as a capital; the combo itself adds nothing.
        const bool capital = key >= QLatin1Char('A') && key <= QLatin1Char('Z');
        if (capital || (key >= QLatin1Char('a') && key <= QLatin1Char('z'))) {
            cboState->lineEdit()->insert(QString(key.toUpper()));
            markEdited();
        }
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return guardedKey(line, key);
    return false;
}

// Gives each line edit under the dialog, the editors inside combos included, a guard that asks
// typingStep about entered characters. It has to run after the boxes are made, since findChildren
// sees only existing ones.
void frmCompany::guardEntries()
{
    // The same nine characters that keyPressed allows in the TIN box; the two limits have to
    // change together.
    constexpr int kTinTypingLimit = 9;
    for (QLineEdit* line : findChildren<QLineEdit*>()) {
        QObject* box = line;
        // A combo's inner editor is replaced by the combo itself, because typingStep knows the
        // state box as cboState. Without this the editor would get the plain rule for unlisted
        // boxes.
        if (auto* combo = qobject_cast<QComboBox*>(line->parentWidget()); combo && combo->lineEdit() == line)
            box = combo;
        line->setValidator(new EntryGuard(
            *line, [this, box](const BoxTyping& at, QStringView c) { return typingStep(box, at, c); },
            EntryMode::AsTyped, box == txtTIN ? kTinTypingLimit : ScreenWidgets::typingLimit(line),
            // A box that refuses what is entered answers as it answers a key (the New hint).
            [this, line](const UserEntry& entry) { guardedKey(line, TypedKey{entry.character}.unit()); }));
    }
}

// Works out what one entered character does to the given text and selection, without touching the
// screen. The rules mirror keyPressed and guardedKey, so a change in one place needs the same
// change in the other.
TypingStep frmCompany::typingStep(QObject* box, const BoxTyping& at, QStringView character) const
{
    // A character of two UTF-16 units, such as an emoji, is judged as the replacement character:
    // it is no state letter, but the plain rules still insert both of its units together.
    const QChar key = character.size() == 1 ? character.at(0) : QChar(QChar::ReplacementCharacter);
    const auto upper = [&] {
        const QChar capital = key.toUpper();
        return TypingStep::taken(TypedOver(at, capital == key ? character : QStringView(&capital, 1)));
    };
    if (box == txtTIN || box == txtPostal)
        return upper();
    if (box == cboState) {
        if (!((key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z')))
            return TypingStep::dropped();
        // A third letter starts a new code.
        const BoxTyping from = at.text.size() == 2 && at.selected == 0 ? BoxTyping{} : at;
        // With NY and nothing selected, t gives T; with the Y selected, t is typed over it and
        // gives NT.
        return TypingStep::taken(TypedOver(from, QString(key.toUpper())));
    }
    const bool noPayer = lblCo->text().isEmpty();
    if (box == txtCoName || box == txtContactName)
        return noPayer ? TypingStep::dropped() : TypingStep::taken(TypedOver(at, character));
    const bool guarded = box == txtName2 || box == txtAddress1 || box == txtAddress2 || box == txtCity
                         || box == txtEmail || box == txtOfficeCode || box == txtPhone || box == txtSSN
                         || box == txtZip;
    // Refused and not merely dropped, so that the guard's callback runs guardedKey. For txtName2
    // that empties the box, for the others it shows the hint.
    if (guarded && noPayer)
        return TypingStep::refused();
    if (box == txtPhone || box == txtSSN || box == txtZip) {
        const MaskKind kind = box == txtPhone ? MaskKind::Phone : box == txtSSN ? MaskKind::Ssn : MaskKind::Zip;
        const auto* line = static_cast<const QLineEdit*>(box);
        const std::optional<MaskedText> masked =
            MaskedKey(kind, at.text, at.start, at.selected, key, ScreenWidgets::typingLimit(line));
        // The mask's result replaces the whole text and leaves nothing selected; no result means
        // the character is dropped.
        return masked ? TypingStep::taken({masked->text, masked->cursor, 0}) : TypingStep::dropped();
    }
    return TypingStep::taken(TypedOver(at, character));
}

// The boxes that take no key while no payer is on the screen, and what a key does in
// them while one is.
bool frmCompany::guardedKey(QLineEdit* box, QChar key)
{
    const bool noPayer = lblCo->text().isEmpty();
    const QString newPayerHint = QStringLiteral("Please click the New button to create a new payer/company.");
    if (box == txtCoName) {
        if (noPayer)
            return true;
        stopBlink();
        setBackground(box, false);
        return false;
    }
    if (box == txtName2) {
        // Text already in the box is removed as well, so no second name stands there without a
        // payer.
        if (noPayer)
            box->clear();
        return noPayer;
    }
    if (box == txtContactName) {
        if (noPayer)
            return true;
        pnlStatus->clear();
        stopBlink();
        cmdNew->setEnabled(true);
        cmdSave->setEnabled(true);
        return false;
    }
    const bool guarded = box == txtAddress1 || box == txtAddress2 || box == txtCity || box == txtEmail
        || box == txtOfficeCode || box == txtPhone || box == txtSSN || box == txtZip;
    if (!guarded)
        return false;
    if (noPayer) {
        say(newPayerHint, kInformation);
        return true;
    }
    // The second address line needs a payer but leaves the status text, blink and colours alone.
    // The e-mail box, a few lines down, clears the status text and lets the blink go on.
    if (box == txtAddress2)
        return false;
    pnlStatus->clear();
    if (box == txtEmail)
        return false;
    stopBlink();
    // The phone box is not repainted on a key; txtPhone_LostFocus does that once the number is
    // complete.
    if (box != txtPhone)
        setBackground(box, false);
    if (box == txtPhone)
        return maskedKey(box, MaskKind::Phone, key);
    if (box == txtSSN) {
        // This runs before the mask sees the key, so any key that gets here empties the TIN box,
        // Backspace included.
        txtTIN->clear();
        return maskedKey(box, MaskKind::Ssn, key);
    }
    if (box == txtZip)
        return maskedKey(box, MaskKind::Zip, key);
    return false;
}

// Rebuilds a masked box's text with the typed key; the key itself is then dropped.
// Backspace passes to the box unformatted.
bool frmCompany::maskedKey(QLineEdit* box, MaskKind kind, QChar key)
{
    if (key == kBackspace)
        return false;
    // The cursor can stand at either end of a selection. With positions 2 to 5 selected it may be
    // at 5, but the key belongs at 2.
    const qsizetype start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const qsizetype selected = box->selectedText().size();
    const std::optional<MaskedText> masked =
        MaskedKey(kind, box->text(), start, selected, key, ScreenWidgets::typingLimit(box));
    if (!masked)
        return true;
    box->setText(masked->text);
    // setText moves the cursor to the end, so the position has to be set after it; otherwise a
    // digit typed in mid-number would throw the cursor to the end.
    box->setCursorPosition(int(masked->cursor));
    // For txtSSN the call would do nothing, as guardedKey has just emptied the TIN that markEdited
    // looks for.
    if (box != txtSSN)
        markEdited();
    return true;
}

void frmCompany::gotFocus(QObject* box)
{
    auto* line = qobject_cast<QLineEdit*>(box);
    if (!line)
        return;
    // The placeholders that the leaving rules put into an empty city or ZIP box are removed here,
    // so the user types into an empty box.
    if (line == txtCity && line->text().toUpper() == QLatin1String("CITY"))
        line->clear();
    if (line == txtZip && line->text() == QLatin1String("ZIP"))
        line->clear();
    SelectWhenEntered(*line);
}

// Boxes not listed have no leaving rule. The state and kind boxes are compared as combos, so the
// event filter must watch the combo and not its inner editor.
void frmCompany::lostFocus(QObject* box)
{
    if (box == txtTIN)
        txtTIN_LostFocus();
    else if (box == txtAddress1)
        txtAddress1_LostFocus();
    else if (box == txtCity)
        txtCity_LostFocus();
    else if (box == txtZip)
        txtZip_LostFocus();
    else if (box == txtPhone)
        txtPhone_LostFocus();
    else if (box == txtContactName)
        txtContactName_LostFocus();
    else if (box == txtOfficeCode)
        txtOfficeCode_LostFocus();
    else if (box == cboState)
        cboState_LostFocus();
    else if (box == cboKind)
        cboKind_LostFocus();
}

void frmCompany::txtTIN_LostFocus()
{
    if (txtTIN->text().isEmpty())
        return;
    applyTinOutcome(TinBoxLeft(txtTIN->text(), tinKind(), m_einPrefixes, m_prompter));
}

void frmCompany::optEIN_Click()
{
    applyTinOutcome(EinChosen(txtTIN->text(), m_prompter));
}

void frmCompany::optSSN_Click()
{
    applyTinOutcome(SsnChosen(txtTIN->text(), m_prompter));
}

// Carries out what the TIN rules decided, for leaving the box and for both option clicks. An
// optional part without a value leaves its control alone, which is not the same as false:
// typeAndKindEnabled holding false disables both combos.
void frmCompany::applyTinOutcome(const TinOutcome& outcome)
{
    if (txtTIN->text() != outcome.tin)
        txtTIN->setText(outcome.tin);
    if (outcome.clearSsnBox)
        txtSSN->clear();
    // The TIN must be in its box by now, because a newly chosen option runs its click rule, which
    // reads the box and applies an outcome of its own before this call goes on.
    if (outcome.choose)
        chooseTinKind(*outcome.choose);
    if (outcome.clearTypeAndKind) {
        cboType->setEditText(QString());
        cboKind->setEditText(QString());
    }
    if (outcome.typeAndKindEnabled) {
        cboType->setEnabled(*outcome.typeAndKindEnabled);
        cboKind->setEnabled(*outcome.typeAndKindEnabled);
    }
    if (outcome.selfEmployed)
        chkSelComp->setChecked(*outcome.selfEmployed);
    if (outcome.settled) {
        stopBlink();
        setBackground(txtTIN, false);
    }
}

void frmCompany::txtAddress1_LostFocus()
{
    setBackground(txtAddress1, false);
}

void frmCompany::txtCity_LostFocus()
{
    if (txtCity->text().isEmpty())
        txtCity->setText(QStringLiteral("City"));
    setBackground(txtCity, false);
}

void frmCompany::txtZip_LostFocus()
{
    if (txtZip->text().isEmpty())
        txtZip->setText(QStringLiteral("ZIP"));
    // A hyphen with nothing after it is cut off, so 12345- becomes 12345.
    if (txtZip->text().endsWith(QLatin1Char('-')))
        txtZip->setText(txtZip->text().chopped(1));
    setBackground(txtZip, false);
}

void frmCompany::txtPhone_LostFocus()
{
    if (txtPhone->text() == QLatin1String("("))
        txtPhone->clear();
    // Fourteen characters make a full number, as in (555) 555-0100. A shorter one keeps its
    // background.
    if (txtPhone->text().size() == 14)
        setBackground(txtPhone, false);
}

void frmCompany::txtContactName_LostFocus()
{
    cmdNew->setEnabled(true);
    cmdSave->setEnabled(true);
}

void frmCompany::txtOfficeCode_LostFocus()
{
    const QString code = txtOfficeCode->text();
    if (code.isEmpty() || code == sOrigOfficeCode)
        return;
    const LocationCodeCheck check{code, txtCoName->text(), txtName2->text(), txtTIN->text(), txtSSN->text(),
                                  txtAddress1->text()};
    if (!LocationCodeUsedElsewhere(m_db, check))
        return;
    say(QStringLiteral("This location code is associated with another payer.  Please choose a different location code."),
        kInformation);
    refocus(txtOfficeCode);
}

void frmCompany::cboState_LostFocus()
{
    setBackground(cboState, false);
    cboState->setEditText(cboState->currentText().toUpper());
    cboState_Click();
    const QString code = cboState->currentText();
    // An empty box and the placeholder ST are not looked up.
    if (code.isEmpty() || code == QLatin1String("ST"))
        return;
    const std::optional<bool> known = IsKnownState(m_db, code);
    // Only a definite no is refused; when the look-up gives no answer the code stands.
    if (known && !*known) {
        say(QStringLiteral("Please select a proper state."), kInformation);
        refocus(cboState);
    }
}

// Puts the user back in a box whose content was refused. The flag is up during setFocus because
// that call takes the focus from the box just entered, whose own leaving rule would otherwise run
// in the middle of this one.
void frmCompany::refocus(QWidget* box)
{
    m_refocusing = true;
    box->setFocus(Qt::OtherFocusReason);
    m_refocusing = false;
    SelectRefusedText(*box);
    m_refused = box;
}

void frmCompany::markEdited()
{
    // Without a TIN the mark stays as it was, whereas tinEdited takes it away when the TIN is
    // emptied.
    if (!txtTIN->text().isEmpty())
        bPayerChanged = true;
}

void frmCompany::tinEdited()
{
    bPayerChanged = !txtTIN->text().isEmpty();
}

TinKind frmCompany::tinKind() const
{
    return ScreenWidgets::ShownTinKind(optEIN, optSSN);
}

// Selecting an option by code runs its click rule, as a click does.
void frmCompany::chooseTinKind(TinKind kind)
{
    ScreenWidgets::ChooseTinKind(optEIN, optSSN, kind);
}

// --- The blink timer ---

void frmCompany::startBlink()
{
    m_blinkTicks = 0;
    Timer1->start();
}

// Only the timer stops. What the last tick painted red stays red until it is repainted, so callers
// use setBackground as well.
void frmCompany::stopBlink()
{
    Timer1->stop();
}

void frmCompany::Timer1_Timer()
{
    switch (ScreenWidgets::NextBlinkStep(m_blinkTicks)) {
    case ScreenWidgets::BlinkStep::On: {
        QWidget* empty = nullptr;
        // Only the first empty box is kept: with the company name and the city both empty, the
        // name alone turns red.
        for (QLineEdit* box : {txtTIN, txtCoName, txtAddress1, txtCity}) {
            if (!empty && box->text().isEmpty())
                empty = box;
        }
        // A province chosen without a postal code: the box the user types it in is the one
        // the screen shows (the Canadian copy beside it is never on the screen).
        if (!empty && !cboProvince->currentText().trimmed().isEmpty() && txtPostal->text().isEmpty())
            empty = txtPostal;
        for (QLineEdit* box : {txtPhone, txtContactName}) {
            if (!empty && box->text().isEmpty())
                empty = box;
        }
        // The status text is compared word for word, so rewording either message where it is set
        // would end its blinking.
        if (empty)
            setBackground(empty, true);
        else if (pnlStatus->text() == QLatin1String("New Payer/Company added.")
                 || pnlStatus->text() == QLatin1String("Payer/Company updated."))
            setStatusRed(true);
        break;
    }
    case ScreenWidgets::BlinkStep::Off:
        // Clears all boxes and not just the last one painted, since the user may have filled that
        // one since.
        for (QWidget* box : std::initializer_list<QWidget*>{
                 txtTIN, txtCoName, txtAddress1, txtCity, cboState, txtZip, cboProvince, txtCanadaPostal,
                 txtLocale, txtPostal, txtOfficeCode, txtPhone, txtContactName})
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

void frmCompany::setBackground(QWidget* box, bool red)
{
    ScreenWidgets::paintBackgroundRed(box, red, this);
}

void frmCompany::setStatusRed(bool red)
{
    ScreenWidgets::paintTextRed(pnlStatus, red, this);
}
