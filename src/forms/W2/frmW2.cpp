/*
 * Runs the W-2 entry screen on top of EntryScreenWidget. The constructor fetches the boxes of the
 * FormW2 table by name, lays them out and then loads the form. While the user moves about, the
 * hooks work in pairs: afterBoxEntered remembers the amounts of boxes 3, 5 and 7, and afterBoxLeft
 * compares them to decide whether boxes 4 and 6 are computed again, with amountLeaving checking
 * boxes 3 and 5. A red state notice shares its place with the e-file note and is driven by one
 * timer and a queue of steps, started through stateNotice. A new return is saved together with the
 * payer's W-3 totals, or the screen goes back to its old keys.
 */
#include "frmW2.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "BoxesW2.h"
#include "Cents.h"
#include "EntryScreenHost.h"
#include "FormCells.h"
#include "NavigatorGlobals.h"
#include "ReturnChecks.h"
#include "SaveOutcome.h"
#include "StateBoxes.h"
#include "TextHelpers.h"
#include "W2Facts.h"
#include "modW2.h"
#include "modW3.h"

using FormCells::cell;
using FormCells::ink;

namespace {

const QString kTitle = QStringLiteral("W-2");

// The boxes whose entering clears the state notice: boxes 1 to 14 and box d.
bool clearsNotice(const QString& box)
{
    // Box 9 is left out because it is hidden. The code lists and the check boxes of box 13 are
    // missing too: they clear the notice when clicked, in afterBoxClicked.
    static const QStringList boxes = {"txt1",      "txt2",      "txt3",      "txt4",      "txt5",     "txt6",
                                      "txt7",      "txt8",      "txt10",     "txt11",     "txt13Line1", "txt13Line2",
                                      "txt13Line3", "txt13Line4", "Text14_1", "Text14_2", "Text14_3", "Text14_4",
                                      "txtControl", "txtYear1", "txtYear2",  "txtYear3",  "txtYear4"};
    return boxes.contains(box);
}

// The state and local boxes (boxes 15 to 20): entering one blinks the notice.
bool stateOrLocal(const QString& box)
{
    static const QStringList boxes = {"txtState1", "txtStateID1", "txt16_1", "txt17_1", "txt18_1", "txt19_1", "txt20_1",
                                      "txtState2", "txtStateID2", "txt16_2", "txt17_2", "txt18_2", "txt19_2", "txt20_2"};
    return boxes.contains(box);
}

Message stopMessage(const QString& text)
{
    return StopMessage(text, kTitle);
}

} // namespace

