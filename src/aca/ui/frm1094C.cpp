/*
 * Builds the four-tab 1094-C screen and connects its boxes to one payer's stored row. Loading runs
 * from the payer key through SetLineObj1094C, which binds the boxes, reads the row, undoes the SQL
 * quoting and lets the display rules enable or disable Parts II to IV. Keys, clicks and focus
 * changes are passed, with a snapshot of the box texts, to rule functions whose answers are
 * applied here. Verify1094C and Update1094C work from the same kind of snapshot. Code that fills
 * or empties the boxes ends by clearing the change flag, so that its own writes do not count as
 * user edits.
 */
#include "frm1094C.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "FaceDrawing.h"
#include "PayerScreenQueries.h"
#include "EntryScreenHost.h"
#include "Prompter.h"
#include "Save1094.h"
#include "SaveOutcome.h"
#include "ScreenFonts.h"
#include "TextHelpers.h"
#include "TinFormats.h"
#include "frmACAmsg.h"
#include "mod1094.h"

namespace {

// The mark that txtCorrected holds for a corrected transmittal. The comparisons with it are exact,
// so a lower-case x would count as uncorrected.
const QString kX = QStringLiteral("X");
// The most characters of a member's name the user enters (Part IV).
constexpr int kMemberNameTyped = 35;

// The boxes of Part I and lines 17 to 19 in line order: name, length, read-only.
struct PartOneBox {
    // Becomes the widget's object name. Binding, the key and click rules and the lookups through
    // box() find the widget by this text, so a rename here must be repeated in those places.
    const char* name;
    const char* caption;
    int length;
    bool locked;
};
const PartOneBox kPartOne[] = {
    {"txt_ALE_Name", "1 Name of ALE Member (Employer)", 40, true},
    {"txt_ALE_EIN", "2 Employer identification number (EIN)", 11, true},
    {"txt_ALE_Address", "3 Street address (including room or suite no.)", 64, true},
    {"txt_ALE_City", "4 City or town", 19, true},
    {"txt_ALE_State", "5 State or province", 22, false},
    {"txt_ALE_Postal", "6 Country and ZIP or foreign postal code", 23, false},
    {"txt_ALE_Contact", "7 Name of person to contact", 41, false},
    {"txt_ALE_Phone", "8 Contact telephone number", 15, false},
    {"txtName", "9 Name of Designated Government Entity (only if applicable)", 41, false},
    {"txtEIN", "10 Employer identification number (EIN)", 11, false},
    {"txtAddress", "11 Street address (including room or suite no.)", 41, false},
    {"txtCity", "12 City or town", 19, false},
    {"txtState", "13 State or province", 22, false},
    {"txtPostal", "14 Country and ZIP or foreign postal code", 23, false},
    {"txtContact", "15 Name of person to contact", 0, false},
    {"txtPhone", "16 Contact telephone number", 23, false},
    {"txtReserved", "17 Reserved", 0, true},
    {"txt1095Ctotal", "18 Total number of Forms 1095-C submitted with this transmittal", 15, false},
    {"txt19", "19 Is this the authoritative transmittal for this ALE Member?", 1, false},
};

// The boxes the binding loads, in order, with their columns.
QList<std::pair<QString, QString>> boundColumns()
{
    // The stored column comes first in a pair and the box name second. A box left out of this list
    // is not filled by a load.
    QList<std::pair<QString, QString>> columns = {
        {"FEDERALID", "txt_ALE_EIN"},  {"P_NAME", "txt_ALE_Name"},     {"P_ADDRLN1", "txt_ALE_Address"},
        {"P_CITY", "txt_ALE_City"},    {"P_STATE", "txt_ALE_State"},   {"P_POSTALCODE", "txt_ALE_Postal"},
        {"P_CONTACT", "txt_ALE_Contact"}, {"P_PHONE", "txt_ALE_Phone"}, {"GOV_NAME", "txtName"},
        {"GOV_TIN", "txtEIN"},         {"GOV_ADDR", "txtAddress"},     {"GOV_CITY", "txtCity"},
        {"GOV_STATE", "txtState"},     {"GOV_POSTALCODE", "txtPostal"}, {"GOV_CONTACT", "txtContact"},
        {"GOV_PHONE", "txtPhone"},     {"TOTAL1095C", "txt1095Ctotal"}, {"BOX19", "txt19"},
        {"BOX20", "txt20"},            {"BOX21_YES", "txt21Yes"},      {"BOX21_NO", "txt21No"},
        {"BOX22_A", "txt22A"},         {"BOX22_B", "txt22B"},          {"BOX22_C", "txt22C"},
        {"BOX22_D", "txt22D"},         {"TITLE", "txtTitle"},
    };
    // The names of the monthly and member columns come from the same helpers that name the boxes,
    // so the pairs follow the line constants without being written out here.
    for (int line = kFirstMonthlyLine; line <= kLastMonthlyLine; ++line) {
        for (int column = 0; column < kMonthlyColumns; ++column)
            columns.append({MonthlyStoredColumn(line, MonthlyColumn(column)), MonthlyBox(line, MonthlyColumn(column))});
    }
    for (int line = kFirstMemberLine; line <= kLastMemberLine; ++line) {
        columns.append({MemberStoredColumn(line, false), MemberBox(line, false)});
        columns.append({MemberStoredColumn(line, true), MemberBox(line, true)});
    }
    // Because CORRECTED is bound like the others, a successful load sets the mark in txtCorrected
    // by itself. txtCorrected_Click relies on this and writes the mark only when there was nothing
    // to load.
    columns.append({QStringLiteral("CORRECTED"), QStringLiteral("txtCorrected")});
    return columns;
}

void markLook(QLineEdit* box)
{
    box->setAlignment(Qt::AlignCenter);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
}

} // namespace

