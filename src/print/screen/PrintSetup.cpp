#include "PrintSetup.h"

namespace {

const QStringList kW2Group = {"W2", "W2C", "W3", "W3C"};
const QStringList k1099Group = {"1099A",   "1099B",   "1099C",    "1099CAP", "1099DIV", "1099G",
                                "1099H",   "1099INT", "1099LTC",  "1099MISC", "1099MSA", "1099OID",
                                "1099PATR", "1099Q",  "1099R",    "1099S"};
const QStringList kOtherGroup = {"W2G",  "1098",    "1098E",   "1098T", "3921",  "3922", "5498",
                                 "5498ESA", "5498MSA", "1095B", "1095C", "1094B", "1094C"};

const QStringList& groupOf(const QString& key)
{
    if (kW2Group.contains(key))
        return kW2Group;
    if (k1099Group.contains(key))
        return k1099Group;
    return kOtherGroup;
}

constexpr int kTwoUp = 0, kThreeUp = 1, kFourHoriz = 2, kFourVert = 3;

} // namespace

bool PrintSetup::isW2Group(const QString& key)
{
    return kW2Group.contains(key);
}

void PrintSetup::call(const std::function<void()>& step)
{
    if (step)
        step();
}

void PrintSetup::refresh()
{
    call(payerRefresh);
}

void PrintSetup::chooseForm(const QString& formKey)
{
    if (m_state.chosen.contains(formKey))
        return;
    for (const QString& other : groupOf(formKey))
        m_state.chosen.remove(other);
    m_state.chosen.insert(formKey);
    runSetup(formKey);
}

void PrintSetup::runSetup(const QString& key)
{
    if (const InfoReturnSetup* setup = InfoReturnSetupFor(key))
        setupInfoReturn(*setup);
    else if (key == QLatin1String("W2"))
        setupW2();
    else if (key == QLatin1String("W2C"))
        setupW2C();
    else if (key == QLatin1String("W2G"))
        setupW2G();
    else if (key == QLatin1String("W3"))
        setupW3();
    else if (key == QLatin1String("W3C"))
        setupW3C();
    else if (key == QLatin1String("1094B") || key == QLatin1String("1094C"))
        setup1094(key);
    else if (key == QLatin1String("1095B") || key == QLatin1String("1095C"))
        setup1095(key);
    // The layout notes tell the layout of a 1095 copy: a form type without one takes them
    // away, also where its set-up keeps the paper the 1095 was set up on.
    if (key != QLatin1String("1095B") && key != QLatin1String("1095C"))
        call(closeLayoutNotes);
}

void PrintSetup::setBox1096(bool ticked)
{
    if (m_state.box1096 == ticked)
        return;
    m_state.box1096 = ticked;
    box1096Changed();
}

void PrintSetup::chooseLayout(SheetLayout layout)
{
    if (m_state.layout == layout)
        return;
    m_state.layout = layout;
    if (layout == SheetLayout::None)
        return;
    call(alignmentTwips);
    call(secondFormOption);
    if (layout != SheetLayout::TwoUp && isChosen("W2"))
        m_state.secondFormAlignEnabled = false;
    else
        enableAlignmentCombos();
    restrictW2Copies();
    if (layout != SheetLayout::TwoUp)
        call(voidTotalOptions);
}

void PrintSetup::choosePaper(Paper paper)
{
    if (m_state.paper == paper)
        return;
    m_state.paper = paper;
    const bool health = isChosen("1095B") || isChosen("1095C");
    if (paper == Paper::Preprinted) {
        m_state.alignFrameEnabled = true;
        call(alignmentTwips);
        call(secondFormOption);
        untickCopies();
        m_state.irsApprovalTicked = false;
        m_state.copyEnabled[CopyA] = true;
        m_state.copyFrameEnabled = true;
        if (!health)
            call(closeLayoutNotes);
        showOrientationOptions(health);
        m_state.orientationFrameShown = false;
        if (isChosen("1099MISC"))
            showLaserCopyOptions(false);
        call(voidTotalOptions);
        m_state.instructionsShown = false;
    } else if (paper == Paper::Blank) {
        call(alignmentTwips);
        m_state.alignFrameEnabled = false;
        untickCopies();
        m_state.copyEnabled[CopyA] = false;
        m_state.copyFrameEnabled = true;
        showOrientationOptions(health);
        m_state.orientationFrameShown = false;
        showLaserCopyOptions(isChosen("1099MISC") && !m_state.box1096);
        call(secondFormOption);
        call(voidTotalOptions);
        m_state.instructionsShown = false;
    }
}

