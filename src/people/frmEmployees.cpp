/*
 * Builds the recipient screen, loads one recipient into it and keeps the country, address and TIN
 * option controls in step with the record. The constructor makes the controls, and Form_Load fills
 * the lists, makes the binding and then reads the record; setHost and setOverview have to come
 * before it, as they say where the payer and recipient are found. LoadLine picks the source by two
 * global flags, oPersonBinding carries the columns into the boxes, and ShowLoadedRecipient works
 * out what the binding does not write. Filling boxes fires the same signals as typing, so
 * bRecipientChanged is cleared again after a load.
 */
#include "frmEmployees.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "BindingCodes.h"
#include "CForm.h"
#include "DBObj.h"
#include "EmployeeKeys.h"
#include "PayerScreenGlobals.h"
#include "RecipientAccountNumbers.h"
#include "RecipientFieldRules.h"
#include "RecipientScreenHost.h"
#include "RecipientScreenQueries.h"
#include "ScreenCombos.h"
#include "ScreenLists.h"
#include "ScreenWidgets.h"
#include "UnitedStates.h"
#include "frmMasterPayers.h"

using namespace ScreenWidgets;

frmEmployees::frmEmployees(DBObj& db, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_prompter(prompter)
    , m_einPrefixes(db)
{
    setObjectName(QStringLiteral("frmEmployees"));
    // The dialog deletes itself on closing, so it has to be created with new, and a pointer to it
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Recipient"));
    buildControls();
    guardEntries();
}

// Defined in this file because CForm is a complete type here, which destroying the pointer in
// oPersonBinding requires.
frmEmployees::~frmEmployees() = default;

// The host is borrowed: the destructor does not delete it, so it must outlive the screen. Without
// one, Form_Load centres on the parent window, and the payer key and TIN that a host would give
// stay empty.
void frmEmployees::setHost(RecipientScreenHost* host)
{
    m_host = host;
}

// Lends the window whose labels LoadLine and LoadPayerTIN read the payer and recipient numbers
// from. With null those numbers are empty.
void frmEmployees::setOverview(frmMasterPayers* overview)
{
    m_overview = overview;
}

// Makes the controls first, then lays them out, and last sets the event filter, tab order and
// signals, all of which need the finished pointers.
void frmEmployees::buildControls()
{
    txtSSN = lineEdit(this, "txtSSN", 11);
    optSSN = option(this, "optSSN", QStringLiteral("SSN"));
    optEIN = option(this, "optEIN", QStringLiteral("EIN"));
    txtFName = lineEdit(this, "txtFName", 40);
    txtMI = lineEdit(this, "txtMI", 1);
    txtLName = lineEdit(this, "txtLName", 40);
    txtSuffix = lineEdit(this, "txtSuffix", 3);
    txtName2 = lineEdit(this, "txtName2", 40);
    txtAddress1 = lineEdit(this, "txtAddress1", 40);
    txtAddress2 = lineEdit(this, "txtAddress2", 40);
    txtCity = lineEdit(this, "txtCity", 29);
    cboState = stateCombo(this, "cboState");
    txtZip = lineEdit(this, "txtZip", 10);
    lblZip = caption(this, QStringLiteral("State, Zip code: "));
    lblZip->setObjectName(QStringLiteral("lblZip"));
    cboCountry = comboBox(this, "cboCountry");
    cboProvince = comboBox(this, "cboProvince");
    txtLocale = lineEdit(this, "txtLocale", 23);
    txtPostal = lineEdit(this, "txtPostal", 15);
    txtPhone = lineEdit(this, "txtPhone");
    cboTaxForm = comboBox(this, "cboTaxForm");
    cboTaxForm->setEditable(false);
    cboControlID = comboBox(this, "cboControlID");
    txtClientID = hiddenBox(this, "txtClientID");

    // The sort options get a group box of their own because radio buttons with the same parent
    // exclude each other: directly on the dialog, picking a sort order would switch off the SSN or
    // EIN choice.
    fraSortPayee = new QGroupBox(QStringLiteral("Sort By"), this);
    fraSortPayee->setObjectName(QStringLiteral("fraSortPayee"));
    optControlID = option(fraSortPayee, "optControlID", QStringLiteral("ID No."));
    optName2 = option(fraSortPayee, "optName2", QStringLiteral("Name 2"));
    optLastName = option(fraSortPayee, "optLastName", QStringLiteral("Last Name"));
    auto* sortRow = new QHBoxLayout(fraSortPayee);
    for (QRadioButton* choice : {optControlID, optName2, optLastName})
        sortRow->addWidget(choice);

    cmdNew = button(this, "cmdNew", QStringLiteral("Save && Add Another"));
    cmdSave = button(this, "cmdSave", QStringLiteral("Save"));
    cmdDelete = button(this, "cmdDelete", QStringLiteral("Delete"), QStringLiteral("Delete Recipient"));
    cmdBlankScreen = button(this, "cmdBlankScreen", QStringLiteral("Blank"));
    cmdClose = button(this, "cmdClose", QStringLiteral("Cancel"), QStringLiteral("Close Recipient form"));
    cmdHelp = button(this, "cmdHelp", QStringLiteral("Help"), QStringLiteral("Display Help for Recipient"));
    pnlCount = new QLabel(this);
    pnlCount->setObjectName(QStringLiteral("pnlCount"));
    pnlCount->setFrameShape(QFrame::Panel);
    pnlCount->setFrameShadow(QFrame::Sunken);
    Label1 = caption(this, QStringLiteral("BOLD fields are REQUIRED fields"), false);
    Label1->setObjectName(QStringLiteral("Label1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    // These hidden boxes hold values of the record that the user does not see. Many of them are
    // bound to columns in SetComp, which needs a control for each column.
    txtCompanyID = hiddenBox(this, "txtCompanyID");
    txtPersID = hiddenBox(this, "txtPersID");
    txtNewPersID = hiddenBox(this, "txtNewPersID");
    txtComp_ID = hiddenBox(this, "txtComp_ID");
    txtNameList = hiddenBox(this, "txtNameList");
    txtForeignProvince = hiddenBox(this, "txtForeignProvince");
    txtForeignPostal = hiddenBox(this, "txtForeignPostal");
    txtCountryCode = hiddenBox(this, "txtCountryCode");
    txtCountryName = hiddenBox(this, "txtCountryName");
    txtOldSSN = hiddenBox(this, "txtOldSSN");
    txtCSZ = hiddenBox(this, "txtCSZ");
    txtFull = hiddenBox(this, "txtFull");
    // A hidden check box used as a flag: Form_Activate reads it to decide whether the recipient
    // must be loaded again.
    chkChgMade = new QCheckBox(QStringLiteral("Changes Made?"), this);
    chkChgMade->setObjectName(QStringLiteral("chkChgMade"));
    chkChgMade->hide();
    chkNewRec = new QCheckBox(QStringLiteral("New Record?"), this);
    chkNewRec->setObjectName(QStringLiteral("chkNewRec"));
    chkNewRec->hide();

    auto* grid = new QGridLayout;
    int row = 0;
    auto* tinRow = new QHBoxLayout;
    tinRow->addWidget(txtSSN);
    tinRow->addWidget(optSSN);
    tinRow->addWidget(optEIN);
    tinRow->addStretch();
    tinRow->addWidget(fraSortPayee);
    // The caption is placed with row and its boxes with row++, so both land on one grid row and
    // the next pair starts below. An increment in the caption's call would push the boxes one row
    // down.
    grid->addWidget(caption(this, QStringLiteral("Recipient TIN:")), row, 0);
    grid->addLayout(tinRow, row++, 1);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(txtFName, 4);
    nameRow->addWidget(caption(this, QStringLiteral("M.I. "), false));
    nameRow->addWidget(txtMI, 1);
    grid->addWidget(caption(this, QStringLiteral("First Name:")), row, 0);
    grid->addLayout(nameRow, row++, 1);
    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(txtLName, 4);
    lastRow->addWidget(caption(this, QStringLiteral("Suff. "), false));
    lastRow->addWidget(txtSuffix, 1);
    grid->addWidget(caption(this, QStringLiteral("Last Name:")), row, 0);
    grid->addLayout(lastRow, row++, 1);
    // The long caption broken into lines of its own: a word-wrapped label is given the
    // height of the lines it would take at its preferred width, and is cut at the top and
    // the bottom when its column is narrower.
    auto* companyCaption = caption(this,
                                   QStringLiteral("Company Name: (If entered,\nrecipient will not appear in\n"
                                                  "recipient list when filing\nForm W-2)"),
                                   false);
    grid->addWidget(companyCaption, row, 0);
    grid->addWidget(txtName2, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Street Address:")), row, 0);
    grid->addWidget(txtAddress1, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Apt. or Suite:"), false), row, 0);
    grid->addWidget(txtAddress2, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("City, ")), row, 0);
    grid->addWidget(txtCity, row++, 1);
    auto* countryRow = new QHBoxLayout;
    countryRow->addWidget(cboCountry, 3);
    countryRow->addWidget(cboProvince, 2);
    countryRow->addWidget(txtLocale, 2);
    grid->addWidget(caption(this, QStringLiteral("Country, Province or Locale: "), false), row, 0);
    grid->addLayout(countryRow, row++, 1);
    auto* zipRow = new QHBoxLayout;
    zipRow->addWidget(cboState, 1);
    zipRow->addWidget(txtZip, 2);
    zipRow->addWidget(txtPostal, 2);
    zipRow->addStretch(1);
    grid->addWidget(lblZip, row, 0);
    grid->addLayout(zipRow, row++, 1);
    grid->addWidget(caption(this, QStringLiteral("Phone number:"), false), row, 0);
    grid->addWidget(txtPhone, row++, 1);
    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(cboTaxForm, 1);
    accountRow->addWidget(caption(this, QStringLiteral("Account number:"), false));
    accountRow->addWidget(cboControlID, 2);
    grid->addWidget(caption(this, QStringLiteral("Tax Form:"), false), row, 0);
    grid->addLayout(accountRow, row++, 1);
    grid->addWidget(Label1, row++, 1);

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    auto* buttons = new QHBoxLayout(panel);
    for (QPushButton* b : {cmdHelp, cmdDelete, cmdBlankScreen, cmdClose, cmdNew, cmdSave})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(pnlCount);
    layout->addWidget(panel);

    // Only boxes in this list send their events through the form's eventFilter, so a new box that
    // needs key or focus rules has to be added here.
    for (QWidget* box : std::initializer_list<QWidget*>{
             txtSSN, txtFName, txtMI, txtLName, txtSuffix, txtName2, txtAddress1, txtAddress2, txtCity, txtZip,
             txtLocale, txtPostal, txtPhone, cboState, cboProvince, cboControlID, cboCountry})
        box->installEventFilter(this);

    // Tab follows the rows as they stand: the city, the country with its province or
    // locale, the state with its ZIP or the postal code, then the phone.
    QWidget* const addressInOrder[] = {txtCity, cboCountry, cboProvince, txtLocale,
                                       cboState, txtZip, txtPostal, txtPhone};
    // Each step ties a box to the one before it, which is why the count starts at 1: eight boxes
    // make seven pairs. Boxes that a layout does not use can stay in the chain, because
    // arrangeAddress takes them out of the Tab order by their focus policy.
    for (std::size_t i = 1; i < std::size(addressInOrder); ++i)
        setTabOrder(addressInOrder[i - 1], addressInOrder[i]);

    connect(cmdNew, &QPushButton::clicked, this, &frmEmployees::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmEmployees::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEmployees::cmdDelete_Click);
    connect(cmdBlankScreen, &QPushButton::clicked, this, &frmEmployees::cmdBlankScreen_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmEmployees::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmEmployees::cmdHelp_Click);
    // The activated signal comes from the user's pick and not from a choice made in code, so
    // ShowLoadedRecipient calls cboCountry_Click itself.
    connect(cboCountry, &QComboBox::activated, this, &frmEmployees::cboCountry_Click);
    connect(cboState, &QComboBox::activated, this, &frmEmployees::cboState_Click);
    connect(cboTaxForm, &QComboBox::activated, this, &frmEmployees::cboTaxForm_Click);
    connect(cboControlID, &QComboBox::activated, this, &frmEmployees::cboControlID_Click);
    // Choosing an option by code runs its click rule, as a click does.
    connect(optSSN, &QRadioButton::toggled, this, [this](bool on) {
        // The signal also comes when a button goes off because the other one was chosen; only the
        // one going on may run its rule.
        if (on)
            optSSN_Click();
    });
    connect(optEIN, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optEIN_Click();
    });
    // The sort options use clicked and not toggled, so setting one in code runs no rule.
    connect(optLastName, &QRadioButton::clicked, this, &frmEmployees::optLastName_Click);
    connect(optName2, &QRadioButton::clicked, this, &frmEmployees::optName2_Click);
    connect(optControlID, &QRadioButton::clicked, this, &frmEmployees::optControlID_Click);
    connect(Timer1, &QTimer::timeout, this, &frmEmployees::Timer1_Timer);

    // Every change of these boxes' texts, the user's or the screen's own (a placeholder put
    // back on leaving the city or ZIP, the TIN laid out again, the address a TIN looked up
    // fills in, the trimming and the city line of an edit's save), marks unsaved data while
    // a TIN is entered; a change of the TIN itself marks it while the TIN holds anything.
    // Loading, activating and clearing the screen clear the mark after they have written
    // the boxes; the TIN shown without its dashes in the focus the screen opens in is no
    // change either.
    for (QLineEdit* box : {txtAddress1, txtCity, txtFName, txtLName, txtMI, txtName2, txtPhone, txtSuffix, txtZip})
        connect(box, &QLineEdit::textChanged, this, &frmEmployees::markEdited);
    connect(txtAddress2, &QLineEdit::textChanged, this, &frmEmployees::address2Edited);
    connect(txtSSN, &QLineEdit::textChanged, this, &frmEmployees::tinEdited);
    // A combo has an inner line edit only while it is editable, so these three have to stay
    // editable; otherwise lineEdit() is null and the connection fails.
    for (QComboBox* combo : {cboCountry, cboProvince, cboState})
        connect(combo->lineEdit(), &QLineEdit::textChanged, this, &frmEmployees::markEdited);
}

// Clears each list before filling it, so a second call does not double the entries. It has to run
// before a recipient is shown, because the country is looked up among the entries of cboCountry.
void frmEmployees::fillLists()
{
    cboState->clear();
    AddComboEntries(*cboState, FillDistinctList(m_db, QStringLiteral("States"), QStringLiteral("State")));
    cboProvince->clear();
    AddComboEntries(*cboProvince, FillDistinctList(m_db, QStringLiteral("Province"), QStringLiteral("ProvinceName")));
    cboCountry->clear();
    // Country entries carry their code and name as item data, which cboCountry_Click reads back.
    AddComboEntries(*cboCountry, FillCodeList(m_db, QStringLiteral("SSA_Country"), QStringLiteral("CountryCode"),
                                              QStringLiteral("CountryName"), QStringLiteral("IDNumber")));
    if (cboProvince->count() > 0)
        cboProvince->removeItem(0);
    for (QComboBox* combo : {cboCountry, cboProvince, cboState})
        SizeDropDown(*combo);
}

// --- Loading ---

void frmEmployees::Form_Load()
{
    // Without a host, or with a host that has no main window, the parent's window is used; with
    // neither, the dialog is not moved.
    QWidget* main = m_host ? m_host->mainWindow() : nullptr;
    if (!main)
        main = parentWidget() ? parentWidget()->window() : nullptr;
    if (main) {
        // Centres the dialog over the main window, and qMax keeps it from starting above or to the
        // left of it. A window 800 high and a dialog of 600 give a top of 100; a dialog of 900
        // would give -50 and is put at 0.
        const int top = qMax(0, (main->height() - sizeHint().height()) / 2);
        // Adding 2000 twips to the width before halving moves the dialog 1000 twips to the right
        // of the centre.
        const int left = qMax(0, (main->width() + twipsToPixels(this, 2000) - sizeHint().width()) / 2);
        move(main->geometry().topLeft() + QPoint(left, top));
    }
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kScreenGrey);
    setPalette(grey);
    setAutoFillBackground(true);

    fillLists();
    DisableRecipientFields();
    chooseTinKind(TinKind::SSN);
    LoadPayerTIN();
    // The binding must exist before LoadLine, because PutPersonLine writes nothing without it.
    SetComp();
    ClearLine();
    // ClearLine has just disabled the boxes, and they would stay so if LoadLine opened no
    // selection. This is also the step that enables cboTaxForm again, which EnableLine does not
    // cover.
    EnableRecipientFields();
    LoadLine();
    // Comes after LoadLine because showing a record goes through ClearLine, which empties the tax
    // form list.
    FillTaxFormList();
    SetFullName();
    SetCityStateZip();
    ShowLoadedRecipient();
    bRecipientChanged = false;
    raise();
}

// Runs Form_Activate once, on the first showing that the program itself asks for. Spontaneous show
// events come from the window system, for instance when a minimised window is restored, and must
// not reload the record over the user's typing.
void frmEmployees::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_activated && !event->spontaneous()) {
        m_activated = true;
        m_openingFocus = true;
        Form_Activate();
    }
}

