/*
 * Runs the 1095-C entry screen, where line boxes are reached by name through m_lines and the code
 * lists through m_codes. A load shows the stored texts, then tidies or formats the whole screen,
 * which also sets typing limits and opens or closes the Part III pages. Change signals raise
 * m_bChange under conditions set by the record module, so record loads drop it as their last step.
 * Saves gather the boxes into a ReturnValues, store it and report a failure. The two record loads
 * belong together: the first only shows its row, and the second tidies both.
 */
#include "frm1095C.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "BoxKind.h"
#include "BoxSteps1095C.h"
#include "Boxes1095C.h"
#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "DBObj.h"
#include "FormCells.h"
#include "EntryScreenHost.h"
#include "HandOver1095C.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "NavigatorState.h"
#include "SaveOutcome.h"
#include "OfferGrid1095C.h"
#include "TextHelpers.h"
#include "TextLook.h"
#include "ScreenLayout1095C.h"
#include "Verify1095C.h"
#include "mod1095C.h"

namespace {

const QString kTitle = QStringLiteral("1095-C");

// Built once on the first call and shared afterwards. Clear1095C_Part1 empties exactly the boxes
// named here and in employerBoxes, so a box missing from both lists would keep the last employee's
// text.
const QStringList& employeeBoxes()
{
    static const QStringList names = {"txt_FullTime", "txt_FName", "txtMI", "txt_LName", "txtSuffix",
                                      "txt_SSN",      "txt_Address", "txt_City", "txt_State", "txt_Postal"};
    return names;
}

const QStringList& employerBoxes()
{
    static const QStringList names = {"txtCompName", "txtCompEIN", "txtCompAddress", "txtCompCity",
                                      "txtCompState", "txtCompPostal", "txtCompContact"};
    return names;
}

// The boxes whose change counts as an edit under rule A (the others of Part I do not).
const QStringList& ruleABoxes()
{
    static const QStringList names = {"txt_FName", "txtMI", "txt_LName", "txtSuffix", "txt_SSN",
                                      "txtCompName", "txtCompEIN", "txt_FullTime", "txtMonthStart"};
    return names;
}

} // namespace

// m_steps has to exist before the layout is built, because lineMade hands each box to it.
// Form_Load comes last, since it fills the code lists and clears the boxes the layout makes.
frm1095C::frm1095C(DBObj& db, Prompter& prompter, QWidget* parent)
    : HealthScreen(db, prompter, QStringLiteral("1095-C"), parent),
      m_steps(std::make_unique<BoxSteps1095C>(*this, prompter))
{
    setObjectName(QStringLiteral("frm1095C"));
    setWindowTitle(QStringLiteral("Tax Form 1095-C"));
    ScreenLayout1095C::build(*this);
    Form_Load();
}

// BoxSteps1095C is complete only in this source file, and unique_ptr needs that to delete it.
frm1095C::~frm1095C() = default;

void frm1095C::lineMade(const QString& name, QLineEdit* line)
{
    const Box* row = Boxes1095C().box(name);
    // A name without a row in Boxes1095C gets no font and no limit, but it is still guarded. A row
    // with a limit of 0 sets the font only.
    if (row)
        FormCells::drawIn(line, TextLook{row->Face, row->Points, row->Bold, false});
    if (row && row->TypedLimit > 0)
        m_steps->setTypedLimit(line, row->TypedLimit);
    m_steps->guard(line);
    if (ruleABoxes().contains(name) || CostBoxes().contains(name))
        connect(line, &QLineEdit::textChanged, this, &frm1095C::changedA);
}

ReturnValues frm1095C::emptyValues() const
{
    return Values1095C();
}

// The parent owns the list; m_codes only finds it by name. Form_Load looks up each code box there
// without a null test, so every name in Code14Boxes and Code16Boxes must have been made here
// first.
CodeListBox* frm1095C::makeCodes(const QString& name, QWidget* parent)
{
    auto* list = new CodeListBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    // A two-character code: the box is as narrow as that.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(2);
    // Sends the list's events through eventFilter, and so to m_steps, as with the line boxes.
    list->installEventFilter(this);
    m_codes.insert(name, list);
    connect(list, &QComboBox::currentTextChanged, this, &frm1095C::changedA);
    const bool line14 = name.startsWith(QStringLiteral("cbo14"));
    connect(list, &QComboBox::activated, this, [this, line14] {
        if (m_host)
            m_host->showCodeDescriptions(this, line14 ? 14 : 16);
    });
    return list;
}

