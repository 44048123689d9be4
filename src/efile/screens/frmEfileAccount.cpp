#include "frmEfileAccount.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "BusyPointer.h"
#include "EfileAccountBoxes.h"
#include "EfileAnswers.h"
#include "EfileLoginFlags.h"
#include "EfilePasswordRule.h"
#include "EfileRequests.h"
#include "ProgramHelpers.h"
#include "Prompter.h"
#include "RichTextBox.h"
#include "TwipsGeometry.h"
#include "frmEfileLogIn.h"
#include "frmEfileMsg.h"

namespace {

QLineEdit* newBox(const char* name, int maxLength)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    return box;
}

QLabel* boldCaption(const QString& text, bool bold)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

frmEfileAccount::frmEfileAccount(const EfileScreenServices& services, QWidget* parent)
    : QDialog(parent ? parent : services.mainWindow)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmEfileAccount"));
    setWindowTitle(QStringLiteral("Create E-File Account"));

    // Step 1
    picUserAccount = new QFrame;
    picUserAccount->setObjectName(QStringLiteral("picUserAccount"));
    txtEmail = newBox("txtEmail", 40);
    txtPassword = newBox("txtPassword", 15);
    txtConfirmPassword = newBox("txtConfirmPassword", 15);
    MaskWithStars(*txtPassword);
    MaskWithStars(*txtConfirmPassword);
    chkShowPassword = new QCheckBox(QStringLiteral("Show password"));
    chkShowPassword->setObjectName(QStringLiteral("chkShowPassword"));
    auto* step1 = new QVBoxLayout(picUserAccount);
    step1->addWidget(new QLabel(QStringLiteral("Please enter a valid email address and a password below.  ")));
    auto* step1Form = new QFormLayout;
    step1Form->addRow(QStringLiteral("Email:  "), txtEmail);
    step1Form->addRow(QStringLiteral("Password:  "), txtPassword);
    step1Form->addRow(QStringLiteral("Confirm Password:  "), txtConfirmPassword);
    step1Form->addRow(QString(), chkShowPassword);
    step1->addLayout(step1Form);
    for (const char* line : {"Your password must be a minimum of 8 characters and contains the following:",
                             "*  At least one alpha character (a-z)", "*  At least one number (0-9)",
                             "*  At least one symbol ( ! @ # $ % ^ & * ( ) - + \\ / _ ? )"})
        step1->addWidget(new QLabel(QString::fromUtf8(line)));
    auto* notice = new QLabel(QStringLiteral(
        "IMPORTANT: For security reasons, the ONLY way you can retrieve your password, after you create an account is "
        "via the email address you provided above.  Keep your password in a SAFE PLACE!  You will need to enter your "
        "password each time you open E-file My Forms."));
    notice->setWordWrap(true);
    step1->addWidget(notice);

    // Step 2
    PicUserInfo[0] = new QFrame;
    PicUserInfo[0]->setObjectName(QStringLiteral("PicUserInfo0"));
    lblHeader = new QLabel(QStringLiteral("Account Information"));
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    txtFName = newBox("txtFName", 40);
    txtLName = newBox("txtLName", 40);
    txtCompany = newBox("txtCompany", 38);
    txtAddress1 = newBox("txtAddress1", 39);
    txtAddress2 = newBox("txtAddress2", 39);
    txtCity = newBox("txtCity", 29);
    cboState = new QComboBox;
    cboState->setObjectName(QStringLiteral("cboState"));
    cboState->setEditable(true);
    cboState->setInsertPolicy(QComboBox::NoInsert);
    txtZip = newBox("txtZip", 10);
    txtPhone = newBox("txtPhone", 15);
    txtPhoneExt = newBox("txtPhoneExt", 10);
    txtFax = newBox("txtFax", 15);
    lblUserEmail = new QLabel;
    lblUserEmail->setObjectName(QStringLiteral("lblUserEmail"));
    auto* step2 = new QVBoxLayout(PicUserInfo[0]);
    step2->addWidget(lblHeader);
    step2->addWidget(new QLabel(QStringLiteral("Please fill out the following information.  Required fields are in ")
                                + QStringLiteral("<b>Bold.</b>")));
    auto* step2Form = new QFormLayout;
    const struct {
        const char* caption;
        QWidget* field;
        bool required;
    } step2Rows[] = {{"First Name:  ", txtFName, true},   {"Last Name:  ", txtLName, true},
                     {"Company:  ", txtCompany, false},   {"Address Line 1:  ", txtAddress1, true},
                     {"Address Line 2:  ", txtAddress2, false}, {"City:  ", txtCity, true},
                     {"State:  ", cboState, true},        {"Zip code:  ", txtZip, true},
                     {"Phone:  ", txtPhone, true},        {"Phone Ext.:  ", txtPhoneExt, false},
                     {"Fax:  ", txtFax, false},           {"Email:  ", lblUserEmail, true}};
    for (const auto& row : step2Rows)
        step2Form->addRow(boldCaption(QString::fromLatin1(row.caption), row.required), row.field);
    step2->addLayout(step2Form);

    // Step 3
    PicUserInfo[1] = new QFrame;
    PicUserInfo[1]->setObjectName(QStringLiteral("PicUserInfo1"));
    Label33 = new QLabel(QStringLiteral("Account Information"));
    Label33->setObjectName(QStringLiteral("Label33"));
    lblAccountMsg = new RichTextBox;
    lblAccountMsg->setObjectName(QStringLiteral("lblAccountMsg"));
    lblAccountMsg->setWordWrap(true);
    lblEfileCost = new QLabel(QStringLiteral(
        "Note:  First 25 filings are free.  After the 25th filing you will be charged $1.00 per form for E-file Only."));
    lblEfileCost->setObjectName(QStringLiteral("lblEfileCost"));
    lblEfileCost->setWordWrap(true);
    auto* step3 = new QVBoxLayout(PicUserInfo[1]);
    step3->addWidget(Label33);
    step3->addWidget(lblAccountMsg);
    auto* step3Form = new QFormLayout;
    for (const char* caption : {"First Name:  ", "Last Name:  ", "Company:  ", "Address Line 1:  ", "Address Line 2:  ",
                                "City:  ", "State:  ", "Zip code:  ", "Phone:  ", "Phone Ext.:  ", "Fax:  ", "Email:  ",
                                "Password:  "}) {
        auto* copy = new QLabel;
        m_confirmCopies.append({QString::fromLatin1(caption), copy});
        step3Form->addRow(QString::fromLatin1(caption), copy);
    }
    step3->addLayout(step3Form);
    step3->addWidget(lblEfileCost);

    cmdNext = new QPushButton(QStringLiteral("Continue to Next Step"));
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdPrevious = new QPushButton(QStringLiteral("Cancel"));
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    cmdNext->setAutoDefault(false);
    cmdPrevious->setAutoDefault(false);

    // Kept outside the visible area.
    txtGuid = new QLineEdit(this);
    txtGuid->setObjectName(QStringLiteral("txtGuid"));
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    lblAccount = new QLabel(this);
    lblAccount->setObjectName(QStringLiteral("lblAccount"));
    lblProductKey = new QLabel(this);
    lblProductKey->setObjectName(QStringLiteral("lblProductKey"));
    lblProductName = new QLabel(this);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    for (QWidget* hidden : std::initializer_list<QWidget*>{txtGuid, txtUserID, lblAccount, lblProductKey, lblProductName})
        hidden->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrevious);
    buttons->addWidget(cmdNext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picUserAccount);
    layout->addWidget(PicUserInfo[0]);
    layout->addWidget(PicUserInfo[1]);
    layout->addStretch(1);
    layout->addLayout(buttons);

    m_boxes = new EfileAccountBoxes({txtPassword, txtConfirmPassword, txtZip, txtPhone, txtFax, cboState, cmdNext},
                                    {txtEmail, txtPassword, txtConfirmPassword, txtFName, txtLName, txtCompany,
                                     txtAddress1, txtAddress2, txtCity, txtZip, txtPhone, txtPhoneExt, txtFax},
                                    m_services.db, m_services.prompter, this);
    applyPasswordEcho();
    connect(cmdNext, &QPushButton::clicked, this, &frmEfileAccount::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmEfileAccount::cmdPrevious_Click);
    connect(chkShowPassword, &QCheckBox::clicked, this, &frmEfileAccount::chkShowPassword_Click);
    connect(txtPassword, &QLineEdit::textEdited, this, [this] {
        m_passwordFromStore = false;
        applyPasswordEcho();
    });
    connect(txtConfirmPassword, &QLineEdit::textEdited, this, [this] {
        m_passwordFromStore = false;
        applyPasswordEcho();
    });
}

