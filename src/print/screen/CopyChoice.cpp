/*
 * Applies the knock-on effects of ticking a print box to the PrintSetupState it shares with
 * PrintSetup. Each setter compares the new value with the state, returns when they are equal,
 * stores it and then runs the box's rule, which may call other setters. Storing before the rule
 * runs is what ends the mutual calls, since a setter that is called back finds its value already
 * in place. updateVoidTotalOptions works from the numbers of selected lines instead and decides
 * whether the total box shows.
 */
#include "CopyChoice.h"

#include <QStringList>

CopyChoice::CopyChoice(PrintSetup& setup)
    : m_setup(setup)
{
    // The set-up keeps a callback that holds this object's address, so the destructor must clear
    // it and the set-up has to outlive this object.
    m_setup.copyClick = [this](CopyBox copy, bool ticked) { setCopy(copy, ticked); };
}

CopyChoice::~CopyChoice()
{
    m_setup.copyClick = nullptr;
}

void CopyChoice::call(const std::function<void()>& step)
{
    // Calling an empty std::function throws, so a step the screen has not set is passed over.
    if (step)
        step();
}

bool CopyChoice::healthChosen() const
{
    return m_setup.isChosen("1094B") || m_setup.isChosen("1094C") || health1095Chosen();
}

bool CopyChoice::health1095Chosen() const
{
    return m_setup.isChosen("1095B") || m_setup.isChosen("1095C");
}

bool CopyChoice::maskedOnCopyB() const
{
    // The types whose recipient copy can show the TIN's last four digits only.
    static const QStringList masked = {"1095B", "1095C", "1098",    "1098E",   "1098T",    "1099A",
                                       "1099B", "1099C", "1099CAP", "1099DIV", "1099G",    "1099INT",
                                       "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR", "1099Q",
                                       "1099R", "1099S", "5498", "5498ESA", "5498MSA"};
    const PrintSetupState& s = m_setup.state();
    if (s.box1096)
        return false;
    for (const QString& key : masked) {
        if (s.chosen.contains(key))
            return true;
    }
    return false;
}

void CopyChoice::showTinMasking(bool shown)
{
    PrintSetupState& s = m_setup.state();
    s.tinMaskingShown = shown;
    s.tinMaskingYes = false;
}

void CopyChoice::showOrientationOptions(bool shown)
{
    PrintSetupState& s = m_setup.state();
    s.orientationShown = shown;
    s.orientationFrameShown = shown;
    s.orientation = PageOrientation::None;
    s.continuationTicked = false;
}

void CopyChoice::setCopy(CopyBox copy, bool ticked)
{
    PrintSetupState& s = m_setup.state();
    if (s.copyTicked[copy] == ticked)
        return;
    s.copyTicked[copy] = ticked;
    switch (copy) {
    case CopyA: copyAClicked(); break;
    case CopyB: copyBClicked(); break;
    case CopyC: copyCClicked(); break;
    case Copy1:
    case Copy2:
        if (ticked)
            setLaserCopy(false);
        break;
    default: break;
    }
}

void CopyChoice::copyAClicked()
{
    PrintSetupState& s = m_setup.state();
    call(closeLayoutNotes);
    call(processEvents);
    if (s.orientation == PageOrientation::Landscape)
        s.orientation = PageOrientation::None;
    showOrientationOptions(health1095Chosen());
    s.orientationFrameShown = false;
    if (healthChosen() && s.copyTicked[CopyA]) {
        setCopy(CopyB, false);
        setCopy(CopyC, false);
        // Landscape is chosen after Copies B and C are cleared: for a 1095 their rules go through
        // showOrientationOptions, which would put the orientation back to None.
        call(chooseLandscape);
        call(remindLandscapeCopy);
    }
    showTinMasking(false);
}

void CopyChoice::copyBClicked()
{
    PrintSetupState& s = m_setup.state();
    const bool ticked = s.copyTicked[CopyB];
    if (s.orientation == PageOrientation::Landscape)
        s.orientation = PageOrientation::None;
    if (ticked)
        setLaserCopy(false);
    const bool blank = s.paper == Paper::Blank;
    s.instructionsShown = ticked && blank;
    // For a W-2 on blank paper either copy keeps the instructions: with C ticked, unticking B
    // gives false above and true here.
    if (m_setup.isChosen("W2") && blank)
        s.instructionsShown = ticked || s.copyTicked[CopyC];
    if (m_setup.isChosen("1094B") || m_setup.isChosen("1094C"))
        s.instructionsShown = false;
    if (healthChosen() && ticked) {
        setCopy(CopyA, false);
        setCopy(CopyC, false);
    }
    if (health1095Chosen()) {
        // Unticking Copy A above hides the orientation frame, so this has to follow it to show the
        // frame again.
        showOrientationOptions(true);
        call(processEvents);
        call(closeLayoutNotes);
    }
    call(processEvents);
    // Masking is settled last because the rules of Copies A and C, which may have run above, hide
    // the question. A ticked Copy B of a type outside the masked list leaves the question as it
    // stands.
    if (!ticked)
        showTinMasking(false);
    else if (maskedOnCopyB())
        showTinMasking(true);
}

