#include "Boxes1099INT.h"

#include <algorithm>

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099INT.h"

using namespace BoxRows;

namespace {

// Boxes 15 (state), 16 (the payer's state number) and 17 (state tax) of one state line,
// in that tab order. Only the update writes them; they are checked only while a payer or
// a recipient is shown; a state's number fills only an empty box.
StateLineRows stateLineRows(int n)
{
    const QString i = n == 1 ? QString() : QString::number(n);
    StateLineRows made = stateLine(n, "txtStateTax" + i, "txtState" + i, "txtStateID" + i, QString(),
                                   "STATETAX" + i, "STATE" + i, "STATEID" + i, QString(),
                                   QStringList{QStringLiteral("STATE") + i, QStringLiteral("STATEID") + i}, false);
    Box tax = made.boxes.at(0);
    Box code = made.boxes.at(1);
    Box number = made.boxes.at(2);
    code.Writes = number.Writes = BoxWrite::Update;
    code.Number = QStringLiteral("15");
    code.Caption = QStringLiteral("State");
    number.Number = QStringLiteral("16");
    number.Caption = QStringLiteral("State identification no.");
    tax.Number = QStringLiteral("17");
    tax.Caption = QStringLiteral("State tax withheld");
    made.boxes = {code, number, tax};
    for (Box& box : made.boxes)
        box.Guard = LeaveGuard::NameShown;

    StateLine& line = made.line;
    line.PairText = QStringLiteral("Please enter State in Box 15 and Payer's State No. in Box 16.");
    line.NumberFill = StateNumberFill::WhenEmpty;
    line.Placeholder = n == 1;
    line.TrimNumber = n == 1;
    line.SecondLineNotice = n == 2;
    line.BlankOnSave = false;
    return made;
}

// An amount box: `finished` counts for the finished test, `entered` as an entered amount
// in the check before saving.
Box amountBox(const char* name, const char* column, const char* number, const char* caption, bool finished,
              bool entered)
{
    Box box = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                     QString::fromLatin1(caption), finished);
    box.CountsAsAmount = entered;
    return box;
}

// The paper form's face, laid out at its twips. Every box and frame control stands at its
// place on the form; the form places neither its captions nor its rules, so they stand by
// these rules, the same for every box (twips):
// - A rule across runs 30 under the foot of the boxes over it (each box 225 high), the top
//   rule 30 under VOID and CORRECTED: where the 1099-CAP, 1098-T and 5498-SA faces put theirs.
// - An upright rule runs midway between the boxes either side of it: one down the whole
//   form right of the payer and recipient column, one left of box 17's column (the notice's
//   above it); between them each row is split midway between its boxes side by side, and
//   the title's cell takes the column of boxes 5 to 13 under it. The outer borders stand
//   midway between the outermost boxes and the edge of the client area.
// - A cell's texts stand at its head by the one rule of `CellHead` (box 12's number where
//   the form puts it: 4260, 4580).
// - The texts above and below the grid stand where the 1099-CAP's, 1098-T's and 5498-SA's
//   faces put theirs against the same marks, title cell, notice column and bottom rule.
using Cell = CellHead;

