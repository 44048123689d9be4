#include "Boxes1099OID.h"

#include <algorithm>

#include "BoxRows.h"
#include "mod1096.h"

using namespace BoxRows;

namespace {

const QString kPairText = QStringLiteral("Please enter State in Box 10 and Payer's State No. in Box 11.");

// A state line of Boxes 10 to 12: state, the payer's state number, state tax. The code
// is looked up only while a payer or recipient is shown and fills only an empty number;
// the number is neither checked nor trimmed on leaving, and a save never blanks the line.
struct OidStateLine {
    QList<Box> boxes;
    StateLine line;
};

OidStateLine stateLineRows(int n)
{
    const QString i = n == 1 ? QString() : QString::number(n);
    OidStateLine rows;
    Box code = row("txtState" + i, "STATE" + i, BoxKind::StateCode, BoxGroup::Return, BoxWrite::Update, 2);
    code.Guard = LeaveGuard::NameShown;
    code.MarksChange = true;
    Box number = row("txtStateID" + i, "STATEID" + i, BoxKind::StateNumber, BoxGroup::Return, BoxWrite::Update, 15);
    number.MarksChange = true;
    Box tax = amount("txtStateTax" + i, "STATETAX" + i, QString(), QString(), false);
    // The first line carries the boxes' numbers and captions.
    if (n == 1) {
        code.Number = QStringLiteral("10");
        code.Caption = QStringLiteral("State");
        number.Number = QStringLiteral("11");
        number.Caption = QStringLiteral("State identification no. ");
        tax.Number = QStringLiteral("12");
        tax.Caption = QStringLiteral("State tax withheld");
    }
    rows.boxes << code << number << tax;
    rows.line.CodeBox = code.Name;
    rows.line.NumberBox = number.Name;
    rows.line.TaxBox = "txtStateTax" + i;
    rows.line.TaxColumn = "STATETAX" + i;
    rows.line.BlankOnSave = false;
    rows.line.PairText = kPairText;
    rows.line.NumberFill = StateNumberFill::WhenEmpty;
    rows.line.TrimNumber = false;
    rows.line.Placeholder = false;
    rows.line.PairCheckOnLeave = false;
    rows.line.UnknownStateText = QStringLiteral("Please select a proper state.");
    return rows;
}

// Boxes 1, 2 and 8 count as an entered amount; Boxes 1, 2, 5, 6 and 8 for the finished test.
Box amountBox(const char* name, const char* column, const char* number, const char* caption, bool finished,
              bool entered)
{
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), finished);
    b.CountsAsAmount = entered;
    return b;
}

Box description(const char* name, const char* column, const char* number, const char* caption)
{
    return text(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                QString::fromLatin1(caption), BoxKind::Text, 39);
}

// The paper form's face, laid out at its twips. Every box and command button stands at its
// place on the form; the form places neither its captions, its frame's texts nor its rules,
// so they stand by these rules, the same for every box (twips):
// - A rule across runs 30 under the foot of the boxes over it (each box 225 high), the top
//   rule 30 under VOID and CORRECTED: where the 1099-CAP, 1098-T and 5498-SA faces put theirs.
// - An upright rule runs midway between the boxes either side of it: one down the whole
//   form right of the payer and recipient column; between it and the right border each row
//   is split midway between its boxes side by side, and the title's cell takes the column of
//   boxes 4 and 6 under it. The left border stands midway between the boxes and the edge of
//   the client area (120), the right one as far right of the rightmost boxes: the form's
//   title, notice and department stand right of it.
// - A cell's texts stand at its head by the one rule of `CellHead`.
// - The frame's texts stand where the 1099-CAP's, 1098-T's and 5498-SA's faces put theirs
//   against the same marks, title cell and bottom rule; the link, the saved notice level
//   with it and the SSN notice under it stand under the bottom rule as the 1099-INT's face
//   stands them under its own.
using Cell = CellHead;