// ---- load, activation, closing ----

void frm1095C::Form_Load()
{
    lblFormYear->setText(QStringLiteral("2015"));
    Clear1095Cform();
    Display1095cCount();
    m_bChange = false;
    for (const QString& name : Code14Boxes())
        m_codes.value(name)->addItems(Code14List());
    for (const QString& name : Code16Boxes())
        m_codes.value(name)->addItems(Code16List());
    // Adding entries to an empty list makes Qt select the first one. Index -1 undoes that, so a
    // new form starts with no code chosen. as_const keeps the loop from detaching the hash.
    for (CodeListBox* list : std::as_const(m_codes))
        list->setCurrentIndex(-1);
    tab1095C->setCurrentIndex(0);
}

// ---- the record buttons and the navigator ----

QString frm1095C::PayerBoxText() const
{
    return txtCompName->text();
}

// ---- texts ----

void frm1095C::enableCoveredPages(bool enabled)
{
    Picture2->setEnabled(enabled);
    Picture3->setEnabled(enabled);
}

// Reads and rewrites the whole screen, so it also covers texts shown by an earlier load. The
// tidy-up runs before the amounts get their shown form.
void frm1095C::cleanUpShown()
{
    BoxTexts texts = shownTexts();
    StripPunctuation1095C(texts);
    showTexts(texts);
    formatShown();
}

void frm1095C::formatShown()
{
    FormatAmounts1095C();
    // Any text in the box opens the pages, not only an X, so a loaded mark counts as it stands.
    enableCoveredPages(!txtSelfInsured->text().isEmpty());
}

void frm1095C::FormatAmounts1095C()
{
    // All limits are worked out from the amounts as they stand, before any text is rewritten.
    // Reading them after the second loop would measure the shown form instead.
    for (const QString& name : CostBoxes()) {
        QLineEdit* cost = box(name);
        m_steps->setTypedLimit(cost, CostLimitAfterShown(cost->text(), m_steps->typedLimit(cost)));
    }
    // Not the user's input: a click that closes the screen would delete it under the
    // load that called this.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (const QString& name : CostBoxes())
        setText(name, CostShown(text(name)));
}

// ---- the unsaved-edit rules ----

void frm1095C::changedA()
{
    // The condition looks at the SSN and the first name, not at the box that changed, so one slot
    // serves every box and list under the rule.
    if (ChangeCountsA1095C(txt_SSN->text(), txt_FName->text()))
        m_bChange = true;
}

void frm1095C::changedB()
{
    if (ChangeCountsB1095C(txt_SSN->text()))
        m_bChange = true;
}

// With both the SSN and the employer's EIN blank the mark is dropped, so a first name typed on its
// own never leads to the question. Answering No returns false and leaves m_bChange as it was.
bool frm1095C::DataEditted1095C()
{
    if (txt_SSN->text().trimmed().isEmpty() && txtCompEIN->text().trimmed().isEmpty())
        m_bChange = false;
    if (!m_bChange)
        return false;
    const Message question = Message::fromStyle(
        QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue."),
        int(MsgIcon::Question) + int(MsgButtons::YesNo), kTitle);
    return m_prompter.show(question) == MsgResult::Yes;
}

// ---- clears ----

void frm1095C::Clear1095Cform()
{
    for (QLineEdit* line : {txtCorrected, txtVoid, txtIndex, txtPersID, txtCompanyID})
        line->clear();
    Clear1095C_Part1();
    Clear1095C_Part2();
    Clear1095C_Part3();
    enableCoveredPages(false);
    box(QStringLiteral("txtTransIndex"))->clear();
    HideCoveredList();
    lblTaxCount->hide();
    lblRecordUpdated->hide();
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    // Comes after the clears, since emptying boxes sends the same change signals as typing.
    m_bChange = false;
}

