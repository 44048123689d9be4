// The print screen's copy boxes and print options: "B & 2", the void, total and
// second-form boxes, the instruction sheet box, the recipient TIN masking question and
// the orientation of the 1095 copies.
#include "frmTaxPrint.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ListRows.h"
#include "OrientationRules.h"
#include "PrintChoiceRules.h"
#include "PrintScreenHost.h"
#include "Prompter.h"

// Expects fraCopy, fraPrinting and the chkCopies boxes to exist already, since it parents widgets
// to them and sets tips on them. It only builds: connectCopyOptions wires the boxes, and
// applyCopyOptions later decides from the setup state what is visible and ticked.
void frmTaxPrint::buildCopyOptions(QLayout* copyLayout)
{
    // In a check box caption a single ampersand marks a shortcut key, so "&&" is needed to display
    // "B & 2".
    chkB2 = new QCheckBox(QStringLiteral("B && 2  (w. Instructions)"), fraCopy);
    chkB2->setObjectName(QStringLiteral("chkB2"));
    chkB2->setToolTip(QStringLiteral(" Print Copy B & Copy 2 of one payee/one page "));
    chkBB = new QCheckBox(QStringLiteral("B && B"), fraCopy);
    chkBB->setObjectName(QStringLiteral("chkBB"));
    chkTotal = new QCheckBox(QStringLiteral("Print total on last blank form "), this);
    chkTotal->setObjectName(QStringLiteral("chkTotal"));
    chkTotal->setToolTip(QStringLiteral(" Print tax reconciliation on last blank form (if any) "));
    chkVoid = new QCheckBox(QStringLiteral("Print Void (X) on blank form"), this);
    chkVoid->setObjectName(QStringLiteral("chkVoid"));
    chkSecondForm = new QCheckBox(QStringLiteral("Print on second form (2 UP forms only)"), this);
    chkSecondForm->setObjectName(QStringLiteral("chkSecondForm"));
    chkSecondForm->setToolTip(
        QStringLiteral(" Print on second form of W-2, 1099-DIV, 1099-INT, 1099-MISC or 1099-R tax form. "));
    chkPrintInstructions = new QCheckBox(QStringLiteral("Print Tax Copy Instructions "), fraCopy);
    chkPrintInstructions->setObjectName(QStringLiteral("chkPrintInstructions"));
    // Its tip, once shown, stays: the timer leaves it alone.
    m_timedTips.add(chkPrintInstructions, QStringLiteral(" View and print tax instructions for recipient/payee. "),
                    TimedToolTips::Clearing::Kept);
    for (QCheckBox* box : {chkBB, chkPrintInstructions})
        copyLayout->addWidget(box);
    for (QCheckBox* box : {chkB2, chkBB, chkTotal, chkVoid, chkPrintInstructions})
        box->hide();

    chkCopies[CopyA]->setToolTip(QStringLiteral("  All copies selected will be printed in sequence from A to 2  "));
    for (int copy : {CopyB, CopyC, CopyD, Copy1, Copy2})
        chkCopies[copy]->setToolTip(QStringLiteral(" All copies selected will be printed in sequence from A to 2 "));
    fraCopy->setToolTip(QStringLiteral(" Select copies that you want to print. "));
    fraPrinting->setToolTip(QStringLiteral(" Select proper printing method. "));

    FraSSN = new QGroupBox(QStringLiteral("Recipient TIN Masking"), this);
    FraSSN->setObjectName(QStringLiteral("FraSSN"));
    auto* maskLayout = new QVBoxLayout(FraSSN);
    // Two lines of their own: a wrapped label in the copy frame would not get its height.
    auto* question = new QLabel(QStringLiteral("Show only the last 4 digits of SSN\non recipient's copy?"), FraSSN);
    // Radio buttons with the same parent exclude one another, so having FraSSN as parent keeps Yes
    // and No a pair apart from the screen's other radio buttons.
    optYes = new QRadioButton(QStringLiteral("Yes"), FraSSN);
    optYes->setObjectName(QStringLiteral("optYes"));
    optNo = new QRadioButton(QStringLiteral("No"), FraSSN);
    optNo->setObjectName(QStringLiteral("optNo"));
    optNo->setChecked(true);
    maskLayout->addWidget(question);
    maskLayout->addWidget(optYes);
    maskLayout->addWidget(optNo);
    FraSSN->hide();
    copyLayout->addWidget(FraSSN);
    copyLayout->addWidget(chkTotal);
    copyLayout->addWidget(chkVoid);
    copyLayout->addWidget(chkSecondForm);
}

