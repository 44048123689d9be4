/*
 * Runs the W-3 entry screen: lays out its boxes, loads a payer's figures for a filing method,
 * shows state totals and hands edits to SaveW3. Picking a method clears the screen, calls
 * CreateW3All or PrepareW3, binds the TempW3 row to the boxes, then refreshes the state figures,
 * the state choices and the navigator's W-2 list. The handlers share gW3FilingMethod ("P", "E" or
 * "A"), the navigator's payer key and box e, whose text tells whether a W-3 is shown and keys the
 * state lookups. StateListW3 must run before StateDupeRemove, which is what fills the state combo
 * box.
 */
#include "frmW3.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "AmountBox.h"
#include "EntryGuard.h"
#include "EntryScreenHost.h"
#include "FaceDrawing.h"
#include "FormCells.h"
#include "NavigatorGlobals.h"
#include "SaveOutcome.h"
#include "TextHelpers.h"
#include "W3Record.h"
#include "modW3.h"

namespace {

// The kind-of-payer and kind-of-employer groups, and the third-party sick pay box.
const QStringList& payerGroup()
{
    // txtSickPayCheck is left out on purpose: the boxes listed here exclude one another, while
    // sick pay can be ticked beside any of them.
    static const QStringList boxes = {"txt941", "txt943", "txtMilitary", "txt944", "txtCT1", "txtHouseHold", "txtMedicare"};
    return boxes;
}

const QStringList& employerGroup()
{
    static const QStringList boxes = {"txtNoneApply", "txt501cNonGovt", "txtStateNon501c", "txtState501c",
                                      "txtFederalGovt"};
    return boxes;
}

} // namespace

frmW3::frmW3(DBObj& db, Prompter& prompter, QWidget* parent)
    : TransmittalScreen(db, prompter, QStringLiteral("W3"), QStringLiteral("W-3"), QStringLiteral("W-3 form updated."),
                        parent)
{
    setObjectName(QStringLiteral("frmW3"));
    setWindowTitle(QStringLiteral("Tax Form W-3"));
    // Must come before the connections, because cboState is created in there.
    buildBoxes();
    // QComboBox::activated comes from a user's choice, not from setCurrentText, so code that sets
    // the method itself must also set gW3FilingMethod and load what it needs.
    connect(cboMethod, &QComboBox::activated, this, &frmW3::cboMethod_Click);
    connect(cboState, &QComboBox::activated, this, &frmW3::cboState_Click);
    // The paper form's light grey ground; its link blue bold text, not underlined.
    PaperFace face;
    face.Looks = {FrameLooks::BoldLink()};
    FaceDrawing::draw(*this, face);
}