PaperFace face1099OID()
{
    PaperFace face;
    face.Client = {9810, 9075};
    face.Inks = {{"lblFormYear", Inks::DarkRed}};
    // The places the form's layout gives; the year, the link and the notices by the rules
    // above.
    face.Places = {
        {"txtVoid", {2900, 180, 255, 225}},           {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 915, 3855, 225}},          {"txtPayer2", {240, 1155, 3855, 225}},
        {"txtAddress1", {240, 1395, 3855, 225}},      {"txtAddress2", {240, 1635, 3855, 225}},
        {"txt_E_CSZ", {240, 1875, 3855, 225}},        {"txt_E_Phone", {240, 2115, 3855, 225}},
        {"txtFedID", {240, 2625, 1695, 225}},         {"txt_EE_SSN", {2750, 2625, 1350, 225}},
        {"txt_EE_FName", {240, 3090, 1525, 225}},
        {"txtMI", {1785, 3090, 255, 225}, Qt::AlignCenter},
        {"txt_EE_LName", {2070, 3090, 1710, 225}},
        {"txtSuffix", {3795, 3090, 300, 225}, Qt::AlignCenter},
        {"txtName2", {240, 3345, 3855, 225}},         {"txt_EE_Address", {240, 3825, 3855, 225}},
        {"txt_EE_CSZ", {240, 4305, 3855, 225}},       {"txtAcct", {240, 5400, 2660, 225}},
        {"txtFATCA", {3495, 4920, 255, 225}, Qt::AlignCenter},
        {"txtTIN2", {3495, 5400, 255, 225}, Qt::AlignCenter},
        {"txtDiscount2000", {4560, 1120, 1455, 225}}, {"txtInterest", {4560, 1900, 1455, 225}},
        {"txtPenalty", {4560, 2385, 1455, 225}},      {"txtFedTax", {6480, 2385, 1455, 225}},
        {"txtMarket", {4560, 2865, 1455, 225}},       {"txtAcquisition", {6480, 2865, 1455, 225}},
        {"txtDesc1", {4460, 3340, 3600, 225}},        {"txtDesc2", {4460, 3585, 3600, 225}},
        {"txtTreasury", {4560, 4065, 1455, 225}},     {"txtExpenses", {4560, 4545, 1455, 225}},
        {"txtState", {4350, 5070, 495, 225}, Qt::AlignCenter},
        {"txtStateID", {5060, 5070, 1500, 225}},      {"txtStateTax", {6860, 5070, 1260, 225}},
        {"txtState2", {4350, 5360, 495, 225}, Qt::AlignCenter},
        {"txtStateID2", {5060, 5360, 1500, 225}},     {"txtStateTax2", {6860, 5360, 1260, 225}},
        {"lblFormYear", {6277, 760, 1933, 555}, Qt::AlignCenter},
        {"lblInstruction", {120, 5730, 3240, 225}},
        {"lblRecordUpdated", {3480, 5715, 4000, 255}, Qt::AlignCenter},
        {"lblSSNMessage", {120, 6135, 3240, 225}},
        {"cmdDelete", {120, 8640, 1380, 375}},        {"cmdCompPrint", {5400, 8640, 1380, 375}},
        {"cmdNew", {6840, 8640, 1380, 375}},          {"cmdSave", {8295, 8640, 1380, 375}},
    };

    // Rules across, under the boxes over them, and upright, midway between the boxes beside
    // them (see above): the form's edges at 435, 5655, 120 and 8240; the payer column's
    // right at 4225.
    constexpr int top = 435, bottom = 5655, left = 120, right = 8240, payers = 4225;
    constexpr int columnC = 6247, box11 = 4952, box12 = 6710;
    face.Rules = {
        TwipsRule(left, top, right, top),        TwipsRule(left, bottom, right, bottom),
        TwipsRule(left, top, left, bottom),      TwipsRule(right, top, right, bottom),
        TwipsRule(payers, top, payers, bottom),
        // The payer and recipient column: under the payer block, the TINs (split between
        // them), the name lines, the street, the city line; the account number beside the
        // FATCA mark over the 2nd TIN notice.
        TwipsRule(left, 2370, payers, 2370),     TwipsRule(left, 2880, payers, 2880),
        TwipsRule(left, 3600, payers, 3600),     TwipsRule(left, 4080, payers, 4080),
        TwipsRule(left, 4560, payers, 4560),     TwipsRule(2342, 2370, 2342, 2880),
        TwipsRule(3197, 4560, 3197, bottom),     TwipsRule(3197, 5175, payers, 5175),
        // The boxes' columns: boxes 1 and 2 beside the title, boxes 3 to 6 in pairs, box 7's
        // two lines, boxes 8 and 9 across both columns, the state lines of boxes 10 to 12.
        TwipsRule(payers, 1375, columnC, 1375),  TwipsRule(payers, 2155, right, 2155),
        TwipsRule(payers, 2640, right, 2640),    TwipsRule(payers, 3120, right, 3120),
        TwipsRule(payers, 3840, right, 3840),    TwipsRule(payers, 4320, right, 4320),
        TwipsRule(payers, 4800, right, 4800),    TwipsRule(columnC, top, columnC, 3120),
        TwipsRule(box11, 4800, box11, bottom),   TwipsRule(box12, 4800, box12, bottom),
    };

    const Cell payer{left, top, payers}, payerTin{left, 2370, 2342}, recipientTin{2342, 2370, payers},
        name{left, 2880, payers}, street{left, 3600, payers}, city{left, 4080, payers}, account{left, 4560, 3197},
        fatca{3197, 4560, payers}, secondTin{3197, 5175, payers}, title{columnC, top, right};
    const Cell box1{payers, top, columnC}, box2{payers, 1375, columnC}, box3{payers, 2155, columnC},
        box4{columnC, 2155, right}, box5{payers, 2640, columnC}, box6{columnC, 2640, right}, box7{payers, 3120, right},
        box8{payers, 3840, right}, box9{payers, 4320, right}, state{payers, 4800, box11}, stateNumber{box11, 4800, box12},
        stateTax{box12, 4800, right};
    face.Labels = {
        PaperTexts::FormWord("lblFormWord", {240, 170, 615, 255}),
        PaperTexts::FormName("lblFormName", "1099-OID", {900, 120, 1500, 320}),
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
        CaptionInCell(face, "lblSecondTin", "txtTIN2", secondTin, false),
    };
    const struct {
        const char* box;
        Cell cell;
        bool dollar;
    } numbered[] = {
        {"txtDiscount2000", box1, true}, {"txtInterest", box2, true},  {"txtPenalty", box3, true},
        {"txtFedTax", box4, true},       {"txtMarket", box5, true},    {"txtAcquisition", box6, true},
        {"txtDesc1", box7, false},       {"txtTreasury", box8, true},  {"txtExpenses", box9, true},
        {"txtState", state, false},      {"txtStateID", stateNumber, false}, {"txtStateTax", stateTax, true},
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

    // The title cell: the OMB number at its head, the year, "Form" and the form's name under
    // it; the title, the notice and the department right of the form.
    const int titleLeft = title.Left + CellHead::CaptionRight, titleWidth = title.Right - title.Left - 2 * CellHead::CaptionRight;
    const int client = face.Client.width();
    face.Labels << PaperTexts::Omb("lblOmb", "OMB No. 1545--0117", {titleLeft, top + CellHead::HeadIn, titleWidth, 255})
                << WordsAt("lblTitleForm", "Form", {6496, 1405, 405, 210}, {std::nullopt, 8.25, false, false})
                << PaperTexts::TitleName("lblTitleName", "1099-OID", {6896, 1365, 1100, 240})
                << WordsAt("lblTitle", "Original Issue Discount ", {right + 60, top + CellHead::HeadIn, client - right - 120, 855},
                           {std::nullopt, 12, true, false}, Qt::AlignRight)
                << PaperTexts::Important("lblNotice", {client - 105 - 1155, 2155 + 120, 1155, 1095})
                << WordsAt("lblTreasury", "Department of Treasury -- IRS ", {client - 45 - 2175, bottom + 60, 2175, 210},
                           {std::nullopt, 6.75, false, false}, Qt::AlignRight);
    face.Looks = {FrameLooks::Year(24)};
    return face;
}

} // namespace