frm1094C::frm1094C(DBObj& db, Prompter& prompter, QWidget* parent)
    : TransmittalScreen(db, prompter, QStringLiteral("1094C"), QStringLiteral("1094-C"),
                        QStringLiteral("1094-C form updated."), parent)
{
    setObjectName(QStringLiteral("frm1094C"));
    setWindowTitle(QStringLiteral("Tax Form 1094-C"));
    // The filing method does not apply to this screen, whose SetFilingMethod does nothing, so the
    // control for it is kept out of sight.
    cboMethod->hide();

    // Ticked and cleared by a click, never typed into.
    QLineEdit* corrected = addBox(QStringLiteral("txtCorrected"), 1, false, TransmittalKeys::Free, false, false);
    corrected->setReadOnly(true);
    corrected->setFocusPolicy(Qt::ClickFocus);
    markLook(corrected);
    makeInstructionLink(QStringLiteral("Official 1094-C  IRS Instructions"), QStringLiteral("i109495c.pdf"));
    // Must exist before buildPartOne runs, which places this button in the last row of its own
    // page.
    picInfo = new QPushButton(QStringLiteral("?"), this);
    picInfo->setObjectName(QStringLiteral("picInfo"));
    connect(picInfo, &QPushButton::clicked, this, &frm1094C::picInfo_Click);

    int row = 0;
    // The form's name and CORRECTED, which its face draws in the form's dark red.
    for (const auto& [text, name, column] :
         {std::tuple{"1094-C ", "lblFormName", 0}, std::tuple{"CORRECTED", "lblCorrected", 1}}) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setObjectName(QString::fromLatin1(name));
        m_grid->addWidget(label, row, column);
    }
    m_grid->addWidget(corrected, row, 2);
    m_grid->addWidget(lblFormYear, row, 3);
    // The update notice stands in the header with the commands, before Print and Save.
    m_grid->addWidget(lblRecordUpdated, row, 4);
    m_grid->addWidget(cmdCompPrint, row, 5);
    m_grid->addWidget(cmdSave, row, 6);
    ++row;
    m_grid->addWidget(new QLabel(QStringLiteral("Transmittal of Employer-Provided Health Insurance Offer and Coverage "
                                                "Information Returns"),
                                 this),
                      row, 0, 1, 5);
    m_grid->addWidget(lblInstruction, row, 5, 1, 2);
    ++row;
    // The tab positions 0 to 3 are what the failure results of the checks carry as their page
    // number. The widget names do not follow the tab order: Picture3 is Part II and Picture2 is
    // Part III. Reordering the tabs would send the user to the wrong page after a failed check.
    tab1094C = new QTabWidget(this);
    tab1094C->setObjectName(QStringLiteral("tab1094C"));
    Picture1 = new QWidget(tab1094C);
    Picture3 = new QWidget(tab1094C);
    Picture2 = new QWidget(tab1094C);
    Picture4 = new QWidget(tab1094C);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture4->setObjectName(QStringLiteral("Picture4"));
    tab1094C->addTab(Picture1, QStringLiteral("Part  I"));
    tab1094C->addTab(Picture3, QStringLiteral("Part  II"));
    tab1094C->addTab(Picture2, QStringLiteral("Part  III"));
    tab1094C->addTab(Picture4, QStringLiteral("Part  IV"));
    buildPartOne(Picture1);
    buildPartTwo(Picture3);
    buildPartThree(Picture2);
    buildPartFour(Picture4);
    m_grid->addWidget(tab1094C, row++, 0, 1, 7);
    // The spare width goes to column 4, where the update notice stands, so the notice can take up
    // room without moving the labels or squeezing the buttons.
    m_grid->setColumnStretch(4, 1);
    QFont notice = lblRecordUpdated->font();
    notice.setBold(true);
    lblRecordUpdated->setFont(notice);
    // A hidden box that holds the payer key as text. Form_Load fills it when it is empty and
    // Clear1094C empties it. Its edits are not tracked, so neither step raises the unsaved
    // question.
    addBox(QStringLiteral("txtCompanyID"), 0, true, TransmittalKeys::Free, false, false)->hide();
    // The paper form's light grey ground, the header's name and CORRECTED in its dark red.
    PaperFace face;
    // The keys are the object names given to the two header labels above, so the names must be
    // changed in both places together.
    face.Inks = {{"lblFormName", Inks::DarkRed}, {"lblCorrected", Inks::DarkRed}};
    FaceDrawing::draw(*this, face);
}

