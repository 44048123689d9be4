/*
 * Puts the 1099-B screen together from boxes the shared entry screen has already made, and adds
 * the few reactions peculiar to this form. The constructor looks up each box by name, adds the
 * label for the box 1f code, lays everything out and only then starts the form. From there on the
 * shared screen drives: it calls the after... hooks when a box is clicked or left, a record is
 * loaded or the screen is cleared. The hooks keep the code wording in step with the lists and show
 * messages about boxes 1c and 11.
 */
#include "frm1099B.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes1099B.h"
#include "FormCells.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"
#include "TextHelpers.h"
#include "mod1099B.h"

using FormCells::cell;
using FormCells::ink;

namespace {

// A row of cells side by side.
QHBoxLayout* side(std::initializer_list<QWidget*> cells)
{
    // The layout is made without a parent; the caller must add it to another layout, which then
    // takes ownership.
    auto* row = new QHBoxLayout;
    for (QWidget* each : cells)
        row->addWidget(each);
    return row;
}

} // namespace

frm1099B::frm1099B(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099B(), parent)
{
    // This array and the list of names below run in parallel: entry i of one belongs to entry i of
    // the other. A box has to be added at the same place in both, since a shift would tie members
    // to the wrong boxes without any compile error.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtTIN2, &txtCUSIP, &txt8949_1, &txt8949_2, &txt8949_3, &txtBox1A, &txtBox1B,
        &txtBox1C, &txtBox1D, &txtBox1E, &txtBox1G, &txtBox2_1, &txtBox2_2, &txtBox3, &txtBox4, &txtBox5,
        &txtBox6_1, &txtBox6_2, &txtBox7, &txtBox8, &txtBox9, &txtBox10, &txtBox11, &txtBox13, &txtBox14_1,
        &txtBox15_1, &txtBox16_1, &txtBox14_2, &txtBox15_2, &txtBox16_2, &txtCompanyID, &txtPersID, &lblIDClient,
        &txtCity, &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex,
        &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtTIN2", "txtCUSIP", "txt8949_1", "txt8949_2", "txt8949_3", "txtBox1A", "txtBox1B",
        "txtBox1C", "txtBox1D", "txtBox1E", "txtBox1G", "txtBox2_1", "txtBox2_2", "txtBox3", "txtBox4", "txtBox5",
        "txtBox6_1", "txtBox6_2", "txtBox7", "txtBox8", "txtBox9", "txtBox10", "txtBox11", "txtBox13", "txtBox14_1",
        "txtBox15_1", "txtBox16_1", "txtBox14_2", "txtBox15_2", "txtBox16_2", "txtCompanyID", "txtPersID",
        "lblIDClient", "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2",
        "txtIndex", "txtTransIndex"};
    // The count comes from the names, so the member array may not be shorter. Until this loop has
    // run the member pointers are not set and must not be used.
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    // The two lists are combo boxes and so cannot go through the line edit array. The cast gives
    // null if the control is of another class, so both must remain code lists in the box table.
    cbo8949 = qobject_cast<QComboBox*>(control(QStringLiteral("cbo8949")));
    cbo1F = qobject_cast<QComboBox*>(control(QStringLiteral("cbo1F")));
    // The Form 8949 lines show the code's wording: never typed into, skipped by Tab.
    for (QLineEdit* wording : {txt8949_1, txt8949_2, txt8949_3}) {
        // Read-only stops typing but not setText, so Show8949Wording can still fill these lines.
        wording->setReadOnly(true);
        wording->setFocusPolicy(Qt::NoFocus);
    }
    // The label is not in the box table, so it is made here, ahead of buildLayout, which places
    // it. It starts hidden because no code has been picked yet.
    lbl1F = new QLabel(this);
    lbl1F->setObjectName(QStringLiteral("lbl1F"));
    lbl1F->hide();
    buildLayout();
    // Comes last, so that any hook reached from here finds the member pointers, the label and the
    // layout in place.
    Form_Load();
}

frm1099B::~frm1099B() = default;

// ---- the code lists ----

void frm1099B::Show8949Wording()
{
    // All three lines are written every time, so a code without wording wipes the old text: going
    // from "A" to "X" leaves three empty lines.
    const Wording8949 wording = Form8949Wording(cbo8949->currentText());
    txt8949_1->setText(wording.Line1);
    txt8949_2->setText(wording.Line2);
    txt8949_3->setText(wording.Line3);
}

void frm1099B::Show1FMeaning()
{
    const QString meaning = Box1FMeaning(cbo1F->currentText());
    // With an empty meaning the old caption stays: after "W", choosing the empty entry leaves
    // "Wash Sale" in the label, and it is afterBoxClicked that hides it.
    if (!meaning.isEmpty())
        lbl1F->setText(meaning);
}