frmW2::frmW2(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, FormW2(), parent)
{
    // Runs parallel to the names below: the member at position i takes the box named at position
    // i. A new box must go in at the same place in both lists, or the members after it would point
    // at the wrong boxes.
    QLineEdit** const lines[] = {
        &txtVoid,      &txtComp_ID,   &txtAddress1, &txtComp2,     &txtAddress2,  &txtAddress3, &txtState_Zip,
        &txtSSN,       &txtControl,   &txtFName,    &txtMI,        &txtLName,     &txtSuffix,   &txtEmp_Address1,
        &txtEmp_Address2, &txtEmp_City, &txt1,      &txt2,         &txt3,         &txt4,        &txt5,
        &txt6,         &txt7,         &txt8,        &txt9,         &txt10,        &txt11,       &txtYear1,
        &txtYear2,     &txtYear3,     &txtYear4,    &txt13Line1,   &txt13Line2,   &txt13Line3,  &txt13Line4,
        &txtStat_E,    &txtRetire,    &txtSickPay,  &Text14_1,     &Text14_2,     &Text14_3,    &Text14_4,
        &txtState1,    &txtStateID1,  &txt16_1,     &txt17_1,      &txt18_1,      &txt19_1,     &txt20_1,
        &txtState2,    &txtStateID2,  &txt16_2,     &txt17_2,      &txt18_2,      &txt19_2,     &txt20_2,
        &txtCompanyID, &txtPersID,    &lblIDClient, &txtFull,      &txtEE_City,   &txtEE_State, &txtEE_Zip,
        &txtNameList,  &txtIndex,     &txtTYPE,     &txtCity,      &txtState,     &txtZip};
    const QStringList names = {
        "txtVoid",      "txtComp_ID",   "txtAddress1", "txtComp2",     "txtAddress2",  "txtAddress3", "txtState_Zip",
        "txtSSN",       "txtControl",   "txtFName",    "txtMI",        "txtLName",     "txtSuffix",   "txtEmp_Address1",
        "txtEmp_Address2", "txtEmp_City", "txt1",      "txt2",         "txt3",         "txt4",        "txt5",
        "txt6",         "txt7",         "txt8",        "txt9",         "txt10",        "txt11",       "txtYear1",
        "txtYear2",     "txtYear3",     "txtYear4",    "txt13Line1",   "txt13Line2",   "txt13Line3",  "txt13Line4",
        "txtStat_E",    "txtRetire",    "txtSickPay",  "Text14_1",     "Text14_2",     "Text14_3",    "Text14_4",
        "txtState1",    "txtStateID1",  "txt16_1",     "txt17_1",      "txt18_1",      "txt19_1",     "txt20_1",
        "txtState2",    "txtStateID2",  "txt16_2",     "txt17_2",      "txt18_2",      "txt19_2",     "txt20_2",
        "txtCompanyID", "txtPersID",    "lblIDClient", "txtFull",      "txtEE_City",   "txtEE_State", "txtEE_Zip",
        "txtNameList",  "txtIndex",     "txtTYPE",     "txtCity",      "txtState",     "txtZip"};
    // Counts by the names, so the list of members must be at least as long.
    for (qsizetype i = 0; i < names.size(); ++i)
        *lines[i] = box(names.at(i));
    QComboBox** const lists[] = {&cbo13_1, &cbo13_2, &cbo13_3, &cbo13_4};
    // The cast gives null for a control that is not a combo box, and buildLayout uses these four
    // members without a test, so cbo13_1 to cbo13_4 must stay code lists in the table.
    for (int i = 0; i < 4; ++i)
        *lists[i] = qobject_cast<QComboBox*>(control(QStringLiteral("cbo13_") + QString::number(i + 1)));

    // The transaction list serves as the count of the employee's W-2s only.
    cboForm = cboAmount;
    // cboForm and cboAmount are one and the same widget from here on; the new object name and
    // every hide or show apply to both.
    cboForm->setObjectName(QStringLiteral("cboForm"));
    Label69 = new QLabel(QStringLiteral("Form #"), this);
    Label69->setObjectName(QStringLiteral("Label69"));
    Label69->hide();
    lblSSNMessage->setText(QStringLiteral("This SSN will not be printed."));

    // The timer repeats; noticeTick stops it when no step is left.
    m_noticeTimer = new QTimer(this);
    connect(m_noticeTimer, &QTimer::timeout, this, &frmW2::noticeTick);

    // The order matters: the layout uses the members bound above, and loading can start the state
    // notice, which needs the timer and the two notice labels that buildLayout creates.
    buildLayout();
    Form_Load();
}

frmW2::~frmW2() = default;

// ---- the layout ----