frmEfileAccount::~frmEfileAccount()
{
    txtPassword->clear();
    txtConfirmPassword->clear();
}

void frmEfileAccount::setHeightTwips(qint64 twips)
{
    resize(width(), TwipsToPixelsY(*this, twips));
}

void frmEfileAccount::Form_Load()
{
    if (QWidget* main = m_services.mainWindow) {
        const double mainWidth = PixelsToTwipsX(*main, main->width());
        const double ownWidth = PixelsToTwipsX(*this, sizeHint().width());
        const qint64 left = std::max<qint64>(0, std::llround((mainWidth - ownWidth) / 2));
        move(main->mapToGlobal(QPoint(TwipsToPixelsX(*this, left), TwipsToPixelsY(*this, 2000))));
    }
    setStyleSheet(QStringLiteral("QDialog, QLabel, QCheckBox, QFrame { background-color: #E0E0E0; }"));
    m_boxes->fillStates();
    m_bNoAccountRetrieved = false;
    m_bCreateFailed = false;
    QString storedPassword;
    if (const std::optional<EfileAccountFields> row = LoadEfileAccountRow(m_services.db, &storedPassword))
        loadFields(*row, storedPassword);
    storedPassword.fill(QLatin1Char(' '));
    if (txtEmail->text().isEmpty() || txtPassword->text().isEmpty()) {
        showStep1();
        cmdNext->setEnabled(false);
        setHeightTwips(6000);
    } else {
        showStep2();
        setHeightTwips(8040);
    }
}