void frmEmployees::Form_Activate()
{
    // The record is read again only when the change flag is checked and the screen was not opened
    // from the master list. Delete and New are then switched off.
    if (!gPayerEditFromMaster && chkChgMade->isChecked()) {
        LoadLine();
        ShowLoadedRecipient();
        chooseTinKind(txtSSN->text().mid(3, 1) == QLatin1String("-") ? TinKind::SSN : TinKind::EIN);
        cmdDelete->setEnabled(false);
        cmdNew->setEnabled(false);
        bRecipientChanged = false;
    }
    // Done with or without a reload: the United States take no province, and the hidden name is
    // brought in line with the country shown.
    if (ShownCountryName(*cboCountry) == kUnitedStates) {
        cboProvince->setEnabled(false);
        txtCountryName->setText(kUnitedStates);
    }
}

// Makes a new binding in place of any earlier one and ties each column to its control. The control
// pointers are read here, so buildControls must have run.
void frmEmployees::SetComp()
{
    oPersonBinding = std::make_unique<CForm>(m_db, m_prompter);
    bBindingMade = true;
    // PROVINCE goes to the hidden txtForeignProvince and not to cboProvince. ShowLoadedRecipient
    // carries it on to the province combo or to txtLocale, depending on the country.
    const std::pair<const char*, QObject*> bindings[] = {
        {"COMPANYID", txtCompanyID},   {"COMP_ID", txtComp_ID},         {"PERSID", txtPersID},
        {"SSN", txtSSN},               {"LNAME", txtLName},             {"MNAME", txtMI},
        {"FNAME", txtFName},           {"SUFFIX", txtSuffix},           {"NAME2", txtName2},
        {"NAMELIST", txtNameList},     {"ADDRESS1", txtAddress1},       {"ADDRESS2", txtAddress2},
        {"CITY", txtCity},             {"STATE", cboState},             {"ZIP", txtZip},
        {"PHONE", txtPhone},           {"PROVINCE", txtForeignProvince}, {"POSTALCODE", txtPostal},
        {"COUNTRYCODE", txtCountryCode}, {"COUNTRYNAME", txtCountryName}, {"ControlID", cboControlID},
    };
    for (const auto& [column, control] : bindings) {
        const QString name = QLatin1String(column);
        oPersonBinding->AddField(name, FSTR, name == QLatin1String("PERSID"), DTEXT, control);
    }
}

