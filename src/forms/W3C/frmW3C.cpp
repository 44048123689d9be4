#include "frmW3C.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QStyle>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

#include <iterator>

#include "AmountBox.h"
#include "DateText.h"
#include "EntryScreenHost.h"
#include "FaceDrawing.h"
#include "FormCells.h"
#include "NavigatorLink.h"
#include "Prompter.h"
#include "SaveOutcome.h"
#include "W3CStateTotals.h"
#include "modW3C.h"

namespace {

const QString kTitle = QStringLiteral("W-3C");
// The columns of boxes the screen lays out.
constexpr int kColumns = 6;

// The caption above each box other than the amounts: its letter on the paper form and
// what it holds.
QString boxCaption(const QString& box)
{
    static const QHash<QString, QString> captions{
        {"txtYear", "a  Tax year corrected"},
        {"txtForm", "a  Form corrected"},
        {"txtPayer", "b  Employer's name"},
        {"txtPayer2", "b  Employer's name, second line"},
        {"txtAddress1", "b  Street address"},
        {"txtCSZ", "b  City, state and ZIP code"},
        {"txtTotal", "d  Number of Forms W-2c"},
        {"txtEstablish", "f  Establishment number"},
        {"txtFedID", "e  Employer's Federal EIN"},
        {"txtStateID", "g  Employer's state I.D. number"},
        {"txtIncorFedID", "h  Employer's incorrect Federal EIN"},
        {"txtIncorEstablish", "i  Incorrect establishment number"},
        {"txtIncorr_StateID", "j  Employer's incorrect state ID number"},
        {"chk941", "941/941-SS"},
        {"chkHshld", "Hshld emp."},
        {"chk943", "943"},
        {"chkCT1", "CT-1"},
        {"chkMilitary", "Military"},
        {"chkMedGov", "Medicare govt. emp."},
        {"chk218", "944"},
        {"chkSickpay", "Third-party sick pay"},
        {"chkNoneApply", "None apply"},
        {"chk501cNonGovt", "501c non-govt"},
        {"chkStateNon501c", "State/local non-501c"},
        {"chkState501c", "State/local 501c"},
        {"chkFederalGovt", "Federal govt."},
        {"txtDesc1", "Explain decreases here:"},
        {"txtDate", "If Yes, date return was filed"},
        {"txtDesc2", "Explain decreases here, second line"},
        {"chkYes", "Yes"},
        {"chkNo", "No"},
        {"txtContact", "Employer's contact person"},
        {"txtPhone", "Employer's telephone number"},
        {"txtFax", "Employer's fax number"},
        {"txtEmail", "Employer's email address"},
    };
    return captions.value(box);
}

// The amount pairs, each row of the screen a box of the paper form: the total previously
// reported beside the corrected one.
struct AmountPair {
    const char* previous;
    const char* corrected;
    const char* caption;
};
const AmountPair kAmountPairs[] = {
    {"txt1a", "txt1b", "1  Wages, tips, other compensation"},
    {"txt2a", "txt2b", "2  Federal income tax withheld"},
    {"txt3a", "txt3b", "3  Social security wages"},
    {"txt4a", "txt4b", "4  Social security tax withheld"},
    {"txt5a", "txt5b", "5  Medicare wages and tips"},
    {"txt6a", "txt6b", "6  Medicare tax withheld"},
    {"txt7a", "txt7b", "7  Social security tips"},
    {"txt8a", "txt8b", "8  Allocated tips"},
    {"txt9a", "txt9b", "9  Advance EIC payments"},
    {"txt10a", "txt10b", "10  Dependent care benefits"},
    {"txt11a", "txt11b", "11  Nonqualified plans"},
    {"txt12a", "txt12b", "12a  Deferred compensation"},
    {"txtHIREa", "txtHIREb", "12b  HIRE exempt wages and tips"},
    {"txt14a", "txt14b", "14  Income tax withheld by third-party payer"},
    {"txtStwg_a", "txtStWg_b", "16  State wages, tips, etc."},
    {"txtStTx_a", "txtStTx_b", "17  State income tax"},
    {"txtLocalWg_a", "txtLocalWg_b", "18  Local wages, tips, etc."},
    {"txtLocalTx_a", "txtLocalTx_b", "19  Local income tax"},
};

// The boxes above the amounts (a to j), and those below them, in the order they are laid
// out and entered.
const char* const kEmployerBoxes[] = {"txtYear",     "txtForm",      "txtPayer",         "txtPayer2",
                                      "txtAddress1", "txtCSZ",       "txtTotal",         "txtEstablish",
                                      "txtFedID",    "txtStateID",   "txtIncorFedID",    "txtIncorEstablish",
                                      "txtIncorr_StateID"};
const char* const kPayerKindBoxes[] = {"chk941", "chkMilitary", "chk943", "chk218", "chkCT1", "chkHshld", "chkMedGov"};
const char* const kEmployerKindBoxes[] = {"chkNoneApply", "chk501cNonGovt", "chkStateNon501c", "chkState501c",
                                          "chkFederalGovt"};

Message notice(const QString& text, MsgIcon icon)
{
    Message message;
    message.text = text;
    message.title = kTitle;
    message.icon = icon;
    return message;
}

// The amount boxes of the state part, in the order of the state figures.
const char* const kStateAmountBoxes[] = {"txtStwg_a", "txtStTx_a", "txtLocalWg_a", "txtLocalTx_a",
                                         "txtStWg_b", "txtStTx_b", "txtLocalWg_b", "txtLocalTx_b"};

// The exclusive groups of X boxes, each in the order its clear empties it. The sick-pay
// box is emptied with the kind of payer although ticking it empties nothing.
const TransmittalMarkGroup kPayerKind{{"chk941", "chk943", "chkCT1", "chkHshld", "chkMilitary", "chkMedGov", "chk218"},
                                      {"chkSickpay"},
                                      false};
const TransmittalMarkGroup kEmployerKind{
    {"chkNoneApply", "chk501cNonGovt", "chkStateNon501c", "chkState501c", "chkFederalGovt"}, {}, true};
const TransmittalMarkGroup kYesNo{{"chkYes", "chkNo"}, {}, false};

// The boxes whose changes mark the screen edited (while a W-3C is shown): every X box
// but Yes and No, and the boxes the user fills beside the W-2C totals. The amount boxes,
// Yes and No, the state ID and the read-only boxes leave the flag as it was.
bool marksEdits(const QString& name)
{
    static const QStringList boxes = {
        "chk941", "chkHshld", "chk943", "chkCT1", "chkMilitary", "chkMedGov", "chk218",
        "chkSickpay", "chkNoneApply", "chk501cNonGovt", "chkStateNon501c", "chkState501c", "chkFederalGovt",
        "txtContact", "txtDesc1", "txtDesc2", "txtEmail", "txtEstablish", "txtFax", "txtIncorEstablish",
        "txtIncorFedID", "txtIncorr_StateID", "txtIncorrState", "txtPhone", "txtDate"};
    return boxes.contains(name);
}

// The boxes whose whole text is chosen when they are entered.
bool selectsOnEntry(const QString& name)
{
    static const QStringList boxes = {
        "chk941", "chkHshld", "chk943", "chkCT1", "chkMilitary", "chkMedGov", "chk218", "chkSickpay",
        "txtPayer", "txtAddress1", "txtCSZ", "txtFedID", "txtEstablish", "txtStateID", "txtIncorFedID",
        "txtIncorEstablish", "txtIncorr_StateID", "txtForm", "txtState", "txtDate"};
    return boxes.contains(name);
}

// The boxes the user reads but does not type into: the employer's name, address and EIN
// as the W-2Cs carry them, and boxes 9 and 12b.
bool readOnlyBox(const QString& name)
{
    static const QStringList boxes = {"txtPayer", "txtAddress1", "txtCSZ", "txtFedID",
                                      "txt9a",    "txt9b",       "txtHIREa", "txtHIREb"};
    return boxes.contains(name);
}

// The boxes without a border that Tab passes over (a click still enters them).
bool outsideTabOrder(const QString& name)
{
    static const QStringList boxes = {"txt9a", "txt9b", "txtHIREa", "txtHIREb", "txtForm"};
    return boxes.contains(name);
}

TransmittalKeys keysOf(const W3CColumn& column)
{
    if (column.Kind == W3CColumn::As::Amount)
        return TransmittalKeys::Money;
    if (column.Box.startsWith(QLatin1String("chk")))
        return TransmittalKeys::Mark;
    if (column.Box == QLatin1String("txtPhone") || column.Box == QLatin1String("txtFax"))
        return TransmittalKeys::Phone;
    return TransmittalKeys::Free;
}

void clearMarks(TransmittalScreen& screen, const TransmittalMarkGroup& group)
{
    for (const QString& name : group.marks + group.alsoEmptied)
        screen.setText(name, QString());
}

} // namespace

