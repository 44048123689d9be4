#include "Boxes1098E.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1098E.h"

using namespace BoxRows;

namespace {

// The lender's and borrower's blocks, captioned as the paper form captions them; the
// borrower has no second name line.
QList<Box> partyBoxes()
{
    QList<Box> boxes = payerFamily() + recipientFamily(QStringLiteral("R_"), false);
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("RECIPIENT'S Federal identification no. ");
        else if (box.Name == u"txtPayer2")
            box.Prompt = QStringLiteral("Name 2");
        else if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("BORROWER'S social security no. ");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt. no.)");
        else if (box.Name == u"txt_EE_CSZ")
            box.Caption = QStringLiteral("City or town, state or province, country, and ZIP or foreign postal code ");
    }
    Box acct = account();
    acct.Caption = QStringLiteral("Account number (see instructions)");
    return boxes << acct;
}

QList<Box> returnBoxes()
{
    // Box 2 is a mark a click only sets and entering leaves unselected; the return clear (another return for the same
    // borrower, a correction, a void) keeps it with the account number.
    Box fee = mark(QStringLiteral("txtFee"), QStringLiteral("FEE"), QStringLiteral("2"),
                   QStringLiteral("Check if box 1 does NOT include loan origination fees and/or capitalized interest, "
                                  "and the loan was made before September 1, 2004 . . . . . . . . . . ."));
    fee.Group = BoxGroup::Account;
    fee.SelectOnEntry = false;
    return {amount(QStringLiteral("txtInterest"), QStringLiteral("INTEREST"), QStringLiteral("1"),
                   QStringLiteral("Student loan interest received by lender"), true),
            fee};
}

// A text of the face right-aligned in its place (the box numbers).
PaperLabel rightAligned(PaperLabel label)
{
    label.Align = Qt::AlignRight;
    return label;
}

// The paper form's face, laid out at its twips: every box, text and frame control at its
// place, its red grid with the one dark red rule beside the top block, the two dark red
// blocks.
PaperFace face1098E()
{
    PaperFace face;
    face.Client = {10035, 9075};
    face.Inks = {{"lblFormYear", Inks::DarkRed}, {"chkSSN", Inks::DarkRed}, {"lblRecordUpdated", Inks::Red}};
    face.Blocks = {{"Text1", {4440, 480, 2055, 1935}}, {"Text2", {4440, 2880, 3735, 1455}}};
    face.Rules = {
        TwipsRule(120, 480, 7920, 480),    TwipsRule(120, 2400, 9960, 2400),  TwipsRule(120, 2880, 8160, 2880),
        TwipsRule(120, 3360, 4440, 3360),  TwipsRule(120, 3840, 4440, 3840),  TwipsRule(120, 4320, 4440, 4320),
        TwipsRule(120, 4920, 9960, 4920),  TwipsRule(120, 480, 120, 4920),    TwipsRule(2280, 2400, 2280, 2880),
        TwipsRule(4440, 2400, 4440, 4920), TwipsRule(7920, 480, 7920, 2400),  TwipsRule(8160, 2400, 8160, 4920),
        TwipsRule(6480, 600, 6480, 2160, Inks::DarkRed),
    };
    const TextLook small{std::nullopt, 6.75, false, false};
    face.Labels = {
        PaperTexts::FormWord("Label23", {240, 170, 615, 255}),
        PaperTexts::FormName("Label24", "1098-E", {900, 120, 1200, 285}),
        PaperTexts::MarkWord("Label52", "VOID", {3225, 180, 855, 225}),
        PaperTexts::MarkWord("Label25", "CORRECTED", {5040, 180, 2415, 225}),
        CaptionAt("Label26", "txtPayer", {240, 500, 4100, 400},
                  "RECIPIENT'S/LENDER'S name, street address, city or town, state or province, country, ZIP or "
                  "foreign postal code, and telephone no."),
        WordsAt("Label19", "OMB No. 1545--1576", {6555, 560, 1360, 210}, small),
        WordsAt("Label16", "Student Loan Interest Statement ", {8280, 720, 1695, 855}, {std::nullopt, 12, true, false},
                Qt::AlignRight),
        // Its "Form" in the plain dialog face.
        WordsAt("Label21", "Form", {6640, 2150, 500, 210}, {ScreenFace::SansSerif, 8.25, false, false}),
        PaperTexts::TitleName("Label22", "1098-E", {7040, 2110, 795, 240}),
        CaptionAt("Label2", "txtFedID", {240, 2445, 2085, 210}),
        CaptionAt("Label3", "txt_EE_SSN", {2400, 2445, 1935, 210}),
        rightAligned(NumberAt("Label5", "txtInterest", {4470, 2400, 150, 210})),
        CaptionAt("Label32", "txtInterest", {4680, 2445, 3000, 210}),
        DollarAt("Label39", {4455, 2655, 195, 210}),
        PaperTexts::Important("Label15", {8760, 2960, 1155, 1095}),
        CaptionAt("Label27", "txt_EE_FName", {240, 2925, 3855, 210}, "BORROWER'S name"),
        CaptionAt("Label28", "txt_EE_Address", {240, 3405, 3855, 210}),
        CaptionAt("Label29", "txt_EE_CSZ", {240, 3885, 4000, 210}),
        rightAligned(NumberAt("Label1", "txtFee", {4470, 4320, 150, 210})),
        CaptionAt("Label30", "txtAcct", {240, 4365, 3855, 210}),
        CaptionAt("Label4", "txtFee", {4680, 4360, 3060, 540}),
        PaperTexts::Treasury("Label17", {7920, 5040, 2055, 210}, 6.75),
    };
    face.Places = {
        {"txtVoid", {2900, 180, 255, 225}},         {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 920, 4095, 225}},        {"txtPayer2", {240, 1160, 4095, 225}},
        {"txtAddress1", {240, 1400, 4095, 225}},    {"txtAddress2", {240, 1640, 4095, 225}},
        {"txt_E_CSZ", {240, 1880, 4095, 225}},      {"txt_E_Phone", {240, 2120, 4095, 225}},
        {"txtFedID", {240, 2625, 1935, 225}},       {"chkSSN", {2355, 2625, 620, 255}},
        {"txt_EE_SSN", {3000, 2625, 1340, 225}},    {"txt_EE_FName", {240, 3105, 1625, 225}},
        {"txtMI", {1890, 3105, 255, 225}, Qt::AlignCenter},
        {"txt_EE_LName", {2175, 3105, 1830, 225}},
        {"txtSuffix", {4035, 3105, 300, 225}, Qt::AlignCenter},
        {"txt_EE_Address", {240, 3585, 4095, 225}}, {"txt_EE_CSZ", {240, 4065, 4095, 225}},
        {"txtAcct", {240, 4600, 2535, 225}},        {"txtInterest", {4680, 2625, 2055, 225}},
        {"txtFee", {7800, 4660, 255, 225}},         {"lblFormYear", {6620, 1150, 1200, 550}},
        {"lblInstruction", {120, 5040, 2670, 225}},
        {"lblRecordUpdated", {3480, 5040, 4005, 255}, Qt::AlignCenter},
        {"cmdDelete", {120, 8640, 1380, 375}},      {"cmdCompPrint", {5640, 8640, 1380, 375}},
        {"cmdNew", {7080, 8640, 1380, 375}},        {"cmdSave", {8535, 8640, 1380, 375}},
    };
    return face;
}

} // namespace