PaperFace face1099INT()
{
    PaperFace face;
    face.Client = {10065, 9075};
    face.Inks = {{"lblFormYear", Inks::DarkRed}, {"chkSSN", Inks::DarkRed}};
    face.Places = {
        {"txtVoid", {2900, 180, 255, 225}},          {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 1035, 3855, 225}},        {"txtPayer2", {240, 1275, 3855, 225}},
        {"txtAddress1", {240, 1515, 3855, 225}},     {"txtAddress2", {240, 1755, 3855, 225}},
        {"txt_E_CSZ", {240, 1995, 3855, 225}},       {"txt_E_Phone", {240, 2235, 3855, 225}},
        {"txtFedID", {240, 2745, 1695, 225}},        {"chkSSN", {2115, 2745, 620, 255}},
        {"txt_EE_SSN", {2750, 2745, 1350, 225}},
        {"txt_EE_FName", {240, 3220, 1525, 225}},
        {"txtMI", {1785, 3220, 255, 225}, Qt::AlignCenter},
        {"txt_EE_LName", {2070, 3220, 1710, 225}},
        {"txtSuffix", {3795, 3220, 300, 225}, Qt::AlignCenter},
        {"txtName2", {240, 3465, 3855, 225}},        {"txt_EE_Address", {240, 3955, 3855, 225}},
        {"txt_EE_CSZ", {240, 4475, 3855, 225}},      {"txtAcct", {240, 5625, 2775, 225}},
        {"txtFATCA", {3640, 5140, 255, 225}},        {"txtTIN", {3640, 5625, 255, 225}},
        {"txtRTN", {4320, 700, 1575, 225}},          {"txtInterest", {4560, 1305, 1575, 225}},
        {"txtPenalty", {4560, 1905, 1575, 225}},     {"txtIntBond", {4560, 2385, 1575, 225}},
        {"txtFedTax", {4560, 2865, 1575, 225}},      {"txtExpenses", {6580, 2865, 1575, 225}},
        {"txtForeign", {4560, 3345, 1575, 225}},     {"txtPossession", {6580, 3345, 1575, 225}},
        {"txtExempt", {4560, 3825, 1575, 225}},      {"txtPrivateBond", {6580, 3825, 1575, 225}},
        {"txtMarket", {4560, 4305, 1575, 225}},      {"txtBond", {6580, 4305, 1575, 225}},
        {"txtBondExempt", {6580, 4800, 1575, 225}},  {"txtCUSIP", {4560, 5625, 1600, 225}},
        {"txtState", {6315, 5310, 495, 225}, Qt::AlignCenter},
        {"txtStateID", {6915, 5310, 1320, 225}},     {"txtStateTax", {8560, 5310, 1400, 225}},
        {"txtState2", {6315, 5625, 495, 225}, Qt::AlignCenter},
        {"txtStateID2", {6915, 5625, 1320, 225}},    {"txtStateTax2", {8560, 5625, 1400, 225}},
        // The year centred in its title cell; the link as wide as the room before the saved
        // notice, which stands level with it; the SSN notice under the link.
        {"lblFormYear", {6360, 1020, 2034, 555}, Qt::AlignCenter},
        {"lblInstruction", {120, 5955, 3240, 225}},
        {"lblRecordUpdated", {3480, 5940, 4000, 255}, Qt::AlignCenter},
        {"lblSSNMessage", {120, 6360, 3240, 225}},  {"lblTaxCount", {3240, 7440, 2220, 210}},
        {"cboAmount", {3480, 8520, 1950, 315}},
        {"cmdDelete", {120, 8640, 1380, 375}},       {"cmdCompPrint", {5640, 8640, 1380, 375}},
        {"cmdNew", {7080, 8640, 1380, 375}},         {"cmdSave", {8535, 8640, 1380, 375}},
    };

    // Rules across, under the boxes over them, and upright, midway between the boxes beside
    // them (see above): the form's edges at 435, 5880, 120 and 10012; the payer column's
    // right at 4210, box 17's column's left at 8397.
    constexpr int top = 435, bottom = 5880, left = 120, right = 10012, payers = 4210, notes = 8397;
    constexpr int columnC = 6357, box15 = 6237, box16 = 6862;
    face.Rules = {
        TwipsRule(left, top, notes, top),        TwipsRule(left, bottom, right, bottom),
        TwipsRule(left, top, left, bottom),      TwipsRule(right, 2160, right, bottom),
        TwipsRule(payers, top, payers, bottom),  TwipsRule(notes, top, notes, bottom),
        // The payer and recipient column: under the payer block, the TINs (split beside the
        // TIN-kind box), the name lines, the street, the city line; the account number
        // beside the FATCA mark over the 2nd TIN notice.
        TwipsRule(left, 2490, payers, 2490),     TwipsRule(left, 3000, payers, 3000),
        TwipsRule(left, 3720, payers, 3720),     TwipsRule(left, 4210, payers, 4210),
        TwipsRule(left, 4730, payers, 4730),     TwipsRule(2025, 2490, 2025, 3000),
        TwipsRule(3327, 4730, 3327, bottom),     TwipsRule(3327, 5395, payers, 5395),
        // The boxes' columns: the RTN, boxes 1 and 2 beside the title, box 3 across both
        // columns, boxes 4 to 13 in pairs, the bottom row of boxes 14 to 17.
        TwipsRule(payers, 955, columnC, 955),    TwipsRule(payers, 1560, columnC, 1560),
        TwipsRule(payers, 2160, right, 2160),    TwipsRule(payers, 2640, notes, 2640),
        TwipsRule(payers, 3120, notes, 3120),    TwipsRule(payers, 3600, notes, 3600),
        TwipsRule(payers, 4080, notes, 4080),    TwipsRule(payers, 4560, notes, 4560),
        TwipsRule(payers, 5055, right, 5055),    TwipsRule(columnC, top, columnC, 2160),
        TwipsRule(columnC, 2640, columnC, 5055), TwipsRule(box15, 5055, box15, bottom),
        TwipsRule(box16, 5055, box16, bottom),
    };

    const Cell payer{left, top, payers}, payerTin{left, 2490, 2025}, recipientTin{2025, 2490, payers},
        name{left, 3000, payers}, street{left, 3720, payers}, city{left, 4210, payers}, account{left, 4730, 3327},
        fatca{3327, 4730, payers}, secondTin{3327, 5395, payers}, rtn{payers, top, columnC},
        title{columnC, top, notes};
    const auto leftCell = [](int rule) { return Cell{payers, rule, columnC}; };
    const auto rightCell = [](int rule) { return Cell{columnC, rule, notes}; };
    const Cell box1 = leftCell(955), box2 = leftCell(1560), box3{payers, 2160, notes}, box4 = leftCell(2640),
               box5 = rightCell(2640), box6 = leftCell(3120), box7 = rightCell(3120), box8 = leftCell(3600),
               box9 = rightCell(3600), box10 = leftCell(4080), box11 = rightCell(4080), box12 = leftCell(4560),
               box13 = rightCell(4560), box14{payers, 5055, box15}, state{box15, 5055, box16},
               stateNumber{box16, 5055, notes}, stateTax{notes, 5055, right};
    face.Labels = {
        PaperTexts::FormWord("lblFormWord", {240, 170, 615, 255}),
        PaperTexts::FormName("lblFormName", "1099-INT", {900, 120, 1500, 320}),
        PaperTexts::MarkWord("lblVoid", "VOID", {3225, 180, 855, 225}),
        PaperTexts::MarkWord("lblCorrected", "CORRECTED", {5040, 180, 2415, 225}),
        CaptionInCell(face, "lblPayer", "txtPayer", payer, false),
        CaptionInCell(face, "lblPayerTin", "txtFedID", payerTin, false),
        CaptionInCell(face, "lblRecipientTin", "txt_EE_SSN", recipientTin, false),
        CaptionInCell(face, "lblRecipientName", "txt_EE_FName", name, false),
        CaptionInCell(face, "lblStreet", "txt_EE_Address", street, false),
        CaptionInCell(face, "lblCity", "txt_EE_CSZ", city, false),
        CaptionInCell(face, "lblAccount", "txtAcct", account, false),
        CaptionInCell(face, "lblFATCA", "txtFATCA", fatca, false),
        CaptionInCell(face, "lblSecondTin", "txtTIN", secondTin, false),
        CaptionInCell(face, "lblRTN", "txtRTN", rtn, false),
    };
    const struct {
        const char* box;
        Cell cell;
        bool dollar;
    } numbered[] = {
        {"txtInterest", box1, true},    {"txtPenalty", box2, true},     {"txtIntBond", box3, true},
        {"txtFedTax", box4, true},      {"txtExpenses", box5, true},    {"txtForeign", box6, true},
        {"txtPossession", box7, false}, {"txtExempt", box8, true},      {"txtPrivateBond", box9, true},
        {"txtMarket", box10, true},     {"txtBond", box11, true},       {"txtBondExempt", box13, true},
        {"txtCUSIP", box14, false},     {"txtState", state, false},     {"txtStateID", stateNumber, false},
        {"txtStateTax", stateTax, true},
    };
    for (const auto& each : numbered) {
        const QString box = QString::fromLatin1(each.box).mid(3);
        const QByteArray number = ("lblNumber" + box).toLatin1(), caption = ("lblCaption" + box).toLatin1(),
                         dollar = ("lblDollar" + box).toLatin1();
        face.Labels << NumberInCell(face, number.constData(), each.box, each.cell)
                    << CaptionInCell(face, caption.constData(), each.box, each.cell, true);
        if (each.dollar)
            face.Labels << DollarInCell(face, dollar.constData(), each.box, each.cell);
    }
    face.Labels << DollarInCell(face, "lblDollarStateTax2", "txtStateTax2", stateTax);
    // Box 12 has no box on this screen: only its number stands in its place.
    face.Labels << WordsAt("lblNumber12", "12",
                           {box12.Left + CellHead::NumberIn, box12.Top + CellHead::HeadIn,
                            CellHead::CaptionAfterNumber, 255},
                           {std::nullopt, 8.25, true, false});

    // The title cell: the OMB number at its head, the year, the form's name under it; the
    // title right of it, the notice in the column under the title, the department under
    // the bottom rule at the right.
    const int titleLeft = title.Left + CellHead::CaptionRight, titleWidth = title.Right - title.Left - 2 * CellHead::CaptionRight;
    face.Labels << PaperTexts::Omb("lblOmb", "OMB No. 1545--0112", {titleLeft, top + CellHead::HeadIn, titleWidth, 255})
                << PaperTexts::TitleName("lblTitleName", "Form 1099-INT", {titleLeft, 1620, titleWidth, 300})
                << WordsAt("lblTitle", "Interest Income", {notes + CellHead::CaptionRight, top + CellHead::HeadIn, right - notes - 2 * CellHead::CaptionRight, 615},
                           {std::nullopt, 12, true, false}, Qt::AlignRight)
                << PaperTexts::Important("lblNotice", {right - 45 - 1155, 2160 + 120, 1155, 1095})
                << PaperTexts::Treasury("lblTreasury", {right + 15 - 2175, bottom + 60, 2175, 210}, 6.75);
    // The e-file notice across the form's width, in the screen's text colour.
    PaperLabel efile = WordsAt("lblEfileMsg",
                               "This form can be e-filed through the software by clicking E-file in the menu bar ",
                               {240, 6960, 9585, 615}, {std::nullopt, 12.75, true, false}, Qt::AlignHCenter);
    efile.Ink.reset();
    face.Labels << efile;
    face.Looks = {FrameLooks::Year(24), FrameLooks::BoldLink()};
    return face;
}

} // namespace