// Builds the screen from two tables, marks for the kind boxes and rows for the rest, placing
// widgets in table order. A new box therefore needs a table entry, and also a place in the name
// list of ClearW3, or its text would stay when the payer or method changes.
void frmW3::buildBoxes()
{
    struct Row {
        const char* name;
        const char* caption;
        int length;
        bool locked;
        TransmittalKeys keys;
        // False for the locked boxes, and also for txtState and txtStateID, which are unlocked but
        // get filled from the state list.
        bool tracked;
        bool select;
        // Takes a line of its own, wide enough to show all the characters it takes.
        bool ownLine = false;
    };
    using K = TransmittalKeys;
    const Row rows[] = {
        {"txtControl", "a Control number", 0, false, K::Free, true, true},
        {"txtC", "c Total number of Forms W-2", 0, true, K::Free, false, false},
        {"txtD", "d Establishment number", 0, false, K::Free, true, true},
        {"txtE", "e Employer identification number (EIN)", 11, true, K::Free, false, true},
        {"Label66", "f Employer's name", 0, true, K::Free, false, true, true},
        {"txtComp2", "", 0, true, K::Free, false, true, true},
        {"Label67", "g Employer's address and ZIP code", 0, true, K::Free, false, true, true},
        {"Label68", "", 0, true, K::Free, false, true, true},
        {"Label69", "", 0, true, K::Free, false, true, true},
        {"txtH", "h Other EIN used this year", 0, false, K::Free, true, true},
        {"txt1", "1 Wages, tips, other compensation", 0, true, K::Free, false, false},
        {"txt2", "2 Federal income tax withheld", 0, true, K::Free, false, false},
        {"txt3", "3 Social security wages", 0, true, K::Free, false, false},
        {"txt4", "4 Social security tax withheld", 0, true, K::Free, false, false},
        {"txt5", "5 Medicare wages and tips", 0, true, K::Free, false, false},
        {"txt6", "6 Medicare tax withheld", 0, true, K::Free, false, false},
        {"txt7", "7 Social security tips", 0, true, K::Free, false, false},
        {"txt8", "8 Allocated tips", 0, true, K::Free, false, false},
        {"txt9", "9", 0, true, K::Free, false, false},
        {"txt10", "10 Dependent care benefits", 0, true, K::Free, false, false},
        {"txt11", "11 Nonqualified plans", 0, true, K::Free, false, false},
        {"txt12a", "12a Deferred compensation", 0, true, K::Free, false, false},
        {"txt12b", "12b", 0, false, K::Money, true, true},
        {"txt13", "13 For third-party sick pay use only", 0, false, K::Free, true, true},
        {"txt14", "14 Income tax withheld by payer of third-party sick pay", 0, false, K::Money, true, true},
        {"txtState", "15 State", 2, false, K::Free, false, true},
        {"txtStateID", "Employer's state ID number", 0, false, K::Free, false, true},
        {"txt16", "16 State wages, tips, etc.", 0, true, K::Free, false, false},
        {"txt17", "17 State income tax", 0, true, K::Free, false, false},
        {"txt18", "18 Local wages, tips, etc.", 0, true, K::Free, false, false},
        {"txt19", "19 Local income tax", 0, true, K::Free, false, false},
        {"txtContact", "Employer's contact person", 40, false, K::Upper, true, true, true},
        {"txtPhone", "Employer's telephone number", 15, false, K::Phone, true, true},
        {"txtFax", "Employer's fax number", 15, false, K::Phone, true, true},
        {"txtEmail", "Employer's email address", 40, false, K::Free, true, true, true},
    };
    // Order matters: the payer kinds come first, and txtNoneApply must open the employer kinds
    // because the loop below puts the second heading in front of it.
    const std::pair<const char*, const char*> marks[] = {
        {"txt941", "941"},           {"txtMilitary", "Military"},        {"txt943", "943"},
        {"txt944", "944"},           {"txtCT1", "CT-1"},                 {"txtHouseHold", "Hshld. emp."},
        {"txtMedicare", "Medicare govt.emp."}, {"txtSickPayCheck", "Third-party    sick pay"},
        {"txtNoneApply", "None apply"}, {"txt501cNonGovt", "501c non-govt."}, {"txtStateNon501c", "State/local   non-501c"},
        {"txtState501c", "State/local 501c"}, {"txtFederalGovt", "Federal govt"},
    };
    int row = 0;
    m_grid->addWidget(new QLabel(QStringLiteral("Filing Method  "), this), row, 0);
    m_grid->addWidget(cboMethod, row, 1);
    m_grid->addWidget(lblFormYear, row, 2);
    m_grid->addWidget(cmdSave, row, 3);
    m_grid->addWidget(cmdCompPrint, row, 4);
    ++row;
    // The kind boxes in a grid of their own: four to a row, each after its caption.
    auto* kinds = new QGridLayout;
    int kindRow = 0;
    kinds->addWidget(new QLabel(QStringLiteral("Kind    of  Payer (Check one)"), this), kindRow++, 0, 1, 8);
    int column = 0;
    for (const auto& [name, caption] : marks) {
        if (QString::fromLatin1(name) == QLatin1String("txtNoneApply")) {
            // Moves past a half-filled line before the heading. With eight payer boxes the second
            // line is exactly full, so column is already 0 here and no line is skipped.
            if (column > 0)
                ++kindRow;
            kinds->addWidget(new QLabel(QStringLiteral("Kind      of Employer (Check one)"), this), kindRow++, 0, 1, 8);
            column = 0;
        }
        kinds->addWidget(new QLabel(QString::fromLatin1(caption), this), kindRow, column);
        kinds->addWidget(addBox(QString::fromLatin1(name), 1, false, TransmittalKeys::Mark, true, false), kindRow,
                         column + 1);
        // Sick pay is the eighth box, with its caption in column 6 and the box in column 7, so
        // this note lands in column 8, just outside the four pairs.
        if (QString::fromLatin1(name) == QLatin1String("txtSickPayCheck"))
            kinds->addWidget(new QLabel(QStringLiteral("(Check if applicable)"), this), kindRow, column + 2);
        column += 2;
        if (column >= 8) {
            column = 0;
            ++kindRow;
        }
    }
    m_grid->addLayout(kinds, row++, 0, 1, 5);
    column = 0;
    // Two captioned boxes share a line, at columns 0 and 2, unless a row asks for its own line.
    // txtControl and txtC make the first line, txtD and txtE the second, and Label66 then starts a
    // full line.
    for (const Row& each : rows) {
        QLineEdit* made =
            addBox(QString::fromLatin1(each.name), each.length, each.locked, each.keys, each.tracked, each.select);
        if (each.ownLine) {
            // Leaves a half-filled line before starting a full one; otherwise the wide box would
            // cover the pair already placed there.
            if (column > 0)
                ++row;
            m_grid->addWidget(new QLabel(QString::fromLatin1(each.caption), this), row, 0);
            m_grid->addWidget(made, row++, 1, 1, 3);
            column = 0;
            continue;
        }
        m_grid->addWidget(new QLabel(QString::fromLatin1(each.caption), this), row, column);
        m_grid->addWidget(made, row, column + 1);
        column += 2;
        if (column >= 4) {
            column = 0;
            ++row;
        }
    }
    // Keeps the state line clear of a last line that might be half filled. With txtEmail last, row
    // already points to a new line, so one grid line stays empty.
    ++row;
    cboState = new QComboBox(this);
    cboState->setObjectName(QStringLiteral("cboState"));
    FormCells::drawInBoxFace(cboState);
    cboState->setEditable(true);
    EntryGuard::AsTyped(*cboState);
    m_grid->addWidget(new QLabel(QStringLiteral("State"), this), row, 0);
    m_grid->addWidget(cboState, row, 1);
    m_grid->addWidget(makeInstructionLink(QStringLiteral("Official W-3  IRS Instructions"),
                                          QStringLiteral("iw2-w3-w2c-w3c.pdf")),
                      row, 2);
    m_grid->addWidget(lblRecordUpdated, row, 3);
    // The save notice bold.
    QFont notice = lblRecordUpdated->font();
    notice.setBold(true);
    lblRecordUpdated->setFont(notice);
    // Each kind is one of its group: a click on, or "X" typed into, a box empties the
    // group and ticks the box.
    addMarkGroup({payerGroup(), {}});
    addMarkGroup({employerGroup(), {}});
    // The amounts stand right; box 13's codes, like the other texts, left.
    for (const Row& each : rows) {
        const QString name = QString::fromLatin1(each.name);
        // The fourth character tells an amount box: "txt12b" has a digit there, "txtState" and
        // "Label66" do not. Names in rows must have at least four characters, as "txtC" does, for
        // at(3) to be valid.
        if (name.at(3).isDigit() && name != QLatin1String("txt13"))
            box(name)->setAlignment(Qt::AlignRight);
    }
    for (const char* centred : {"txtControl", "txtD", "txtE", "txtState"})
        box(QString::fromLatin1(centred))->setAlignment(Qt::AlignCenter);
    QFont bold = box(QStringLiteral("txtE"))->font();
    bold.setBold(true);
    box(QStringLiteral("txtE"))->setFont(bold);
}

