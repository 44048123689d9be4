#include "frm1095C.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "BoxKind.h"
#include "BoxSteps1095C.h"
#include "Boxes1095C.h"
#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "DBObj.h"
#include "EntryScreenHost.h"
#include "HandOver1095C.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "NavigatorState.h"
#include "OfferGrid1095C.h"
#include "TextHelpers.h"
#include "Verify1095C.h"
#include "mod1095C.h"

namespace {

const QString kTitle = QStringLiteral("1095-C");

const QStringList& employeeBoxes()
{
    static const QStringList names = {"txt_FullTime", "txt_FName", "txtMI", "txt_LName", "txtSuffix",
                                      "txt_SSN",      "txt_Address", "txt_City", "txt_State", "txt_Postal"};
    return names;
}

const QStringList& employerBoxes()
{
    static const QStringList names = {"txtCompName", "txtCompEIN", "txtCompAddress", "txtCompCity",
                                      "txtCompState", "txtCompPostal", "txtCompContact"};
    return names;
}

// The boxes whose change counts as an edit under rule A (the others of Part I do not).
const QStringList& ruleABoxes()
{
    static const QStringList names = {"txt_FName", "txtMI", "txt_LName", "txtSuffix", "txt_SSN",
                                      "txtCompName", "txtCompEIN", "txt_FullTime", "txtMonthStart"};
    return names;
}

QLabel* caption(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

frm1095C::frm1095C(DBObj& db, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_db(db), m_prompter(prompter), m_steps(std::make_unique<BoxSteps1095C>(*this, prompter))
{
    setObjectName(QStringLiteral("frm1095C"));
    setWindowTitle(QStringLiteral("Tax Form 1095-C"));
    buildLayout();
    Form_Load();
}

frm1095C::~frm1095C() = default;

QLineEdit* frm1095C::makeLine(const QString& name, QWidget* parent)
{
    auto* line = new QLineEdit(parent);
    line->setObjectName(name);
    line->installEventFilter(this);
    m_lines.insert(name, line);
    const Box* row = Boxes1095C().box(name);
    if (row && row->TypedLimit > 0)
        m_steps->setTypedLimit(line, row->TypedLimit);
    if (ruleABoxes().contains(name) || CostBoxes().contains(name))
        connect(line, &QLineEdit::textChanged, this, &frm1095C::changedA);
    return line;
}

CodeListBox* frm1095C::makeCodes(const QString& name, QWidget* parent)
{
    auto* list = new CodeListBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->installEventFilter(this);
    m_codes.insert(name, list);
    connect(list, &QComboBox::currentTextChanged, this, &frm1095C::changedA);
    const bool line14 = name.startsWith(QStringLiteral("cbo14"));
    connect(list, &QComboBox::activated, this, [this, line14] {
        if (m_host)
            m_host->showCodeDescriptions(this, line14 ? 14 : 16);
    });
    return list;
}

void frm1095C::buildLayout()
{
    auto* top = new QHBoxLayout;
    auto* formName = caption(QStringLiteral("1095-C"), this, true);
    formName->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-size: 15pt;"));
    top->addWidget(formName);
    top->addWidget(caption(QStringLiteral("  Employer-Provided Health Insurance Offer and Coverage"), this, true));
    txtVoid = makeLine(QStringLiteral("txtVoid"), this);
    txtCorrected = makeLine(QStringLiteral("txtCorrected"), this);
    for (QLineEdit* mark : {txtVoid, txtCorrected}) {
        mark->setFixedWidth(24);
        mark->setAlignment(Qt::AlignCenter);
    }
    txtVoid->setFocusPolicy(Qt::ClickFocus);
    top->addStretch();
    top->addWidget(txtVoid);
    top->addWidget(caption(QStringLiteral("VOID"), this));
    top->addWidget(txtCorrected);
    top->addWidget(caption(QStringLiteral("CORRECTED"), this));
    lblFormYear = caption(QStringLiteral("2003"), this, true);
    lblFormYear->setObjectName(QStringLiteral("lblFormYear"));
    top->addWidget(lblFormYear);

    tab1095C = new QTabWidget(this);
    tab1095C->setObjectName(QStringLiteral("tab1095C"));
    tab1095C->addTab(buildPartOneTwo(), QStringLiteral("Part  I && II"));
    auto* partThree = new QWidget(tab1095C);
    Picture4 = new QWidget(partThree);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture2 = new QWidget(partThree);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture3 = new QWidget(tab1095C);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    auto* heading4 = new QHBoxLayout(Picture4);
    heading4->addWidget(caption(QStringLiteral("Part III:  Covered Individuals"), Picture4, true));
    heading4->addWidget(caption(QStringLiteral("If Employer provided self-insured coverage, check the box and enter the "
                                               "information for each covered individual. "),
                                Picture4));
    txtSelfInsured = makeLine(QStringLiteral("txtSelfInsured"), Picture4);
    txtSelfInsured->setFixedWidth(24);
    txtSelfInsured->setAlignment(Qt::AlignCenter);
    connect(txtSelfInsured, &QLineEdit::textChanged, this, &frm1095C::changedB);
    heading4->addWidget(txtSelfInsured);
    auto* partThreeLayout = new QVBoxLayout(partThree);
    partThreeLayout->addWidget(Picture4);
    partThreeLayout->addWidget(Picture2, 1);
    tab1095C->addTab(partThree, QStringLiteral("Part  III"));
    auto* continued = new QWidget(tab1095C);
    auto* continuedLayout = new QVBoxLayout(continued);
    continuedLayout->addWidget(caption(QStringLiteral("Part III:  Covered Individuals -- Continuation Sheet"), continued, true));
    continuedLayout->addWidget(Picture3, 1);
    tab1095C->addTab(continued, QStringLiteral("Part  III (Continued)"));
    m_grid = new CoveredGrid(CoveredGrid1095C(), m_prompter, Picture2, Picture3, 6, this);
    m_grid->payerChosen = [this] { return navigatorState().payerChosen(); };
    m_grid->edited = [this] { changedB(); };

    lblInstruction = caption(QStringLiteral("Official 1095-C  IRS Instructions"), this, true);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); text-decoration: underline;"));
    lblInstruction->setCursor(Qt::PointingHandCursor);
    lblInstruction->installEventFilter(this);
    lblRecordUpdated = caption(QString(), this, true);
    lblRecordUpdated->setObjectName(QStringLiteral("lblRecordUpdated"));
    lblRecordUpdated->setAlignment(Qt::AlignCenter);
    lblTaxCount = caption(QStringLiteral("This employee has more than 6 covered names."), this, true);
    lblTaxCount->setObjectName(QStringLiteral("lblTaxCount"));
    lblTaxCount->setStyleSheet(QStringLiteral("background: rgb(255, 255, 0);"));
    lblTaxCount->hide();
    auto button = [this](const char* name, const char* text) {
        auto* made = new QPushButton(QString::fromLatin1(text), this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    cmdDelete = button("cmdDelete", "&Delete");
    cmdNew = button("cmdNew", "&New");
    cmdNew->hide();
    cmdCompPrint = button("cmdCompPrint", "P&rint");
    cmdSave = button("cmdSave", "&Save");
    connect(cmdNew, &QPushButton::clicked, this, &frm1095C::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frm1095C::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frm1095C::cmdDelete_Click);
    connect(cmdCompPrint, &QPushButton::clicked, this, &frm1095C::cmdCompPrint_Click);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    auto* notices = new QVBoxLayout;
    notices->addWidget(lblRecordUpdated);
    notices->addWidget(lblTaxCount);
    auto* bottom = new QGridLayout;
    bottom->addWidget(lblInstruction, 0, 0);
    bottom->addWidget(cmdDelete, 1, 0);
    bottom->addLayout(notices, 1, 1);
    bottom->addWidget(cmdCompPrint, 1, 2);
    bottom->addWidget(cmdSave, 1, 3);
    bottom->setColumnStretch(1, 1);

    // The hidden key and work boxes.
    txtCompanyID = makeLine(QStringLiteral("txtCompanyID"), this);
    txtPersID = makeLine(QStringLiteral("txtPersID"), this);
    txtIndex = makeLine(QStringLiteral("txtIndex"), this);
    lblIDClient = makeLine(QStringLiteral("lblIDClient"), this);
    for (const char* name : {"txt_Address2", "txtEmployerName2", "txtTransIndex"})
        makeLine(QString::fromLatin1(name), this);
    for (const char* name : {"txtCompanyID", "txtPersID", "txtIndex", "lblIDClient", "txt_Address2", "txtEmployerName2",
                             "txtTransIndex"}) {
        QLineEdit* hidden = box(QString::fromLatin1(name));
        hidden->hide();
        hidden->setFocusPolicy(Qt::NoFocus);
    }
    for (QLineEdit* key : {txtCompanyID, txtPersID, txtIndex}) {
        key->setEnabled(false);
        key->setReadOnly(true);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tab1095C, 1);
    layout->addLayout(bottom);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setAutoFillBackground(true);
}

QWidget* frm1095C::buildPartOneTwo()
{
    Picture1 = new QWidget(tab1095C);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* grid = new QGridLayout(Picture1);
    grid->addWidget(caption(QStringLiteral("Part I:  Employee"), Picture1, true), 0, 0, 1, 4);
    auto* fullTime = makeLine(QStringLiteral("txt_FullTime"), Picture1);
    fullTime->hide();
    struct Cell {
        const char* name;
        const char* caption;
        int row, column, span;
    };
    const Cell cells[] = {
        {"txt_FName", "1     Name of employee", 1, 0, 1},   {"txtMI", "", 1, 1, 1},
        {"txt_LName", "", 1, 2, 1},                          {"txtSuffix", "", 1, 3, 1},
        {"txt_SSN", "2     Social security number (SSN)", 1, 4, 2},
        {"txt_Address", "3     Street address (including apartment no.)", 3, 0, 4},
        {"txt_City", "4     City or town", 5, 0, 2},          {"txt_State", "5     State or province", 5, 2, 2},
        {"txt_Postal", "6     Country and ZIP or foreign postal code ", 5, 4, 2},
        {"txtCompName", "7     Name of employer", 7, 0, 4},  {"txtCompEIN", "8     Employer identification number (EIN)", 7, 4, 2},
        {"txtCompAddress", "9     Street address (including room or suite no.)", 9, 0, 4},
        {"txtCompContact", "10    Contact telephone number", 9, 4, 2},
        {"txtCompCity", "11    City or town", 11, 0, 2},      {"txtCompState", "12    State or province ", 11, 2, 2},
        {"txtCompPostal", "13    Country and ZIP or foreign postal code ", 11, 4, 2},
    };
    for (const Cell& c : cells) {
        if (*c.caption)
            grid->addWidget(caption(QString::fromLatin1(c.caption), Picture1), c.row, c.column, 1, c.span);
        QLineEdit* line = makeLine(QString::fromLatin1(c.name), Picture1);
        grid->addWidget(line, c.row + 1, c.column, 1, c.span);
    }
    txt_FName = box(QStringLiteral("txt_FName"));
    txt_LName = box(QStringLiteral("txt_LName"));
    txt_SSN = box(QStringLiteral("txt_SSN"));
    txtCompName = box(QStringLiteral("txtCompName"));
    txtCompEIN = box(QStringLiteral("txtCompEIN"));
    box(QStringLiteral("txtSuffix"))->setToolTip(QStringLiteral("Suffix"));
    for (const char* centred : {"txtMI", "txtSuffix", "txt_SSN", "txtCompEIN", "txtCompContact"})
        box(QString::fromLatin1(centred))->setAlignment(Qt::AlignCenter);

    grid->addWidget(caption(QStringLiteral("Part II:  Employee Offer and Coverage"), Picture1, true), 13, 0, 1, 3);
    grid->addWidget(caption(QStringLiteral("Plan Start Month (Enter 2-digit number): "), Picture1, true), 13, 3, 1, 2);
    txtMonthStart = makeLine(QStringLiteral("txtMonthStart"), Picture1);
    txtMonthStart->setAlignment(Qt::AlignCenter);
    txtMonthStart->setFixedWidth(30);
    grid->addWidget(txtMonthStart, 13, 5);

    auto* offer = new QGridLayout;
    static const char* const heads[] = {"All 12 months", "Jan", "Feb", "Mar", "Apr", "May", "June",
                                        "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    offer->addWidget(caption(QStringLiteral("14.  Offer of Coverage (enter required code)"), Picture1), 1, 0);
    offer->addWidget(caption(QStringLiteral("15.  Employee Share of Lowest Cost Monthly Premium, for Self-Only Minimum "
                                            "Value Coverage"),
                             Picture1),
                     2, 0);
    offer->addWidget(caption(QStringLiteral("16.  Applicable Section 4980H Safe Harbor (enter code, if applicable)"),
                             Picture1),
                     3, 0);
    for (int column = 0; column < 13; ++column) {
        offer->addWidget(caption(QString::fromLatin1(heads[column]), Picture1), 0, column + 1, Qt::AlignCenter);
        offer->addWidget(makeCodes(Code14Box(column), Picture1), 1, column + 1);
        QLineEdit* cost = makeLine(CostBox(column), Picture1);
        cost->setAlignment(Qt::AlignCenter);
        offer->addWidget(cost, 2, column + 1);
        offer->addWidget(makeCodes(Code16Box(column), Picture1), 3, column + 1);
    }
    grid->addLayout(offer, 14, 0, 1, 6);
    grid->setRowStretch(15, 1);
    return Picture1;
}

// ---- load, activation, closing ----

void frm1095C::Form_Load()
{
    lblFormYear->setText(QStringLiteral("2015"));
    if (m_host)
        m_host->setMainStatus(QStringLiteral("Form 1095-C"));
    Clear1095Cform();
    Display1095cCount();
    m_bChange = false;
    for (const QString& name : Code14Boxes())
        m_codes.value(name)->addItems(Code14List());
    for (const QString& name : Code16Boxes())
        m_codes.value(name)->addItems(Code16List());
    for (CodeListBox* list : std::as_const(m_codes))
        list->setCurrentIndex(-1);
    tab1095C->setCurrentIndex(0);
}

void frm1095C::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        if (m_host)
            m_host->setMainStatus(QStringLiteral("Tax Form 1095-C"));
    } else {
        ShowFirstTab();
    }
}

void frm1095C::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous() && DataEditted1095C()) {
        event->ignore();
        return;
    }
    if (m_host) {
        m_host->closeCodeDescriptions();
        m_host->unloadNavigator();
    }
    event->accept();
}

void frm1095C::ShowBesideNavigator()
{
    show();
    raise();
    activateWindow();
}

void frm1095C::ShowFirstTab()
{
    tab1095C->setCurrentIndex(0);
}

// ---- the record buttons and the navigator ----

const NavigatorState& frm1095C::navigatorState() const
{
    static const NavigatorState none;
    return m_navigator ? m_navigator->State() : none;
}

bool frm1095C::navigatorKeys(qint64& payer, qint64& pers, QString& record) const
{
    const NavigatorState& state = navigatorState();
    if (!state.payerKey || !state.persId)
        return false;
    payer = *state.payerKey;
    pers = *state.persId;
    record = state.clientId ? QString::number(*state.clientId) : QString();
    return true;
}

void frm1095C::cmdNew_Click()
{
    if (m_navigator)
        m_navigator->PressNew();
}

void frm1095C::cmdSave_Click()
{
    if (m_navigator)
        m_navigator->PressSave();
}

void frm1095C::cmdDelete_Click()
{
    if (m_navigator)
        m_navigator->PressDelete();
}

void frm1095C::cmdCompPrint_Click()
{
    if (DataEditted1095C() || !m_host)
        return;
    m_host->unloadPrintScreen();
    m_host->unloadNavigator();
    m_host->showTutorialIfFlagged();
    QCoreApplication::processEvents();
    if (m_host->tutorialOpen())
        m_host->turnTutorialTo(4);
    m_host->showPrintScreenFromForm();
}

void frm1095C::lblInstruction_Click()
{
    if (m_host)
        m_host->openInstructionSheet(QStringLiteral("i109495c.pdf"));
}

QString frm1095C::BoxText(const QString& name) const
{
    if (name.startsWith(QStringLiteral("txt")) && name.size() == 5 && name.mid(3).toInt() >= 17
        && name.mid(3).toInt() <= 34)
        return m_grid->cellOfLine(name.mid(3).toInt(), 0)->text();
    return text(name);
}

QString frm1095C::PayerBoxText() const
{
    return txtCompName->text();
}

QString frm1095C::RecipientTinText() const
{
    return txt_SSN->text();
}

QString frm1095C::VoidMark() const
{
    return txtVoid->text();
}

void frm1095C::SetVoidMark(const QString& mark)
{
    txtVoid->setText(mark);
}

bool frm1095C::TaxCountShown() const
{
    return !lblTaxCount->isHidden();
}

void frm1095C::FocusBox(const QString& name)
{
    if (QWidget* target = m_lines.value(name))
        target->setFocus();
}

void frm1095C::EnterNewMode()
{
    cmdCompPrint->setEnabled(false);
    cmdSave->setText(QStringLiteral("&Save"));
    cmdSave->setEnabled(true);
    cmdDelete->setText(QStringLiteral("&Cancel"));
    cmdDelete->setPalette(QPalette());
    cmdDelete->setEnabled(true);
    cmdNew->setEnabled(false);
}

void frm1095C::LeaveNewMode()
{
    cmdCompPrint->setEnabled(true);
    cmdNew->setText(QStringLiteral("&New"));
    cmdNew->setEnabled(true);
    cmdDelete->setText(QStringLiteral("&Delete"));
    cmdDelete->setEnabled(false);
}

void frm1095C::SetSaveCaption(const QString& caption)
{
    cmdSave->setText(caption);
}

void frm1095C::EnableSave()
{
    cmdSave->setEnabled(true);
}

void frm1095C::EnableNew()
{
    cmdNew->setEnabled(true);
}

bool frm1095C::NewEnabled() const
{
    return cmdNew->isEnabled();
}

void frm1095C::SetDeleteCaption(const QString& caption)
{
    cmdDelete->setText(caption);
    cmdDelete->setPalette(QPalette());
}

void frm1095C::EnableDelete()
{
    cmdDelete->setEnabled(true);
}

void frm1095C::EnablePrint()
{
    cmdCompPrint->setEnabled(true);
}

void frm1095C::SetRecordNumberText(const QString& value)
{
    lblIDClient->setText(value);
}

void frm1095C::SetIndexText(const QString& value)
{
    txtIndex->setText(value);
}

void frm1095C::EnableNoticeTimer()
{
    Timer1->start();
}

// ---- texts ----

QString frm1095C::text(const QString& name) const
{
    if (const QLineEdit* line = m_lines.value(name))
        return line->text();
    if (const CodeListBox* list = m_codes.value(name))
        return list->currentText();
    const qsizetype open = name.indexOf(u'(');
    if (name.startsWith(QStringLiteral("txt")) && open > 3 && name.endsWith(u')')) {
        const int line = name.mid(3, open - 3).toInt();
        const int index = name.mid(open + 1, name.size() - open - 2).toInt();
        if (line >= 17 && line <= 34 && index >= 0 && index < kCoveredCells)
            return m_grid->cellOfLine(line, index)->text();
    }
    return QString();
}

void frm1095C::setText(const QString& name, const QString& value)
{
    if (QLineEdit* line = m_lines.value(name)) {
        if (line->text() != value)
            line->setText(value);
        return;
    }
    if (CodeListBox* list = m_codes.value(name)) {
        if (list->currentText() != value)
            list->showCode(value);
        return;
    }
    const qsizetype open = name.indexOf(u'(');
    if (name.startsWith(QStringLiteral("txt")) && open > 3 && name.endsWith(u')')) {
        const int line = name.mid(3, open - 3).toInt();
        const int index = name.mid(open + 1, name.size() - open - 2).toInt();
        if (line >= 17 && line <= 34 && index >= 0 && index < kCoveredCells) {
            QLineEdit* cell = m_grid->cellOfLine(line, index);
            if (cell->text() != value)
                cell->setText(value);
        }
    }
}

ReturnValues frm1095C::valuesFromScreen() const
{
    ReturnValues values = Values1095C();
    for (auto it = values.Boxes.begin(); it != values.Boxes.end(); ++it)
        it.value() = text(it.key());
    values.CompanyId = txtCompanyID->text();
    values.PersId = txtPersID->text();
    values.IdClient = lblIDClient->text();
    values.CurrentTin = m_selectedSsn;
    return values;
}

void frm1095C::showTexts(const QHash<QString, QString>& texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (it.key() == u"COMPFEDID")
            txtCompanyID->setText(it.value());
        else if (it.key() == u"PERSID")
            txtPersID->setText(it.value());
        else if (it.key() == u"ID_CLIENT")
            lblIDClient->setText(it.value());
        else
            setText(it.key(), it.value());
    }
}

