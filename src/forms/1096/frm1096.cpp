#include "frm1096.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "AmountBox.h"
#include "AmountMessages.h"
#include "BoxKind.h"
#include "FaceDrawing.h"
#include "Navigator.h"
#include "NavigatorGlobals.h"
#include "PayerScreenGlobals.h"
#include "Prompter.h"
#include "Record1096.h"
#include "TextHelpers.h"

namespace {

bool isMoney(const QString& name)
{
    return name == QLatin1String("txtFedTax") || name == QLatin1String("txtAmount");
}

const FormBox1096* formBox(const QString& name)
{
    for (const FormBox1096& each : FormBoxes1096()) {
        if (name == QLatin1String(each.control))
            return &each;
    }
    return nullptr;
}

// The final-return box takes "X" or "x" and no other key, Backspace neither.
bool finalMarkKey(QChar typed)
{
    return typed == u'X' || typed == u'x';
}

} // namespace

frm1096::frm1096(DBObj& db, Prompter& prompter, QWidget* parent)
    : TransmittalScreen(db, prompter, QStringLiteral("1096"), QStringLiteral("1096"),
                        QStringLiteral("1096 form updated."), parent)
{
    setObjectName(QStringLiteral("frm1096"));
    setWindowTitle(QStringLiteral("Tax Form 1096"));
    buildBoxes();
    connect(cboMethod, &QComboBox::activated, this, &frm1096::cboMethod_Click);
    // The paper form's light grey ground.
    FaceDrawing::draw(*this, PaperFace());
}

void frm1096::buildBoxes()
{
    using K = TransmittalKeys;
    struct Row {
        const char* name;
        const char* caption;
        int length;
        bool locked;
        K keys;
        bool tracked;
    };
    const Row rows[] = {
        {"txtPayer", "Filer's name", 40, true, K::Upper, false},
        {"txtPayer2", "", 40, true, K::Free, false},
        {"txt_E_Address", "Street address (including room or suite number)", 40, true, K::Upper, false},
        {"txt_E_Address2", "", 40, true, K::Upper, false},
        {"txt_E_CSZ", "City or town, state or province, country, and ZIP or foreign postal code", 50, true, K::Upper,
         false},
        {"txtContact", "Name of person to contact", 40, false, K::Upper, true},
        {"txtPhone", "Telephone number", 15, false, K::Phone, true},
        {"txtFax", "Fax number", 15, false, K::Phone, true},
        {"txtEmail", "Email address", 40, false, K::Free, true},
        {"txtFedID", "1 Employer identification number", 0, true, K::Free, false},
        {"txtSSN", "2 Social security number", 0, true, K::Free, false},
        {"txtForms", "3 Total number of forms", 0, true, K::Free, false},
        // The money boxes' room is their own: 19 characters while typed, 24 shown.
        {"txtFedTax", "4 Federal income tax withheld", 0, false, K::Money, true},
        {"txtAmount", "5 Total amount reported with this Form 1096", 0, false, K::Money, true},
    };
    int row = 0;
    m_grid->addWidget(new QLabel(QStringLiteral("Filing Method: "), this), row, 0);
    m_grid->addWidget(cboMethod, row, 1);
    m_grid->addWidget(lblFormYear, row, 2);
    m_grid->addWidget(cmdSave, row, 3);
    m_grid->addWidget(cmdCompPrint, row, 4);
    ++row;
    for (const Row& each : rows) {
        const QString name = QString::fromLatin1(each.name);
        const bool select = name != QLatin1String("txtFedID") && name != QLatin1String("txtSSN")
                            && name != QLatin1String("txtForms");
        m_grid->addWidget(new QLabel(QString::fromLatin1(each.caption), this), row, 0, 1, 2);
        m_grid->addWidget(addBox(name, each.length, each.locked, each.keys, each.tracked, select), row++, 2, 1, 3);
    }
    m_grid->addWidget(new QLabel(QStringLiteral("For Official Use Only  Final return"), this), row, 0, 1, 2);
    QLineEdit* final = addBox(QStringLiteral("chkFinal"), 1, false, K::Free, true, false);
    final->setAlignment(Qt::AlignCenter);
    m_grid->addWidget(final, row++, 2);
    m_grid->addWidget(new QLabel(QStringLiteral("Enter an \"X\" in only one box below to indicate the type of form "
                                                "being filed."),
                                 this),
                      row++, 0, 1, 6);
    const char* captions[] = {"W-2G 32",   "1097-BTC 50", "1098 81",     "1098-C 78",   "1098-E 84",  "1098-Q 74",
                              "1098-T 83", "1099-A 80",   "1099-B 79",   "1099-C 85",   "1099-CAP 73", "1099-DIV 91",
                              "1099-G 86", "1099-INT 92", "1099-K 10",   "1099-LTC 93", "1099-MISC 95", "1099-OID 96",
                              "1099-PATR 97", "1099-Q 31", "1099-R 98", "1099-S 75",   "1099-SA 94", "3921 25",
                              "3922 26",   "5498 28",     "5498-ESA 72", "5498-SA 27",  ""};
    // The form-type boxes in a table of their own, whose columns are as wide as their
    // captions, not as the payer block's.
    auto* formTypes = new QGridLayout;
    int typeRow = 0;
    int column = 0;
    for (qsizetype i = 0; i < FormBoxes1096().size(); ++i) {
        const FormBox1096& each = FormBoxes1096().at(i);
        // A box without a form type does nothing; the others are ticked by the screen on a
        // click (1097-BTC and 1098-C, which take no key, too), never typed into.
        QLineEdit* made = addBox(QString::fromLatin1(each.control), 1, !each.key, K::Mark, false, false);
        made->setReadOnly(true);
        if (QLatin1String(each.control) == "txt1099H") {
            made->hide();
            continue;
        }
        formTypes->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), typeRow, column);
        formTypes->addWidget(made, typeRow, column + 1);
        column += 2;
        if (column >= 12) {
            column = 0;
            ++typeRow;
        }
    }
    formTypes->setColumnStretch(12, 1);
    m_grid->addLayout(formTypes, row++, 0, 1, 6);
    for (const char* hidden : {"txtTax", "txtCompFedID"})
        addBox(QString::fromLatin1(hidden), 0, true, K::Free, false, false)->hide();
    lblWarning = new QLabel(QStringLiteral("Please select the payer's proper tax form box to view its 1096 data."), this);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->hide();
    m_grid->addWidget(lblWarning, row, 0, 1, 6);
    m_grid->addWidget(lblRecordUpdated, row + 1, 0, 1, 6);
}

