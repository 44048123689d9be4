/*
 * Creates the widgets of the 1099-MISC screen with their roles and typing limits, then arranges
 * them like the paper form. buildControls makes the boxes and labels and tells the shared screen
 * which box plays which part in the payer and recipient blocks. buildLayout puts the same widgets
 * into framed cells, adds the buttons and sets the tab order. It dereferences the pointers that
 * buildControls fills, so buildControls has to run first. The helpers above them work out limits,
 * make the red form texts and lock the hidden work boxes.
 */
#include "frm1099MISC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "AmountBox.h"
#include "BoxTable.h"
#include "Boxes1099MISC.h"

namespace {

// The colour of the form's printed texts; inkLabel gives it to its labels, while what is typed in
// the boxes keeps the boxes' own colour.
const QColor kInkRed(192, 0, 0);

// The typing limit of a box: the screen's own limit, never above its column's size.
int limitOf(const QString& name, int screenLimit)
{
    // Null when the table has no box of this name; the column limit then counts as 0, meaning no
    // limit from the column.
    const Box* declared = Boxes1099MISC().box(name);
    const int columnLimit = declared ? declared->MaxLength : 0;
    // A screen limit of 0 means none, so the column's size wins. With a screen limit of 40, a
    // column of 30 gives 30, a column of 50 gives 40, and an undeclared box gives 40. If both are
    // 0 the result is 0.
    if (columnLimit > 0 && (screenLimit == 0 || columnLimit < screenLimit))
        return columnLimit;
    return screenLimit;
}

// Makes a wrapping label in the form's red. With points left at 0 the label keeps the font size it
// already has, and just the weight is set.
QLabel* inkLabel(QWidget* parent, const QString& text, bool bold = false, qreal points = 0)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // The palette is a copy, as is the font below; a change takes effect when it is set back on
    // the label.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kInkRed);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(bold);
    if (points > 0)
        font.setPointSizeF(points);
    label->setFont(font);
    return label;
}

// Takes a box out of the user's reach but leaves it usable as storage: read-only and disabled stop
// typing, while setText from code still works. It returns the box so that it can wrap a makeBox
// call.
QLineEdit* hidden(QLineEdit* box)
{
    box->hide();
    box->setEnabled(false);
    box->setReadOnly(true);
    return box;
}

} // namespace