void frmW2::buildLayout()
{
    for (QLineEdit* small : {txtVoid, txtStat_E, txtRetire, txtSickPay, txtMI, txtSuffix})
        small->setMaximumWidth(32);
    for (QLineEdit* year : {txtYear1, txtYear2, txtYear3, txtYear4}) {
        year->setMaximumWidth(36);
        year->setAlignment(Qt::AlignCenter);
    }
    txtYear1->setToolTip(QStringLiteral("Prior year reported for box 12"));
    txtSuffix->setToolTip(QStringLiteral("Suffix"));
    for (QLineEdit* centred : {txtMI, txtSuffix, txtControl})
        centred->setAlignment(Qt::AlignCenter);
    // The employer's boxes are shown, not typed into: a click opens the payer screen.
    for (QLineEdit* employer : {txtComp_ID, txtAddress1, txtComp2, txtAddress2, txtAddress3, txtState_Zip})
        employer->setFocusPolicy(Qt::ClickFocus);
    // Box 9 exists for its column only.
    txt9->hide();
    for (QLineEdit* amount : {txt16_1, txt17_1, txt18_1, txt19_1, txt16_2, txt17_2, txt18_2, txt19_2})
        amount->setAlignment(Qt::AlignRight);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);

    // Top row: void, box a and the OMB number.
    auto* top = new QHBoxLayout;
    top->addWidget(txtVoid);
    top->addWidget(ink(this, QStringLiteral("Void"), true));
    top->addWidget(cell(*this, QStringLiteral("txtSSN")), 1);
    top->addWidget(lblSSNMessage);
    top->addStretch();
    top->addWidget(ink(this, QStringLiteral("OMB No. 1545-0008")));
    grid->addLayout(top, 0, 0, 1, 3);

    // Left column: boxes b to f.
    auto* employerBox = new QWidget(this);
    auto* employerLines = new QVBoxLayout(employerBox);
    employerLines->setContentsMargins(0, 0, 0, 0);
    employerLines->setSpacing(0);
    for (QLineEdit* line : {txtAddress1, txtComp2, txtAddress2, txtAddress3, txtState_Zip}) {
        // Without frames the lines read as one block inside the frame that is put around them.
        line->setFrame(false);
        employerLines->addWidget(line);
    }
    auto* nameBox = new QWidget(this);
    auto* nameRow = new QGridLayout(nameBox);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(ink(this, QStringLiteral("Employee's first name and initial")), 0, 0, 1, 2);
    nameRow->addWidget(ink(this, QStringLiteral("Last name")), 0, 2);
    nameRow->addWidget(ink(this, QStringLiteral("Suff.")), 0, 3);
    nameRow->addWidget(txtFName, 1, 0);
    nameRow->addWidget(txtMI, 1, 1);
    nameRow->addWidget(txtLName, 1, 2);
    nameRow->addWidget(txtSuffix, 1, 3);
    auto* addressBox = new QWidget(this);
    auto* addressLines = new QVBoxLayout(addressBox);
    addressLines->setContentsMargins(0, 0, 0, 0);
    addressLines->setSpacing(0);
    for (QLineEdit* line : {txtEmp_Address1, txtEmp_Address2, txtEmp_City})
        addressLines->addWidget(line);
    auto* left = new QVBoxLayout;
    left->addWidget(cell(*this, QStringLiteral("txtComp_ID")));
    left->addWidget(FormCells::framed(this, QStringLiteral("c  Employer's Name,  Address, and ZIP code"), employerBox));
    left->addWidget(cell(*this, QStringLiteral("txtControl")));
    left->addWidget(FormCells::framed(this, QStringLiteral("e"), nameBox));
    left->addWidget(FormCells::framed(this, QStringLiteral("f  Employee's address, city, state and ZIP code"),
                                      addressBox));
    left->addStretch();
    // Spans rows 1 to 8, the height of boxes 1 to 14 beside it. A row added on the right has to be
    // added to this span as well.
    grid->addLayout(left, 1, 0, 8, 1);

    // Boxes 1 to 11 in two columns.
    const QList<std::pair<const char*, const char*>> pairs = {
        {"txt1", "txt2"}, {"txt3", "txt4"}, {"txt5", "txt6"}, {"txt7", "txt8"}, {nullptr, "txt10"}};
    // Row 0 is the top line, so the five pairs fill rows 1 to 5. Box 11 then goes in row 6, box 13
    // in row 7, box 14 in row 8, the state lines in row 9 and the options in row 10.
    int row = 1;
    for (const auto& [leftBox, rightBox] : pairs) {
        if (leftBox)
            grid->addWidget(cell(*this, QString::fromLatin1(leftBox)), row, 1);
        grid->addWidget(cell(*this, QString::fromLatin1(rightBox)), row, 2);
        ++row;
    }
    grid->addWidget(cell(*this, QStringLiteral("txt11")), row, 1);

    // Box 12: code, prior year and amount on each line, beside boxes 11, 13 and 14.
    const QList<QList<QWidget*>> box12 = {{cbo13_1, txtYear1, txt13Line1},
                                          {cbo13_2, txtYear2, txt13Line2},
                                          {cbo13_3, txtYear3, txt13Line3},
                                          {cbo13_4, txtYear4, txt13Line4}};
    auto* box12Lines = new QVBoxLayout;
    box12Lines->addWidget(ink(this, QStringLiteral("12  See instructions for box 12")));
    for (int n = 0; n < 4; ++n) {
        auto* line = new QWidget(this);
        auto* parts = new QHBoxLayout(line);
        parts->setContentsMargins(0, 0, 0, 0);
        parts->addWidget(ink(this, QStringLiteral("12") + QChar(u'a' + n)));
        // Only the last part, the amount, gets a stretch of 1 and so takes the spare width; the
        // code and the year keep their size.
        for (QWidget* part : box12.at(n))
            parts->addWidget(part, part == box12.at(n).last() ? 1 : 0);
        box12Lines->addWidget(line);
    }
    // Three rows deep in the right column, rows 6 to 8, beside boxes 11, 13 and 14. The row goes
    // up by one only, as those boxes are still to be placed on the left.
    grid->addLayout(box12Lines, row, 2, 3, 1);
    ++row;

    // Box 13 check boxes and box 14 lines.
    auto* marks = new QGridLayout;
    marks->addWidget(ink(this, QStringLiteral("13"), true), 0, 0);
    int column = 1;
    // The first pair spells out its type so that the list has one; the other two are converted to
    // it.
    for (const auto& [mark, caption] : {std::pair<QLineEdit*, const char*>{txtStat_E, "Statutory employee"},
                                        {txtRetire, "Retirement Plan"},
                                        {txtSickPay, "Third-party sick pay"}}) {
        marks->addWidget(ink(this, QString::fromLatin1(caption)), 0, column);
        marks->addWidget(mark, 1, column);
        ++column;
    }
    grid->addLayout(marks, row, 1);
    ++row;
    auto* otherLines = new QVBoxLayout;
    otherLines->addWidget(ink(this, QStringLiteral("14  Other")));
    for (QLineEdit* other : {Text14_1, Text14_2, Text14_3, Text14_4})
        otherLines->addWidget(other);
    grid->addLayout(otherLines, row, 1);
    ++row;

    // Boxes 15 to 20: two state and local lines.
    auto* stateLines = new QGridLayout;
    const QStringList captions = {"15  State", "Employer's State ID", "16  State wages, tips, etc.",
                                  "17  State income tax", "18  Local wages, tips, etc.", "19  Local income tax",
                                  "20  Locality name"};
    for (int c = 0; c < captions.size(); ++c)
        stateLines->addWidget(ink(this, captions.at(c), true), 0, c);
    // The boxes stand in the order of the captions above, as column c of the one goes under column
    // c of the other.
    const QList<QList<QLineEdit*>> lineBoxes = {{txtState1, txtStateID1, txt16_1, txt17_1, txt18_1, txt19_1, txt20_1},
                                                {txtState2, txtStateID2, txt16_2, txt17_2, txt18_2, txt19_2, txt20_2}};
    for (int r = 0; r < 2; ++r) {
        // Row 0 holds the captions, so line r goes in row r + 1.
        for (int c = 0; c < lineBoxes.at(r).size(); ++c)
            stateLines->addWidget(lineBoxes.at(r).at(c), r + 1, c);
        lineBoxes.at(r).at(0)->setMaximumWidth(40);
    }
    grid->addLayout(stateLines, row, 0, 1, 3);
    ++row;

    // The computed boxes 4 and 6.
    Label1 = new QLabel(QStringLiteral("Automatically calculate boxes 4 && 6"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    // Replaces the text given to the constructor. A label without a buddy shows a single & as it
    // is, so it needs no doubling.
    Label1->setText(QStringLiteral("Automatically calculate boxes 4 & 6"));
    optYes = new QRadioButton(QStringLiteral("Yes"), this);
    optYes->setObjectName(QStringLiteral("optYes"));
    optNo = new QRadioButton(QStringLiteral("No"), this);
    optNo->setObjectName(QStringLiteral("optNo"));
    // The two buttons have the same parent and exclude each other, so choosing No takes the mark
    // from Yes. Computing is on until the user turns it off.
    optYes->setChecked(true);
    auto* options = new QHBoxLayout;
    options->addWidget(Label1);
    options->addWidget(optYes);
    options->addWidget(optNo);
    options->addStretch();
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("Form W-2  Wage and Tax Statement"), true, 12));
    title->addWidget(lblFormYear);
    options->addLayout(title);
    grid->addLayout(options, row, 0, 1, 3);

    // The notices share one place: the state notice hides the e-file note.
    lblEfileMsg = new QLabel(
        QStringLiteral("This form can be e-filed through the software by clicking E-file in the menu bar"), this);
    lblEfileMsg->setObjectName(QStringLiteral("lblEfileMsg"));
    lblEfileMsg->setAlignment(Qt::AlignCenter);
    lblEfileMsg->setWordWrap(true);
    QFont efileFont = lblEfileMsg->font();
    efileFont.setBold(true);
    lblEfileMsg->setFont(efileFont);
    lblW2Msg = new QLabel(this);
    lblW2Msg->setObjectName(QStringLiteral("lblW2Msg"));
    lblW2Msg->setWordWrap(true);
    lblW2Msg->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // In a dialog, an auto-default button can be pressed by Enter; Close must not react to Enter
    // typed in a box.
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &frmW2::cmdClose_Click);
    FormCells::finishLayout(*this, grid,
                            {.below = {lblEfileMsg, lblW2Msg}, .notes = {Label69, cboForm}, .buttons = {cmdClose}});
}

