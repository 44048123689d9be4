/*
 * Lays out the screen's three tab pages and hands the finished widgets to the form object it is
 * given. The first page is made from a table of boxes, the other two are empty holders that
 * CoveredGrid fills with its rows. The order matters: the tab control is the parent of the pages,
 * the grid needs both holders, and buildFrame comes last because it puts the tab control into the
 * layout. Boxes are made through the form's makeLine, so they are registered by name before the
 * form's own pointers are looked up.
 */
#include "ScreenLayout1095B.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Boxes1095B.h"
#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "FaceDrawing.h"
#include "FormCells.h"
#include "NavigatorState.h"
#include "frm1095B.h"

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

// Hands back the page for the tab and, through `rows`, the empty widget under the heading that
// takes all spare height. The grid is built into that widget, so both pages must exist before
// CoveredGrid is made.
QWidget* coveredPage(QTabWidget* tabs, const QString& heading, QWidget*& rows)
{
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(caption(heading, page, true));
    rows = new QWidget(page);
    layout->addWidget(rows, 1);
    return page;
}

} // namespace

void ScreenLayout1095B::build(frm1095B& s)
{
    s.tab1095B = new QTabWidget(&s);
    s.tab1095B->setObjectName(QStringLiteral("tab1095B"));
    // A doubled ampersand shows as one; a single one would mark a shortcut letter in the tab's
    // text.
    s.tab1095B->addTab(partsOneToThree(s), QStringLiteral("Part  I, II && III"));
    QWidget* firstRows = nullptr;
    QWidget* continuedRows = nullptr;
    s.tab1095B->addTab(coveredPage(s.tab1095B,
                                   QStringLiteral("Part IV:  Covered Individuals (Enter the information for each "
                                                  "covered individual(s).)"),
                                   firstRows),
                       QStringLiteral("Part  IV"));
    s.tab1095B->addTab(
        coveredPage(s.tab1095B, QStringLiteral("Part IV:  Covered Individuals -- Continuation Sheet"), continuedRows),
        QStringLiteral("Part  IV (Continued)"));
    // 6 rows go on the first page and the other 18 - 6 = 12 on the continuation page. The count
    // notice below names the same 6, so the two must change together.
    s.m_grid = new CoveredGrid(CoveredGrid1095B(), s.m_prompter, firstRows, continuedRows, 6, &s);
    s.m_grid->payerChosen = [screen = &s] { return screen->navigatorState().payerChosen(); };
    s.m_grid->edited = [screen = &s] { screen->changed(); };
    // Line 23 holds the policy holder's whole name as the hand-over writes it.
    s.m_grid->cellOfLine(23, 0)->setMaxLength(133);

    // buildFrame and ShowFirstTab use m_tabs, so it has to point at the tab control before the
    // frame is built.
    s.m_tabs = s.tab1095B;
    // The work box txt_Address2 is made hidden with the key boxes; its text can still be read and
    // written by name.
    s.buildFrame(QStringLiteral("Health Coverage"), QStringLiteral("This policy holder has more than 6 covered names."),
                 {QStringLiteral("txt_Address2")});
    // The screen's light grey ground.
    FaceDrawing::draw(s, PaperFace());
}