// Changes nothing on this screen; the name goes into a global that outlives it.
void frmEmployees::SetName(const QString& name)
{
    gSummaryPayerName = name;
}

// Once this has run, PutPersonLine returns without writing until SetComp makes another binding.
void frmEmployees::ReleaseBinding()
{
    if (bBindingMade)
        bBindingMade = false;
    oPersonBinding.reset();
}

// Finds the recipient and shows the record. With gPayerEditFromForm off, the numbers come from the
// overview's labels and the search is by number; with it on and gPayerEditFromMaster off, the
// payer key and TIN come from the host and the search is by TIN. Where the source is null the keys
// stay empty.
void frmEmployees::LoadLine()
{
    // No sort placeholder to take out of PERSON first: the lists sort blank names last
    // without storing one, and a recipient named "ZZZ" keeps the name.
    QString payerKey;
    QString recipientNumber;
    QString tin;
    if (!gPayerEditFromForm) {
        payerKey = m_overview ? m_overview->lblPayerID->text() : QString();
        recipientNumber = m_overview ? m_overview->lblRecipientID->text() : QString();
    } else if (!gPayerEditFromMaster && m_host) {
        payerKey = m_host->navigatorPayerKey();
        tin = m_host->navigatorRecipientTin();
    }
    txtCompanyID->setText(payerKey);
    const PersonSelection selection = gPayerEditFromForm ? SelectPersonByTin(m_db, payerKey, tin)
                                                         : SelectPersonById(m_db, payerKey, recipientNumber);
    bPersonOpen = selection.opened;
    if (bPersonOpen)
        ShowLine(selection);
    // An EIN written as 12-3456789 has its dash at index 2, an SSN written as 123-45-6789 at index
    // 3. For text that is too short mid returns an empty string, so an empty or undashed TIN
    // counts as an SSN.
    chooseTinKind(txtSSN->text().mid(2, 1) == QLatin1String("-") ? TinKind::EIN : TinKind::SSN);
    // Cleared a second time, because choosing the option after ShowLine may run its click rule.
    bRecipientChanged = false;
}

