/*
 * Describes the 1098-T screen as data for the shared entry screen and save. The flag, party and
 * return boxes are joined into one table, which the form description points to and completes with
 * the paper face, the message texts and the form's own finish and verify routines. Face, table and
 * description refer to boxes by name, so a renamed box has to be changed in each of them. Table
 * and description are built once, on first use, and are constant afterwards.
 */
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
    // The shared families supply the boxes and this loop adjusts them in place, by name. A name
    // that matches nothing is passed over silently, leaving that box with the family's settings.
    // The filer's second line gets a leave rule for the text "Name 2" where the 1098-E sets a
    // prompt, and the student's first and last names are held to 20 characters.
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
    // The face gives this box no place either, so it exists only to carry its column from load to
    // save.
    provider.KeptHidden = true;
    Box acct = account();
    // The caption names the service provider too, but this box is the account number; the
    // ServiceProvider column belongs to the hidden box above.
    acct.Caption = QStringLiteral("Service Provider / Acct. No. (See instr.)");
    acct.Points = 8.25;
    // The account number goes last because the list order is the tab order: returnBoxes() follows
    // and starts with Box 8, which lies beside it on the paper.
    return boxes << drawnIn(provider, ScreenFace::ArialNarrow, 6.75) << acct;
}

// The X boxes: bold 8.25 points.
Box xBox(Box box)
{
    // The box is a copy, so a caller has to use the returned one.
    box.Bold = true;
    box.Points = 8.25;
    return box;
}

// A mark a click only sets, emptied by Backspace.
Box setMark(const char* name, const char* column, const char* number, const char* caption)
{
    // fromLatin1 turns each byte into one character, so names and captions passed here should stay
    // plain ASCII; an accented letter in a UTF-8 source would come out as two.
    Box b = mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption));
    // A click cannot take the mark back, so the keyboard has to.
    b.BackspaceClears = true;
    return xBox(b);
}

QList<Box> flagBoxes()
{
    QList<Box> flags = flagsFamily({.SelectOnEntry = false});
    // Taken by reference and assigned back, since xBox() changes only its own copy.
    for (Box& flag : flags)
        flag = xBox(flag);
    return flags;
}