std::optional<qint64> frmW3::payerKey() const
{
    return navigatorState().payerKey;
}

// Box e stands for the whole W-3: ClearW3 empties it, so this is false from then until a loaded
// row fills the box again.
bool frmW3::transmittalShown() const
{
    return !text(QStringLiteral("txtE")).isEmpty();
}

void frmW3::Form_Activate()
{
    if (m_host)
        m_host->setMainStatus(QStringLiteral("Tax Form W-3"));
}

// Without a shown payer the method box is disabled and gW3FilingMethod keeps its earlier value.
// The change flag is reset last, so that filling the screen does not count as an edit.
void frmW3::Form_Load()
{
    if (!navigatorState().payerShown()) {
        cboMethod->setEnabled(false);
    } else {
        cboMethod->setEnabled(true);
        cboMethod->setCurrentText(QStringLiteral("All"));
        // Set by hand, since changing the combo box's text from code does not run cboMethod_Click.
        gW3FilingMethod = QStringLiteral("A");
    }
    StateListW3();
    StateDupeRemove();
    RebuildW3Efile();
    Timer1->stop();
    SetBChange(false);
}

// Shows a method without signals from the combo box, and enables the box unless the method is
// empty. gW3FilingMethod is not touched; callers keep the two in step.
void frmW3::SetFilingMethod(const QString& method)
{
    const QSignalBlocker quiet(cboMethod);
    cboMethod->setCurrentText(method);
    cboMethod->setEnabled(!method.isEmpty());
}