// Shows an opened selection. One that opened but holds no row is not a failure: the temporary
// recipient row is tried in its place.
void frmEmployees::ShowLine(const PersonSelection& selection)
{
    // Neither way of filling writes every box, so the old contents go first. PutRecipientTempLine
    // does not touch the phone, for one, and the previous recipient's number would stay.
    ClearLine();
    if (bPersonOpen) {
        if (selection.row)
            PutPersonLine(selection);
        else
            PutRecipientTempLine();
        // Undoes the disabling that ClearLine ends with.
        EnableLine(true);
    }
    bRecipientChanged = false;
}

void frmEmployees::PutPersonLine(const PersonSelection& selection)
{
    if (!oPersonBinding || !selection.row)
        return;
    for (const BoundText& value : *selection.row)
        oPersonBinding->PutDataToForm(value.binding, value.text);
}

// Fills the boxes from the temporary row found by the host's recipient TIN. With no such row they
// stay as ClearLine left them.
void frmEmployees::PutRecipientTempLine()
{
    const QString tin = m_host ? m_host->navigatorRecipientTin() : QString();
    const std::optional<RecipientTempRow> row = SelectRecipientTemp(m_db, tin);
    if (!row)
        return;
    // Zero stands for a recipient without a number of its own; ShowLoadedRecipient enables the
    // country combo only for numbers above zero.
    txtPersID->setText(QStringLiteral("0"));
    txtSSN->setText(row->ssn);
    txtLName->setText(row->lastName);
    txtMI->setText(row->initial);
    txtFName->setText(row->firstName);
    txtSuffix->setText(row->suffix);
    txtName2->setText(row->nameLine2);
    txtAddress1->setText(row->address1);
    txtAddress2->setText(row->address2);
    txtCity->setText(row->city);
    cboState->setEditText(row->state);
    txtZip->setText(row->zip);
    cboControlID->setEditText(row->controlId);
    // No country is taken from the temporary row, so the recipient is shown in the United States.
    ShowCountryEntry(*cboCountry, kUnitedStates);
}