// The box names follow the columns, not the paper: txtBox3 is Box 4, txtBox5 Box 6, txtBox6 Box 7
// and txtBox7 Box 10. To change what prints as Box 7, for example, look for txtBox6 and BOX6.
QList<Box> returnBoxes()
{
    // Column names and box numbers differ: BOX3, BOX5, BOX6 and BOX7 hold Boxes 4, 6, 7
    // and 10, METHOD2006 Box 3, HALFTIME and GRADUATE Boxes 8 and 9.
    Box box7 = setMark("txtBox6", "BOX6", "7",
                       "Check this box if the amount in box 1 or 2 includes amounts for an academic period "
                       "beginning Jan. - Mar.  2016 ");
    // The other marks made by setMark() are only set by a click; this one is also taken off by a
    // second click.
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

// The paper form's face, laid out at its twips: every box, text and frame control at its
// place, its red grid with one rule dark red.
PaperFace face1098T()
{
    PaperFace face;
    // Width and height in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so the
    // face is 620 by 605 pixels.
    face.Client = {9300, 9075};
    face.Inks = {{"lblFormYear", Inks::DarkRed}};
    // Each rule runs from its first point to its second, and the cells they form have to hold the
    // places below. Box 5, for example, lies between x 6240 and 8040 and y 2880 and 3600; its
    // field starts at 6480, 3345 and is 1455 by 225, so it ends at 7935, 3570, just inside. Moving
    // a rule means moving the labels and fields beside it.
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
    // Captions and box numbers are tied to a box by name and take their words from the box table,
    // so a changed caption there shows here. The filer's block and the student's name give their
    // own text instead, because one heading covers several boxes.
    face.Labels = {
        PaperTexts::FormWord("Label23", {240, 170, 615, 255}),
        PaperTexts::FormName("Label24", "1098-T", {900, 120, 1200, 285}),
        PaperTexts::MarkWord("Label52", "VOID", {3225, 180, 855, 225}),
        PaperTexts::MarkWord("Label25", "CORRECTED", {5040, 180, 2000, 225}),
        CaptionAt("Label26", "txtPayer", {240, 500, 4100, 400},
                  "FILER'S name, street address, city or town, state or province, country, ZIP or foreign postal "
                  "code, and telephone no."),
        CaptionAt("Label2", "txtFedID", {240, 2415, 2085, 210}),
        CaptionAt("Label3", "txt_EE_SSN", {2355, 2415, 2000, 210}),
        CaptionAt("Label27", "txt_EE_FName", {240, 2895, 3015, 210}, "STUDENT'S name"),
        CaptionAt("Label28", "txt_EE_Address", {240, 3615, 2415, 210}),
        CaptionAt("Label29", "txt_EE_CSZ", {240, 4095, 4095, 210}),
        CaptionAt("Label30", "txtAcct", {240, 4580, 2500, 210}),
        NumberAt("Label5", "txtTuition", {4455, 480, 195, 255}),
        CaptionAt("Label32", "txtTuition", {4680, 500, 1500, 550}),
        DollarAt("Label39", {4440, 1260, 255, 255}),
        NumberAt("Label7", "txtRelatedPay", {4455, 1520, 195, 255}),
        CaptionAt("Label4", "txtRelatedPay", {4680, 1550, 1455, 550}),
        DollarAt("Label41", {4440, 2140, 255, 255}),
        NumberAt("Label8", "txtMethod", {4455, 2400, 195, 255}),
        CaptionAt("Label35", "txtMethod", {4680, 2415, 2295, 405}),
        NumberAt("Label20", "txtBox3", {4455, 2880, 195, 255}),
        CaptionAt("Label12", "txtBox3", {4680, 2895, 1515, 405}),
        DollarAt("Label11", {4440, 3360, 255, 255}),
        NumberAt("Label13", "txtGrants", {6255, 2880, 195, 255}),
        CaptionAt("Label18", "txtGrants", {6480, 2895, 1515, 210}),
        DollarAt("Label14", {6240, 3360, 255, 255}),
        NumberAt("Label34", "txtBox5", {4455, 3600, 195, 255}),
        CaptionAt("Label33", "txtBox5", {4680, 3615, 1515, 555}),
        DollarAt("Label31", {4440, 4320, 255, 255}),
        NumberAt("Label37", "txtBox6", {6255, 3600, 195, 255}),
        CaptionAt("Label36", "txtBox6", {6480, 3620, 1200, 920}),
        NumberAt("Label6", "txtDesc1", {2940, 4560, 195, 255}),
        CaptionAt("Label1", "txtDesc1", {3160, 4575, 920, 405}),
        NumberAt("Label10", "txtDesc2", {4455, 4560, 195, 255}),
        CaptionAt("Label9", "txtDesc2", {4680, 4575, 1160, 375}),
        NumberAt("Label42", "txtBox7", {6240, 4560, 315, 255}),
        CaptionAt("Label40", "txtBox7", {6525, 4575, 1395, 200}),
        DollarAt("Label38", {6240, 4800, 255, 255}),
        PaperTexts::Omb("Label19", "OMB No. 1545--1574", {6315, 560, 1335, 210}),
        WordsAt("Label21", "Form", {6400, 2120, 495, 215}),
        PaperTexts::TitleName("Label22", "1098-T", {6790, 2080, 750, 240}),
        WordsAt("Label16", "Tuition Statement ", {7800, 960, 1455, 615}, {std::nullopt, 12, true, false},
                Qt::AlignRight),
        PaperTexts::Important("Label15", {8115, 3120, 1155, 1095}),
        PaperTexts::Treasury("Label17", {7440, 5160, 1815, 210}, 6),
    };
    // The e-file notice in the screen's text colour.
    PaperLabel efile =
        WordsAt("lblEfileMsg", "This form can be e-filed through the software by clicking E-file in the menu bar",
                {840, 6240, 7455, 615}, {std::nullopt, 12.75, true, false}, Qt::AlignHCenter);
    // Cleared before the label is appended, because the list keeps a copy.
    efile.Ink.reset();
    face.Labels << efile;
    // Left, top, width and height, with an alignment where the text is centred. The student's name
    // line shows how tight the fit is: the first name ends at 1865, the initial runs from 1890 to
    // 2145, the last name from 2175 to 4005 and the suffix from 4035 to 4335, the same right edge
    // as the full-width lines (240 + 4095). Widening one of them means narrowing another.
    face.Places = {
        {"txtVoid", {2900, 180, 255, 225}},         {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 910, 4095, 225}},        {"txtPayer2", {240, 1150, 4095, 225}},
        {"txtAddress1", {240, 1390, 4095, 225}},    {"txtAddress2", {240, 1630, 4095, 225}},
        {"txt_E_CSZ", {240, 1870, 4095, 225}},      {"txt_E_Phone", {240, 2110, 4095, 225}},
        {"txtFedID", {240, 2625, 1935, 225}},       {"txt_EE_SSN", {3000, 2625, 1340, 225}},
        {"txt_EE_FName", {240, 3105, 1625, 225}},
        {"txtMI", {1890, 3105, 255, 225}, Qt::AlignCenter},
        {"txt_EE_LName", {2175, 3105, 1830, 225}},
        {"txtSuffix", {4035, 3105, 300, 225}, Qt::AlignCenter},
        {"txt_EE_Address", {240, 3825, 4095, 225}}, {"txt_EE_CSZ", {240, 4305, 4095, 225}},
        {"txtAcct", {240, 4800, 2655, 225}},        {"txtDesc1", {4120, 4785, 255, 225}},
        {"txtTuition", {4680, 1260, 1455, 225}},    {"txtRelatedPay", {4680, 2140, 1455, 225}},
        {"txtMethod", {7680, 2625, 255, 225}},      {"txtBox3", {4680, 3345, 1455, 225}},
        {"txtGrants", {6480, 3345, 1455, 225}},     {"txtBox5", {4680, 4305, 1455, 225}},
        {"txtBox6", {7680, 4305, 255, 225}},        {"txtDesc2", {5880, 4785, 255, 225}},
        {"txtBox7", {6480, 4785, 1455, 225}},       {"lblFormYear", {6380, 1180, 1200, 495}},
        {"lblInstruction", {120, 5160, 2670, 225}},
        {"lblRecordUpdated", {3480, 5160, 3855, 255}, Qt::AlignCenter},
        {"cmdDelete", {120, 8640, 1380, 375}},      {"cmdCompPrint", {4920, 8640, 1380, 375}},
        {"cmdNew", {6360, 8640, 1380, 375}},        {"cmdSave", {7815, 8640, 1380, 375}},
    };
    face.Looks = FrameLooks::Buttons(ScreenFace::Arial, 9);
    return face;
}

} // namespace