void frmW3::cboMethod_Click()
{
    // Also empties the state combo box, so the totals shown further down cover all states rather
    // than one chosen earlier.
    ClearW3();
    const QString method = cboMethod->currentText();
    // A text that matches none of the three, the empty one included, leaves gW3FilingMethod as it
    // was.
    if (method == QLatin1String("Paper"))
        gW3FilingMethod = QStringLiteral("P");
    else if (method == QLatin1String("E-File"))
        gW3FilingMethod = QStringLiteral("E");
    else if (method == QLatin1String("All"))
        gW3FilingMethod = QStringLiteral("A");
    const std::optional<qint64> payer = payerKey();
    if (!payer)
        return;
    NavigatorLink* const link = navigator();
    // With no method chosen, both navigator lists are emptied and no W-3 is prepared.
    if (method.isEmpty()) {
        if (link)
            link->ShowSummaryLists({}, {}, QString(), QString());
        return;
    }
    if (gW3FilingMethod == QLatin1String("A")) {
        if (CreateW3All(db(), prompter(), payer)) {
            SetLineObjW3();
            SetFilingMethod(QStringLiteral("All"));
        } else {
            // The combined W-3 could not be made: the screen is left blank with the method box
            // disabled, and the navigator is told to drop the payer. The payer key was copied
            // above, so the list search below still has it.
            ShowWithoutTotals();
            if (link)
                link->DropPayer();
        }
    } else if (PrepareW3(db(), prompter(), payer, W3FilingOf(gW3FilingMethod), [this] {
                   // Empties the screen before the message that the filing has no W-3.
                   ClearW3();
                   lblRecordUpdated->hide();
               })) {
        SetLineObjW3();
    }
    // Replaces box c and boxes 16 to 19 with sums taken from the W-2s. Skipped when no W-3 was
    // loaded, so those boxes stay empty.
    if (transmittalShown())
        DisplayStateInfoAll();
    std::vector<ListLine> lines = SearchEmployeeW3(db(), *payer, gW3FilingMethod);
    // Has to follow SetLineObjW3, because the states are looked up by the EIN in box e.
    StateListW3();
    StateDupeRemove();
    setText(QStringLiteral("txtStateID"), QString());
    // Counted before the call below, since std::move hands the lines over and their size could no
    // longer be relied on.
    const qsizetype count = qsizetype(lines.size());
    if (link)
        link->ShowSummaryLists({}, std::move(lines), RecordCountText(0), RecordCountText(count));
}

// Returns nullopt when there is no payer, which differs from an empty list: a payer without
// matching W-2s.
std::optional<std::vector<ListLine>> frmW3::FillSummaryList()
{
    const std::optional<qint64> payer = payerKey();
    if (!payer)
        return std::nullopt;
    return SearchEmployeeW3(db(), *payer, gW3FilingMethod);
}

void frmW3::ShowWithoutTotals()
{
    ClearW3();
    SetFilingMethod(QStringLiteral("All"));
    // Must come after SetFilingMethod, which enables the box again for any method that is not
    // empty.
    cboMethod->setEnabled(false);
}

