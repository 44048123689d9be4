/*
 * Describes Form 5498-SA to the shared screen and save code as data: a table of boxes bound to
 * columns, the paper face in twips, and the form's settings. The small helpers at the top make
 * single boxes, which Boxes5498MSA() joins to the shared families. Form5498MSA() then ties table,
 * face and settings together. Both objects are built on the first call and kept for the life of
 * the program. Boxes are matched by name throughout, so a renamed box must be renamed in the
 * table, the face and the mark group alike.
 */
#include "Boxes5498MSA.h"

#include "BoxRows.h"
#include "mod1096.h"

using namespace BoxRows;

namespace {

// Boxes 1 to 5 count as an entered amount; all but Box 4 count for the finished test.
Box amountBox(const char* name, const char* column, const char* number, const char* caption, bool finished)
{
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), true);
    // False for Box 4 alone: an amount in txtRollover counts as entered but does not help to make
    // the return finished.
    b.CountsForFinished = finished;
    return b;
}

Box accountType(const char* name, const char* column, const char* number, const char* caption)
{
    Box b = mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption));
    // The kind only says that the mark excludes others. Which marks belong together is set by the
    // ExclusiveMarkGroups of Form5498MSA().
    b.Kind = BoxKind::ExclusiveMark;
    // Entering a line leaves its mark unselected.
    b.SelectOnEntry = false;
    return b;
}

// A description line: kept in the return and never shown.
Box description(const char* name, const char* column)
{
    Box b = text(QString::fromLatin1(name), QString::fromLatin1(column), QString(), QString());
    // The user never sees this box, so its text must not count as an edit that needs saving.
    b.MarksChange = false;
    b.KeptHidden = true;
    return b;
}

QList<Box> workBoxes()
{
    // No transaction list; the payer's hidden city, state and ZIP go with the payer.
    QList<Box> boxes;
    // Each box is copied, so leaving one out here does not touch the shared family. The others
    // keep their order.
    for (Box box : workFamily(BoxGroup::Payer)) {
        if (box.Name != u"txtTransIndex")
            boxes << box;
    }
    return boxes;
}

