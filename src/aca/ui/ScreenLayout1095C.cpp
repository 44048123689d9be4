#include "ScreenLayout1095C.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Boxes1095C.h"
#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "FaceDrawing.h"
#include "FormCells.h"
#include "NavigatorState.h"
#include "ScreenFonts.h"
#include "TextLook.h"
#include "TwipsGeometry.h"
#include "frm1095C.h"

namespace {

// A caption over its box, wrapped where its column is narrower than its words; a
// heading (bold) on one line.
QLabel* caption(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(!bold);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// A tab page in Arial 9, and so every box and caption on it that is given no look of its
// own: set before they are made, since a look given to one of them keeps the rest of the
// font it was made in.
QWidget* page(QTabWidget* tabs)
{
    auto* made = new QWidget(tabs);
    made->setFont(ScreenFonts::font(ScreenFace::Arial, 9));
    return made;
}

// Part III's headings, bold at 9.75 points.
QLabel* heading(QLabel* label)
{
    FormCells::drawIn(label, {std::nullopt, 9.75, true, false});
    return label;
}

// The form's small print: the offer grid's line captions and column heads.
QLabel* smallPrint(QLabel* label)
{
    QFont font = label->font();
    font.setPointSizeF(6.75);
    label->setFont(font);
    return label;
}

// The head of a column of the offer grid: "lblOfferAll", "lblOfferJan", ...
QString OfferHead(int column)
{
    return QStringLiteral("lblOffer") + Code14Box(column).mid(QStringLiteral("cbo14_").size());
}

PaperRule ruleBetween(int width, PaperNeighbours beside)
{
    PaperRule rule;
    rule.Ink = Inks::Black;
    rule.Width = width;
    rule.Beside = std::move(beside);
    return rule;
}

// The rules that draw the paper form's boxes inside the pages: in Part I a rule of width 2
// under the employee rows and thin upright rules between the employee's name and SSN,
// between the city, state and country, and between the employer's left and right columns;
// a rule of width 3 between Part I and Part II and under Part II; in Part II a rule of width
// 2 under the column heads and left of the All 12 months column, thin rules between the
// other columns; in each Part III grid a rule of width 3 above and below it, thin rules
// under the column heads and under "Months of Coverage", thin upright rules between the
// columns.
QList<PaperRule> pageRules()
{
    QList<PaperRule> rules;
    rules << ruleBetween(2, {.Above = {"txt_City", "txt_State", "txt_Postal"}, .Below = {"txtCompName", "txtCompEIN"}});
    rules << ruleBetween(1, {.Left = {"txtSuffix"}, .Right = {"txt_SSN"}});
    rules << ruleBetween(1, {.Left = {"txt_City"}, .Right = {"txt_State"}});
    rules << ruleBetween(1, {.Left = {"txt_State"}, .Right = {"txt_Postal"}});
    rules << ruleBetween(1, {.Left = {"txtCompName", "txtCompAddress", "txtCompState"},
                             .Right = {"txtCompEIN", "txtCompContact", "txtCompPostal"}});
    rules << ruleBetween(3, {.Above = {"txtCompCity", "txtCompState", "txtCompPostal"}, .Below = {"txtMonthStart"}});
    QStringList heads, line14, line16;
    for (int column = 0; column < 13; ++column) {
        heads << OfferHead(column);
        line14 << Code14Box(column);
        line16 << Code16Box(column);
    }
    rules << ruleBetween(3, {.Above = QStringList(line16) << QStringLiteral("lblLine16")});
    rules << ruleBetween(2, {.Above = heads, .Below = line14});
    rules << ruleBetween(2, {.Left = {"lblLine14", "lblLine15", "lblLine16"},
                             .Right = {OfferHead(0), Code14Box(0), CostBox(0), Code16Box(0)}});
    for (int column = 0; column + 1 < 13; ++column) {
        rules << ruleBetween(1, {.Left = {OfferHead(column), Code14Box(column), CostBox(column), Code16Box(column)},
                                 .Right = {OfferHead(column + 1), Code14Box(column + 1), CostBox(column + 1),
                                           Code16Box(column + 1)}});
    }
    const int firstPageRows = 6;
    for (const auto& [first, rows] : {std::pair{17, firstPageRows}, std::pair{17 + firstPageRows, kCoveredRows - firstPageRows}}) {
        const int last = first + rows - 1;
        QStringList heads, months, firstRow, lastRow;
        for (int head = 0; head < 4; ++head)
            heads << CoveredHead(first, head);
        for (int month = 0; month < 12; ++month)
            months << CoveredMonth(first, month);
        for (int index = 0; index < kCoveredCells; ++index) {
            firstRow << CoveredCellName(first, index);
            lastRow << CoveredCellName(last, index);
        }
        // Above the heads, across the grid's whole width as the rule under its last row.
        rules << ruleBetween(3, {.Below = QStringList(heads) << CoveredHead(first, 4) << firstRow});
        rules << ruleBetween(1, {.Above = QStringList(heads) << months, .Below = firstRow});
        rules << ruleBetween(1, {.Above = {CoveredHead(first, 4)}, .Below = months});
        rules << ruleBetween(3, {.Above = lastRow});
        for (int index = 0; index + 1 < kCoveredCells; ++index) {
            const auto column = [&](int at) {
                QStringList boxes;
                for (int line = first; line <= last; ++line)
                    boxes << CoveredCellName(line, at);
                boxes << (at < 4 ? CoveredHead(first, at) : CoveredMonth(first, at - 4));
                return boxes;
            };
            rules << ruleBetween(1, {.Left = column(index), .Right = column(index + 1)});
        }
    }
    return rules;
}

} // namespace

void ScreenLayout1095C::build(frm1095C& s)
{
    // The screen's text in Arial 8.25 points; its tabs in Times New Roman 9.75 bold; its
    // pages in Arial 9 (page()).
    s.setFont(ScreenFonts::font(ScreenFace::Arial, 8.25));
    s.tab1095C = new QTabWidget(&s);
    s.tab1095C->setObjectName(QStringLiteral("tab1095C"));
    s.tab1095C->tabBar()->setFont(ScreenFonts::font(ScreenFace::TimesNewRoman, 9.75, true));
    s.tab1095C->addTab(partOneTwo(s), QStringLiteral("Part  I && II"));
    auto* partThree = page(s.tab1095C);
    s.Picture4 = new QWidget(partThree);
    s.Picture4->setObjectName(QStringLiteral("Picture4"));
    s.Picture2 = new QWidget(partThree);
    s.Picture2->setObjectName(QStringLiteral("Picture2"));
    s.Picture3 = new QWidget(s.tab1095C);
    s.Picture3->setObjectName(QStringLiteral("Picture3"));
    auto* heading4 = new QHBoxLayout(s.Picture4);
    heading4->addWidget(heading(caption(QStringLiteral("Part III:  Covered Individuals"), s.Picture4, true)));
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
    auto* continued = page(s.tab1095C);
    auto* continuedLayout = new QVBoxLayout(continued);
    continuedLayout->addWidget(
        heading(caption(QStringLiteral("Part III:  Covered Individuals -- Continuation Sheet"), continued, true)));
    continuedLayout->addWidget(s.Picture3, 1);
    s.tab1095C->addTab(continued, QStringLiteral("Part  III (Continued)"));
    s.m_grid = new CoveredGrid(CoveredGrid1095C(), s.m_prompter, s.Picture2, s.Picture3, 6, &s);
    s.m_grid->payerChosen = [screen = &s] { return screen->navigatorState().payerChosen(); };
    s.m_grid->edited = [screen = &s] { screen->changedB(); };


    s.m_tabs = s.tab1095C;
    s.buildFrame(QStringLiteral("Employer-Provided Health Insurance Offer and Coverage"),
                 QStringLiteral("This employee has more than 6 covered names."),
                 {QStringLiteral("txt_Address2"), QStringLiteral("txtEmployerName2"), QStringLiteral("txtTransIndex")},
                 {12480, 9075});
    // The four command buttons in Arial 9.
    for (QPushButton* button : {s.cmdDelete, s.cmdNew, s.cmdCompPrint, s.cmdSave})
        FormCells::drawIn(button, {ScreenFace::Arial, 9, false, false});
    // The pages light grey as the screen, the paper form's rules on them.
    PaperFace face;
    face.Inks = {{"tab1095C", Inks::LightGrey, InkOn::Ground}};
    face.Rules = pageRules();
    FaceDrawing::draw(s, face);
}

QWidget* ScreenLayout1095C::partOneTwo(frm1095C& s)
{
    s.Picture1 = page(s.tab1095C);
    s.Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* grid = new QGridLayout(s.Picture1);
    // Each caption close over its box, and the page close round its boxes, so that the
    // page in its Arial 9 takes no more room than the form's client area has.
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(caption(QStringLiteral("Part I:  Employee"), s.Picture1, true), 0, 0, 1, 4);
    // The full-time mark and its caption stand at Part I's top left, hidden: no step of
    // the screen shows them.
    auto* fullTime = s.makeLine(QStringLiteral("txt_FullTime"), s.Picture1);
    fullTime->setAlignment(Qt::AlignCenter);
    fullTime->hide();
    // Its caption in the box's bold 8.25 points.
    QLabel* fullTimeCaption = caption(QStringLiteral("Full-time employee"), s.Picture1, true);
    fullTimeCaption->setObjectName(QStringLiteral("lblFullTime"));
    FormCells::drawIn(fullTimeCaption, {std::nullopt, 8.25, true, false});
    fullTimeCaption->hide();
    struct Cell {
        const char* name;
        const char* caption;
        int row, column, span;
        // The employer's line numbers stand in labels of their own, left of the captions.
        const char* number = "";
    };
    const Cell cells[] = {
        {"txt_FName", "1     Name of employee", 1, 0, 1},   {"txtMI", "", 1, 1, 1},
        {"txt_LName", "", 1, 2, 1},                          {"txtSuffix", "", 1, 3, 1},
        {"txt_SSN", "2     Social security number (SSN)", 1, 4, 2},
        {"txt_Address", "3     Street address (including apartment no.)", 3, 0, 4},
        {"txt_City", "4     City or town", 5, 0, 2},          {"txt_State", "5     State or province", 5, 2, 2},
        {"txt_Postal", "6     Country and ZIP or foreign postal code ", 5, 4, 2},
        {"txtCompName", "Name of employer", 7, 0, 4, "7"},
        {"txtCompEIN", "Employer identification number (EIN)", 7, 4, 2, "8"},
        {"txtCompAddress", "Street address (including room or suite no.)", 9, 0, 4, "9"},
        {"txtCompContact", "Contact telephone number", 9, 4, 2, "10"},
        {"txtCompCity", "City or town", 11, 0, 2, "11"},      {"txtCompState", "12    State or province ", 11, 2, 2},
        {"txtCompPostal", "Country and ZIP or foreign postal code ", 11, 4, 2, "13"},
    };
    // Each box a cell of the form under its caption, the rules of Part I run between them.
    for (const Cell& c : cells) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(2);
        if (*c.number) {
            auto* head = new QHBoxLayout;
            head->addWidget(caption(QString::fromLatin1(c.number), s.Picture1));
            head->addSpacing(12);
            head->addWidget(caption(QString::fromLatin1(c.caption), s.Picture1), 1);
            cell->addLayout(head);
        } else if (*c.caption) {
            cell->addWidget(caption(QString::fromLatin1(c.caption), s.Picture1));
        }
        cell->addStretch();
        cell->addWidget(s.makeLine(QString::fromLatin1(c.name), s.Picture1));
        QWidget* made = FormCells::captionCell(s.Picture1, cell);
        made->layout()->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(made, c.row, c.column, 1, c.span);
    }
    // The right-hand column wide enough that its captions take two lines at most.
    const int rightColumn = QFontMetrics(s.Picture1->font()).horizontalAdvance(
                                QStringLiteral("6     Country and ZIP or foreign"))
                            + 12;
    grid->setColumnMinimumWidth(4, rightColumn / 2);
    grid->setColumnMinimumWidth(5, rightColumn / 2);
    s.txt_FName = s.box(QStringLiteral("txt_FName"));
    s.txt_LName = s.box(QStringLiteral("txt_LName"));
    s.txt_SSN = s.box(QStringLiteral("txt_SSN"));
    s.txtCompName = s.box(QStringLiteral("txtCompName"));
    s.txtCompEIN = s.box(QStringLiteral("txtCompEIN"));
    s.box(QStringLiteral("txtSuffix"))->setToolTip(QStringLiteral("Suffix"));
    for (const char* centred : {"txtMI", "txtSuffix", "txt_SSN", "txtCompEIN", "txtCompContact"})
        s.box(QString::fromLatin1(centred))->setAlignment(Qt::AlignCenter);