// ---- members ----

bool frmW2::UpdateW2()
{
    // The save ends with the amount display pass, which sets the state notice back.
    return updateReturn();
}

bool frmW2::SaveNewEmp()
{
    // Read before the save, which gives the screen new keys; they are needed again if the W-3 step
    // fails.
    const KeysBeforeSave before = keysBeforeSave();
    // When the return itself was not saved, the W-3 totals are left alone.
    if (!saveNewReturn())
        return false;
    stateNotice(false);
    // A W-2 is stored together with its payer's W-3 totals, or not at all: the screen
    // keeps the keys it had, as nothing of the save is kept.
    if (!W3Task()) {
        putKeysBack(before);
        // Taken back so that the flag does not report as done a save of which nothing was kept.
        gFormUpdateDone = false;
        TellNotSaved(db(), prompter(), kTitle, W3NotRebuilt());
        return false;
    }
    return true;
}

// Passes on to the W-2's own member, which calls the base version by its qualified name. An
// unqualified LoadPayer() there would come back here without end; the same holds for
// LoadRecipient.
void frmW2::LoadPayer()
{
    LoadEmployerInfoW2();
}

void frmW2::LoadRecipient()
{
    LoadEmployeeInfoW2();
}

void frmW2::LoadEmployerInfoW2()
{
    // The shared load shows the names before it builds the city line.
    EntryScreenWidget::LoadPayer();
    // Looks the kind up by the payer key on the screen, so it runs after the load.
    showPayerType();
}