// The paper form's face, laid out at its twips: every box, text and frame control at its
// place, its seventeen red grid lines. Its texts have no names of their own on the form.
PaperFace face5498MSA()
{
    // A twip is 1/1440 inch, or 1/15 pixel at 96 dots per inch, so the client area of 10530 by
    // 9075 comes to 702 by 605 pixels there.
    PaperFace face;
    face.Client = {10530, 9075};
    face.Inks = {{"lblFormYear", Inks::DarkRed}, {"chkSSN", Inks::DarkRed}};
    // Each rule gives its two end points: (120, 480, 8200, 480) runs across at height 480, and
    // (8760, 2160, 8760, 4800) runs down. Neighbouring rules share coordinates, such as 4440 for
    // the right edge of the left column, so moving an edge means changing every rule that ends on
    // it.
    face.Rules = {
        TwipsRule(120, 480, 8200, 480),    TwipsRule(120, 480, 120, 4800),    TwipsRule(4440, 480, 4440, 4800),
        TwipsRule(8200, 480, 8200, 2160),  TwipsRule(6600, 480, 6600, 2160),  TwipsRule(4440, 1380, 6600, 1380),
        TwipsRule(4440, 2160, 10440, 2160), TwipsRule(8760, 2160, 8760, 4800), TwipsRule(120, 2400, 4440, 2400),
        TwipsRule(2280, 2400, 2280, 2880), TwipsRule(4440, 2640, 8760, 2640), TwipsRule(6600, 2640, 6600, 4320),
        TwipsRule(120, 2880, 4440, 2880),  TwipsRule(120, 3360, 8760, 3360),  TwipsRule(120, 3840, 4440, 3840),
        TwipsRule(120, 4320, 8760, 4320),  TwipsRule(120, 4800, 10440, 4800),
    };
    // One look for the three title lines, which keeps them alike.
    const TextLook title{std::nullopt, 11.25, true, false};
    // Rectangles are left, top, width and height. Captions such as lblTrusteeTin name only their
    // box, whose words stand in the box table; lblTrustee and lblParticipantName bring their own,
    // since each heads several boxes. A dollar sign ends where its box begins: lblDollar1 at 4545
    // with width 255 reaches 4800, the left edge of txtMSA. A box that moves must take its dollar
    // sign along.
    face.Labels = {
        PaperTexts::FormWord("lblFormWord", {240, 170, 615, 255}),
        PaperTexts::FormName("lblFormName", "5498-SA", {900, 120, 1500, 300}),
        PaperTexts::MarkWord("lblVoid", "VOID", {3225, 180, 855, 210}),
        PaperTexts::MarkWord("lblCorrected", "CORRECTED", {5040, 180, 2415, 225}),
        CaptionAt("lblTrustee", "txtPayer", {240, 510, 4095, 400},
                  "TRUSTEE\u2019S name, street address, city or town, state or province, country, ZIP or foreign "
                  "postal code, and telephone no."),
        CaptionAt("lblTrusteeTin", "txtFedID", {240, 2430, 1965, 210}),
        CaptionAt("lblParticipantTin", "txt_EE_SSN", {2355, 2430, 1990, 210}),
        CaptionAt("lblParticipantName", "txt_EE_FName", {240, 2925, 3855, 210}, "PARTICIPANT'S name"),
        CaptionAt("lblStreet", "txt_EE_Address", {240, 3380, 3855, 210}),
        CaptionAt("lblCity", "txt_EE_CSZ", {240, 3870, 4100, 210}),
        CaptionAt("lblAccount", "txtAcct", {240, 4350, 3960, 210}),
        NumberAt("lblBox1", "txtMSA", {4500, 480, 195, 255}),
        CaptionAt("lblBox1Caption", "txtMSA", {4725, 510, 1880, 495}),
        DollarAt("lblDollar1", {4545, 1120, 255, 225}),
        NumberAt("lblBox2", "txt2000", {4500, 1380, 195, 255}),
        CaptionAt("lblBox2Caption", "txt2000", {4800, 1400, 1660, 405}),
        DollarAt("lblDollar2", {4545, 1900, 255, 225}),
        NumberAt("lblBox3", "txt2001", {4500, 2160, 195, 255}),
        CaptionAt("lblBox3Caption", "txt2001", {4800, 2205, 3940, 210}),
        DollarAt("lblDollar3", {4545, 2390, 255, 225}),
        NumberAt("lblBox4", "txtRollover", {4500, 2640, 195, 255}),
        CaptionAt("lblBox4Caption", "txtRollover", {4800, 2660, 1700, 210}),
        DollarAt("lblDollar4", {4545, 3100, 255, 225}),
        NumberAt("lblBox5", "txtMarket", {6660, 2640, 195, 255}),
        CaptionAt("lblBox5Caption", "txtMarket", {6960, 2660, 1700, 400}),
        DollarAt("lblDollar5", {6705, 3100, 255, 225}),
        NumberAt("lblBox6", "txtHSA", {4500, 3380, 195, 255}),
        CaptionAt("lblHSA", "txtHSA", {4800, 3420, 690, 210}),
        CaptionAt("lblArcher", "txtArcher", {4800, 3690, 690, 210}),
        CaptionAt("lblChoice", "txtChoice", {4800, 4100, 690, 210}),
        PaperTexts::Omb("lblOmb", "OMB No. 1545--1518", {6720, 510, 1405, 225}),
        WordsAt("lblTitleForm", "Form", {6720, 1900, 500, 255}, {std::nullopt, 9.75, false, false}),
        PaperTexts::TitleName("lblTitleName", "5498-SA", {7200, 1890, 1015, 240}),
        WordsAt("lblTitle1", "HSA, Archer MSA or", {8220, 800, 2235, 255}, title, Qt::AlignRight),
        WordsAt("lblTitle2", "Medicare Advantage", {8220, 1100, 2235, 255}, title, Qt::AlignRight),
        WordsAt("lblTitle3", "MSA Information", {8220, 1400, 2235, 255}, title, Qt::AlignRight),
        PaperTexts::Important("lblNotice", {9300, 2880, 1155, 1095}),
        PaperTexts::Treasury("lblTreasury", {8760, 4860, 1695, 210}, 6),
    };
    // The six payer lines are 225 high and 240 apart, which leaves 15 twips between them; the last
    // ends at 2145 + 225 = 2370, just above the rule at 2400. The name parts fill one line in the
    // same way, from 240 to 4335. The bottom buttons end at 8640 + 375 = 9015, inside the client
    // height of 9075. txtDesc1 and txtDesc2 have no place because they are never shown.
    face.Places = {
        {"txtVoid", {2900, 180, 255, 225}},         {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 945, 4095, 225}},        {"txtPayer2", {240, 1185, 4095, 225}},
        {"txtAddress1", {240, 1425, 4095, 225}},    {"txtAddress2", {240, 1665, 4095, 225}},
        {"txt_E_CSZ", {240, 1905, 4095, 225}},      {"txt_E_Phone", {240, 2145, 4095, 225}},
        {"txtFedID", {240, 2625, 1815, 225}},       {"chkSSN", {2355, 2625, 620, 255}},
        {"txt_EE_SSN", {2980, 2625, 1350, 225}},    {"txt_EE_FName", {240, 3120, 1625, 225}},
        {"txtMI", {1890, 3120, 255, 225}, Qt::AlignCenter},
        {"txt_EE_LName", {2175, 3120, 1830, 225}},
        {"txtSuffix", {4035, 3120, 300, 225}, Qt::AlignCenter},
        {"txt_EE_Address", {240, 3580, 4095, 225}}, {"txt_EE_CSZ", {240, 4060, 4095, 225}},
        {"txtAcct", {240, 4560, 2775, 225}},        {"txtMSA", {4800, 1120, 1695, 225}},
        {"txt2000", {4800, 1900, 1695, 225}},       {"txt2001", {4800, 2390, 1695, 225}},
        {"txtRollover", {4800, 3100, 1695, 225}},   {"txtMarket", {6960, 3100, 1695, 225}},
        {"txtHSA", {5500, 3400, 255, 225}},         {"txtArcher", {5500, 3740, 255, 225}},
        {"txtChoice", {5500, 4060, 255, 225}},      {"lblFormYear", {6720, 1000, 1380, 600}},
        {"lblInstruction", {120, 4860, 2805, 225}},
        {"lblRecordUpdated", {3480, 4860, 4215, 255}, Qt::AlignCenter},
        {"cmdDelete", {120, 8640, 1380, 375}},      {"cmdCompPrint", {6120, 8640, 1380, 375}},
        {"cmdNew", {7560, 8640, 1380, 375}},        {"cmdSave", {9015, 8640, 1380, 375}},
    };
    face.Looks = {FrameLooks::Year(24)};
    return face;
}

} // namespace