void frmEfileAccount::loadFields(const EfileAccountFields& row, const QString& storedPassword)
{
    txtFName->setText(row.firstName);
    txtLName->setText(row.lastName);
    txtCompany->setText(row.company);
    txtAddress1->setText(row.address1);
    txtAddress2->setText(row.address2);
    txtCity->setText(row.city);
    cboState->setEditText(row.state);
    txtZip->setText(row.zip);
    txtPhone->setText(row.phone);
    txtPhoneExt->setText(row.phoneExt);
    txtFax->setText(row.fax);
    txtEmail->setText(row.email);
    if (!storedPassword.isEmpty()) {
        txtPassword->setText(storedPassword);
        txtConfirmPassword->setText(storedPassword);
        m_passwordFromStore = true;
        applyPasswordEcho();
    }
    lblProductKey->setText(row.productKey);
    lblProductName->setText(row.productName);
    lblUserEmail->setText(row.email);
}

EfileAccountFields frmEfileAccount::fields() const
{
    EfileAccountFields values;
    values.firstName = txtFName->text();
    values.lastName = txtLName->text();
    values.company = txtCompany->text();
    values.address1 = txtAddress1->text();
    values.address2 = txtAddress2->text();
    values.city = txtCity->text();
    values.state = cboState->currentText();
    values.zip = txtZip->text();
    values.phone = txtPhone->text();
    values.phoneExt = txtPhoneExt->text();
    values.fax = txtFax->text();
    values.email = txtEmail->text();
    values.productKey = lblProductKey->text();
    values.productName = lblProductName->text();
    return values;
}