void frmW2::LoadEmployeeInfoW2()
{
    // The shared load builds the city lines, then shows the names.
    EntryScreenWidget::LoadRecipient();
    // Kept as the fallback for SetStateID, which uses it when the employee has no state.
    m_employerState = txtState->text();
    showPayerType();
    stateNotice(false);
}

void frmW2::SetEmpName()
{
    LoadEmpNameW2();
}

void frmW2::LoadEmpNameW2()
{
    const std::optional<qint64> payerKey = KeyNumber(txtCompanyID->text());
    // Without a readable payer key, or when no name is found for the SSN and payer, the names on
    // the screen stay as they are.
    if (!payerKey)
        return;
    const std::optional<EmployeeName> name = EmployeeNameW2(db(), currentSsn(), *payerKey);
    if (!name)
        return;
    txtFName->setText(name->First);
    txtLName->setText(name->Last);
    txtMI->setText(name->Middle);
    txtSuffix->setText(name->Suffix);
    // Comes after the four texts are set, since it works on what the boxes show.
    ShowNamesW2();
}

void frmW2::ShowNamesW2()
{
    showNames();
    for (QLineEdit* line : {Text14_1, Text14_2, Text14_3, txt20_1, txt20_2})
        line->setText(UnquoteFromSql(line->text()));
}

void frmW2::FormatAmountsW2()
{
    stateNotice(false);
    EntryScreenWidget::formatAmountBoxes();
}

void frmW2::SetStateID()
{
    // The trimmed text goes back in the box, so a state of blanks only counts as empty in the next
    // line.
    txtEE_State->setText(txtEE_State->text().trimmed());
    const QString state = txtEE_State->text().isEmpty() ? m_employerState : txtEE_State->text();
    if (const std::optional<QString> number = PayerStateNumber(db(), txtComp_ID->text(), state)) {
        // The code and the ID are set together or not at all, because box 15 needs both.
        txtState1->setText(state);
        txtStateID1->setText(*number);
    }
}

bool frmW2::W3Task()
{
    // The leading :: picks the free function; without it the name would mean this member, which
    // takes no arguments.
    return ::W3Task(db(), KeyNumber(txtCompanyID->text()), txtAddress1->text(), ProgressDisplay(host()));
}