void frm1094C::buildPartOne(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const PartOneBox& each : kPartOne) {
        const QString name = QString::fromLatin1(each.name);
        // Lines 1 to 6 are not saved from here, so their edits ask nothing; lines 7, 8 and
        // 18 are, and the user is asked before they are lost.
        static const QStringList untracked = {"txt_ALE_Name", "txt_ALE_EIN", "txt_ALE_Address", "txt_ALE_City",
                                              "txt_ALE_State", "txt_ALE_Postal", "txtReserved"};
        // An untracked box takes no part in the unsaved-edits question, so a line that begins to
        // be saved from here must also leave the list above.
        const bool tracked = !untracked.contains(name);
        // Entering lines 1 to 8 (the member's own block) leaves the caret where it falls;
        // the boxes from line 9 on select their text.
        const bool selects = &each - kPartOne >= 8;
        // The index taken from the table decides the last argument: txt_ALE_Phone is entry 7 and
        // keeps the caret, txtName is entry 8 and has its text selected.
        QLineEdit* made = addBox(name, each.length, each.locked, TransmittalKeys::Free, tracked, selects);
        if (name == u"txtReserved")
            made->setEnabled(false);
        if (name == u"txt_ALE_EIN" || name == u"txtEIN" || name.endsWith(u"Phone") || name == u"txt1095Ctotal")
            made->setAlignment(Qt::AlignCenter);
        if (name == u"txt19")
            markLook(made);
        grid->addWidget(new QLabel(QString::fromLatin1(each.caption), page), row, 0);
        grid->addWidget(made, row++, 1);
    }
    grid->addWidget(picInfo, row, 1, Qt::AlignRight);
}

void frm1094C::buildPartTwo(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("20 Total number of Forms 1095-C filed by and/or on behalf of ALE Member"),
                               page),
                    row, 0);
    QLineEdit* line20 = addBox(QStringLiteral("txt20"), 15, false, TransmittalKeys::Free, true);
    line20->setAlignment(Qt::AlignCenter);
    grid->addWidget(line20, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("21 Is ALE Member a member of an Aggregated ALE Group?  Yes / No"), page),
                    row, 0);
    for (const char* name : {"txt21Yes", "txt21No"}) {
        // One character, held by the box itself: the line's key rule sees every key,
        // a key into a full box included.
        QLineEdit* made = addBox(QString::fromLatin1(name), 0, false, TransmittalKeys::Free, true);
        made->setMaxLength(1);
        markLook(made);
        // The sixth character tells the boxes apart: in "txt21Yes" it is Y, which gives column 1,
        // and in "txt21No" it is N, which gives column 2. Both stand in the same row, so the row
        // moves on only after the loop.
        grid->addWidget(made, row, name[5] == 'Y' ? 1 : 2);
    }
    ++row;
    const char* captions[] = {"22 A. Qualifying Offer Method", "B. Qualifying Offer Method Transition Relief",
                              "C. Section 4980H Transition Relief", "D. 98% Offer Method"};
    for (int i = 0; i < 4; ++i) {
        // Captions and box names are matched by index, so Line22Boxes must keep the order A, B, C,
        // D used in the captions.
        QLineEdit* made = addBox(Line22Boxes().at(i), 1, false, TransmittalKeys::Free, true);
        markLook(made);
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), page), row, 0);
        grid->addWidget(made, row++, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Title: "), page), row, 0);
    // The title counts as an edit while the member's name is shown.
    QLineEdit* title = addBox(QStringLiteral("txtTitle"), 38, false, TransmittalKeys::Free, false);
    // The title is created untracked and marks the change here instead, under its own condition.
    // Unlike textEdited, textChanged also reports text set by code, so a load that fills the title
    // can raise the flag. That is one reason why LoadRecord1094C clears the flag as its last step.
    connect(title, &QLineEdit::textChanged, this, [this] {
        if (editsAreShown())
            SetBChange(true);
    });
    grid->addWidget(title, row, 1, 1, 2);
}