void frm1095C::enableCoveredPages(bool enabled)
{
    Picture2->setEnabled(enabled);
    Picture3->setEnabled(enabled);
}

void frm1095C::cleanUpShown()
{
    BoxTexts texts;
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
        texts.insert(it.key(), it.value()->text());
    for (int line = 17; line <= 34; ++line)
        texts.insert(CoveredCellName(line, 0), m_grid->cellOfLine(line, 0)->text());
    StripPunctuation1095C(texts);
    showTexts(texts);
    for (const QString& name : CostBoxes()) {
        QLineEdit* cost = box(name);
        m_steps->setTypedLimit(cost, CostLimitAfterShown(cost->text(), m_steps->typedLimit(cost)));
    }
    QCoreApplication::processEvents();
    for (const QString& name : CostBoxes())
        setText(name, CostShown(text(name)));
    enableCoveredPages(!txtSelfInsured->text().isEmpty());
}

void frm1095C::showNotice(const QString& notice)
{
    lblRecordUpdated->setText(notice);
    lblRecordUpdated->show();
}

// ---- the unsaved-edit rules ----

void frm1095C::changedA()
{
    if (ChangeCountsA1095C(txt_SSN->text(), txt_FName->text()))
        m_bChange = true;
}

void frm1095C::changedB()
{
    if (ChangeCountsB1095C(txt_SSN->text()))
        m_bChange = true;
}

