/*
 * Defines the 1099-R form for the shared return code: its boxes, state and local lines, paper
 * layout and rules for checking and saving. Small helpers take a box, change some settings and
 * hand it back, so a table row is composed by nesting calls. Boxes1099R() builds the table once;
 * Form1099R() points at it, adds lines, rules and face, and finishes with CompleteReturnForm. Box
 * names tie the parts together: the same string stands in the table, the lines, the clearing order
 * and the face, so a renamed box has to change in all of them.
 */
#include "Boxes1099R.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099R.h"

using namespace BoxRows;

namespace {

// Works on its own copy, so a ready-made box such as account() can get this form's caption within
// the expression that adds it to the table.
Box captioned(Box box, const QString& caption)
{
    box.Caption = caption;
    return box;
}

// The boxes the paper form prints smaller than the others: the marks, the state and local
// amounts; a narrow face for the numbers that need the room.
constexpr qreal kSmallPoints = 8.25;

// Changes the size only and leaves the typeface alone. The size set here takes the place of the 9
// points that Form1099R() gives the boxes in general.
Box small(Box box)
{
    box.Points = kSmallPoints;
    return box;
}

// Sets typeface and size together, unlike small, so the two need not be combined.
Box narrow(Box box)
{
    return drawnIn(std::move(box), ScreenFace::ArialNarrow, kSmallPoints);
}

// State line n: box 12 (tax), box 13 (state and the payer's number), box 14 (state
// distribution, left alone while no payer is shown). Both lines' code and number are
// written by the first-return insert and the update; the number keeps its case. Typed
// texts are limited as on the paper form; loaded ones hold what their column holds.
StateLineRows stateLineRows(int n)
{
    const QString i = QString::number(n);
    // The four box names come first, then their four columns in the same order. For n = 1 the
    // boxes are txt10_1, txtState_1, txtStateLn_1 and txt12_1. The numbers inside the names are
    // not those on the form: txt10_1 is shown as box 12 and txt12_1 as box 14.
    StateLineRows rows = stateLine(n, "txt10_" + i, "txtState_" + i, "txtStateLn_" + i, "txt12_" + i, "TXT10_" + i,
                                   "TXTSTATE_" + i, "TXTSTATELN_" + i, "TXT12_" + i,
                                   {"TXTSTATE_" + i, "TXTSTATELN_" + i, "TXTSTATELN_" + i + "B", "TXT12_" + i},
                                   false);
    // Both state lines use this same text, so the message doesn't say which of them is incomplete.
    rows.line.PairText = QStringLiteral("For Box 13 both State Code and ID must be entered.");
    // Matched by position to the boxes of the line: tax, state code, payer's number, distribution.
    // Both lists need an entry for each box in rows.boxes. Box 13 is made of two boxes, so its
    // number stands twice, while its caption belongs to the state code and the payer's number has
    // none.
    const QStringList numbers{"12", "13", "13", "14"};
    const QStringList captions{"State tax withheld", "State / Payer's  state  no.", QString(), "State distribution"};
    for (qsizetype at = 0; at < rows.boxes.size(); ++at) {
        // A reference, so the settings below land in the rows that are returned and not in a copy.
        Box& box = rows.boxes[at];
        box.Number = numbers.at(at);
        box.Caption = captions.at(at);
        if (box.Kind == BoxKind::StateCode || box.Kind == BoxKind::StateNumber)
            box.Writes = BoxWrite::Insert | BoxWrite::Update;
        // The payer's number is drawn narrow and the amounts small. The state code takes neither
        // branch and keeps the form's general size.
        if (box.Kind == BoxKind::StateNumber) {
            // Hands every typed character back as it came, which is how small letters survive in
            // the number.
            box.KeyFilter = [](QChar typed) { return std::optional<QChar>(typed); };
            // The limit moves from the box's content to the typing. A stored number of 20
            // characters is still shown whole, while typing stops at 15.
            box.MaxLength = 0;
            box.TypedLimit = 15;
            // The copy that comes back carries the filter and the limits set above, so assigning
            // it over the box loses nothing.
            box = narrow(box);
        } else if (IsAmountKind(box.Kind)) {
            box = small(box);
        }
    }
    return rows;
}

// Local line n: box 15 (tax), box 16 (locality), box 17 (distribution). Box 15 of the
// second line does not cut its text at "..".
QList<Box> localLineBoxes(int n)
{
    const QString i = QString::number(n);
    // As on the state lines, names and printed numbers differ: txt13_1 is box 15, txt14_1 box 16
    // and txt15_1 box 17.
    Box tax = small(amount("txt13_" + i, "TXT13_" + i, "15", "Local tax withheld", false));
    tax.CutsDoublePoint = n == 1;
    Box locality = text("txt14_" + i, "TXT14_" + i, "16", "Name of locality");
    locality.TypedLimit = 15;
    return {tax, locality, small(amount("txt15_" + i, "TXT15_" + i, "17", "Local distribution", false))};
}

// Gives the names that tie the three boxes of a local line together, for the form's line rules.
// stateLine delivers such a record along with its boxes, but here the boxes come from
// localLineBoxes, so the names in both functions have to be kept the same.
LocalLine localLine(int n)
{
    const QString i = QString::number(n);
    return {"txt13_" + i, "txt14_" + i, "txt15_" + i, "TXT13_" + i, {}};
}

// An X box that Backspace also empties and that entering leaves unselected.
Box clearableMark(const QString& name, const QString& column, const QString& number, const QString& caption,
                  BoxKind kind)
{
    Box box = mark(name, column, number, caption);
    // The caller picks the kind: ExclusiveMark for the two marks of box 2b, plain Mark for the IRA
    // box, which has no partner.
    box.Kind = kind;
    box.KeyFilter = MarkKey1099R;
    box.SelectOnEntry = false;
    return box;
}

// Used for the percentages in boxes 8 and 9a. These are text boxes and not amounts:
// PercentKey1099R decides which characters get in, and typing ends after two of them, as in "50".
Box percent(const QString& name, const QString& column, const QString& number, const QString& caption)
{
    Box box = text(name, column, number, caption);
    box.KeyFilter = PercentKey1099R;
    box.TypedLimit = 2;
    return box;
}

// The paper form's face, laid out at its twips: every box and frame control where the form
// places it, its texts at the places of the paper form's boxes (each number at the top left
// corner of its box, its caption beside it, the "$" left of the amount), and its red grid
// drawn as the borders of the boxes' cells, dotted round boxes 1, 2a and 4.
PaperFace face1099R()
{
    PaperFace face;
    // Width and height in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so
    // this face is 688 by 605 pixels.
    face.Client = {10320, 9075};
    face.Grid = Inks::Red;
    // Each pass begins with a fresh PaperRule, so whatever is not set here keeps its default.
    for (const char* dotted : {"txtGrossDist", "txt2a", "txtFedTax"}) {
        PaperRule round;
        round.Around = QString::fromLatin1(dotted);
        round.Style = RuleStyle::Dotted;
        face.Rules << round;
    }
    // The payer's lines under their caption, the name's parts and its second line, the
    // account number with the notice under it, and each box of two lines or two marks are
    // one box of the paper form each.
    face.Cells = {
        {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"},
        {"txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2"},
        {"txtAcct", "lblSSNMessage"},
        {"txt2b_1", "txt2b_2"},
        {"txt8", "txt8Percent"},
        {"txt10_1", "txt10_2"},
        {"txtState_1", "txtStateLn_1", "txtState_2", "txtStateLn_2"},
        {"txt12_1", "txt12_2"},
        {"txt13_1", "txt13_2"},
        {"txt14_1", "txt14_2"},
        {"txt15_1", "txt15_2"},
    };
    face.Inks = {{"lblFormYear", Inks::DarkRed}};
    const TextLook formWord{std::nullopt, 9.75, false, false};
    // Made ahead of the list because its ink is taken off again afterwards, which can't be done
    // inside the braces below.
    PaperLabel efile = WordsAt("lblEfileMsg",
                               "This form can be e-filed through the software by clicking E-file in the menu bar ",
                               {240, 7320, 9615, 300}, {std::nullopt, 12.75, true, false}, Qt::AlignHCenter);
    efile.Ink.reset();
    // Rectangles are left, top, width and height in twips. Box 1 shows the pattern: its number
    // starts at 4455 and is 225 wide, so it ends at 4680, and the caption begins at 4695. The "$"
    // runs from 4470 to 4665, just short of the amount box at 4680. Most captions name only their
    // box, whose wording stands in the box table; those for the payer and the recipient's name
    // bring their own words.
    face.Labels = {
        PaperTexts::FormWord("lblFormWord", {240, 170, 615, 255}),
        PaperTexts::FormName("lblFormName", "1099-R", {900, 120, 1200, 320}),
        PaperTexts::MarkWord("lblVoid", "VOID", {3225, 180, 855, 225}),
        PaperTexts::MarkWord("lblCorrected", "CORRECTED", {5040, 180, 2415, 225}),
        PaperTexts::Omb("lblOmb", "OMB No. 1545--0119", {6240, 510, 1380, 210}),
        WordsAt("lblTitleForm", "Form", {6300, 1395, 450, 240}, formWord),
        PaperTexts::TitleName("lblTitleName", "1099-R", {6720, 1380, 840, 270}),
        WordsAt("lblTitle",
                "Distributions From Pensions, Annuities, Retirement or Profit--Sharing Plans, IRAs, Insurance "
                "Contracts, etc. ",
                {7680, 510, 2460, 1200}, {std::nullopt, 9.75, true, false}, Qt::AlignRight),
        WordsAt("lblReport",
                "Report this income on your Federal tax return. If this form shows Federal income tax withheld in "
                "box 4, attach this copy to your return.",
                {8580, 1920, 1560, 1740}, {std::nullopt, 8.25, true, false}, Qt::AlignRight),
        WordsAt("lblFurnished", "This information is being furnished to the Internal Revenue Service.",
                {8580, 3780, 1560, 840}, {std::nullopt, 8.25, false, false}, Qt::AlignRight),
        efile,
        // The payer and the recipient.
        CaptionAt("lblPayer", "txtPayer", {180, 510, 4035, 345},
                  "PAYER'S name, street address, city or town, state or province, country, and ZIP or foreign "
                  "postal code"),
        CaptionAt("lblPayerTin", "txtFedID", {180, 2385, 1920, 345}),
        CaptionAt("lblRecipientTin", "txt_EE_SSN", {2300, 2385, 1915, 345}),
        CaptionAt("lblName", "txt_EE_FName", {180, 3040, 4035, 170}, "RECIPIENT'S name"),
        CaptionAt("lblStreet", "txt_EE_Address", {180, 3755, 4035, 180}),
        CaptionAt("lblCity", "txt_EE_CSZ", {180, 4230, 4035, 345}),
        NumberAt("lblNumber10", "txtBlank2", {180, 4950, 225, 210}),
        CaptionAt("lblCaption10", "txtBlank2", {500, 4950, 1600, 345}),
        DollarAt("lblDollar10", {300, 5370, 195, 225}),
        NumberAt("lblNumber11", "txtDate", {2220, 4950, 225, 210}),
        CaptionAt("lblCaption11", "txtDate", {2500, 4950, 1700, 345}),
        CaptionAt("lblAccount", "txtAcct", {180, 5655, 4035, 180}),
        // Boxes 1 to 9b.
        NumberAt("lblNumber1", "txtGrossDist", {4455, 510, 225, 210}),
        CaptionAt("lblCaption1", "txtGrossDist", {4695, 525, 1440, 180}),
        DollarAt("lblDollar1", {4470, 915, 195, 225}),
        NumberAt("lblNumber2a", "txt2a", {4455, 1200, 225, 210}),
        CaptionAt("lblCaption2a", "txt2a", {4695, 1215, 1440, 180}),
        DollarAt("lblDollar2a", {4470, 1635, 195, 225}),
        NumberAt("lblNumber2b", "txt2b_1", {4455, 1920, 225, 210}),
        CaptionAt("lblCaption2b1", "txt2b_1", {4695, 1935, 1200, 345}),
        CaptionAt("lblCaption2b2", "txt2b_2", {6960, 2115, 1000, 180}),
        NumberAt("lblNumber3", "txt3", {4455, 2385, 225, 210}),
        CaptionAt("lblCaption3", "txt3", {4695, 2400, 1725, 330}),
        DollarAt("lblDollar3", {4470, 2740, 195, 225}),
        NumberAt("lblNumber4", "txtFedTax", {6510, 2385, 225, 210}),
        CaptionAt("lblCaption4", "txtFedTax", {6735, 2400, 1680, 180}),
        DollarAt("lblDollar4", {6510, 2740, 195, 225}),
        NumberAt("lblNumber5", "txt5", {4455, 3040, 225, 210}),
        CaptionAt("lblCaption5", "txt5", {4695, 3055, 1725, 400}),
        DollarAt("lblDollar5", {4470, 3470, 195, 225}),
        NumberAt("lblNumber6", "txt6", {6510, 3040, 225, 210}),
        CaptionAt("lblCaption6", "txt6", {6735, 3055, 1680, 400}),
        DollarAt("lblDollar6", {6510, 3470, 195, 225}),
        NumberAt("lblNumber7", "txt7", {4455, 3755, 225, 210}),
        CaptionAt("lblCaption7", "txt7", {4695, 3770, 840, 330}),
        CaptionAt("lblIraCaption", "txtIRA", {5640, 3770, 780, 330}),
        NumberAt("lblNumber8", "txt8", {6510, 3755, 225, 210}),
        CaptionAt("lblCaption8", "txt8", {6735, 3770, 1085, 180}),
        DollarAt("lblDollar8", {6495, 4180, 180, 225}),
        CaptionAt("lblPercent8", "txt8Percent", {8265, 4180, 150, 225}),
        NumberAt("lblNumber9a", "txt9aPercent", {4455, 4465, 225, 210}),
        CaptionAt("lblCaption9a", "txt9aPercent", {4695, 4480, 1725, 180}),
        WordsAt("lblPercent9a", "%", {6105, 4660, 150, 225}),
        NumberAt("lblNumber9b", "txt9b", {6510, 4465, 225, 210}),
        CaptionAt("lblCaption9b", "txt9b", {6735, 4480, 1680, 180}),
        DollarAt("lblDollar9b", {6510, 4660, 195, 225}),
        // The state and local lines.
        NumberAt("lblNumber12", "txt10_1", {4455, 4950, 225, 210}),
        CaptionAt("lblCaption12", "txt10_1", {4695, 4965, 1560, 180}),
        DollarAt("lblDollar12a", {4470, 5130, 195, 225}),
        DollarAt("lblDollar12b", {4470, 5370, 195, 225}),
        NumberAt("lblNumber13", "txtState_1", {6345, 4950, 225, 210}),
        CaptionAt("lblCaption13", "txtState_1", {6600, 4965, 1880, 180}),
        NumberAt("lblNumber14", "txt12_1", {8625, 4950, 225, 210}),
        CaptionAt("lblCaption14", "txt12_1", {8880, 4965, 1300, 180}),
        DollarAt("lblDollar14a", {8685, 5130, 195, 225}),
        DollarAt("lblDollar14b", {8685, 5370, 195, 225}),
        NumberAt("lblNumber15", "txt13_1", {4455, 5655, 225, 210}),
        CaptionAt("lblCaption15", "txt13_1", {4695, 5670, 1560, 180}),
        DollarAt("lblDollar15a", {4470, 5860, 195, 225}),
        DollarAt("lblDollar15b", {4470, 6100, 195, 225}),
        NumberAt("lblNumber16", "txt14_1", {6345, 5655, 225, 210}),
        CaptionAt("lblCaption16", "txt14_1", {6600, 5670, 1820, 180}),
        NumberAt("lblNumber17", "txt15_1", {8625, 5655, 225, 210}),
        CaptionAt("lblCaption17", "txt15_1", {8880, 5670, 1300, 180}),
        DollarAt("lblDollar17a", {8685, 5860, 195, 225}),
        DollarAt("lblDollar17b", {8685, 6100, 195, 225}),
    };
    // The places of the controls themselves, in the same twips as the labels. Lines that belong
    // together are 240 apart: txt10_1 lies at 5130 and txt10_2 at 5370, which with a height of 225
    // leaves a gap of 15, or one pixel at 96 dots per inch. Labels keep coordinates of their own,
    // so moving a box means moving its number, caption and "$" above as well. txtBlank1 has no
    // place here because it stays hidden.
    face.Places = {
        {"txtVoid", {2900, 180, 255, 225}},          {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 880, 3975, 225}},         {"txtPayer2", {240, 1120, 3975, 225}},
        {"txtAddress1", {240, 1360, 3975, 225}},     {"txtAddress2", {240, 1600, 3975, 225}},
        {"txt_E_CSZ", {240, 1840, 3975, 225}},       {"txt_E_Phone", {240, 2080, 3975, 225}},
        {"txtFedID", {240, 2740, 1860, 225}},        {"chkSSN", {2300, 2740, 620, 255}},
        {"txt_EE_SSN", {2960, 2740, 1260, 225}},     {"txt_EE_FName", {240, 3210, 1625, 225}},
        {"txtMI", {1885, 3210, 255, 225}, Qt::AlignCenter},
        {"txt_EE_LName", {2170, 3210, 1710, 225}},
        {"txtSuffix", {3910, 3210, 300, 225}, Qt::AlignCenter},
        {"txtName2", {240, 3470, 3975, 225}},        {"txt_EE_Address", {240, 3940, 3975, 225}},
        {"txt_EE_CSZ", {240, 4650, 3975, 225}},      {"txtAcct", {240, 5865, 3975, 225}},
        {"txtGrossDist", {4680, 915, 1455, 225}},    {"txt2a", {4680, 1635, 1455, 225}},
        {"txt2b_1", {5920, 2100, 255, 225}},         {"txt2b_2", {7980, 2100, 255, 225}},
        {"txt3", {4680, 2740, 1455, 225}},           {"txtFedTax", {6720, 2740, 1575, 225}},
        {"txt5", {4680, 3470, 1455, 225}},           {"txt6", {6720, 3470, 1575, 225}},
        {"txt7", {4680, 4180, 855, 225}, Qt::AlignCenter},
        {"txtIRA", {5760, 4180, 375, 225}},          {"txt8", {6680, 4180, 1140, 225}},
        {"txt8Percent", {7900, 4180, 350, 225}, Qt::AlignCenter},
        {"txt9aPercent", {5715, 4660, 375, 225}, Qt::AlignCenter},
        {"txt9b", {6720, 4660, 1695, 225}},
        {"txt10_1", {4680, 5130, 1575, 225}},
        {"txtState_1", {6480, 5130, 520, 225}, Qt::AlignCenter},
        {"txtStateLn_1", {7040, 5130, 1440, 225}},   {"txt12_1", {8880, 5130, 1300, 225}},
        {"txt10_2", {4680, 5370, 1575, 225}},
        {"txtState_2", {6480, 5370, 520, 225}, Qt::AlignCenter},
        {"txtStateLn_2", {7040, 5370, 1440, 225}},   {"txt12_2", {8880, 5370, 1300, 225}},
        {"txt13_1", {4680, 5860, 1575, 225}},        {"txt14_1", {6600, 5860, 1820, 225}},
        {"txt15_1", {8880, 5860, 1300, 225}},        {"txt13_2", {4680, 6100, 1575, 225}},
        {"txt14_2", {6600, 6100, 1820, 225}},        {"txt15_2", {8880, 6100, 1300, 225}},
        {"txtBlank2", {500, 5370, 1570, 225}},
        {"txtDate", {2760, 5280, 975, 225}, Qt::AlignCenter},
        {"lblFormYear", {6240, 735, 1380, 555}, Qt::AlignCenter},
        {"lblSSNMessage", {240, 6120, 2775, 205}},   {"lblInstruction", {120, 6435, 2670, 225}},
        {"lblRecordUpdated", {3480, 6440, 4095, 255}, Qt::AlignCenter},
        {"lblTaxCount", {5760, 7920, 2220, 210}},    {"lblSelect", {1920, 8640, 1695, 345}},
        {"cboAmount", {3720, 8640, 1950, 345}},
        {"cmdDelete", {120, 8640, 1380, 375}},       {"cmdCompPrint", {5880, 8640, 1380, 375}},
        {"cmdNew", {7320, 8640, 1380, 375}},         {"cmdSave", {8775, 8640, 1380, 375}},
    };
    face.Looks = {FrameLooks::Year(24)};
    return face;
}

} // namespace