// Makes the widgets first and hands them to the shared screen at the end through setKeyBoxes and
// setPartyBoxes, which need the finished pointers. Nothing is placed here; the widgets wait for
// buildLayout.
void frm1099MISC::buildControls()
{
    // Builds a role with the given kind and tracking; its other settings keep the defaults of
    // EntryBoxRole.
    auto text = [](BoxKind kind, bool tracked) {
        EntryBoxRole role;
        role.kind = kind;
        role.tracked = tracked;
        return role;
    };
    // Roles are plain values: the special roles below start as a copy of one of these and change
    // one setting, which leaves the original as it was.
    EntryBoxRole payer;
    payer.payerBlock = true;
    EntryBoxRole recipient;
    recipient.recipientBlock = true;
    const EntryBoxRole amount = text(BoxKind::Amount, true);
    const EntryBoxRole mark = text(BoxKind::Mark, true);
    EntryBoxRole plainMark = text(BoxKind::Mark, false);   // VOID and CORRECTED: no change rule

    txtVoid = makeBox("txtVoid", plainMark, 1);
    txtCorrected = makeBox("txtCorrected", plainMark, 1);

    txtPayer = makeBox("txtPayer", payer);
    txtPayer2 = makeBox("txtPayer2", payer);
    txtAddress1 = makeBox("txtAddress1", payer);
    txtAddress2 = makeBox("txtAddress2", payer);
    txt_E_CSZ = makeBox("txt_E_CSZ", payer);
    txt_E_Phone = makeBox("txt_E_Phone", payer);
    txtFedID = makeBox("txtFedID", payer, limitOf(QStringLiteral("txtFedID"), 11));
    // The payer boxes cannot be typed in on this screen; their text can still be set by code,
    // since read-only binds the user and not setText.
    for (QLineEdit* locked : {txtPayer, txtPayer2, txtAddress1, txtAddress2, txt_E_CSZ, txt_E_Phone, txtFedID})
        locked->setReadOnly(true);

    // The recipient's TIN box belongs to the recipient block like its neighbours and is also
    // marked as the TIN, so it needs a role of its own.
    EntryBoxRole tin = recipient;
    tin.recipientTin = true;
    txt_EE_SSN = makeBox("txt_EE_SSN", tin, limitOf(QStringLiteral("txt_EE_SSN"), 11));
    txt_EE_FName = makeBox("txt_EE_FName", recipient, limitOf(QStringLiteral("txt_EE_FName"), 40));
    // Same as the other recipient boxes except that its text is not selected on entry.
    EntryBoxRole middle = recipient;
    middle.selectOnEntry = false;
    txtMI = makeBox("txtMI", middle, limitOf(QStringLiteral("txtMI"), 1));
    txt_EE_LName = makeBox("txt_EE_LName", recipient, limitOf(QStringLiteral("txt_EE_LName"), 40));
    txtSuffix = makeBox("txtSuffix", recipient, limitOf(QStringLiteral("txtSuffix"), 3));
    txtName2 = makeBox("txtName2", recipient, limitOf(QStringLiteral("txtName2"), 40));
    txt_EE_Address = makeBox("txt_EE_Address", recipient, limitOf(QStringLiteral("txt_EE_Address"), 40));
    txt_EE_CSZ = makeBox("txt_EE_CSZ", recipient, limitOf(QStringLiteral("txt_EE_CSZ"), 54));
    // The account number is a tracked text box with the account flag, and does not carry the
    // recipientBlock flag although it stands in the recipient's part of the form.
    EntryBoxRole account = text(BoxKind::Text, true);
    account.account = true;
    txtAcct = makeBox("txtAcct", account, limitOf(QStringLiteral("txtAcct"), 20));
    txtFATCA = makeBox("txtFATCA", mark, 1);
    txtTIN = makeBox("txtTIN", mark, 1);

    // Worked out once from the column of txtRent and shared by the other amount boxes, the state
    // amounts included. A change to that column's size therefore changes the limit of them all.
    const int amountLimit = limitOf(QStringLiteral("txtRent"), kAmountEditLength);
    txtRent = makeBox("txtRent", amount, amountLimit);
    txtRoyal = makeBox("txtRoyal", amount, amountLimit);
    txtOther = makeBox("txtOther", amount, amountLimit);
    txtFedTax = makeBox("txtFedTax", amount, amountLimit);
    txtBoat = makeBox("txtBoat", amount, amountLimit);
    txtMedPay = makeBox("txtMedPay", amount, amountLimit);
    txtCompen = makeBox("txtCompen", amount, amountLimit);
    txtSubt = makeBox("txtSubt", amount, amountLimit);
    // Box 9 is a one-character mark in the middle of the amounts, so it takes the mark role and
    // not amountLimit.
    txtSales = makeBox("txtSales", mark, 1);
    txtCrop = makeBox("txtCrop", amount, amountLimit);
    // Untracked text boxes that stay hidden; the pointers are still needed, because buildLayout
    // places both boxes and names them in the tab order.
    txtForeign = hidden(makeBox("txtForeign", text(BoxKind::Text, false), 13));
    txtPossession = hidden(makeBox("txtPossession", text(BoxKind::Text, false), 13));
    txtParachute = makeBox("txtParachute", amount, amountLimit);
    txtAttorney = makeBox("txtAttorney", amount, amountLimit);
    txt409Deferrals = makeBox("txt409Deferrals", amount, amountLimit);
    txt409Income = makeBox("txt409Income", amount, amountLimit);
    const EntryBoxRole stateCode = text(BoxKind::StateCode, true);
    const EntryBoxRole stateNumber = text(BoxKind::StateNumber, true);
    // As with the amounts, the first line's column sets the limit for both state lines. With a
    // column of 12 both boxes take 12 characters; with 20 they take 15.
    const int stateNumberLimit = limitOf(QStringLiteral("txtStateID1"), 15);
    txtStateTx1 = makeBox("txtStateTx1", amount, amountLimit);
    txtState1 = makeBox("txtState1", stateCode, 2);
    txtStateID1 = makeBox("txtStateID1", stateNumber, stateNumberLimit);
    txtStateInc1 = makeBox("txtStateInc1", amount, amountLimit);
    txtStateTx2 = makeBox("txtStateTx2", amount, amountLimit);
    txtState2 = makeBox("txtState2", stateCode, 2);
    txtStateID2 = makeBox("txtStateID2", stateNumber, stateNumberLimit);
    txtStateInc2 = makeBox("txtStateInc2", amount, amountLimit);

    for (QLineEdit* centred : {txtVoid, txtCorrected, txtFATCA, txtTIN, txtSales, txtFedID, txt_EE_SSN})
        centred->setAlignment(Qt::AlignCenter);
    // Fonts are changed through a copy, so each box keeps its own family and size and gains the
    // bold weight alone.
    for (QLineEdit* bold : {txtVoid, txtCorrected, txtFedID, txt_EE_SSN}) {
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
    }
    // VOID is reached by a click only.
    txtVoid->setFocusPolicy(Qt::ClickFocus);

    lblFormYear = new QLabel(QStringLiteral("2003"), this);
    lblFormYear->setObjectName(QStringLiteral("lblFormYear"));
    QFont yearFont = lblFormYear->font();
    yearFont.setPointSizeF(21.75);
    yearFont.setBold(true);
    lblFormYear->setFont(yearFont);
    lblFormYear->setAlignment(Qt::AlignCenter);

    lblSSNMessage = new QLabel(QStringLiteral("This SSN (FID) will not be printed."), this);
    lblSSNMessage->setObjectName(QStringLiteral("lblSSNMessage"));
    lblSSNMessage->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; text-decoration: underline;"));
    // Hidden explicitly, so showing the screen does not bring the label up; it needs its own show
    // call. The same holds for the other labels hidden below.
    lblSSNMessage->hide();

    lblTaxCount = new QLabel(QStringLiteral("This recipient has 2 forms."), this);
    lblTaxCount->setObjectName(QStringLiteral("lblTaxCount"));
    lblTaxCount->setStyleSheet(QStringLiteral("background: yellow;"));
    lblTaxCount->hide();
    lblSelect = new QLabel(QStringLiteral("Click the Drop-down to select a transaction:"), this);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    lblSelect->hide();
    cboAmount = new QComboBox(this);
    cboAmount->setObjectName(QStringLiteral("cboAmount"));
    cboAmount->hide();
    lblEfileMsg = new QLabel(
        QStringLiteral("This form can be e-filed through the software by clicking E-file in the menu bar "), this);
    lblEfileMsg->setObjectName(QStringLiteral("lblEfileMsg"));
    lblEfileMsg->setAlignment(Qt::AlignCenter);
    lblEfileMsg->setWordWrap(true);
    QFont efileFont = lblEfileMsg->font();
    efileFont.setBold(true);
    efileFont.setPointSizeF(12.75);
    lblEfileMsg->setFont(efileFont);
    lblInstruction = new QLabel(QStringLiteral("Official 1099-MISC  IRS Instructions"), this);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->setStyleSheet(
        QStringLiteral("color: blue; font-weight: bold; text-decoration: underline; background: rgb(211,211,211);"));
    lblInstruction->setCursor(Qt::PointingHandCursor);
    // A plain QLabel has no click signal, so its mouse events are sent through this screen's
    // eventFilter. The hand cursor and underline just make it look like a link.
    lblInstruction->installEventFilter(this);
    lblAddressMsg = new QLabel(QStringLiteral("CITY comma space STATE space ZIP"), this);
    lblAddressMsg->setObjectName(QStringLiteral("lblAddressMsg"));
    lblAddressMsg->hide();
    lblUSaddress = new QLabel(QStringLiteral("Format:  City, State ZIP code"), this);
    lblUSaddress->setObjectName(QStringLiteral("lblUSaddress"));
    lblUSaddress->hide();

    // One role for the work boxes: text, not tracked. They carry values for the code and are never
    // typed in.
    EntryBoxRole key = text(BoxKind::Text, false);
    txtCompanyID = hidden(makeBox("txtCompanyID", key));
    txtPersID = hidden(makeBox("txtPersID", key));
    // A line edit like the others here, in spite of its label prefix.
    lblIDClient = hidden(makeBox("lblIDClient", key));
    chkSSN = new QCheckBox(QStringLiteral("SSN"), this);
    chkSSN->setObjectName(QStringLiteral("chkSSN"));
    chkSSN->hide();
    txtCity = hidden(makeBox("txtCity", key));
    txtSt = hidden(makeBox("txtSt", key));
    txtZip = hidden(makeBox("txtZip", key));
    txtEE_City = hidden(makeBox("txtEE_City", key));
    txtEE_State = hidden(makeBox("txtEE_State", key));
    txtEE_Zip = hidden(makeBox("txtEE_Zip", key));
    txt_EE_Address2 = hidden(makeBox("txt_EE_Address2", key));
    txtIndex = hidden(makeBox("txtIndex", key));
    txtTransIndex = hidden(makeBox("txtTransIndex", key));

    // Comes after the makeBox calls because the three boxes have to exist by now.
    setKeyBoxes(txtPayer, txt_EE_SSN, txtVoid);
    // Tells the shared screen which box holds which part of the two address blocks. A pair swapped
    // here would still compile, as the box fields take the same pointer type, and would put a
    // value in the wrong box.
    PartyBlockBoxes party;
    party.payerTin = txtFedID;
    party.payerName = txtPayer;
    party.payerName2 = txtPayer2;
    party.payerAddress1 = txtAddress1;
    party.payerAddress2 = txtAddress2;
    // City, state and ZIP go to hidden boxes of their own, while payerCityLine is the visible line
    // that shows them together. The recipient's address is split in the same way.
    party.payerCity = txtCity;
    party.payerState = txtSt;
    party.payerZip = txtZip;
    party.payerCityLine = txt_E_CSZ;
    party.payerPhone = txt_E_Phone;
    party.payerKey = txtCompanyID;
    party.recipientTin = txt_EE_SSN;
    party.lastName = txt_EE_LName;
    party.firstName = txt_EE_FName;
    party.middleName = txtMI;
    party.suffix = txtSuffix;
    party.name2 = txtName2;
    party.address1 = txt_EE_Address;
    // The second address line has no visible place on this form; its box is one of the hidden
    // ones.
    party.address2 = txt_EE_Address2;
    party.city = txtEE_City;
    party.state = txtEE_State;
    party.zip = txtEE_Zip;
    party.cityLine = txt_EE_CSZ;
    party.recipientKey = txtPersID;
    party.account = txtAcct;
    // A hidden check box, made above with the work boxes, so it must exist before this line.
    party.tinIsSsn = chkSSN;
    setPartyBoxes(party);
}