bool frm1095C::DataEditted1095C()
{
    if (txt_SSN->text().trimmed().isEmpty() && txtCompEIN->text().trimmed().isEmpty())
        m_bChange = false;
    if (!m_bChange)
        return false;
    const Message question = Message::fromStyle(
        QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue."),
        int(MsgIcon::Question) + int(MsgButtons::YesNo), kTitle);
    return m_prompter.show(question) == MsgResult::Yes;
}

// ---- clears ----

void frm1095C::Clear1095Cform()
{
    for (QLineEdit* line : {txtCorrected, txtVoid, txtIndex, txtPersID, txtCompanyID})
        line->clear();
    Clear1095C_Part1();
    Clear1095C_Part2();
    Clear1095C_Part3();
    enableCoveredPages(false);
    box(QStringLiteral("txtTransIndex"))->clear();
    HideCoveredList();
    lblTaxCount->hide();
    lblRecordUpdated->hide();
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    m_bChange = false;
}

void frm1095C::Clear1095Cemployee()
{
    for (QLineEdit* line : {txtCorrected, txtVoid, txtIndex, txtPersID})
        line->clear();
    Clear1095C_Part1();
    Clear1095C_Part2();
    Clear1095C_Part3();
    enableCoveredPages(false);
    box(QStringLiteral("txtTransIndex"))->clear();
    HideCoveredList();
    lblRecordUpdated->hide();
}

