/*
 * Builds the two descriptions the 5498 screen and its save routines run on: the table of boxes
 * with their captions, columns and key filters, and the form's settings. The shared payer and
 * recipient boxes are recaptioned, joined with the return's own boxes, adjusted for drawing and
 * wrapped in a BoxTable. Form5498 points at that table, adds the paper layout and plugs in the
 * check from mod5498. Both are made on the first call and kept for the life of the program. Boxes
 * are tied together by name, so a renamed box has to be renamed in its label, its position, the
 * drawing lists and the frm5498 constructor too.
 */
#include "Boxes5498.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod5498.h"

using namespace BoxRows;

namespace {

// The trustee's and participant's blocks, captioned as the paper form captions them.
QList<Box> partyBoxes()
{
    // The families come back as a fresh list, and the loop takes each box by reference so that the
    // new captions stay in it. Matching is by name, not position, so the order inside the families
    // does not matter here; a box that matches no name keeps its shared caption.
    QList<Box> boxes = payerFamily() + recipientFamily();
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("TRUSTEE'S or ISSUER'S federal identification no. ");
        else if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("PARTICIPIANT'S social security number");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt. no.)");
        else if (box.Name == u"txt_EE_CSZ")
            box.Caption = QStringLiteral("City or town, state or province, country, and ZIP or foreign postal code ");
    }
    // The account box is appended after the participant's boxes because the order of the table is
    // the tab order of the screen.
    Box acct = account();
    acct.Caption = QStringLiteral("Account number (see instructions)");
    return boxes << acct;
}

// Boxes 1 to 6 and 8 to 10 count for the finished test; every amount box counts as an
// entered amount.
Box money(const char* name, const char* column, const char* number, const char* caption, bool finished = true)
{
    // The literals are read as Latin-1, one byte to a character. A caption with a character
    // outside that set, such as a typographic apostrophe, would come out garbled here and would
    // need another conversion.
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), true);
    // The two counts are separate. Boxes 12b, 13a, 14a and 15a pass false, so an amount in 13a is
    // still an entered amount but does not count towards a finished return, while one in box 1
    // does both.
    b.CountsForFinished = finished;
    return b;
}

Box xMark(const char* name, const char* column, const char* number, const char* caption)
{
    return mark(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                QString::fromLatin1(caption));
}

// A code or year box with its own key filter.
Box code(const char* name, const char* column, const char* number, const char* caption, int length,
         std::function<std::optional<QChar>(QChar)> keys)
{
    // The filter gets one typed character and returns the character to use, or nothing. For box
    // 14b a typed q comes back as Q and a typed e gives nothing. A filter cannot judge the whole
    // text, so combinations such as D followed by R are left to LeaveCodeBox5498.
    Box b = text(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                 QString::fromLatin1(caption), BoxKind::Text, length);
    b.KeyFilter = std::move(keys);
    return b;
}