// Brings the screen to an empty recipient in the United States, with placeholders in the city,
// state and ZIP, and leaves the boxes disabled, so a caller has to enable them. The payer's
// txtCompanyID and txtComp_ID are left alone and stay valid for the next record.
void frmEmployees::ClearLine()
{
    for (QLineEdit* box : {txtPersID, txtSSN, txtLName, txtFName, txtMI, txtSuffix, txtName2, txtNameList,
                           txtAddress1, txtAddress2})
        box->clear();
    txtCity->setText(QStringLiteral("City"));
    cboState->setEditText(QStringLiteral("ST"));
    txtZip->setText(QStringLiteral("ZIP"));
    txtPhone->clear();
    ShowCountryEntry(*cboCountry, kUnitedStates);
    cboProvince->setEditText(QString());
    txtLocale->clear();
    txtPostal->clear();
    txtCountryCode->setText(QStringLiteral("US"));
    txtCountryName->setText(kUnitedStates);
    cboTaxForm->clear();
    cboControlID->clear();
    txtClientID->clear();
    cboControlID->setEditText(QString());
    // The address boxes of a recipient in the United States, as a loaded one has them.
    arrangeAddress(AddressLayout::UnitedStates);
    // Reads txtCountryName, so it has to come after the country has been written.
    showZipCaption();
    // Has to follow arrangeAddress, which enables the state combo for the United States layout.
    EnableLine(false);
    bRecipientChanged = false;
}