void frmEfileAccount::takeProductValues()
{
    const EfileSettings settings = EfileSettings::FromSettings(m_services.settings);
    lblProductKey->setText(settings.productKey);
    lblProductName->setText(settings.productName);
}

QString frmEfileAccount::installGuid() const
{
    return txtGuid->text().trimmed().toLower();
}

QString frmEfileAccount::confirmedText(const QString& caption) const
{
    for (const auto& copy : m_confirmCopies) {
        if (copy.first == caption)
            return copy.second->text();
    }
    return {};
}

void frmEfileAccount::applyPasswordEcho()
{
    const bool plain = chkShowPassword->isChecked() && !m_passwordFromStore;
    const QLineEdit::EchoMode mode = plain ? QLineEdit::Normal : QLineEdit::Password;
    txtPassword->setEchoMode(mode);
    txtConfirmPassword->setEchoMode(mode);
}

void frmEfileAccount::chkShowPassword_Click()
{
    applyPasswordEcho();
}

void frmEfileAccount::showStep1()
{
    PicUserInfo[0]->hide();
    PicUserInfo[1]->hide();
    picUserAccount->show();
    cmdPrevious->setText(QStringLiteral("Cancel"));
    cmdNext->setText(QStringLiteral("Continue to Next Step"));
    setWindowTitle(QStringLiteral("Create E-File Account"));
    m_nAccountStep = -1;
}

void frmEfileAccount::showStep2()
{
    m_nAccountStep = 0;
    picUserAccount->hide();
    PicUserInfo[1]->hide();
    PicUserInfo[0]->show();
    setWindowTitle(QStringLiteral("Create Account Step 2"));
    cmdNext->setText(QStringLiteral("Continue to Next Step"));
    cmdPrevious->setText(QStringLiteral("Back to Previous Step"));
    lblHeader->setText(QStringLiteral("Account Information"));
    lblUserEmail->setText(txtEmail->text());
}

void frmEfileAccount::showStep3()
{
    const EfileAccountFields values = fields();
    const QStringList texts{values.firstName, values.lastName, values.company, values.address1, values.address2,
                            values.city,      values.state,    values.zip,     values.phone,    values.phoneExt,
                            values.fax,       values.email,    QString(txtPassword->text().size(), QLatin1Char('*'))};
    for (int i = 0; i < m_confirmCopies.size(); ++i)
        m_confirmCopies[i].second->setText(texts.value(i));
    PicUserInfo[0]->hide();
    m_nAccountStep = 1;
    PicUserInfo[1]->show();
    Label33->setText(QStringLiteral("Account Setup - Confirm"));
    setWindowTitle(QStringLiteral("Create Account Step 3"));
    cmdNext->setText(QStringLiteral("Create Account"));
}

void frmEfileAccount::showAccountCreated()
{
    cmdNext->setText(QStringLiteral("E-file My Forms"));
    cmdPrevious->setText(QStringLiteral("Close"));
    Label33->setText(QStringLiteral("Account Successfully Created!"));
    lblAccountMsg->setEmphasizedText({QStringLiteral("Your account has been successfully created.  Click E-file My "
                                                     "Forms to continue the e-file process."),
                                      {{QStringLiteral("E-file My Forms"), EmphasisStyle::Bold}}});
    setWindowTitle(QStringLiteral("Account Created"));
}

QLineEdit* frmEfileAccount::box(AccountBox which) const
{
    switch (which) {
    case AccountBox::Email: return txtEmail;
    case AccountBox::Password: return txtPassword;
    case AccountBox::ConfirmPassword: return txtConfirmPassword;
    case AccountBox::FirstName: return txtFName;
    case AccountBox::LastName: return txtLName;
    case AccountBox::Address1: return txtAddress1;
    case AccountBox::City: return txtCity;
    case AccountBox::Zip: return txtZip;
    case AccountBox::Phone: return txtPhone;
    case AccountBox::None: break;
    }
    return nullptr;
}