// Empties the boxes and the combo box's entries but not m_lstState, which stays until StateListW3
// fetches a new list.
void frmW3::ClearW3()
{
    cboState->clear();
    for (const char* name :
         {"txtControl", "txt941", "txt943", "txtMilitary", "txt944", "txtCT1", "txtHouseHold", "txtMedicare",
          "txtSickPayCheck", "txtNoneApply", "txt501cNonGovt", "txtStateNon501c", "txtState501c", "txtFederalGovt", "txtC",
          "txtD", "txtE", "Label66", "txtComp2", "Label67", "Label68", "Label69", "txtH", "txtState", "txtStateID", "txt16",
          "txt17", "txt1", "txt2", "txt3", "txt4", "txt5", "txt6", "txt7", "txt8", "txt9", "txt10", "txt11", "txt12a",
          "txt14", "txtContact", "txtPhone", "txtFax", "txtEmail", "txt13", "txt18", "txt19", "txt12b"})
        setText(QString::fromLatin1(name), QString());
    SetBChange(false);
}

// Loads the payer's TempW3 row into the boxes through the column table, with TOT_FORMS named
// separately as the number column. Texts are unquoted and amounts formatted afterwards, and the
// change flag is reset last because those steps rewrite boxes. Without a payer key no row is
// bound.
void frmW3::SetLineObjW3()
{
    QList<std::pair<QString, QString>> columns;
    for (const W3BoundColumn& bound : W3BoundColumns())
        columns.append({QString::fromLatin1(bound.column), QString::fromLatin1(bound.control)});
    if (const std::optional<qint64> payer = payerKey())
        bindRow(QStringLiteral("TempW3"), columns, {QStringLiteral("TOT_FORMS")}, *payer);
    for (const char* name : {"Label66", "txtComp2", "Label67", "Label68", "Label69", "txtContact"})
        setText(QString::fromLatin1(name), UnquoteFromSql(text(QString::fromLatin1(name))));
    formatAmounts();
    SetBChange(false);
}

// Boxes 1 and 2 are formatted whatever they hold. In the others a text that trims to "0.00" is
// left as loaded, while "0" or "12.5" still goes through FormatAmount.
void frmW3::formatAmounts()
{
    for (const char* name : {"txt1", "txt2"})
        setText(QString::fromLatin1(name), FormatAmount(text(QString::fromLatin1(name))));
    for (const char* name : {"txt3", "txt4", "txt5", "txt6", "txt7", "txt8", "txt9", "txt10", "txt11", "txt12a", "txt12b",
                             "txt14", "txt16", "txt17", "txt18", "txt19"}) {
        const QString shown = text(QString::fromLatin1(name));
        if (shown.trimmed() != QLatin1String("0.00"))
            setText(QString::fromLatin1(name), FormatAmount(shown));
    }
}

// Returns true just for a completed save. A refused amount or a missing contact or phone puts the
// user back in the box concerned; without an employer, or after a failed statement, it returns
// false and moves no focus.
bool frmW3::UpdateW3()
{
    const W3SaveResult result = SaveW3(db(), prompter(), payerKey(), gW3FilingMethod, texts());
    switch (result.outcome) {
    case W3SaveResult::Outcome::AmountRefused:
        if (QLineEdit* refused = box(result.refusedBox))
            m_filter->refocus(refused);
        return false;
    case W3SaveResult::Outcome::MissingContact:
        box(QStringLiteral("txtContact"))->setFocus();
        return false;
    case W3SaveResult::Outcome::MissingPhone:
        box(QStringLiteral("txtPhone"))->setFocus();
        return false;
    case W3SaveResult::Outcome::Saved:
        // Runs once the save is committed, which can be after this method has returned, so the
        // screen is held by a QPointer and checked before use. The change flag is reset in here,
        // so edits still count as unsaved until the commit.
        TellWhenSaved(db(), [screen = QPointer<frmW3>(this), notice = result.headerWritten] {
            if (!screen)
                return;
            if (notice)
                screen->showUpdatedNotice();
            screen->SetBChange(false);
        });
        return true;
    case W3SaveResult::Outcome::NoEmployer:
    case W3SaveResult::Outcome::Failed:
        break;
    }
    return false;
}