void frm1095C::Clear1095C_Part1()
{
    for (const QString& name : employeeBoxes())
        setText(name, QString());
    for (const QString& name : employerBoxes())
        setText(name, QString());
}

void frm1095C::Clear1095C_Part2()
{
    setText(QStringLiteral("txtMonthStart"), QString());
    for (const QStringList& names : {Code14Boxes(), CostBoxes(), Code16Boxes()}) {
        for (const QString& name : names)
            setText(name, QString());
    }
}

void frm1095C::Clear1095C_Part3()
{
    txtSelfInsured->clear();
    m_grid->clear();
}

// ---- hand-over and loads ----

void frm1095C::SetCompInfo()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    const std::optional<BoxTexts> row = PayerHandOver1095C(m_db, *payer);
    if (!row)
        return;
    showTexts(*row);
    BoxTexts texts;
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
        texts.insert(it.key(), it.value()->text());
    const std::optional<qint64> key = KeyNumber(txtCompanyID->text());
    const std::optional<ForeignAddress> address =
        key ? PayerAddress1095C(m_db, *key) : std::optional<ForeignAddress>(ForeignAddress{});
    if (!address)
        return;
    ShowPayerAddress1095C(texts, *address);
    showTexts(texts);
    cleanUpShown();
}

void frm1095C::SetInfo()
{
    const NavigatorState& state = navigatorState();
    if (!state.payerKey || !state.persId)
        return;
    const std::optional<BoxTexts> row = EmployeeHandOver1095C(m_db, *state.payerKey, m_selectedSsn, *state.persId);
    if (row)
        showTexts(*row);
    const std::optional<ForeignAddress> address = EmployeeAddress1095C(m_db, *state.payerKey, *state.persId);
    BoxTexts texts;
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
        texts.insert(it.key(), it.value()->text());
    ShowRecipientAddress1095C(texts, address.value_or(ForeignAddress{{}, {}, UnitedStatesName()}));
    showTexts(texts);
    cleanUpShown();
    m_bChange = false;
}