// The return's own boxes in tab order, which is also why the four marks of box 7 stand between
// boxes 6 and 8. Take care with the Roth columns, whose names are close: ROTHAMT is the box 3
// amount, ROTH the box 7 mark, ROTH_CONTRI the box 10 amount and ROTHCONV the hidden mark.
QList<Box> returnBoxes()
{
    // Ten characters hold a full MM/dd/yyyy, the pattern in which RmdDate5498 writes the stored
    // date back into this box.
    Box date = text(QStringLiteral("txtDate"), QStringLiteral("RMDDATE"), QStringLiteral("12a"),
                    QStringLiteral("RMD date"), BoxKind::Date, 10);
    // CrossChecks5498 uses the same constant, so a bad date is reported in the same words by the
    // box and by the check before saving.
    date.DateInvalidText = QString::fromLatin1(kInvalidDateText5498);
    date.DateLateText = QStringLiteral("The year cannot be greater than current year.");
    date.Guard = LeaveGuard::NavigatorPayer;
    date.StoresDateOrNull = true;
    // The Roth conversion mark: never shown, loaded with the return and written back as
    // it came; emptied with the return's other boxes.
    Box rothConversion = xMark("chkRothConv", "ROTHCONV", "", "");
    rothConversion.MarksChange = false;
    rothConversion.KeptHidden = true;
    return {money("txtIRA", "IRA_CONTRI", "1",
                  "IRA contributions (other than amount in boxes 2-4, 8-10, 13a, and 14a)"),
            money("txtRollover", "ROLLOVER", "2", "Rollover contributions"),
            money("txtRoth", "ROTHAMT", "3", "Roth IRA conversion amount"),
            money("txtRe_Contrib", "Re_Contrib", "4", "Recharacterized contributions"),
            money("txtMarket", "MARKET", "5", "Fair market value of account"),
            money("txtInsurance", "INSURANCE", "6", "Life insurance cost included in box 1"),
            xMark("chkIRA", "IRA", "7", "IRA"), xMark("chkSEP", "SEP", "", "SEP"),
            xMark("chkSIMPLE", "SIMPLE", "", "SIMPLE"), xMark("chkRoth", "ROTH", "", "Roth IRA"),
            money("txtSEP", "SEP_CONTRI", "8", "SEP contributions"),
            money("txtSIMPLE", "SIMPLE_CONTRI", "9", "SIMPLE contributions"),
            money("txtRothIRA", "ROTH_CONTRI", "10", "Roth IRA contributions"),
            xMark("txtRMD", "RMD", "11", "Check if RMD for 2016 "),
            date,
            money("txtRMDamount", "RMDAMOUNT", "12b", "RMD amount", false),
            money("txt13a", "TXT13A", "13a", "Postponed contributions", false),
            code("txt13b", "TXT13B", "13b", "Year", 4, &Year13bKey),
            code("txt13c", "TXT13C", "13c", "Code", 2, &Code13cKey),
            money("txt14a", "TXT14A", "14a", "Repayments", false),
            code("txt14b", "TXT14B", "14b", "Code", 2, &Code14bKey),
            money("txt15a", "TXT15A", "15a", "FMV of certain specified assets ", false),
            code("txt15b", "TXT15B", "15b", "Code(s)", 2, &Code15bKey),
            rothConversion};
}