// toggled also fires when code calls setChecked, as applyCopyOptions does. The m_applying guard
// keeps such changes from being taken for the user's and from starting applySetup again.
void frmTaxPrint::connectCopyOptions()
{
    connect(chkB2, &QCheckBox::toggled, this, [this](bool on) {
        if (m_applying)
            return;
        m_copies.setLaserCopy(on);
        applySetup();
    });
    connect(chkTotal, &QCheckBox::toggled, this, [this](bool on) {
        if (m_applying)
            return;
        m_copies.setTotal(on);
        applySetup();
    });
    connect(chkSecondForm, &QCheckBox::toggled, this, [this](bool on) {
        if (m_applying)
            return;
        m_copies.setSecondForm(on);
        applySetup();
    });
    // Listening to optYes is enough: choosing No unticks it and arrives here as false. The answer
    // is only stored; request() later passes it on as maskedFolder.
    connect(optYes, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_applying)
            m_setup.state().tinMaskingYes = on;
    });
}

// Copies the setup state into the widgets, so a change made only to a widget listed here is
// overwritten at the next run. Change the state first.
void frmTaxPrint::applyCopyOptions()
{
    const PrintSetupState& s = m_setup.state();
    chkB2->setVisible(s.laserCopyShown);
    chkB2->setChecked(s.laserCopyTicked);
    // Copy D and "B & 2" are alternatives: exactly one of them is left unhidden.
    chkCopies[CopyD]->setVisible(!s.laserCopyShown);
    chkBB->hide();
    chkBB->setChecked(false);
    chkTotal->setVisible(s.totalBoxShown);
    chkTotal->setChecked(s.totalTicked);
    // The box stays hidden, yet its tick follows the state. request() takes the void choice from
    // the state, not from this box.
    chkVoid->hide();
    chkVoid->setChecked(s.voidTicked);
    chkSecondForm->setVisible(s.secondFormBoxShown);
    chkSecondForm->setChecked(s.secondFormTicked);
    chkPrintInstructions->setVisible(s.instructionsShown);
    // runPrintCommand opens the instruction sheet on a ticked box even when it is hidden, so a
    // tick left behind here would divert the next Preview or Print. On other paper a hidden tick
    // is kept.
    if (!s.instructionsShown && s.paper == Paper::Preprinted)
        chkPrintInstructions->setChecked(false);
    FraSSN->setVisible(s.tinMaskingShown);
    FraSSN->setEnabled(s.tinMaskingShown);
    optYes->setChecked(s.tinMaskingYes);
    // Needed as well as the line before: Qt ignores unticking the checked button of an exclusive
    // pair. Going from Yes to No, setChecked(false) on optYes does nothing, and ticking optNo
    // makes the switch.
    optNo->setChecked(!s.tinMaskingYes);
    if (!s.continuationCaption.isEmpty())
        chkContinuation->setText(s.continuationCaption);
}

// The index is cast unchecked, so callers must pass a CopyBox value. applySetup follows so that
// the screen shows the state as the copy rules left it.
void frmTaxPrint::setCopyBox(int copy, bool ticked)
{
    m_copies.setCopy(CopyBox(copy), ticked);
    applySetup();
}

void frmTaxPrint::chkA_Click()
{
    setCopyBox(CopyA, chkCopies[CopyA]->isChecked());
}