void frmW3::StateListW3()
{
    // The leading :: is needed: the member of the same name hides the free function, and without
    // it the call would not reach W3Record's version.
    m_lstState = ::StateListW3(db(), text(QStringLiteral("txtE")), gW3FilingMethod);
    cboState->clear();
}

// A state on both W-2 lines arrives twice: the empty entry, CA, NY, CA becomes the empty entry,
// CA, NY. Signals are blocked while the combo box is refilled, so no choice is reported.
void frmW3::StateDupeRemove()
{
    m_lstState = ::StateDupeRemove(m_lstState);
    const QSignalBlocker quiet(cboState);
    cboState->clear();
    cboState->addItems(m_lstState);
}

void frmW3::cboState_Click()
{
    const QString chosen = cboState->currentText();
    // Picking the state already shown changes nothing. A blank choice does go on, so that the
    // totals return to all states.
    if (!chosen.trimmed().isEmpty() && text(QStringLiteral("txtState")) == chosen)
        return;
    const std::optional<std::pair<QString, QString>> id = W3StateId(db(), text(QStringLiteral("txtE")), chosen);
    // Without a state ID row both boxes are emptied, yet the totals still follow the chosen state,
    // because showStateBoxes reads the combo box and not txtState.
    setText(QStringLiteral("txtState"), id ? id->first : QString());
    setText(QStringLiteral("txtStateID"), id ? id->second : QString());
    DisplayStateIncome();
}

// "CA" under "P" takes the filing path; "CA" under "A", or a blank state, takes the other. Both
// pass on the current method and the combo box's state, so "CA" under "A" still sums CA alone.
// They differ in that DisplayStateInfoAll also requires the navigator's payer text.
void frmW3::DisplayStateIncome()
{
    if (!cboState->currentText().trimmed().isEmpty() && gW3FilingMethod != QLatin1String("A"))
        DisplayStateInfoFiling();
    else
        DisplayStateInfoAll();
}

void frmW3::DisplayStateInfoAll()
{
    const NavigatorState& state = navigatorState();
    if (state.payerText.isEmpty() || !state.payerKey)
        return;
    showStateBoxes(gW3FilingMethod);
}

void frmW3::DisplayStateInfoFiling()
{
    showStateBoxes(gW3FilingMethod);
}

void frmW3::showStateBoxes(const QString& method)
{
    const std::optional<qint64> payer = payerKey();
    if (!payer)
        return;
    const W3StateBoxes boxes = StateTotalsW3(db(), *payer, method, cboState->currentText());
    setText(QStringLiteral("txtC"), boxes.count);
    setText(QStringLiteral("txt16"), boxes.stateWages);
    setText(QStringLiteral("txt17"), boxes.stateTax);
    setText(QStringLiteral("txt18"), boxes.localWages);
    setText(QStringLiteral("txt19"), boxes.localTax);
}

// Form_Load calls this whether or not a payer is shown, so the key handed on can be empty.
void frmW3::RebuildW3Efile()
{
    ::RebuildW3Efile(db(), payerKey(), ProgressDisplay(m_host));
}

void frmW3::markChosen(QLineEdit* mark)
{
    // The sick-pay box: outside both groups, a click or X ticks it alone.
    mark->clear();
    // Because the box was cleared first, QLineEdit reports a text change even if it already held
    // "X".
    mark->setText(QStringLiteral("X"));
}

// txt944 is put into capitals on entry, the other kind boxes when they are left; leftBox skips
// txt944 for that reason.
void frmW3::enteredBox(QLineEdit* entered)
{
    if (entered->objectName() == QLatin1String("txt944"))
        entered->setText(entered->text().toUpper());
}

// Tidies a box as it is left: a typed "x" becomes "X" in the kind boxes, and boxes 12b and 14 are
// formatted as amounts. It returns true in every case; a text that is no amount is refused later,
// by SaveW3.
bool frmW3::leftBox(QLineEdit* left)
{
    const QString name = left->objectName();
    if ((payerGroup().contains(name) || employerGroup().contains(name) || name == QLatin1String("txtSickPayCheck"))
        && name != QLatin1String("txt944"))
        left->setText(left->text().toUpper());
    else if (name == QLatin1String("txt12b") || name == QLatin1String("txt14"))
        left->setText(FormatAmount(left->text()));
    return true;
}