frmW3C::frmW3C(DBObj& db, Prompter& prompter, QWidget* parent)
    : TransmittalScreen(db, prompter, QStringLiteral("W3C"), kTitle, QStringLiteral("W-3C form updated."), parent)
{
    setObjectName(QStringLiteral("frmW3C"));
    setWindowTitle(QStringLiteral("Tax Form W-3C"));
    buildBoxes();
    ClearW3C();
    SetBChange(false);
    // The paper form's light grey ground.
    FaceDrawing::draw(*this, PaperFace());
}

frmW3C::~frmW3C() = default;

void frmW3C::buildBoxes()
{
    cboMethod->hide();
    // Each caption close above its box, as on the paper form, so the whole form stands in
    // the height of a common screen; the rows keep the usual gap between their boxes.
    const int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    m_grid->setHorizontalSpacing(gap);
    m_grid->setVerticalSpacing(2);
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    FormCells::drawInBoxFace(cboYear);
    cboYear->setToolTip(QStringLiteral("Click this drop-down list to select the year for W3C tax"));
    cboState = new QComboBox(this);
    cboState->setObjectName(QStringLiteral("cboState"));
    FormCells::drawInBoxFace(cboState);
    auto* top = new QHBoxLayout;
    top->setSpacing(gap);
    top->addWidget(new QLabel(QStringLiteral("a  Tax year corrected"), this));
    top->addWidget(cboYear);
    top->addWidget(new QLabel(QStringLiteral("Click the Tax year drop-down list to select the year for W3C tax."), this));
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("g  State"), this));
    top->addWidget(cboState);
    top->addStretch();
    top->addWidget(lblFormYear);
    top->addWidget(cmdSave);
    top->addWidget(cmdCompPrint);
    m_grid->addLayout(top, 0, 0, 1, kColumns);

    QHash<QString, W3CColumn> columns;
    for (const W3CColumn& column : W3CSavedColumns())
        columns.insert(column.Box, column);
    // A box holds what its column holds; an amount, shown with its separators, takes as
    // many characters from the user as leave room for its decimals.
    const auto make = [this, &columns](const QString& name) {
        const W3CColumn column = columns.value(name);
        const bool mark = name.startsWith(QLatin1String("chk"));
        const bool amount = column.Kind == W3CColumn::As::Amount;
        const int width = columnWidth(QStringLiteral("W3C"), column.Column);
        QLineEdit* made = addBox(name, mark ? 1 : amount ? 0 : width, readOnlyBox(name), keysOf(column),
                                 marksEdits(name), selectsOnEntry(name));
        if (amount && width > 3)
            limitTyping(made, width - 3);
        if (outsideTabOrder(name)) {
            made->setFrame(false);
            made->setFocusPolicy(Qt::ClickFocus);
        }
        return made;
    };
    // A caption wraps to its box's width rather than widen the column; the short ones
    // (the marks' and their groups') stand whole.
    const auto label = [this](const QString& text, QWidget* buddy = nullptr, bool wraps = true) {
        auto* made = new QLabel(text, this);
        if (wraps) {
            // Its height follows its width: the policy keeps the wrapping label's
            // height-for-width.
            QSizePolicy narrow(QSizePolicy::Ignored, QSizePolicy::Preferred);
            narrow.setHeightForWidth(true);
            made->setSizePolicy(narrow);
            made->setWordWrap(true);
        }
        if (buddy)
            made->setBuddy(buddy);
        return made;
    };
    const auto captioned = [&](const QString& name, bool wraps = true) {
        QLineEdit* made = make(name);
        return std::pair{label(boxCaption(name), made, wraps), made};
    };

    // Boxes a to j, six to a row, each under its caption; the state codes of boxes g and j
    // beside their boxes. The employer's lines of box b take two or three columns each,
    // so that a whole name, street or city line shows: the name lines beside box a, the
    // street and the city line on a row of their own.
    const QHash<QString, std::pair<int, int>> employerLines{
        {"txtPayer", {2, 2}}, {"txtPayer2", {4, 2}}, {"txtAddress1", {0, 3}}, {"txtCSZ", {3, 3}}};
    int row = 1;
    int at = 0;
    for (const char* each : kEmployerBoxes) {
        const QString name = QString::fromLatin1(each);
        auto [caption, made] = captioned(name);
        if (employerLines.contains(name)) {
            const auto [column, span] = employerLines.value(name);
            const int r = name == QLatin1String("txtAddress1") || name == QLatin1String("txtCSZ") ? row + 2 : row;
            m_grid->addWidget(caption, r, column, 1, span);
            m_grid->addWidget(made, r + 1, column, 1, span);
            continue;
        }
        // Box a's two boxes first, then the rest after the employer's rows.
        const int slot = at < 2 ? at : at + kColumns * 2 - 2;
        const int r = row + slot / kColumns * 2;
        m_grid->addWidget(caption, r, slot % kColumns);
        const char* code = name == QLatin1String("txtStateID")          ? "txtStateName"
                           : name == QLatin1String("txtIncorr_StateID") ? "txtIncorrState"
                                                                         : nullptr;
        if (code) {
            const QString codeName = QString::fromLatin1(code);
            auto* pair = new QHBoxLayout;
            pair->setSpacing(gap);
            pair->addWidget(made, 1);
            pair->addWidget(addBox(codeName, 2, true, TransmittalKeys::Free, marksEdits(codeName), false));
            m_grid->addLayout(pair, r + 1, slot % kColumns);
        } else {
            m_grid->addWidget(made, r + 1, slot % kColumns);
        }
        ++at;
    }
    row += (at + kColumns * 2 - 2 + kColumns - 1) / kColumns * 2;

    // Box c: the kind of payer with third-party sick pay beside it, then the kind of employer.
    auto* kinds = new QGridLayout;
    kinds->setHorizontalSpacing(gap);
    kinds->setVerticalSpacing(2);
    const int payerKinds = int(std::size(kPayerKindBoxes));
    kinds->addWidget(label(QStringLiteral("Kind of payer"), nullptr, false), 0, 0, 1, payerKinds);
    kinds->addWidget(label(QStringLiteral("(Check one)"), nullptr, false), 1, 0, 1, payerKinds);
    for (int i = 0; i < payerKinds; ++i) {
        auto [caption, made] = captioned(QString::fromLatin1(kPayerKindBoxes[i]), false);
        kinds->addWidget(caption, 2, i);
        kinds->addWidget(made, 3, i);
    }
    {
        auto [caption, made] = captioned(QStringLiteral("chkSickpay"), false);
        kinds->addWidget(caption, 0, payerKinds);
        kinds->addWidget(label(QStringLiteral("(Check if applicable)"), nullptr, false), 1, payerKinds);
        kinds->addWidget(made, 3, payerKinds);
    }
    kinds->addWidget(label(QStringLiteral("Kind of Employer"), nullptr, false), 4, 0, 1, payerKinds);
    for (int i = 0; i < int(std::size(kEmployerKindBoxes)); ++i) {
        auto [caption, made] = captioned(QString::fromLatin1(kEmployerKindBoxes[i]), false);
        kinds->addWidget(caption, 5, i);
        kinds->addWidget(made, 6, i);
    }
    kinds->setColumnStretch(payerKinds + 1, 1);
    m_grid->addLayout(kinds, row++, 0, 1, kColumns);

    // The amounts in two blocks of rows, each row a box of the form: its caption, the
    // total previously reported, the corrected total; the column headings over each block.
    const int half = int(std::size(kAmountPairs) + 1) / 2;
    for (int block = 0; block < 2; ++block) {
        const int left = block * kColumns / 2;
        m_grid->addWidget(
            label(QStringLiteral("Total of amounts previously reported as shown on enclosed Forms W-2c.")), row, left + 1);
        m_grid->addWidget(label(QStringLiteral("Total of corrected amounts as shown on enclosed Forms W-2c.")), row,
                          left + 2);
        for (int i = 0; i < half && block * half + i < int(std::size(kAmountPairs)); ++i) {
            const AmountPair& pair = kAmountPairs[block * half + i];
            QLineEdit* previous = make(QString::fromLatin1(pair.previous));
            QLineEdit* corrected = make(QString::fromLatin1(pair.corrected));
            m_grid->addWidget(label(QString::fromLatin1(pair.caption), previous), row + 1 + i, left);
            m_grid->addWidget(previous, row + 1 + i, left + 1);
            m_grid->addWidget(corrected, row + 1 + i, left + 2);
        }
    }
    row += 1 + half;

    // The explanation of decreases and the adjustment question, then the contact boxes.
    {
        auto [first, firstBox] = captioned(QStringLiteral("txtDesc1"));
        auto [second, secondBox] = captioned(QStringLiteral("txtDesc2"));
        m_grid->addWidget(first, row, 0, 1, kColumns / 2);
        m_grid->addWidget(firstBox, row + 1, 0, 1, kColumns / 2);
        m_grid->addWidget(second, row, kColumns / 2, 1, kColumns / 2);
        m_grid->addWidget(secondBox, row + 1, kColumns / 2, 1, kColumns / 2);
        row += 2;
    }
    m_grid->addWidget(label(QStringLiteral("Has an adjustment been made on an employment tax return filed with "
                                           "the Internal Revenue Service?")),
                      row++, 0, 1, kColumns);
    at = 0;
    for (const char* each : {"chkYes", "chkNo", "txtDate", "txtContact", "txtPhone", "txtFax", "txtEmail"}) {
        auto [caption, made] = captioned(QString::fromLatin1(each));
        const int r = row + at / kColumns * 2;
        m_grid->addWidget(caption, r, at % kColumns);
        m_grid->addWidget(made, r + 1, at % kColumns);
        ++at;
    }
    row += (at + kColumns - 1) / kColumns * 2;
    m_grid->addWidget(makeInstructionLink(QStringLiteral("Official W-3C  IRS Instructions"),
                                          QStringLiteral("iw2-w3-w2c-w3c.pdf")),
                      row, 0, 1, 2);
    m_grid->addWidget(lblRecordUpdated, row, 2, 1, kColumns - 2);
    // The form's own width: each column as wide as the amounts' headings need on two lines,
    // so that the whole form stands in the height of a common screen; a narrower screen
    // wraps its captions more.
    const QString heading = QStringLiteral("Total of amounts previously reported as shown on enclosed Forms W-2c.");
    const int columnWidth = fontMetrics().horizontalAdvance(heading) / 2 + gap;
    for (int column = 0; column < kColumns; ++column)
        m_grid->addItem(new QSpacerItem(columnWidth, 0, QSizePolicy::Preferred, QSizePolicy::Fixed), row + 1, column);
    for (const TransmittalMarkGroup& group : {kPayerKind, kEmployerKind, kYesNo})
        addMarkGroup(group);
    connect(cboYear, &QComboBox::activated, this, &frmW3C::cboYear_Click);
    connect(cboState, &QComboBox::activated, this, &frmW3C::cboState_Click);
}

