#include "Boxes1098T.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1098T.h"

using namespace BoxRows;

namespace {

// The filer's and student's blocks, captioned as the paper form captions them; the
// student has no second name line.
QList<Box> partyBoxes()
{
    QList<Box> boxes = payerFamily() + recipientFamily(QStringLiteral("R_"), false);
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("FILER'S Federal identification  no. ");
        else if (box.Name == u"txtPayer2")
            box.LeaveRule = EmptiedWhenReading(QStringLiteral("Name 2"));
        else if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("STUDENT'S social security number ");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt.no.)");
        else if (box.Name == u"txt_EE_FName" || box.Name == u"txt_EE_LName")
            box.MaxLength = 20;
    }
    // The service provider: never shown, loaded with the return and written back as it
    // came; only the full clear empties it.
    Box provider = row(QStringLiteral("txtProvider"), QStringLiteral("ServiceProvider"), BoxKind::Text,
                       BoxGroup::Payer, BoxWrite::Insert | BoxWrite::Update, 10);
    provider.KeptHidden = true;
    Box acct = account();
    acct.Caption = QStringLiteral("Service Provider / Acct. No. (See instr.)");
    acct.Points = 8.25;
    return boxes << drawnIn(provider, ScreenFace::ArialNarrow, 6.75) << acct;
}

// The X boxes: bold 8.25 points.
Box xBox(Box box)
{
    box.Bold = true;
    box.Points = 8.25;
    return box;
}

// A mark a click only sets, emptied by Backspace.
Box setMark(const char* name, const char* column, const char* number, const char* caption)
{
    Box b = mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption));
    b.BackspaceClears = true;
    return xBox(b);
}

QList<Box> flagBoxes()
{
    QList<Box> flags = flagsFamily({.SelectOnEntry = false});
    for (Box& flag : flags)
        flag = xBox(flag);
    return flags;
}

QList<Box> returnBoxes()
{
    // Column names and box numbers differ: BOX3, BOX5, BOX6 and BOX7 hold Boxes 4, 6, 7
    // and 10, METHOD2006 Box 3, HALFTIME and GRADUATE Boxes 8 and 9.
    Box box7 = setMark("txtBox6", "BOX6", "7",
                       "Check this box if the amount in box 1 or 2 includes amounts for an academic period "
                       "beginning Jan. - Mar.  2016 ");
    box7.ClickToggles = true;
    // Box 8 comes right after the account number, before Box 1.
    return {setMark("txtDesc1", "HALFTIME", "8", "Check if at least half-time student"),
            amount("txtTuition", "TUITION", "1", "Payments received for qualified tuition & related expenses", true),
            amount("txtRelatedPay", "RELATEDPAY", "2", "Amounts billed for qualified tuition and related expenses",
                   true),
            setMark("txtMethod", "METHOD2006", "3", "Check if you have changed your reporting method for 2015 "),
            amount("txtBox3", "BOX3", "4", "Adjustments made for  a  prior year", true),
            amount("txtGrants", "GRANTS", "5", "Scholarships or grants", true),
            amount("txtBox5", "BOX5", "6", "Adjustments to scholarships or grants to a prior year", true),
            box7,
            setMark("txtDesc2", "GRADUATE", "9", "Check if a graduate student    .   .   .   .  .    ."),
            amount("txtBox7", "BOX7", "10", "Ins. contract reimb./refund", true)};
}