void frmW2::StateInfoMessage()
{
    stateNotice(false);
}

// Empties the notice at once. Unlike stateNotice(false) it starts no new step, so an e-file note
// hidden by a blink stays hidden until a later stateNotice(false) brings it back.
void frmW2::ClearStateNotice()
{
    // A blink under way would write the notice back.
    m_noticeTimer->stop();
    m_noticeSteps.clear();
    lblW2Msg->setText(QString());
}

void frmW2::cmdClose_Click()
{
    // Unsaved edits are not dropped without the question the close box asks.
    if (DataEdited())
        return;
    // Cleared before the unload, so that the change mark is no longer set while the screen is
    // being closed.
    SetBChange(false);
    // The navigator's unload closes this screen: the host goes on alone.
    EntryScreenHost* const screenHost = host();
    if (!screenHost)
        return;
    // Nothing of this screen may be used after this call. That is why the host was put in a local
    // pointer before it and the lines below go through that pointer alone.
    screenHost->unloadNavigator();
    if (screenHost->tutorialOpen())
        screenHost->turnTutorialTo(0);
}

// ---- the state notice ----

void frmW2::stateNotice(bool stateBox)
{
    // A flag for one call: StateInfoMessageW2 reads it and sets it back to false at once.
    m_stateFieldFocus = stateBox;
    StateInfoMessageW2();
}

void frmW2::StateInfoMessageW2()
{
    const bool blink = m_stateFieldFocus;
    m_stateFieldFocus = false;
    // An earlier sequence is dropped first, so steps of two notices cannot mix when the user moves
    // quickly from box to box.
    m_noticeTimer->stop();
    m_noticeSteps.clear();
    lblW2Msg->setText(QStringLiteral("   "));
    if (blink) {
        lblEfileMsg->hide();
        const QString notice = StateNoticeTextW2();
        // One step each 200 ms: the notice shows at 200, goes blank at 400 and comes back at 600,
        // where it stays. Until the first step the label holds blanks.
        m_noticeSteps = {{notice}, {QStringLiteral("   ")}, {notice}};
        m_noticeTimer->start(200);
    } else {
        // A single step after 100 ms empties the notice and shows the e-file note again. If a
        // state box is entered before that, the step is dropped and the note does not flash up.
        m_noticeSteps = {{QString(), true}};
        m_noticeTimer->start(100);
    }
}

void frmW2::noticeTick()
{
    // Guards takeFirst, which must not be called on an empty list.
    if (m_noticeSteps.isEmpty()) {
        m_noticeTimer->stop();
        return;
    }
    const NoticeStep step = m_noticeSteps.takeFirst();
    lblW2Msg->setText(step.text);
    if (step.efileNote)
        lblEfileMsg->show();
    // Stops right after the last step, which leaves its text standing and saves an idle tick.
    if (m_noticeSteps.isEmpty())
        m_noticeTimer->stop();
}

// ---- the shared steps' hooks ----

void frmW2::afterClear(ClearDepth depth)
{
    // The amounts remembered from the last return must not be compared with those of the next one.
    m_ssWagesAtFocus = 0;
    m_medWagesAtFocus = 0;
    // The count of the employee's forms belongs to the employee, so it is hidden when the
    // recipient part is cleared and is left alone at other depths.
    if (depth == ClearDepth::Recipient) {
        Label69->hide();
        cboForm->hide();
    }
    stateNotice(false);
}

void frmW2::afterLoad()
{
    ShowNamesW2();
    showPayerType();
}

void frmW2::showPayerType()
{
    // The household rules of the check before saving read the kind of the W-2's payer,
    // however the W-2 reached the screen.
    const std::optional<qint64> payerKey = KeyNumber(txtCompanyID->text());
    const std::optional<QString> type = payerKey ? PayerTypeW2(db(), *payerKey) : std::nullopt;
    // Without a key, or with no kind on file, the box is emptied, so the kind of the payer shown
    // before does not linger for the household rules.
    txtTYPE->setText(type.value_or(QString()));
}

