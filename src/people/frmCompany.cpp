/*
 * Runs the payer screen: builds its controls, loads the current payer, follows unsaved edits and
 * fits the address boxes to the country. Data travels as a PayerRecord: payerFromScreen takes it
 * from the boxes, LoadCurrentPayer works on it and showPayer writes it back. Writing a box can set
 * the unsaved mark just as typing does, so Form_Load, reloadPayer and ClearForm reset
 * bPayerChanged after their writes, and Form_Activate reloads only while it is off. Form_Load is
 * the starting point and fills the lists before it loads a payer.
 */
#include "frmCompany.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "DBObj.h"
#include "PayerScreenGlobals.h"
#include "PayerScreenHost.h"
#include "Prompter.h"
#include "ScreenCombos.h"
#include "ScreenLists.h"
#include "ScreenWidgets.h"
#include "TextHelpers.h"
#include "WaitMs.h"
#include "frmMasterPayers.h"
#include "modCompany.h"

namespace {

const QString kTypePrompt = QStringLiteral("Type (For W2 Only)");
const QString kKindPrompt = QStringLiteral("Kind (For W3 Only)");

}

using namespace ScreenWidgets;

frmCompany::frmCompany(DBObj& db, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_prompter(prompter)
    , m_einPrefixes(db)
{
    setObjectName(QStringLiteral("frmCompany"));
    // The dialog deletes itself when it closes, so it has to live on the heap, and a plain pointer
    // to it is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Payer/Company"));
    // Sets the control pointers that the other methods use unchecked, so it has to run before any
    // of them.
    buildControls();
    guardEntries();
}

frmCompany::~frmCompany() = default;

void frmCompany::setHost(PayerScreenHost* host)
{
    // Best set before Form_Load, which already asks the host for the main window, the payer key
    // and the caption. With no host, the screen is placed by its parent window, the status line is
    // left alone and the navigator's key counts as empty.
    m_host = host;
}

void frmCompany::setOverview(frmMasterPayers* overview)
{
    // showCurrentPayer reads the chosen payer's key from the overview's lblPayerID; with no
    // overview, that key is empty.
    m_overview = overview;
}

void frmCompany::buildControls()
{
    // Eleven characters hold an SSN with its two dashes, and also the text APPLIED FOR; an EIN
    // with its dash needs ten.
    txtTIN = lineEdit(this, "txtTIN", 11);
    optEIN = new QRadioButton(QStringLiteral("EIN"), this);
    optEIN->setObjectName(QStringLiteral("optEIN"));
    optSSN = new QRadioButton(QStringLiteral("SSN"), this);
    optSSN->setObjectName(QStringLiteral("optSSN"));
    txtCoName = lineEdit(this, "txtCoName", 40);
    txtName2 = lineEdit(this, "txtName2", 39);
    txtAddress1 = lineEdit(this, "txtAddress1", 40);
    txtAddress2 = lineEdit(this, "txtAddress2", 40);
    cboCountry = comboBox(this, "cboCountry");
    cboProvince = comboBox(this, "cboProvince");
    txtLocale = lineEdit(this, "txtLocale", 23);
    Label8 = new QLabel(QStringLiteral("City, State, Zip code:"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    // The font is copied from the label and changed, so family and size stay those of the screen.
    QFont bold = Label8->font();
    bold.setBold(true);
    Label8->setFont(bold);
    txtCity = lineEdit(this, "txtCity", 29);
    cboState = stateCombo(this, "cboState");
    txtZip = lineEdit(this, "txtZip", 10);
    txtPostal = lineEdit(this, "txtPostal", 15);
    txtPostal->setPlaceholderText(QStringLiteral("Postal code"));
    cmdStateID = button(this, "cmdStateID", QStringLiteral("  State ID  "));
    txtPhone = lineEdit(this, "txtPhone");
    cboType = comboBox(this, "cboType");
    cboKind = comboBox(this, "cboKind");
    txtContactName = lineEdit(this, "txtContactName", 40);
    txtEmail = lineEdit(this, "txtEmail", 40);
    txtOfficeCode = lineEdit(this, "txtOfficeCode", 4);
    pnlStatus = new QLabel(this);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setFrameShape(QFrame::Panel);
    pnlStatus->setFrameShadow(QFrame::Sunken);

    cmdHelp = button(this, "cmdHelp", QStringLiteral("Help"), QStringLiteral("Display Help for Recipient"));
    cmdDelete = button(this, "cmdDelete", QStringLiteral("&Delete"), QStringLiteral("Delete current payer/company"));
    cmdClose = button(this, "cmdClose", QStringLiteral("Cancel"), QStringLiteral("Close Payer/Company form"));
    // The doubled ampersand shows as one. A single one would make a shortcut of the character
    // after it, as it does in &Delete.
    cmdNew = button(this, "cmdNew", QStringLiteral("Save && Add Another"), QStringLiteral("Create new payer/company"));
    cmdSave = button(this, "cmdSave", QStringLiteral("Save"), QStringLiteral("Save payer/company information"));

    lblCo = hiddenLabel(this, "lblCo");
    lblCountryCode = hiddenLabel(this, "lblCountryCode");
    lblCountryName = hiddenLabel(this, "lblCountryName");
    lblPayerName = hiddenLabel(this, "lblPayerName");
    txtSSN = lineEdit(this, "txtSSN", 11);
    txtForeignProvince = lineEdit(this, "txtForeignProvince");
    txtForeignPostal = lineEdit(this, "txtForeignPostal");
    txtCanadaPostal = lineEdit(this, "txtCanadaPostal", 15);
    txtCSZ = lineEdit(this, "txtCSZ");
    txtFull = lineEdit(this, "txtFull");
    // Hidden boxes still carry data: a loaded SSN, for one, arrives in txtSSN, and
    // showCurrentPayer moves it from there into the visible txtTIN.
    for (QLineEdit* hidden : {txtSSN, txtForeignProvince, txtForeignPostal, txtCanadaPostal, txtCSZ, txtFull})
        hidden->hide();
    cboCountryList = comboBox(this, "cboCountryList");
    cboCountryList->hide();
    chkSelComp = new QCheckBox(QStringLiteral("Self-Employed:"), this);
    chkSelComp->setObjectName(QStringLiteral("chkSelComp"));
    chkSelComp->hide();
    chkChgMade = new QCheckBox(QStringLiteral("Changes Made?"), this);
    chkChgMade->setObjectName(QStringLiteral("chkChgMade"));
    chkChgMade->hide();
    chkNewRec = new QCheckBox(QStringLiteral("New Record?"), this);
    chkNewRec->setObjectName(QStringLiteral("chkNewRec"));
    chkNewRec->hide();
    cmdBlankScreen = button(this, "cmdBlankScreen", QStringLiteral("Blank"));
    cmdBlankScreen->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    // Made without a parent because it is nested in the outer layout further down; given this as
    // parent, it would become the dialog's own layout. row goes up only with the last item of a
    // line, so a caption and its box share one number.
    auto* grid = new QGridLayout;
    int row = 0;
    auto tinRow = new QHBoxLayout;
    tinRow->addWidget(txtTIN);
    tinRow->addWidget(optEIN);
    tinRow->addWidget(optSSN);
    tinRow->addStretch();
    grid->addWidget(caption(this, QStringLiteral("Payer/Company TIN:")), row, 0);
    grid->addLayout(tinRow, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Payer/CompanyName:")), row, 0);
    grid->addWidget(txtCoName, row++, 1);
    grid->addWidget(txtName2, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Address Line 1:")), row, 0);
    grid->addWidget(txtAddress1, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Suite: "), false), row, 0);
    grid->addWidget(txtAddress2, row++, 1);
    auto* countryRow = new QHBoxLayout;
    countryRow->addWidget(cboCountry, 3);
    countryRow->addWidget(cboProvince, 2);
    // Province and locale share this line, and placeProvinceBox shows one of them at a time. ZIP
    // and postal code share the city line in the same way through placeZipBox.
    countryRow->addWidget(txtLocale, 2);
    grid->addWidget(caption(this, QStringLiteral("Country, Province / Locale:")), row, 0);
    grid->addLayout(countryRow, row++, 1);
    auto* cityRow = new QHBoxLayout;
    cityRow->addWidget(txtCity, 3);
    cityRow->addWidget(cboState, 1);
    cityRow->addWidget(txtZip, 2);
    cityRow->addWidget(txtPostal, 2);
    grid->addWidget(Label8, row, 0);
    grid->addLayout(cityRow, row++, 1);
    auto* stateIdRow = new QHBoxLayout;
    stateIdRow->addWidget(cmdStateID);
    stateIdRow->addStretch();
    grid->addWidget(caption(this, QStringLiteral("State ID:"), false), row, 0);
    grid->addLayout(stateIdRow, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Telephone:")), row, 0);
    grid->addWidget(txtPhone, row++, 1);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(cboType);
    typeRow->addWidget(cboKind);
    grid->addWidget(caption(this, QStringLiteral("Payer Type,  Employer Kind:"), false), row, 0);
    grid->addLayout(typeRow, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Contact Name:")), row, 0);
    grid->addWidget(txtContactName, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Contact Email:"), false), row, 0);
    grid->addWidget(txtEmail, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Location Code:"), false), row, 0);
    grid->addWidget(txtOfficeCode, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("BOLD fields are REQUIRED fields"), false), row++, 1);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    auto* buttons = new QHBoxLayout(panel);
    for (QPushButton* b : {cmdHelp, cmdDelete, cmdClose, cmdNew, cmdSave})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(pnlStatus);
    layout->addWidget(panel);

    // Qt runs the filter installed last first, so the screen's eventFilter sees a key before the
    // typing limit set in lineEdit does. For cboState and cboKind the filter sits on the combo
    // itself, which is the focus proxy of its line edit and gets the keys.
    for (QWidget* box : std::initializer_list<QWidget*>{
             txtTIN, txtSSN, txtCoName, txtName2, txtAddress1, txtAddress2, txtCity, txtZip, txtPostal, txtLocale,
             txtPhone, txtContactName, txtEmail, txtOfficeCode, cboState, cboKind})
        box->installEventFilter(this);

    connect(cmdNew, &QPushButton::clicked, this, &frmCompany::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmCompany::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmCompany::cmdDelete_Click);
    connect(cmdBlankScreen, &QPushButton::clicked, this, &frmCompany::cmdBlankScreen_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCompany::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmCompany::cmdHelp_Click);
    connect(cmdStateID, &QPushButton::clicked, this, &frmCompany::cmdStateID_Click);
    // activated fires when the user picks an entry, not when code sets the index or the text. Code
    // that needs one of these handlers has to call it, as LoadPayerToScreen does with
    // cboCountry_Click.
    connect(cboCountry, &QComboBox::activated, this, &frmCompany::cboCountry_Click);
    connect(cboCountryList, &QComboBox::activated, this, &frmCompany::cboCountryList_Click);
    connect(cboState, &QComboBox::activated, this, &frmCompany::cboState_Click);
    connect(cboType, &QComboBox::activated, this, &frmCompany::cboType_Click);
    connect(cboKind, &QComboBox::activated, this, &frmCompany::cboKind_Click);
    // toggled also fires when code checks the option, so the click rule runs then too. It fires
    // for the option that loses its mark as well, which the test of `on` leaves out.
    connect(optEIN, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optEIN_Click();
    });
    connect(optSSN, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optSSN_Click();
    });
    connect(Timer1, &QTimer::timeout, this, &frmCompany::Timer1_Timer);

    // Every change of these boxes' texts, the user's or the screen's own (a placeholder put
    // back on leaving the city or ZIP, the TIN laid out again, the city line composed by
    // Save), marks unsaved data while a TIN is entered; loading, activating and clearing
    // clear the mark after they have written the boxes.
    for (QLineEdit* box : {txtAddress1, txtAddress2, txtCity, txtCoName, txtContactName, txtCSZ, txtEmail, txtName2,
                           txtOfficeCode, txtPhone, txtZip})
        connect(box, &QLineEdit::textChanged, this, &frmCompany::markEdited);
    connect(txtTIN, &QLineEdit::textChanged, this, &frmCompany::tinEdited);
    for (QComboBox* combo : {cboCountry, cboKind, cboProvince, cboState, cboType}) {
        // The line edit reports typed and program-set text; activated also reports a pick of the
        // entry already shown, which changes no text.
        connect(combo->lineEdit(), &QLineEdit::textChanged, this, &frmCompany::markEdited);
        connect(combo, &QComboBox::activated, this, &frmCompany::markEdited);
    }
}

void frmCompany::fillLists()
{
    cboState->clear();
    AddComboEntries(*cboState, FillDistinctList(m_db, QStringLiteral("States"), QStringLiteral("State")));
    AddComboEntries(*cboProvince, FillDistinctList(m_db, QStringLiteral("Province"), QStringLiteral("ProvinceName")));
    AddComboEntries(*cboCountry, FillCodeList(m_db, QStringLiteral("SSA_Country"), QStringLiteral("CountryCode"),
                                              QStringLiteral("CountryName"), QStringLiteral("IDNumber")));
    // FillDistinctList puts an empty entry first. The province list goes without it, and if the
    // table could not be read, the list ends up empty.
    if (cboProvince->count() > 0)
        cboProvince->removeItem(0);
    cboCountryList->setEditText(QStringLiteral("US"));

    cboType->clear();
    cboType->addItems({QString(), QStringLiteral("941 (Regular)"), QStringLiteral("943 (Agricultural)"),
                       QStringLiteral("944 (Annual)"), QStringLiteral("Military"), QStringLiteral("Railroad (CT-1)"),
                       QStringLiteral("Household Employer"), QStringLiteral("Medicare Govt. Emp.")});
    cboKind->clear();
    cboKind->addItems({QString(), QStringLiteral("None Apply"), QStringLiteral("501c non-govt."),
                       QStringLiteral("State/local non-501c"), QStringLiteral("State/local 501c"),
                       QStringLiteral("Federal govt.")});
    for (QComboBox* combo : {cboCountry, cboProvince, cboState, cboType})
        SizeDropDown(*combo);
}

void frmCompany::Form_Load()
{
    // The host's main window comes first, then the window of the parent. With neither, the dialog
    // stays where Qt puts it.
    QWidget* main = m_host ? m_host->mainWindow() : nullptr;
    if (!main)
        main = parentWidget() ? parentWidget()->window() : nullptr;
    if (main) {
        // sizeHint stands in for the size, as the dialog may not be laid out yet. The vertical
        // shift is added after halving, the one in the next line before it, so only half of that
        // counts. At 96 dpi, a main window of 1200 by 800 and a hint of 700 by 600 give top 100 +
        // 53 = 153 and left (1200 + 133 - 700) / 2 = 316. qMax keeps the dialog from starting
        // above or left of the main window.
        const int top = qMax(0, (main->height() - sizeHint().height()) / 2 + twipsToPixels(this, 800));
        const int left = qMax(0, (main->width() + twipsToPixels(this, 2000) - sizeHint().width()) / 2);
        move(main->geometry().topLeft() + QPoint(left, top));
    }
    // Has to come before the load, which looks up the payer's country among the entries, and the
    // clear calls in it would wipe loaded texts.
    fillLists();

    QPalette grey = palette();
    grey.setColor(QPalette::Window, kScreenGrey);
    setPalette(grey);
    setAutoFillBackground(true);

    LoadPayerToScreen();
    if (txtCoName->text().isEmpty())
        txtCoName->setText(QStringLiteral("Select Payer"));
    // The load and the text just set may have raised the mark. LoadPayerToScreen does not reset it
    // when it stops at an incomplete payer, so it is reset here in either case.
    bPayerChanged = false;
    raise();
}

void frmCompany::LoadPayerToScreen()
{
    // The record starts as a copy of the screen, so a field that neither the clearing nor the load
    // touches comes back as it was.
    PayerRecord payer = payerFromScreen();
    ClearPayerFields(payer, gPayerEditFromForm);
    showCurrentPayer(payer, TinKind::EIN);
    // An empty code leaves the remembered one as it is.
    if (!txtOfficeCode->text().isEmpty())
        sOrigOfficeCode = txtOfficeCode->text();
    if (!txtCoName->text().isEmpty()) {
        cmdStateID->setEnabled(true);
        if (m_host) {
            gCurrentPayer = m_host->mainPayerCaption();
            m_host->setMainStatus(QStringLiteral("Company: ") + txtCoName->text() + QStringLiteral(" ")
                                  + txtName2->text());
        }
    }
    // Emptied before the completeness check below reads the box, so a text that starts with three
    // underscores counts there as no phone number.
    if (txtPhone->text().startsWith(QStringLiteral("___")))
        txtPhone->clear();
    setStatusRed(false);
    if (!txtCoName->text().isEmpty())
        txtCoName->show();

    // An empty country code stands for the United States.
    ShowCountryEntry(*cboCountry, lblCountryCode->text().isEmpty() ? kUnitedStates : lblCountryName->text());
    cboCountry->setEnabled(true);
    // Called by hand, since setting the entry from code does not fire activated. It settles
    // lblCountryCode and lblCountryName from the entry shown, and the lines below go by
    // lblCountryName, so it has to run before them.
    cboCountry_Click();

    CityLineParts parts{txtCity->text(),    cboState->currentText(),  txtZip->text(),
                        cboProvince->currentText(), txtLocale->text(), txtPostal->text(),
                        lblCountryName->text()};
    txtCSZ->setText(LoadedCityLine(parts));
    cboProvince->setEnabled(lblCountryName->text() == kCanada);
    // cboCountry_Click has already arranged the boxes, but with the province left out of the Tab
    // order; this second call puts it back in for Canada.
    arrangeAddress(lblCountryName->text(), true);
    WaitMs(300);

    // Only a payer with both a key and a name is checked, so a blank screen raises no message.
    if (!lblCo->text().isEmpty() && !txtCoName->text().isEmpty()) {
        lblPayerName->setText(txtCoName->text());
        LoadedPayerFields loaded;
        loaded.address = {txtCoName->text(),         txtAddress1->text(), txtCity->text(),
                          cboState->currentText(),   txtZip->text(),      cboProvince->currentText(),
                          txtPostal->text(),         txtPhone->text(),    lblCountryName->text()};
        loaded.tin = txtTIN->text();
        loaded.ssn = txtSSN->text();
        loaded.contactName = txtContactName->text();
        // An incomplete payer ends the load here. The rest has to be skipped, because the
        // stopBlink further down would end the blinking that has just begun.
        if (LoadedPayerIncomplete(loaded)) {
            say(QStringLiteral("Incomplete Information."), static_cast<int>(MsgIcon::Critical));
            startBlink();
            return;
        }
    }
    // Both prompts are ordinary edit text, not placeholders, so payerFromScreen hands them back as
    // the values of cboType and cboKind.
    if (cboType->currentText().isEmpty())
        cboType->setEditText(kTypePrompt);
    if (cboKind->currentText().isEmpty())
        cboKind->setEditText(kKindPrompt);
    // Type and kind are open to a payer with an EIN and closed to one with an SSN. With neither
    // option checked, both boxes stay as they are.
    if (optSSN->isChecked()) {
        cboType->setEnabled(false);
        cboKind->setEnabled(false);
    } else if (optEIN->isChecked()) {
        cboType->setEnabled(true);
        cboKind->setEnabled(true);
    }
    chkChgMade->setChecked(true);
    chkNewRec->setChecked(false);
    stopBlink();
    m_blinkTicks = 0;
    bPayerChanged = false;
}

void frmCompany::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first showing by the program counts. A spontaneous show event comes from the window
    // system, as when a minimised window is restored, and later returns to the screen are left to
    // changeEvent.
    if (!m_activated && !event->spontaneous()) {
        m_activated = true;
        Form_Activate();
    }
}

void frmCompany::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_activated)
        return;
    // std::exchange reads and clears m_deactivated in one step, so one departure gives one
    // Form_Activate. Closing a message box runs nothing here, because a message box does not set
    // the flag.
    if (isActiveWindow()) {
        // Back from another screen of the program (the State ID screen, say).
        if (std::exchange(m_deactivated, false))
            Form_Activate();
        return;
    }
    // Another screen of the program took over; a message box, or another program, is no
    // change of screen.
    QWidget* active = QApplication::activeWindow();
    // activeWindow is null while another program is in front, which is why a null does not count
    // as a change of screen. The test of m_deactivated keeps Form_Deactivate to one run for each
    // departure.
    if (active && active != this && !qobject_cast<QMessageBox*>(active) && !m_deactivated) {
        m_deactivated = true;
        Form_Deactivate();
    }
}

void frmCompany::Form_Activate()
{
    if (m_host)
        m_host->setMainStatus(QStringLiteral("Payer Information"));
    // With gPayerEditFromMaster set, the payer on the screen is left alone and both buttons keep
    // their state.
    if (!gPayerEditFromMaster) {
        // Reloading reads the data file, which a backup or a restore may hold closed; and
        // a reload would throw away what the user has typed and not saved yet. Delete and
        // "Save & Add Another" go off all the same.
        if (m_db.IsOpen() && !bPayerChanged)
            reloadPayer();
        cmdDelete->setEnabled(false);
        cmdNew->setEnabled(false);
    }
    // With the cursor at the start, a long province name shows its beginning.
    cboProvince->lineEdit()->setCursorPosition(0);
}

void frmCompany::reloadPayer()
{
    // A lighter load than LoadPayerToScreen: it does not call ClearPayerFields, arrange the
    // address boxes or check for missing data. It also passes SSN, not EIN, as the kind for a
    // payer whose number is only applied for.
    showCurrentPayer(payerFromScreen(), TinKind::SSN);
    bPayerChanged = false;
}

void frmCompany::showCurrentPayer(PayerRecord payer, TinKind appliedForKind)
{
    // Both candidate keys are collected here, and PayerNumberToLoad gets them together with the
    // two flags that tell where the edit was started.
    const QString overviewKey = m_overview ? m_overview->lblPayerID->text() : QString();
    const QString navigatorKey = m_host ? m_host->navigatorPayerKey() : QString();
    LoadCurrentPayer(m_db, payer, PayerNumberToLoad(gPayerEditFromForm, gPayerEditFromMaster, overviewKey, navigatorKey));
    showPayer(payer);
    // A number in txtTIN with nothing in txtSSN is an EIN. This has to be tested before the block
    // below, which moves an SSN into txtTIN and empties txtSSN; tested afterwards, every SSN would
    // look like an EIN.
    if (!txtTIN->text().trimmed().isEmpty() && txtSSN->text().trimmed().isEmpty())
        chooseTinKind(TinKind::EIN);
    if (!txtSSN->text().trimmed().isEmpty()) {
        txtTIN->setText(txtSSN->text());
        txtSSN->clear();
        // The text for a number applied for does not tell its kind, so the caller's choice
        // decides; any other text that came from txtSSN is an SSN.
        chooseTinKind(txtTIN->text() == AppliedForText() ? appliedForKind : TinKind::SSN);
    }
}

void frmCompany::Form_Deactivate()
{
    if (m_host)
        m_host->setMainStatus(QString());
}

void frmCompany::ClearForm()
{
    for (QLineEdit* box : {txtAddress1, txtAddress2, txtCoName, txtTIN, txtSSN, txtContactName, txtEmail, txtPhone,
                           txtOfficeCode, txtLocale, txtPostal, txtCanadaPostal})
        box->setText(gEmptyText);
    cboProvince->setEditText(gEmptyText);
    lblCountryCode->setText(gEmptyText);
    lblCountryName->setText(gEmptyText);
    lblCo->setText(gEmptyText);
    // City, ST and ZIP are real text in the boxes, so payerFromScreen returns these words as
    // values until something replaces them.
    txtCity->setText(QStringLiteral("City"));
    cboState->setEditText(QStringLiteral("ST"));
    txtZip->setText(QStringLiteral("ZIP"));
    ShowCountryEntry(*cboCountry, kUnitedStates);
    chkSelComp->setChecked(false);
    // Comes last, because the writes above may set the mark again.
    bPayerChanged = false;
}

void frmCompany::MsgPause(int milliseconds)
{
    WaitMs(milliseconds);
}

PayerRecord frmCompany::payerFromScreen() const
{
    // The counterpart of showPayer. A field added to the record has to be handled in both, or a
    // trip through the record would put its default on the screen or lose what was typed.
    PayerRecord p;
    p.lblCo = lblCo->text();
    p.txtCoName = txtCoName->text();
    p.txtName2 = txtName2->text();
    p.txtTIN = txtTIN->text();
    p.txtSSN = txtSSN->text();
    p.optEIN = optEIN->isChecked();
    p.optSSN = optSSN->isChecked();
    p.txtAddress1 = txtAddress1->text();
    p.txtAddress2 = txtAddress2->text();
    p.txtCity = txtCity->text();
    p.cboState = cboState->currentText();
    p.txtZip = txtZip->text();
    p.cboProvince = cboProvince->currentText();
    p.txtLocale = txtLocale->text();
    p.txtPostal = txtPostal->text();
    p.txtForeignProvince = txtForeignProvince->text();
    p.txtCanadaPostal = txtCanadaPostal->text();
    p.cboCountry = cboCountry->currentText();
    p.lblCountryCode = lblCountryCode->text();
    p.lblCountryName = lblCountryName->text();
    p.txtOfficeCode = txtOfficeCode->text();
    p.txtContactName = txtContactName->text();
    p.txtPhone = txtPhone->text();
    p.txtEmail = txtEmail->text();
    p.cboType = cboType->currentText();
    p.cboKind = cboKind->currentText();
    p.chkSelComp = chkSelComp->isChecked();
    // Kept as a number, and showPayer checks the box for exactly 1, so any other value shows it
    // unchecked.
    p.chkNewRec = chkNewRec->isChecked() ? 1 : 0;
    p.chkChgMade = chkChgMade->isChecked() ? 1 : 0;
    p.lblPayerName = lblPayerName->text();
    p.Label8 = Label8->text();
    p.txtCSZ = txtCSZ->text();
    p.pnlStatus = pnlStatus->text();
    // A running blink is part of the record, so that showPayer does not stop it on the way back.
    p.Timer1 = Timer1->isActive();
    p.txtTINEnabled = txtTIN->isEnabled();
    return p;
}

void frmCompany::showPayer(const PayerRecord& p)
{
    // Writing an equal text would still move the cursor to the end and drop the selection, so
    // equal texts are left alone.
    auto setText = [](QLineEdit* box, const QString& text) {
        if (box->text() != text)
            box->setText(text);
    };
    auto setComboText = [](QComboBox* combo, const QString& text) {
        if (combo->currentText() != text)
            combo->setEditText(text);
    };
    lblCo->setText(p.lblCo);
    setText(txtCoName, p.txtCoName);
    setText(txtName2, p.txtName2);
    setText(txtTIN, p.txtTIN);
    setText(txtSSN, p.txtSSN);
    setText(txtAddress1, p.txtAddress1);
    setText(txtAddress2, p.txtAddress2);
    setText(txtCity, p.txtCity);
    setComboText(cboState, p.cboState);
    setText(txtZip, p.txtZip);
    setComboText(cboProvince, p.cboProvince);
    setText(txtLocale, p.txtLocale);
    setText(txtPostal, p.txtPostal);
    setText(txtForeignProvince, p.txtForeignProvince);
    setText(txtCanadaPostal, p.txtCanadaPostal);
    ShowCountryEntry(*cboCountry, p.cboCountry);
    lblCountryCode->setText(p.lblCountryCode);
    lblCountryName->setText(p.lblCountryName);
    setText(txtOfficeCode, p.txtOfficeCode);
    setText(txtContactName, p.txtContactName);
    setText(txtPhone, p.txtPhone);
    setText(txtEmail, p.txtEmail);
    setComboText(cboType, p.cboType);
    setComboText(cboKind, p.cboKind);
    chkSelComp->setChecked(p.chkSelComp);
    chkNewRec->setChecked(p.chkNewRec == 1);
    chkChgMade->setChecked(p.chkChgMade == 1);
    lblPayerName->setText(p.lblPayerName);
    Label8->setText(p.Label8);
    setText(txtCSZ, p.txtCSZ);
    pnlStatus->setText(p.pnlStatus);
    txtTIN->setEnabled(p.txtTINEnabled);
    // Done after the TIN boxes are filled, because choosing an option runs its click rule. Nothing
    // is chosen when the options already agree with the record, and EIN wins if the record has
    // both set.
    if (p.optEIN != optEIN->isChecked() || p.optSSN != optSSN->isChecked())
        chooseTinKind(p.optEIN ? TinKind::EIN : p.optSSN ? TinKind::SSN : TinKind::None);
    // A blink that is already running goes on and is not started anew.
    if (p.Timer1 && !Timer1->isActive())
        startBlink();
    else if (!p.Timer1)
        stopBlink();
}

void frmCompany::cboCountry_Click()
{
    // Entries begin with the country's name, so the bare text CANADA finds the entry that goes on
    // with the dashes and CA. An empty text matches the first entry.
    const qsizetype match = FirstEntryStartingWith(ComboEntries(*cboCountry), cboCountry->currentText());
    if (match >= 0)
        ShowEntry(*cboCountry, int(match));
    // The code comes from the entry's item data, not from its text. No match and an entry with a
    // blank code end the same way, as US and UNITED STATES.
    const QString code = match >= 0 ? cboCountry->itemData(int(match)).toString().trimmed() : QString();
    if (!code.isEmpty()) {
        lblCountryCode->setText(code);
        lblCountryName->setText(cboCountry->itemData(int(match), CodeListNameRole).toString().trimmed());
    } else {
        lblCountryCode->setText(QStringLiteral("US"));
        lblCountryName->setText(kUnitedStates);
    }
    const QString country = lblCountryName->text();
    // A country chosen on the open screen moves the cursor on to the box it needs next;
    // the loading's own run leaves it to the screen's first box.
    const bool chosen = isVisible();
    // The province is emptied as well as disabled, so one left from a Canadian address does not
    // stay in the record.
    if (country != kCanada) {
        cboProvince->setEditText(QString());
        cboProvince->setEnabled(false);
    } else {
        cboProvince->setEnabled(true);
        if (chosen)
            cboProvince->setFocus();
    }
    // Run before the focus moves below, so that txtLocale is already visible when it gets the
    // cursor.
    arrangeAddress(country, false);
    if (country == kUnitedStates) {
        if (chosen)
            txtCity->setFocus();
        Label8->setText(QStringLiteral("City, State, Zip code:"));
    } else {
        if (country != kCanada && chosen)
            txtLocale->setFocus();
        Label8->setText(QStringLiteral("City, postal code:"));
    }
}

void frmCompany::cboCountryList_Click()
{
    const QString choice = cboCountryList->currentText();
    if (choice == kUnitedStates || choice == kCanada) {
        cboCountry->setEditText(QString());
        cboCountry->setEnabled(false);
        // The United States gets an empty code here, which LoadPayerToScreen also reads as the
        // United States. The choice Other only frees cboCountry, and any other text changes
        // nothing.
        lblCountryCode->setText(choice == kCanada ? QStringLiteral("CA") : QString());
        lblCountryName->setText(choice);
    } else if (choice == QLatin1String("Other")) {
        cboCountry->setEnabled(true);
    }
}

void frmCompany::arrangeAddress(const QString& countryName, bool provinceTabStop)
{
    // Three layouts come out of these two tests. The United States shows province and ZIP with the
    // state open; Canada shows province and postal code; any other country, such as MEXICO, shows
    // locale and postal code. Outside the United States the state is emptied and closed.
    const bool us = countryName == kUnitedStates;
    const bool canada = countryName == kCanada;
    placeProvinceBox(us || canada);
    placeZipBox(us);
    if (us) {
        cboState->setEnabled(true);
    } else {
        cboState->setEditText(QString());
        cboState->setEnabled(false);
    }
    // ClickFocus takes the box out of the Tab order but still lets a mouse click reach it. Only
    // Canada, and only when the caller asks for it, makes it a Tab stop.
    cboProvince->setFocusPolicy(canada && provinceTabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void frmCompany::placeProvinceBox(bool inPlace)
{
    cboProvince->setVisible(inPlace);
    txtLocale->setVisible(!inPlace);
}

void frmCompany::placeZipBox(bool inPlace)
{
    txtZip->setVisible(inPlace);
    txtPostal->setVisible(!inPlace);
}

void frmCompany::cboState_Click()
{
    // The blink is stopped before the colour is put back, or a later tick could mark the box
    // again.
    stopBlink();
    setBackground(cboState, false);
    pnlStatus->clear();
    const qsizetype match = FirstEntryStartingWith(ComboEntries(*cboState), cboState->currentText());
    // Setting the index from code does not fire activated, so this handler does not call itself.
    if (match >= 0 && match != cboState->currentIndex())
        cboState->setCurrentIndex(int(match));
}

void frmCompany::cboType_Click()
{
    markEdited();
    // A payer with an SSN has no type, so the entry just picked is taken out again and the box is
    // closed.
    if (optSSN->isChecked()) {
        cboType->setEditText(QString());
        cboType->setEnabled(false);
    } else {
        cboType->setEnabled(true);
    }
}

void frmCompany::cboKind_Click()
{
    // The same rule as for the type: with the SSN option checked, the pick is undone.
    if (optSSN->isChecked()) {
        cboKind->setEditText(QString());
        cboKind->setEnabled(false);
    } else {
        cboKind->setEnabled(true);
    }
    markEdited();
}

void frmCompany::cboKind_LostFocus()
{
    // Goes by the text in the hidden SSN box, not by the option the two click handlers look at.
    const bool ssn = !txtSSN->text().isEmpty();
    if (ssn)
        cboKind->setEditText(QString());
    cboKind->setEnabled(!ssn);
}

void frmCompany::say(const QString& text, int icon, const QString& title)
{
    // Without a title of its own, a message goes out under Payer Data.
    m_prompter.msgBox(text, icon, title.isEmpty() ? QStringLiteral("Payer Data") : title);
}

qint64 frmCompany::payerKey() const
{
    // toLongLong clears ok for an empty text, for letters and for a number too large for 64 bits,
    // and each of these gives 0. A label of 42 with blanks around it gives 42, while 42A gives 0,
    // so callers can read 0 as no usable key.
    bool ok = false;
    const qint64 key = lblCo->text().trimmed().toLongLong(&ok);
    return ok ? key : 0;
}