void frm1095C::BindRecord()
{
    SetLineObj1095C();
    SetLineObj1095C2();
}

void frm1095C::SetLineObj1095C()
{
    qint64 payer = 0;
    qint64 pers = 0;
    QString record;
    if (navigatorKeys(payer, pers, record)) {
        if (const std::optional<QHash<QString, QString>> row = LoadRecord1095C(m_db, {payer, pers, record}))
            showTexts(*row);
    }
    m_bChange = false;
}

void frm1095C::SetLineObj1095C2()
{
    qint64 payer = 0;
    qint64 pers = 0;
    QString record;
    QHash<QString, QString> row;
    if (navigatorKeys(payer, pers, record)) {
        row = LoadRecord1095C2(m_db, {payer, pers, record});
    } else {
        for (const QString& name : Boxes1095C2().names())
            row.insert(name, QString());
    }
    showTexts(row);
    cleanUpShown();
    m_bChange = false;
}

// ---- saves ----

bool frm1095C::Insert1095C()
{
    ReturnValues values = valuesFromScreen();
    const bool stored = ::Insert1095C(m_db, values);
    lblIDClient->setText(values.IdClient);
    if (!stored)
        m_prompter.msgBox(QStringLiteral("The 1095-C form was not saved."), int(MsgIcon::Critical), kTitle);
    return stored;
}