void frmW2::afterBoxEntered(const QString& name)
{
    if (name == QLatin1String("txt3"))
        m_ssWagesAtFocus = LeadingAmountCents(txt3->text());
    else if (name == QLatin1String("txt5"))
        m_medWagesAtFocus = LeadingAmountCents(txt5->text());
    else if (name == QLatin1String("txt7"))
        m_ssTipsAtFocus = LeadingAmountCents(txt7->text());
    else if (name == QLatin1String("txt16_1") && !txtState1->text().isEmpty() && !txtStateID1->text().isEmpty()
             && txt16_1->text().isEmpty())
        txt16_1->setText(RemoveCommas(txt1->text()));

    // The state notice is for an employee's return: with no SSN shown it stays away.
    if (stateOrLocal(name)) {
        // A box found in neither list, such as the SSN or a name, leaves the notice as it is.
        if (!txtSSN->text().isEmpty())
            stateNotice(true);
    } else if (clearsNotice(name))
        stateNotice(false);
}

void frmW2::afterBoxClicked(const QString& name)
{
    // Complements clearsNotice, which does not name these controls: here the click, not the
    // entering, clears the notice.
    if (name.startsWith(QLatin1String("cbo13_")) || name == QLatin1String("txtStat_E")
        || name == QLatin1String("txtRetire") || name == QLatin1String("txtSickPay"))
        stateNotice(false);
}

bool frmW2::autoCalculate() const
{
    // Anything but a chosen No counts as Yes.
    return !optNo->isChecked();
}

QString frmW2::amountText(qint64 cents) const
{
    return GroupedCentsText(cents);
}

bool frmW2::amountLeaving(const QString& name)
{
    if (name == QLatin1String("txt3")) {
        // Box 4 is emptied with box 3, even when the automatic computing is off: without Social
        // Security wages there is no such tax to report. This comes before the return for an empty
        // box, which would otherwise leave the old tax standing.
        const qint64 wages = LeadingAmountCents(txt3->text());
        if (txt3->text().trimmed().isEmpty() || wages == 0)
            txt4->clear();
        if (txt3->text().trimmed().isEmpty())
            return false;
        if (wages > W2Facts::kWageBaseCents) {
            // The wage base again, as text: 120,000.00 is 12,000,000 cents, above 11,850,000, and
            // is replaced by 118500. This figure and the one in the message must change together
            // with kWageBaseCents.
            txt3->setText(QStringLiteral("118500"));
            prompter().show(Message::fromStyle(
                QStringLiteral("Year 2015 Maximum Social Security Earnings Taxable is $118,500.00"),
                int(MsgIcon::Information) + int(MsgButtons::OKOnly), kTitle));
        }
        return true;
    }
    if (name == QLatin1String("txt5")) {
        // The test comes first, so a refused box 5 leaves box 6 untouched. Only an amount that
        // passes, and is empty or zero, empties the tax.
        if (!medicareWagesCover())
            return false;
        if (txt5->text().trimmed().isEmpty() || LeadingAmountCents(txt5->text()) == 0)
            txt6->clear();
    }
    return true;
}

bool frmW2::medicareWagesCover()
{
    // Equal is enough: 50,000.00 in box 3 and 5,000.00 in box 7 need at least 55,000.00 in box 5,
    // and 54,999.99 is refused. Both box 5 and box 7 are checked through here on leaving.
    if (LeadingAmountCents(txt3->text()) + LeadingAmountCents(txt7->text()) <= LeadingAmountCents(txt5->text()))
        return true;
    prompter().show(stopMessage(QStringLiteral("Medicare wages and tips (Box 5) must be greater than OR equal to\r\n"
                                               "Social Security Wage (Box 3) + Social Security Tips (Box 7).")));
    return false;
}

void frmW2::computeSocialSecurityTax()
{
    // The tax is on boxes 3 and 7 together: 50,000.00 and 5,000.00 make 55,000.00, of which 6.2 %
    // is 3,410.00. CalcSSTax takes text, so the cents are turned back into an amount first.
    // Without a result, box 4 keeps what it had.
    const qint64 wages = LeadingAmountCents(txt3->text()) + LeadingAmountCents(txt7->text());
    if (const std::optional<qint64> tax = CalcSSTax(CentsText(wages)))
        txt4->setText(amountText(*tax));
}

