/*
 * Builds the 3921 box table, the drawing of the form's face and the form description, each once,
 * inside function-local statics. The three are joined by box names: the table creates a box such
 * as txtDate, the face places it, and the form's rules refer to it, so a renamed box must change
 * in all three. The form also carries pointers to the finished test, the amount test and the cross
 * checks declared in mod3921.h; building it takes their addresses and doesn't call them.
 */
#include "Boxes3921.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod3921.h"

using namespace BoxRows;

namespace {

// The transferor's and employee's blocks, captioned as the paper form captions them.
QList<Box> partyBoxes()
{
    // The two families are captioned in separate loops and joined afterwards, which keeps the
    // transferor's boxes ahead of the employee's in the list.
    QList<Box> boxes = payerFamily();
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("TRANSFEROR'S Federal ID no. ");
    }
    QList<Box> employee = recipientFamily();
    for (Box& box : employee) {
        if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("EMPLOYEE'S identification no. ");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt. no.)");
        else if (box.Name == u"txt_EE_CSZ")
            box.Caption = QStringLiteral("City or town, state or province, country, and ZIP or foreign postal code ");
    }
    return boxes + employee;
}

// Box 6: four lines of the other corporation's name, address and EIN.
Box note(int line)
{
    const QString n = QString::number(line);
    return strippedLine(QStringLiteral("txtNote") + n, QStringLiteral("BOX6_") + n,
                        line == 1 ? QStringLiteral("6") : QString(),
                        line == 1 ? QStringLiteral("If other than TRANSFEROR, name, address, and EIN of corporation "
                                                   "whose stock is being transferred ")
                                  : QString(),
                        40);
}