// The paper form's face: its red grid, one rule dark red, and the places of the boxes and
// titles the rules run along.
PaperFace face1098T()
{
    PaperFace face;
    face.Inks = {{"lblFormYear", Inks::DarkRed}};
    face.Rules = {
        TwipsRule(120, 480, 7680, 480, Inks::Red, "Line1"),     TwipsRule(120, 480, 120, 5040, Inks::Red, "Line13"),
        TwipsRule(120, 5040, 9240, 5040, Inks::Red, "Line11"),  TwipsRule(120, 2400, 9240, 2400, Inks::Red, "Line5"),
        TwipsRule(120, 2880, 8040, 2880, Inks::Red, "Line7"),   TwipsRule(120, 3600, 8040, 3600, Inks::Red, "Line9"),
        TwipsRule(120, 4080, 4440, 4080, Inks::Red, "Line14"),  TwipsRule(120, 4560, 8040, 4560, Inks::Red, "Line15"),
        TwipsRule(4440, 480, 4440, 5040, Inks::Red, "Line12"),  TwipsRule(4440, 1520, 6240, 1520, Inks::Red, "Line3"),
        TwipsRule(6240, 480, 6240, 2400, Inks::Red, "Line19"),  TwipsRule(6240, 2880, 6240, 5040, Inks::Red, "Line8"),
        TwipsRule(7680, 480, 7680, 2400, Inks::Red, "Line2"),   TwipsRule(8040, 2400, 8040, 5040, Inks::Red, "Line6"),
        TwipsRule(2920, 4560, 2920, 5040, Inks::Red, "Line4"),
        TwipsRule(2280, 2400, 2280, 2880, Inks::DarkRed, "Line16"),
    };
    face.Places = {
        {"txtVoid", {2900, 180, 255, 225}},         {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 910, 4095, 225}},        {"txtPayer2", {240, 1150, 4095, 225}},
        {"txtAddress1", {240, 1390, 4095, 225}},    {"txtAddress2", {240, 1630, 4095, 225}},
        {"txt_E_CSZ", {240, 1870, 4095, 225}},      {"txt_E_Phone", {240, 2110, 4095, 225}},
        {"txtFedID", {240, 2625, 1935, 225}},       {"txt_EE_SSN", {3000, 2625, 1340, 225}},
        {"txt_EE_FName", {240, 3105, 1625, 225}},   {"txtMI", {1890, 3105, 255, 225}},
        {"txt_EE_LName", {2175, 3105, 1830, 225}},  {"txtSuffix", {4035, 3105, 300, 225}},
        {"txt_EE_Address", {240, 3825, 4095, 225}}, {"txt_EE_CSZ", {240, 4305, 4095, 225}},
        {"txtAcct", {240, 4800, 2655, 225}},        {"txtDesc1", {4120, 4785, 255, 225}},
        {"txtTuition", {4680, 1260, 1455, 225}},    {"txtRelatedPay", {4680, 2140, 1455, 225}},
        {"txtMethod", {7680, 2625, 255, 225}},      {"txtBox3", {4680, 3345, 1455, 225}},
        {"txtGrants", {6480, 3345, 1455, 225}},     {"txtBox5", {4680, 4305, 1455, 225}},
        {"txtBox6", {7680, 4305, 255, 225}},        {"txtDesc2", {5880, 4785, 255, 225}},
        {"txtBox7", {6480, 4785, 1455, 225}},       {"Label19", {6315, 560, 1335, 210}},
        {"lblFormYear", {6380, 1180, 1200, 495}},   {"Label21", {6400, 2120, 495, 215}},
        {"Label22", {6790, 2080, 750, 240}},        {"Label16", {7800, 960, 1455, 615}},
        {"Label15", {8115, 3120, 1155, 1095}},      {"Label17", {7440, 5160, 1815, 210}},
        {"lblInstruction", {120, 5160, 2670, 225}}, {"lblEfileMsg", {840, 6240, 7455, 615}},
    };
    face.Looks = FrameLooks::Buttons(ScreenFace::Arial, 9);
    return face;
}

} // namespace

const BoxTable& Boxes1098T()
{
    // The filer's block, the student's city line, the account number and Boxes 7 to 10 in
    // a smaller print than the other captions; the two TINs, the student's name and street
    // in a narrow one.
    static const BoxTable table(QStringLiteral("1098T"),
                                captionedIn(captionedAt(flagBoxes() + partyBoxes() + returnBoxes(), 6,
                                                        {"txtPayer", "txt_EE_CSZ", "txtAcct", "txtBox6", "txtDesc1",
                                                         "txtDesc2", "txtBox7"}),
                                            ScreenFace::ArialNarrow,
                                            {"txtFedID", "txt_EE_SSN", "txt_EE_FName", "txt_EE_Address"}),
                                workFamily(BoxGroup::Payer));
    return table;
}

const ReturnForm& Form1098T()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1098T");
        f.PurgeLabel = QStringLiteral("Clear 1098T");
        f.ShowsSsnMessage = false;
        f.Boxes = &Boxes1098T();
        f.Name2Box.clear();
        // Leaving the student's TIN box tests an SSN; a 10-character TIN draws the SSN-form
        // notice instead of the EIN test.
        f.LeaveTestsEin = false;
        f.EinFormNotice = QStringLiteral("This student's ID should be in SSN format.");
        f.NameList = NameListLayout::ThreeBlanks;
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &Finished1098T;
        f.FlagReset = PersonFlagReset::EveryUnfinished;
        f.UpdateFindsStoredTin = true;
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one Box 1, 2, 4, 5, 6 or 10.");
        f.NoAmountText = QStringLiteral("Please enter at least one amount in Box 1, 2, 4, 5, 6 or 10.");
        f.OwnVerify = &Verify1098T;
        f.TinKind = TinKindBox::Hidden;
        f.UnquotedBoxes = {QStringLiteral("txtProvider")};
        f.InstructionSheet = QStringLiteral("i1098e and 1098t.pdf");
        f.CommandTabs = {.Delete = 87, .Print = 86, .New = 89, .Save = 88};
        f.CaptionPoints = 6.75;
        // Arial throughout, the boxes at 9 points but for those its box table draws apart,
        // the buttons at 9 points.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        f.Face = face1098T();
        // Its load and activation leave the main window's status panel as it was.
        f.ShowsMainStatus = false;
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