const BoxTable& Boxes1099INT()
{
    static const BoxTable table(QStringLiteral("1099INT"), [] {
        QList<Box> boxes = flagsFamily({.TabStop = true}) + payerFamily() + recipientFamily();
        for (Box& box : boxes) {
            if (box.Name == u"txtPayer")
                box.Caption = QStringLiteral("PAYER'S name, street address, city or town, state or province, country, "
                                             "ZIP or foreign postal code, and telephone no.");
            else if (box.Name == u"txt_EE_FName")
                box.Caption = QStringLiteral("RECIPIENT'S name");
            else if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("Street address (including apt. no.)");
        }
        // The return's clear empties the account number too.
        Box acct = account();
        acct.Group = BoxGroup::Return;
        acct.Caption = QStringLiteral("Account number (see instructions)");
        // The RTN and the CUSIP take digits from the keyboard, and a pasted text as it
        // stands; leaving the RTN drops its points.
        Box rtn = text("txtRTN", "P_RTN", "", "Payer's RTN (optional)", BoxKind::Digits, 14);
        rtn.TakesPastedText = true;
        rtn.LeaveRule = [](const QString& text) { return QString(text).remove(u'.'); };
        Box cusip = text("txtCUSIP", "CUSIP", "14", "Tax-exempt and tax credit bond CUSIP no.", BoxKind::Digits, 13);
        cusip.TakesPastedText = true;
        boxes << acct << bold(mark("txtFATCA", "FATCA", "", "FATCA filing requirement"))
              << bold(mark("txtTIN", "TIN_2", "", "2nd TIN not.")) << rtn;
        boxes << amountBox("txtInterest", "INTEREST", "1", "Interest income", true, true)
              << amountBox("txtPenalty", "PENALTY", "2", "Early withdrawal penalty", false, false)
              << amountBox("txtIntBond", "INT_BOND", "3", "Interest on U.S. Savings Bonds and Treas. obligations",
                           true, false)
              << amountBox("txtFedTax", "FEDTX_WH", "4", "Federal income tax withheld", false, false)
              << amountBox("txtExpenses", "EXPENSES", "5", "Investment expenses", false, false)
              << amountBox("txtForeign", "FORG_TXPD", "6", "Foreign tax paid", true, false)
              << text("txtPossession", "POSSESSION", "7", "Foreign country or U.S. possession", BoxKind::UpperText, 16)
              << amountBox("txtExempt", "TAX_EXEMPT_INT", "8", "Tax-exempt interest", true, true)
              << amountBox("txtPrivateBond", "PRIVATE_BOND", "9", "Specified priv. activity bond interest", true, true)
              << amountBox("txtMarket", "MARKET_DISC", "10", "Market discount", true, true)
              << amountBox("txtBond", "BOND_PREM", "11", "Bond premium", true, true)
              << amountBox("txtBondExempt", "TAX_EXEMPT_BOND", "13", "Bond premium on tax-exempt bond", true, true)
              << cusip;
        boxes << stateLineRows(1).boxes << stateLineRows(2).boxes;
        // The marks, box 7 and the state numbers and taxes in the paper form's smaller
        // print, the state numbers narrow.
        boxes = drawnApart(boxes, {"txtVoid", "txtCorrected", "txtFATCA", "txtTIN", "txtPossession", "txtStateTax",
                                   "txtStateTax2"},
                           std::nullopt, 8.25);
        boxes = drawnApart(boxes, {"txtStateID", "txtStateID2"}, ScreenFace::ArialNarrow, 8.25);
        // The captions that their cells hold on no line in the form's small print, narrow.
        return captionedIn(boxes, ScreenFace::ArialNarrow, {"txtFedID", "txtPossession", "txtPrivateBond", "txtBondExempt"});
    }(), workFamily());
    return table;
}

const ReturnForm& Form1099INT()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099INT");
        f.PurgeLabel = QStringLiteral("Clear 1099");
        // The recipient clear empties the return's boxes before the TIN, the account
        // number, the FATCA and second-TIN marks after it.
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        f.ReturnBoxesClearedAfterTin = {QStringLiteral("txtAcct"), QStringLiteral("txtFATCA"), QStringLiteral("txtTIN"),
                                        QStringLiteral("txtTransIndex")};
        f.Boxes = &Boxes1099INT();
        // A click on CORRECTED shows the correction notice first.
        f.CorrectionNotice = true;
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        f.TinKind = TinKindBox::Shown;
        f.TransactionColumn = QStringLiteral("INTEREST");
        f.NoAmountText = QStringLiteral("Please enter at least one Amount.");
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks1099INT;
        f.InstructionSheet = QStringLiteral("i1099int.pdf");
        // Arial throughout, the boxes at 9 points but for those the box table draws apart;
        // the year at 24 points, and the link blue bold text.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.CaptionPoints = 6;
        f.Face = face1099INT();
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
