#include "frmW2C.h"

#include "EntryScreenHost.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "BoxesW2C.h"
#include "DBObj.h"
#include "FormCells.h"
#include "NavigatorGlobals.h"
#include "RecordSet.h"
#include "W2CPairs.h"
#include "W2CRecord.h"
#include "modW2C.h"
#include "modW3C.h"

using FormCells::cell;
using FormCells::ink;

namespace {

const QString kTitle = QStringLiteral("W-2C");

// One page of pairs: a row per pair, its previously reported box left of its correct box;
// a long page in two halves side by side, so it fits the screen's height.
QWidget* pairPage(frmW2C& screen, const QList<W2CPairKind>& kinds, const QStringList& columnPrefixes)
{
    QList<const W2CPair*> shown;
    for (const W2CPair& pair : W2CPairs()) {
        if (!kinds.contains(pair.Kind))
            continue;
        bool wanted = columnPrefixes.isEmpty();
        for (const QString& prefix : columnPrefixes)
            wanted = wanted || pair.PreviousColumn.startsWith(prefix);
        if (wanted)
            shown << &pair;
    }
    constexpr qsizetype kRowsInOneHalf = 8;
    const qsizetype rows = shown.size() > kRowsInOneHalf ? (shown.size() + 1) / 2 : shown.size();
    // Made inside the screen, so that the boxes keep their place in its tab order.
    auto* page = new QWidget(&screen);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(2);
    const int halves = rows < shown.size() ? 2 : 1;
    for (int half = 0; half < halves; ++half) {
        grid->addWidget(ink(page, QStringLiteral("Previously reported"), true), 0, half * 2);
        grid->addWidget(ink(page, QStringLiteral("Correct Information"), true), 0, half * 2 + 1);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const int row = static_cast<int>(i % rows) + 1;
        const int column = static_cast<int>(i / rows) * 2;
        grid->addWidget(cell(screen, shown.at(i)->PreviousBox), row, column);
        grid->addWidget(cell(screen, shown.at(i)->CorrectBox), row, column + 1);
    }
    grid->setRowStretch(static_cast<int>(rows) + 1, 1);
    return page;
}

} // namespace

frmW2C::frmW2C(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, FormW2C(), parent)
{
    setWindowTitle(FormW2C().ScreenCaption);
    cboAmount->setObjectName(QStringLiteral("cboForm"));
    lblTaxCount->setText(QStringLiteral("This employee has W-2C forms."));
    buildLayout();
    Form_Load();
}

frmW2C::~frmW2C() = default;

void frmW2C::buildLayout()
{
    tabW2C = new QTabWidget(this);
    tabW2C->setObjectName(QStringLiteral("tabW2C"));

    auto* employee = new QWidget(this);
    auto* grid = new QGridLayout(employee);
    grid->setSpacing(2);
    const QList<QPair<QString, QString>> identity = {
        {"txtE_Name1", "Employer's name"},        {"txtE_Name2", ""},
        {"txtE_Address", "Employer's address"},   {"txtE_State_Zip", "Employer's city, state and ZIP"},
        {"txtEIN", "Employer's Federal EIN"},     {"txtAYear", "Tax year/Form Corrected"},
        {"txtACorrect", ""},                      {"txtCorrectSSN", "Employee's correct SSN"},
        {"txtCorrect", "Corrected SSN and/or name"}, {"txtIncorrect_SSN", "Employee's previously reported SSN"},
        {"txtIncorrectName", "Employee's previously reported name"}, {"txtFirst", "First name"},
        {"txtMI", "M.I."},                        {"txtLast", "Last name"},
        {"txtSuffix", "Suff."},                   {"txtEE_Address", "Employee's address"},
        {"txtEE_Address2", ""},                   {"txtEE_State_Zip", "City, state and ZIP"},
        {"txtAVoid", "Void"}};
    int at = 0;
    for (const auto& [name, caption] : identity) {
        grid->addWidget(ink(employee, caption), at / 2 * 2, at % 2);
        grid->addWidget(box(name), at / 2 * 2 + 1, at % 2);
        ++at;
    }
    grid->setRowStretch(at + 2, 1);
    tabW2C->addTab(employee, QStringLiteral("Employee Data"));
    tabW2C->addTab(pairPage(*this, {W2CPairKind::Amount, W2CPairKind::Box12Code, W2CPairKind::Box14Text,
                                    W2CPairKind::Mark},
                            {"WAGES", "FEDTX_WH", "SS_", "SSTX", "MED", "ALLOC", "DEPENDENT", "NONQUALIFIED",
                             "CODE12", "AMT12", "OTHER", "STAT_EE", "RETIRE", "THIRD"}),
                   QStringLiteral("Federal Data"));
    tabW2C->addTab(pairPage(*this, {W2CPairKind::Amount, W2CPairKind::StateCode, W2CPairKind::StateNumber,
                                    W2CPairKind::Locality},
                            {"STATE", "STWG", "STTX", "LCWG", "LCTX", "LCNAME"}),
                   QStringLiteral("State/Local Data"));

    auto* buttons = new QHBoxLayout;
    for (QWidget* control : {static_cast<QWidget*>(cmdNew), static_cast<QWidget*>(cmdSave),
                             static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(cmdCompPrint)})
        buttons->addWidget(control);
    buttons->addWidget(lblInstruction);
    buttons->addWidget(lblRecordUpdated);
    buttons->addWidget(lblTaxCount);
    buttons->addStretch();
    buttons->addWidget(lblFormYear);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabW2C);
    layout->addLayout(buttons);
}