bool frm1096::transmittalShown() const
{
    return !text(QStringLiteral("txtPayer")).isEmpty();
}

bool frm1096::editsAreShown() const
{
    return !text(QStringLiteral("txtSSN")).isEmpty() || !text(QStringLiteral("txtFedID")).isEmpty();
}

void frm1096::Form_Load()
{
    const NavigatorState& state = navigatorState();
    setText(QStringLiteral("txtTax"), QString());
    lblWarning->setVisible(state.payerShown() && text(QStringLiteral("txtPayer")).isEmpty());
    if (text(QStringLiteral("txtCompFedID")).isEmpty() && state.payerKey)
        setText(QStringLiteral("txtCompFedID"), QString::number(*state.payerKey));
    if (state.payerShown()) {
        SetFilingMethod(QStringLiteral("All"));
        g1096FilingMethod = QStringLiteral("A");
    } else {
        cboMethod->setEnabled(false);
    }
    Timer1->stop();
    SetBChange(false);
}

void frm1096::SetFilingMethod(const QString& method)
{
    const QSignalBlocker quiet(cboMethod);
    cboMethod->setCurrentText(method);
    if (!method.isEmpty())
        cboMethod->setEnabled(true);
}

void frm1096::cboMethod_Click()
{
    const QString method = cboMethod->currentText();
    if (method == QLatin1String("Paper"))
        g1096FilingMethod = QStringLiteral("P");
    else if (method == QLatin1String("E-File"))
        g1096FilingMethod = QStringLiteral("E");
    else if (method == QLatin1String("All"))
        g1096FilingMethod = QStringLiteral("A");
    if (method.isEmpty()) {
        if (navigator())
            navigator()->ShowSummaryLists({}, {}, QString(), QString());
        Clear1096();
        return;
    }
    setText(QStringLiteral("txtTax"), navigatorState().summarisedFormKey);
    if (g1096FilingMethod != QLatin1String("A"))
        Select1096FormBox();
    else
        showTotalsOrWarning(Create1096Totals(db(), prompter(), navigatorState().payerKey, navigatorState().summarisedFormKey));
    refreshLists();
}

void frm1096::showTotalsOrWarning(bool shown)
{
    if (shown) {
        BindRecord();
    } else {
        Clear1096();
        lblWarning->show();
    }
}

void frm1096::refreshLists()
{
    if (!navigator())
        return;
    if (text(QStringLiteral("txtCompFedID")).isEmpty())
        navigator()->ShowSummaryLists({}, {}, navigatorState().payerKey ? QString() : QString(), QString());
    else
        navigator()->RefreshPayees1096();
}

void frm1096::BindRecord()
{
    SetLineObj1096();
    lblWarning->hide();
    if (const std::optional<qint64> payer = navigatorState().payerKey)
        setText(QStringLiteral("txtEmail"), Update1096Email(db(), *payer, text(QStringLiteral("txtEmail"))));
    SetBChange(false);
}