void PrintSetup::setupInfoReturn(const InfoReturnSetup& setup)
{
    const bool misc = setup.formKey == QLatin1String("1099MISC");
    if (misc)
        m_state.comboText = QStringLiteral("1099-MISC");
    m_state.flag = setup.formKey;
    m_state.formLink = setup.formKey;
    enablePrintChoices(true);
    if (!misc)
        showLaserCopyOptions(false);
    showTinMasking(setup.tinMasking);
    if (setup.clears == SetupClears::OtherGroup)
        clearOtherOptions();
    else
        clear1099Options();
    clearW2Options();
    if (setup.lineItems)
        m_state.lineItems = *setup.lineItems;
    m_state.irsApprovalShown = false;
    setFormatsFor1099Misc();
    auto twoUp = [this] {
        m_state.layoutEnabled[kThreeUp] = false;
        m_state.layoutEnabled[kTwoUp] = true;
        chooseLayout(SheetLayout::TwoUp);
    };
    if (setup.format == SetupFormat::TwoUp)
        twoUp();
    clearCopyChecks();
    if (!m_state.box1096) {
        enableCopiesABCD();
        if (misc)
            enableCopies12();
        if (setup.format == SetupFormat::TwoUp1096Clear)
            twoUp();
        if (setup.format == SetupFormat::ThreeUp1096Clear) {
            m_state.layoutEnabled[kThreeUp] = true;
            chooseLayout(SheetLayout::ThreeUp);
        }
        if (setup.copyD == SetupCopyD::Disabled1096Clear)
            m_state.copyEnabled[CopyD] = false;
    }
    if (setup.copyD == SetupCopyD::Disabled)
        m_state.copyEnabled[CopyD] = false;
    m_state.copyTicked[CopyA] = true;
    choosePaper(Paper::Preprinted);
    if (misc)
        showLaserCopyOptions(false);
    m_state.efile = setup.efile;
    refresh();
    if (setup.format != SetupFormat::ThreeUp1096Clear)
        m_state.secondFormBoxShown = false;
    showOrientationOptions(false);
    m_state.page1094CShown = false;
}

void PrintSetup::setupW2()
{
    m_state.comboText = QStringLiteral("W-2");
    m_state.stateList = false;
    m_state.flag = QStringLiteral("W2");
    enablePrintChoices(true);
    setBox1096(false);
    m_state.totalsPanel = m_state.yearFrame = m_state.yearFrameW2C = false;
    showLaserCopyOptions(false);
    showTinMasking(false);
    clear1099Options();
    clearOtherOptions();
    m_state.lineItems = AlignmentItems::Lines175;
    m_state.layoutEnabled[kTwoUp] = m_state.layoutEnabled[kFourHoriz] = m_state.layoutEnabled[kFourVert] = true;
    clearCopyChecks();
    enableCopiesABCD();
    enableCopies12();
    m_state.layoutEnabled[kThreeUp] = true;
    chooseLayout(SheetLayout::TwoUp);
    chooseForm(QStringLiteral("W2"));
    m_state.copyTicked[CopyA] = true;
    choosePaper(Paper::Preprinted);
    m_state.formLink = QStringLiteral("W2");
    m_state.efile = true;
    refresh();
    m_state.secondFormBoxShown = false;
    m_state.voidBoxShown = m_state.voidTicked = false;
    m_state.selectAllCaption = QStringLiteral("Select All Recipients");
    showOrientationOptions(false);
}