void frmEfileAccount::showFailure(const AccountCheckFailure& failure)
{
    m_services.prompter.msgBox(failure.message, int(MsgIcon::Critical), failure.title);
    if (failure.clearPassword)
        txtPassword->clear();
    if (failure.clearConfirm)
        txtConfirmPassword->clear();
    if (QLineEdit* target = box(failure.focus))
        target->setFocus();
}

void frmEfileAccount::cmdNext_Click()
{
    lblAccount->clear();
    QString guid = NewGuidString();
    txtGuid->setText(guid.remove(QLatin1Char('{')).remove(QLatin1Char('}')));
    lblAccountMsg->setEmphasizedText(
        {QStringLiteral("Please take a moment to confirm the following information then click Create Account."),
         {{QStringLiteral("Create Account"), EmphasisStyle::Bold}}});

    if (cmdNext->text() == QLatin1String("E-file My Forms")) {
        handOver();
        return;
    }
    if (m_nAccountStep == -1) {
        if (const auto failure = CheckAccountStep1(txtEmail->text(), txtPassword->text(), txtConfirmPassword->text())) {
            showFailure(*failure);
            return;
        }
        takeProductValues();
        BuildAccountRequest(false);
        if (!SendAccountRequest(false))
            return;
        if (!m_bNoAccountRetrieved && !txtUserID->text().isEmpty()) {
            // The account found is kept with its user id, both or neither; without them
            // the screen stays at Step 1 and the same press tries again.
            if (!storeAccount(QStringLiteral("Your e-file account was found, but it was not stored."),
                              [this] {
                                  return SaveEfileAccountRow(m_services.db, fields())
                                         && SaveEfileUserId(m_services.db, txtUserID->text());
                              }))
                return;
            accountStored();
            handOver();
            return;
        }
        showStep2();
        setHeightTwips(8040);
        return;
    }
    if (m_nAccountStep == 0) {
        if (const auto failure = ValidateAccountInfo(fields())) {
            showFailure(*failure);
            return;
        }
        takeProductValues();
        if (!storeAccount(QStringLiteral("Your account information was not stored."),
                          [this] { return SaveEfileAccountRow(m_services.db, fields()); }))
            return;
        showStep3();
        return;
    }
    if (cmdNext->text() == QLatin1String("Create Account")) {
        BuildAccountRequest(true);
        SendAccountRequest(true);
    }
}

void frmEfileAccount::BuildAccountRequest(bool fullForm)
{
    lblAccount->setText(BuildRequestText(AccountRequestMembers(fields(), installGuid(), txtPassword->text(), fullForm),
                                         QStringLiteral("password")));
}