void frmTaxPrint::chkB_Click()
{
    setCopyBox(CopyB, chkCopies[CopyB]->isChecked());
}

void frmTaxPrint::chkC_Click()
{
    setCopyBox(CopyC, chkCopies[CopyC]->isChecked());
}

// An inactive list is passed as nullopt, which differs from an active list with nothing selected,
// passed as 0. With three lines chosen in an active top list and the bottom one inactive, the call
// gets 3 and nullopt.
void frmTaxPrint::UpdateVoidTotalOptions()
{
    auto selected = [](const QListWidget* list) { return SelectedRowCount(*list); };
    const std::optional<qint64> top = m_topListActive ? std::optional<qint64>(selected(lstPayees)) : std::nullopt;
    const std::optional<qint64> bottom =
        m_bottomListActive ? std::optional<qint64>(selected(lstPrinted)) : std::nullopt;
    // UpdateSecondFormOption reads this stored count rather than counting again, so run this
    // method first after a selection change.
    m_selectedCount = m_copies.updateVoidTotalOptions(top, bottom);
    if (!m_applying)
        applySetup();
}

// With no active list or no line selected, the rule gets an empty first character. If both lists
// are flagged active, the top one is used.
void frmTaxPrint::UpdateSecondFormOption()
{
    QString first;
    const QListWidget* list = m_topListActive ? lstPayees : (m_bottomListActive ? lstPrinted : nullptr);
    // The first character of the last line chosen.
    const std::vector<int> rows = list ? SelectedRows(*list) : std::vector<int>();
    if (!rows.empty())
        first = list->item(rows.back())->text().left(1);
    PrintSetupState& s = m_setup.state();
    // A chosen W2 takes precedence over whatever formLink holds.
    const QString key = m_setup.isChosen("W2") ? QStringLiteral("W2") : s.formLink;
    s.secondFormBoxShown = SecondFormOffered(m_selectedCount, first, s.paper == Paper::Preprinted,
                                             s.layout == SheetLayout::TwoUp, key, s.box1096);
    if (!m_applying)
        applySetup();
}

void frmTaxPrint::chooseOrientation(PageOrientation orientation)
{
    if (orientation == PageOrientation::Landscape)
        optLandscape_Click();
    else
        optPortrait_Click();
}

// The orientation is stored and applied before the reminder appears.
void frmTaxPrint::optLandscape_Click()
{
    if (showOrientationNotes(PageOrientation::Landscape).remind)
        m_prompter.show(LandscapeReminder());
}

// The returned step is dropped, so portrait never shows the reminder.
void frmTaxPrint::optPortrait_Click()
{
    showOrientationNotes(PageOrientation::Portrait);
}

// Stores the orientation, lets ChooseOrientation judge it against the form and the ticks of copies
// A, B and C, then acts on the notes. A step asking for neither Show nor Close leaves the notes
// window as it is. The step is returned so that the caller can decide about the reminder.
OrientationStep frmTaxPrint::showOrientationNotes(PageOrientation orientation)
{
    PrintSetupState& s = m_setup.state();
    s.orientation = orientation;
    const bool health = m_setup.isChosen("1095B") || m_setup.isChosen("1095C");
    const OrientationStep step =
        ChooseOrientation(orientation, health, s.copyTicked[CopyA], s.copyTicked[CopyB], s.copyTicked[CopyC]);
    if (step.notes == OrientationStep::Notes::Show)
        m_host.showLayoutNotes(step.shown);
    else if (step.notes == OrientationStep::Notes::Close)
        m_host.closeLayoutNotes();
    applySetup();
    return step;
}

// Changes no state; one line in either list is enough to count as listed.
void frmTaxPrint::RemindLandscapeCopy()
{
    if (RemindsLandscapeCopy(m_setup.state().copyTicked[CopyA], lstPayees->count() > 0 || lstPrinted->count() > 0))
        m_prompter.show(LandscapeCopyReminder());
}