// The lists are joined in tab order: flags, parties, return boxes. The two caption lists share no
// box, so the order of the two wrappers does not matter. The hidden work boxes are passed
// separately and get no caption treatment. The table is static, so the address kept in the form
// description stays valid.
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
    // The lambda lets the description be filled in step by step and still be const; it runs once,
    // on the first call.
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1098T");
        f.PurgeLabel = QStringLiteral("Clear 1098T");
        f.ShowsSsnMessage = false;
        f.Boxes = &Boxes1098T();
        // The student has no second name box, so no name may be left here for the shared code to
        // look up.
        f.Name2Box.clear();
        // Leaving the student's TIN box tests an SSN; a 10-character TIN draws the SSN-form
        // notice instead of the EIN test.
        f.LeaveTestsEin = false;
        f.EinFormNotice = QStringLiteral("This student's ID should be in SSN format.");
        f.NameList = NameListLayout::ThreeBlanks;
        // The two settings go together: the rule hands the decision to the function named in the
        // next line.
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &Finished1098T;
        f.FlagReset = PersonFlagReset::EveryUnfinished;
        f.UpdateFindsStoredTin = true;
        // The boxes listed are the six amounts of returnBoxes(); Boxes 3, 7, 8 and 9 are marks and
        // do not count. The text after this one names the same boxes, so change both together.
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one Box 1, 2, 4, 5, 6 or 10.");
        f.NoAmountText = QStringLiteral("Please enter at least one amount in Box 1, 2, 4, 5, 6 or 10.");
        f.OwnVerify = &Verify1098T;
        // Matches the face, which gives chkSSN no place, unlike the 1098-E.
        f.TinKind = TinKindBox::Hidden;
        // Has to match the name of the hidden provider box made in partyBoxes().
        f.UnquotedBoxes = {QStringLiteral("txtProvider")};
        f.InstructionSheet = QStringLiteral("i1098e and 1098t.pdf");
        // In tab order the buttons run Print, Delete, Save, New (86 to 89), which differs from
        // their order on the screen.
        f.CommandTabs = {.Delete = 87, .Print = 86, .New = 89, .Save = 88};
        // The size for captions in general; the boxes listed in Boxes1098T() have their own 6
        // points.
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
        // Comes last because it works from the settings made above; one made after it would not
        // reach the finished description.
        return CompleteReturnForm(f);
    }();
    return form;
}