// The paper form's face, laid out at its twips: every box and frame control where the form
// places it; its texts round them, each box's number at the top left corner of its box,
// its caption over it (the box 7 marks' captions on their left) and the "$" left of an
// amount; the title column right of box 1 and the far right column of the form's name, the
// department and the notice; its red grid drawn as the borders of the boxes' cells.
PaperFace face5498()
{
    // Sizes and positions are in twips, 1440 to the inch, and a rectangle is left, top, width,
    // height. The client area of 9675 by 9075 is therefore about 6.7 by 6.3 inches, or 645 by 605
    // pixels at 96 dots per inch. The lowest buttons end at 8640 + 375 = 9015, just inside it.
    PaperFace face;
    face.Client = {9675, 9075};
    face.Grid = Inks::Red;
    // The trustee's lines under their caption, the participant's name and its second line,
    // and the four marks of box 7 are one box of the paper form each.
    face.Cells = {
        {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"},
        {"txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2"},
        {"chkIRA", "chkSEP", "chkSIMPLE", "chkRoth"},
    };
    const TextLook formWord{std::nullopt, 9.75, false, false};
    // The second argument of a number or caption ties it to its box. Captions given without words
    // belong to boxes whose caption is set in the box table; txtPayer and txt_EE_FName are not
    // recaptioned in partyBoxes, so their words are written out here. The parts of one box are
    // placed separately and have to move together: box 1 has its number at top 510, its caption at
    // 525, and its "$" and its field in Places both at 1080.
    face.Labels = {
        PaperTexts::FormWord("lblFormWord", {240, 170, 615, 255}),
        PaperTexts::FormName("lblFormName", "5498", {900, 120, 1000, 320}),
        PaperTexts::MarkWord("lblVoid", "VOID", {3225, 165, 855, 225}),
        PaperTexts::MarkWord("lblCorrected", "CORRECTED", {5040, 165, 2415, 225}),
        PaperTexts::Omb("lblOmb", "OMB No. 1545--0747", {6120, 510, 1920, 210}),
        WordsAt("lblTitleForm", "Form", {6120, 1380, 450, 240}, formWord),
        PaperTexts::TitleName("lblTitleName", "5498", {6570, 1365, 720, 270}),
        WordsAt("lblTitle", "IRA Contribution Information ", {8040, 510, 1575, 840}, {std::nullopt, 12, true, false},
                Qt::AlignRight),
        PaperTexts::Treasury("lblTreasury", {8040, 1395, 1575, 210}, 6.75),
        WordsAt("lblNotice",
                "This is important tax information and is being furnished to the Internal Revenue Service. If you "
                "are required to file a return, a negligence penalty or other sanction may be imposed on you if this "
                "income is taxable and the IRS determines that it has not been reported.",
                {8160, 3060, 1455, 2565}, {std::nullopt, 6.75, false, false}, Qt::AlignRight),
        // The trustee and the participant.
        CaptionAt("lblTrustee", "txtPayer", {180, 510, 3975, 330},
                  "TRUSTEE\u2019S or ISSUER'S name, street address, city or town, state or province, country, and "
                  "ZIP or foreign postal code "),
        CaptionAt("lblTrusteeTin", "txtFedID", {180, 2400, 1860, 330}),
        CaptionAt("lblParticipantTin", "txt_EE_SSN", {2160, 2400, 1995, 330}),
        CaptionAt("lblParticipantName", "txt_EE_FName", {180, 3030, 3975, 180}, "PARTICIPIANT'S name"),
        CaptionAt("lblStreet", "txt_EE_Address", {180, 3870, 3975, 180}),
        CaptionAt("lblCity", "txt_EE_CSZ", {180, 4560, 3975, 330}),
        CaptionAt("lblAccount", "txtAcct", {180, 5895, 3975, 180}),
        // Boxes 1 to 15b.
        NumberAt("lblNumber1", "txtIRA", {4320, 510, 225, 210}),
        CaptionAt("lblCaption1", "txtIRA", {4650, 525, 1410, 495}),
        DollarAt("lblDollar1", {4335, 1080, 195, 225}),
        NumberAt("lblNumber2", "txtRollover", {4320, 1365, 225, 210}),
        CaptionAt("lblCaption2", "txtRollover", {4650, 1380, 1410, 165}),
        DollarAt("lblDollar2", {4335, 1560, 195, 225}),
        NumberAt("lblNumber3", "txtRoth", {4320, 1815, 225, 210}),
        CaptionAt("lblCaption3", "txtRoth", {4650, 1830, 1410, 195}),
        DollarAt("lblDollar3", {4335, 2030, 195, 225}),
        NumberAt("lblNumber4", "txtRe_Contrib", {6150, 1815, 225, 210}),
        CaptionAt("lblCaption4", "txtRe_Contrib", {6480, 1830, 1530, 195}),
        DollarAt("lblDollar4", {6270, 2030, 195, 225}),
        NumberAt("lblNumber5", "txtMarket", {4320, 2315, 225, 210}),
        CaptionAt("lblCaption5", "txtMarket", {4650, 2330, 1410, 330}),
        DollarAt("lblDollar5", {4335, 2745, 195, 225}),
        NumberAt("lblNumber6", "txtInsurance", {6150, 2315, 225, 210}),
        CaptionAt("lblCaption6", "txtInsurance", {6480, 2330, 1530, 330}),
        DollarAt("lblDollar6", {6270, 2745, 195, 225}),
        NumberAt("lblNumber7", "chkIRA", {4320, 3010, 225, 210}),
        CaptionAt("lblIra", "chkIRA", {4560, 3025, 330, 180}),
        CaptionAt("lblSep", "chkSEP", {5280, 3025, 330, 180}),
        CaptionAt("lblSimple", "chkSIMPLE", {6090, 3025, 480, 180}),
        CaptionAt("lblRothIra", "chkRoth", {7020, 3025, 560, 180}),
        NumberAt("lblNumber8", "txtSEP", {4320, 3280, 225, 210}),
        CaptionAt("lblCaption8", "txtSEP", {4650, 3295, 1410, 165}),
        DollarAt("lblDollar8", {4335, 3480, 195, 225}),
        NumberAt("lblNumber9", "txtSIMPLE", {6150, 3280, 225, 210}),
        CaptionAt("lblCaption9", "txtSIMPLE", {6480, 3295, 1530, 165}),
        DollarAt("lblDollar9", {6270, 3480, 195, 225}),
        NumberAt("lblNumber10", "txtRothIRA", {4320, 3750, 225, 210}),
        CaptionAt("lblCaption10", "txtRothIRA", {4650, 3765, 1410, 165}),
        DollarAt("lblDollar10", {4335, 3950, 195, 225}),
        NumberAt("lblNumber11", "txtRMD", {6150, 3750, 225, 210}),
        CaptionAt("lblCaption11", "txtRMD", {6480, 3765, 1530, 165}),
        NumberAt("lblNumber12a", "txtDate", {4320, 4235, 225, 210}),
        CaptionAt("lblCaption12a", "txtDate", {4650, 4250, 1410, 165}),
        NumberAt("lblNumber12b", "txtRMDamount", {6150, 4235, 225, 210}),
        CaptionAt("lblCaption12b", "txtRMDamount", {6480, 4250, 1530, 165}),
        DollarAt("lblDollar12b", {6270, 4440, 195, 225}),
        NumberAt("lblNumber13a", "txt13a", {4320, 4725, 225, 210}),
        CaptionAt("lblCaption13a", "txt13a", {4650, 4740, 1410, 165}),
        DollarAt("lblDollar13a", {4335, 4920, 195, 225}),
        NumberAt("lblNumber13b", "txt13b", {6150, 4725, 225, 210}),
        CaptionAt("lblCaption13b", "txt13b", {6480, 4740, 585, 165}),
        NumberAt("lblNumber13c", "txt13c", {7200, 4725, 225, 210}),
        CaptionAt("lblCaption13c", "txt13c", {7590, 4740, 420, 165}),
        NumberAt("lblNumber14a", "txt14a", {4320, 5205, 225, 210}),
        CaptionAt("lblCaption14a", "txt14a", {4650, 5220, 1410, 165}),
        DollarAt("lblDollar14a", {4335, 5390, 195, 225}),
        NumberAt("lblNumber14b", "txt14b", {6150, 5205, 225, 210}),
        CaptionAt("lblCaption14b", "txt14b", {6480, 5220, 1530, 165}),
        NumberAt("lblNumber15a", "txt15a", {4320, 5675, 225, 210}),
        CaptionAt("lblCaption15a", "txt15a", {4650, 5690, 1410, 360}),
        DollarAt("lblDollar15a", {4320, 6105, 195, 225}),
        NumberAt("lblNumber15b", "txt15b", {6150, 5675, 225, 210}),
        CaptionAt("lblCaption15b", "txt15b", {6480, 5690, 1530, 360}),
    };
    // The keys are object names, and they cover the frame's labels and buttons as well as the
    // boxes. The two hints are placed here too, though frm5498 makes them itself. The one for box
    // 14b starts at 7080, clear of its field, which ends at 6480 + 500 = 6980, but it lies across
    // the right part of that box's caption, which runs from 6480 to 8010.
    face.Places = {
        {"txtVoid", {2900, 165, 255, 225}},          {"txtCorrected", {4720, 165, 255, 225}},
        {"txtPayer", {240, 840, 3855, 225}},         {"txtPayer2", {240, 1080, 3855, 225}},
        {"txtAddress1", {240, 1320, 3855, 225}},     {"txtAddress2", {240, 1560, 3855, 225}},
        {"txt_E_CSZ", {240, 1800, 3855, 225}},       {"txt_E_Phone", {240, 2040, 3855, 225}},
        {"txtFedID", {240, 2745, 1695, 225}},        {"chkSSN", {2115, 2745, 620, 255}},
        {"txt_EE_SSN", {2740, 2745, 1350, 225}},     {"txt_EE_FName", {240, 3240, 1525, 225}},
        {"txtMI", {1785, 3240, 255, 225}, Qt::AlignCenter},
        {"txt_EE_LName", {2070, 3240, 1710, 225}},
        {"txtSuffix", {3795, 3240, 300, 225}, Qt::AlignCenter},
        {"txtName2", {240, 3480, 3855, 225}},        {"txt_EE_Address", {240, 4080, 3855, 225}},
        {"txt_EE_CSZ", {240, 4920, 3855, 225}},      {"txtAcct", {240, 6105, 2655, 225}},
        {"txtIRA", {4560, 1080, 1455, 225}},         {"txtRollover", {4560, 1560, 1455, 225}},
        {"txtRoth", {4560, 2030, 1455, 225}},        {"txtRe_Contrib", {6480, 2030, 1455, 225}},
        {"txtMarket", {4560, 2745, 1455, 225}},      {"txtInsurance", {6480, 2745, 1455, 225}},
        {"chkIRA", {4910, 3010, 255, 210}},          {"chkSEP", {5640, 3010, 255, 210}},
        {"chkSIMPLE", {6630, 3010, 255, 210}},       {"chkRoth", {7610, 3010, 255, 210}},
        {"txtSEP", {4560, 3480, 1455, 225}},         {"txtSIMPLE", {6480, 3480, 1455, 225}},
        {"txtRothIRA", {4560, 3950, 1455, 225}},     {"txtRMD", {6960, 3960, 255, 210}},
        {"txtDate", {4560, 4440, 1455, 225}, Qt::AlignCenter},
        {"txtRMDamount", {6480, 4440, 1455, 225}},   {"txt13a", {4560, 4920, 1455, 225}},
        {"txt13b", {6480, 4920, 615, 225}, Qt::AlignCenter},
        {"txt13c", {7560, 4920, 420, 225}, Qt::AlignCenter},
        {"txt14a", {4560, 5390, 1455, 225}},
        {"txt14b", {6480, 5390, 500, 225}, Qt::AlignCenter},
        {"txt15a", {4515, 6105, 1455, 225}},
        {"txt15b", {6435, 6105, 500, 225}, Qt::AlignCenter},
        {"lblFormYear", {6120, 720, 1920, 555}, Qt::AlignCenter},
        {"lblBox14b", {7080, 5200, 900, 400}},       {"lblBox15b", {7080, 5680, 900, 630}},
        {"lblInstruction", {120, 6435, 2505, 225}},
        {"lblRecordUpdated", {3480, 6440, 3975, 255}, Qt::AlignCenter},
        {"lblTaxCount", {2520, 8280, 1095, 210}},    {"lblSelect", {5640, 8160, 1695, 345}},
        {"cboAmount", {7380, 8175, 1950, 345}},
        {"cmdDelete", {120, 8640, 1380, 375}},       {"cmdCompPrint", {5280, 8640, 1380, 375}},
        {"cmdNew", {6720, 8640, 1380, 375}},         {"cmdSave", {8175, 8640, 1380, 375}},
    };
    // This assignment replaces the whole list of looks, so it has to come before the year and the
    // hints are added; placed after them it would drop both.
    face.Looks = FrameLooks::Buttons(ScreenFace::Arial, 9);
    face.Looks << FrameLooks::Year(24);
    for (const char* hint : {"lblBox14b", "lblBox15b"})
        face.Looks.append({QString::fromLatin1(hint), {ScreenFace::Arial, 8.25, false, false}});
    return face;
}

} // namespace