const BoxTable& Boxes5498MSA()
{
    // The lambda runs once, so later calls return the same table. Form5498MSA() keeps its address
    // and relies on it staying put.
    static const BoxTable table(QStringLiteral("5498MSA"), [] {
        // The order in which the families are joined and the boxes appended below is the tab
        // order, so a box inserted here also changes how the user moves through the form.
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + payerFamily() + recipientFamily(QStringLiteral("R_"), false);
        // Gives shared boxes this form's wording. A name that matches no box changes nothing and
        // raises no error; txt_EE_CSZ is not listed and keeps the family's caption.
        for (Box& box : boxes) {
            if (box.Name == u"txtFedID")
                box.Caption = QStringLiteral("TRUSTEE'S Federal identification no. ");
            else if (box.Name == u"txt_EE_SSN")
                box.Caption = QStringLiteral("PARTICIPANT'S soc. sec. no.");
            else if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("Street address (including apt.no.)");
        }
        // Appended after the recipient's boxes and before Box 1, which is its place in the tab
        // order.
        Box acct = account();
        acct.Caption = QStringLiteral("Account number (see instructions)");
        boxes << acct
              << amountBox("txtMSA", "MSA_CONTRI", "1",
                           "Employee or self-employed person's Archer MSA contributions made in 2015 and 2016 "
                           "for 2015 ",
                           true)
              << amountBox("txt2000", "TOTAL_2000", "2", "Total contributions made in 2015 ", true)
              << amountBox("txt2001", "TOTAL_2001", "3",
                           "Total HSA or Archer MSA contributions made in 2016 for 2015 ", true)
              << amountBox("txtRollover", "ROLLOVER", "4", "Rollover contributions", false)
              << amountBox("txtMarket", "MARKET", "5", "Fair market value of HSA, Archer MSA, or MA MSA", true)
              << accountType("txtHSA", "HSA", "6", "HSA") << accountType("txtArcher", "ArcherMSA", "", "Archer MSA")
              << accountType("txtChoice", "MSACHOICE", "", "MA MSA") << description("txtDesc1", "DESC1")
              << description("txtDesc2", "DESC2");
        // The marks bold at 8.25 points.
        boxes = drawnApart(boxes, {"txtVoid", "txtCorrected", "txtHSA", "txtArcher", "txtChoice"}, std::nullopt, 8.25,
                           true);
        // The trustee's block, the two TINs, the city line, Box 1 and the lines of Box 6 in
        // a smaller print than the other captions.
        return captionedAt(boxes, 6,
                           {"txtPayer", "txtFedID", "txt_EE_SSN", "txt_EE_CSZ", "txtMSA", "txtHSA", "txtArcher",
                            "txtChoice"});
    }(), workBoxes());
    return table;
}