// Covers the record's boxes, the hidden ones included, but not cboTaxForm, which belongs to
// DisableRecipientFields and EnableRecipientFields.
void frmEmployees::EnableLine(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtPersID, txtSSN, txtLName, txtFName, txtMI, txtSuffix, txtName2, txtNameList, txtAddress1,
             txtAddress2, txtCity, cboState, txtZip, txtPhone, cboCountry, cboProvince, txtLocale, txtPostal,
             txtCountryCode, txtCountryName, cboControlID})
        control->setEnabled(enabled);
}

void frmEmployees::DisableRecipientFields()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             cboState, cboCountry, txtFName, txtLName, txtMI, txtSuffix, txtName2, txtSSN, txtAddress1, txtAddress2,
             txtCity, txtZip, txtPhone, txtLocale, cboProvince, txtPostal, cboTaxForm, cboControlID})
        control->setEnabled(false);
}

// The list has to match the one in DisableRecipientFields; a control named only there would stay
// disabled after loading.
void frmEmployees::EnableRecipientFields()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             cboState, cboCountry, txtFName, txtLName, txtMI, txtSuffix, txtName2, txtSSN, txtAddress1, txtAddress2,
             txtCity, txtZip, txtPhone, txtLocale, cboProvince, txtPostal, cboTaxForm, cboControlID})
        control->setEnabled(true);
}

// The present list text is handed in too, so a repeated call starts from the earlier result.
void frmEmployees::SetNameList()
{
    txtNameList->setText(RecipientNameList(txtSSN->text(), txtLName->text(), txtFName->text(), txtMI->text(),
                                           txtName2->text(), txtNameList->text()));
}