// The paper form's face, laid out at its twips: every box, text and frame control at its
// place and its fifteen red grid lines. The form gives its box numbers and "$" signs a left
// and top only: each takes the room of a number, the "$" that of a box's line up to its box.
PaperFace face3921()
{
    // Positions and sizes are in twips, 1440 to the inch, or 15 to a pixel at 96 dots per inch.
    // The client area of 9795 by 9075 is then 653 by 605 pixels.
    PaperFace face;
    face.Client = {9795, 9075};
    face.Inks = {{"chkSSN", Inks::DarkRed}};
    // Each rule gives its start point and then its end point, and one coordinate stays the same,
    // so every line is level or upright. The first runs down x = 120 from y = 480 to y = 4920. The
    // captions and boxes below are fitted between these lines, so moving a line means checking its
    // neighbours.
    face.Rules = {
        TwipsRule(120, 480, 120, 4920),    TwipsRule(120, 480, 7560, 480),    TwipsRule(7560, 480, 7560, 2280),
        TwipsRule(4200, 480, 4200, 4920),  TwipsRule(6000, 480, 6000, 3600),  TwipsRule(4200, 1440, 6000, 1440),
        TwipsRule(120, 2280, 9720, 2280),  TwipsRule(8040, 2280, 8040, 4920), TwipsRule(2040, 2280, 2040, 2760),
        TwipsRule(120, 2760, 4200, 2760),  TwipsRule(4200, 3000, 7800, 3000), TwipsRule(120, 3480, 7800, 3480),
        TwipsRule(120, 3960, 4200, 3960),  TwipsRule(120, 4440, 4200, 4440),  TwipsRule(120, 4920, 9720, 4920),
    };
    const TextLook small{std::nullopt, 6.75, false, false};
    // Each rectangle is left, top, width, height. The transferor's caption starts at 240 and is
    // 3855 wide, so it ends at 4095, just inside the upright rule at 4200. Captions name the box
    // they belong to, while the dollar signs carry a position alone.
    face.Labels = {
        PaperTexts::FormWord("lblFormWord", {240, 170, 615, 255}),
        PaperTexts::FormName("lblFormName", "3921", {900, 120, 1200, 300}),
        PaperTexts::MarkWord("lblVoid", "VOID", {3225, 180, 495, 225}),
        PaperTexts::MarkWord("lblCorrected", "CORRECTED", {5040, 180, 2535, 225}),
        CaptionAt("lblTransferor", "txtPayer", {240, 495, 3855, 320},
                  "TRANSFEROR'S name, street address, city or town, state or province, country, and ZIP or foreign "
                  "postal code."),
        CaptionAt("lblTransferorTin", "txtFedID", {240, 2295, 1800, 210}),
        CaptionAt("lblEmployeeTin", "txt_EE_SSN", {2115, 2295, 1950, 210}),
        CaptionAt("lblEmployeeName", "txt_EE_FName", {240, 2775, 3855, 210}, "EMPLOYEE'S name"),
        CaptionAt("lblStreet", "txt_EE_Address", {240, 3495, 3855, 210}),
        CaptionAt("lblCity", "txt_EE_CSZ", {240, 3975, 3855, 210}),
        CaptionAt("lblAccount", "txtAcct", {240, 4455, 3855, 210}),
        NumberAt("lblBox1", "txtDate", {4320, 500, 195, 255}),
        CaptionAt("lblBox1Caption", "txtDate", {4560, 500, 1400, 210}),
        NumberAt("lblBox2", "txtDateExercised", {4320, 1470, 195, 255}),
        CaptionAt("lblBox2Caption", "txtDateExercised", {4575, 1470, 1395, 210}),
        NumberAt("lblBox3", "txtSharePrice", {4320, 2280, 195, 255}),
        CaptionAt("lblBox3Caption", "txtSharePrice", {4575, 2295, 1395, 405}),
        DollarAt("lblDollar3", {4320, 2745, 240, 225}),
        NumberAt("lblBox4", "txtFMV", {6120, 2280, 195, 255}),
        CaptionAt("lblBox4Caption", "txtFMV", {6360, 2295, 1395, 405}),
        DollarAt("lblDollar4", {6120, 2760, 240, 225}),
        NumberAt("lblBox5", "txtShares", {4320, 3000, 195, 255}),
        CaptionAt("lblBox5Caption", "txtShares", {4560, 3015, 1395, 210}),
        NumberAt("lblBox6", "txtNote1", {4320, 3480, 195, 255}),
        CaptionAt("lblBox6Caption", "txtNote1", {4560, 3510, 3195, 405}),
        PaperTexts::Omb("lblOmb", "OMB No. 1545--2129", {6000, 495, 1575, 255}),
        WordsAt("lblFormTitle", "Form 3921", {6000, 1125, 1580, 360}, {std::nullopt, 14.25, true, false},
                Qt::AlignHCenter),
        WordsAt("lblRevision", "(Rev. August 2013 )", {6120, 1920, 1335, 210}, small, Qt::AlignHCenter),
        WordsAt("lblTitle", "Exercise of an Incentive Stock Option Under Section 422(b) ", {7905, 555, 1815, 1095},
                {std::nullopt, 11.25, true, false}, Qt::AlignRight),
        PaperTexts::Treasury("lblTreasury", {7995, 1905, 1695, 210}, 6),
        PaperTexts::Important("lblNotice", {8520, 2595, 1155, 1095}),
    };
    // Same units and rectangle order as the labels. The transferor's lines are 225 high and start
    // 240 apart, which leaves a gap of 15: the first ends at 1050 and the next begins at 1065. The
    // four name boxes share one row and end at 3795 + 300 = 4095, flush with the full-width lines.
    // The buttons stand from left to right as Delete, Print, New, Save, which is not the tab order
    // Form3921 gives them.
    face.Places = {
        {"txtVoid", {2880, 180, 255, 225}},            {"txtCorrected", {4720, 180, 255, 225}},
        {"txtPayer", {240, 825, 3855, 225}},           {"txtPayer2", {240, 1065, 3855, 225}},
        {"txtAddress1", {240, 1305, 3855, 225}},       {"txtAddress2", {240, 1545, 3855, 225}},
        {"txt_E_CSZ", {240, 1785, 3855, 225}},         {"txt_E_Phone", {240, 2025, 3855, 225}},
        {"txtFedID", {240, 2505, 1695, 225}},          {"chkSSN", {2115, 2505, 620, 255}},
        {"txt_EE_SSN", {2750, 2505, 1350, 225}},       {"txt_EE_FName", {240, 2985, 1525, 225}},
        {"txtMI", {1785, 2985, 255, 225}, Qt::AlignCenter},
        {"txt_EE_LName", {2070, 2985, 1710, 225}},
        {"txtSuffix", {3795, 2985, 300, 225}, Qt::AlignCenter},
        {"txtName2", {240, 3225, 3855, 225}},          {"txt_EE_Address", {240, 3705, 3855, 225}},
        {"txt_EE_CSZ", {240, 4185, 3855, 225}},        {"txtAcct", {240, 4665, 2415, 225}},
        {"txtDate", {4560, 1140, 1335, 225}, Qt::AlignCenter},
        {"txtDateExercised", {4560, 1980, 1335, 225}, Qt::AlignCenter},
        {"txtSharePrice", {4560, 2745, 1335, 225}},    {"txtFMV", {6360, 2745, 1335, 225}},
        {"txtShares", {4560, 3225, 1335, 225}, Qt::AlignCenter},
        {"txtNote1", {4360, 3945, 3600, 225}},         {"txtNote2", {4360, 4185, 3600, 225}},
        {"txtNote3", {4360, 4425, 3600, 225}},         {"txtNote4", {4360, 4665, 3600, 225}},
        {"lblSSNMessage", {8160, 4200, 1575, 450}},    {"lblInstruction", {120, 4995, 2505, 225}},
        {"lblRecordUpdated", {3480, 5000, 3975, 255}, Qt::AlignCenter},
        {"lblTaxCount", {120, 5300, 2955, 210}},       {"lblSelect", {5640, 7905, 1815, 375}},
        {"cboAmount", {7380, 7920, 1950, 345}},
        {"cmdDelete", {120, 8640, 1380, 375}},         {"cmdCompPrint", {5400, 8640, 1380, 375}},
        {"cmdNew", {6840, 8640, 1380, 375}},           {"cmdSave", {8295, 8640, 1380, 375}},
    };
    // The count notice in the plain dialog face.
    face.Looks = {{"lblTaxCount", {ScreenFace::SansSerif, 8.25, true, false}}};
    // The face is returned by value and stored in the form, so later callers get it without
    // building it again.
    return face;
}

} // namespace