const BoxTable& Boxes1098E()
{
    // The lender's block, the borrower's SSN and city line in a smaller print than the
    // other captions, the lender's TIN in a narrow one; the marks bold at 8.25 points.
    static const BoxTable table(
        QStringLiteral("1098E"),
        captionedIn(captionedAt(drawnApart(flagsFamily({.SelectOnEntry = false}) + partyBoxes() + returnBoxes(),
                                           {"txtVoid", "txtCorrected", "txtFee"}, std::nullopt, 8.25, true),
                                6, {"txtPayer", "txt_EE_SSN", "txt_EE_CSZ"}),
                    ScreenFace::ArialNarrow, {"txtFedID"}),
        workFamily(BoxGroup::Payer));
    return table;
}

const ReturnForm& Form1098E()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1098E");
        f.TaxCountText = QStringLiteral("This student has 2 forms.");
        f.ShowsSsnMessage = false;
        f.Boxes = &Boxes1098E();
        f.PurgeLabel = QStringLiteral("Clear 1099");
        f.Name2Box.clear();
        f.NameList = NameListLayout::ThreeBlanks;
        f.Finished = FinishedRule::LeadingNumber;
        f.TransactionColumn = QStringLiteral("INTEREST");
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.RequiredFields.Amount = QStringLiteral("- Please enter an amount in Box 1.");
        f.NoAmountText = QStringLiteral("Please enter an amount in Box 1.");
        f.OwnVerify = &Verify1098E;
        f.TinKind = TinKindBox::Shown;
        // Leaving the TIN box tests an SSN; a 10-character TIN draws the SSN-form notice
        // instead of the EIN test.
        f.LeaveTestsEin = false;
        // "APPLIED FOR" is tested as the SSN its characters make when the box is left;
        // only the check before saving lets it pass.
        f.AppliedForTestedOnLeave = true;
        f.EinFormNotice = QStringLiteral("This student's ID should be in SSN format.");
        f.NoticeStays = true;
        // The borrower's one street line also goes into the first street line of the
        // W-2 rows of the same person.
        f.SaveCopies.StreetIntoFirstLine = true;
        f.InstructionSheet = QStringLiteral("i1098e and 1098t.pdf");
        f.CommandTabs = {.Delete = 63, .Print = 62, .New = 65, .Save = 64};
        f.CaptionPoints = 6.75;
        // Arial throughout, the boxes at 9 points.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.Face = face1098E();
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