const ReturnForm& Form5498MSA()
{
    // Starts from the defaults of ReturnForm and sets only what differs on this form; whatever is
    // not named here keeps its default.
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("5498MSA");
        f.PurgeLabel = QStringLiteral("Clear 1098");
        f.TinKind = TinKindBox::Tickable;
        f.ShowsSsnMessage = false;
        // A plain pointer to the static table: the first call builds it here, and the form does
        // not own it.
        f.Boxes = &Boxes5498MSA();
        f.Name2Box.clear();
        ExclusiveMarks accountTypes;
        // These must be the names given to accountType in the box table; a fourth account type
        // would have to be added in both places.
        accountTypes.Boxes = {QStringLiteral("txtHSA"), QStringLiteral("txtArcher"), QStringLiteral("txtChoice")};
        accountTypes.TypingExclusive = false;
        f.Lines.ExclusiveMarkGroups = {accountTypes};
        f.Finished = FinishedRule::LeadingNumber;
        f.FlagReset = PersonFlagReset::EveryUnfinished;
        // The row is looked up by the TIN it was saved under, not by the one on the screen. A
        // return whose TIN the user has just corrected is therefore still found.
        f.UpdateFindsStoredTin = true;
        f.NameList = NameListLayout::ThreeBlanks;
        // Copies both box names as they stand at this point, so a change to PayerNameBox or TinBox
        // has to come before this line.
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.UnquotedBoxes = {QStringLiteral("txtDesc1"), QStringLiteral("txtDesc2")};
        // Index 2 is the third of the recipient messages; the others keep their default text.
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter an amount in Box 1.");
        f.NoAmountText = QStringLiteral("Please enter an amount in Box 1.");
        f.ChecksMoveFocus = false;
        f.AppliedForPasses = false;
        f.NoticeStays = true;
        f.InstructionSheet = QStringLiteral("i1099sa and 5498sa.pdf");
        f.CaptionPoints = 6.75;
        // Arial throughout, the boxes at 9 points but for those its box table draws apart;
        // the year at 24 points.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        // Replaces the whole face, so a change to a single part of f.Face has to follow this line.
        f.Face = face5498MSA();
        // Stores the function for the shared code to call later; nothing is rebuilt here.
        f.RebuildSummary = RebuildVoided1096;
        // Comes last because it receives the form as set so far; a field set on f afterwards would
        // not reach the returned form.
        return CompleteReturnForm(f);
    }();
    return form;
}