void frmEmployees::SetFullName()
{
    txtFull->setText(RecipientFullName(txtFName->text(), txtMI->text(), txtLName->text(), txtSuffix->text()));
}

// Builds the hidden city line in txtCSZ from the address boxes, and resets those boxes when there
// is no street address.
void frmEmployees::SetCityStateZip()
{
    // Without a street the whole address counts as missing: any city, state, ZIP, province or
    // country that was loaded is replaced by a placeholder or emptied.
    if (txtAddress1->text().isEmpty()) {
        txtCity->setText(QStringLiteral("CITY"));
        txtZip->setText(QStringLiteral("ZIP"));
        cboState->setEditText(QString());
        cboProvince->setEditText(QString());
        for (QLineEdit* box : {txtLocale, txtPostal, txtCSZ, txtCountryCode, txtCountryName})
            box->clear();
        return;
    }
    // The placeholder is no city, whatever its case, and txtCSZ keeps the text it had.
    if (txtCity->text().toUpper() == QLatin1String("CITY"))
        return;
    const CityLineParts parts{txtCity->text(),  cboState->currentText(), txtZip->text(),
                              cboProvince->currentText(), txtLocale->text(), txtPostal->text(),
                              txtCountryName->text()};
    txtCSZ->setText(LoadedCityLine(parts));
}

// Takes the payer key from the same source as LoadLine and looks up that payer's TIN. If the key
// is not usable or no TIN is found, txtComp_ID keeps its text.
void frmEmployees::LoadPayerTIN()
{
    if (!gPayerEditFromForm) {
        txtCompanyID->setText(m_overview ? m_overview->lblPayerID->text() : QString());
    } else if (!gPayerEditFromMaster) {
        txtCompanyID->setText(m_host ? m_host->navigatorPayerKey() : QString());
    }
    const std::optional<qint64> payer = recipientKey(txtCompanyID->text());
    if (!payer)
        return;
    if (const std::optional<QString> tin = PayerTinOf(m_db, *payer))
        txtComp_ID->setText(*tin);
}

void frmEmployees::FillTaxFormList()
{
    cboTaxForm->clear();
    cboTaxForm->addItems(TaxFormListKeys());
    SizeDropDown(*cboTaxForm);
}

// The first entry that begins with the combo's text (case aside) becomes its choice;
// with none the text stays.
void frmEmployees::chooseListEntry(QComboBox* combo)
{
    const qsizetype match = FirstEntryStartingWith(ComboEntries(*combo), combo->currentText());
    if (match >= 0)
        combo->setCurrentIndex(int(match));
}

// Turns the country shown in the combo into the stored code and name, then sets the province,
// address boxes and ZIP caption to suit. It serves the user's pick and also the loading of a
// recipient.
void frmEmployees::cboCountry_Click()
{
    const qsizetype match = FirstEntryStartingWith(ComboEntries(*cboCountry), cboCountry->currentText());
    // A country no entry begins with (a stored name missing from the list) keeps the
    // code and name the screen has.
    if (match >= 0) {
        ShowEntry(*cboCountry, int(match));
        const QString code = cboCountry->itemData(int(match)).toString().trimmed();
        if (code.isEmpty()) {
            txtCountryCode->clear();
        } else {
            txtCountryCode->setText(code);
            txtCountryName->setText(cboCountry->itemData(int(match), CodeListNameRole).toString().trimmed());
        }
    }
    // Read from the box and not from the list entry, because a country without a matching entry
    // has its name only there.
    const QString country = txtCountryName->text();
    if (country == kCanada) {
        // Enabling comes first, since a disabled widget cannot take the focus.
        cboProvince->setEnabled(true);
        cboProvince->setFocus();
    } else {
        // The province text is lost for any country but Canada, so a stored province has to be
        // written after this method has run, as ShowLoadedRecipient does.
        cboProvince->setEditText(QString());
        cboProvince->setEnabled(false);
    }
    arrangeAddress(IsUnitedStates(country) ? AddressLayout::UnitedStates
                   : country == kCanada    ? AddressLayout::Canada
                                           : AddressLayout::Foreign);
    showZipCaption();
}

void frmEmployees::showZipCaption()
{
    const bool us = IsUnitedStates(txtCountryName->text());
    lblZip->setText(us ? QStringLiteral("State, Zip code: ") : QStringLiteral("Postal code: "));
    QFont font = lblZip->font();
    // Label1 tells the user that bold captions mark required fields, so the caption is bold for
    // the United States and plain for a foreign postal code.
    font.setBold(us);
    lblZip->setFont(font);
}