void frmW2C::showTexts(const QHash<QString, QString>& texts)
{
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        if (box(it.key()))
            setBoxText(it.key(), it.value());
    }
}

void frmW2C::SetTin(const QString& tin)
{
    EntryScreenWidget::SetTin(tin);
    if (const std::optional<qint64> key = KeyNumber(tin))
        m_persId = *key;
}

void frmW2C::BindRecord()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    // The return chosen in the finished list when it is this employee's; otherwise the
    // employee's latest.
    std::optional<QHash<QString, QString>> texts;
    if (const std::optional<qint64> chosen = navigatorState().clientId)
        texts = LoadW2C(db(), *payer, m_persId, QString::number(*chosen));
    if (!texts) {
        if (const std::optional<QString> latest = LatestW2CRecord(db(), *payer, m_persId))
            texts = LoadW2C(db(), *payer, m_persId, *latest);
    }
    if (texts)
        showTexts(*texts);
    SetBChange(false);
}

void frmW2C::LoadPayer()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    if (const std::optional<QHash<QString, QString>> texts = ::LoadEmployerInfo(db(), *payer))
        showTexts(*texts);
}

void frmW2C::LoadRecipient()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    if (const std::optional<QHash<QString, QString>> texts =
            ::LoadInfoW2C(db(), *payer, m_persId, boxText(QStringLiteral("lblIDClient"))))
        showTexts(*texts);
    SetBChange(false);
}

bool frmW2C::Insert()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return false;
    const std::optional<QString> record = CreateW2C(db(), valuesFromScreen(), *payer, m_persId, W2CCreate::WithYear);
    if (!record) {
        prompter().show(W2CNotSavedMessage());
        return false;
    }
    setBoxText(QStringLiteral("lblIDClient"), *record);
    return true;
}

bool frmW2C::Update()
{
    switch (::UpdateW2C(db(), valuesFromScreen())) {
    case W2CSave::NoEmployee:
        prompter().show(W2CNoEmployeeMessage());
        return false;
    case W2CSave::Failed:
        prompter().show(W2CNotSavedMessage());
        return false;
    case W2CSave::Saved:
        break;
    }
    m_questionPending = true;
    showTransactionLines();
    formatAmounts();
    SetBChange(false);
    return true;
}

bool frmW2C::SaveNew()
{
    ReturnValues values = valuesFromScreen();
    const std::optional<W2CKeys> keys = ::SaveNewEmpW2C(db(), values, lblTaxCount->isHidden());
    if (!keys) {
        prompter().show(W2CNotSavedMessage());
        return false;
    }
    setBoxText(QStringLiteral("txtPersID"), QString::number(keys->PersId));
    setBoxText(QStringLiteral("lblIDClient"), keys->IdClient);
    m_persId = keys->PersId;
    m_questionPending = !boxText(QStringLiteral("txtCorrectSSN")).isEmpty();
    showTransactionLines();
    formatAmounts();
    SetBChange(false);
    return true;
}

void frmW2C::AskAfterSave()
{
    if (!m_questionPending)
        return;
    m_questionPending = false;
    const std::optional<W2CKeys> keys = W2CKeysOf(valuesFromScreen());
    if (!keys)
        return;
    const bool completed = prompter().show(W2CCompletedQuestion()) == MsgResult::Yes;
    if (!MarkW2CCompleted(db(), *keys, completed, boxText(QStringLiteral("txtAYear")),
                          boxText(QStringLiteral("txtE_Name1")), ProgressDisplay(host()))) {
        prompter().show(W2CNotSavedMessage());
        gFormUpdateDone = false;
        return;
    }
    gFormUpdateDone = completed;
}

void frmW2C::W3CTask()
{
    const std::optional<qint64> payer = KeyNumber(boxText(QStringLiteral("txtCompID")));
    if (payer)
        ::W3CTask(db(), *payer, boxText(QStringLiteral("txtAYear")), boxText(QStringLiteral("txtE_Name1")),
                  ProgressDisplay(host()));
}