const BoxTable& Boxes3921()
{
    // Two lambdas run on the spot, the first for the visible boxes and the second for the hidden
    // work boxes. Both run once, when the static is built.
    static const BoxTable table(QStringLiteral("3921"), [] {
        // The list is put together in screen order: marks, transferor, employee, account number,
        // then Boxes 1 to 6. Inserting a box elsewhere changes its place in that order.
        QList<Box> boxes = flagsFamily({.SelectOnEntry = false}) + partyBoxes();
        Box acct = account();
        acct.Caption = QStringLiteral("Account number  (see instructions)");
        // The last argument is false for Boxes 3 and 4, where the 1099-S passes true for amounts
        // that count as data. Whether the amounts have been entered is left to the form's own
        // AmountFlag3921.
        Box price = amount(QStringLiteral("txtSharePrice"), QStringLiteral("BOX3"), QStringLiteral("3"),
                           QStringLiteral("Exercise price per share"), false);
        Box value = amount(QStringLiteral("txtFMV"), QStringLiteral("BOX4"), QStringLiteral("4"),
                           QStringLiteral("Fair market value per share on exercise date"), false);
        boxes << acct
              << returnDate(QStringLiteral("txtDate"), QStringLiteral("BOX1"), QStringLiteral("1"),
                      QStringLiteral("Date option granted "),
                      QStringLiteral("Please enter a valid date in Box 1 - XX/XX/XXXX."))
              << returnDate(QStringLiteral("txtDateExercised"), QStringLiteral("BOX2"), QStringLiteral("2"),
                      QStringLiteral("Date option exercised "),
                      QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX."))
              << price << value
              << shares(QStringLiteral("txtShares"), QStringLiteral("BOX5"), QStringLiteral("5"),
                        QStringLiteral("No. of shares transferred "))
              << note(1) << note(2) << note(3) << note(4);
        // The marks bold at 8.25 points, the dates bold, Box 6's lines at 8.25.
        boxes = drawnApart(boxes, {"txtVoid", "txtCorrected"}, std::nullopt, 8.25, true);
        // Each call works on the result of the one before, so the settings add up. Dropping the
        // assignment would lose that step's looks.
        boxes = drawnApart(boxes, {"txtDate", "txtDateExercised"}, std::nullopt, 0, true);
        boxes = drawnApart(boxes, {"txtNote1", "txtNote2", "txtNote3", "txtNote4"}, std::nullopt, 8.25);
        // The employee's name, street and account number in a larger, narrow print than
        // the other captions.
        const QStringList larger = {"txt_EE_FName", "txt_EE_Address", "txtAcct"};
        // The inner call sets the size and the outer one the typeface, both from the same list of
        // names, so a box added to that list gets both. The 6.75 points stand against the 6 that
        // Form3921 sets for captions in general.
        return captionedIn(captionedAt(boxes, 6.75, larger), ScreenFace::ArialNarrow, larger);
    }(), [] {
        // The record number goes with the employee; the clear for another return of the
        // same employee keeps the transaction index.
        QList<Box> work = workFamily(BoxGroup::Payer, BoxGroup::Recipient);
        // Only txtTransIndex is changed; the other work boxes keep what the shared family gave
        // them.
        for (Box& box : work) {
            if (box.Name == u"txtTransIndex")
                box.TaxClearKeeps = true;
        }
        return work;
    }());
    return table;
}

const ReturnForm& Form3921()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("3921");
        f.PurgeLabel = QStringLiteral("Clear 1098");
        // The form's face carries its revision date, not the tax year.
        f.ShowsFormYear = false;
        // The table is a static of its own, so this address outlives the form and its copies.
        f.Boxes = &Boxes3921();
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &Finished3921;
        f.FlagReset = PersonFlagReset::LoneReturn;
        // BOX1 is the column txtDate is bound to in the table, the same box named below as the one
        // whose emptiness removes the return. If that binding changes, this line must follow.
        f.TransactionColumn = QStringLiteral("BOX1");
        // Replaces the whole set of lines, naming the parties Transferor and Employee, whereas the
        // 1099-S changes single lines of the default set.
        f.RequiredFields = NamedRequiredFieldLines(QStringLiteral("Transferor"), QStringLiteral("Employee"),
                                                   QStringLiteral("- Please enter amounts in Box 3 and 4."));
        f.AmountEnteredTest = &AmountFlag3921;
        // The same demand as in the required lines above, here without the leading dash because it
        // stands alone.
        f.NoAmountText = QStringLiteral("Please enter amounts in Box 3 and 4.");
        f.ChecksMoveFocus = false;
        f.CrossChecks = &CrossChecks3921;
        // Both names are read from the form at this moment. If this form is ever given its own
        // payer name or TIN box, that has to be set before this line, or the old names stay in the
        // list.
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.RemovedWhenEmptyBox = QStringLiteral("txtDate");
        // These must match the names note() puts together from txtNote and the line number; a
        // fifth line would need an entry here, a place on the face and a row in the table.
        f.UnquotedBoxes = {QStringLiteral("txtNote1"), QStringLiteral("txtNote2"), QStringLiteral("txtNote3"),
                           QStringLiteral("txtNote4")};
        f.TinKind = TinKindBox::Shown;
        // A save reaches the twin form's returns too, and the W-2's first street line.
        f.SaveCopies.StreetIntoFirstLine = true;
        f.SaveCopies.NamedTables = {QStringLiteral("3921"), QStringLiteral("3922")};
        f.NoticeStays = true;
        // The full clear leaves the saved notice shown.
        f.NoticeKeptBy = {ClearDepth::Full};
        f.InstructionSheet = QStringLiteral("i3921 and 3922.pdf");
        f.CaptionPoints = 6;
        // Arial throughout, the boxes at 9 points but for those its box table draws apart.
        f.CaptionFace = ScreenFace::Arial;
        f.BoxFace = ScreenFace::Arial;
        // This is the general size. The marks and Box 6's lines were set to 8.25 in the box table,
        // so a change here is not meant to reach them.
        f.BoxPoints = 9;
        // The face is built during this one-time setup, and its entries refer to boxes by the
        // names used in the table.
        f.Face = face3921();
        // The form puts the buttons last in the order Print, Delete, Save, New.
        f.CommandTabs = {.Delete = 1, .Print = 0, .New = 3, .Save = 2};
        f.RebuildSummary = RebuildVoided1096;
        // Runs after every field is set, since it works from the form as it stands when passed in.
        return CompleteReturnForm(f);
    }();
    return form;
}