void frm1096::SetLineObj1096()
{
    const NavigatorState& state = navigatorState();
    m_payerName = state.payerLabel;
    QList<std::pair<QString, QString>> columns;
    for (const Bound1096Column& bound : Bound1096Columns())
        columns.append({bound.column, bound.control});
    // Room for a stored amount of 16 digits before it is formatted.
    for (const char* money : {"txtFedTax", "txtAmount"})
        box(QString::fromLatin1(money))->setMaxLength(24);
    if (state.payerKey)
        bindRow(QStringLiteral("Temp1096"), columns, {QStringLiteral("COMPFEDID"), QStringLiteral("totCount")},
                *state.payerKey);
    formatAmounts();
    for (const char* name : {"txtPayer", "txtPayer2", "txt_E_Address", "txt_E_Address2", "txt_E_CSZ", "txtContact"})
        setText(QString::fromLatin1(name), UnquoteFromSql(text(QString::fromLatin1(name))));
    if (text(QStringLiteral("txtSSN")) == QLatin1String("APPLIED FOR")) {
        setText(QStringLiteral("txtFedID"), QStringLiteral("APPLIED FOR"));
        setText(QStringLiteral("txtSSN"), QString());
    }
    SetBChange(false);
}

void frm1096::formatAmounts()
{
    for (const char* name : {"txtFedTax", "txtAmount"}) {
        QLineEdit* money = box(QString::fromLatin1(name));
        if (money->text().size() > 16)
            money->setMaxLength(24);
        if (money->text().trimmed() != QLatin1String("0.00")) {
            money->setMaxLength(24);
            money->setText(FormatAmount(money->text()));
        }
    }
}

bool frm1096::Update1096()
{
    if (!amountsTaken())
        return false;
    for (const char* name : {"txtPayer", "txtPayer2", "txt_E_Address", "txt_E_Address2", "txt_E_CSZ"})
        setText(QString::fromLatin1(name), text(QString::fromLatin1(name)).trimmed());
    const NavigatorState& state = navigatorState();
    // The saved notice comes up before the message that the form was saved.
    const Save1096Result result = Save1096(db(), prompter(), state.payerKey, state.summarisedFormKey,
                                           g1096FilingMethod, texts(), [screen = QPointer<frm1096>(this)] {
                                               if (!screen)
                                                   return;
                                               screen->showUpdatedNotice();
                                               screen->SetBChange(false);
                                           });
    switch (result.outcome) {
    case Save1096Result::Outcome::MissingContact:
        box(QStringLiteral("txtContact"))->setFocus();
        return false;
    case Save1096Result::Outcome::MissingPhone:
        box(QStringLiteral("txtPhone"))->setFocus();
        return false;
    case Save1096Result::Outcome::Saved:
        // Everything the save wrote is to be kept, the full row or not.
        return true;
    case Save1096Result::Outcome::NoPayer:
    case Save1096Result::Outcome::Failed:
        break;
    }
    return false;
}

void frm1096::Clear1096()
{
    for (const char* name : {"txtCompFedID", "txtPayer", "txtPayer2", "txt_E_Address", "txt_E_Address2", "txt_E_CSZ",
                             "txtContact", "txtPhone", "txtFax", "txtEmail", "txtFedID", "txtSSN", "txtForms",
                             "txtFedTax", "txtAmount", "chkFinal"})
        setText(QString::fromLatin1(name), QString());
    ClearFormTypeBoxes();
    SetBChange(false);
}

void frm1096::ClearFormTypeBoxes()
{
    for (const FormBox1096& each : FormBoxes1096()) {
        if (QLatin1String(each.control) != "txt1098Q")
            setText(QString::fromLatin1(each.control), QString());
    }
    setText(QStringLiteral("txtTax"), QString());
}

void frm1096::DisplayPayeeCount()
{
    if (!navigator())
        return;
    const auto [upper, lower] = navigator()->ListSizes();
    navigator()->SetCountTexts(Navigator::CountCaption(upper, QStringLiteral(" recipients")),
                               Navigator::CountCaption(lower, QStringLiteral(" recipients")));
}

void frm1096::Select1096FormBox()
{
    QString key = navigatorState().summarisedFormKey;
    for (const char* none : {"W2", "W2C", "W3", "1096"}) {
        if (key == QLatin1String(none)) {
            key.clear();
            if (navigator())
                navigator()->SetSummarisedFormKey(QString());
        }
    }
    const NavigatorState& state = navigatorState();
    if (!state.payerShown() || key.isEmpty())
        return;
    const FormBox1096* owner = FormBox1096ForKey(key);
    if (!owner || !owner->storedView)
        return;
    if (Load1096Data(db(), state.payerKey, key, g1096FilingMethod)) {
        BindRecord();
    } else {
        // Emptied first, so that no totals of before stand behind the message.
        Clear1096();
        prompter().msgBox(NoInformation1096Text(key), int(MsgIcon::Information), QStringLiteral("1096"));
        lblWarning->show();
    }
    setText(QString::fromLatin1(owner->control), QStringLiteral("X"));
    cboMethod->setEnabled(owner->methodEnabled);
}