void PrintSetup::setupW2C()
{
    m_state.stateList = false;
    m_state.yearFrameW2C = true;
    m_state.flag = QStringLiteral("W2C");
    enablePrintChoices(true);
    showLaserCopyOptions(false);
    showTinMasking(false);
    clear1099Options();
    clearOtherOptions();
    chooseLayout(SheetLayout::TwoUp);
    for (bool& enabled : m_state.layoutEnabled)
        enabled = false;
    clearCopyChecks();
    m_state.totalsPanel = m_state.yearFrame = false;
    setBox1096(false);
    chooseForm(QStringLiteral("W2C"));
    m_state.preprintedEnabled = true;
    m_state.blankEnabled = false;
    m_state.copyTicked[CopyA] = true;
    m_state.irsApprovalShown = m_state.irsApprovalTicked = false;
    if (m_state.paper == Paper::Blank)
        m_state.paper = Paper::None;
    m_state.formLink = QStringLiteral("W2C");
    m_state.efile = false;
    refresh();
    m_state.secondFormBoxShown = false;
    call(voidTotalOptions);
    enableAlignmentCombos();
    showOrientationOptions(false);
}

void PrintSetup::setupW2G()
{
    m_state.flag = QStringLiteral("W2G");
    enablePrintChoices(true);
    showLaserCopyOptions(false);
    showTinMasking(false);
    clear1099Options();
    clearW2Options();
    m_state.lineItems = AlignmentItems::Lines150;
    m_state.irsApprovalShown = false;
    setFormatsFor1099Misc();
    clearCopyChecks();
    if (!m_state.box1096) {
        enableCopiesABCD();
        enableCopies12();
        m_state.layoutEnabled[kThreeUp] = false;
        m_state.layoutEnabled[kTwoUp] = true;
    }
    m_state.copyTicked[CopyA] = true;
    m_state.formLink = QStringLiteral("W2G");
    m_state.efile = false;
    refresh();
    m_state.secondFormBoxShown = false;
    showOrientationOptions(false);
}

void PrintSetup::setupW3()
{
    m_state.comboText = QStringLiteral("W-3");
    showLaserCopyOptions(false);
    clear1099Options();
    clearOtherOptions();
    setFormatsFor1099Misc();
    m_state.layoutEnabled[kThreeUp] = false;
    setBox1096(false);
    clearCopyChecks();
    enableCopiesABCD();
    enableCopies12();
    enablePrintChoices(false);
    showTinMasking(false);
    m_state.preprintedEnabled = m_state.outsourceEnabled = true;
    choosePaper(Paper::Preprinted);
    m_state.copyEnabled[CopyA] = true;
    m_state.copyTicked[CopyA] = true;
    chooseForm(QStringLiteral("W3"));
    m_state.formLink = QStringLiteral("W3");
    m_state.efile = true;
    refresh();
    m_state.secondFormBoxShown = false;
    call(voidTotalOptions);
    enableAlignmentCombos();
    m_state.yearFrame = m_state.yearFrameW2C = false;
    showOrientationOptions(false);
}

void PrintSetup::setupW3C()
{
    showLaserCopyOptions(false);
    clear1099Options();
    clearOtherOptions();
    setFormatsFor1099Misc();
    m_state.stateList = false;
    m_state.layoutEnabled[kThreeUp] = false;
    setBox1096(false);
    clearCopyChecks();
    enablePrintChoices(false);
    m_state.preprintedEnabled = true;
    m_state.copyEnabled[CopyA] = true;
    m_state.copyTicked[CopyA] = true;
    m_state.irsApprovalShown = m_state.irsApprovalEnabled = m_state.irsApprovalTicked = false;
    choosePaper(Paper::Preprinted);
    chooseForm(QStringLiteral("W3C"));
    m_state.formLink = QStringLiteral("W3C");
    m_state.efile = false;
    refresh();
    m_state.secondFormBoxShown = false;
    call(voidTotalOptions);
    enableAlignmentCombos();
    showTinMasking(false);
    m_state.yearFrameW2C = m_state.totalsPanel = false;
    m_state.yearFrame = true;
    showOrientationOptions(false);
}