void frm1099B::ClearBox6Pair()
{
    txtBox6_1->clear();
    txtBox6_2->clear();
}

QString frm1099B::NewRecipientPersID() const
{
    // Without a usable payer key the database is not asked at all. That case, and a lookup that
    // returns no number, both end in "1".
    const std::optional<qint64> company = KeyNumber(txtCompanyID->text());
    const std::optional<QString> next = company ? NextPersId(db(), *company) : std::nullopt;
    return next.value_or(QStringLiteral("1"));
}

void frm1099B::afterBoxClicked(const QString& name)
{
    if (name == cbo8949->objectName()) {
        Show8949Wording();
    } else if (name == cbo1F->objectName()) {
        // Visibility follows the list, not the meaning, so it is set here and not in
        // Show1FMeaning, which afterLoad calls too.
        lbl1F->setVisible(!cbo1F->currentText().isEmpty());
        Show1FMeaning();
    }
}

// ---- the form's own steps around the shared ones ----

// The clears empty the box 1f label's caption; only a pick in its list shows or hides it.
void frm1099B::afterClear(ClearDepth)
{
    // Needed because Show1FMeaning never empties the caption; without this the meaning from the
    // previous return could carry over to the next. All clear depths are treated alike.
    lbl1F->clear();
}

void frm1099B::afterLoad()
{
    txtBox1A->setText(UnquoteFromSql(txtBox1A->text()));
    // The wording lines have columns of their own, but the text shown is worked out again from the
    // code, so it replaces whatever was loaded. This has to follow the load, when cbo8949 already
    // holds the record's code.
    Show8949Wording();
    Show1FMeaning();
}

void frm1099B::afterBoxLeft(const QString& name)
{
    if (name == txtBox11->objectName()) {
        // The check takes a fresh reading of the whole screen, since the total depends on other
        // boxes too. It only shows a message; the entry in box 11 is left as typed.
        if (!Box11MatchesTotal(valuesFromScreen()))
            prompter().show(Box11TotalMessage());
    } else if (name == txtBox1C->objectName()) {
        // Box 1b is passed along with 1c, but the check runs only on leaving 1c; changing 1b
        // afterwards does not repeat it.
        if (const std::optional<Message> message = Box1CLeftMessage(txtBox1B->text(), txtBox1C->text()))
            prompter().show(*message);
    }
}

// ---- layout ----