// Works on a grid of three columns and twelve rows, 0 to 11, then stacks notice, grid, notes and
// buttons in the screen's main layout. Placing a widget also settles its parent: Qt moves it to
// the widget that owns the layout.
void frm1099MISC::buildLayout()
{
    // One box of the paper form: its number and caption above, the "$" and the box.
    auto cell = [this](const QString& number, const QString& caption, QWidget* field, bool dollar) {
        // The field may be any widget, which lets the recipient's name pass a small container with
        // four boxes as one field.
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(4, 2, 4, 2);
        auto* head = new QHBoxLayout;
        // Cells without a box number, such as the TINs and the address, pass an empty string and
        // get no number label, so the caption starts at the left edge.
        if (!number.isEmpty())
            head->addWidget(inkLabel(frame, number, true, 8.25));
        if (!caption.isEmpty())
            head->addWidget(inkLabel(frame, caption), 1);
        layout->addLayout(head);
        auto* row = new QHBoxLayout;
        if (dollar)
            row->addWidget(inkLabel(frame, QStringLiteral("$")));
        // The stretch gives the spare width to the field, so the "$" keeps its natural width. The
        // field becomes a child of the frame when this row joins the frame's layout.
        row->addWidget(field, 1);
        layout->addLayout(row);
        return frame;
    };

    auto* grid = new QGridLayout;
    grid->setSpacing(2);

    // Top row: VOID, CORRECTED and the titles.
    auto* top = new QHBoxLayout;
    top->addWidget(txtVoid);
    top->addWidget(inkLabel(this, QStringLiteral("VOID"), true));
    top->addWidget(txtCorrected);
    top->addWidget(inkLabel(this, QStringLiteral("CORRECTED"), true));
    // Takes up the spare width, which pushes the OMB number to the right edge and keeps the two
    // marks beside their words.
    top->addStretch();
    top->addWidget(inkLabel(this, QStringLiteral("OMB No. 1545--0115")));
    // Without a maximum these one-character boxes would grow with their cells.
    for (QLineEdit* small : {txtVoid, txtCorrected, txtFATCA, txtTIN, txtSales})
        small->setMaximumWidth(28);
    grid->addLayout(top, 0, 0, 1, 3);

    // Payer block.
    auto* payerFrame = new QFrame(this);
    payerFrame->setFrameShape(QFrame::Box);
    auto* payerLayout = new QVBoxLayout(payerFrame);
    payerLayout->setContentsMargins(4, 2, 4, 2);
    payerLayout->addWidget(inkLabel(payerFrame, QStringLiteral(
        "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, "
        "and telephone no.")));
    payerLayout->setSpacing(0);
    // Frameless lines with no spacing between them read as a single box inside the payer frame,
    // though each remains a separate line edit.
    for (QLineEdit* line : {txtPayer, txtPayer2, txtAddress1, txtAddress2, txt_E_CSZ, txt_E_Phone}) {
        line->setFrame(false);
        payerLayout->addWidget(line);
    }
    // Two rows high, to stand beside boxes 1 and 2; the title block in column 2 spans the same two
    // rows.
    grid->addWidget(payerFrame, 1, 0, 2, 1);

    // Boxes 1 and 2 in the middle column, year and title on the right.
    grid->addWidget(cell(QStringLiteral("1"), QStringLiteral("Rents"), txtRent, true), 1, 1);
    grid->addWidget(cell(QStringLiteral("2"), QStringLiteral("Royalties"), txtRoyal, true), 2, 1);
    auto* title = new QVBoxLayout;
    title->addWidget(inkLabel(this, QStringLiteral("Form"), false, 12));
    title->addWidget(inkLabel(this, QStringLiteral("1099-MISC"), true, 14.25));
    title->addWidget(lblFormYear);
    title->addWidget(inkLabel(this, QStringLiteral("Miscellaneous Income "), true));
    grid->addLayout(title, 1, 2, 2, 1);

    // Payer TIN and recipient TIN, then the pairs of boxes.
    auto* tins = new QHBoxLayout;
    tins->addWidget(cell(QString(), QStringLiteral("PAYER'S federal identification no."), txtFedID, false));
    tins->addWidget(cell(QString(), QStringLiteral("RECIPIENT'S identification no."), txt_EE_SSN, false));
    grid->addLayout(tins, 3, 0);
    grid->addWidget(cell(QStringLiteral("3"), QStringLiteral("Other income"), txtOther, true), 3, 1);
    grid->addWidget(cell(QStringLiteral("4"), QStringLiteral("Fed. income tax withheld"), txtFedTax, true), 3, 2);

    // A container, because a cell takes one field and the name has four boxes. Its zero margins
    // keep them in line with the fields of other cells.
    auto* nameBox = new QWidget(this);
    auto* nameRow = new QHBoxLayout(nameBox);
    nameRow->setContentsMargins(0, 0, 0, 0);
    // Stretches 4, 1, 4 and 1 share the width in tenths: of 200 free pixels, first and last name
    // get about 80 each, middle initial and suffix about 20 each, minimum widths permitting.
    nameRow->addWidget(txt_EE_FName, 4);
    nameRow->addWidget(txtMI, 1);
    nameRow->addWidget(txt_EE_LName, 4);
    nameRow->addWidget(txtSuffix, 1);
    auto* names = new QVBoxLayout;
    names->addWidget(cell(QString(), QStringLiteral("RECIPIENT'S  name"), nameBox, false));
    // Placed under the framed cell and not in it, so grid row 4 holds the frame and this line
    // together.
    names->addWidget(txtName2);
    grid->addLayout(names, 4, 0);
    grid->addWidget(cell(QStringLiteral("5"), QStringLiteral("Fishing boat proceeds"), txtBoat, true), 4, 1);
    grid->addWidget(cell(QStringLiteral("6"), QStringLiteral("Medical and health care payments "), txtMedPay, true), 4, 2);

    grid->addWidget(cell(QString(), QStringLiteral("Street address  (including apt.  no.)"), txt_EE_Address, false), 5, 0);
    grid->addWidget(cell(QStringLiteral("7"), QStringLiteral("Nonemployee compensation"), txtCompen, true), 5, 1);
    grid->addWidget(cell(QStringLiteral("8"), QStringLiteral("Substitute payments in lieu of dividends or interest"),
                         txtSubt, true), 5, 2);

    grid->addWidget(cell(QString(), QStringLiteral(
        "City or town, state or province, country, and ZIP or foreign postal code"), txt_EE_CSZ, false), 6, 0);
    grid->addWidget(cell(QStringLiteral("9"), QStringLiteral(
        "Payer made direct sales of $5,000 or more of consumer products to a buyer    (recipient) for resale"),
        txtSales, false), 6, 1);
    grid->addWidget(cell(QStringLiteral("10"), QStringLiteral("Crop insurance proceeds"), txtCrop, true), 6, 2);

    auto* account = new QHBoxLayout;
    // The stretches 3, 1 and 1 give the account number about three fifths of the row and each mark
    // cell about one fifth.
    account->addWidget(cell(QString(), QStringLiteral("Account no. (see instructions)"), txtAcct, false), 3);
    account->addWidget(cell(QString(), QStringLiteral("FATCA Filing requirement"), txtFATCA, false), 1);
    account->addWidget(cell(QString(), QStringLiteral("2nd  TIN  not."), txtTIN, false), 1);
    grid->addLayout(account, 7, 0);
    // Boxes 11 and 12 are not used: their boxes stay hidden, their places empty.
    grid->addWidget(txtForeign, 7, 1);
    grid->addWidget(txtPossession, 7, 2);

    auto* section409 = new QHBoxLayout;
    section409->addWidget(cell(QStringLiteral("15a"), QStringLiteral("Section 409A deferrals"), txt409Deferrals, true));
    section409->addWidget(cell(QStringLiteral("15b"), QStringLiteral("Section 409A income"), txt409Income, true));
    grid->addLayout(section409, 8, 0);
    grid->addWidget(cell(QStringLiteral("13"), QStringLiteral("Excess golden parachute payments"), txtParachute, true),
                    8, 1);
    grid->addWidget(cell(QStringLiteral("14"), QStringLiteral("Gross proceeds paid to an attorney"), txtAttorney, true),
                    8, 2);
    // Hidden when made, and a hidden widget takes no room in a grid, so this row stays closed
    // until the label is shown.
    grid->addWidget(lblSSNMessage, 9, 0);

    // The two state lines: tax, state code and number, income.
    auto* stateLines = new QGridLayout;
    stateLines->addWidget(inkLabel(this, QStringLiteral("16  State tax withheld"), true), 0, 0);
    // Spans two columns, since the state code and the state number below share this head.
    stateLines->addWidget(inkLabel(this, QStringLiteral("17  State/Payer's state no."), true), 0, 1, 1, 2);
    stateLines->addWidget(inkLabel(this, QStringLiteral("18  State income"), true), 0, 3);
    stateLines->addWidget(txtStateTx1, 1, 0);
    stateLines->addWidget(txtState1, 1, 1);
    stateLines->addWidget(txtStateID1, 1, 2);
    stateLines->addWidget(txtStateInc1, 1, 3);
    stateLines->addWidget(txtStateTx2, 2, 0);
    stateLines->addWidget(txtState2, 2, 1);
    stateLines->addWidget(txtStateID2, 2, 2);
    stateLines->addWidget(txtStateInc2, 2, 3);
    // Two characters need little room; the cap leaves the width to the number and the amounts.
    txtState1->setMaximumWidth(40);
    txtState2->setMaximumWidth(40);
    // Smaller type lets more of a long state number show in its column; the typing limit is not
    // affected.
    for (QLineEdit* number : {txtStateID1, txtStateID2}) {
        QFont font = number->font();
        font.setPointSizeF(8.25);
        number->setFont(font);
    }
    grid->addLayout(stateLines, 10, 0, 1, 3);

    auto* footer = new QHBoxLayout;
    footer->addWidget(inkLabel(this, QStringLiteral("Form")));
    footer->addWidget(inkLabel(this, QStringLiteral("1099-MISC"), true));
    // The one footer text with a stretch, so it takes the spare width and wraps last, with the
    // form name to its left and the department to its right.
    footer->addWidget(inkLabel(this, QStringLiteral(
        "This is important tax information and is being furnished to the Internal Revenue Service. ")), 1);
    footer->addWidget(inkLabel(this, QStringLiteral("Department of Treasury -- IRS")));
    grid->addLayout(footer, 11, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdCompPrint);
    buttons->addStretch();
    // Stands between two stretches that share the spare width evenly, which keeps the message
    // midway between the left and right groups of buttons.
    buttons->addWidget(lblRecordUpdated);
    buttons->addStretch();
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdSave);

    // Constructed with the screen as parent, which installs it as the screen's layout. A widget
    // can have just one, so this method is meant to run once for each screen.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblEfileMsg);
    layout->addLayout(grid);
    auto* notes = new QHBoxLayout;
    notes->addWidget(lblInstruction);
    notes->addWidget(lblTaxCount);
    notes->addWidget(lblSelect);
    notes->addWidget(cboAmount);
    notes->addWidget(lblAddressMsg);
    notes->addWidget(lblUSaddress);
    notes->addStretch();
    layout->addLayout(notes);
    layout->addLayout(buttons);
    // Already hidden, so it is in the layout without taking any room, as are the work boxes added
    // after it.
    layout->addWidget(chkSSN);
    // These boxes were hidden one by one in buildControls, and joining a layout does not undo an
    // explicit hide.
    for (QWidget* hiddenBox : {static_cast<QWidget*>(txtCompanyID), static_cast<QWidget*>(txtPersID),
                               static_cast<QWidget*>(lblIDClient), static_cast<QWidget*>(txtCity),
                               static_cast<QWidget*>(txtSt), static_cast<QWidget*>(txtZip),
                               static_cast<QWidget*>(txtEE_City), static_cast<QWidget*>(txtEE_State),
                               static_cast<QWidget*>(txtEE_Zip), static_cast<QWidget*>(txt_EE_Address2),
                               static_cast<QWidget*>(txtIndex), static_cast<QWidget*>(txtTransIndex)})
        layout->addWidget(hiddenBox);

    // The tab order of the paper form.
    const QList<QWidget*> order = {txtVoid, txtCorrected, txtPayer, txtPayer2, txtAddress1, txtAddress2,
                                   txt_E_CSZ, txt_E_Phone, txtFedID, txt_EE_SSN, txt_EE_FName, txtMI,
                                   txt_EE_LName, txtSuffix, txtName2, txt_EE_Address, txt_EE_CSZ, txtAcct,
                                   txtFATCA, txtTIN, txtRent, txtRoyal, txtOther, txtFedTax, txtBoat,
                                   txtMedPay, txtCompen, txtSubt, txtSales, txtCrop, txtForeign,
                                   txtPossession, txtParachute, txtAttorney, txt409Deferrals, txt409Income,
                                   txtStateTx1, txtState1, txtStateID1, txtStateInc1, txtStateTx2,
                                   txtState2, txtStateID2, txtStateInc2};
    // Links each box to the one before it, hence the start at 1: 44 boxes make 43 links. The calls
    // must run in list order, as each extends the chain left by the last. Tab still passes over
    // txtVoid, which takes focus by click, and over the hidden txtForeign and txtPossession, so it
    // goes from txtCrop to txtParachute.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}