bool frm1095C::Update1095C()
{
    gFormUpdateDone = false;
    if (!::Update1095C(m_db, valuesFromScreen(), lblFormYear->text())) {
        m_prompter.msgBox(QStringLiteral("The 1095-C form was not saved."), int(MsgIcon::Critical), kTitle);
        return false;
    }
    if (!gNewFormSaved)
        showNotice(QStringLiteral("1095-C form updated."));
    gFormUpdateDone = true;
    ShowFirstTab();
    Display1095cCount();
    m_bChange = false;
    return true;
}

bool frm1095C::SaveNewEmp()
{
    gFormUpdateDone = false;
    // The employee is added only for a return started from the lists, not from New.
    const bool addEmployee = navigatorState().mode == NavigatorMode::Normal && lblTaxCount->isHidden();
    ReturnValues values = valuesFromScreen();
    if (!SaveNewEmp1095C(m_db, values, addEmployee, lblFormYear->text())) {
        m_prompter.msgBox(QStringLiteral("The 1095-C form was not saved."), int(MsgIcon::Critical), kTitle);
        return false;
    }
    gNewFormSaved = true;
    txtPersID->setText(values.PersId);
    lblIDClient->setText(values.IdClient);
    m_selectedSsn = txt_SSN->text();
    showNotice(QStringLiteral("New 1095-C form added."));
    Timer1->start();
    gFormUpdateDone = true;
    ShowFirstTab();
    m_bChange = false;
    return true;
}

