#include "EntryScreenWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include "AmountBox.h"
#include "AmountMessages.h"
#include "BindingCodes.h"
#include "CForm.h"
#include "DBObj.h"
#include "EntryScreenHost.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "PartyBlocks.h"
#include "PayerScreenGlobals.h"
#include "PayerScreenQueries.h"
#include "QuickReferenceHint.h"
#include "RecipientScreenHost.h"
#include "RecordSet.h"
#include "ReturnForm.h"
#include "TextHelpers.h"
#include "TinFormats.h"
#include "frmCompany.h"
#include "frmEmployees.h"

namespace {

const QString kAppliedFor = QStringLiteral("APPLIED FOR");
constexpr int kNoticeInterval = 300;

// The character a key event types, as a key-press handler sees it: none for keys that
// type nothing (arrows, Delete, function keys) and for Tab, which moves the focus.
QChar typedCharacter(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return {};
    if (event->key() == Qt::Key_Backspace)
        return QChar(kBackspace);
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() == 0x7f)
        return {};
    return text.at(0);
}

// What the payer and recipient editors need of the navigator when the main window gave
// the screen no services of its own.
class NavigatorPeopleHost : public RecipientScreenHost {
public:
    explicit NavigatorPeopleHost(const EntryScreenWidget& screen) : m_screen(screen) {}
    QWidget* mainWindow() const override { return m_screen.window(); }
    QString navigatorPayerKey() const override
    {
        const NavigatorLink* navigator = m_screen.navigator();
        if (!navigator || !navigator->State().payerKey)
            return {};
        return QString::number(*navigator->State().payerKey);
    }
    QString navigatorFormKey() const override { return m_screen.FormKey(); }
    QString navigatorRecipientTin() const override
    {
        const NavigatorLink* navigator = m_screen.navigator();
        return navigator ? navigator->State().recipientTin : QString();
    }
    QString navigatorDeleteCaption() const override
    {
        const NavigatorLink* navigator = m_screen.navigator();
        if (!navigator)
            return QStringLiteral("&Delete");
        switch (navigator->State().mode) {
        case NavigatorMode::New: return QStringLiteral("&Cancel");
        case NavigatorMode::Undelete: return QStringLiteral("Undelete");
        case NavigatorMode::Normal: break;
        }
        return QStringLiteral("&Delete");
    }

private:
    const EntryScreenWidget& m_screen;
};

QString textOf(const RecordSet& set, const QString& column)
{
    return set.Value(column).toString().trimmed();
}

// Stored double quotes back into apostrophes in the name and address boxes (the middle
// initial, suffix, telephone and account number keep theirs).
void ShowPartyNames(const PartyBlockBoxes& boxes)
{
    QLineEdit* const names[] = {boxes.payerName, boxes.payerName2, boxes.payerAddress1, boxes.payerAddress2,
                                boxes.payerCityLine, boxes.firstName, boxes.lastName, boxes.name2,
                                boxes.address1, boxes.address2, boxes.cityLine};
    for (QLineEdit* box : names)
        if (box)
            box->setText(UnquoteFromSql(box->text()));
}

} // namespace

EntryScreenWidget::EntryScreenWidget(DBObj& db, Prompter& prompter, const QString& formKey,
                                     const QString& formTitle, QWidget* parent)
    : QWidget(parent)
    , m_db(db)
    , m_prompter(prompter)
    , m_formKey(formKey)
    , m_formTitle(formTitle)
{
    lblRecordUpdated = new QLabel(this);
    lblRecordUpdated->setObjectName(QStringLiteral("lblRecordUpdated"));
    lblRecordUpdated->setAlignment(Qt::AlignCenter);
    QFont noticeFont = lblRecordUpdated->font();
    noticeFont.setBold(true);
    noticeFont.setPointSizeF(9.75);
    lblRecordUpdated->setFont(noticeFont);
    lblRecordUpdated->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kNoticeInterval);
    connect(Timer1, &QTimer::timeout, this, &EntryScreenWidget::Timer1_Timer);

    auto button = [this](const char* name, const QString& caption) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        return made;
    };
    cmdDelete = button("cmdDelete", QStringLiteral("&Delete"));
    cmdCompPrint = button("cmdCompPrint", QStringLiteral("P&rint"));
    cmdNew = button("cmdNew", QStringLiteral("&New"));
    cmdSave = button("cmdSave", QStringLiteral("&Save"));
    connect(cmdNew, &QPushButton::clicked, this, &EntryScreenWidget::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &EntryScreenWidget::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &EntryScreenWidget::cmdDelete_Click);
}