void frm1096::SelectFormType(const QString& boxName)
{
    const FormBox1096* owner = formBox(boxName);
    if (!owner || !owner->key || text(boxName) == QLatin1String("X"))
        return;
    const QString key = QString::fromLatin1(owner->key);
    Clear1096();
    setText(boxName, QStringLiteral("X"));
    if (navigator())
        navigator()->SetSummarisedFormKey(key);
    const NavigatorState& state = navigatorState();
    const bool payer = NavigatorState::namesPayer(owner->payerFromName ? state.payerText : state.payerLabel);
    if (!payer) {
        prompter().msgBox(owner->school ? QStringLiteral("Please select a school to display its 1096 information.")
                                        : QStringLiteral("Please select a payer to display its 1096 information."),
                          int(MsgIcon::Information), QStringLiteral("1096"));
        SetFilingMethod(QStringLiteral("All"));
        cboMethod->setEnabled(false);
        return;
    }
    SetFilingMethod(QStringLiteral("All"));
    g1096FilingMethod = QStringLiteral("A");
    showTotalsOrWarning(Create1096Totals(db(), prompter(), state.payerKey, key));
    setText(boxName, QStringLiteral("X"));
    setText(QStringLiteral("txtTax"), key);
    refreshLists();
    DisplayPayeeCount();
}

QString frm1096::printFormKey() const
{
    QString key;
    for (const QString& each : DeactivateOrder1096()) {
        const FormBox1096* owner = FormBox1096ForKey(each);
        if (owner && !text(QString::fromLatin1(owner->control)).isEmpty())
            key = each;
    }
    return key;
}

void frm1096::Form_Deactivate()
{
    const QString key = printFormKey();
    if (!key.isEmpty() && navigator())
        navigator()->SetFormLink(key);
}

void frm1096::beforePrint()
{
    gCurrentPayer = navigatorState().payerText;
    gFormCaption = QStringLiteral("1096");
    // A box marked since the screen last lost the activation counts too: the navigator's
    // hand-over, when it unloads, passes on the form type on the screen.
    Form_Deactivate();
    const QString key = printFormKey();
    if (!key.isEmpty())
        gFormLink = key;
}

void frm1096::markChosen(QLineEdit* mark)
{
    SelectFormType(mark->objectName());
}

bool frm1096::keyTyped(QWidget* widget, QChar typed)
{
    const QString name = widget->objectName();
    if (name == QLatin1String("chkFinal"))
        return !finalMarkKey(typed);
    if (const FormBox1096* owner = formBox(name)) {
        // Any key in a live box not ticked chooses it, as a click does.
        if (owner->key && name != QLatin1String("txt1097BTC"))
            SelectFormType(name);
        return true;
    }
    return TransmittalScreen::keyTyped(widget, typed);
}

TypingStep frm1096::typingStep(QLineEdit* box, const BoxTyping& at, QStringView character) const
{
    if (box->objectName() == QLatin1String("chkFinal"))
        return character.size() == 1 && finalMarkKey(character.at(0)) ? TypingStep::taken(TypedOver(at, character))
                                                                       : TypingStep::dropped();
    return TransmittalScreen::typingStep(box, at, character);
}

void frm1096::boxClicked(QWidget* widget)
{
    if (widget->objectName() == QLatin1String("chkFinal")) {
        static_cast<QLineEdit*>(widget)->setText(QStringLiteral("X"));
        return;
    }
    TransmittalScreen::boxClicked(widget);
}

void frm1096::enteredBox(QLineEdit* entered)
{
    if (isMoney(entered->objectName())) {
        entered->setText(RemoveCommas(entered->text()));
        entered->setMaxLength(19);
    }
}

Message frm1096::amountRefusal() const
{
    return MaxAmount1096Message();
}

bool frm1096::leftBox(QLineEdit* left)
{
    const QString name = left->objectName();
    if (name == QLatin1String("chkFinal")) {
        left->setText(left->text().toUpper());
        return true;
    }
    if (!isMoney(name))
        return true;
    left->setMaxLength(24);
    // A total of returns with a signed box can be below zero: its sign is kept, though
    // typing gives none.
    const AmountLeave leave = LeaveAmountBox(left->text(), true, 16);
    if (leave.refused) {
        m_filter->refocus(left);
        // The refusal says what is wrong: a text that is no amount, or too many digits,
        // under the one title of the box's refusals.
        if (leave.fault == AmountLeave::Fault::NotAnAmount)
            prompter().show(NotAnAmountMessage(amountRefusal().title));
        else
            MsgMaxAmount1096(prompter());
        return false;
    }
    left->setText(leave.text);
    return true;
}