    // Part II's heading and, further right on its line, the plan start month's words are
    // one caption; the month's box follows it.
    auto* partTwo = new QHBoxLayout;
    partTwo->addWidget(caption(QStringLiteral("Part II:  Employee Offer and Coverage") + QString(24, u' ')
                                   + QStringLiteral("Plan Start Month (Enter 2-digit number): "),
                               s.Picture1, true));
    s.txtMonthStart = s.makeLine(QStringLiteral("txtMonthStart"), s.Picture1);
    s.txtMonthStart->setAlignment(Qt::AlignCenter);
    s.txtMonthStart->setFixedWidth(30);
    partTwo->addWidget(s.txtMonthStart);
    partTwo->addStretch();
    grid->addLayout(partTwo, 13, 0, 1, 6);

    // The offer grid in the form's small print, its thirteen columns packed close, so
    // that the whole year stands beside the line captions.
    auto* offer = new QGridLayout;
    offer->setHorizontalSpacing(2);
    static const char* const heads[] = {"All 12 months", "Jan", "Feb", "Mar", "Apr", "May", "June",
                                        "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    const char* const lines[] = {
        "14.  Offer of Coverage (enter required code)",
        "15.  Employee Share of Lowest Cost Monthly Premium, for Self-Only Minimum Value Coverage",
        "16.  Applicable Section 4980H Safe Harbor (enter code, if applicable)"};
    for (int line = 0; line < 3; ++line) {
        QLabel* lineCaption = smallPrint(caption(QString::fromLatin1(lines[line]), s.Picture1));
        lineCaption->setObjectName(QStringLiteral("lblLine%1").arg(14 + line));
        lineCaption->setWordWrap(true);
        // The captions take what the grid's columns (860 twips, then twelve at a pitch of
        // 780) leave of the page's 12440.
        lineCaption->setMinimumWidth(TwipsToPixelsX(*lineCaption, 12440 - 860 - 12 * 780));
        offer->addWidget(lineCaption, line + 1, 0);
    }
    for (int column = 0; column < 13; ++column) {
        QLabel* head = smallPrint(caption(QString::fromLatin1(heads[column]), s.Picture1));
        head->setObjectName(OfferHead(column));
        head->setWordWrap(column == 0);
        head->setAlignment(Qt::AlignCenter);
        offer->addWidget(head, 0, column + 1);
    }
    // A code has no icon: its list is as narrow as two characters and the arrow.
    const auto codes = [&s](const QString& name) {
        CodeListBox* list = s.makeCodes(name, s.Picture1);
        list->setIconSize(QSize(0, 0));
        list->setMinimumWidth(TwipsToPixelsX(*list, 600));
        return list;
    };
    // Made line by line, so that the Tab key walks the whole of line 14, then 15, then 16.
    for (int column = 0; column < 13; ++column)
        offer->addWidget(codes(Code14Box(column)), 1, column + 1);
    for (int column = 0; column < 13; ++column) {
        // Flat in its column of the grid, as wide as its four digits and cents need: the
        // form's column pitch leaves no room for a box's own border round them.
        QLineEdit* cost = s.makeLine(CostBox(column), s.Picture1);
        cost->setAlignment(Qt::AlignCenter);
        cost->setFrame(false);
        cost->setMinimumWidth(cost->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 4);
        cost->setMaximumWidth(cost->fontMetrics().horizontalAdvance(QStringLiteral("0,000.00")) + 12);
        if (column > 0) {
            offer->addWidget(cost, 2, column + 1);
            continue;
        }
        // The All 12 months amount with the "$" the form prints left of it, 9 points bold.
        auto* dollared = new QHBoxLayout;
        dollared->setSpacing(1);
        QLabel* dollar = caption(QStringLiteral("$"), s.Picture1, true);
        QFont dollarFont = dollar->font();
        dollarFont.setPointSizeF(9);
        dollar->setFont(dollarFont);
        dollared->addWidget(dollar);
        dollared->addWidget(cost);
        offer->addLayout(dollared, 2, column + 1);
    }
    for (int column = 0; column < 13; ++column)
        offer->addWidget(codes(Code16Box(column)), 3, column + 1);
    grid->addLayout(offer, 14, 0, 1, 6);
    grid->setRowStretch(15, 1);
    return s.Picture1;
}