// A function-local static is built once, on the first call, and the language guards that step
// between threads. Callers may keep the reference or its address, as Form5498 does. Nothing run
// while the table is being built may call Boxes5498 or Form5498, since that could re-enter an
// unfinished initialisation.
const BoxTable& Boxes5498()
{
    // The marks, the year and the codes bold at 8.25 points; the date bold.
    static const BoxTable table(QStringLiteral("5498"), [] {
        // Flags, parties and return are joined in tab order before any drawing is set, so that one
        // list of names can reach boxes from different families, such as txtVoid and txt13b.
        QList<Box> boxes = drawnApart(flagsFamily() + partyBoxes() + returnBoxes(),
                                      {"txtVoid", "txtCorrected", "chkIRA", "chkSEP", "chkSIMPLE", "chkRoth", "txtRMD",
                                       "txt13b", "txt13c", "txt14b", "txt15b"},
                                      std::nullopt, 8.25, true);
        // The date takes a pass of its own because its size argument differs from the marks' 8.25.
        // It works on the result of the first pass; starting again from the joined families would
        // lose the looks just set.
        boxes = drawnApart(boxes, {"txtDate"}, std::nullopt, 0, true);
        // The captions too long for their boxes' room in the form's face: narrow.
        return captionedIn(boxes, ScreenFace::ArialNarrow, {"txtIRA", "txtRoth", "txtRe_Contrib", "txt15a"});
    }(), [] {
        // The recipient clear empties the payer's hidden city pieces and keeps the
        // participant's, which go with the full clear only.
        QList<Box> work = workFamily();
        for (Box& box : work) {
            // Only the group changes. The names stay as they are, so the frm5498 constructor still
            // finds these three boxes under them.
            if (box.Name == u"txtEE_City" || box.Name == u"txtEE_State" || box.Name == u"txtEE_Zip")
                box.Group = BoxGroup::Payer;
        }
        return work;
    }());
    return table;
}

