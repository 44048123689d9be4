/*
 * Builds the tax form print screen in code and keeps its widgets in step with a set-up state held
 * apart from them. A user's choice goes into m_setup or m_copies, and applySetup then writes the
 * state back to the widgets with m_applying raised, so that the toggles this causes are not taken
 * for new choices. cboPayer_Click is the central refresh: it refills the payer's years, states and
 * recipient lists, shows either the lists or a transmittal's totals, and settles which commands
 * are enabled. The alignment lists are loaded by form type, and SetAlignmentTwips turns their
 * texts into the offsets kept in m_twips. Moving recipients between the two lists works from a
 * PrintContext, a snapshot of the screen taken by context().
 */
#include "frmTaxPrint.h"

#include <algorithm>
#include <utility>

#include "YearStateFills.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "AlignmentOffsets.h"
#include "CorrectedTransmittal.h"
#include "DBObj.h"
#include "ListRows.h"
#include "ManyLinesList.h"
#include "PrintScreenHost.h"
#include "PrintedMarks.h"
#include "Printers.h"
#include "Prompter.h"
#include "StatusLists.h"
#include "SaveOutcome.h"
#include "TransmittalTotals.h"
#include "WidestCaptionButton.h"

namespace {

// Item data roles under which refreshLists stores the keys of a return on its list line; context()
// reads them back when it collects the chosen returns. Both sides must agree on the types: the
// first is read as a number, the second as text.
constexpr int kPersIdRole = Qt::UserRole;
constexpr int kClientIdRole = Qt::UserRole + 1;
const QString kTitle = QStringLiteral("Print Tax Form");
const QString kSelectAll = QStringLiteral("Select All Recipients");
const QString kDeselectAll = QStringLiteral("Deselect All Recipients");

QRadioButton* radio(const QString& caption, QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    return button;
}

bool isHealth(const QString& key)
{
    return key == QLatin1String("1095B") || key == QLatin1String("1095C") || key == QLatin1String("1094B")
        || key == QLatin1String("1094C");
}

// A control hidden by the choices still holds its place in the layout.
void keepRoomWhenHidden(QWidget* control)
{
    // sizePolicy() hands out a copy, so the changed policy has to be set back on the control to
    // take effect.
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

} // namespace

// Works in four stages whose order matters: the widgets, the callbacks of m_setup and m_copies,
// the signal connections, and last the load of payer and form type. The load runs cboPayer_Click
// and applySetup, which touch widgets from all over the screen, so a new widget they use must be
// created before that stage.
frmTaxPrint::frmTaxPrint(DBObj& db, Prompter& prompter, PrintScreenHost& host, QWidget* parent)
    : QWidget(parent), m_db(db), m_prompter(prompter), m_host(host), m_alignment(db)
{
    setObjectName(QStringLiteral("frmTaxPrint"));
    setWindowTitle(QStringLiteral("Tax Form Printing"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(grey);
    // The boxes stand on a page that scrolls inside the screen where the workspace is
    // lower than the page.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_page = new QWidget(m_scroll);
    m_page->setObjectName(QStringLiteral("printPage"));
    m_scroll->setWidget(m_page);
    m_scroll->viewport()->setAutoFillBackground(false);
    // setWidget turns on the page's own background filling, so this has to come after it. With
    // viewport and page both unfilled, the grey set on the screen shows through.
    m_page->setAutoFillBackground(false);
    outer->addWidget(m_scroll);
    // Widgets made with the screen as parent become children of the page when this grid, or a
    // layout inside it, takes them. That is what makes them scroll with the page.
    auto* grid = new QGridLayout(m_page);

    cboPayer = new QComboBox(this);
    cboPayer->setObjectName(QStringLiteral("cboPayer"));
    cboPayer->setMaxVisibleItems(16);
    cboPayer->setPlaceholderText(QStringLiteral("Select Payer"));
    cboTaxForm = new QComboBox(this);
    cboTaxForm->setObjectName(QStringLiteral("cboTaxForm"));
    cboTaxForm->setMaxVisibleItems(16);
    // The caption is what the user sees and the form key travels as item data. The code finds a
    // form type with findData on the key, so captions can change without touching the logic.
    for (const FormListEntry& entry : FormListEntries())
        cboTaxForm->addItem(entry.caption, entry.formKey);
    // Adding the first item to an empty combo box selects it. Going back to index -1 leaves no
    // form type chosen and lets the placeholder text show.
    cboTaxForm->setCurrentIndex(-1);
    cboTaxForm->setPlaceholderText(QStringLiteral("Select Tax Form"));
    opt1096 = new QCheckBox(QStringLiteral("1096"), this);
    opt1096->setObjectName(QStringLiteral("opt1096"));
    chkCorrected = new QCheckBox(QStringLiteral("Correction"), this);
    chkCorrected->setObjectName(QStringLiteral("chkCorrected"));
    chkEfile = new QCheckBox(QStringLiteral("Efile?"), this);
    chkEfile->setObjectName(QStringLiteral("chkEfile"));
    // Starts hidden; applySetup mirrors the e-file flag of the state in it.
    chkEfile->hide();
    grid->addWidget(new QLabel(QStringLiteral("Payer/Company:"), this), 0, 0);
    grid->addWidget(cboPayer, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tax Form:"), this), 1, 0);
    grid->addWidget(cboTaxForm, 1, 1);
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(opt1096);
    boxRow->addWidget(chkCorrected);
    grid->addLayout(boxRow, 1, 2);

    fraFormat = new QGroupBox(QStringLiteral("Format"), this);
    fraFormat->setObjectName(QStringLiteral("fraFormat"));
    // Two layouts a row: the frame stays low, and the room goes to the recipient lists.
    auto* formatLayout = new QGridLayout(fraFormat);
    opt2Up = radio(QStringLiteral("2 UP (Traditional)"), fraFormat);
    opt2Up->setObjectName(QStringLiteral("opt2Up"));
    opt3Up = radio(QStringLiteral("3 UP (Horizontal)"), fraFormat);
    opt3Up->setObjectName(QStringLiteral("opt3Up"));
    opt4Horiz = radio(QStringLiteral("4 UP (Horizontal)"), fraFormat);
    opt4Horiz->setObjectName(QStringLiteral("opt4Horiz"));
    opt4Vert = radio(QStringLiteral("4 UP (Box)"), fraFormat);
    opt4Vert->setObjectName(QStringLiteral("opt4Vert"));
    int layoutCell = 0;
    for (QRadioButton* button : {opt2Up, opt3Up, opt4Horiz, opt4Vert}) {
        // Fills the grid row by row: cells 0 and 1 go to row 0, cells 2 and 3 to row 1, so
        // opt4Horiz at cell 2 lands in row 1, column 0.
        formatLayout->addWidget(button, layoutCell / 2, layoutCell % 2);
        ++layoutCell;
    }
    fraPrinting = new QGroupBox(QStringLiteral("Printing"), this);
    fraPrinting->setObjectName(QStringLiteral("fraPrinting"));
    auto* printingLayout = new QVBoxLayout(fraPrinting);
    optPreprinted = radio(QStringLiteral("Pre-printed"), fraPrinting);
    optPreprinted->setObjectName(QStringLiteral("optPreprinted"));
    optLaser = radio(QStringLiteral("Laser Generated (Blank)"), fraPrinting);
    optLaser->setObjectName(QStringLiteral("optLaser"));
    printingLayout->addWidget(optPreprinted);
    printingLayout->addWidget(optLaser);
    fraCopy = new QGroupBox(QStringLiteral("Copy"), this);
    fraCopy->setObjectName(QStringLiteral("fraCopy"));
    auto* copyLayout = new QVBoxLayout(fraCopy);
    // Entry i of both arrays belongs to copy index i, the same index used for copyTicked,
    // copyEnabled and setCopyBox. A copy added to the index list needs an entry at the same
    // position in each array, since the loop runs up to CopyCount.
    const char* copyNames[] = {"Copy A", "Copy B", "Copy C", "Copy D", "Copy 1", "Copy 2"};
    const char* copyBoxNames[] = {"chkA", "chkB", "chkC", "chkD", "chk1", "chk2"};
    // "B && 2" takes the place of Copy D when it is offered: they share one cell.
    auto* copyDSlot = new QGridLayout;
    for (int i = 0; i < CopyCount; ++i) {
        chkCopies[i] = new QCheckBox(QLatin1String(copyNames[i]), fraCopy);
        chkCopies[i]->setObjectName(QLatin1String(copyBoxNames[i]));
        if (i == CopyD) {
            copyDSlot->addWidget(chkCopies[i], 0, 0);
            copyLayout->addLayout(copyDSlot);
        } else {
            copyLayout->addWidget(chkCopies[i]);
        }
    }
    fraOrientation = new QGroupBox(fraCopy);
    fraOrientation->setObjectName(QStringLiteral("fraOrientation"));
    auto* orientationLayout = new QVBoxLayout(fraOrientation);
    optLandscape = radio(QStringLiteral("Landscape Layout"), fraOrientation);
    optLandscape->setObjectName(QStringLiteral("optLandscape"));
    optPortrait = radio(QStringLiteral("Portrait Layout"), fraOrientation);
    optPortrait->setObjectName(QStringLiteral("optPortrait"));
    orientationLayout->addWidget(optLandscape);
    orientationLayout->addWidget(optPortrait);
    fraOrientation->hide();
    copyLayout->addWidget(fraOrientation);
    chkContinuation = new QCheckBox(QStringLiteral("Continuation Form "), fraCopy);
    chkContinuation->setObjectName(QStringLiteral("chkContinuation"));
    chkContinuation->hide();
    copyLayout->addWidget(chkContinuation);
    fraPage1094C = new QGroupBox(fraCopy);
    fraPage1094C->setObjectName(QStringLiteral("fraPage1094C"));
    auto* pageLayout = new QVBoxLayout(fraPage1094C);
    optPage1 = radio(QStringLiteral("Part I && II"), fraPage1094C);
    optPage1->setObjectName(QStringLiteral("optPage1"));
    optPage2 = radio(QStringLiteral("Part III"), fraPage1094C);
    optPage2->setObjectName(QStringLiteral("optPage2"));
    optPage3 = radio(QStringLiteral("Part IV"), fraPage1094C);
    optPage3->setObjectName(QStringLiteral("optPage3"));
    for (QRadioButton* page : {optPage1, optPage2, optPage3})
        pageLayout->addWidget(page);
    optPage1->setChecked(true);
    fraPage1094C->hide();
    copyLayout->addWidget(fraPage1094C);
    buildCopyOptions(copyLayout);
    copyDSlot->addWidget(chkB2, 0, 0);
    // The copy frame keeps the width of its widest box whichever boxes it shows, so that
    // a box coming or going never moves the others under the mouse.
    int widest = 0;
    // Uses size hints rather than present widths, because nothing is laid out yet and some boxes
    // are hidden. The loop has to follow the last box added to the frame, those of
    // buildCopyOptions included, or a wider late box would be missed. The frame's and the layout's
    // left and right margins are added to the widest hint.
    for (QWidget* child : fraCopy->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        widest = std::max(widest, child->sizeHint().width());
    const QMargins frame = fraCopy->contentsMargins() + copyLayout->contentsMargins();
    fraCopy->setMinimumWidth(widest + frame.left() + frame.right());
    optPreprinted->setToolTip(PreprintedToolTip());
    optLaser->setToolTip(LaserToolTip());

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->hide();
    fraPayees = new QGroupBox(this);
    fraPayees->setObjectName(QStringLiteral("fraPayees"));
    auto* payeesGrid = new QGridLayout(fraPayees);
    lstPayees = new ManyLinesList(fraPayees);
    lstPayees->setObjectName(QStringLiteral("lstPayees"));
    lstPrinted = new ManyLinesList(fraPayees);
    lstPrinted->setObjectName(QStringLiteral("lstPrinted"));
    // In this mode a click toggles one line and leaves the others chosen, so several recipients
    // can be picked without holding a key.
    for (QListWidget* list : {lstPayees, lstPrinted})
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdDown = new QPushButton(QStringLiteral(" Down "), fraPayees);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdUp = new QPushButton(QStringLiteral(" Up "), fraPayees);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    m_timedTips.add(cmdDown, QStringLiteral(" Move highlighted payee(s) from the top list to the bottom list. "));
    m_timedTips.add(cmdUp, QStringLiteral(" Move highlighted payee(s) from the bottom list to the top list. "));
    cmdSelectAll = new WidestCaptionButton({kSelectAll, kDeselectAll}, fraPayees);
    cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
    // The number of lines Select All chooses at most, "0" for all of them: it says so,
    // so that it never reads as a second count beside the count of lines chosen. Its
    // caption stands beside the box, in the row of the buttons, as the box's name.
    fraThreshold = new QGroupBox(fraPayees);
    fraThreshold->setObjectName(QStringLiteral("fraThreshold"));
    fraThreshold->setFlat(true);
    fraThreshold->setStyleSheet(QStringLiteral("QGroupBox#fraThreshold { border: none; margin: 0px; padding: 0px; }"));
    txtThreshold = new QLineEdit(QStringLiteral("0"), fraThreshold);
    auto* batchCaption = new QLabel(QStringLiteral("Batch size (0 = all)"), fraThreshold);
    batchCaption->setBuddy(txtThreshold);
    auto* batchRow = new QHBoxLayout(fraThreshold);
    batchRow->setContentsMargins(0, 0, 0, 0);
    batchRow->addWidget(batchCaption);
    batchRow->addWidget(txtThreshold);
    // Room for a batch of six digits: the row keeps the width the lists have.
    txtThreshold->setMaximumWidth(txtThreshold->fontMetrics().horizontalAdvance(QStringLiteral("000000"))
                                  + 2 * txtThreshold->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    lblTopList = new QLabel(QStringLiteral("Recipients/Payees without Forms Printed"), fraPayees);
    lblTopList->setObjectName(QStringLiteral("lblTopList"));
    lblBottomList = new QLabel(QStringLiteral("Recipients/Payees with Forms Printed"), fraPayees);
    lblBottomList->setObjectName(QStringLiteral("lblBottomList"));
    payeesGrid->addWidget(lblTopList, 0, 0);
    payeesGrid->addWidget(lstPayees, 1, 0);
    auto* moveRow = new QHBoxLayout;
    moveRow->addWidget(new QLabel(QStringLiteral("Move Recipients/Payees:"), fraPayees));
    moveRow->addWidget(cmdDown);
    moveRow->addWidget(cmdUp);
    moveRow->addWidget(cmdSelectAll);
    moveRow->addWidget(fraThreshold);
    payeesGrid->addLayout(moveRow, 2, 0);
    payeesGrid->addWidget(lblBottomList, 3, 0);
    payeesGrid->addWidget(lstPrinted, 4, 0);
    buildListTools(payeesGrid, 5);
    // The copy frame, whose boxes and options come and go with the choices, stands in a
    // column of its own beside the paper choices and the lists: as it grows or shrinks
    // the lists keep their place, so a click aimed at a line meets that line.
    auto* choices = new QHBoxLayout;
    choices->addWidget(fraFormat);
    choices->addWidget(fraPrinting);
    // The recipient lists keep their room while hidden (no payer, a payer without returns
    // of the form, a transmittal's totals), so the boxes around them stay where they are;
    // the message for a payer without returns stands in the lists' place, above the
    // totals panel when that is shown.
    auto* listsPlace = new QGridLayout;
    // The recipient lists and the column holding the message and the totals panel share cell (0,
    // 0) and so lie on top of each other. The code therefore has to hide one when it shows the
    // other, as cboPayer_Click does with fraPayees and fra96Info.
    listsPlace->addWidget(fraPayees, 0, 0);
    auto* inListsPlace = new QVBoxLayout;
    inListsPlace->addWidget(lblMessage, 0, Qt::AlignLeft);
    listsPlace->addLayout(inListsPlace, 0, 0);
    // The element type is spelled out because the controls have different pointer types, from
    // which no common list type could be deduced. Label2 and cboSort are used here too, so the
    // loop must stay behind the code that creates them.
    for (QWidget* control : std::initializer_list<QWidget*>{fraPayees, lblTopList, lstPayees, lblBottomList, lstPrinted,
                                                             Label2, cboSort})
        keepRoomWhenHidden(control);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(choices);
    leftColumn->addLayout(listsPlace, 1);
    auto* copyColumn = new QVBoxLayout;
    copyColumn->addWidget(fraCopy);
    copyColumn->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(leftColumn, 1);
    body->addLayout(copyColumn);
    // Takes rows 2 to 7 and columns 0 to 2 of the page grid. The alignment frame follows in row 9,
    // the year frames in row 11, and row 12 takes the spare height; a new row has to fit between
    // these.
    grid->addLayout(body, 2, 0, 6, 3);
    fraProgress = new QFrame(this);
    fraProgress->setObjectName(QStringLiteral("fraProgress"));
    lblProgress = new QLabel(fraProgress);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    (new QHBoxLayout(fraProgress))->addWidget(lblProgress);
    fraProgress->setContentsMargins(0, 0, 0, 0);
    fraProgress->layout()->setContentsMargins(0, 0, 0, 0);
    // Shown by a print of more than one return, hidden at its end; the commands beside
    // it keep their places meanwhile.
    keepRoomWhenHidden(fraProgress);
    fraProgress->hide();

    fraAlign = new QGroupBox(QStringLiteral("Form Alignment"), this);
    fraAlign->setObjectName(QStringLiteral("fraAlign"));
    auto* alignLayout = new QGridLayout(fraAlign);
    cboLineUpDown = new QComboBox(fraAlign);
    cboLineUpDown->setObjectName(QStringLiteral("cboLineUpDown"));
    cboLeftRight = new QComboBox(fraAlign);
    cboLeftRight->setObjectName(QStringLiteral("cboLeftRight"));
    cboForm2Alignment = new QComboBox(fraAlign);
    cboForm2Alignment->setObjectName(QStringLiteral("cboForm2Alignment"));
    cmdAlign = new QPushButton(QStringLiteral("Save  Alignment"), fraAlign);
    cmdAlign->setObjectName(QStringLiteral("cmdAlign"));
    cmdAlign->setToolTip(QStringLiteral(" Save alignments "));
    fraAlign->setToolTip(QStringLiteral("Set form alignment for all preprinted."));
    alignLayout->addWidget(new QLabel(QStringLiteral("Page Up / Down"), fraAlign), 0, 0);
    alignLayout->addWidget(cboLineUpDown, 0, 1);
    alignLayout->addWidget(new QLabel(QStringLiteral("Left / Right"), fraAlign), 1, 0);
    alignLayout->addWidget(cboLeftRight, 1, 1);
    lnSeparate = new QFrame(fraAlign);
    lnSeparate->setObjectName(QStringLiteral("lnSeparate"));
    lnSeparate->setFrameShape(QFrame::VLine);
    lblLine = new QLabel(QStringLiteral("Line"), fraAlign);
    lblLine->setObjectName(QStringLiteral("lblLine"));
    lbl2ndForm = new QLabel(QStringLiteral("Second Form Align"), fraAlign);
    lbl2ndForm->setObjectName(QStringLiteral("lbl2ndForm"));
    // The label names the list beside it; as its buddy it reads its caption as a
    // mnemonic text, so "2nd && 3rd forms" shows one ampersand.
    lbl2ndForm->setBuddy(cboForm2Alignment);
    // The second form's offset stands beside the page offsets, the save below it: two
    // rows, so the screen stays low enough for a 768-pixel screen.
    alignLayout->addWidget(lnSeparate, 0, 2, 2, 1);
    alignLayout->addWidget(lbl2ndForm, 0, 3);
    alignLayout->addWidget(cboForm2Alignment, 0, 4);
    alignLayout->addWidget(lblLine, 0, 5);
    alignLayout->addWidget(cmdAlign, 1, 4);
    for (QComboBox* combo : {cboLineUpDown, cboLeftRight, cboForm2Alignment}) {
        combo->setMaxVisibleItems(16);
        // The list shows a stored text that is none of its items as it stands; the user
        // changes it only by picking an item.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Making the combo box editable is what creates its line edit, so the completer, the
        // read-only state and the event filter can be set only after that. Without the completer
        // the box does not try to complete a stored text to one of its items.
        combo->setCompleter(nullptr);
        combo->lineEdit()->setReadOnly(true);
        combo->lineEdit()->installEventFilter(this);
        // The sample text has 18 characters, so the three boxes ask for room for 18 even while
        // they hold shorter items.
        combo->setMinimumContentsLength(int(QStringLiteral("2.00 Columns Right").size()));
    }
    // These first fills also set m_lineItems and m_columnItems, against which refreshAlignment
    // later compares the state to decide whether a list needs other items.
    fillLines(cboLineUpDown, AlignmentItems::Lines150);
    fillLines(cboLeftRight, AlignmentItems::Columns200);
    fillLines(cboForm2Alignment, AlignmentItems::SecondForm100);
    fraAlign->hide();

    fra96Info = new QGroupBox(QStringLiteral("1096 Information"), this);
    fra96Info->setObjectName(QStringLiteral("fra96Info"));
    auto* infoLayout = new QGridLayout(fra96Info);
    cboMethod = new QComboBox(fra96Info);
    cboMethod->setObjectName(QStringLiteral("cboMethod"));
    // The letter in the item data is what cboMethod_Click passes to the host and what the totals
    // queries receive; the load looks up "P" by it.
    cboMethod->addItem(QStringLiteral("Paper"), QStringLiteral("P"));
    cboMethod->addItem(QStringLiteral("E-File"), QStringLiteral("E"));
    cboMethod->addItem(QStringLiteral("All"), QStringLiteral("A"));
    txtCount = new QLineEdit(fra96Info);
    txtCount->setObjectName(QStringLiteral("txtCount"));
    txtAmt = new QLineEdit(fra96Info);
    txtAmt->setObjectName(QStringLiteral("txtAmt"));
    txtFedTax = new QLineEdit(fra96Info);
    txtFedTax->setObjectName(QStringLiteral("txtFedTax"));
    txtPrinted = new QLineEdit(fra96Info);
    txtPrinted->setObjectName(QStringLiteral("txtPrinted"));
    // Counts the rows of the totals panel while it is built: the filing method takes row 0, the
    // four boxes rows 1 to 4, and the state further down row 5. A row added in between moves the
    // later ones by itself.
    int row = 0;
    lblMethod = new QLabel(QStringLiteral("Filing Method"), fra96Info);
    lblMethod->setObjectName(QStringLiteral("lblMethod"));
    infoLayout->addWidget(lblMethod, row, 0);
    infoLayout->addWidget(cboMethod, row++, 1);
    const std::pair<const char*, QLineEdit*> boxes[] = {{"Total Forms Filed", txtCount}, {"Total Amount", txtAmt},
                                                        {"Total Fed. Tax", txtFedTax}, {"Total Forms Printed", txtPrinted}};
    for (const auto& [label, box] : boxes) {
        // These boxes show computed totals, so the user can select and copy their text but not
        // edit it. Of the captions, the one of txtPrinted is kept, in Label8, because that row can
        // be hidden when a transmittal has no printed count.
        box->setReadOnly(true);
        auto* caption = new QLabel(QLatin1String(label), fra96Info);
        infoLayout->addWidget(caption, row, 0);
        infoLayout->addWidget(box, row++, 1);
        if (box == txtPrinted)
            Label8 = caption;
    }
    Label8->setObjectName(QStringLiteral("Label8"));
    fra96Info->hide();
    grid->addWidget(fraAlign, 9, 0, 1, 2);
    keepRoomWhenHidden(fraAlign);
    // A transmittal's totals stand in the place of the recipient lists.
    inListsPlace->addWidget(fra96Info, 0, Qt::AlignLeft);
    inListsPlace->addStretch(1);

    const QString stateTip = QStringLiteral(" Select state to print its tax data ");
    lblState = new QLabel(QStringLiteral("State:"), fra96Info);
    lblState->setObjectName(QStringLiteral("lblState"));
    cboState = new QComboBox(fra96Info);
    cboState->setObjectName(QStringLiteral("cboState"));
    cboState->setToolTip(stateTip);
    infoLayout->addWidget(lblState, row, 0);
    infoLayout->addWidget(cboState, row++, 1);
    // Hidden one by one, because a child hidden explicitly stays hidden when its parent is shown.
    // Otherwise showing fra96Info for a 1096 would bring up the state choice as well.
    lblState->hide();
    cboState->hide();
    fraYearW2C = new QGroupBox(this);
    fraYearW2C->setObjectName(QStringLiteral("fraYearW2C"));
    auto* yearW2CLayout = new QHBoxLayout(fraYearW2C);
    cboYearW2C = new QComboBox(fraYearW2C);
    cboYearW2C->setObjectName(QStringLiteral("cboYearW2C"));
    cboYearW2C->setToolTip(QStringLiteral(" Select Year to print its tax data "));
    yearW2CLayout->addWidget(new QLabel(QStringLiteral("Year:"), fraYearW2C));
    yearW2CLayout->addWidget(cboYearW2C);
    fraYearW2C->hide();
    fraYear = new QGroupBox(QStringLiteral("W-3C Reported"), this);
    fraYear->setObjectName(QStringLiteral("fraYear"));
    auto* yearLayout = new QHBoxLayout(fraYear);
    cboYear = new QComboBox(fraYear);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    cboYear->setToolTip(QStringLiteral(" Select the year to print W-3C tax "));
    cboState3C = new QComboBox(fraYear);
    cboState3C->setObjectName(QStringLiteral("cboState3C"));
    cboState3C->setToolTip(stateTip);
    yearLayout->addWidget(new QLabel(QStringLiteral("Year:"), fraYear));
    yearLayout->addWidget(cboYear);
    yearLayout->addWidget(new QLabel(QStringLiteral("State:"), fraYear));
    yearLayout->addWidget(cboState3C);
    fraYear->hide();
    for (QComboBox* combo : {cboYearW2C, cboYear, cboState3C, cboState})
        combo->setMaxVisibleItems(16);
    grid->addWidget(fraYearW2C, 11, 0);
    grid->addWidget(fraYear, 11, 1, 1, 2);

    cmdPreview = new QPushButton(QStringLiteral("Preview"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdTestPrint = new QPushButton(QStringLiteral("How-to Test Print"), this);
    cmdTestPrint->setObjectName(QStringLiteral("cmdTestPrint"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdExit = new QPushButton(QStringLiteral("Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // The commands stand below the page, always in view: where the page is higher than
    // the room it scrolls above them.
    m_commands = new QWidget(this);
    m_commands->setObjectName(QStringLiteral("printCommands"));
    auto* commandRow = new QHBoxLayout(m_commands);
    // Borrowing the page grid's side and bottom margins lines the commands up with the boxes above
    // them. The top margin is 0 because the page already ends with its own bottom margin.
    const QMargins pageMargins = grid->contentsMargins();
    commandRow->setContentsMargins(pageMargins.left(), 0, pageMargins.right(), pageMargins.bottom());
    // The progress frame takes the spare width, which pushes the commands to the right edge.
    commandRow->addWidget(fraProgress, 1);
    commandRow->addWidget(cmdTestPrint);
    keepRoomWhenHidden(cmdTestPrint);
    commandRow->addWidget(cmdPreview);
    commandRow->addWidget(cmdPrint);
    commandRow->addWidget(cmdHelp);
    commandRow->addWidget(cmdExit);
    outer->addWidget(m_commands);
    // Room beyond what the contents need stays empty right of and below them: a
    // maximised screen keeps its boxes at the top left, clear of the guidance panels
    // that stand at the workspace's right.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(12, 1);

    // m_setup and m_copies know nothing of the widgets and reach the screen through these
    // callbacks. They are set before the load below makes its calls into m_setup, so a choice made
    // there can already refresh the payer or the offsets.
    m_setup.payerRefresh = [this] { cboPayer_Click(); };
    m_setup.alignmentTwips = [this] { SetAlignmentTwips(); };
    m_setup.closeLayoutNotes = [this] { m_host.closeLayoutNotes(); };
    m_setup.voidTotalOptions = [this] { UpdateVoidTotalOptions(); };
    m_setup.secondFormOption = [this] { UpdateSecondFormOption(); };
    m_copies.closeLayoutNotes = [this] { m_host.closeLayoutNotes(); };
    // Not the user's input: a click on Exit would delete the screen under the handler.
    m_copies.processEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    m_copies.chooseLandscape = [this] { optLandscape_Click(); };
    m_copies.remindLandscapeCopy = [this] { RemindLandscapeCopy(); };
    m_copies.payerRefresh = [this] { cboPayer_Click(); };

    // activated is sent when the user picks an entry, not when code sets the index. The load and
    // the refreshes can therefore move the index without setting off this handler, and call
    // cboPayer_Click themselves where they need it.
    connect(cboPayer, &QComboBox::activated, this, [this] { cboPayer_Click(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cboTaxForm, &QComboBox::activated, this, [this] { cboTaxForm_Click(); });
    connect(opt1096, &QCheckBox::toggled, this, [this](bool ticked) {
        if (m_applying)
            return;
        // Copied before setBox1096 changes the state, so the test below goes by the form type that
        // was chosen at the click. The 1096 contact is refreshed on ticking and unticking alike,
        // but not for the W-2 group or without a form type.
        const QString link = m_setup.state().formLink;
        m_setup.setBox1096(ticked);
        if (!link.isEmpty() && !PrintSetup::isW2Group(link))
            Refresh1096Contact(m_db);
        refreshAlignment();
        applySetup();
    });
    connect(chkCorrected, &QCheckBox::toggled, this, [this] {
        if (m_applying)
            return;
        // Cleared before the refresh, because cboPayer_Click hands this flag to Show1096Totals.
        // The closing applySetup then brings the box in line with it.
        m_setup.state().efile = false;
        cboPayer_Click();
        applySetup();
    });
    const std::pair<QRadioButton*, SheetLayout> layouts[] = {{opt2Up, SheetLayout::TwoUp},
                                                             {opt3Up, SheetLayout::ThreeUp},
                                                             {opt4Horiz, SheetLayout::FourHoriz},
                                                             {opt4Vert, SheetLayout::FourVert}};
    for (const auto& [button, layout] : layouts) {
        // The init capture makes a copy of the layout, since a structured binding cannot be
        // captured by its plain name in C++17. One click sends toggled twice, from the button
        // going off and the one going on; the test for on lets the choice be made once.
        connect(button, &QRadioButton::toggled, this, [this, layout = layout](bool on) {
            if (on && !m_applying) {
                m_setup.chooseLayout(layout);
                // The second form's alignment follows the layout at once (on the 1099-R,
                // 1099-MISC and W-2, "Second Form Align" for a 2-up sheet, "2nd & 3rd
                // forms" for a 3-up one).
                ShowSecondFormAlignment();
                applySetup();
            }
        });
    }
    connect(optPreprinted, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_applying) {
            m_setup.choosePaper(Paper::Preprinted);
            applySetup();
        }
    });
    connect(optLaser, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_applying) {
            m_setup.choosePaper(Paper::Blank);
            applySetup();
        }
    });
    // The index is captured by value, so each box reports its own copy when it is toggled later,
    // long after the loop has ended.
    for (int i = 0; i < CopyCount; ++i) {
        connect(chkCopies[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (!m_applying)
                setCopyBox(i, on);
        });
    }
    connectCopyOptions();
    connectListTools();
    connect(optLandscape, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_applying)
            chooseOrientation(PageOrientation::Landscape);
    });
    connect(optPortrait, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_applying)
            chooseOrientation(PageOrientation::Portrait);
    });
    connect(chkContinuation, &QCheckBox::toggled, this, [this](bool on) {
        if (m_applying)
            return;
        m_copies.setContinuation(on);
        applySetup();
    });
    connect(cmdDown, &QPushButton::clicked, this, [this] { cmdDown_Click(); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { cmdUp_Click(); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(); });
    connect(cmdAlign, &QPushButton::clicked, this, [this] { cmdAlign_Click(); });
    connect(cmdTestPrint, &QPushButton::clicked, this, [this] { cmdTestPrint_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cboMethod, &QComboBox::activated, this, [this] { cboMethod_Click(); });
    connect(cboYear, &QComboBox::activated, this, [this] { cboYear_Click(); });
    connect(cboYearW2C, &QComboBox::activated, this, [this] { cboYearW2C_Click(); });
    connect(cboState, &QComboBox::activated, this, [this] { cboState_Click(); });
    // The combo box and its popup list are separate widgets with events of their own, so the
    // filter has to be installed on both.
    for (QComboBox* list : pickOnlyLists()) {
        list->installEventFilter(this);
        list->view()->installEventFilter(this);
    }

    // The screen's load: pre-printed paper, the paper filing method, the payers, the
    // payer the main window hands over and the navigator's form type. The form type is
    // read before the set-up below writes its own (still empty) link over it.
    const QString handedCaption = m_host.formCaption();
    const QString handedLink = m_host.formLink();
    m_setup.choosePaper(Paper::Preprinted);
    {
        // The host is told the method directly below. This has to happen before cboPayer_Click
        // runs, because that takes the filing method for the totals from the host and not from
        // this combo box.
        const QSignalBlocker blocker(cboMethod);
        cboMethod->setCurrentIndex(cboMethod->findData(QStringLiteral("P")));
    }
    m_host.setFilingMethods(QStringLiteral("P"));
    FillPayerCombo();
    choosePayerHandedOver();
    if (!payerKey()) {
        // Without a payer nothing can be previewed or printed.
        lblAnalysis->clear();
        cmdPreview->setEnabled(false);
        cmdPrint->setEnabled(false);
        for (QWidget* hidden : {static_cast<QWidget*>(cmdTestPrint), static_cast<QWidget*>(fraAlign),
                                static_cast<QWidget*>(fraPayees)})
            hidden->hide();
    }
    // The payer handed over settles and fills the lists; with no form type chosen yet the
    // screen says so in place of the lists. Without a payer no form type is kept.
    cboPayer_Click();
    // Copy A starts ticked, but for the health-coverage forms, whose IRS copy is ticked
    // on its own; a handed-over form type then presets the copies itself.
    m_setup.state().copyTicked[CopyA] = !isHealth(m_setup.state().formLink);
    ShowSecondFormAlignment();
    EnablePrintFrames(payerKey().has_value());
    if (payerKey())
        m_host.showTestPrintNotice();
    // Without a payer the status panel was emptied, and the form type it held is not set
    // up: a payer chosen later starts from no form type.
    if (payerKey())
        SelectOptionForCaption(handedCaption, handedLink);
    ShowSecondFormAlignment();
    // The steps above changed the state and some frames, but the boxes and radio buttons follow it
    // only from here on.
    applySetup();
    // From now on the screen grows with its page.
    m_page->installEventFilter(this);
}

frmTaxPrint::~frmTaxPrint() = default;

// The company id of the chosen payer, stored as item data by FillPayerCombo. None when no entry is
// chosen or the entry carries no key; callers take that as "no payer" and clear or disable what
// depends on one.
std::optional<qint64> frmTaxPrint::payerKey() const
{
    const QVariant key = cboPayer->currentData();
    if (cboPayer->currentIndex() < 0 || !key.isValid())
        return std::nullopt;
    return key.toLongLong();
}

// Refills the list with no payer chosen. If the payers cannot be read the list stays empty, so
// payerKey() gives none and the screen behaves as it does without a payer. The index is reset at
// the end because the first entry added would select itself.
void frmTaxPrint::FillPayerCombo()
{
    const QSignalBlocker blocker(cboPayer);
    cboPayer->clear();
    if (const auto payers = PrintPayerList(m_db)) {
        for (const PrintPayer& payer : *payers)
            cboPayer->addItem(payer.text, payer.companyId);
    }
    cboPayer->setCurrentIndex(-1);
}

void frmTaxPrint::choosePayerHandedOver()
{
    const std::optional<qint64> payer = m_host.handedOverPayer();
    // -1 both when nothing was handed over and when the payer is not in the list. Either way no
    // payer is chosen and the status panel is emptied.
    const int index = payer ? cboPayer->findData(*payer) : -1;
    const QSignalBlocker blocker(cboPayer);
    cboPayer->setCurrentIndex(index);
    if (index < 0)
        m_host.setStatusPanel(QString());
}

// Chooses the form type handed over at load. The key "1096" stands for the transmittal of another
// form, so the link names the form type then: "1096" with link "1099MISC" chooses 1099MISC, while
// any other key is used as it is.
void frmTaxPrint::SelectOptionForCaption(const QString& key, const QString& formLink)
{
    QString chosen = key;
    if (key == QLatin1String("1096"))
        chosen = formLink;
    // An empty or unknown type leaves before the copy ticks are cleared, so the ticks set at load
    // stay as they are.
    if (chosen.isEmpty() || (!InfoReturnSetupFor(chosen) && cboTaxForm->findData(chosen) < 0))
        return;
    // Cleared before chooseForm, so that ticks from the load do not mix with the copies the new
    // form type presets.
    for (bool& ticked : m_setup.state().copyTicked)
        ticked = false;
    chooseForm(chosen);
    refreshAlignment();
}

// Swaps the items of an alignment list and keeps the text it shows. The text is saved first
// because clear() empties it too, and it comes back even when the new items do not contain it. The
// kind of items is recorded for the up/down and left/right lists, whose items refreshAlignment may
// have to exchange.
void frmTaxPrint::fillLines(QComboBox* combo, AlignmentItems items)
{
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(AlignmentChoices(items));
    showAlignmentText(combo, text);
    if (combo == cboLineUpDown)
        m_lineItems = items;
    if (combo == cboLeftRight)
        m_columnItems = items;
}

void frmTaxPrint::cboTaxForm_Click()
{
    // Without a payer the pick is undone: the list goes back to asking for a type, the frames are
    // disabled, and the set-up state keeps the form type it had.
    if (!payerKey()) {
        const QSignalBlocker blocker(cboTaxForm);
        cboTaxForm->setCurrentIndex(-1);
        EnablePrintFrames(false);
        return;
    }
    EnablePrintFrames(true);
    m_host.showTestPrintNotice();
    const QString key = cboTaxForm->currentData().toString();
    chooseForm(key);
    const bool health = isHealth(key);
    // For the W-2 group the set-up's own answer stands. Other types can use the 1096 box unless
    // they are health forms; applySetup combines this flag with m_printFramesEnabled before it
    // enables the box.
    if (!PrintSetup::isW2Group(key))
        m_setup.state().box1096Enabled = !health;
    ShowSecondFormAlignment();
    refreshAlignment();
    // Entries 0 to 2 match the indexes of Copy A, B and C. The captions are written for health and
    // other forms alike, so moving from a 1095-C to a 1099 brings "Copy A" back in place of "IRS
    // Copy".
    const char* captions[] = {health ? "IRS Copy" : "Copy A", health ? "Employee Copy" : "Copy B",
                              health ? "Employer Copy" : "Copy C"};
    for (int i = 0; i < 3; ++i)
        chkCopies[i]->setText(QLatin1String(captions[i]));
    applySetup();
}

void frmTaxPrint::chooseForm(const QString& key)
{
    // Asked before m_setup.chooseForm, after which W3 would count as chosen in any case. The W-3
    // contact is thus refreshed on the change to W3 but not when W3 is picked again.
    const bool newW3 = key == QLatin1String("W3") && !m_setup.isChosen("W3");
    m_setup.chooseForm(key);
    if (newW3)
        RefreshW3Contact(m_db);
}

void frmTaxPrint::EnablePrintFrames(bool enabled)
{
    // Remembered for applySetup, which would otherwise enable opt1096 from the state alone, even
    // with no payer chosen.
    m_printFramesEnabled = enabled;
    // The format frame's state is the set-ups' too: a set-up that disables it (the
    // health forms) is undone here, before the next set-up runs.
    m_setup.state().formatFrameEnabled = enabled;
    for (QWidget* frame : {static_cast<QWidget*>(fraFormat), static_cast<QWidget*>(fraPrinting),
                           static_cast<QWidget*>(fraCopy), static_cast<QWidget*>(fraPayees)})
        frame->setEnabled(enabled);
    opt1096->setEnabled(enabled && m_setup.state().box1096Enabled);
    chkCorrected->setEnabled(enabled);
    fraPayees->setVisible(enabled);
}

// Decides whether the second form's offset is offered and how it is labelled. Forms with one sheet
// position and the 1096 hide it. A W2 on a 2-up sheet gets "Second Form Align", on a 3-up sheet
// the caption for the 2nd and 3rd forms. A 1099MISC or W2 on a four-up sheet meets no branch, so
// the earlier answer and caption stand.
void frmTaxPrint::ShowSecondFormAlignment()
{
    PrintSetupState& s = m_setup.state();
    auto chosen = [this](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (m_setup.isChosen(key))
                return true;
        }
        return false;
    };
    const bool twoUp = s.layout == SheetLayout::TwoUp;
    const bool threeUp = s.layout == SheetLayout::ThreeUp;
    if (chosen({"1094C", "1094B", "1095C", "1095B", "W3C", "W3", "W2C"}) || s.box1096) {
        s.secondFormAlignShown = false;
    } else if (chosen({"1099R", "1099MISC", "W2"}) && twoUp) {
        s.secondFormAlignShown = true;
        lbl2ndForm->setText(QStringLiteral("Second Form Align"));
    } else if ((threeUp && !twoUp && !chosen({"1099R"})) || !chosen({"1099MISC", "W2"})) {
        s.secondFormAlignShown = true;
        // Every other form type names the forms below the first so, whatever its layout.
        lbl2ndForm->setText(QStringLiteral("2nd && 3rd forms"));
    }
    // While applySetup runs, it shows or hides these controls itself, so setting the state is
    // enough.
    if (!m_applying)
        applySecondFormAlignment();
}

void frmTaxPrint::applySecondFormAlignment()
{
    const bool shown = m_setup.state().secondFormAlignShown;
    for (QWidget* control : {static_cast<QWidget*>(lnSeparate), static_cast<QWidget*>(cboForm2Alignment),
                             static_cast<QWidget*>(lblLine), static_cast<QWidget*>(lbl2ndForm)})
        control->setVisible(shown);
}


// Refills both recipient lists, unprinted on top and printed below, from the form type, payer,
// year and sort order now chosen. Without a form type or payer both end up empty, which
// cboPayer_Click reads as a payer without returns.
void frmTaxPrint::refreshLists()
{
    const PrintSetupState& s = m_setup.state();
    StatusListOptions options;
    options.formKey = s.formLink;
    options.payerKey = payerKey();
    options.corrected = chkCorrected->isChecked();
    options.sortText = sortText();
    options.continuation = chkContinuation->isChecked();
    // The corrected year comes from a different box for each of the two forms; for other form
    // types it stays at its default. The blank first entry of the box gives an empty year.
    if (m_setup.isChosen("W2C"))
        options.correctedYear = cboYearW2C->currentText();
    else if (m_setup.isChosen("W3C"))
        options.correctedYear = cboYear->currentText();
    // Refilling is no click in a list; a search goes on from the lines it shows now.
    m_searchStart.reset();
    // Marks the selection changes caused by clearing and filling as not the user's. The rollback
    // restores the earlier value when the method ends, so a refill started while the flag is
    // already up does not lower it too soon.
    const QScopedValueRollback<bool> filling(m_selecting, true);
    for (auto [list, listKind] : {std::pair{lstPayees, StatusList::NotPrinted}, std::pair{lstPrinted, StatusList::Printed}}) {
        list->clear();
        // Emptied together with the list, so that a search cannot find lines that are gone when
        // the loop moves on without a refill.
        linesOf(list).setLines({});
        if (s.formLink.isEmpty() || !options.payerKey)
            continue;
        options.list = listKind;
        const std::vector<ListLine> lines = StatusListLines(m_db, options);
        QStringList texts;
        texts.reserve(qsizetype(lines.size()));
        for (const ListLine& line : lines)
            texts.append(line.visible);
        FillListLines(*list, texts);
        linesOf(list).setLines(texts);
        // The return's key travels beside the text, not shown in it.
        for (int row = 0; row < int(lines.size()); ++row) {
            // Row n of the list must be entry n of lines. The keys are attached by position, so
            // sorting or filtering the list widget itself would tie them to the wrong recipients.
            const ListLine& line = lines[size_t(row)];
            QListWidgetItem* item = list->item(row);
            // A line without a person id gets an invalid value, and context() leaves such a line
            // out of the chosen returns.
            item->setData(kPersIdRole, line.persId ? QVariant(*line.persId) : QVariant());
            item->setData(kClientIdRole, line.clientId ? QVariant(QString::number(*line.clientId)) : QVariant());
        }
    }
    // After a refill no line is chosen, so the button has to offer selecting again.
    cmdSelectAll->setText(kSelectAll);
    // A refill chooses nothing: the count of the lines chosen before goes, as when the
    // last of them is unchosen.
    m_selectedCount = 0;
    if (lblCount->isVisible()) {
        lblCount->hide();
        lblAnalysis->show();
    }
}

LineSearch& frmTaxPrint::linesOf(const QListWidget* list)
{
    return list == lstPayees ? m_topLines : m_bottomLines;
}

// Brings the whole screen in line with the payer. It also serves as the refresh after a change of
// filing method or correction, and for m_setup and m_copies. The blocks set the same commands
// several times and the later one wins: first the lists, then the totals, the transmittal rules,
// the payer without returns and last the 1094 forms. Moving a block changes which commands end up
// enabled.
void frmTaxPrint::cboPayer_Click()
{
    const std::optional<qint64> payer = payerKey();
    if (!payer) {
        // Without a payer the form list asks for a type again, and no form type is
        // left for the next window (the instruction sheets) to preselect.
        const QSignalBlocker blocker(cboTaxForm);
        cboTaxForm->setCurrentIndex(-1);
        m_host.setFormCaption(QString());
        return;
    }
    m_host.setCurrentPayer(cboPayer->currentText());
    m_host.setPayerIndexText(QString::number(cboPayer->currentIndex()));
    // A reference into the live state, so the effect of choosePaper further down is seen through
    // it as well.
    const PrintSetupState& s = m_setup.state();
    // Comes before the recipient lists, because refreshLists takes the corrected year of a W-2C or
    // W-3C from the boxes filled here.
    fillYearsAndStates(*payer);
    // TIN is the order to start with; once a sort order is chosen, a change of payer keeps it.
    if (cboSort->currentIndex() < 0) {
        const QSignalBlocker blocker(cboSort);
        cboSort->setCurrentIndex(cboSort->findText(QStringLiteral("TIN")));
    }
    refreshPayeeAnalysis();
    // Both lists have to be empty. A payer whose returns are all printed has lines in the lower
    // list and still counts as having returns.
    const bool empty = lstPayees->count() == 0 && lstPrinted->count() == 0;
    lblMessage->setText(NoReturnsForPayerText(s.formLink));
    lblMessage->setVisible(empty);
    ShowRecipientLists(!empty);
    Label2->setVisible(!empty);
    cboSort->setVisible(!empty);
    if (empty)
        fraYearW2C->hide();
    for (QWidget* command : {static_cast<QWidget*>(cmdSelectAll), static_cast<QWidget*>(cmdUp),
                             static_cast<QWidget*>(cmdDown), static_cast<QWidget*>(cmdPrint),
                             static_cast<QWidget*>(cmdPreview)})
        command->setEnabled(!empty);
    cmdTestPrint->setVisible(!empty);
    fraAlign->setVisible(!empty);
    fraPayees->setVisible(!empty);
    Enable1094Commands();
    ShowSecondFormAlignment();
    refreshAlignment();

    // The transmittal totals panel stands in the place of the recipient lists. Totals that
    // cannot be read leave the panel, its message and the commands as they were.
    const bool w3 = m_setup.isChosen("W3");
    // The two kinds of totals exclude each other: W3 with the 1096 box clear shows the W-3 totals,
    // another form type with the box ticked shows the 1096 totals. Other combinations hide the
    // panel below.
    const bool w3Totals = w3 && !s.box1096;
    const bool totals1096 = !w3 && s.box1096;
    if (w3Totals || totals1096)
        fraPayees->hide();
    if (totals1096)
        lblState->hide();
    if (totals1096 && chkCorrected->isChecked()) {
        Display96Corrected();
    } else if (w3Totals || totals1096) {
        const std::optional<TransmittalTotals> totals =
            w3Totals ? ShowW3Totals(m_db, *payer, m_host.filingMethodW3(),
                                    [this](const QString& text) { m_host.setUpdateStatus(text); })
                     : Show1096Totals(m_db, s.formLink, *payer, m_host.filingMethod1096(), s.efile);
        if (totals && totals->totalsRead) {
            fra96Info->show();
            showTotalsOf(*totals);
            // Preview needs a totals row; printing a W-3 also needs its W-2s printed. With 10 W-2s
            // counted and 9 printed, it can be previewed but not printed.
            cmdPrint->setEnabled(totals->found && (!w3 || totals->w3PrintAllowed()));
            cmdPreview->setEnabled(totals->found);
        } else if (totals) {
            // Takes over just the printed count. The check after it can turn Print off but not on:
            // with a count of 12, a printed count of 11 or 0 disables it, and 12 leaves it as it
            // was.
            showTotalsOf(*totals);
            // A W-3 prints only once as many W-2s are printed as the panel counts.
            if (w3 && (txtPrinted->text() == QLatin1String("0") || txtPrinted->text() != txtCount->text()))
                cmdPrint->setEnabled(false);
        }
    } else {
        fra96Info->hide();
    }
    if (fra96Info->isVisible())
        fraPayees->hide();
    // The W-3C year, and the W-2 family on pre-printed paper.
    const bool w3c = m_setup.isChosen("W3C") && !s.box1096;
    fraYear->setVisible(w3c);
    if (w3c)
        fraPayees->hide();
    const bool w2Family = m_setup.isChosen("W2") || w3 || m_setup.isChosen("W2C") || m_setup.isChosen("W3C");
    // isHidden() asks whether the list itself was hidden, not whether it can be seen. A W-3, whose
    // lists disappear because their frame is hidden, can therefore still pass this test and be put
    // on pre-printed paper.
    if (w2Family && !empty && !lstPayees->isHidden()) {
        m_setup.choosePaper(Paper::Preprinted);
        m_setup.state().irsApprovalShown = m_setup.state().irsApprovalTicked = false;
    } else {
        fraYear->hide();
    }
    if (s.box1096 || w3 || m_setup.isChosen("W3C")) {
        // Overrules what the totals decided above. With 3 lines in the unprinted list, Preview and
        // Print are off; with none there and some in the printed list, both are on. Up and Down
        // are off in either case.
        const bool toPrint = lstPayees->count() > 0;
        cmdPreview->setEnabled(!toPrint);
        cmdPrint->setEnabled(!toPrint);
        cmdUp->setEnabled(false);
        cmdDown->setEnabled(false);
        cmdSelectAll->setEnabled(true);
    }
    // Has to follow the transmittal block, which turns Select All on, and also Preview and Print
    // when the unprinted list is empty. A payer without returns must end with all five commands
    // off.
    if (empty) {
        for (QWidget* command : {static_cast<QWidget*>(cmdPreview), static_cast<QWidget*>(cmdPrint),
                                 static_cast<QWidget*>(cmdUp), static_cast<QWidget*>(cmdDown),
                                 static_cast<QWidget*>(cmdSelectAll)})
            command->setEnabled(false);
    }
    if (s.formLink == QLatin1String("1094B") || s.formLink == QLatin1String("1094C"))
        cmdDown->setEnabled(false);
}

// Shows the stored alignment of the chosen form type. The items are exchanged first, then the
// stored texts are limited and loaded, and the offsets come last because SetAlignmentTwips reads
// the texts from the boxes. Without a form type the boxes keep their texts.
void frmTaxPrint::refreshAlignment()
{
    const PrintSetupState& s = m_setup.state();
    if (m_lineItems != s.lineItems)
        fillLines(cboLineUpDown, s.lineItems);
    if (m_columnItems != s.columnItems)
        fillLines(cboLeftRight, s.columnItems);
    // Runs before the load, so that the texts loaded below are already cut back to what the lists
    // offer.
    const WorkOutcome limited = m_alignment.LimitAlignment();
    WorkOutcome loaded{true, {}};
    if (!s.formLink.isEmpty()) {
        const AlignmentLoad load = m_alignment.LoadAlignment(s.formLink, s.box1096);
        showAlignmentText(cboLineUpDown, load.texts.upDown);
        showAlignmentText(cboLeftRight, load.texts.leftRight);
        showAlignmentText(cboForm2Alignment, load.texts.secondForm);
        loaded = load.outcome;
    }
    SetAlignmentTwips();
    tellAlignmentRefresh(limited, loaded);
}

void frmTaxPrint::tellAlignmentRefresh(const WorkOutcome& limited, const WorkOutcome& loaded)
{
    // Success of both steps re-arms the message. The refresh runs on every payer change, so a
    // lasting failure would otherwise be told again and again: failure, failure, success, failure
    // gives a message on the first and the fourth.
    if (limited && loaded) {
        m_alignmentFailureTold = false;
        return;
    }
    if (std::exchange(m_alignmentFailureTold, true))
        return;
    // When both steps failed, the load is the one told, since it leaves the alignment of the
    // chosen form type unknown.
    if (!loaded)
        TellNotDone(m_prompter, QStringLiteral("The form alignment of this form type could not be read."), loaded.reason,
                    kTitle, MsgIcon::Exclamation);
    else
        TellNotDone(m_prompter,
                    QStringLiteral("The stored form alignments could not be cut back to what the lists offer."),
                    limited.reason, kTitle, MsgIcon::Exclamation);
}

void frmTaxPrint::showAlignmentText(QComboBox* combo, const QString& text)
{
    // findText gives -1 for a text that is not among the items, and setting that index empties the
    // edit field. The text must therefore be written after the index.
    combo->setCurrentIndex(combo->findText(text));
    combo->setEditText(text);
}

// Gathers the state and the three texts for the free function of the same name and keeps its
// result in m_twips. That function may answer with other texts than it was given; the boxes are
// then corrected to match the offsets in use.
void frmTaxPrint::SetAlignmentTwips()
{
    const PrintSetupState& s = m_setup.state();
    AlignmentScreenChoice choice;
    choice.formKey = s.formLink;
    choice.form1096 = s.box1096;
    choice.irsApproval = s.irsApprovalTicked;
    // Element 0 is the 2-up layout, in the same order as the layouts array of applySetup.
    choice.twoUpEnabled = s.layoutEnabled[0];
    choice.twoUp = s.layout == SheetLayout::TwoUp;
    choice.threeUp = s.layout == SheetLayout::ThreeUp;
    choice.blankPaper = s.paper == Paper::Blank;
    choice.texts = {cboLineUpDown->currentText(), cboLeftRight->currentText(), cboForm2Alignment->currentText()};
    // The leading colons are needed: without them the name would find this member function instead
    // of the free one.
    m_twips = ::SetAlignmentTwips(choice);
    if (m_twips.shown.upDown != choice.texts.upDown)
        showAlignmentText(cboLineUpDown, m_twips.shown.upDown);
    if (m_twips.shown.leftRight != choice.texts.leftRight)
        showAlignmentText(cboLeftRight, m_twips.shown.leftRight);
    if (m_twips.shown.secondForm != choice.texts.secondForm)
        showAlignmentText(cboForm2Alignment, m_twips.shown.secondForm);
}

void frmTaxPrint::cmdAlign_Click()
{
    const PrintSetupState& s = m_setup.state();
    const AlignmentTexts texts{cboLineUpDown->currentText(), cboLeftRight->currentText(),
                               cboForm2Alignment->currentText()};
    // The lists keep the texts the user picked, and the offsets what the file holds.
    const WorkOutcome saved = m_alignment.SaveAlignment(s.formLink, s.box1096, texts, s.secondFormAlignShown);
    if (!saved) {
        TellNotDone(m_prompter, QStringLiteral("The form alignment was not saved."),
                    saved.reason.isEmpty() ? QStringLiteral("The data file holds no alignment of this form type.")
                                           : saved.reason,
                    kTitle, MsgIcon::Critical);
        return;
    }
    SetAlignmentTwips();
}

void frmTaxPrint::cboMethod_Click()
{
    // The host has to know the method first, because cboPayer_Click asks it for the filing method
    // when it reads the W-3 or 1096 totals.
    m_host.setFilingMethods(cboMethod->currentData().toString());
    m_setup.choosePaper(Paper::Preprinted);
    cboPayer_Click();
    applySetup();
}

// Copies the choices of the screen into one value, so the work on it does not depend on widgets
// that change meanwhile. A null list gives a context without returns, and a missing payer gives
// key 0.
PrintContext frmTaxPrint::context(const QListWidget* list) const
{
    const PrintSetupState& s = m_setup.state();
    PrintContext context;
    context.formKey = s.formLink;
    context.payerKey = payerKey().value_or(0);
    context.payerText = cboPayer->currentText();
    context.corrected = chkCorrected->isChecked();
    context.copyA = s.copyTicked[CopyA];
    context.copyB = s.copyTicked[CopyB];
    context.copyC = s.copyTicked[CopyC];
    context.copyD = s.copyTicked[CopyD];
    context.copy1 = s.copyTicked[Copy1];
    context.copy2 = s.copyTicked[Copy2];
    auto check = [](bool ticked) { return ticked ? CheckValue::Ticked : CheckValue::Unticked; };
    context.voidForms = check(s.voidTicked);
    context.totalForm = check(s.totalTicked);
    context.secondForm = check(s.secondFormTicked);
    context.continuation = s.continuationTicked;
    context.maskRecipientTin = s.tinMaskingYes;
    for (int row : list ? SelectedRows(*list) : std::vector<int>()) {
        const QListWidgetItem* item = list->item(row);
        // Chosen lines without a person id are passed over, so returns can be empty although lines
        // are highlighted; markChosen then reports that nothing is chosen.
        if (item->data(kPersIdRole).isValid())
            context.returns.append({item->data(kPersIdRole).toLongLong(), item->data(kClientIdRole).toString()});
    }
    context.w3State = cboState->currentText();
    context.w3cYear = cboYear->currentText();
    context.w3cState = cboState3C->currentText();
    return context;
}

// Moves the chosen returns by changing their printed marks in the data file, not by moving lines:
// printed true marks those of the upper list, false unmarks those of the lower one. The refresh
// afterwards makes them appear in the other list. An empty list is passed over silently, while a
// list with nothing chosen gets a message.
void frmTaxPrint::markChosen(QListWidget* list, bool printed)
{
    if (list->count() == 0)
        return;
    // Taken before the work starts, because the refresh that follows rebuilds the lists and drops
    // their selection.
    const PrintContext chosen = context(list);
    if (chosen.returns.isEmpty()) {
        m_prompter.msgBox(printed ? NoneChosenForDownText() : NoneChosenForUpText(), int(MsgIcon::Critical), kTitle);
        return;
    }
    // Marks the data file refuses are told with its reason, and the lists stay as they
    // were, the returns still chosen for the same click.
    if (!RunUnitOfWork(m_db, m_prompter, QStringLiteral("The chosen returns could not be marked. Nothing was changed."),
                       kTitle, [&] {
                           return (printed ? MarkChosenPrinted(m_db, chosen) : UnmarkChosenPrinted(m_db, chosen))
                                  == MarkResult::Marked;
                       }))
        return;
    refreshPayeeAnalysis();
    if (!printed)
        Enable1094Commands();
}

void frmTaxPrint::cmdDown_Click()
{
    markChosen(lstPayees, true);
}

void frmTaxPrint::cmdUp_Click()
{
    markChosen(lstPrinted, false);
}

void frmTaxPrint::applySetup()
{
    // Stays up until the last line, so no early return may be put in between: the flag would
    // remain set and the handlers would go on ignoring the user's clicks.
    m_applying = true;
    const PrintSetupState& s = m_setup.state();
    m_host.setFormLink(s.formLink);
    // The form list shows the chosen type; without a payer it keeps asking for one.
    if (payerKey()) {
        const QSignalBlocker blocker(cboTaxForm);
        // A form type that is not in the list gives -1 and leaves the entry shown as it is.
        const int index = cboTaxForm->findData(s.formLink);
        if (index >= 0)
            cboTaxForm->setCurrentIndex(index);
    }
    opt1096->setChecked(s.box1096);
    opt1096->setVisible(s.box1096Group);
    chkCorrected->setVisible(s.box1096Group);
    QRadioButton* layouts[] = {opt2Up, opt3Up, opt4Horiz, opt4Vert};
    for (int i = 0; i < 4; ++i) {
        // An auto-exclusive radio button that is checked cannot be unchecked by code. Lifting the
        // rule for a moment lets a state without a layout clear all four buttons.
        layouts[i]->setAutoExclusive(false);
        // Button 0 stands for layout value 1 and button 3 for value 4; any other value leaves the
        // four unticked. The order of the array must follow the layout values.
        layouts[i]->setChecked(int(s.layout) == i + 1);
        layouts[i]->setAutoExclusive(true);
        layouts[i]->setEnabled(s.layoutEnabled[i] && s.formatFrameEnabled);
    }
    // The same release as for the layouts, here for both buttons before either is set, so that
    // neither paper needs to be chosen.
    for (QRadioButton* paper : {optPreprinted, optLaser})
        paper->setAutoExclusive(false);
    optPreprinted->setChecked(s.paper == Paper::Preprinted);
    optLaser->setChecked(s.paper == Paper::Blank);
    for (QRadioButton* paper : {optPreprinted, optLaser})
        paper->setAutoExclusive(true);
    optPreprinted->setEnabled(s.preprintedEnabled);
    optLaser->setEnabled(s.blankEnabled);
    for (int i = 0; i < CopyCount; ++i) {
        chkCopies[i]->setChecked(s.copyTicked[i]);
        // A copy box needs its own flag and that of the copy frame; the tick is written either
        // way, so a disabled box still shows the state.
        chkCopies[i]->setEnabled(s.copyEnabled[i] && s.copyFrameEnabled);
    }
    fraOrientation->setVisible(s.orientationFrameShown);
    for (QRadioButton* orientation : {optLandscape, optPortrait})
        orientation->setAutoExclusive(false);
    optLandscape->setChecked(s.orientation == PageOrientation::Landscape);
    optPortrait->setChecked(s.orientation == PageOrientation::Portrait);
    for (QRadioButton* orientation : {optLandscape, optPortrait})
        orientation->setAutoExclusive(true);
    // Follows a flag of its own, apart from the one for the orientation frame, so the continuation
    // box can be shown without the two orientation buttons.
    chkContinuation->setVisible(s.orientationShown);
    chkContinuation->setChecked(s.continuationTicked);
    fraPage1094C->setVisible(s.page1094CShown);
    chkEfile->setChecked(s.efile);
    fraAlign->setEnabled(s.alignFrameEnabled);
    // cboPayer_Click sets the visibility of the year frames too. Where applySetup runs after it,
    // as on a change of filing method or correction, the flags of the state decide.
    fraYear->setVisible(s.yearFrame);
    fraYearW2C->setVisible(s.yearFrameW2C);
    applySecondFormAlignment();
    cboForm2Alignment->setEnabled(s.secondFormAlignEnabled);
    opt1096->setEnabled(s.box1096Enabled && m_printFramesEnabled);
    applyCopyOptions();
    // Lowered after applyCopyOptions, so that boxes written there are covered as well.
    m_applying = false;
}