void frmW3C::showEvent(QShowEvent* event)
{
    TransmittalScreen::showEvent(event);
    showStatus();
    ListYearsW3C();
}

void frmW3C::Form_Activate()
{
    showStatus();
    ListYearsW3C();
}

void frmW3C::showStatus()
{
    if (m_host)
        m_host->setMainStatus(QStringLiteral("Tax Form W-3C"));
}

bool frmW3C::DataEdittedW3C()
{
    return confirmUnsaved(transmittalShown());
}

bool frmW3C::transmittalShown() const
{
    return !text(QStringLiteral("txtFedID")).isEmpty();
}

void frmW3C::ClearPayerKindW3C()
{
    clearMarks(*this, kPayerKind);
}

void frmW3C::ClearEmployerKindW3C()
{
    clearMarks(*this, kEmployerKind);
}

void frmW3C::ClearYesNoW3C()
{
    clearMarks(*this, kYesNo);
}

void frmW3C::markChosen(QLineEdit* mark)
{
    // The sick-pay box: outside every group, a click or X ticks it alone.
    mark->setText(QStringLiteral("X"));
}

bool frmW3C::leftBox(QLineEdit* left)
{
    const QString name = left->objectName();
    if (name == QLatin1String("txtDate")) {
        if (!navigatorState().payerKey)
            return true;
        const W3CDateLeave leave = W3CDateLeft(left->text());
        left->setText(leave.text);
        if (leave.verdict == W3CDateLeave::Verdict::Accepted)
            return true;
        const bool late = leave.verdict == W3CDateLeave::Verdict::TooLate;
        prompter().show(notice(late ? W3CLateYearText() : W3CBadDateText(), late ? MsgIcon::Information : MsgIcon::Critical));
        m_filter->refocus(left);
        return false;
    }
    if (name.startsWith(QLatin1String("chk"))) {
        left->setText(left->text().toUpper());
        return true;
    }
    if (!W3CIsAmountBox(name))
        return true;
    left->setText(FormatAmount(left->text()));
    if (name == QLatin1String("txt1b")) {
        const auto [a, b] = W3CBox1Left(text(QStringLiteral("txt1a")), left->text());
        setText(QStringLiteral("txt1a"), a);
        left->setText(b);
    }
    return true;
}

