#include "ScreenLayout1095C.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Boxes1095C.h"
#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "NavigatorState.h"
#include "frm1095C.h"

namespace {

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

void ScreenLayout1095C::build(frm1095C& s)
{
    auto* top = new QHBoxLayout;
    auto* formName = caption(QStringLiteral("1095-C"), &s, true);
    formName->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-size: 15pt;"));
    top->addWidget(formName);
    top->addWidget(caption(QStringLiteral("  Employer-Provided Health Insurance Offer and Coverage"), &s, true));
    s.txtVoid = s.makeLine(QStringLiteral("txtVoid"), &s);
    s.txtCorrected = s.makeLine(QStringLiteral("txtCorrected"), &s);
    for (QLineEdit* mark : {s.txtVoid, s.txtCorrected}) {
        mark->setFixedWidth(24);
        mark->setAlignment(Qt::AlignCenter);
    }
    s.txtVoid->setFocusPolicy(Qt::ClickFocus);
    top->addStretch();
    top->addWidget(s.txtVoid);
    top->addWidget(caption(QStringLiteral("VOID"), &s));
    top->addWidget(s.txtCorrected);
    top->addWidget(caption(QStringLiteral("CORRECTED"), &s));
    s.lblFormYear = caption(QStringLiteral("2003"), &s, true);
    s.lblFormYear->setObjectName(QStringLiteral("lblFormYear"));
    top->addWidget(s.lblFormYear);

    s.tab1095C = new QTabWidget(&s);
    s.tab1095C->setObjectName(QStringLiteral("tab1095C"));
    s.tab1095C->addTab(partOneTwo(s), QStringLiteral("Part  I && II"));
    auto* partThree = new QWidget(s.tab1095C);
    s.Picture4 = new QWidget(partThree);
    s.Picture4->setObjectName(QStringLiteral("Picture4"));
    s.Picture2 = new QWidget(partThree);
    s.Picture2->setObjectName(QStringLiteral("Picture2"));
    s.Picture3 = new QWidget(s.tab1095C);
    s.Picture3->setObjectName(QStringLiteral("Picture3"));
    auto* heading4 = new QHBoxLayout(s.Picture4);
    heading4->addWidget(caption(QStringLiteral("Part III:  Covered Individuals"), s.Picture4, true));
    heading4->addWidget(caption(QStringLiteral("If Employer provided self-insured coverage, check the box and enter the "
                                               "information for each covered individual. "),
                                s.Picture4));
    s.txtSelfInsured = s.makeLine(QStringLiteral("txtSelfInsured"), s.Picture4);
    s.txtSelfInsured->setFixedWidth(24);
    s.txtSelfInsured->setAlignment(Qt::AlignCenter);
    QObject::connect(s.txtSelfInsured, &QLineEdit::textChanged, &s, &frm1095C::changedB);
    heading4->addWidget(s.txtSelfInsured);
    auto* partThreeLayout = new QVBoxLayout(partThree);
    partThreeLayout->addWidget(s.Picture4);
    partThreeLayout->addWidget(s.Picture2, 1);
    s.tab1095C->addTab(partThree, QStringLiteral("Part  III"));
    auto* continued = new QWidget(s.tab1095C);
    auto* continuedLayout = new QVBoxLayout(continued);
    continuedLayout->addWidget(caption(QStringLiteral("Part III:  Covered Individuals -- Continuation Sheet"), continued, true));
    continuedLayout->addWidget(s.Picture3, 1);
    s.tab1095C->addTab(continued, QStringLiteral("Part  III (Continued)"));
    s.m_grid = new CoveredGrid(CoveredGrid1095C(), s.m_prompter, s.Picture2, s.Picture3, 6, &s);
    s.m_grid->payerChosen = [screen = &s] { return screen->navigatorState().payerChosen(); };
    s.m_grid->edited = [screen = &s] { screen->changedB(); };

    s.lblInstruction = caption(QStringLiteral("Official 1095-C  IRS Instructions"), &s, true);
    s.lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    s.lblInstruction->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); text-decoration: underline;"));
    s.lblInstruction->setCursor(Qt::PointingHandCursor);
    s.lblInstruction->installEventFilter(&s);
    s.lblRecordUpdated = caption(QString(), &s, true);
    s.lblRecordUpdated->setObjectName(QStringLiteral("lblRecordUpdated"));
    s.lblRecordUpdated->setAlignment(Qt::AlignCenter);
    s.lblTaxCount = caption(QStringLiteral("This employee has more than 6 covered names."), &s, true);
    s.lblTaxCount->setObjectName(QStringLiteral("lblTaxCount"));
    s.lblTaxCount->setStyleSheet(QStringLiteral("background: rgb(255, 255, 0);"));
    s.lblTaxCount->hide();
    auto button = [&s](const char* name, const char* text) {
        auto* made = new QPushButton(QString::fromLatin1(text), &s);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    s.cmdDelete = button("cmdDelete", "&Delete");
    s.cmdNew = button("cmdNew", "&New");
    s.cmdNew->hide();
    s.cmdCompPrint = button("cmdCompPrint", "P&rint");
    s.cmdSave = button("cmdSave", "&Save");
    QObject::connect(s.cmdNew, &QPushButton::clicked, &s, &frm1095C::cmdNew_Click);
    QObject::connect(s.cmdSave, &QPushButton::clicked, &s, &frm1095C::cmdSave_Click);
    QObject::connect(s.cmdDelete, &QPushButton::clicked, &s, &frm1095C::cmdDelete_Click);
    QObject::connect(s.cmdCompPrint, &QPushButton::clicked, &s, &frm1095C::cmdCompPrint_Click);
    s.Timer1 = new QTimer(&s);
    s.Timer1->setObjectName(QStringLiteral("Timer1"));
    s.Timer1->setInterval(300);

    auto* notices = new QVBoxLayout;
    notices->addWidget(s.lblRecordUpdated);
    notices->addWidget(s.lblTaxCount);
    auto* bottom = new QGridLayout;
    bottom->addWidget(s.lblInstruction, 0, 0);
    bottom->addWidget(s.cmdDelete, 1, 0);
    bottom->addLayout(notices, 1, 1);
    bottom->addWidget(s.cmdCompPrint, 1, 2);
    bottom->addWidget(s.cmdSave, 1, 3);
    bottom->setColumnStretch(1, 1);

    // The hidden key and work boxes.
    s.txtCompanyID = s.makeLine(QStringLiteral("txtCompanyID"), &s);
    s.txtPersID = s.makeLine(QStringLiteral("txtPersID"), &s);
    s.txtIndex = s.makeLine(QStringLiteral("txtIndex"), &s);
    s.lblIDClient = s.makeLine(QStringLiteral("lblIDClient"), &s);
    for (const char* name : {"txt_Address2", "txtEmployerName2", "txtTransIndex"})
        s.makeLine(QString::fromLatin1(name), &s);
    for (const char* name : {"txtCompanyID", "txtPersID", "txtIndex", "lblIDClient", "txt_Address2", "txtEmployerName2",
                             "txtTransIndex"}) {
        QLineEdit* hidden = s.box(QString::fromLatin1(name));
        hidden->hide();
        hidden->setFocusPolicy(Qt::NoFocus);
    }
    for (QLineEdit* key : {s.txtCompanyID, s.txtPersID, s.txtIndex}) {
        key->setEnabled(false);
        key->setReadOnly(true);
    }

    auto* layout = new QVBoxLayout(&s);
    layout->addLayout(top);
    layout->addWidget(s.tab1095C, 1);
    layout->addLayout(bottom);
    QPalette grey = s.palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    s.setPalette(grey);
    s.setAutoFillBackground(true);
}

QWidget* ScreenLayout1095C::partOneTwo(frm1095C& s)
{
    s.Picture1 = new QWidget(s.tab1095C);
    s.Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* grid = new QGridLayout(s.Picture1);
    grid->addWidget(caption(QStringLiteral("Part I:  Employee"), s.Picture1, true), 0, 0, 1, 4);
    auto* fullTime = s.makeLine(QStringLiteral("txt_FullTime"), s.Picture1);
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
            grid->addWidget(caption(QString::fromLatin1(c.caption), s.Picture1), c.row, c.column, 1, c.span);
        QLineEdit* line = s.makeLine(QString::fromLatin1(c.name), s.Picture1);
        grid->addWidget(line, c.row + 1, c.column, 1, c.span);
    }
    s.txt_FName = s.box(QStringLiteral("txt_FName"));
    s.txt_LName = s.box(QStringLiteral("txt_LName"));
    s.txt_SSN = s.box(QStringLiteral("txt_SSN"));
    s.txtCompName = s.box(QStringLiteral("txtCompName"));
    s.txtCompEIN = s.box(QStringLiteral("txtCompEIN"));
    s.box(QStringLiteral("txtSuffix"))->setToolTip(QStringLiteral("Suffix"));
    for (const char* centred : {"txtMI", "txtSuffix", "txt_SSN", "txtCompEIN", "txtCompContact"})
        s.box(QString::fromLatin1(centred))->setAlignment(Qt::AlignCenter);