void PrintSetup::setup1094(const QString& key)
{
    const bool c = key == QLatin1String("1094C");
    m_state.comboText = c ? QStringLiteral("1094-C") : QStringLiteral("1094-B");
    clear1099Options();
    clearW2Options();
    m_state.lineItems = AlignmentItems::Lines100Up075Down;
    m_state.columnItems = AlignmentItems::Columns100;
    setBox1096(false);
    clearCopyChecks();
    enableCopiesABCD();
    m_state.layout = SheetLayout::None;
    for (bool& enabled : m_state.layoutEnabled)
        enabled = false;
    showLaserCopyOptions(false);
    enablePrintChoices(false);
    showTinMasking(false);
    m_state.preprintedEnabled = true;
    m_state.blankEnabled = false;
    m_state.paper = Paper::None;
    m_state.copyEnabled[CopyA] = true;
    m_state.copyTicked[CopyA] = false;
    chooseForm(key);
    m_state.formLink = key;
    m_state.efile = false;
    refresh();
    m_state.secondFormBoxShown = false;
    call(voidTotalOptions);
    enableAlignmentCombos();
    m_state.formatFrameEnabled = false;
    m_state.totalsPanel = m_state.yearFrame = m_state.yearFrameW2C = false;
    m_state.copyFrameEnabled = false;
    showOrientationOptions(false);
    m_state.page1094CShown = c;
}

void PrintSetup::setup1095(const QString& key)
{
    const bool c = key == QLatin1String("1095C");
    m_state.stateList = m_state.yearFrameW2C = false;
    m_state.flag = key;
    showLaserCopyOptions(false);
    showTinMasking(true);
    clear1099Options();
    clearW2Options();
    m_state.lineItems = AlignmentItems::Lines100Up075Down;
    m_state.columnItems = AlignmentItems::Columns100;
    enablePrintChoices(true);
    m_state.layout = SheetLayout::None;
    for (bool& enabled : m_state.layoutEnabled)
        enabled = false;
    setBox1096(false);
    m_state.box1096Enabled = false;
    chooseForm(key);
    m_state.preprintedEnabled = m_state.blankEnabled = true;
    m_state.paper = Paper::None;
    m_state.irsApprovalShown = m_state.irsApprovalTicked = false;
    m_state.formLink = key;
    m_state.efile = false;
    clearCopyChecks();
    enableCopiesABCD();
    m_state.copyEnabled[CopyD] = false;
    m_state.copyTicked[CopyA] = false;
    refresh();
    m_state.secondFormBoxShown = false;
    m_state.formatFrameEnabled = false;
    m_state.yearFrame = m_state.totalsPanel = false;
    m_state.copyFrameEnabled = false;
    call(voidTotalOptions);
    enableAlignmentCombos();
    // The options come with Landscape unchosen and their frame hidden, whatever copy of
    // the other 1095 showed it.
    showOrientationOptions(true);
    m_state.orientationFrameShown = false;
    m_state.page1094CShown = false;
    m_state.continuationCaption =
        c ? QStringLiteral("Continuation Form (Part III)") : QStringLiteral("Continuation Form (Part IV)");
}

void PrintSetup::box1096Changed()
{
    if (m_state.formLink.isEmpty() || isW2Group(m_state.formLink)) {
        setBox1096(false);
        return;
    }
    m_state.selectAllCaption = QStringLiteral("Select All Recipients");
    clearW2Options();
    clearCopyChecks();
    setFormatsFor1099Misc();
    m_state.layoutEnabled[kTwoUp] = m_state.layoutEnabled[kThreeUp] = false;
    enablePrintChoices(false);
    showLaserCopyOptions(false);
    showTinMasking(false);
    m_state.copyEnabled[CopyA] = true;
    m_state.copyTicked[CopyA] = true;
    m_state.preprintedEnabled = true;
    choosePaper(Paper::Preprinted);
    m_state.secondFormAlignShown = false;
    if (!m_state.box1096) {
        m_state.totalsPanel = false;
        m_state.layoutEnabled[kThreeUp] = true;
        setFormatsFor1099Misc();
        enablePrintChoices(true);
        if (InfoReturnSetupFor(m_state.flag) || m_state.flag == QLatin1String("W2G"))
            runSetup(m_state.flag);
        m_state.secondFormAlignShown = true;
    }
    m_state.secondFormBoxShown = false;
    refresh();
    call(voidTotalOptions);
    showOrientationOptions(false);
    m_state.page1094CShown = false;
}