QString frmW3C::CorrectedYear() const
{
    return cboYear->currentText();
}

void frmW3C::ClearYearChoice()
{
    // The list is made again when the screen is next activated.
    cboYear->clear();
}

void frmW3C::ClearW3C()
{
    // The boxes of the row; the year and state choices and the state codes stay.
    for (const W3CColumn& column : W3CSavedColumns())
        setText(column.Box, QString());
    SetBChange(false);
}

void frmW3C::ListYearsW3C()
{
    cboYear->clear();
    // The years of the payer the navigator shows: a key it holds behind "Select Payer"
    // lists nothing.
    const NavigatorState& state = navigatorState();
    if (!state.payerShown())
        return;
    if (const std::optional<QStringList> years = W3CYears(db(), *state.payerKey))
        cboYear->addItems(*years);
    cboYear->setCurrentIndex(-1);
}

void frmW3C::cboYear_Click()
{
    ClearW3C();
    if (cboYear->currentText().isEmpty())
        return;
    if (m_payerName.isEmpty())
        m_payerName = navigatorState().payerText;
    if (!m_payerName.isEmpty()) {
        SetLineObjW3C();
        DisplayDate();
        StateListW3C();
    }
    // The navigator lists the payer's complete W-2Cs of the year now chosen.
    if (NavigatorLink* link = navigator()) {
        link->ListFinishedOfYear(cboYear->currentText());
        const auto [upper, lower] = link->ListSizes();
        link->SetCountTexts(RecordCountText(upper), RecordCountText(lower));
    }
    cboState_Click();
}