// Which address boxes stand in the two address rows. A box the layout does not use is
// put out of sight and out of the tab order.
void frmEmployees::arrangeAddress(AddressLayout layout)
{
    const bool us = layout == AddressLayout::UnitedStates;
    const bool canada = layout == AddressLayout::Canada;
    cboProvince->setVisible(us || canada);
    // In the United States layout the province stays in sight, but click focus keeps it out of the
    // Tab order; the callers here also disable it.
    cboProvince->setFocusPolicy(canada ? Qt::StrongFocus : Qt::ClickFocus);
    txtLocale->setVisible(layout == AddressLayout::Foreign);
    txtLocale->setFocusPolicy(layout == AddressLayout::Foreign ? Qt::StrongFocus : Qt::ClickFocus);
    txtZip->setVisible(us);
    txtZip->setFocusPolicy(us ? Qt::StrongFocus : Qt::ClickFocus);
    txtPostal->setVisible(!us);
    txtPostal->setFocusPolicy(!us ? Qt::StrongFocus : Qt::ClickFocus);
    if (us) {
        cboState->setEnabled(true);
    } else {
        // Emptying the state fires textChanged like an edit of the user's, which is one reason why
        // the loading code clears the change mark at its end.
        cboState->setEditText(QString());
        cboState->setEnabled(false);
    }
}

// Settles what the binding does not write: the TIN option, the country combo, the province or
// locale, the layout and the city line. With a blank TIN it only empties txtNewPersID, so the
// other boxes stay as LoadLine left them.
void frmEmployees::ShowLoadedRecipient()
{
    txtNewPersID->clear();
    if (txtSSN->text().trimmed().isEmpty())
        return;
    const QString tin = txtSSN->text();
    // The applied-for text is compared as a whole and counts as an EIN, like a TIN with its dash
    // at index 2.
    chooseTinKind(tin.mid(2, 1) == QLatin1String("-") || tin == AppliedForText() ? TinKind::EIN : TinKind::SSN);
    // Text that gives no key counts as 0, so the country can be changed only for a recipient with
    // a positive number.
    cboCountry->setEnabled(recipientKey(txtPersID->text()).value_or(0) > 0);

    // A recipient stored without a country is shown, and saved again, in the United
    // States, as the start-up would store it.
    QString code = txtCountryCode->text();
    QString name = txtCountryName->text();
    FillUnitedStatesCountry(code, name);
    txtCountryCode->setText(code);
    txtCountryName->setText(name);
    if (code == QLatin1String("US")) {
        cboProvince->setEditText(QString());
        cboProvince->setEnabled(false);
        ShowCountryEntry(*cboCountry, kUnitedStates);
    } else if (code == QLatin1String("CA")) {
        ShowCountryEntry(*cboCountry, kCanada);
        cboProvince->setEnabled(true);
    } else {
        cboProvince->setEnabled(false);
        ShowCountryEntry(*cboCountry, txtCountryName->text());
    }
    cboCountry_Click();
    // Written after cboCountry_Click, which empties the province for countries other than Canada
    // and would wipe it out.
    if (!txtForeignProvince->text().isEmpty())
        cboProvince->setEditText(txtForeignProvince->text());
    // cboCountry_Click has arranged the boxes by the country's name; this call goes by the stored
    // code, which therefore decides if the two differ.
    arrangeAddress(code == QLatin1String("US")   ? AddressLayout::UnitedStates
                   : code == QLatin1String("CA") ? AddressLayout::Canada
                                                 : AddressLayout::Foreign);
    if (!cboProvince->currentText().isEmpty()) {
        // One column holds both kinds of region. With code CA it stays in the province combo and
        // the locale is emptied; with any other code it moves to txtLocale and the combo is
        // emptied.
        if (code != QLatin1String("CA")) {
            txtLocale->setText(cboProvince->currentText());
            cboProvince->setEditText(QString());
        } else {
            txtLocale->clear();
        }
    }
    SetFullName();
    // Waits until the province and locale have settled, because the city line is built from both.
    SetCityStateZip();
    // Keeps the TIN as it was loaded, apart from whatever the user then types in txtSSN.
    txtOldSSN->setText(txtSSN->text());
    // Set again because SetCityStateZip empties the country name of a recipient without a street,
    // and the caption depends on that name.
    showZipCaption();
    stopBlink();
    m_blinkTicks = 0;
    setStatusRed(false);
}

void frmEmployees::say(const QString& text, int icon)
{
    m_prompter.msgBox(text, icon, QStringLiteral("Recipient Data"));
}