const BoxTable& Boxes1099OID()
{
    static const BoxTable table(QStringLiteral("1099OID"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + payerFamily() + recipientFamily();
        // The payer's and recipient's blocks captioned as the paper form captions them.
        for (Box& box : boxes) {
            if (box.Name == u"txtPayer")
                box.Caption = QStringLiteral("PAYER") + QChar(0x2019)
                              + QStringLiteral("S name, street address, city or town, state or province, country, "
                                               "ZIP or foreign postal code, and telephone no.");
            else if (box.Name == u"txtFedID")
                box.Caption = QStringLiteral("PAYER'S federal identification no. ");
            else if (box.Name == u"txt_EE_SSN")
                box.Caption = QStringLiteral("RECIPIENT'S identification no. ");
            else if (box.Name == u"txt_EE_FName")
                box.Caption = QStringLiteral("RECIPIENT'S  name");
            else if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("Street address (including apt.no.)");
        }
        Box acct = account();
        acct.Caption = QStringLiteral("Account  no. (see instructions)");
        boxes << acct << mark("txtFATCA", "FATCA", "", "FATCA filing requirement")
              << [] {
                     // Entering the second TIN notice leaves its mark unselected.
                     Box secondTin = mark("txtTIN2", "TIN_2", "", "2nd TIN Not.");
                     secondTin.SelectOnEntry = false;
                     return secondTin;
                 }();
        boxes << amountBox("txtDiscount2000", "ORIGINAL_ISSUE", "1", "Original issue discount for 2015 ", true, true)
              << amountBox("txtInterest", "OTHER_INTEREST", "2", "Other periodic interest", true, true)
              << amountBox("txtPenalty", "PENALTY", "3", "Early withdrawal penalty", false, false)
              << amountBox("txtFedTax", "FEDTAX", "4", "Federal income tax wirhheld ", false, false)
              << amountBox("txtMarket", "MARKET_DISC", "5", "Market discount", true, false)
              << amountBox("txtAcquisition", "ACQUISITION", "6", "Acquisition premium", true, false)
              << description("txtDesc1", "DESC1", "7", "Description")
              << description("txtDesc2", "DESC2", "", "")
              << amountBox("txtTreasury", "DISCOUNT", "8",
                           "Original issue discount on U.S. Treasury obligations", true, true)
              << amountBox("txtExpenses", "EXPENSES", "9", "Investment expenses", false, false);
        boxes << stateLineRows(1).boxes << stateLineRows(2).boxes;
        // Box 7's lines and the state taxes in smaller print, the state numbers narrow.
        boxes = drawnApart(boxes, {"txtDesc1", "txtDesc2"}, std::nullopt, 6.75);
        boxes = drawnApart(boxes, {"txtStateTax", "txtStateTax2"}, std::nullopt, 8.25);
        return drawnApart(boxes, {"txtStateID", "txtStateID2"}, ScreenFace::ArialNarrow, 8.25);
    }(), [] {
        // The payer's hidden city, state and ZIP go with the payer: only the full clear
        // empties them.
        QList<Box> work = workFamily();
        for (Box& box : work) {
            if (box.Name == u"txtCity" || box.Name == u"txtSt" || box.Name == u"txtZip")
                box.Group = BoxGroup::Payer;
        }
        return work;
    }());
    return table;
}

const ReturnForm& Form1099OID()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099OID");
        f.PurgeLabel = QStringLiteral("Clear 1099OID");
        f.TinKind = TinKindBox::Hidden;
        f.Boxes = &Boxes1099OID();
        f.ScreenUnquotedBoxes = {QStringLiteral("txtDesc1"), QStringLiteral("txtDesc2")};
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        f.Finished = FinishedRule::LeadingNumber;
        f.TransactionColumn = QStringLiteral("ORIGINAL_ISSUE");
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one amount in Box 1, 2 and 8.");
        f.NoAmountText = QStringLiteral("Please enter at least one amount in Box 1, 2 and 8.");
        f.ChecksMoveFocus = false;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.InstructionSheet = QStringLiteral("i1099int.pdf");
        // Its boxes in Arial 9, but for those its box table draws apart; the year at 24
        // points.
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        // Its captions in Arial in the paper form's small print.
        f.CaptionFace = ScreenFace::Arial;
        f.CaptionPoints = 6;
        f.Face = face1099OID();
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