// Serves both the recipient clear and the return clear. The employer's texts go as well, although
// txtCompanyID stays, so LoadPayer is needed to show them again.
void frm1095C::Clear1095Cemployee()
{
    for (QLineEdit* line : {txtCorrected, txtVoid, txtIndex, txtPersID})
        line->clear();
    Clear1095C_Part1();
    Clear1095C_Part2();
    Clear1095C_Part3();
    enableCoveredPages(false);
    box(QStringLiteral("txtTransIndex"))->clear();
    HideCoveredList();
    lblRecordUpdated->hide();
}

void frm1095C::Clear1095C_Part1()
{
    for (const QString& name : employeeBoxes())
        setText(name, QString());
    for (const QString& name : employerBoxes())
        setText(name, QString());
}

void frm1095C::Clear1095C_Part2()
{
    // The start month is a line box outside the three monthly groups, so it is emptied separately.
    setText(QStringLiteral("txtMonthStart"), QString());
    for (const QStringList& names : {Code14Boxes(), CostBoxes(), Code16Boxes()}) {
        for (const QString& name : names)
            setText(name, QString());
    }
}

// Leaves the Part III pages as they are; callers disable them with enableCoveredPages(false).
void frm1095C::Clear1095C_Part3()
{
    txtSelfInsured->clear();
    m_grid->clear();
}

// ---- hand-over and loads ----

void frm1095C::SetCompInfo()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    const std::optional<BoxTexts> row = PayerHandOver1095C(m_db, *payer);
    if (!row)
        return;
    showTexts(*row);
    BoxTexts texts;
    // Reads back every line box, so the address step sees the row just shown together with the
    // rest of Part I. Code lists are not among these texts.
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
        texts.insert(it.key(), it.value()->text());
    // Without a usable key an empty address is passed on and the step still runs. With a key but
    // no address on file, the load stops and leaves the row as shown, unformatted.
    const std::optional<qint64> key = KeyNumber(txtCompanyID->text());
    const std::optional<ForeignAddress> address =
        key ? PayerAddress1095C(m_db, *key) : std::optional<ForeignAddress>(ForeignAddress{});
    if (!address)
        return;
    // The address step tidies the texts before it joins a foreign country to its postal
    // code, which keeps its comma.
    ShowPayerAddress1095C(texts, *address);
    showTexts(texts);
    formatShown();
}

// Needs both keys, and the SSN set earlier through SetSSN1095C. When the hand-over row is missing,
// the address is still looked up and joined to what the boxes hold.
void frm1095C::SetInfo()
{
    const NavigatorState& state = navigatorState();
    if (!state.payerKey || !state.persId)
        return;
    const std::optional<BoxTexts> row = EmployeeHandOver1095C(m_db, *state.payerKey, m_selectedSsn, *state.persId);
    if (row)
        showTexts(*row);
    const std::optional<ForeignAddress> address = EmployeeAddress1095C(m_db, *state.payerKey, *state.persId);
    BoxTexts texts;
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
        texts.insert(it.key(), it.value()->text());
    // An employee without an address on file gets the United States as country and nothing else.
    ShowRecipientAddress1095C(texts, address.value_or(ForeignAddress{{}, {}, UnitedStatesName()}));
    showTexts(texts);
    formatShown();
    m_bChange = false;
}

void frm1095C::BindRecord()
{
    SetLineObj1095C();
    SetLineObj1095C2();
}

void frm1095C::SetLineObj1095C()
{
    qint64 payer = 0;
    qint64 pers = 0;
    QString record;
    if (navigatorKeys(payer, pers, record)) {
        if (const std::optional<QHash<QString, QString>> row = LoadRecord1095C(m_db, {payer, pers, record}))
            showTexts(*row);
    }
    m_bChange = false;
}

