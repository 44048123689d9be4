#include "frm1095B.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "BoxKind.h"
#include "BoxSteps1095B.h"
#include "Boxes1095B.h"
#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "EntryScreenHost.h"
#include "HandOver1095B.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "NavigatorState.h"
#include "SaveOutcome.h"
#include "PayerScreenQueries.h"
#include "ScreenLayout1095B.h"
#include "Verify1095B.h"
#include "mod1095B.h"

namespace {

const QString kTitle = QStringLiteral("1095-B");

// The boxes whose every change is an unsaved edit (while a holder is on the screen),
// whether typed or written by a step of the screen.
bool marksChange(const QString& name)
{
    return name == u"txt_DOB" || name == u"txtCompEIN" || IssuerBoxes1095B().contains(name);
}

} // namespace

// m_steps is made in the initializer list because lineMade uses it for each box. The layout has to
// be built before the connects and Form_Load, which work on its widgets.
frm1095B::frm1095B(DBObj& db, Prompter& prompter, QWidget* parent)
    : HealthScreen(db, prompter, kTitle, parent), m_steps(std::make_unique<BoxSteps1095B>(*this, prompter))
{
    setObjectName(QStringLiteral("frm1095B"));
    setWindowTitle(QStringLiteral("Tax Form 1095-B"));
    ScreenLayout1095B::build(*this);
    connect(cboCode, &QComboBox::currentTextChanged, this, &frm1095B::changed);
    // activated comes only from a user's pick, while currentTextChanged also follows changes made
    // by code. Setting the list from code therefore does not empty Part II by itself.
    connect(cboCode, &QComboBox::activated, this, &frm1095B::cboCode_Click);
    Form_Load();
}

// Defined here because the header only forward-declares BoxSteps1095B, and unique_ptr needs the
// complete type to delete it.
frm1095B::~frm1095B() = default;

void frm1095B::lineMade(const QString& name, QLineEdit* line)
{
    if (const Box* row = Boxes1095B().box(name); row && row->TypedLimit > 0)
        m_steps->setTypedLimit(line, row->TypedLimit);
    m_steps->guard(line);
    // textChanged fires for setText too, textEdited only for the user's own typing. Showing a
    // loaded issuer can thus raise the mark.
    if (marksChange(name))
        connect(line, &QLineEdit::textChanged, this, &frm1095B::changed);
    else if (Boxes1095B().boundBox(name))
        // The save writes every other box as well (the holder, line 9, the rest of Part II):
        // what the user types there counts too, or closing would drop it without asking.
        connect(line, &QLineEdit::textEdited, this, &frm1095B::changed);
}

ReturnValues frm1095B::emptyValues() const
{
    return Values1095B();
}

void frm1095B::Form_Load()
{
    lblFormYear->setText(QStringLiteral("2015"));
    Clear1095Bform();
    Display1095bCount();
    m_bChange = false;
    cboCode->addItems(OriginEntries1095B());
    cboCode->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the step for the first entry is run by hand to
    // bring Part II into line with it.
    cboCode_Click();
    tab1095B->setCurrentIndex(0);
}

QString frm1095B::PayerBoxText() const
{
    return txtIssuerName->text();
}

// ---- line 8 and the unsaved edits ----

void frm1095B::cboCode_Click()
{
    // An entry without a letter changes nothing. A opens Part II and keeps its texts, E empties
    // and disables it, and another letter such as B empties it but leaves it open.
    const QString code = OriginLetter1095B(cboCode->currentText());
    if (code.isEmpty())
        return;
    if (code == u"A") {
        // Enabled before the focus call, since a disabled box does not take the focus.
        EnablePartII(true);
        txtCompName->setFocus();
    } else if (code == u"E") {
        // The focus leaves Part II before its boxes are disabled; otherwise Qt would pass it to
        // the next widget in its own order.
        txtIssuerName->setFocus();
        Clear1095B_Part2();
        EnablePartII(false);
    } else {
        txtIssuerName->setFocus();
        EnablePartII(true);
        Clear1095B_Part2();
    }
}

void frm1095B::changed()
{
    // The null tests cover a change signal that comes before the layout has set these pointers.
    if ((txt_SSN && !txt_SSN->text().isEmpty()) || (txt_DOB && !txt_DOB->text().isEmpty()))
        m_bChange = true;
}

// The mark is dropped when both names are blank, whatever raised it. With only a date of birth
// typed, changed() has set m_bChange, yet this returns false without asking. Answering No also
// returns false but leaves the mark set.
bool frm1095B::DataEditted1095B()
{
    if (txt_FName->text().trimmed().isEmpty() && txt_LName->text().trimmed().isEmpty())
        m_bChange = false;
    if (!m_bChange)
        return false;
    const Message question = Message::fromStyle(
        QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue."),
        int(MsgIcon::Question) + int(MsgButtons::YesNo), kTitle);
    return m_prompter.show(question) == MsgResult::Yes;
}