void frm1094C::buildPartThree(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Part III:  ALE Member Information \u2014 Monthly"), page), 0, 0, 1, 7);
    const char* headings[] = {"(a) Minimum Essential Coverage Offer Indicator  Yes", "No",
                              "(b) Full-Time Employee Count for ALE Member", "(c) Total Employee Count for ALE Member",
                              "(d) Aggregated Group Indicator", "(e) Section 4980H Transition Relief Indicator"};
    for (int column = 0; column < kMonthlyColumns; ++column) {
        auto* heading = new QLabel(QString::fromLatin1(headings[column]), page);
        heading->setWordWrap(true);
        grid->addWidget(heading, 1, column + 1);
    }
    const char* months[] = {"All 12 months", "Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sept", "Oct",
                            "Nov", "Dec"};
    for (int line = kFirstMonthlyLine; line <= kLastMonthlyLine; ++line) {
        const int row = line - kFirstMonthlyLine + 2;
        // "23    All 12 months", then "24          Jan" and so on.
        const QString gap = line == kFirstMonthlyLine ? QStringLiteral("    ") : QStringLiteral("          ");
        grid->addWidget(new QLabel(QString::number(line) + gap + QString::fromLatin1(months[line - kFirstMonthlyLine]), page),
                        row, 0);
        for (int column = 0; column < kMonthlyColumns; ++column) {
            const MonthlyColumn kind = MonthlyColumn(column);
            // Columns B and C hold numbers and get ten characters. The others hold a single mark
            // or code and get one.
            const bool count = kind == MonthlyColumn::B || kind == MonthlyColumn::C;
            QLineEdit* made = addBox(MonthlyBox(line, kind), count ? 10 : 1, false, TransmittalKeys::Free, true);
            made->setAlignment(Qt::AlignCenter);
            // The table's boxes in Arial 9, as the paper form's.
            made->setFont(ScreenFonts::font(ScreenFace::Arial, 9));
            grid->addWidget(made, row, column + 1);
        }
    }
}

void frm1094C::buildPartFour(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    const QFont boldArial = ScreenFonts::font(ScreenFace::Arial, 9, true);
    auto* title = new QLabel(QStringLiteral("Part IV:  Other ALE Members of Aggregated ALE Group"), page);
    title->setFont(boldArial);
    grid->addWidget(title, 0, 0, 1, 6);
    auto* instruction = new QLabel(QStringLiteral("Enter the names and EINs of Other ALE Members of the Aggregated ALE "
                                                  "Group (who were members at any time during the calendar year)."),
                                   page);
    instruction->setObjectName(QStringLiteral("lblPart4Instruction"));
    instruction->setWordWrap(true);
    grid->addWidget(instruction, 1, 0, 1, 6);
    // The column headings over both columns of lines.
    for (int half = 0; half < 2; ++half) {
        for (const auto& [heading, column] : {std::pair{"Name", 1}, std::pair{"EIN", 2}}) {
            auto* label = new QLabel(QString::fromLatin1(heading), page);
            label->setFont(boldArial);
            label->setAlignment(Qt::AlignCenter);
            // Each half takes three grid columns: line number, name and EIN. The left half's
            // headings therefore land in columns 1 and 2, and the right half's in columns 4 and 5.
            grid->addWidget(label, 2, half * 3 + column);
        }
    }
    // The sixty boxes in Arial 9 regular, as the paper form's list.
    const QFont arial = ScreenFonts::font(ScreenFace::Arial, 9);
    // Two columns of fifteen lines: 36 to 50 on the left, 51 to 65 on the right.
    for (int line = kFirstMemberLine; line <= kLastMemberLine; ++line) {
        const int half = (line - kFirstMemberLine) / 15;
        const int row = (line - kFirstMemberLine) % 15 + 3;
        grid->addWidget(new QLabel(QString::number(line), page), row, half * 3);
        // The name holds what its column holds; the user types or pastes 35 characters.
        QLineEdit* name = addBox(MemberBox(line, false), columnWidth(QStringLiteral("1094C"), MemberStoredColumn(line, false)),
                                 false, TransmittalKeys::Free, true);
        // This limit is separate from the box's own length, which follows the column. A stored
        // name longer than 35 characters can thus be loaded and shown in full, while new input
        // stops at 35.
        limitTyping(name, kMemberNameTyped);
        name->setAlignment(Qt::AlignCenter);
        name->setFont(arial);
        grid->addWidget(name, row, half * 3 + 1);
        // Every box of the list is saved, so an edit of any of them asks before it is lost,
        // line 36's EIN as well as the others.
        QLineEdit* ein = addBox(MemberBox(line, true), 10, false, TransmittalKeys::Free, true);
        ein->setAlignment(Qt::AlignCenter);
        ein->setFont(arial);
        grid->addWidget(ein, row, half * 3 + 2);
    }
    // The tab order runs down the left column, then down the right one.
    for (int line = kFirstMemberLine; line < kLastMemberLine; ++line) {
        setTabOrder(box(MemberBox(line, false)), box(MemberBox(line, true)));
        setTabOrder(box(MemberBox(line, true)), box(MemberBox(line + 1, false)));
    }
}