// The settings are filled into a local form, completed and then kept. CrossChecks5498 is stored by
// address only and must not run during this step, because it calls Form5498 for the caption and
// would re-enter the static being built.
const ReturnForm& Form5498()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("5498");
        f.PurgeLabel = QStringLiteral("Clear 5498");
        // The count notice is a label of nine blanks.
        f.TaxCountText = QString(9, u' ');
        f.NoticeStays = true;
        f.ShowsSsnMessage = false;
        f.Boxes = &Boxes5498();
        // The boxes meant are those where money() leaves CountsForFinished true, so changing that
        // argument in returnBoxes changes which returns pass as finished.
        f.Finished = FinishedRule::CountedBoxes;
        f.TransactionColumn = QStringLiteral("MARKET");
        f.UpdateFindsStoredTin = true;
        // Both names are read from the form's own defaults, so a different payer name or TIN box
        // would have to be set above this line to be picked up here.
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        // The index counts from zero: this replaces the third recipient message and leaves the
        // others at their shared wording.
        f.RequiredFields.Recipient[2] = QStringLiteral("- Recipient address is required.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter at least one amount.");
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks5498;
        f.TinKind = TinKindBox::Hidden;
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        f.InstructionSheet = QStringLiteral("i1099r and 5498.pdf");
        // The form prints its captions at 5.25 to 6.75 points, naming no box's size.
        f.CaptionPoints = 6.75;
        // Arial throughout, the boxes, the buttons and the "$" signs at 9 points, the year
        // at 24 and the code hints at 8.25.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        // The general size for the boxes; the marks, the year and the codes were given 8.25 in
        // Boxes5498.
        f.BoxPoints = 9;
        // Its grid red.
        f.Face = face5498();
        f.RebuildSummary = RebuildVoided1096;
        // What is kept is the result of this call, not f itself, so a setting belongs above this
        // line.
        return CompleteReturnForm(f);
    }();
    return form;
}