    grid->addWidget(caption(QStringLiteral("Part II:  Employee Offer and Coverage"), s.Picture1, true), 13, 0, 1, 3);
    grid->addWidget(caption(QStringLiteral("Plan Start Month (Enter 2-digit number): "), s.Picture1, true), 13, 3, 1, 2);
    s.txtMonthStart = s.makeLine(QStringLiteral("txtMonthStart"), s.Picture1);
    s.txtMonthStart->setAlignment(Qt::AlignCenter);
    s.txtMonthStart->setFixedWidth(30);
    grid->addWidget(s.txtMonthStart, 13, 5);

    auto* offer = new QGridLayout;
    static const char* const heads[] = {"All 12 months", "Jan", "Feb", "Mar", "Apr", "May", "June",
                                        "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    offer->addWidget(caption(QStringLiteral("14.  Offer of Coverage (enter required code)"), s.Picture1), 1, 0);
    offer->addWidget(caption(QStringLiteral("15.  Employee Share of Lowest Cost Monthly Premium, for Self-Only Minimum "
                                            "Value Coverage"),
                             s.Picture1),
                     2, 0);
    offer->addWidget(caption(QStringLiteral("16.  Applicable Section 4980H Safe Harbor (enter code, if applicable)"),
                             s.Picture1),
                     3, 0);
    for (int column = 0; column < 13; ++column) {
        offer->addWidget(caption(QString::fromLatin1(heads[column]), s.Picture1), 0, column + 1, Qt::AlignCenter);
        offer->addWidget(s.makeCodes(Code14Box(column), s.Picture1), 1, column + 1);
        QLineEdit* cost = s.makeLine(CostBox(column), s.Picture1);
        cost->setAlignment(Qt::AlignCenter);
        offer->addWidget(cost, 2, column + 1);
        offer->addWidget(s.makeCodes(Code16Box(column), s.Picture1), 3, column + 1);
    }
    grid->addLayout(offer, 14, 0, 1, 6);
    grid->setRowStretch(15, 1);
    return s.Picture1;
}