void frm1099B::buildLayout()
{
    // These boxes hold one-character marks, so they are kept narrow to leave the room to their
    // captions.
    for (QLineEdit* small : {txtVoid, txtCorrected, txtTIN2, txtBox2_1, txtBox2_2, txtBox3, txtBox5, txtBox6_1,
                             txtBox6_2, txtBox7})
        small->setMaximumWidth(28);
    for (QLineEdit* date : {txtBox1B, txtBox1C})
        date->setAlignment(Qt::AlignCenter);
    txtMI->setAlignment(Qt::AlignCenter);
    txtSuffix->setAlignment(Qt::AlignCenter);

    // The grid has three columns and rows 0 to 13. The four numbers after a cell are row, column,
    // rows spanned and columns spanned, so 1, 0, 2, 1 fills rows 1 and 2 of the first column and
    // the next free row is 3. A new row in the middle means renumbering all that follow.
    auto* grid = new QGridLayout;
    grid->setSpacing(2);

    // Top row: VOID, CORRECTED and the OMB number.
    grid->addLayout(FormCells::marksAndOmbRow(*this, QStringLiteral("OMB No. 1545-0715")), 0, 0, 1, 3);

    // Payer block; the Form 8949 code with its wording; the form's title.
    const QStringList payerLines = {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"};
    grid->addWidget(FormCells::lines(*this, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no."), payerLines), 1, 0, 2, 1);
    // The list and its three lines share one widget, because the frame below takes a single widget
    // as its content.
    auto* codeBox = new QWidget(this);
    auto* codeLines = new QVBoxLayout(codeBox);
    codeLines->setContentsMargins(0, 0, 0, 0);
    codeLines->setSpacing(0);
    codeLines->addWidget(cbo8949);
    for (QLineEdit* line : {txt8949_1, txt8949_2, txt8949_3}) {
        line->setFrame(false);
        codeLines->addWidget(line);
    }
    grid->addWidget(FormCells::framed(this, QStringLiteral("Applicable check box on form 8949"), codeBox), 1, 1,
                    2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(ink(this, QStringLiteral("Form"), false, 12));
    title->addWidget(ink(this, QStringLiteral("1099-B"), true, 14.25));
    title->addWidget(lblFormYear);
    title->addWidget(ink(this, QStringLiteral("Proceeds From Broker and Barter Exchange Transactions"), true));
    grid->addLayout(title, 1, 2, 2, 1);

    // Recipient block on the left, the transaction's boxes on the right.
    grid->addLayout(side({cell(*this, "txtFedID"), FormCells::tinWithKind(*this)}), 3, 0);
    grid->addWidget(cell(*this, "txtBox1A"), 3, 1, 1, 2);
    grid->addWidget(FormCells::nameLines(*this, QStringLiteral("RECIPIENT'S  name")), 4, 0);
    grid->addWidget(cell(*this, "txtBox1B"), 4, 1);
    grid->addWidget(cell(*this, "txtBox1C"), 4, 2);
    grid->addWidget(cell(*this, "txt_EE_Address"), 5, 0);
    grid->addWidget(cell(*this, "txtBox1D"), 5, 1);
    grid->addWidget(cell(*this, "txtBox1E"), 5, 2);
    grid->addWidget(cell(*this, "txt_EE_CSZ"), 6, 0);
    auto* code1F = new QHBoxLayout;
    // The stretch of 1 gives the spare width to the list. While the label is hidden it takes no
    // room, so the list fills the cell.
    code1F->addWidget(cell(*this, "cbo1F"), 1);
    code1F->addWidget(lbl1F);
    grid->addLayout(code1F, 6, 1);
    grid->addWidget(cell(*this, "txtBox1G"), 6, 2);
    grid->addLayout(side({cell(*this, "txtAcct"), cell(*this, "txtCUSIP"), cell(*this, "txtTIN2")}), 7, 0);
    grid->addLayout(side({cell(*this, "txtBox2_1"), cell(*this, "txtBox2_2")}), 7, 1);
    grid->addWidget(cell(*this, "txtBox3"), 7, 2);
    grid->addWidget(cell(*this, "txtBox4"), 8, 0);
    grid->addWidget(cell(*this, "txtBox5"), 8, 1);
    grid->addLayout(side({cell(*this, "txtBox6_1"), cell(*this, "txtBox6_2")}), 8, 2);
    grid->addWidget(cell(*this, "txtBox7"), 9, 0);
    grid->addWidget(cell(*this, "txtBox8"), 9, 1);
    grid->addWidget(cell(*this, "txtBox9"), 9, 2);
    grid->addWidget(cell(*this, "txtBox10"), 10, 0);
    grid->addWidget(cell(*this, "txtBox11"), 10, 1);
    // Box 12 has no entry in the box table; an empty framed cell keeps its place beside box 13, as
    // on the paper form.
    grid->addLayout(side({FormCells::framed(this, QStringLiteral("12"), new QWidget(this)),
                          cell(*this, "txtBox13")}), 10, 2);
    grid->addWidget(lblSSNMessage, 11, 0);

    // The two state lines: state code, state number, state tax.
    auto* stateLines = new QGridLayout;
    stateLines->addWidget(ink(this, QStringLiteral("14  State name"), true), 0, 0);
    stateLines->addWidget(ink(this, QStringLiteral("15  State identification no."), true), 0, 1);
    stateLines->addWidget(ink(this, QStringLiteral("16  State tax withheld"), true), 0, 2);
    // The edits go in directly, without cell(), because one heading row serves both lines. That
    // row is 0, hence row + 1 below: the second line's tax box, at row 1 and column 2 of this
    // list, lands in grid row 2.
    const QList<QList<QLineEdit*>> lines = {{txtBox14_1, txtBox15_1, txtBox16_1},
                                            {txtBox14_2, txtBox15_2, txtBox16_2}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            stateLines->addWidget(lines.at(row).at(column), row + 1, column);
        lines.at(row).at(0)->setMaximumWidth(40);
    }
    grid->addLayout(stateLines, 12, 0, 1, 3);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ink(this, QStringLiteral("Form")));
    footer->addWidget(ink(this, QStringLiteral("1099-B"), true));
    footer->addWidget(ink(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. ")), 1);
    footer->addWidget(ink(this, QStringLiteral("Department of the Treasury - Internal Revenue Service")));
    grid->addLayout(footer, 13, 0, 1, 3);

    // The notice is made here but sits outside the grid: finishLayout receives it as a widget to
    // go above. That call comes last, once the grid is complete.
    lblEfileMsg = FormCells::efileNotice(this);

    FormCells::finishLayout(*this, grid, {.above = {lblEfileMsg}});
}