// Judged by the employer's EIN, while editsAreShown below looks at the employer's name. A row with
// one of them blank therefore gives different answers to the two questions.
bool frm1094C::transmittalShown() const
{
    return !text(QStringLiteral("txt_ALE_EIN")).isEmpty();
}

bool frm1094C::editsAreShown() const
{
    return !text(QStringLiteral("txt_ALE_Name")).isEmpty();
}

// Read from the navigator at each call and not kept here, so a change of payer takes effect with
// the next load or save. Callers must handle the empty result, which means that no payer is
// chosen.
std::optional<qint64> frm1094C::payerKey() const
{
    return navigatorState().payerKey;
}

void frm1094C::Form_Load()
{
    // The screen can run without a host, and then no status text is set.
    if (m_host)
        m_host->setMainStatus(QStringLiteral("Form 1094-C"));
    const NavigatorState& state = navigatorState();
    // Fills the name only when none is held, so one already handed over through SetName1094C is
    // kept. The payer key below follows the same rule: an existing value in txtCompanyID stays.
    if (m_payerName.isEmpty() && !state.payerText.isEmpty())
        m_payerName = state.payerText;
    if (text(QStringLiteral("txtCompanyID")).isEmpty() && state.payerKey)
        setText(QStringLiteral("txtCompanyID"), QString::number(*state.payerKey));
    Timer1->stop();
    // Comes after the writes above, so that opening the form leaves the screen unchanged.
    SetBChange(false);
    tab1094C->setCurrentIndex(0);
    m_part3 = Part3Verdicts{false, false, false, false, false};
    m_invalidEin = false;
}

void frm1094C::apply(const BoxChanges& changes)
{
    for (const auto& [name, value] : changes)
        setText(name, value);
}

void frm1094C::apply(const PanelStep& step)
{
    // The texts go in first, then the parts are switched, and the warning is shown last, when the
    // boxes behind it already show the new state. A part the step does not mention keeps its
    // state: a step with only part3 set to false disables Part III and leaves Parts II and IV as
    // they are.
    apply(step.changes);
    if (step.part2)
        EnablePart2(*step.part2);
    if (step.part3)
        EnablePart3(*step.part3);
    if (step.part4)
        EnablePart4(*step.part4);
    if (step.authoritativeWarning)
        prompter().show(AuthoritativeMarkedWarning());
}

void frm1094C::EnablePart2(bool enable)
{
    for (const char* name : {"txt20", "txt21Yes", "txt21No", "txt22A", "txt22B", "txt22C", "txt22D"})
        box(QString::fromLatin1(name))->setEnabled(enable);
}

void frm1094C::EnablePart3(bool enable)
{
    // Disabling the page disables the boxes on it, as Qt passes the state to child widgets. The
    // flag keeps the last answer for bPart3().
    Picture2->setEnabled(enable);
    m_bPart3 = enable;
}

void frm1094C::EnablePart4(bool enable)
{
    Picture4->setEnabled(enable);
    m_bPart4 = enable;
}

void frm1094C::Clear1094C()
{
    // Empties the boxes without touching the enabled state of the parts or the bindings. The mark
    // in txtCorrected goes too, so a caller that still needs it must set it again afterwards.
    for (const char* name : {"txtCorrected", "txt_ALE_Name", "txt_ALE_EIN", "txt_ALE_Address", "txt_ALE_City",
                             "txt_ALE_State", "txt_ALE_Postal", "txt_ALE_Contact", "txt_ALE_Phone", "txtName", "txtEIN",
                             "txtAddress", "txtCity", "txtState", "txtPostal", "txtContact", "txtPhone", "txt19",
                             "txt20", "txt21Yes", "txt21No", "txt1095Ctotal", "txtTitle"})
        setText(QString::fromLatin1(name), QString());
    Clear1094C_Line22();
    Clear1094C_Part3();
    Clear1094C_Part4();
    setText(QStringLiteral("txtCompanyID"), QString());
    // Must stay last, or the emptied boxes could leave the screen marked as edited.
    SetBChange(false);
}