bool frmEfileAccount::SendAccountRequest(bool fullForm)
{
    const EfileContext context = m_services.context();
    AccountExchange exchange;
    {
        BusyPointer busy;
        exchange = ExchangeAccountRequest(
            context, AccountRequestMembers(fields(), installGuid(), txtPassword->text(), fullForm),
            QStringLiteral("[CREATE ACCOUNT]"));
    }
    const bool retrieve = m_nAccountStep == -1;
    if (!exchange.answered) {
        m_bNoAccountRetrieved = true;
        if (!retrieve) {
            m_bCreateFailed = true;
            m_services.prompter.msgBox(ConnectionFailureText(exchange.errorNumber, exchange.errorText,
                                                             QStringLiteral("Customer Service"),
                                                             context.settings.supportPhone),
                                       int(MsgIcon::Information), QStringLiteral("Create E-file Account"));
        }
        return true;
    }

    if (retrieve) {
        const RetrieveOutcome outcome = HandleRetrieveAnswer(exchange.cleaned);
        txtUserID->setText(outcome.userId);
        m_bNoAccountRetrieved = outcome.kind != RetrieveOutcome::Kind::Retrieved;
        if (outcome.kind == RetrieveOutcome::Kind::InvalidCombination) {
            frmEfileMsg message(m_services, this);
            message.Form_Load();
            message.PrepareAsEmailRegistered(outcome.resetLink);
            m_services.showModal(message);
            done(QDialog::Rejected);
            return false;
        }
        return true;
    }

    const CreateOutcome outcome = HandleCreateAnswer(exchange.cleaned);
    txtUserID->setText(outcome.userId);
    m_bCreateFailed = outcome.failed;
    if (outcome.failed) {
        m_services.prompter.msgBox(outcome.details, int(MsgIcon::Critical), QStringLiteral("Create E-file Account"));
        return true;
    }
    // The account is told created once its user id is in the data file; otherwise the
    // screen stays at Step 3, where Create Account asks the service again.
    if (!storeAccount(QStringLiteral("Your account was created, but its user ID was not stored."),
                      [this] { return SaveEfileUserId(m_services.db, txtUserID->text()); })) {
        m_bNoAccountRetrieved = txtUserID->text().isEmpty();
        return true;
    }
    accountStored();
    m_services.prompter.msgBox(QStringLiteral("Your account is successfully created."), int(MsgIcon::Information),
                               QStringLiteral("Create E-file Account"));
    showAccountCreated();
    return true;
}

bool frmEfileAccount::storeAccount(const QString& notStored, const std::function<bool()>& store)
{
    return WriteOrTellWhy(m_services, QStringLiteral("Create E-file Account"), notStored, store,
                          QStringLiteral("The data file holds no e-file account to store it in."));
}

void frmEfileAccount::accountStored()
{
    if (!m_services.setMenuItem)
        return;
    m_services.setMenuItem(QStringLiteral("mnuEfileAccount"), false);
    m_services.setMenuItem(QStringLiteral("mnuElectronicFiling"), true);
    m_services.setMenuItem(QStringLiteral("mnuEfileProgress"), false);
    m_services.setMenuItem(QStringLiteral("mnuEfileSite"), false);
}

void frmEfileAccount::handOver()
{
    gLoginToEfile = true;
    m_handedOver = true;
    hide();
    ShowEfileGuide(m_services, 0);
    frmEfileLogIn logIn(m_services);
    logIn.Form_Load();
    logIn.presetHandOver(txtUserID->text());
    m_services.showModal(logIn);
}

void frmEfileAccount::cmdPrevious_Click()
{
    const QString caption = cmdPrevious->text();
    if (caption == QLatin1String("Cancel")) {
        txtEmail->clear();
        txtPassword->clear();
        txtConfirmPassword->clear();
        done(QDialog::Rejected);
    } else if (caption == QLatin1String("Close")) {
        done(QDialog::Rejected);
    } else if (m_nAccountStep == 0) {
        BusyPointer busy;
        PicUserInfo[0]->hide();
        picUserAccount->show();
        cmdPrevious->setText(QStringLiteral("Cancel"));
        cmdNext->setText(QStringLiteral("Continue to Next Step"));
        setHeightTwips(6000);
        setWindowTitle(QStringLiteral("Create E-File Account"));
        m_nAccountStep = -1;
    } else if (m_nAccountStep == 1) {
        PicUserInfo[1]->hide();
        m_nAccountStep = 0;
        PicUserInfo[0]->show();
        cmdNext->setEnabled(true);
        cmdNext->setText(QStringLiteral("Continue to Next Step"));
        lblHeader->setText(QStringLiteral("Account Information"));
        setWindowTitle(QStringLiteral("Create Account Step 2"));
    }
}

void frmEfileAccount::done(int result)
{
    CloseEfileGuide(m_services.mainWindow);
    QDialog::done(result);
}