void CopyChoice::copyCClicked()
{
    PrintSetupState& s = m_setup.state();
    const bool ticked = s.copyTicked[CopyC];
    if (s.orientation == PageOrientation::Landscape)
        s.orientation = PageOrientation::None;
    if (ticked)
        setLaserCopy(false);
    if (m_setup.isChosen("W2") && s.paper == Paper::Blank)
        s.instructionsShown = s.copyTicked[CopyB] || ticked;
    if (healthChosen() && ticked) {
        setCopy(CopyA, false);
        setCopy(CopyB, false);
    }
    if (health1095Chosen()) {
        showOrientationOptions(true);
        call(closeLayoutNotes);
    }
    call(processEvents);
    showTinMasking(false);
}

// Unticking runs no rule, so a copy can clear this box without touching the other copies.
void CopyChoice::setLaserCopy(bool ticked)
{
    PrintSetupState& s = m_setup.state();
    if (s.laserCopyTicked == ticked)
        return;
    s.laserCopyTicked = ticked;
    if (ticked)
        laserCopyClicked();
}

void CopyChoice::laserCopyClicked()
{
    // The "B & 2" tick survives this loop, because the copies' rules clear it when a copy is
    // ticked, not when it is unticked.
    for (CopyBox copy : {CopyA, CopyB, CopyC, Copy1, Copy2})
        setCopy(copy, false);
    setTotal(false);
    m_setup.state().totalBoxShown = false;
}

// Keeps the rule that a ticked total implies a ticked void. Void can be ticked by itself, but
// unticking the total unticks it too.
void CopyChoice::setTotal(bool ticked)
{
    PrintSetupState& s = m_setup.state();
    if (s.totalTicked == ticked)
        return;
    s.totalTicked = ticked;
    if (ticked) {
        setSecondForm(false);
        setVoid(true);
    } else {
        setVoid(false);
    }
}

void CopyChoice::setVoid(bool ticked)
{
    PrintSetupState& s = m_setup.state();
    if (s.voidTicked == ticked)
        return;
    s.voidTicked = ticked;
    if (ticked)
        setSecondForm(false);
    if (!s.voidTicked)
        setTotal(false);
}

void CopyChoice::setSecondForm(bool ticked)
{
    PrintSetupState& s = m_setup.state();
    if (s.secondFormTicked == ticked)
        return;
    s.secondFormTicked = ticked;
    // With total and void ticked, setVoid(false) clears void, its rule clears the total, and the
    // setVoid(false) called from there finds nothing to change.
    if (ticked) {
        setVoid(false);
        setTotal(false);
    }
}

void CopyChoice::setContinuation(bool ticked)
{
    PrintSetupState& s = m_setup.state();
    if (s.continuationTicked == ticked)
        return;
    s.continuationTicked = ticked;
    showTinMasking(false);
    showTinMasking(s.copyTicked[CopyB]);
    call(payerRefresh);
}

qint64 CopyChoice::updateVoidTotalOptions(std::optional<qint64> topSelected, std::optional<qint64> bottomSelected)
{
    PrintSetupState& s = m_setup.state();
    auto hideBoth = [this, &s] {
        s.totalBoxShown = false;
        s.voidBoxShown = false;
        setTotal(false);
        // Needed besides setTotal(false), which returns at once when the total is not ticked and
        // would leave a lone void tick.
        setVoid(false);
    };
    const bool w2NotTwoUp = m_setup.isChosen("W2") && s.layout != SheetLayout::TwoUp;
    bool transmittal = s.box1096;
    for (const char* key : {"W3C", "W3", "1094C", "1094B", "1095C", "1095B", "W2C"})
        transmittal = transmittal || m_setup.isChosen(key);
    if (w2NotTwoUp || transmittal) {
        hideBoth();
        return 0;
    }
    // A list that is not active adds zero: 3 and nullopt give 3, while two nullopts hide both
    // boxes.
    const qint64 count = topSelected.value_or(0) + bottomSelected.value_or(0);
    if (count == 0) {
        hideBoth();
        return 0;
    }
    s.totalBoxShown = !s.laserCopyTicked;   // "B & B" is never ticked
    s.voidBoxShown = false;
    return count;
}