// ---- clears ----

void frm1095B::clearBoxes(const QStringList& names)
{
    for (const QString& name : names)
        setText(name, QString());
}

void frm1095B::Clear1095Bform()
{
    for (QLineEdit* line : {txtCorrected, txtVoid, txtIndex, txtPersID, txtCompanyID})
        line->clear();
    Clear1095B_Part1();
    Clear1095B_Part2();
    Clear1095B_Part3();
    Clear1095B_Part4();
    lblTaxCount->hide();
    lblRecordUpdated->hide();
    HideCoveredList();
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    m_bChange = false;
}

// Keeps txtCompanyID and Part III, so the next holder is entered under the same issuer. The
// buttons and m_bChange are not touched here.
void frm1095B::Clear1095Bholder()
{
    for (QLineEdit* line : {txtCorrected, txtVoid, txtIndex, txtPersID})
        line->clear();
    Clear1095B_Part1();
    Clear1095B_Part2();
    Clear1095B_Part4();
    HideCoveredList();
    lblRecordUpdated->hide();
}

void frm1095B::Clear1095B_Part234()
{
    txtVoid->clear();
    txtCorrected->clear();
    Clear1095B_Part2();
    Clear1095B_Part3();
    Clear1095B_Part4();
    lblRecordUpdated->hide();
}

void frm1095B::Clear1095B_Part1()
{
    clearBoxes(HolderBoxes1095B());
    // A new holder never inherits the last SHOP identifier.
    txtSHOP->clear();
    cboCode->showCode(QString());
}

void frm1095B::Clear1095B_Part2()
{
    clearBoxes(EmployerBoxes1095B());
}

void frm1095B::Clear1095B_Part3()
{
    clearBoxes(IssuerBoxes1095B());
}

void frm1095B::Clear1095B_Part4()
{
    m_grid->clear();
}

void frm1095B::EnablePartII(bool enabled)
{
    for (const QString& name : EmployerBoxes1095B())
        box(name)->setEnabled(enabled);
}

// ---- hand-over and loads ----

void frm1095B::PopulatePayerInPartIII()
{
    // Without a payer key, or without a row for it, Part III stays as it is.
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    if (const std::optional<BoxTexts> issuer = IssuerFromPayer1095B(m_db, *payer))
        showTexts(*issuer);
}

void frm1095B::SetInfo()
{
    const NavigatorState& state = navigatorState();
    if (!state.payerKey || !state.persId)
        return;
    LoadHolderFromTempInfo1095B(*state.payerKey, *state.persId);
}

// m_selectedSsn takes part in the lookup, so SetSSN1095B has to come first. A missing hand-over
// row does not stop the load; the address step still runs on what is shown.
void frm1095B::LoadHolderFromTempInfo1095B(qint64 payerKey, qint64 persId)
{
    if (const std::optional<BoxTexts> row = HolderHandOver1095B(m_db, m_selectedSsn, persId))
        showTexts(*row);
    const std::optional<ForeignAddress> address = HolderAddress1095B(m_db, payerKey, persId);
    // Read back after the row was shown, so the address joins the new holder's texts. With no
    // address on file the country falls back to the United States and the other two parts stay
    // empty.
    BoxTexts texts = shownTexts();
    ShowHolder1095B(texts, address.value_or(ForeignAddress{{}, {}, UnitedStatesName()}));
    showTexts(texts);
    NormalizeScreen1095B();
    m_bChange = false;
}

void frm1095B::NormalizeScreen1095B()
{
    // The issuer is filled in before the texts are read, so the tidy-up covers it as well.
    if (txtIssuerName->text().isEmpty())
        PopulatePayerInPartIII();
    BoxTexts texts = shownTexts();
    NormalizeTexts1095B(texts);
    showTexts(texts);
}

void frm1095B::BindRecord()
{
    SetLineObj1095B();
    SetLineObj1095B2();
}

// No keys and no matching row are handled alike: both empty the boxes. SetLineObj1095B2 then
// refills Part III from the payer if the navigator has one on file.
void frm1095B::SetLineObj1095B()
{
    qint64 payer = 0;
    qint64 pers = 0;
    QString record;
    std::optional<QHash<QString, QString>> row;
    if (navigatorKeys(payer, pers, record))
        row = LoadRecord1095B(m_db, {payer, pers, record});
    if (row) {
        showTexts(*row);
    } else {
        // Another return's boxes never stay on the screen under these keys.
        for (QLineEdit* line : {txtCorrected, txtVoid, txtPersID, txtCompanyID, lblIDClient})
            line->clear();
        Clear1095B_Part1();
        Clear1095B_Part2();
        Clear1095B_Part3();
        Clear1095B_Part4();
    }
    m_bChange = false;
}