void frmW3C::SetLineObjW3C()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    if (const std::optional<W3CBoxes> boxes = LoadW3C(db(), *payer, cboYear->currentText())) {
        for (auto it = boxes->constBegin(); it != boxes->constEnd(); ++it)
            setText(it.key(), it.value());
    }
    SetBChange(false);
}

void frmW3C::DisplayDate()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (cboYear->currentText().isEmpty() || !payer)
        return;
    const std::optional<W3CBoxes> boxes = LoadW3C(db(), *payer, cboYear->currentText());
    if (!boxes)
        return;
    // The load shows a stored value that is no date as it stands; the date box does not.
    const QString filed = boxes->value(QStringLiteral("txtDate"));
    setText(QStringLiteral("txtDate"), ReadDate(filed) ? filed : QString());
}

void frmW3C::StateListW3C()
{
    cboState->clear();
    if (const std::optional<QStringList> states =
            ::StateListW3C(db(), text(QStringLiteral("txtPayer")), text(QStringLiteral("txtFedID")), cboYear->currentText()))
        cboState->addItems(*states);
    cboState->setCurrentIndex(-1);
}

void frmW3C::cboState_Click()
{
    const QString state = cboState->currentText();
    if (!state.trimmed().isEmpty() && state == text(QStringLiteral("txtStateName")))
        return;
    DisplayStateIncomeW3C();
}