void PrintSetup::clearW2Options()
{
    for (const QString& key : kW2Group)
        unchoose(key);
    m_state.totalsPanel = m_state.stateList = false;
    m_state.box1096Group = true;
}

void PrintSetup::clear1099Options()
{
    for (const QString& key : k1099Group)
        unchoose(key);
    m_state.box1096Group = false;
}

void PrintSetup::clearOtherOptions()
{
    for (const QString& key : kOtherGroup)
        unchoose(key);
    m_state.box1096Group = false;
}

void PrintSetup::enablePrintChoices(bool enabled)
{
    for (bool& layout : m_state.layoutEnabled)
        layout = enabled;
    for (bool& copy : m_state.copyEnabled)
        copy = enabled;
    m_state.preprintedEnabled = m_state.blankEnabled = m_state.outsourceEnabled = enabled;
}

void PrintSetup::setFormatsFor1099Misc()
{
    if (isChosen("1099MISC")) {
        m_state.layoutEnabled[kTwoUp] = true;
        m_state.layoutEnabled[kThreeUp] = false;
    } else {
        m_state.layoutEnabled[kTwoUp] = false;
    }
    m_state.layoutEnabled[kFourHoriz] = m_state.layoutEnabled[kFourVert] = false;
    m_state.yearFrame = m_state.yearFrameW2C = false;
}

void PrintSetup::clearCopyChecks()
{
    for (bool& ticked : m_state.copyTicked)
        ticked = false;
}

void PrintSetup::untickCopies()
{
    for (CopyBox copy : {CopyA, CopyB, CopyC, CopyD, Copy1, Copy2})
        tickCopy(copy, false);
}

void PrintSetup::enableCopiesABCD()
{
    for (int copy : {CopyA, CopyB, CopyC, CopyD})
        m_state.copyEnabled[copy] = true;
    m_state.copyEnabled[Copy1] = m_state.copyEnabled[Copy2] = false;
}

void PrintSetup::enableCopies12()
{
    m_state.copyEnabled[Copy1] = m_state.copyEnabled[Copy2] = true;
}

void PrintSetup::showLaserCopyOptions(bool shown)
{
    m_state.laserCopyShown = shown;
    m_state.laserCopyTicked = false;
}

void PrintSetup::showTinMasking(bool shown)
{
    m_state.tinMaskingShown = shown;
    m_state.tinMaskingYes = false;
}

void PrintSetup::showOrientationOptions(bool shown)
{
    m_state.orientationShown = shown;
    // Hiding the options hides their frame too.
    if (!shown)
        m_state.orientationFrameShown = false;
    m_state.orientation = PageOrientation::None;
    m_state.continuationTicked = false;
}

void PrintSetup::tickCopy(CopyBox copy, bool ticked)
{
    if (copyClick)
        copyClick(copy, ticked);
    else
        m_state.copyTicked[copy] = ticked;
}

// The W-2 copies a layout presets, each through its click rules: on blank paper Copies
// B and C bring the instruction sheet box with them.
void PrintSetup::restrictW2Copies()
{
    if (!isChosen("W2"))
        return;
    if (m_state.layout == SheetLayout::TwoUp) {
        for (CopyBox copy : {CopyB, CopyC, Copy2, CopyD, Copy1})
            tickCopy(copy, false);
        return;
    }
    tickCopy(CopyA, false);
    m_state.irsApprovalTicked = false;
    for (CopyBox copy : {CopyB, CopyC, Copy2})
        tickCopy(copy, true);
    for (CopyBox copy : {CopyD, Copy1})
        tickCopy(copy, false);
}

void PrintSetup::enableAlignmentCombos()
{
    m_state.secondFormAlignEnabled = true;
}
