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

// The paper form's face: its red grid with the one dark red rule beside the top block, the
// two dark red blocks, and the places of the boxes and titles the rules run along.
PaperFace face1098E()
{
    PaperFace face;
    face.Inks = {{"lblFormYear", Inks::DarkRed}, {"chkSSN", Inks::DarkRed}, {"lblRecordUpdated", Inks::Red}};
    face.Blocks = {{"Text1", {4440, 480, 2055, 1935}}, {"Text2", {4440, 2880, 3735, 1455}}};
    face.Rules = {
        TwipsRule(120, 480, 7920, 480),    TwipsRule(120, 2400, 9960, 2400),  TwipsRule(120, 2880, 8160, 2880),
        TwipsRule(120, 3360, 4440, 3360),  TwipsRule(120, 3840, 4440, 3840),  TwipsRule(120, 4320, 4440, 4320),
        TwipsRule(120, 4920, 9960, 4920),  TwipsRule(120, 480, 120, 4920),    TwipsRule(2280, 2400, 2280, 2880),
        TwipsRule(4440, 2400, 4440, 4920), TwipsRule(7920, 480, 7920, 2400),  TwipsRule(8160, 2400, 8160, 4920),
        TwipsRule(6480, 600, 6480, 2160, Inks::DarkRed),
    };
    face.Places = {
        {"txtVoid", {2900, 180, 255, 225}},        {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 920, 4095, 225}},       {"txtPayer2", {240, 1160, 4095, 225}},
        {"txtAddress1", {240, 1400, 4095, 225}},   {"txtAddress2", {240, 1640, 4095, 225}},
        {"txt_E_CSZ", {240, 1880, 4095, 225}},     {"txt_E_Phone", {240, 2120, 4095, 225}},
        {"txtFedID", {240, 2625, 1935, 225}},      {"txt_EE_SSN", {3000, 2625, 1340, 225}},
        {"txt_EE_FName", {240, 3105, 1625, 225}},  {"txtMI", {1890, 3105, 255, 225}},
        {"txt_EE_LName", {2175, 3105, 1830, 225}}, {"txtSuffix", {4035, 3105, 300, 225}},
        {"txt_EE_Address", {240, 3585, 4095, 225}}, {"txt_EE_CSZ", {240, 4065, 4095, 225}},
        {"txtAcct", {240, 4600, 2535, 225}},       {"txtInterest", {4680, 2625, 2055, 225}},
        {"txtFee", {7800, 4660, 255, 225}},        {"Label19", {6555, 560, 1360, 210}},
        {"lblFormYear", {6620, 1150, 1200, 550}},  {"Label21", {6640, 2150, 500, 210}},
        {"Label22", {7040, 2110, 795, 240}},       {"Label16", {8280, 720, 1695, 855}},
        {"Label15", {8760, 2960, 1155, 1095}},     {"Label17", {7920, 5040, 2055, 210}},
        {"lblInstruction", {120, 5040, 2670, 225}},
    };
    face.Looks = {{"Label21", {ScreenFace::SansSerif, 8.25, false, false}}};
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