// Builds the table on the first call and returns the same one from then on, so the address that
// Form1099R() stores stays valid. Both lambdas are called on the spot: the first gives the boxes
// of the form, the second the hidden work boxes.
const BoxTable& Boxes1099R()
{
    static const BoxTable table(QStringLiteral("1099R"), [] {
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + payerFamily() + recipientFamily(QStringLiteral("R_"), true,
                                                                           QStringLiteral("ADDR1"));
        // Adjusts this form's copies of the family boxes by name; other forms that use the same
        // families are not affected. A name that matches no box changes nothing and raises no
        // error, so a misspelt one would go unnoticed.
        for (Box& box : boxes) {
            if (box.Name == u"txtFedID")
                box.Caption = QStringLiteral("PAYER'S Federal identification no. ");
            else if (box.Name == u"txt_EE_Address")
                box.Caption = QStringLiteral("RECIPIENT'S street address (including apt. no.)");
            else if (box.Name == u"txtVoid" || box.Name == u"txtCorrected")
                box = small(box);
        }
        boxes << captioned(account(), QStringLiteral("Account number (see instructions)"));
        // Among these amounts only Box 1 passes true as its last argument, the flag by which a box
        // counts as an entered amount. The second mark of box 2b has an empty number, since the
        // "2b" is printed once for both marks. Nested helpers work from the inside out: the mark
        // is made first, then set bold, then made small.
        boxes << amount("txtGrossDist", "TXTGROSSDIST", "1", "Gross distribution", true)
              << amount("txt2a", "TXT2a", "2a", "Taxable amount", false)
              << small(bold(clearableMark("txt2b_1", "TXT2b_1", "2b", "Taxable amount not determined",
                                          BoxKind::ExclusiveMark)))
              << small(bold(clearableMark("txt2b_2", "TXT2b_2", "", "Total distribution", BoxKind::ExclusiveMark)))
              << amount("txt3", "TXT3", "3", "Capital gain (included in box 2a)", false)
              << amount("txtFedTax", "TXTFEDTAX", "4", "Federal income tax withheld", false)
              << amount("txt5", "TXT5", "5",
                        "Employee contributions /Designated Roth contributions or insurance premiums", false)
              << amount("txt6", "TXT6", "6", "Net  unrealized appreciation in  employer's  securities ", false)
              << text("txt7", "TXT7", "7", "Distribution code(s)", BoxKind::UpperText, 2)
              << clearableMark("txtIRA", "TXTIRA", "", "IRA / SEP / SIMPLE", BoxKind::Mark)
              << narrow(amount("txt8", "TXT8", "8", "Other", false)) << percent("txt8Percent", "TXT8PERCENT", "", "%")
              << percent("txt9aPercent", "TXT9aPERCENT", "9a", "Your percentage of toal distribution")
              << amount("txt9b", "TXT9b", "9b", "Total  employee  contributions", false);
        // Each call delivers a whole line, so the boxes stand line by line: both state lines, then
        // both local lines.
        boxes << stateLineRows(1).boxes << stateLineRows(2).boxes << localLineBoxes(1) << localLineBoxes(2);
        // A box that carries the BLANK1 column without being shown. A change of it is not an edit,
        // so it can't by itself bring up the question about unsaved data.
        Box blank1 = text("txtBlank1", "BLANK1", "", "", BoxKind::Text, 20);
        blank1.MarksChange = false;
        blank1.KeptHidden = true;
        // In spite of its name, txtBlank2 is a live amount: it is box 10 of the form, stored in
        // the BLANK2 column. Neither the box nor its column is spare.
        boxes << amount("txtBlank2", "BLANK2", "10", "Amount allocable to IRR within 5 years", false) << blank1
              << text("txtDate", "Year_Roth", "11", "1st year of desig. Roth contrib.", BoxKind::Year, 4);
        // The captions too long for their boxes' room at the form's size: box 5's smaller,
        // boxes 9a and 9b narrow.
        return captionedIn(captionedAt(boxes, 5.25, {"txt5"}), ScreenFace::ArialNarrow, {"txt9aPercent", "txt9b"});
    }(), [] {
        // The payer's key and city pieces and the recipient's second street line go with
        // the full clear only; the record number is no clear's business.
        QList<Box> work;
        // The function has to be named with its namespace, because the local list called work
        // hides it inside this lambda.
        for (const char* name : {"txtCompanyID", "txtCity", "txtSt", "txtZip", "txt_EE_Address2"})
            work << BoxRows::work(QString::fromLatin1(name), BoxGroup::Payer);
        // These pieces belong to one recipient. Clearing them with the recipient block keeps an
        // old PERSID or city from staying behind for the next one.
        for (const char* name : {"txtIndex", "txtPersID", "txtEE_City", "txtEE_State", "txtEE_Zip"})
            work << BoxRows::work(QString::fromLatin1(name), BoxGroup::Recipient);
        // The two boxes differ in what clears them: txtTransIndex goes with the return's own
        // boxes, while lblIDClient is in the Kept group and outlives the clears.
        return work << BoxRows::work(QStringLiteral("txtTransIndex"), BoxGroup::Return)
                    << BoxRows::work(QStringLiteral("lblIDClient"), BoxGroup::Kept);
    }());
    return table;
}