bool frm1095C::Verify1095C()
{
    const std::optional<CheckFailure> failure = ::Verify1095C(valuesFromScreen());
    if (!failure)
        return true;
    m_prompter.show(failure->message);
    if (QWidget* offending = m_lines.value(failure->box))
        offending->setFocus();
    return false;
}

void frm1095C::AmountError()
{
    m_prompter.show(AmountError1095C());
}

// ---- the boxes' own steps ----

bool frm1095C::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblInstruction) {
        if (event->type() == QEvent::MouseButtonRelease) {
            lblInstruction_Click();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    return m_steps->filter(watched, event) || QWidget::eventFilter(watched, event);
}

void frm1095C::txtVoid_Click()
{
    txtVoid->setText(VoidToggled(txtVoid->text()));
    if (m_navigator)
        m_navigator->PressDelete();
}

void frm1095C::txtCorrected_Click()
{
    if (txtCorrected->text() != u"X")
        txtCorrected->setText(QStringLiteral("X"));
}

void frm1095C::txtSelfInsured_Click()
{
    if (txtSelfInsured->text() == u"X") {
        txtSelfInsured->clear();
        Clear1095C_Part3();
        enableCoveredPages(false);
    } else if (txtSelfInsured->text().isEmpty()) {
        txtSelfInsured->setText(QStringLiteral("X"));
        enableCoveredPages(true);
    }
}