void frm1094C::Clear1094C_Line22()
{
    for (const QString& name : Line22Boxes())
        setText(name, QString());
}

void frm1094C::Clear1094C_Part3()
{
    for (const QString& name : Part3Boxes())
        setText(name, QString());
}

void frm1094C::Clear1094C_Part4()
{
    for (const QString& name : Part4Boxes())
        setText(name, QString());
}

void frm1094C::SetLineObj1094C()
{
    // Without a payer the old bindings are dropped, so the load that follows cannot read the row
    // of the payer shown before.
    if (const std::optional<qint64> payer = payerKey())
        bindColumns(QStringLiteral("Temp1094C"), boundColumns(),
                    {QStringLiteral("TOTAL1095C"), QStringLiteral("BOX20")}, *payer);
    else
        ClearLineObjs();
    LoadRecord1094C();
}

void frm1094C::LoadRecord1094C()
{
    // The order is fixed: the row fills the boxes, the display step rewrites some of them, and
    // only then is the flag cleared, since both earlier steps change texts.
    loadBoundRow();
    ShowLoaded1094C();
    SetBChange(false);
}

void frm1094C::ShowLoaded1094C()
{
    QStringList names = {"txt_ALE_Name", "txt_ALE_Address", "txt_ALE_City", "txt_ALE_State", "txt_ALE_Postal",
                         "txt_ALE_Contact", "txtName", "txtAddress", "txtCity", "txtState", "txtPostal", "txtContact",
                         "txtTitle"};
    for (int line = kFirstMemberLine; line <= kLastMemberLine; ++line)
        names << MemberBox(line, false);
    for (const QString& name : names)
        setText(name, UnquoteFromSql(text(name)));
    // Takes a new snapshot after the unquoting, so the display rules judge the texts as the user
    // sees them.
    apply(AfterLoad(texts()));
}

std::optional<std::vector<ListLine>> frm1094C::SearchEmployee1094C()
{
    // The kind is read from the box and not passed in, so txtCorrected must already show the
    // wanted kind when this is called.
    const Transmittal1094C kind =
        text(QStringLiteral("txtCorrected")) == kX ? Transmittal1094C::Corrected : Transmittal1094C::Uncorrected;
    const std::optional<std::vector<Finished1095CLine>> found = List1094CReturns(db(), payerKey(), kind);
    // A failed query gives no list at all, which a caller can tell from an empty list, meaning
    // that the filer has no returns of this kind.
    if (!found)
        return std::nullopt;
    std::vector<ListLine> lines;
    for (const Finished1095CLine& each : *found) {
        ListLine line;
        line.text = each.text;
        line.visible = each.visible;
        line.tin = each.tin;
        line.persId = each.persId;
        lines.push_back(std::move(line));
    }
    return lines;
}

void frm1094C::txtCorrected_Click()
{
    // The click asks for the opposite of what the box shows: an X leads to the uncorrected
    // transmittal, a blank box to the corrected one. The box is not changed yet, because the load
    // or the clearing below decides its content.
    const bool corrected = text(QStringLiteral("txtCorrected")) != kX;
    const bool loaded = corrected ? Load1094CCorrected(db(), prompter(), payerKey()) : Load1094C(db(), prompter(), payerKey());
    if (loaded) {
        SetLineObj1094C();
    } else {
        // Clearing empties txtCorrected as well, so the X is put back afterwards. In the other
        // order a filer without a corrected transmittal could never reach the corrected view.
        Clear1094C();
        if (corrected)
            setText(QStringLiteral("txtCorrected"), kX);
    }
    // The filer's returns of the kind the box now says, with a transmittal of that kind
    // or without one.
    if (navigator()) {
        std::vector<ListLine> finished;
        // A failed query is shown as an empty list, which replaces the returns of the other kind
        // that the navigator still displays.
        if (std::optional<std::vector<ListLine>> lines = SearchEmployee1094C())
            finished = std::move(*lines);
        navigator()->ShowSummaryLists({}, std::move(finished), QString(), QString());
    }
}

void frm1094C::picInfo_Click()
{
    frmACAmsg notice(this);
    notice.placeAuthoritativeNotice();
    notice.exec();
}

bool frm1094C::Verify1094C()
{
    // One snapshot serves the checks below, so they judge the same texts.
    const BoxTexts shown = texts();
    if (text(QStringLiteral("txt19")).isEmpty() == false)
        m_part3 = CheckPart3Columns(shown);
    if (!text(QStringLiteral("txt21Yes")).isEmpty())
        m_part4 = CheckPart4Lines(shown);
    const std::optional<Verify1094CFailure> failure = Verify1094CBoxes(shown, m_invalidEin);
    if (!failure)
        return true;
    // Some failures turn to their page before the message, so the user sees the box while reading.
    // For the rest the page is turned afterwards. In both cases it is current before the box on it
    // gets the focus.
    if (failure->pageFirst)
        tab1094C->setCurrentIndex(failure->page);
    prompter().show(failure->message);
    tab1094C->setCurrentIndex(failure->page);
    if (!failure->focus.isEmpty())
        box(failure->focus)->setFocus();
    return false;
}