void frm1095C::SetLineObj1095C2()
{
    qint64 payer = 0;
    qint64 pers = 0;
    QString record;
    QHash<QString, QString> row;
    if (navigatorKeys(payer, pers, record)) {
        row = LoadRecord1095C2(m_db, {payer, pers, record});
    } else {
        // Without keys, each [1095C2] box is given an empty text, so the last return's values are
        // overwritten.
        for (const QString& name : Boxes1095C2().names())
            row.insert(name, QString());
    }
    showTexts(row);
    cleanUpShown();
    m_bChange = false;
}

// ---- saves ----

bool frm1095C::Insert1095C()
{
    ReturnValues values = valuesFromScreen();
    // The :: is needed because the member hides the free function of the same name. lblIDClient is
    // set on failure too, before the user is told.
    const bool stored = ::Insert1095C(m_db, values);
    lblIDClient->setText(values.IdClient);
    if (!stored)
        reportNotSaved();
    return stored;
}

bool frm1095C::Update1095C()
{
    // Stays false on the early return, so it is true only after this save was stored.
    gFormUpdateDone = false;
    if (!::Update1095C(m_db, valuesFromScreen(), lblFormYear->text())) {
        reportNotSaved();
        return false;
    }
    gFormUpdateDone = true;
    // The screen may be destroyed before the callback runs; the QPointer is then null and nothing
    // is touched. m_bChange falls only in there, so until then the edits still count as unsaved.
    TellWhenSaved(m_db, [screen = QPointer<frm1095C>(this), notice = !gNewFormSaved] {
        if (!screen)
            return;
        if (notice)
            screen->showNotice(QStringLiteral("1095-C form updated."));
        screen->ShowFirstTab();
        screen->Display1095cCount();
        screen->m_bChange = false;
    });
    return true;
}

bool frm1095C::SaveNewEmp()
{
    // The store gets values by reference, together with the flag for adding the employee. The
    // notice text is for the shared routine to show.
    return saveNewReturn(
        [this](ReturnValues& values, bool addRecipient) {
            return SaveNewEmp1095C(m_db, values, addRecipient, lblFormYear->text());
        },
        QStringLiteral("New 1095-C form added."));
}

bool frm1095C::Verify1095C()
{
    // Only one failure comes back, so the user corrects one box at a time. The focus moves after
    // the message is closed, and stays put if m_lines has no box of that name.
    const std::optional<CheckFailure> failure = ::Verify1095C(valuesFromScreen());
    if (!failure)
        return true;
    m_prompter.show(failure->message);
    if (QWidget* offending = m_lines.value(failure->box))
        offending->setFocus();
    return false;
}

void frm1095C::AmountError()
{
    m_prompter.show(AmountError1095C());
}

// ---- the boxes' own steps ----

bool frm1095C::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblInstruction) {
        if (event->type() == QEvent::MouseButtonRelease) {
            lblInstruction_Click();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    // m_steps has first call on the event; a true from it stops the widget from seeing the event
    // at all.
    return m_steps->filter(watched, event) || QWidget::eventFilter(watched, event);
}

void frm1095C::txtVoid_Click()
{
    // The mark is toggled only for a press the navigator takes (none while another of its
    // commands runs).
    if (m_navigator && !m_navigator->TakesDeletePress())
        return;
    // Written before the delete command starts, so the command finds the new mark on the screen.
    // With no navigator attached the click just toggles it.
    txtVoid->setText(VoidToggled(txtVoid->text()));
    if (m_navigator)
        m_navigator->PressDelete();
}

void frm1095C::txtCorrected_Click()
{
    // A repeated click changes nothing, and the rest of the return is left as entered.
    if (txtCorrected->text() != u"X")
        txtCorrected->setText(QStringLiteral("X"));
}

void frm1095C::txtSelfInsured_Click()
{
    // Taking the mark off also empties the covered lines, so none remain on pages the user can no
    // longer reach. A text that is neither X nor empty is left alone.
    if (txtSelfInsured->text() == u"X") {
        txtSelfInsured->clear();
        Clear1095C_Part3();
        enableCoveredPages(false);
    } else if (txtSelfInsured->text().isEmpty()) {
        txtSelfInsured->setText(QStringLiteral("X"));
        enableCoveredPages(true);
    }
}