QWidget* ScreenLayout1095B::partsOneToThree(frm1095B& s)
{
    auto* page = new QWidget(s.tab1095B);
    page->setObjectName(QStringLiteral("Picture1"));
    auto* grid = new QGridLayout(page);
    // `row` is the caption's row and the box goes one below: txt_City at row 5, column 0, span 2
    // has its caption in row 5 and its box in row 6, both over columns 0 and 1. Entries therefore
    // step by two rows, leaving rows 0, 9 and 14 to the part headings.
    struct Cell {
        const char* name;
        const char* caption;
        int row, column, span;
    };
    grid->addWidget(caption(QStringLiteral("Part I:  Responsible Individual"), page, true), 0, 0, 1, 6);
    // Qt's default Tab order is the order of creation, so moving an entry in this table also moves
    // its box in that order.
    const Cell holder[] = {
        {"txt_FName", "1     Name of responsible individual", 1, 0, 1}, {"txtMI", "", 1, 1, 1},
        {"txt_LName", "", 1, 2, 1},                                       {"txtSuffix", "", 1, 3, 1},
        {"txt_SSN", "2     Social security number (SSN)", 1, 4, 1},
        {"txt_DOB", "3     Date of birth (If SSN is not available)", 1, 5, 1},
        {"txt_Address", "4     Street address (including apartment no.)", 3, 0, 4},
        {"txt_City", "5     City or town", 5, 0, 2},
        {"txt_State", "6     State or province", 5, 2, 2},
        {"txt_Postal", "7     Country and ZIP or foreign postal code", 5, 4, 2},
        {"txtSHOP", "9     SHOP Marketplace identifier, if applicable", 7, 4, 2},
        {"txtCompName", "10    Employer name", 10, 0, 4},
        {"txtCompEIN", "11    Employer identification number (EIN)", 10, 4, 2},
        {"txtCompAddress", "12    Street address (including room or suite no.)", 12, 0, 2},
        {"txtCompCity", "13    City or town", 12, 2, 1},
        {"txtCompState", "14    State or province", 12, 3, 1},
        {"txtCompPostal", "15    Country and ZIP or foreign postal code", 12, 4, 2},
        {"txtIssuerName", "16    Name", 15, 0, 4},
        {"txtIssuerEIN", "17    Employer identification number (EIN)", 15, 4, 2},
        {"txtIssuerContact", "18    Contact telephone number", 17, 4, 2},
        {"txtIssuerAddress", "19    Street address (including room or suite no.)", 17, 0, 4},
        {"txtIssuerCity", "20    City or town", 19, 0, 2},
        {"txtIssuerState", "21    State or province", 19, 2, 2},
        {"txtIssuerPostal", "22    Country and ZIP or foreign postal code", 19, 4, 2},
    };
    for (const Cell& c : holder) {
        // An entry without caption text gets its box alone, still in the row below, so it lines up
        // with its neighbours.
        if (*c.caption)
            grid->addWidget(caption(QString::fromLatin1(c.caption), page), c.row, c.column, 1, c.span);
        grid->addWidget(s.makeLine(QString::fromLatin1(c.name), page), c.row + 1, c.column, 1, c.span);
    }
    grid->addWidget(caption(QStringLiteral("8     Enter letter identifying Origin of the Policy"), page), 7, 0, 1, 4);
    s.cboCode = new CodeListBox(page);
    s.cboCode->setObjectName(QStringLiteral("cboCode"));
    FormCells::drawInBoxFace(s.cboCode);
    s.cboCode->setEditable(false);
    // makeLine does not make this list, so the event filter and the entry in m_codes are set by
    // hand; without that entry text and setText would not find it.
    s.cboCode->installEventFilter(&s);
    s.m_codes.insert(QStringLiteral("cboCode"), s.cboCode);
    grid->addWidget(s.cboCode, 8, 0, 1, 4);
    grid->addWidget(caption(QStringLiteral("Part II:  Employer Sponsored Coverage"), page, true), 9, 0, 1, 6);
    grid->addWidget(caption(QStringLiteral("Part III:  Issuer or Other Coverage Provider"), page, true), 14, 0, 1, 6);
    // Row 21 lies under the last boxes, in row 20, and takes the spare height so that the rows
    // above stay together.
    grid->setRowStretch(21, 1);

    // box() gives null for a name that is not registered, so these names must match the table.
    // txt_SSN is also used by the base class, in RecipientTinText and saveNewReturn.
    s.txt_FName = s.box(QStringLiteral("txt_FName"));
    s.txt_LName = s.box(QStringLiteral("txt_LName"));
    s.txt_SSN = s.box(QStringLiteral("txt_SSN"));
    s.txt_DOB = s.box(QStringLiteral("txt_DOB"));
    s.txtSHOP = s.box(QStringLiteral("txtSHOP"));
    s.txtCompName = s.box(QStringLiteral("txtCompName"));
    s.txtCompEIN = s.box(QStringLiteral("txtCompEIN"));
    s.txtIssuerName = s.box(QStringLiteral("txtIssuerName"));
    s.txtIssuerPostal = s.box(QStringLiteral("txtIssuerPostal"));
    // The result of box() is used without a null test, so a name removed from the table must be
    // removed here too.
    for (const char* centred : {"txtMI", "txtSuffix", "txt_SSN", "txt_DOB", "txtCompEIN", "txtIssuerEIN"})
        s.box(QString::fromLatin1(centred))->setAlignment(Qt::AlignCenter);
    return page;
}