void frmW2::afterBoxLeft(const QString& name)
{
    if (name == QLatin1String("txt1")) {
        if (!txtStateID1->text().isEmpty() && txt16_1->text().isEmpty())
            txt16_1->setText(txt1->text());
    } else if (name == QLatin1String("txt3")) {
        const qint64 wages = LeadingAmountCents(txt3->text());
        // Box 4 is computed only after a change to box 3, so a tax corrected by hand survives a
        // pass through the box.
        if (autoCalculate() && wages != m_ssWagesAtFocus) {
            if (wages > 0)
                computeSocialSecurityTax();
            else
                txt4->clear();
        }
    } else if (name == QLatin1String("txt4")) {
        // The limit itself is allowed: 7,347.00 passes and 7,347.01 is refused. It is 6.2 % of the
        // 118,500.00 wage base.
        if (LeadingAmountCents(txt4->text()) > W2Facts::kSocialSecurityTaxMaxCents) {
            prompter().show(stopMessage(QStringLiteral("Social security tax withheld (Box 4) cannot exceed $7,347.00.")));
            refocus(txt4, false);   // the formatted amount comes back unselected
        }
    } else if (name == QLatin1String("txt5")) {
        const qint64 wages = LeadingAmountCents(txt5->text());
        // An amount of zero computes nothing here; amountLeaving has the task of emptying box 6.
        // At 145 per ten thousand, 50,000.00 gives 725.00.
        if (autoCalculate() && wages != m_medWagesAtFocus && wages > 0) {
            if (const std::optional<qint64> tax = CalcMedicareTax(txt5->text()))
                txt6->setText(amountText(*tax));
        }
    } else if (name == QLatin1String("txt7")) {
        // Either refusal returns before the tax is computed, so box 4 keeps its amount. The tips
        // stay as typed, unlike box 3, which is cut to the wage base.
        if (!medicareWagesCover())
            return;
        // The sum may reach the base exactly: 100,000.00 and 18,500.00 pass, one cent more does
        // not.
        if (LeadingAmountCents(txt3->text()) + LeadingAmountCents(txt7->text()) > W2Facts::kWageBaseCents) {
            prompter().show(stopMessage(QStringLiteral("Social Security Wage (Box 3) + Social Security Tips (Box 7)\r\n"
                                                       "must not be more than $118,500.00")));
            return;
        }
        if (autoCalculate() && LeadingAmountCents(txt7->text()) != m_ssTipsAtFocus)
            computeSocialSecurityTax();
    } else if (name == QLatin1String("txtState1") || name == QLatin1String("txtState2")) {
        // The state wages take box 1's amount once the line has a state ID, but only after
        // a state code was looked up: an empty code, or a screen without employee and
        // employer, looks nothing up.
        const bool first = name == QLatin1String("txtState1");
        QLineEdit* wages = first ? txt16_1 : txt16_2;
        QLineEdit* number = first ? txtStateID1 : txtStateID2;
        QLineEdit* code = first ? txtState1 : txtState2;
        // One of the two names is enough to go on; only a screen with neither is left alone.
        if (code->text().isEmpty() || (txtFName->text().isEmpty() && txtAddress1->text().isEmpty()))
            return;
        if (wages->text().isEmpty() && !number->text().isEmpty() && (!first || !txt1->text().isEmpty()))
            wages->setText(txt1->text());
    } else if (name == QLatin1String("txtStateID1") || name == QLatin1String("txtStateID2")) {
        // The same test as for the state code: with neither employee nor employer shown, no state
        // ID is kept.
        if (txtFName->text().isEmpty() && txtAddress1->text().isEmpty())
            return;
        const bool first = name == QLatin1String("txtStateID1");
        // The ID goes together with the code of its own line, under the employer's number and
        // name; mixing the lines would keep an ID under the wrong state.
        KeepStateIdW2(db(), txtComp_ID->text(), txtAddress1->text(), (first ? txtState1 : txtState2)->text(),
                      (first ? txtStateID1 : txtStateID2)->text());
    } else if (name == QLatin1String("txtEmp_City")) {
        // Asked only when a street is given: an employee with no address at all may leave the city
        // line empty.
        if (!txtEmp_Address1->text().isEmpty() && txtEmp_City->text().isEmpty()) {
            prompter().show(stopMessage(QStringLiteral("Please enter a valid City, State and ZIP code.\r\n")));
            refocus(txtEmp_City);
            // The prompt is put in as real text and selected, so the first key typed replaces it.
            // The lookup is used without a test, so txtEmp_City must stay in the table.
            txtEmp_City->setText(FormW2().Boxes->box(QStringLiteral("txtEmp_City"))->Prompt);
            txtEmp_City->selectAll();
        }
    }
}
