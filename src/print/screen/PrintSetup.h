#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

#include "AlignmentStore.h"
#include "OrientationRules.h"

// The print screen's form-type set-ups as rules over a plain state: which options are
// chosen, which choices are enabled and ticked. The screen mirrors the state into its
// widgets; the rules keep the controls' event behaviour: choosing an option that is
// not chosen runs its handler at once, nested; choosing a chosen one runs nothing.

enum class SheetLayout { None, TwoUp, ThreeUp, FourHoriz, FourVert };
enum class Paper { None, Preprinted, Blank };
// The copy boxes: Copy A to D, Copy 1, Copy 2.
enum CopyBox { CopyA, CopyB, CopyC, CopyD, Copy1, Copy2, CopyCount };

// How an information return's set-up chooses its layout.
enum class SetupFormat {
    TwoUp,             // 2-up, whatever the 1096 box holds
    TwoUp1096Clear,    // 2-up only with the 1096 box clear
    ThreeUp1096Clear,  // 3-up only with the 1096 box clear
};
// What the set-up does with Copy D.
enum class SetupCopyD { Disabled, Kept, Disabled1096Clear };
// The option group the set-up clears besides the W-2 group.
enum class SetupClears { OtherGroup, Group1099 };

// One information return's set-up.
struct InfoReturnSetup {
    QString option;     // "opt99MISC"
    QString caption;    // the option's caption: "1099 MISC"
    QString formKey;    // "1099MISC"
    QString flag;       // "mIs1099MISC"
    bool tinMasking;    // the recipient TIN masking frame shows
    SetupClears clears;
    std::optional<AlignmentItems> lineItems;   // none: the line list keeps its items
    SetupFormat format;
    SetupCopyD copyD;
    bool efile;         // chkEfile: the form type can be e-filed
};

// The twenty-four information returns, in the order of the 1096 box's restore.
const QList<InfoReturnSetup>& InfoReturnSetups();
const InfoReturnSetup* InfoReturnSetupFor(const QString& formKey);

// The form list's captions and keys, in the list's order ("W-2" -> "W2").
struct FormListEntry {
    QString caption;
    QString formKey;
};
const QList<FormListEntry>& FormListEntries();

struct PrintSetupState {
    QSet<QString> chosen;          // chosen form-type options by key ("W2", "1099MISC", ...)
    QString flag;                  // the key whose form-type flag is set; empty none
    QString formLink;              // gFormLink
    QString comboText;             // the form list's text where a set-up writes it
    bool box1096 = false;
    bool box1096Enabled = true;
    bool box1096Group = true;      // fra1099 shown
    bool totalsPanel = false;      // fra96Info shown
    bool stateList = false;        // cboState shown
    bool yearFrame = false;        // fraYear (W-3C) shown
    bool yearFrameW2C = false;     // fraYearW2C shown
    bool formatFrameEnabled = true;
    bool copyFrameEnabled = true;
    bool alignFrameEnabled = true;
    SheetLayout layout = SheetLayout::TwoUp;
    bool layoutEnabled[4] = {true, true, true, true};   // 2-up, 3-up, 4 horizontal, 4 box
    Paper paper = Paper::None;
    bool preprintedEnabled = true, blankEnabled = true, outsourceEnabled = true;
    bool copyEnabled[CopyCount] = {true, true, true, true, true, true};
    bool copyTicked[CopyCount] = {};
    bool irsApprovalShown = true, irsApprovalTicked = false, irsApprovalEnabled = true;
    bool laserCopyShown = false;   // chkB2
    bool laserCopyTicked = false;
    bool tinMaskingShown = false;  // FraSSN
    bool tinMaskingYes = false;    // optYes chosen, else optNo
    bool efile = false;            // chkEfile
    bool secondFormBoxShown = true;   // chkSecondForm
    bool secondFormTicked = false;
    bool voidBoxShown = true, voidTicked = false;
    bool totalBoxShown = false, totalTicked = false;   // chkTotal
    bool instructionsShown = false;   // chkPrintInstructions
    bool orientationShown = false;    // chkContinuation and the taller copy frame
    bool orientationFrameShown = false;   // fraOrientation
    PageOrientation orientation = PageOrientation::None;
    bool continuationTicked = false;
    bool page1094CShown = false;
    bool secondFormAlignShown = true;
    bool secondFormAlignEnabled = true;
    QString continuationCaption;
    QString selectAllCaption;
    AlignmentItems lineItems = AlignmentItems::Lines150;
    AlignmentItems columnItems = AlignmentItems::Columns200;
};

class PrintSetup {
public:
    PrintSetup() = default;

    PrintSetupState& state() { return m_state; }
    const PrintSetupState& state() const { return m_state; }

    // The screen's steps that read the data file or other screens: the payer refresh,
    // the alignment offsets, the second-form, void and total boxes.
    std::function<void()> payerRefresh;
    std::function<void()> alignmentTwips;
    std::function<void()> secondFormOption;
    std::function<void()> voidTotalOptions;
    // Closes the layout notes window of the 1095 copies.
    std::function<void()> closeLayoutNotes;
    // Ticks or clears a copy box through its click rules (the copy rules set this);
    // without them the box only takes the state.
    std::function<void(CopyBox, bool)> copyClick;

    // Chooses a form type's option; its set-up runs when it was not chosen.
    void chooseForm(const QString& formKey);
    // Ticks or unticks the 1096 box; its handler runs on a change.
    void setBox1096(bool ticked);
    // Chooses a layout or a paper; their handlers run on a change.
    void chooseLayout(SheetLayout layout);
    void choosePaper(Paper paper);

    bool isChosen(const char* key) const { return m_state.chosen.contains(QLatin1String(key)); }

    // The form types with a transmittal box of their own: the W-2 group.
    static bool isW2Group(const QString& key);

private:
    void runSetup(const QString& key);
    void setupInfoReturn(const InfoReturnSetup& setup);
    void setupW2();
    void setupW2C();
    void setupW2G();
    void setupW3();
    void setupW3C();
    void setup1094(const QString& key);
    void setup1095(const QString& key);
    void box1096Changed();

    void clearW2Options();
    void clear1099Options();
    void clearOtherOptions();
    void enablePrintChoices(bool enabled);
    void setFormatsFor1099Misc();
    void clearCopyChecks();
    // The paper handlers' clear: every copy box unticked through its click rules.
    void untickCopies();
    void enableCopiesABCD();
    void enableCopies12();
    void showLaserCopyOptions(bool shown);
    void showTinMasking(bool shown);
    void showOrientationOptions(bool shown);
    void restrictW2Copies();
    void tickCopy(CopyBox copy, bool ticked);
    void enableAlignmentCombos();
    void unchoose(const QString& key) { m_state.chosen.remove(key); }
    void refresh();
    static void call(const std::function<void()>& step);

    PrintSetupState m_state;
};