// Fills the form's settings once and hands out the same object on later calls. The 1099-R check
// functions are only stored here, not called: a function that itself asks for Form1099R() would
// enter it again before the static object is ready.
const ReturnForm& Form1099R()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099R");
        f.PurgeLabel = QStringLiteral("Clear 1099");
        f.TinKind = TinKindBox::Tickable;
        // The recipient clear empties the amounts before the TIN, the account number, the
        // state lines, box 2b, box 7, the IRA mark and the localities after it.
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        // A return box that is not listed here is emptied before the TIN, as happens to txtDate.
        // Box 10 is an amount too, but it is listed as txtBlank2 and so is emptied with the later
        // group. A new return box must be added here if it has to wait for the TIN.
        f.ReturnBoxesClearedAfterTin = {
            QStringLiteral("txtAcct"),    QStringLiteral("txtState_1"), QStringLiteral("txtStateLn_1"),
            QStringLiteral("txtState_2"), QStringLiteral("txtStateLn_2"), QStringLiteral("txt2b_1"),
            QStringLiteral("txt2b_2"),    QStringLiteral("txt7"),       QStringLiteral("txtIRA"),
            QStringLiteral("txt14_1"),    QStringLiteral("txt14_2"),    QStringLiteral("txtBlank1"),
            QStringLiteral("txtBlank2"),  QStringLiteral("txtTransIndex")};
        f.Boxes = &Boxes1099R();
        // The locality names are shown with their apostrophes, as the names are.
        f.ScreenUnquotedBoxes = {QStringLiteral("txt14_1"), QStringLiteral("txt14_2")};
        // stateLineRows is run again just for its line records. It keeps no state, so the names in
        // them agree with the boxes that Boxes1099R() took from the same function.
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        f.Lines.Locals = {localLine(1), localLine(2)};
        // The kind ExclusiveMark alone doesn't say which boxes exclude each other; this group
        // names the two marks of box 2b as partners. The IRA mark is of the plain kind and stays
        // out.
        f.Lines.ExclusiveMarkGroups = {{{QStringLiteral("txt2b_1"), QStringLiteral("txt2b_2")}}};
        // Finished1099R decides whether a return is finished, in place of a general rule such as
        // the leading number that the 1099-Q uses.
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = Finished1099R;
        // The column that txtGrossDist is bound to in the box table. The two have to change
        // together.
        f.TransactionColumn = QStringLiteral("TXTGROSSDIST");
        f.OwnVerify = Verify1099R;
        // True only when both state lines pass. The second check is not run once the first has
        // failed, so the user deals with one line at a time.
        f.BeforeUpdate = [](DBObj& db, const ReturnValues& values) {
            return mod1099R::CheckStateID1(db, values) && mod1099R::CheckStateID2(db, values);
        };
        f.InstructionSheet = QStringLiteral("i1099r and 5498.pdf");
        // The members are named in the order their type declares them, as the language demands, so
        // the numbers look shuffled. Sorted by number the order is Print, Delete, Save, New.
        f.CommandTabs = {.Delete = 147, .Print = 146, .New = 149, .Save = 148};
        // The form prints its captions at 5.25 to 6.75 points, naming no box's size.
        f.CaptionPoints = 6.75;
        // Arial throughout, the boxes at 9 points but for those its box table draws apart;
        // the year at 24 points.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        // Its grid red, dotted round boxes 1, 2a and 4; its year in the captions' dark red.
        f.Face = face1099R();
        f.RebuildSummary = RebuildVoided1096;
        // Has to come after all the settings above, since it is handed the filled form and what it
        // returns is what gets stored.
        return CompleteReturnForm(f);
    }();
    return form;
}