void frmW3C::DisplayStateIncomeW3C()
{
    const QString state = cboState->currentText();
    // The state part's incorrect state and ID mark the screen edited; its amounts do not.
    const std::optional<W3CStateFigures> figures =
        StateTotalsW3C(db(), text(QStringLiteral("txtFedID")), cboYear->currentText(), state);
    if (!figures)
        return;
    setText(QStringLiteral("txtStateName"), figures->StateName);
    setText(QStringLiteral("txtStateID"), figures->StateId);
    setText(QStringLiteral("txtIncorrState"), figures->IncorrectState);
    setText(QStringLiteral("txtIncorr_StateID"), figures->IncorrectStateId);
    setText(QStringLiteral("txtTotal"), W3CFormCountText(figures->FormCount));
    for (int i = 0; i < StateAmountCount; ++i)
        setText(QString::fromLatin1(kStateAmountBoxes[i]), W3CStateAmountText(figures->Cents[size_t(i)]));
}

bool frmW3C::UpdateW3C()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer || !amountsTaken())
        return false;
    switch (::UpdateW3C(db(), *payer, cboYear->currentText(), texts())) {
    case W3CSave::NoYear:
        prompter().show(notice(W3CNoYearText(), MsgIcon::Information));
        return false;
    case W3CSave::BadDate:
        prompter().show(notice(W3CBadDateText(), MsgIcon::Critical));
        return false;
    case W3CSave::Failed:
        TellNotSaved(db(), prompter(), kTitle);
        return false;
    case W3CSave::Saved:
        break;
    }
    TellWhenSaved(db(), [screen = QPointer<frmW3C>(this)] {
        if (!screen)
            return;
        screen->showUpdatedNotice();
        screen->SetBChange(false);
        screen->prompter().show(notice(QStringLiteral("Tax form has been saved."), MsgIcon::Information));
    });
    return true;
}

bool frmW3C::DeleteW3C()
{
    const QString year = text(QStringLiteral("txtYear"));
    const QString ein = text(QStringLiteral("txtFedID"));
    const QString count = text(QStringLiteral("txtTotal"));
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (year.isEmpty() || ein.isEmpty() || count.isEmpty() || !payer)
        return true;
    Message question = notice(W3CDeleteQuestionText(), MsgIcon::Question);
    question.buttons = MsgButtons::YesNo;
    if (prompter().show(question) != MsgResult::Yes)
        return true;
    // The screen empties only once the W-2Cs and the W-3C are gone from the data file.
    if (!RunUnitOfWork(db(), prompter(), QStringLiteral("The W-3C record and its related W-2C forms were not deleted."),
                       kTitle, [&] { return ::DeleteW3C(db(), *payer, year, ein, count); }))
        return false;
    ClearW3C();
    releaseBinding();
    cboYear->setCurrentIndex(-1);
    return true;
}