EntryScreenWidget::~EntryScreenWidget() = default;

QLineEdit* EntryScreenWidget::makeBox(const char* name, const EntryBoxRole& role, int maxLength)
{
    auto* made = new QLineEdit(this);
    made->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        made->setMaxLength(maxLength);
    made->installEventFilter(this);
    m_roles.insert(made, role);
    if (role.tracked)
        connect(made, &QLineEdit::textEdited, this, [this] { markEdited(); });
    return made;
}

void EntryScreenWidget::setKeyBoxes(QLineEdit* payer, QLineEdit* recipientTin, QLineEdit* voidBox)
{
    m_payerBox = payer;
    m_tinBox = recipientTin;
    m_voidBox = voidBox;
}

QLineEdit* EntryScreenWidget::box(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

QString EntryScreenWidget::PayerBoxText() const
{
    return m_payerBox ? m_payerBox->text() : QString();
}

QString EntryScreenWidget::RecipientTinText() const
{
    return m_tinBox ? m_tinBox->text() : QString();
}

QString EntryScreenWidget::VoidMark() const
{
    return m_voidBox ? m_voidBox->text() : QString();
}

void EntryScreenWidget::SetVoidMark(const QString& mark)
{
    if (m_voidBox)
        m_voidBox->setText(mark);
}

QString EntryScreenWidget::BoxText(const QString& name) const
{
    const QLineEdit* found = box(name);
    return found ? found->text() : QString();
}

void EntryScreenWidget::FocusBox(const QString& name)
{
    if (QLineEdit* found = box(name))
        found->setFocus(Qt::OtherFocusReason);
}

void EntryScreenWidget::EnterNewMode()
{
    cmdCompPrint->setEnabled(false);
    cmdSave->setText(QStringLiteral("&Save"));
    cmdSave->setEnabled(true);
    cmdDelete->setText(QStringLiteral("&Cancel"));
    cmdDelete->setPalette(QPalette());
    cmdDelete->setEnabled(true);
    cmdNew->setEnabled(false);
}

void EntryScreenWidget::LeaveNewMode()
{
    cmdCompPrint->setEnabled(true);
    cmdNew->setText(QStringLiteral("&New"));
    cmdNew->setEnabled(true);
    cmdDelete->setText(QStringLiteral("&Delete"));
    cmdDelete->setEnabled(false);
}

void EntryScreenWidget::SetSaveCaption(const QString& caption)
{
    cmdSave->setText(caption);
}

void EntryScreenWidget::EnableSave()
{
    cmdSave->setEnabled(true);
}

void EntryScreenWidget::EnableNew()
{
    cmdNew->setEnabled(true);
}

bool EntryScreenWidget::NewEnabled() const
{
    return cmdNew->isEnabled();
}

void EntryScreenWidget::SetDeleteCaption(const QString& caption)
{
    cmdDelete->setText(caption);
    cmdDelete->setPalette(QPalette());
}

void EntryScreenWidget::EnableDelete()
{
    cmdDelete->setEnabled(true);
}

void EntryScreenWidget::EnablePrint()
{
    cmdCompPrint->setEnabled(true);
}

void EntryScreenWidget::EnableNoticeTimer()
{
    Timer1->start();
}

void EntryScreenWidget::ShowBesideNavigator()
{
    show();
    raise();
    activateWindow();
}

const NavigatorState& EntryScreenWidget::navigatorState() const
{
    static const NavigatorState none;
    return m_navigator ? m_navigator->State() : none;
}

QString EntryScreenWidget::navigatorPayerKeyText() const
{
    const std::optional<qint64> key = navigatorState().payerKey;
    return key ? QString::number(*key) : QString();
}

void EntryScreenWidget::markEdited()
{
    if (m_tinBox && !m_tinBox->text().isEmpty())
        m_bChange = true;
}

void EntryScreenWidget::clearBoxes(const QList<QLineEdit*>& boxes)
{
    for (QLineEdit* each : boxes)
        each->clear();
}

void EntryScreenWidget::refocus(QLineEdit* target)
{
    m_refocusing = true;
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
    m_refocusing = false;
}

// ---- the saved notice ----

QString EntryScreenWidget::addedNoticeText() const
{
    return QStringLiteral("New ") % m_formTitle % QStringLiteral(" form added.");
}

void EntryScreenWidget::showSavedNotice(const QString& text)
{
    lblRecordUpdated->setText(text);
    lblRecordUpdated->show();
    Timer1->start();
}

void EntryScreenWidget::Timer1_Timer()
{
    if (gBlinkTicks < 32767)
        ++gBlinkTicks;
    auto paint = [this](const QColor& colour) {
        QPalette palette = lblRecordUpdated->palette();
        palette.setColor(QPalette::WindowText, colour);
        lblRecordUpdated->setPalette(palette);
    };
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    if (gBlinkTicks < 2 || gBlinkTicks >= 32767) {
        const bool wasSet = gBlinkState;
        gBlinkState = !gBlinkState;
        const bool added = lblRecordUpdated->text() == addedNoticeText();
        paint(wasSet && added ? QColor(255, 0, 0) : windowText);
    } else {
        paint(windowText);
        lblRecordUpdated->hide();
        Timer1->stop();
        gBlinkTicks = 0;
    }
    update();
}

// ---- the record buttons ----

void EntryScreenWidget::cmdNew_Click()
{
    if (m_navigator)
        m_navigator->PressNew();
}

void EntryScreenWidget::cmdSave_Click()
{
    if (m_navigator)
        m_navigator->PressSave();
}

void EntryScreenWidget::cmdDelete_Click()
{
    if (m_navigator)
        m_navigator->PressDelete();
}

// ---- box events ----

bool EntryScreenWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (!line || !m_roles.contains(line))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (keyTyped(line, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (!m_refocusing)
            boxEntered(line);
        break;
    case QEvent::FocusOut: {
        // Focus lost to another window (a message box, another program) or to a popup
        // is not leaving the box; nor is the way back into a box that refused.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !m_refocusing)
            boxLeft(line);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            boxClicked(line);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool EntryScreenWidget::keyTyped(QLineEdit* line, QKeyEvent* event)
{
    const EntryBoxRole role = m_roles.value(line);
    const QChar typed = typedCharacter(event);
    if (role.payerBlock || role.recipientBlock)
        return !typed.isNull() && partyKey(line, typed);
    if (typed.isNull())
        return false;
    if (role.kind == BoxKind::Amount || role.kind == BoxKind::SignedAmount) {
        line->setMaxLength(kAmountEditLength);
        return !AmountKeyAllowed(typed, role.kind == BoxKind::SignedAmount);
    }
    const std::optional<QChar> kept = FilterBoxKey(role.kind, typed);
    if (!kept)
        return true;
    if (*kept == typed || typed.unicode() == kBackspace)
        return false;
    // The filter changed the character (upper case): type the changed one instead.
    if (line->maxLength() > line->text().size() - line->selectedText().size()) {
        line->insert(QString(*kept));
        if (role.tracked)
            markEdited();
    }
    return true;
}

void EntryScreenWidget::boxEntered(QLineEdit* line)
{
    const EntryBoxRole role = m_roles.value(line);
    if (role.kind == BoxKind::Amount || role.kind == BoxKind::SignedAmount) {
        // The bare amount while it is edited; earlier unsaved edits are not forgotten.
        line->setText(AmountEntryText(line->text()));
        line->setMaxLength(kAmountEditLength);
    }
    if (role.selectOnEntry)
        QTimer::singleShot(0, line, [line] { line->selectAll(); });
}

bool EntryScreenWidget::boxLeft(QLineEdit* line)
{
    const EntryBoxRole role = m_roles.value(line);
    if (role.recipientTin) {
        leaveRecipientTin(line);
        return true;
    }
    if (role.account) {
        line->setText(AccountLeft(line->text()));
        return true;
    }
    switch (role.kind) {
    case BoxKind::Amount:
    case BoxKind::SignedAmount:
        return leaveAmount(line);
    case BoxKind::StateCode:
        return stateCodeLeft(line);
    case BoxKind::StateNumber:
        stateNumberLeft(line);
        return true;
    case BoxKind::Mark:
    case BoxKind::ExclusiveMark:
        line->setText(MarkLeft(line->text()));
        return true;
    default:
        return true;
    }
}

void EntryScreenWidget::boxClicked(QLineEdit* line)
{
    const EntryBoxRole role = m_roles.value(line);
    if (role.payerBlock)
        openPayerEditor();
    else if (role.recipientBlock)
        openRecipientEditor();
}

bool EntryScreenWidget::leaveAmount(QLineEdit* line)
{
    if (amountLeaveSkipped(line))
        return true;
    line->setMaxLength(kAmountShownLength);
    const AmountLeave left = LeaveAmountBox(line->text(), m_roles.value(line).kind == BoxKind::SignedAmount);
    if (left.refused) {
        refocus(line);
        MsgMaxAmount(m_prompter);
        return false;
    }
    line->setText(left.text);
    return true;
}

void EntryScreenWidget::leaveRecipientTin(QLineEdit* line)
{
    const QString tin = line->text();
    if (tin == kAppliedFor)
        return;
    if (tin.size() == 11 && !IsValidSSN(tin)) {
        ShowInvalidSSN(m_prompter);
    } else if (tin.size() == 10) {
        EinPrefixTable prefixes(m_db);
        if (!IsValidEIN(tin, prefixes))
            ShowInvalidEIN(m_prompter);
    }
}

void EntryScreenWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_host)
        m_host->setMainStatus(windowTitle());
}

// ---- payer and recipient editors ----

RecipientScreenHost* EntryScreenWidget::peopleHost()
{
    if (m_host && m_host->peopleHost())
        return m_host->peopleHost();
    if (!m_ownPeopleHost)
        m_ownPeopleHost = std::make_unique<NavigatorPeopleHost>(*this);
    return m_ownPeopleHost.get();
}

bool EntryScreenWidget::partyKey(QLineEdit* line, QChar typed)
{
    (void)typed;
    const bool payerShown = m_payerBox && !m_payerBox->text().trimmed().isEmpty();
    if (m_roles.value(line).payerBlock) {
        if (!payerShown)
            return false;   // the box is read-only; the key changes nothing
        openPayerEditor();
        return true;
    }
    if (!payerShown) {
        ShowQuickReferenceHint(m_prompter);
        return true;
    }
    openRecipientEditor();
    return true;
}

void EntryScreenWidget::openPayerEditor()
{
    if (!m_payerBox || m_payerBox->text().trimmed().isEmpty())
        return;
    gPayerEditFromForm = true;
    gPayerEditFromMaster = false;
    auto* editor = new frmCompany(m_db, m_prompter, window());
    editor->setHost(peopleHost());
    editor->Form_Load();
    editor->chkChgMade->setChecked(true);
    editor->chkNewRec->setChecked(false);
    editor->setWindowTitle(QStringLiteral("Edit Payer/Company"));
    editor->exec();
}

void EntryScreenWidget::openRecipientEditor()
{
    if (!m_payerBox || m_payerBox->text().trimmed().isEmpty()) {
        ShowQuickReferenceHint(m_prompter);
        return;
    }
    gPayerEditFromForm = true;
    gPayerEditFromMaster = false;
    auto* editor = new frmEmployees(m_db, m_prompter, window());
    editor->setHost(peopleHost());
    editor->Form_Load();
    if (navigatorState().inNewMode()) {
        editor->chkChgMade->setChecked(false);
        editor->chkNewRec->setChecked(true);
        editor->txtCompanyID->setText(navigatorPayerKeyText());
        editor->cmdBlankScreen_Click();
        editor->setWindowTitle(QStringLiteral("Add Recipient"));
    } else {
        editor->chkChgMade->setChecked(true);
        editor->chkNewRec->setChecked(false);
        editor->setWindowTitle(QStringLiteral("Edit Recipient"));
    }
    editor->exec();
}

// ---- payer and recipient blocks ----

QString EntryScreenWidget::payerTinColumn() const
{
    RecordSet snap;
    QString column = QStringLiteral("E_SSN");
    const QString key = navigatorPayerKeyText();
    if (m_db.OpenSnap(snap, QStringLiteral("SELECT DISTINCT Comp_ID FROM TempInfo WHERE COMPANYID = ?"),
                      {key.isEmpty() ? QVariant() : QVariant(key.toLongLong())})) {
        if (!snap.IsEOF() && !snap.Value(0).toString().isEmpty())
            column = QStringLiteral("Comp_ID");
        m_db.CloseSnap(snap);
    }
    return column;
}

namespace {

struct PartyField {
    QLineEdit* PartyBlockBoxes::*box;
    const char* column;
    int type;
};

// The payer's boxes, in the order the hand-over loads bind them after the TIN.
const PartyField kPayerFields[] = {
    {&PartyBlockBoxes::payerName, "Name", FSTR},
    {&PartyBlockBoxes::payerName2, "E_Name2", FSTR},
    {&PartyBlockBoxes::payerAddress1, "Address1", FSTR},
    {&PartyBlockBoxes::payerAddress2, "Address2", FSTR},
    {&PartyBlockBoxes::payerCity, "City", FSTR},
    {&PartyBlockBoxes::payerState, "State", FSTR},
    {&PartyBlockBoxes::payerZip, "Zip", FSTR},
    {&PartyBlockBoxes::payerPhone, "Phone", FSTR},
};

const PartyField kRecipientFields[] = {
    {&PartyBlockBoxes::recipientTin, "SSN", FSTR},
    {&PartyBlockBoxes::lastName, "LName", FSTR},
    {&PartyBlockBoxes::firstName, "FName", FSTR},
    {&PartyBlockBoxes::middleName, "MName", FSTR},
    {&PartyBlockBoxes::suffix, "Suffix", FSTR},
    {&PartyBlockBoxes::name2, "EE_Name2", FSTR},
    {&PartyBlockBoxes::address1, "EE_Address1", FSTR},
    {&PartyBlockBoxes::address2, "EE_Address2", FSTR},
    {&PartyBlockBoxes::city, "EE_City", FSTR},
    {&PartyBlockBoxes::state, "EE_State", FSTR},
    {&PartyBlockBoxes::zip, "EE_Zip", FSTR},
    {&PartyBlockBoxes::recipientKey, "PersID", FLONG},
};

// Binds the fields and returns the select template's column list.
QString bindFields(CForm& binder, const PartyBlockBoxes& boxes, const PartyField* begin, const PartyField* end)
{
    QString pieces;
    for (const PartyField* field = begin; field != end; ++field) {
        QLineEdit* target = boxes.*(field->box);
        if (!target)
            continue;
        const QString column = QString::fromLatin1(field->column);
        binder.AddField(column, field->type, false, DTEXT, target);
        pieces += column % QStringLiteral(" <<") % column % QStringLiteral(">>, ");
    }
    return pieces;
}

} // namespace

void EntryScreenWidget::loadPayerBlock()
{
    // Any failure leaves the boxes as they were at that moment.
    try {
        m_payerBinding = std::make_unique<CForm>(m_db, m_prompter);
        CForm& binder = *m_payerBinding;
        QString select = QStringLiteral("SELECT ") % payerTinColumn() % QStringLiteral(" <<Comp_ID>>, ");
        binder.AddField(QStringLiteral("COMP_ID"), FSTR, false, DTEXT, m_party.payerTin);
        select += bindFields(binder, m_party, std::begin(kPayerFields), std::end(kPayerFields));
        binder.AddField(QStringLiteral("CompanyID"), FLONG, false, DTEXT, m_party.payerKey);
        select += QStringLiteral("CompanyID <<CompanyID>> FROM TempInfo ");
        if (!binder.SetSelect(select))
            return;
        const QString key = navigatorPayerKeyText();
        binder.SetSelectWhere(QStringLiteral("COMPANYID = ?"), {key.isEmpty() ? QVariant() : QVariant(key.toLongLong())});
        if (binder.ExecuteSelect() && binder.NumRecs() > 0)
            binder.LoadToForm();
        ShowPartyNames(m_party);
        showPayerCityLine(false);
    } catch (...) {
    }
}

void EntryScreenWidget::loadPartyBlocks(const QString& currentTin)
{
    m_partyBinding = std::make_unique<CForm>(m_db, m_prompter);
    CForm& binder = *m_partyBinding;
    QString select = QStringLiteral("SELECT ") % payerTinColumn() % QStringLiteral(" <<Comp_ID>>, ");
    binder.AddField(QStringLiteral("COMP_ID"), FSTR, false, DTEXT, m_party.payerTin);
    select += bindFields(binder, m_party, std::begin(kPayerFields), std::end(kPayerFields));
    select += bindFields(binder, m_party, std::begin(kRecipientFields), std::end(kRecipientFields));
    binder.AddField(QStringLiteral("CompanyID"), FLONG, false, DTEXT, m_party.payerKey);
    binder.AddField(QStringLiteral("CONTROLID"), FSTR, false, DTEXT, m_party.account);
    select += QStringLiteral("CompanyID <<CompanyID>>, CONTROLID <<CONTROLID>> FROM TempInfo ");
    if (!binder.SetSelect(select))
        return;
    const std::optional<qint64> persId = navigatorState().persId;
    binder.SetSelectWhere(QStringLiteral("SSN = ? AND PERSID = ?"),
                          {QuoteForSql(currentTin), persId ? QVariant(*persId) : QVariant()});
    if (binder.ExecuteSelect() && binder.NumRecs() > 0)
        binder.LoadToForm();
    QCoreApplication::processEvents();

    showPayerCityLine(true);
    showRecipientCityLine(currentTin);
    if (m_party.address1 && m_party.address2) {
        m_party.address1->setText(JoinStreetLines(m_party.address1->text(), m_party.address2->text()));
        m_party.address2->clear();
    }
    if (m_party.cityLine)
        m_party.cityLine->setText(m_party.cityLine->text().trimmed());
    ShowPartyNames(m_party);

    const QString tin = m_party.recipientTin ? m_party.recipientTin->text() : QString();
    const bool einForm = tin.size() > 2 && tin.at(2) == QLatin1Char('-');
    if (m_party.tinIsSsn)
        m_party.tinIsSsn->setChecked(!einForm);
    if (einForm && m_party.name2 && m_party.firstName && m_party.lastName && m_party.name2->text().isEmpty()
        && m_party.firstName->text().isEmpty() && !m_party.lastName->text().isEmpty()) {
        m_party.name2->setText(m_party.lastName->text());
        m_party.lastName->clear();
    }

    if (!m_party.account)
        return;
    if (!m_party.account->text().isEmpty()) {
        m_bChange = false;
        return;
    }
    RecordSet snap;
    if (m_db.OpenSnap(snap, QStringLiteral("SELECT ControlID FROM PERSON WHERE PersID = ? AND COMPANYID = ? AND COMP_ID = ?"),
                      {m_party.recipientKey ? m_party.recipientKey->text().toLongLong() : 0,
                       m_party.payerKey ? m_party.payerKey->text().toLongLong() : 0,
                       m_party.payerTin ? QuoteForSql(m_party.payerTin->text()) : QString()})) {
        if (!snap.IsEOF()) {
            m_party.account->setText(snap.Value(0).toString());
            m_bChange = false;
        }
        m_db.CloseSnap(snap);
    }
}

void EntryScreenWidget::showPayerCityLine(bool afterRecipientLoad)
{
    if (!m_party.payerCityLine)
        return;
    ForeignAddress foreign;
    RecordSet snap;
    if (m_party.payerKey
        && m_db.OpenSnap(snap, QStringLiteral("SELECT Province, PostalCode, CountryName FROM Company WHERE CompanyID = ?"),
                         {m_party.payerKey->text().toLongLong()})) {
        if (!snap.IsEOF())
            foreign = {textOf(snap, QStringLiteral("Province")), textOf(snap, QStringLiteral("PostalCode")),
                       textOf(snap, QStringLiteral("CountryName"))};
        m_db.CloseSnap(snap);
    }
    const QString city = m_party.payerCity ? m_party.payerCity->text() : QString();
    const QString state = m_party.payerState ? m_party.payerState->text() : QString();
    QString zip = m_party.payerZip ? m_party.payerZip->text() : QString();
    if (zip.endsWith(QLatin1Char('-'))) {
        zip.chop(1);
        if (m_party.payerZip)
            m_party.payerZip->setText(zip);
    }
    m_party.payerCityLine->setText(afterRecipientLoad ? PayerCityLineAfterRecipientLoad(city, state, zip, foreign)
                                                      : PayerCityLine(city, state, zip, foreign));
}

void EntryScreenWidget::showRecipientCityLine(const QString& currentTin)
{
    if (!m_party.cityLine)
        return;
    ForeignAddress foreign{QString(), QString(), UnitedStatesName()};
    RecordSet snap;
    if (m_db.OpenSnap(snap, QStringLiteral("SELECT Province, PostalCode, CountryName FROM Person WHERE CompanyID = ? AND SSN = ?"),
                      {m_party.payerKey ? m_party.payerKey->text().toLongLong() : 0, QuoteForSql(currentTin)})) {
        if (!snap.IsEOF())
            foreign = {textOf(snap, QStringLiteral("Province")), textOf(snap, QStringLiteral("PostalCode")),
                       textOf(snap, QStringLiteral("CountryName"))};
        m_db.CloseSnap(snap);
    }
    QString zip = m_party.zip ? m_party.zip->text() : QString();
    if (zip.endsWith(QLatin1Char('-'))) {
        zip.chop(1);
        if (m_party.zip)
            m_party.zip->setText(zip);
    }
    m_party.cityLine->setText(RecipientCityLine(m_party.city ? m_party.city->text() : QString(),
                                                m_party.state ? m_party.state->text() : QString(), zip, foreign));
}

bool EntryScreenWidget::loadBoundRow(const QList<BoundBox>& boxes, const QString& table, const QString& where,
                                     const QVariantList& values)
{
    m_returnBinding = std::make_unique<CForm>(m_db, m_prompter);
    CForm& binder = *m_returnBinding;
    QString select = QStringLiteral("SELECT ");
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const BoundBox& bound = boxes.at(i);
        binder.AddField(bound.column, bound.fieldType, false, DTEXT, bound.control);
        select += bound.column % QStringLiteral(" <<") % bound.column % QStringLiteral(">>")
                  % (i + 1 < boxes.size() ? QStringLiteral(", ") : QStringLiteral(" "));
    }
    select += QStringLiteral("FROM [") % table % QStringLiteral("] ");
    if (!binder.SetSelect(select))
        return false;
    binder.SetSelectWhere(where, values);
    if (!binder.ExecuteSelect() || binder.NumRecs() < 1)
        return false;
    return binder.LoadToForm();
}

void EntryScreenWidget::showPartyNames()
{
    ShowPartyNames(m_party);
}

void EntryScreenWidget::releaseBindings()
{
    m_returnBinding.reset();
    m_partyBinding.reset();
}

// ---- the members every return screen shares ----

void EntryScreenWidget::setReturnScreen(const ReturnForm& form, ReturnModule module, QComboBox* transactions,
                                        QLabel* taxCount)
{
    m_form = &form;
    m_module = std::move(module);
    m_transactions = transactions;
    m_taxCount = taxCount;
}

void EntryScreenWidget::clearDepth(ClearDepth depth)
{
    QList<QLineEdit*> boxes;
    for (const Box* cleared : m_form->Boxes->clearedBy(depth)) {
        if (QLineEdit* line = box(cleared->Name))
            boxes.append(line);
    }
    clearBoxes(boxes);
    lblRecordUpdated->hide();
}

QList<BoundBox> EntryScreenWidget::boundBoxes() const
{
    QList<BoundBox> bound;
    for (const Box& each : m_form->Boxes->boxes()) {
        if (each.Column.isEmpty())
            continue;
        if (QLineEdit* line = box(each.Name))
            bound.append({line, each.Column, FSTR});
    }
    const std::pair<const QString*, const QString*> keys[] = {
        {&m_form->RecordBox, &m_form->RecordColumn},
        {&m_form->PayerKeyBox, &m_form->PayerKeyColumn},
        {&m_form->RecipientKeyBox, &m_form->RecipientKeyColumn},
    };
    for (const auto& [name, column] : keys) {
        if (QLineEdit* line = box(*name))
            bound.append({line, *column, name == &m_form->RecordBox ? FSTR : FLONG});
    }
    return bound;
}

bool EntryScreenWidget::loadReturnRecord()
{
    const NavigatorState& state = navigatorState();
    const QVariant persId = state.persId ? QVariant(*state.persId) : QVariant();
    const QString clientId = state.clientId ? QString::number(*state.clientId) : QString();
    const QVariant payerKey = state.payerKey ? QVariant(*state.payerKey) : QVariant();
    const QString where = QStringLiteral("(") % m_form->TinColumn % QStringLiteral(" = ?) AND ")
                          % m_form->RecipientKeyColumn % QStringLiteral(" = ? AND ") % m_form->RecordColumn
                          % QStringLiteral(" = ? AND (") % m_form->PayerKeyColumn % QStringLiteral(" = ?)");
    const bool loaded = loadBoundRow(boundBoxes(), m_form->Table, where,
                                     {QuoteForSql(m_currentTin), persId, QuoteForSql(clientId), payerKey});
    showPartyNames();
    formatAmounts();
    return loaded;
}

ReturnValues EntryScreenWidget::valuesFromScreen() const
{
    ReturnValues values;
    for (const QLineEdit* each : findChildren<QLineEdit*>()) {
        if (!each->objectName().isEmpty())
            values.setText(each->objectName(), each->text());
    }
    auto textOfBox = [this](const QString& name) {
        const QLineEdit* line = box(name);
        return line ? line->text() : QString();
    };
    values.CompanyId = textOfBox(m_form->PayerKeyBox);
    values.PersId = textOfBox(m_form->RecipientKeyBox);
    values.IdClient = textOfBox(m_form->RecordBox);
    values.CurrentTin = m_currentTin;
    values.TinIsSsn = m_party.tinIsSsn && m_party.tinIsSsn->isChecked();
    return values;
}

QList<QLineEdit*> EntryScreenWidget::amountBoxes() const
{
    QList<QLineEdit*> amounts;
    for (const Box* amount : m_form->Boxes->ofKind(BoxKind::Amount)) {
        if (QLineEdit* line = box(amount->Name))
            amounts.append(line);
    }
    return amounts;
}

void EntryScreenWidget::formatAmounts()
{
    const QList<QLineEdit*> amounts = amountBoxes();
    for (QLineEdit* amount : amounts) {
        if (amount->text().size() > 10)
            amount->setMaxLength(kAmountShownLength);
    }
    QCoreApplication::processEvents();
    for (QLineEdit* amount : amounts) {
        if (amount->text().trimmed() != QLatin1String("0.00"))
            amount->setText(FormatAmount(amount->text()));
    }
    // The TIN kind: an EIN form clears it. "APPLIED FOR" has the SSN's length and is
    // kept as one, so that a return stored with it passes the check when saved again.
    const QLineEdit* tinBox = box(m_form->TinBox);
    if (m_party.tinIsSsn && tinBox) {
        const QString tin = tinBox->text();
        m_party.tinIsSsn->setChecked(!(tin.size() > 2 && tin.at(2) == QLatin1Char('-')));
    }
}

void EntryScreenWidget::insertFirstReturn()
{
    ReturnValues values = valuesFromScreen();
    QLineEdit* record = box(m_form->RecordBox);
    record->setText(QStringLiteral("1"));
    values.IdClient = QStringLiteral("1");
    if (!m_module.insertFirst(m_db, values))
        returnSaveFailed();
    record->setText(values.IdClient);
}

bool EntryScreenWidget::updateReturn()
{
    gFormUpdateDone = false;
    const ReturnValues values = valuesFromScreen();
    bool mainStatementRan = false;
    const qsizetype lines = m_transactions ? m_transactions->count() : 0;
    const bool stored = m_module.update(m_db, values, m_module.context(navigatorState().payerKey, lines),
                                        &mainStatementRan);
    if (!stored) {
        returnSaveFailed();
        return false;
    }
    if (!gNewFormSaved)
        showSavedNotice(m_module.updatedNotice);
    gFormUpdateDone = true;
    afterReturnSave(values);
    return true;
}

void EntryScreenWidget::saveNewReturn()
{
    gFormUpdateDone = false;
    // The recipient is added only outside new mode, for a recipient not on file.
    const bool addRecipient =
        navigatorState().mode == NavigatorMode::Normal && (!m_taxCount || m_taxCount->isHidden());
    ReturnValues values = valuesFromScreen();
    gNewFormSaved = true;
    bool mainStatementRan = false;
    const qsizetype lines = m_transactions ? m_transactions->count() : 0;
    const bool stored = m_module.saveNew(m_db, values, m_module.context(navigatorState().payerKey, lines),
                                         addRecipient, &mainStatementRan);
    if (QLineEdit* persKey = box(m_form->RecipientKeyBox))
        persKey->setText(values.PersId);
    if (QLineEdit* record = box(m_form->RecordBox))
        record->setText(values.IdClient);
    if (const QLineEdit* tinBox = box(m_form->TinBox))
        m_currentTin = tinBox->text();
    if (!stored) {
        returnSaveFailed();
        return;
    }
    showSavedNotice(m_module.addedNotice);
    gFormUpdateDone = true;
    afterReturnSave(values);
}

void EntryScreenWidget::afterReturnSave(const ReturnValues& values)
{
    (void)values;
    showTransactionLines();
    formatAmounts();
    SetBChange(false);
}

void EntryScreenWidget::returnSaveFailed()
{
    m_prompter.msgBox(QStringLiteral("The ") % m_formTitle % QStringLiteral(" form was not saved."),
                      int(MsgIcon::Critical), m_formTitle);
}

void EntryScreenWidget::showTransactionLines()
{
    if (!m_transactions)
        return;
    m_transactions->clear();
    m_transactions->addItems(m_module.transactionLines(m_db, valuesFromScreen(), navigatorState().payerKey));
}

bool EntryScreenWidget::verifyReturn()
{
    EinPrefixTable prefixes(m_db);
    const std::optional<CheckFailure> failure = m_module.verify(valuesFromScreen(), prefixes);
    if (!failure)
        return true;
    if (QLineEdit* offending = box(failure->box))
        refocus(offending);
    ShowCheckFailure(m_prompter, *failure);
    return false;
}

bool EntryScreenWidget::askAboutUnsavedData()
{
    const QLineEdit* tinBox = box(m_form->TinBox);
    if (!tinBox || tinBox->text().isEmpty())
        SetBChange(false);
    if (!bChange())
        return false;
    return m_prompter.show(m_module.dataEditedQuestion()) == MsgResult::Yes;
}