void frm1095B::SetLineObj1095B2()
{
    qint64 payer = 0;
    qint64 pers = 0;
    QString record;
    QHash<QString, QString> row;
    if (navigatorKeys(payer, pers, record)) {
        row = LoadRecord1095B2(m_db, {payer, pers, record});
        // The keys of the [1095B] load stay.
        row.remove(QStringLiteral("COMPFEDID"));
        row.remove(QStringLiteral("PERSID"));
        row.remove(QStringLiteral("ID_CLIENT"));
    } else {
        // Without keys each [1095B2] box gets an empty text, so showTexts blanks it rather than
        // skipping it.
        for (const QString& name : Boxes1095B2().names())
            row.insert(name, QString());
    }
    showTexts(row);
    NormalizeScreen1095B();
    m_bChange = false;
}

// ---- saves ----

bool frm1095B::Insert1095B()
{
    ReturnValues values = valuesFromScreen();
    // The leading :: picks the free function; the bare name would find this member. The client id
    // is shown even when the store failed.
    const bool stored = ::Insert1095B(m_db, values);
    lblIDClient->setText(values.IdClient);
    if (!stored)
        reportNotSaved();
    return stored;
}

bool frm1095B::Update1095B()
{
    // Lowered before the attempt, so a failed save cannot leave a true from an earlier one.
    gFormUpdateDone = false;
    if (!::Update1095B(m_db, valuesFromScreen(), lblFormYear->text())) {
        reportNotSaved();
        return false;
    }
    gFormUpdateDone = true;
    // The callback may run after the screen is gone, hence the QPointer. notice is worked out now,
    // because gNewFormSaved may change before then; after a new form was saved, the update notice
    // is left out.
    TellWhenSaved(m_db, [screen = QPointer<frm1095B>(this), notice = !gNewFormSaved] {
        if (!screen)
            return;
        if (notice) {
            screen->showNotice(QStringLiteral("1095-B form updated."));
            screen->Timer1->start();
        }
        screen->ShowFirstTab();
        screen->m_bChange = false;
    });
    return true;
}

bool frm1095B::SaveNewEmp()
{
    // saveNewReturn runs the shared steps; the lambda supplies only the 1095-B store and reads the
    // year when it is called.
    return saveNewReturn(
        [this](ReturnValues& values, bool addRecipient) {
            return SaveNewEmp1095B(m_db, values, addRecipient, lblFormYear->text());
        },
        QStringLiteral("New 1095-B form added."));
}

bool frm1095B::Verify1095B()
{
    EinPrefixTable prefixes(m_db);
    const Verify1095BOutcome outcome = ::Verify1095B(valuesFromScreen(), prefixes);
    // The employer's EIN is written back before the messages, so the user sees the checked form
    // while reading them.
    if (outcome.employerEin)
        txtCompEIN->setText(*outcome.employerEin);
    for (const Message& message : outcome.messages)
        m_prompter.show(message);
    // A box that cannot take the focus (Part II under code E) is passed over.
    if (QWidget* target = m_lines.value(outcome.focus); target && target->isEnabled())
        target->setFocus();
    return outcome.passed;
}

// ---- the marks and the boxes' own steps ----

bool frm1095B::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts to the release, not the press, and consumes it. Events of other widgets go to m_steps
    // first, and the base class sees only those it did not take.
    if (watched == lblInstruction) {
        if (event->type() == QEvent::MouseButtonRelease) {
            lblInstruction_Click();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    return m_steps->filter(watched, event) || QWidget::eventFilter(watched, event);
}

void frm1095B::txtVoid_Click()
{
    // The mark is toggled only for a press the navigator takes (none while another of its
    // commands runs).
    if (m_navigator && !m_navigator->TakesDeletePress())
        return;
    txtVoid->setText(VoidToggled(txtVoid->text()));
    // The new mark is already on the screen when the navigator's delete command starts. Without a
    // navigator only the mark changes.
    if (m_navigator)
        m_navigator->PressDelete();
}

void frm1095B::txtCorrected_Click()
{
    if (txtCorrected->text() == u"X")
        return;
    // The clear also empties txtCorrected, so the X has to be written after it. A second click
    // returns above and keeps what was entered since.
    Clear1095B_Part234();
    txtCorrected->setText(QStringLiteral("X"));
}