void frmW2C::DeleteReturn()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    if (prompter().show(W2CDeleteQuestion()) != MsgResult::Yes) {
        KeepW2CFlag(db(), *payer, m_persId);
        return;
    }
    const W2CKeys keys{*payer, m_persId, boxText(QStringLiteral("lblIDClient"))};
    if (!::DeleteW2C(db(), keys, boxText(QStringLiteral("txtAYear")), boxText(QStringLiteral("txtE_Name1")),
                     ProgressDisplay(host())))
        prompter().show(W2CNotSavedMessage());
}

std::optional<Message> frmW2C::unsavedDataQuestion() const
{
    return W2CDataEditedQuestion(navigatorState().saveReadsEdit ? QStringLiteral("&Update") : QStringLiteral("&Save"));
}

void frmW2C::ShowFirstTab()
{
    tabW2C->setCurrentIndex(0);
}

void frmW2C::afterClear(ClearDepth depth)
{
    // A clear that empties box c puts the form's year back; Clear2C keeps the year.
    const QString year = QStringLiteral("txtAYear");
    if (form().Boxes->box(year)->clearedBy(depth))
        setBoxText(year, QStringLiteral("2015"));
}

void frmW2C::afterBoxLeft(const QString& name)
{
    if (name == QLatin1String("txtCorrectSSN")) {
        lookUpEmployee();
        return;
    }
    const W2CPair* pair = W2CPairOf(name);
    if (!pair)
        return;
    if (pair->Kind == W2CPairKind::StateCode) {
        checkStateCode(name);
        return;
    }
    if (pair->Kind != W2CPairKind::Amount || name != pair->CorrectBox)
        return;
    const W2CPairTexts texts = FillW2CPartner(boxText(pair->PreviousBox), boxText(pair->CorrectBox));
    setBoxText(pair->PreviousBox, texts.Previous);
    setBoxText(pair->CorrectBox, texts.Correct);
}

bool frmW2C::checkStateCode(const QString& name)
{
    const QString code = boxText(name);
    if ((boxText(QStringLiteral("txtEIN")).isEmpty() && boxText(QStringLiteral("txtCorrectSSN")).isEmpty())
        || code.isEmpty())
        return true;
    const W2CPair* pair = W2CPairOf(name);
    RecordSet snap;
    if (db().OpenSnap(snap, QStringLiteral("SELECT State FROM States WHERE State = ?"), {code})) {
        const bool known = !snap.IsEOF();
        db().CloseSnap(snap);
        if (!known) {
            Message message;
            message.text = QStringLiteral("Please select a proper state.");
            message.title = kTitle;
            message.icon = MsgIcon::Information;
            prompter().show(message);
            refocusEntering(box(name));
            return false;
        }
    }
    if (name != pair->CorrectBox)
        return true;
    // The correct side takes the payer's state ID for the code into an empty ID box.
    const QString line = name.right(2).left(1);
    const QString idBox = QStringLiteral("txt15_StLn") + line + QLatin1Char('B');
    RecordSet ids;
    if (!db().OpenSnap(ids, QStringLiteral("SELECT StateID FROM StateID WHERE Comp_ID = ? AND State = ?"),
                       {boxText(QStringLiteral("txtEIN")), code}))
        return true;
    if (!ids.IsEOF() && boxText(idBox).isEmpty())
        setBoxText(idBox, ids.Value(0).toString());
    db().CloseSnap(ids);
    return true;
}

void frmW2C::lookUpEmployee()
{
    if (!navigatorState().inNewMode())
        return;
    const std::optional<W2CEmployee> found = CountPersonBySSN(db(), boxText(QStringLiteral("txtCorrectSSN")));
    if (found) {
        setBoxText(QStringLiteral("txtFirst"), found->First);
        setBoxText(QStringLiteral("txtLast"), found->Last);
        setBoxText(QStringLiteral("txtMI"), found->Middle);
        setBoxText(QStringLiteral("txtSuffix"), found->Suffix);
        setBoxText(QStringLiteral("txtEE_Address"), found->Address1);
        setBoxText(QStringLiteral("txtEE_Address2"), found->Address2);
        QString line = found->City + QStringLiteral(", ") + found->State + QLatin1Char(' ') + found->Zip;
        if (line.startsWith(u','))
            line.clear();
        setBoxText(QStringLiteral("txtEE_State_Zip"), line);
    }
    if (QLineEdit* next = box(found ? QStringLiteral("txtIncorrect_SSN") : QStringLiteral("txtFirst")))
        refocus(next);
}