bool frm1094C::Update1094C()
{
    const std::optional<qint64> payer = payerKey();
    if (!payer)
        return false;
    const BoxTexts shown = texts();
    // With no payer or no employer name there is nothing to store, and the method returns False
    // without a message.
    if (shown.value(QStringLiteral("txt_ALE_Name")).isEmpty())
        return false;
    // A count that cannot be stored is refused before anything is written: the user
    // mends it where it stands, and the edits stay marked.
    if (const std::optional<Count1094CFailure> refused = Check1094CCounts(shown)) {
        prompter().show(refused->message);
        tab1094C->setCurrentIndex(refused->page);
        box(refused->focus)->setFocus();
        return false;
    }
    const TransmittalSave saved = Update1094CRow(db(), shown, *payer);
    // These two results end the save without a further message from here. Failed, below, is the
    // one this method reports itself. In all three cases the change flag stays as it was, so the
    // edits still count as unsaved.
    if (saved == TransmittalSave::Skipped || saved == TransmittalSave::Refused)
        return false;
    if (saved == TransmittalSave::Failed) {
        TellNotSaved(db(), prompter(), QStringLiteral("1094-C"));
        return false;
    }
    TellWhenSaved(db(), [screen = QPointer<frm1094C>(this)] {
        if (!screen)
            return;
        screen->showUpdatedNotice();
        screen->tab1094C->setCurrentIndex(0);
        screen->SetBChange(false);
        screen->prompter().msgBox(QStringLiteral("Tax form has been saved."), int(MsgIcon::Information),
                                  QStringLiteral("1094-C"));
    });
    return true;
}

// True means that the key has been dealt with, by dropping it or by entering something else; False
// leaves the box to insert the typed character itself. typingStep below repeats the same choices
// without changing a box, so a new key rule belongs in both.
bool frm1094C::keyTyped(QWidget* widget, QChar typed)
{
    auto* made = qobject_cast<QLineEdit*>(widget);
    if (!made)
        return false;
    const QString name = made->objectName();
    const BoxTexts shown = texts();
    // What a rule enters in place of the typed character.
    const auto enter = [this, made, typed](std::optional<QChar> entered) {
        if (!entered)
            return true;
        // If 'x' is typed and the rule answers 'X', the two differ, so 'X' is entered here and the
        // 'x' is swallowed. If the rule answers with the typed character, the box's own handling
        // inserts it.
        if (*entered == typed)
            return false;
        typeWithinLimit(made, QString(*entered));
        return true;
    };
    if (const std::optional<MonthlyCell> cell = MonthlyCellOf(name))
        return enter(MonthlyKeyTyped(shown, *cell, typed));
    const std::optional<MemberCell> member = MemberCellOf(name);
    if ((member && member->ein) || name == u"txtEIN") {
        // With a selection, the cursor may stand at either end of it, so the start is taken from
        // the selection. If characters 2 to 4 are selected and the cursor stands at 5, the edit
        // starts at 2 with a size of 3.
        const CellEdit edit{made->text(), made->hasSelectedText() ? int(made->selectionStart()) : made->cursorPosition(),
                            int(made->selectedText().size())};
        const CellTyping typing = EinKeyTyped(edit, typed);
        if (typing.kind == CellTyping::Kind::Insert)
            return false;
        if (typing.kind == CellTyping::Kind::Rebuilt) {
            // setText moves the cursor to the end, so the caret is placed after it. Otherwise
            // typing in the middle of an EIN would jump to the end.
            made->setText(typing.rebuilt.text);
            made->setCursorPosition(typing.rebuilt.caret);
        }
        return true;
    }
    if (name == u"txt1095Ctotal" || name == u"txt20")
        return !CountKeyAllowed(!shown.value(QStringLiteral("txt_ALE_Name")).isEmpty(), typed);
    if (name == u"txt21Yes" || name == u"txt21No") {
        // The changes are applied even when the key itself is not entered, since a key in one box
        // of the pair also affects the other.
        const Line21Key key = Line21KeyTyped(name == u"txt21Yes", typed);
        apply(key.changes);
        return !key.entered;
    }
    return TransmittalScreen::keyTyped(widget, typed);
}

TypingStep frm1094C::typingStep(QLineEdit* made, const BoxTyping& at, QStringView character) const
{
    const QString name = made->objectName();
    // The rules take one QChar. A character outside the basic plane comes as two code units and is
    // shown to them as U+FFFD, so the rules do not judge half of a pair.
    const QChar typed = character.size() == 1 ? character.at(0) : QChar(QChar::ReplacementCharacter);
    // The rules read the box as the key finds it.
    BoxTexts shown = texts();
    // The text in the step stands in for the widget's own, which this const method leaves
    // untouched. The other boxes are read as they are.
    shown.insert(name, at.text);
    const auto enter = [&](std::optional<QChar> entered) {
        if (!entered)
            return TypingStep::dropped();
        // An unchanged answer puts in the original character, a changed one puts in the rule's
        // replacement, so 'x' answered with 'X' goes in as 'X'.
        return TypingStep::taken(TypedOver(at, *entered == typed ? character : QStringView(&*entered, 1)));
    };
    if (const std::optional<MonthlyCell> cell = MonthlyCellOf(name))
        return enter(MonthlyKeyTyped(shown, *cell, typed));
    const std::optional<MemberCell> member = MemberCellOf(name);
    if ((member && member->ein) || name == u"txtEIN") {
        const CellTyping typing = EinKeyTyped({at.text, int(at.start), int(at.selected)}, typed);
        if (typing.kind == CellTyping::Kind::Rebuilt)
            return TypingStep::taken({typing.rebuilt.text, typing.rebuilt.caret, 0});
        return typing.kind == CellTyping::Kind::Insert ? TypingStep::taken(TypedOver(at, character)) : TypingStep::dropped();
    }
    if (name == u"txt1095Ctotal" || name == u"txt20")
        return enter(CountKeyAllowed(!shown.value(QStringLiteral("txt_ALE_Name")).isEmpty(), typed) ? std::optional(typed)
                                                                                                      : std::nullopt);
    // A key in a line 21 box empties the other box of the pair, whether it is taken or
    // not: each character goes in as that key.
    if (name == u"txt21Yes" || name == u"txt21No")
        return TypingStep::refused();
    return TransmittalScreen::typingStep(made, at, character);
}

void frm1094C::boxClicked(QWidget* widget)
{
    auto* made = qobject_cast<QLineEdit*>(widget);
    // A disabled box can still be reported as clicked, and it must not change its mark while its
    // part is closed.
    if (!made || !made->isEnabled())
        return;
    const QString name = made->objectName();
    // Handled before the snapshot is taken, because this click reloads or clears the whole screen
    // and needs no rule.
    if (name == u"txtCorrected") {
        txtCorrected_Click();
        return;
    }
    const BoxTexts shown = texts();
    if (const std::optional<MonthlyCell> cell = MonthlyCellOf(name))
        apply(MonthlyClicked(shown, *cell));
    else if (name == u"txt19")
        apply(Line19Clicked(shown));
    else if (name == u"txt21Yes" || name == u"txt21No")
        apply(Line21Clicked(shown, name == u"txt21Yes"));
    else if (name.startsWith(QStringLiteral("txt22")) && name.size() == 6)
        apply(Line22Clicked(shown, name.back()));
}

// False means that the user is sent back to the box after a message; True lets the focus move on.
bool frm1094C::leftBox(QLineEdit* made)
{
    const QString name = made->objectName();
    if (const std::optional<MonthlyCell> cell = MonthlyCellOf(name)) {
        const MonthlyLeave leave = MonthlyLeft(texts(), *cell);
        // Applied before the message, so the table already shows the result of leaving the box
        // while the message is open.
        apply(leave.changes);
        if (leave.codeMessage) {
            prompter().show(CodeEMessage());
            m_filter->refocus(made);
            return false;
        }
        return true;
    }
    const std::optional<MemberCell> member = MemberCellOf(name);
    if (member && member->ein) {
        EinPrefixTable prefixes(db());
        const EinLeave leave = EinLeft(made->text(), prefixes);
        // An empty EIN is accepted: the invalid mark is cleared and the box is left alone, without
        // a message.
        if (made->text().isEmpty()) {
            m_invalidEin = false;
            return true;
        }
        // The text from the rule replaces what was typed, also when the EIN is invalid, so the
        // user corrects the text as the rule returned it.
        made->setText(leave.text);
        if (leave.invalid) {
            m_invalidEin = true;
            ShowInvalidEIN(prompter());
            m_filter->refocus(made);
            m_invalidEin = false;
            return false;
        }
        return true;
    }
    if (name == u"txt21Yes" || name == u"txt21No")
        made->setText(made->text().toUpper());
    else if (name.startsWith(QStringLiteral("txt22")) && name.size() == 6)
        apply(Line22Left(texts(), name.back()));
    return true;
}
